#pragma once
// The help page: a short text from its template and a close button. It ignores its page data.

#include <string>
#include <string_view>

#include "engine/base/Ref.h"
#include "engine/ui/Button.h"
#include "ui/UIBase.h"

class UIHelp final : public UIBase {
  public:
    static constexpr std::string_view kClassName = "UIHelp";

    UIHelp();

    void RegisterComponents() override;
    void OnUIViewOpened() override;
    void OnBtnClose(const std::string& buttonName);

    engine::Ref<engine::Button> m_btnClose;
};
