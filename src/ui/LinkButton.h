#pragma once
// An underlined text link: the child "Text" gets an underline (a copy of the text drawn as a row
// of "_" as wide as the text) and a button; a child "Icon" with a button shares the callback.

#include <functional>
#include <string_view>

#include "localisation/LanguageId.h"

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

class LinkButton final : public engine::Component {
  public:
    using Callback = std::function<void()>;

    static void RegisterComponentType();
    std::string_view TypeName() const override { return "LinkButton"; }

    void Awake() override;
    void Start() override;

    void SetButtonCallback(Callback callback) { _btnCb = std::move(callback); }
    void CreateLink(engine::Text* text, Callback onClickBtn);
    void UpdateUnderline();
    void DelayUpdateUnderline();
    void OnLocalize(LanguageId oldLang);
    void onButtonClick();

    engine::Ref<engine::Text> linkText;
    engine::Ref<engine::Text> underline;
    engine::Ref<engine::Button> iconBtn;

  private:
    Callback _btnCb;
};
