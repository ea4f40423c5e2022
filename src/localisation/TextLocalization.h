#pragma once
// Placed on a text element of a page layout: shows the text of one language key and shows it
// again, with the new language's font, whenever the language changes. An empty key leaves the
// element alone. A disabled component still follows a switch; a destroyed one no longer does.
// Pages that set such an element's text themselves remove this component first.

#include <cstdint>
#include <string>

#include "core/QEventSystem.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/Text.h"
#include "localisation/LanguageId.h"

class TextLocalization : public engine::Component {
  public:
    // Fields "m_Text" (the element; its own object's text when unset) and "m_Localization".
    static void RegisterComponentType();

    void OnEnable() override;
    void Start() override;
    void OnDestroy() override;

    void OnLocalize(LanguageId oldLang);
    void OnSwitchLanguage(int32_t key, const QEventSystem::Args& param);

    engine::Ref<engine::Text> m_Text;
    std::string m_Localization;
    bool IsOpenLocalize = true;

  private:
    // The key's text and the current language's font, as the interface's TextExtension::SetText
    // shows a key without format: the key is trimmed, and a key without a row shows as itself.
    static void ShowKey(engine::Text& text, const std::string& key);
};
