/*
 * Builds a small page from inline JSON and checks that TextLocalization fills in the text and font
 * for its key, at the start and again after each LocalizationMgr::SwitchLanguage. The device is
 * set to English before the page is created, so the first texts are the English ones. The tests
 * then reach elements by name through Label and Localiser, switch language and compare.
 */
#include <gtest/gtest.h>

#include "engine/assets/Template.h"
#include "engine/assets/TemplateBuilder.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIComponents.h"
#include "localisation/LocalisationFixture.h"
#include "localisation/LocalizationMgr.h"
#include "localisation/TextLocalization.h"

namespace {

using enum engine::SystemLanguage;

// A page with localised labels, as a layout file writes it.
class TextLocalizationTest : public LocalisationTest {
  protected:
    TextLocalizationTest() {
        // Both registrations come before the parse, because the JSON names these component types.
        engine::RegisterUIComponents();
        TextLocalization::RegisterComponentType();
        SetDevice(English, "US");
        // Each child covers one case: "ok" has a key padded with spaces, "plain" an empty key, and
        // "driver" has no Text of its own but names its sibling "target" in m_Text.
        const engine::Json json = engine::Json::parse(R"({
            "name": "page", "rect": {},
            "children": [
                { "name": "ok", "rect": {}, "components": [
                    { "type": "Text", "fields": { "text": "layout" } },
                    { "type": "TextLocalization", "fields": { "m_Localization": " Sure " } } ] },
                { "name": "plain", "rect": {}, "components": [
                    { "type": "Text", "fields": { "text": "set by the page" } },
                    { "type": "TextLocalization", "fields": { "m_Localization": "" } } ] },
                { "name": "driver", "rect": {}, "components": [
                    { "type": "TextLocalization", "fields": { "m_Text": "target", "m_Localization": "Cancel" } } ] },
                { "name": "target", "rect": {}, "components": [ { "type": "Text", "fields": {} } ] }
            ]
        })");
        const auto tmpl = engine::Template::Parse(json, "Test/LocalisedPage", "test");
        EXPECT_EQ(tmpl->errors(), 0);
        page = &engine::TemplateBuilder(*tmpl).Instantiate(nullptr, true);
        StepFrames(1);
    }

    // The name must be a child that carries a Text, as both lookups are dereferenced directly;
    // "driver" therefore does not qualify.
    engine::Text& Label(const char* name) {
        return *page->transform().Find(name)->gameObject().GetComponent<engine::Text>();
    }
    TextLocalization& Localiser(const char* name) {
        return *page->transform().Find(name)->gameObject().GetComponent<TextLocalization>();
    }

    engine::GameObject* page = nullptr;
};

TEST_F(TextLocalizationTest, ShowsItsKeyAndFollowsTheLanguage) {
    EXPECT_EQ(Label("ok").text, "OK") << "the key is trimmed and looked up";
    EXPECT_EQ(Label("ok").font, "Font/Alibaba-PuHuiTi-Bold");
    EXPECT_EQ(Label("target").text, "Cancel") << "a component may drive another element";

    LocalizationMgr::SwitchLanguage(Korean);
    EXPECT_EQ(Label("ok").text, "확인");
    EXPECT_EQ(Label("ok").font, "Font/krFonts");
    EXPECT_EQ(Label("target").text, "취소");
}

TEST_F(TextLocalizationTest, AnEmptyKeyLeavesItsElementAlone) {
    EXPECT_FALSE(Localiser("plain").IsOpenLocalize);
    LocalizationMgr::SwitchLanguage(Japanese);
    EXPECT_EQ(Label("plain").text, "set by the page");
    // The font stays empty too, so the component has written neither property.
    EXPECT_EQ(Label("plain").font, "");
}

TEST_F(TextLocalizationTest, ADisabledComponentStillFollowsButADestroyedOneDoesNot) {
    Localiser("ok").SetEnabled(false);
    LocalizationMgr::SwitchLanguage(ChineseSimplified);
    EXPECT_EQ(Label("ok").text, "确定") << "a disabled component still refreshes";

    // No frame is stepped before the next switch, so the component must stop following the
    // language as part of its destruction.
    engine::DestroyImmediate(&page->transform().Find("driver")->gameObject());
    // A marker: had the driver still been listening, the switch to English would replace it with
    // "Cancel".
    Label("target").text = "kept";
    LocalizationMgr::SwitchLanguage(English);
    EXPECT_EQ(Label("target").text, "kept");
    // Shows that the switch did reach the living components, so the kept marker is not due to a
    // switch that never happened.
    EXPECT_EQ(Label("ok").text, "OK");
}

}  // namespace
