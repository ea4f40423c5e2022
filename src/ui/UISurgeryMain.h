#pragma once
// The surgery page: its content is its template; a close button of the view kit.

#include <string>
#include <string_view>

#include "engine/base/Ref.h"
#include "engine/ui/Button.h"
#include "ui/UIBase.h"

class UISurgeryMain final : public UIBase {
  public:
    static constexpr std::string_view kClassName = "UISurgeryMain";

    UISurgeryMain();

    void RegisterComponents() override;
    void OnBtnClose(const std::string& buttonName);

    engine::Ref<engine::Button> m_btnClose;
};
