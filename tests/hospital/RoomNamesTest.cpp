// The texts over the hospital's rooms follow the player's language: a room's label shows its
// department's name, a department's lock marker its "new clinic" text, and an area's lock the
// caption it shows. Each follows only while its object lives.
#include <gtest/gtest.h>

#include "core/RegisterAllTypes.h"
#include "engine/assets/Assets.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Transform.h"
#include "hospital/DepartmentLock.h"
#include "localisation/LocalisationFixture.h"
#include "localisation/LocalizationMgr.h"

namespace {

using enum engine::SystemLanguage;

// Instantiates a room from a JSON template with one department label, one department lock and two
// area locks, then reads their texts back through the text meshes. One test switches languages and
// compares every text; the other destroys the room and compares the number of language-switch
// handlers with the count taken before the room existed.
class RoomNames : public LocalisationTest {
  protected:
    RoomNames() {
        // Comes before the parse because the template names its components by string.
        RegisterAllTypes();
        // Set before the room is made, so the texts written at creation are the English ones.
        SetDevice(English, "US");
        // Must be counted before the instantiation below, or the room's own handlers would be part
        // of the baseline.
        handlersBefore = QEventSystem::HandlerCount(static_cast<int32_t>(GameEvent::SwitchLanguage));
        const auto t = engine::Template::Parse(engine::Json::parse(R"({ "name": "Room", "children": [
            { "name": "Label", "components": [ { "type": "TextMesh", "fields": { "text": "as written" } },
                { "type": "DepartmentNameLabel", "fields": { "departmentType": "Pharmacy" } } ] },
            { "name": "Lock", "components": [ { "type": "DepartmentLock" } ], "children": [
                { "name": "Mask", "active": false },
                { "name": "Text", "active": false, "components": [ { "type": "TextMesh" } ] } ] },
            { "name": "Offered", "components": [ { "type": "RegionLock" } ], "children": [
                { "name": "Text", "components": [ { "type": "TextMesh", "fields": { "text": "shown" } } ] } ] },
            { "name": "Closed", "components": [ { "type": "RegionLock" } ], "children": [
                { "name": "Text", "active": false,
                  "components": [ { "type": "TextMesh", "fields": { "text": "hidden" } } ] } ] } ] })"),
                                               "Test/Room", "test");
        // A constructor cannot use ASSERT_EQ, which returns from the function, so a template error
        // is reported and the set-up carries on.
        EXPECT_EQ(t->errors(), 0);
        room = &engine().Service<engine::Assets>().Instantiate(*t);
    }

    // The path is relative to the room and may lead to an inactive object, such as Lock/Text.
    // Nothing is checked for null, so it must name an existing child with a TextMesh.
    std::string Text(const char* path) const {
        return room->transform().Find(path)->gameObject().GetComponent<engine::TextMesh>()->text();
    }

    engine::GameObject* room = nullptr;
    size_t handlersBefore = 0;
};

TEST_F(RoomNames, LabelsAndLockTextsAreWrittenAtCreationAndAgainOnEachLanguageSwitch) {
    // The template gave this label the text "as written", so reading the department's name proves
    // it was overwritten.
    EXPECT_EQ(Text("Label"), "Pharmacy") << "the name key of the department's row";
    EXPECT_EQ(Text("Lock/Text"), "New Clinic") << "a hidden lock text is written too";
    EXPECT_EQ(Text("Offered/Text"), "New Section") << "an area lock's caption is written at creation";
    EXPECT_EQ(Text("Closed/Text"), "New Section") << "a hidden one too, for when it is shown";
    // The lock has two children, Mask and Text, both inactive in the template.
    EXPECT_EQ(room->transform().Find("Lock")->gameObject().GetComponent<DepartmentLock>()->maskObjects.size(),
              2u);

    // The room starts in English, so English stands last: each row is then a real change, and the
    // last one checks the way back.
    struct Case {
        LanguageId language;
        const char* label;
        const char* lock;
        const char* caption;
    } cases[] = {
        {Japanese, "薬局", "新しい科", "新エリア"},
        {Korean, "약국", "새 진료과", "새 구역"},
        {English, "Pharmacy", "New Clinic", "New Section"},
    };
    for (const Case& c : cases) {
        LocalizationMgr::SwitchLanguage(c.language);
        EXPECT_EQ(Text("Label"), c.label) << engine::ToString(c.language);
        EXPECT_EQ(Text("Lock/Text"), c.lock) << engine::ToString(c.language);
        EXPECT_EQ(Text("Offered/Text"), c.caption) << engine::ToString(c.language);
        EXPECT_EQ(Text("Closed/Text"), c.caption) << engine::ToString(c.language);
    }
}

TEST_F(RoomNames, AGoneRoomNoLongerFollowsTheLanguage) {
    // Four handlers: one each for the label, the department lock and the two area locks, hidden
    // caption included.
    EXPECT_EQ(QEventSystem::HandlerCount(static_cast<int32_t>(GameEvent::SwitchLanguage)),
              handlersBefore + 4);
    // Destroyed at once rather than at the end of a frame, since the handlers are counted on the
    // next line without stepping the engine.
    engine::DestroyImmediate(room);
    EXPECT_EQ(QEventSystem::HandlerCount(static_cast<int32_t>(GameEvent::SwitchLanguage)), handlersBefore);
    // A handler left behind would be called here for an object that no longer exists.
    LocalizationMgr::SwitchLanguage(Korean);
    EXPECT_EQ(switches, std::vector<LanguageId>{English});
}

}  // namespace
