// The handler contract: what each step registration fills in by itself, the neighbours of a step at
// the ends of the guide, the finger kept over two steps on one target, the dialogue's dim layer, the
// one EndGuide after the last step, and a step whose display fails going to the crash reporter.

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/GameEvent.h"
#include "core/PlayerMgr.h"
#include "core/QEventSystem.h"
#include "engine/platform/CrashReporter.h"
#include "engine/platform/Platform.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "services/CrashlyticsMgr.h"
#include "support/GuideTestAccess.h"
#include "tutorial/GuideFingerMgr.h"
#include "tutorial/GuideMgr.h"
#include "tutorial/UIPlotDialogue.h"
#include "ui/PageType.h"
#include "ui/UIFixture.h"

namespace {

// One step of each registration, in order.
class EveryKindHandler : public BaseGuideHandler {
  public:
    EveryKindHandler() { m_type = GuideType::UpgradeDepart; }
    void InitGuideSteps() override {
        BaseGuideHandler::InitGuideSteps();
        // The order of the four calls fixes the indexes the tests use: s[0] is this talk step,
        // s[3] the scene step. The flags true, false, true come back as isUpRole, no bgLayer and
        // autoNext.
        RegisterTalkGuideStep("talk_01", "feiwen", true, false, true);
        RegisterUIGuideStep("UIFurnitureLevelUp", "btn_unlock", false, GuideMaskType::Circle, Direction::Up,
                            "talk_02", "jiangshu", false, false, GuideCompleteType::ClickTarget, true);
        // No complete type is passed here and no flag is false, so the TouchButton and the missing
        // arrow the test expects come from the registration itself.
        RegisterDynamicUIGuideStep("UIFurnitureLevelUp", "item", true, GuideMaskType::Rect, Direction::Left,
                                   "talk_03", "", true, true);
        RegisterSceneGuideStep(GuideObjType::Trash, "Trash1", false, GuideMaskType::Circle, Direction::Down,
                               "talk_04", "feiwen", false, GuideCompleteType::ClickTarget, false);
    }
    // Writes the index directly, with no range check and no display, so a test can also stand one
    // past the last step.
    void Move(int32_t step) { m_curGuideStep = step; }
};

class BaseGuideHandlerTest : public UITest {
  protected:
    // The switch is off by default, so it is turned on before a test starts a guide. The ends are
    // cleared because s_ends is static and would still hold what an earlier test recorded.
    BaseGuideHandlerTest() {
        tutorials().Set(true);
        QEventSystem::RegisterEvent(GameEvent::EndGuide, &CountEnd);
        s_ends.clear();
    }
    // Takes off the same function pointer the constructor registered; the two calls must stay a
    // pair, or the listener outlives its fixture.
    ~BaseGuideHandlerTest() override { QEventSystem::UnRegisterEvent(GameEvent::EndGuide, &CountEnd); }

    // Static so that its plain address can be registered and unregistered; it therefore records
    // into static storage. The event's first argument is the type of the guide that ended.
    static void CountEnd(int32_t, const QEventSystem::Args& args) {
        s_ends.push_back(args.at(0).AsEnum<GuideType>());
    }
    static inline std::vector<GuideType> s_ends;

    // Gives the target a real size of 160 x 80, since a finger is placed and slid by the size of
    // the widget it points at.
    engine::Transform& Widget(const std::string& name) {
        auto& go = engine::GameObject::Create(name, ui().GetBandCanvas(PageType::Normal), true);
        go.AddComponent<engine::Image>();
        go.rectTransform()->sizeDelta = {160, 80};
        return go.transform();
    }
    // Ownership passes to Install. The returned reference lets a test set the handler's flags and
    // target before StartGuide uses them.
    static ScriptedGuideHandler& Handler(GuideType type, std::vector<GuideStepData> steps) {
        return GuideMgrTestAccess::Install(std::make_unique<ScriptedGuideHandler>(type, std::move(steps)));
    }
};

TEST_F(BaseGuideHandlerTest, EachRegistrationFillsInItsOwnFixedValues) {
    EveryKindHandler handler;
    handler.Init();
    const std::vector<GuideStepData>& s = handler.Steps();
    // Fatal on purpose: the checks below index s[0] to s[3] and would read past the end of a
    // shorter list.
    ASSERT_EQ(s.size(), 4u);
    // The role name does not follow the registration's arguments: the talk step was given "feiwen"
    // and the page widget "jiangshu", yet both carry this one.
    for (const GuideStepData& step : s)
        EXPECT_EQ(step.roleName, "h_name_npc_01");

    // Talk: no target, no finger, no mask, any tap, the speaker on the left.
    EXPECT_EQ(s[0].objType, GuideObjType::None);
    EXPECT_EQ(s[0].fingerDir, Direction::None);
    EXPECT_EQ(s[0].maskType, GuideMaskType::None);
    EXPECT_EQ(s[0].completeType, GuideCompleteType::TouchAny);
    EXPECT_TRUE(s[0].leftTalkRole);
    EXPECT_TRUE(s[0].isUpRole && !s[0].bgLayer && s[0].autoNext);
    EXPECT_EQ(s[0].talking, "talk_01");
    EXPECT_EQ(s[0].uiName, "");
    // Page widget: as given, with the dim layer.
    EXPECT_EQ(s[1].objType, GuideObjType::UIWidget);
    EXPECT_EQ(s[1].completeType, GuideCompleteType::ClickTarget);
    EXPECT_TRUE(s[1].bgLayer && s[1].IsArrowFinger && !s[1].isDynamic && !s[1].leftTalkRole);
    EXPECT_EQ(s[1].fingerDir, Direction::Up);
    // Dynamic widget: always a button click, never the arrow.
    EXPECT_EQ(s[2].completeType, GuideCompleteType::TouchButton);
    EXPECT_TRUE(s[2].isDynamic && s[2].bgLayer && !s[2].IsArrowFinger && s[2].leftTalkRole);
    EXPECT_EQ(s[2].maskType, GuideMaskType::Rect);
    // Scene object: its name in widget, no page, the speaker on the left.
    EXPECT_EQ(s[3].objType, GuideObjType::Trash);
    EXPECT_EQ(s[3].widget, "Trash1");
    EXPECT_EQ(s[3].uiName, "");
    EXPECT_TRUE(s[3].leftTalkRole && s[3].bgLayer && !s[3].isDynamic);

    EXPECT_EQ(handler.GetUIGuideWidget(s[2]), nullptr) << "a dynamic step whose page was never created";

    // A second Init must leave the list alone; registering again would make 8 steps of the 4.
    handler.Init();
    EXPECT_EQ(handler.Steps().size(), 4u) << "the steps are built once";
}

// A fresh handler stands at index 0: nothing before it, talk_02 after it. At index 3 the step
// before is talk_03 and there is none after. Index 4 is past the end, where the current step is
// null too, so callers have to check the pointer.
TEST_F(BaseGuideHandlerTest, TheNeighboursOfAStepAreNoneAtTheEnds) {
    EveryKindHandler handler;
    handler.Init();
    EXPECT_EQ(handler.GetPreGuideStepData(), nullptr);
    EXPECT_EQ(handler.GetNextGuideStepData()->talking, "talk_02");
    handler.Move(3);
    EXPECT_EQ(handler.GetPreGuideStepData()->talking, "talk_03");
    EXPECT_EQ(handler.GetNextGuideStepData(), nullptr);
    handler.Move(4);
    EXPECT_EQ(handler.GetCurrentGuideStepData(), nullptr);
}

TEST_F(BaseGuideHandlerTest, AFingerStaysOverTwoStepsOnOneTargetAndNoneStopsThemAll) {
    engine::Transform& button = Widget("btn_ok");
    engine::Transform& other = Widget("btn_other");
    // The first two steps share a target but differ in direction, which shows that the target
    // decides whether the finger is kept. The third changes the target and the fourth has no
    // finger.
    ScriptedGuideHandler& h = Handler(GuideType::UnlockHospitalArea,
                                      {
                                          {.uiName = "UIUnlockRegion",
                                           .widget = "btn_ok",
                                           .objType = GuideObjType::UIWidget,
                                           .fingerDir = Direction::Down},
                                          {.uiName = "UIUnlockRegion",
                                           .widget = "btn_ok",
                                           .objType = GuideObjType::UIWidget,
                                           .fingerDir = Direction::Up},
                                          {.uiName = "UIUnlockRegion",
                                           .widget = "btn_other",
                                           .objType = GuideObjType::UIWidget,
                                           .fingerDir = Direction::Left},
                                          {.objType = GuideObjType::None, .fingerDir = Direction::None},
                                      });
    h.closesOnFinish = false;  // as a handler that keeps its finger between steps
    h.useUiTarget = true;
    h.uiTarget = &button;
    GuideFingerMgr& fingers = GuideFingerMgr::GetInstance();
    GuideMgr::GetInstance().StartGuide(GuideType::UnlockHospitalArea);
    engine::GameObject* first = fingers.GetFingerObjByTransform(&button);
    ASSERT_NE(first, nullptr);
    // Half a second leaves the finger partway along its slide, so a loop started again, or a
    // finger turned to the second step's direction, would show up as another position.
    StepSeconds(0.5);
    const engine::Vector2 during = first->rectTransform()->anchoredPosition;

    GuideMgr::GetInstance().StartNextGuideStep();
    EXPECT_EQ(fingers.GetFingerObjByTransform(&button), first) << "the same finger";
    EXPECT_EQ(first->rectTransform()->anchoredPosition, during) << "its loop goes on where it was";

    // The target has to be swapped before the step starts, because the finger is expected on the
    // new widget as soon as StartNextGuideStep returns.
    h.uiTarget = &other;
    GuideMgr::GetInstance().StartNextGuideStep();
    EXPECT_FALSE(fingers.IsFingerActive(&button));
    EXPECT_TRUE(fingers.IsFingerActive(&other));

    GuideMgr::GetInstance().StartNextGuideStep();
    EXPECT_FALSE(fingers.IsFingerActive(&other)) << "a step without finger stops every finger";
}

TEST_F(BaseGuideHandlerTest, TheDialogueIsDimmedOnlyForAStepWithoutMaskThatAsksForIt) {
    struct Case {
        GuideMaskType mask;
        bool bgLayer;
        bool dimmed;
    };
    // Dimming needs both conditions: no mask and bgLayer set. The last row asks for the layer but
    // has a Circle mask, so the dialogue stays undimmed.
    const Case cases[] = {{GuideMaskType::None, true, true},
                          {GuideMaskType::None, false, false},
                          {GuideMaskType::Circle, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(engine::ToString(c.mask)) + (c.bgLayer ? " with bgLayer" : ""));
        // The guide of the pass before is stopped first, so that the new handler of the same type
        // starts from a clean state.
        GuideMgrTestAccess::Stop();
        Handler(GuideType::WelcomeNew, {{.maskType = c.mask, .bgLayer = c.bgLayer}});
        GuideMgr::GetInstance().StartGuide(GuideType::WelcomeNew);
        // The page gets a second of play to open before its shade is read; the one after ClosePage
        // lets it close before the next pass opens it again.
        StepSeconds(1);
        UIPlotDialogue* page = ui().GetPage<UIPlotDialogue>();
        ASSERT_TRUE(page && page->IsActive());
        EXPECT_EQ(page->IsBgShadeInOut(), c.dimmed);
        ui().ClosePage<UIPlotDialogue>();
        StepSeconds(1);
        // Each pass starts the same WelcomeNew guide, so what the player data holds about guides
        // is emptied to keep one pass from affecting the next.
        PlayerMgr::GetInstance().GetData().guideDict.Clear();
    }
}

// Two default steps: the first StartNextGuideStep goes from index 0 to 1 and sends nothing, the
// second passes the end, sends the event and resets the index to 0.
TEST_F(BaseGuideHandlerTest, PassingTheLastStepSendsEndGuideOnceWithTheHandlersType) {
    ScriptedGuideHandler& h = Handler(GuideType::HighRankBuff, {{}, {}});
    GuideMgr::GetInstance().StartGuide(GuideType::HighRankBuff);
    h.StartNextGuideStep();
    EXPECT_TRUE(s_ends.empty());
    h.StartNextGuideStep();
    // Comparing the whole list checks the count and the type together: a second EndGuide would
    // make it two entries long.
    EXPECT_EQ(s_ends, std::vector<GuideType>{GuideType::HighRankBuff});
    EXPECT_EQ(h.GetCurrentGuideStep(), 0) << "back to the first step";
    EXPECT_TRUE(h.IsGuideFinished());
    EXPECT_EQ(h.ended, 1);
}

// Stands in for a display that fails: looking up the scene target throws, which a step with a
// scene object type reaches while StartGuide shows it.
class ThrowingHandler : public ScriptedGuideHandler {
  public:
    using ScriptedGuideHandler::ScriptedGuideHandler;
    engine::Transform* GetSceneGuideObject(const GuideStepData&) override {
        throw std::runtime_error("no litter");
    }
};

TEST_F(BaseGuideHandlerTest, AStepWhoseDisplayFailsIsReportedWithTheStepAndTheErrorGoesOn) {
    // The order matters: the reporter needs its dependency check and then two frames before it is
    // ready, and InitFinish comes after that.
    engine::Platform::Get().crashReporter().CheckAndFixDependencies({});
    StepFrames(2);  // the reporter is ready
    CrashlyticsMgr::GetInstance().InitFinish();
    // Installed directly because the Handler helper builds a plain ScriptedGuideHandler, whose
    // lookup would not throw.
    GuideMgrTestAccess::Install(std::make_unique<ThrowingHandler>(
        GuideType::CleanTrash,
        std::vector<GuideStepData>{{.widget = "Trash1", .objType = GuideObjType::Trash}}));
    // The error is noted on the way but not swallowed: it still leaves StartGuide with its own
    // type.
    EXPECT_THROW(GuideMgr::GetInstance().StartGuide(GuideType::CleanTrash), std::runtime_error);
    const std::string* note = engine::Platform::Get().crashReporter().CustomKey("Error0");
    ASSERT_NE(note, nullptr);
    // The fragment depends on the layout of the note: widget directly followed by objType, and the
    // enum written by name. Reordering the step's fields breaks this check.
    EXPECT_NE(note->find(R"("widget":"Trash1","objType":"Trash")"), std::string::npos) << *note;
    EXPECT_EQ(engine::Platform::Get().crashReporter().Reports().size(), 1u);
}

}  // namespace
