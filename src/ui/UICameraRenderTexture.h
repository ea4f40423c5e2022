#pragma once
// The frozen-scene backdrop: while an ordinary page is open the main camera is off and a still of
// the scene, taken when the backdrop opens, lies under the interface.

#include <string_view>

#include "engine/base/Ref.h"
#include "engine/ui/RawImage.h"
#include "ui/UIBase.h"

class UICameraRenderTexture final : public UIBase {
  public:
    static constexpr std::string_view kClassName = "UICameraRenderTexture";

    UICameraRenderTexture();

    engine::Ref<engine::RawImage> rawImage;

    void RegisterComponents() override;
    void Refresh() override;
    void Hide() override;
};
