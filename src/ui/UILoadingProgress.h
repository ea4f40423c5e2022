#pragma once
// A progress page the scene loader feeds while it loads a scene with a progress bar, when the
// page exists; nothing opens it.

#include <string_view>

#include "engine/base/Ref.h"
#include "engine/ui/Progressor.h"
#include "ui/UIBase.h"

class UILoadingProgress final : public UIBase {
  public:
    static constexpr std::string_view kClassName = "UILoadingProgress";

    UILoadingProgress();

    void Awake() override;
    void Refresh() override;
    void RegisterComponents() override;
    void Update() override;

    // The bar to `value` clamped to 0..1; nothing without a bar.
    void SetValue(float value);

    engine::Ref<engine::Progressor> m_progressor;
};
