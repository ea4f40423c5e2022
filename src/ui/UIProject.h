#pragma once
// The project page: its content is its template; a close button.

#include <string>
#include <string_view>

#include "engine/base/Ref.h"
#include "engine/ui/Button.h"
#include "ui/UIBase.h"

class UIProject final : public UIBase {
  public:
    static constexpr std::string_view kClassName = "UIProject";

    UIProject() : UIBase(kClassName) {}

    void RegisterComponents() override;
    void OnBtnClose(const std::string& buttonName);

    engine::Ref<engine::Button> m_btnClose;
};
