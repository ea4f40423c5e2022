// The four opening tutorials' steps as their handlers register them: target, mask, finger, text,
// speaker, layout, what completes each and whether the next follows at once.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "support/EngineFixture.h"
#include "tutorial/GuideHandlerFactory.h"

namespace {

using GOT = GuideObjType;
using GMT = GuideMaskType;
using GCT = GuideCompleteType;

// What a row of a tutorial's step table says.
struct Row {
    // Empty for talk and scene rows; only Page fills it, with the page its widget belongs to.
    const char* uiName;
    // Holds a widget on the page for Page rows, but the name of a scene object for Scene rows,
    // such as "Trash1" or "CosPlay". Empty for a talk step, which points at nothing.
    const char* widget;
    GOT objType;
    GMT mask;
    Direction finger;
    // True in a single row, CleanTrash step 4, where the first patient is shown.
    bool arrow;
    const char* talking;
    const char* action;
    bool up;
    bool left;
    bool bgLayer;
    bool dynamic;
    GCT complete;
    // False only in CleanTrash steps 0, 1 and 3 and in RecruitNurse step 0.
    bool autoNext;
};

// The builders' fixed parts: a talk step, a scene step, a page step.
Row Talk(const char* talking, const char* action, bool up, bool autoNext) {
    // The values are matched to Row's fields by position. Swapping two neighbouring bool fields in
    // Row would still compile and silently change what every builder says, so a change there has
    // to be made in all three builders.
    return {"",     "", GOT::None, GMT::None, Direction::None, false,         talking,
            action, up, true,      false,     false,           GCT::TouchAny, autoNext};
}
// The name lands in Row's widget slot, not in uiName. Mask, arrow, completion and autoNext are
// parameters because scene steps differ in them: litter completes on ClickTarget, the patient on
// TouchAny.
Row Scene(GOT type, const char* name, GMT mask, bool arrow, const char* talking, const char* action,
          GCT complete, bool autoNext) {
    return {"",     name,  type, mask, Direction::Down, arrow,    talking,
            action, false, true, true, false,           complete, autoNext};
}
// Fixed to the one page the hiring lesson uses, with a rectangular mask and the speaker up and on
// the right. In the table, dynamic is true for "img_bg" and false for "btn_unlock".
Row Page(const char* widget, bool dynamic, const char* talking, const char* action) {
    return {"UIFurnitureLevelUp",
            widget,
            GOT::UIWidget,
            GMT::Rect,
            Direction::Down,
            false,
            talking,
            action,
            true,
            false,
            true,
            dynamic,
            GCT::TouchButton,
            true};
}

struct Table {
    GuideType type;
    std::vector<Row> rows;
};

// Built on the first call and kept, so the returned reference stays valid for the whole run.
const std::vector<Table>& Tables() {
    // A row's position is its step number. In RecruitNurse the "btn_unlock" rows are 2, 4 and 6,
    // the very steps at which OpeningScenarioTest adds up the purchases, and the row counts 2, 6,
    // 2 and 8 match its kOpening. Inserting a row means changing both.
    static const std::vector<Table> tables = {
        {GuideType::WelcomeNew,
         {Talk("newguide_01", "feiwen", false, true), Talk("newguide_02", "jiangshu", false, true)}},
        {GuideType::CleanTrash,
         {Scene(GOT::Trash, "Trash1", GMT::Circle, false, "newguide_03", "jiangshu", GCT::ClickTarget, false),
          Scene(GOT::Trash, "Trash2", GMT::Circle, false, "newguide_04", "feiwen", GCT::ClickTarget, false),
          Scene(GOT::Trash, "Trash3", GMT::Circle, false, "newguide_05", "jiangshu", GCT::ClickTarget, true),
          Talk("newguide_06", "feiwen", false, false),
          Scene(GOT::Patient, "CosPlay", GMT::Circle, true, "newguide_07", "jiangshu", GCT::TouchAny, true),
          Talk("newguide_08", "jiangshu", false, true)}},
        {GuideType::CuredFirstPatient,
         {Scene(GOT::Trash, "CureMoney", GMT::Circle, false, "guide_06", "jiangshu", GCT::ClickTarget, true),
          Talk("guide_08", "feiwen", false, true)}},
        {GuideType::RecruitNurse,
         {Scene(GOT::Department, "CosPlay", GMT::Circle, false, "newguide_11", "feiwen", GCT::ClickTarget,
                false),
          Page("img_bg", true, "newguide_12", "jiangshu"), Page("btn_unlock", false, "guide_03b", "jiangshu"),
          Page("img_bg", true, "newguide_13", "jiangshu"), Page("btn_unlock", false, "guide_14", "jiangshu"),
          Talk("newguide_14", "feiwen", true, true), Page("btn_unlock", false, "newguide_15", "jiangshu"),
          Talk("newguide_16", "feiwen", false, true)}},
    };
    return tables;
}

// The steps are read straight from the handlers without starting a tutorial, so the plain engine
// fixture is enough and no hospital is loaded.
class OpeningStepsTest : public testing_support::EngineTest {};

TEST_F(OpeningStepsTest, EachOpeningTutorialRegistersTheStepsOfItsTable) {
    for (const Table& table : Tables()) {
        SCOPED_TRACE(engine::ToString(table.type));
        std::unique_ptr<BaseGuideHandler> handler = GuideHandlerFactory::CreateHandler(table.type);
        ASSERT_NE(handler, nullptr);
        EXPECT_EQ(handler->Type(), table.type);
        handler->Init();
        // If a second Init appended the steps again, WelcomeNew would hold 4 instead of 2 and the
        // size check below would fail.
        handler->Init();  // built once
        const std::vector<GuideStepData>& steps = handler->Steps();
        // Has to stop the test: the loop runs over the handler's steps and indexes the table's
        // rows, so a longer list would read past their end.
        ASSERT_EQ(steps.size(), table.rows.size());
        for (size_t i = 0; i < steps.size(); ++i) {
            SCOPED_TRACE("step " + std::to_string(i));
            const GuideStepData& s = steps[i];
            const Row& r = table.rows[i];
            // Expectations rather than assertions, so one run reports every field that differs,
            // with tutorial and step named by the traces.
            EXPECT_EQ(s.uiName, r.uiName);
            EXPECT_EQ(s.widget, r.widget);
            EXPECT_EQ(s.objType, r.objType);
            EXPECT_EQ(s.maskType, r.mask);
            EXPECT_EQ(s.fingerDir, r.finger);
            EXPECT_EQ(s.IsArrowFinger, r.arrow);
            EXPECT_EQ(s.talking, r.talking);
            EXPECT_EQ(s.roleAction, r.action);
            // Not a Row field, since the same speaker is expected in every step.
            EXPECT_EQ(s.roleName, "h_name_npc_01");
            EXPECT_EQ(s.isUpRole, r.up);
            EXPECT_EQ(s.leftTalkRole, r.left);
            EXPECT_EQ(s.bgLayer, r.bgLayer);
            EXPECT_EQ(s.isDynamic, r.dynamic);
            EXPECT_EQ(s.completeType, r.complete);
            EXPECT_EQ(s.autoNext, r.autoNext);
        }
    }
}

}  // namespace
