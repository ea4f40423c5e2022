/*
 * Drives the dialogue page in its two modes: a chain of story rows, started by a row id and moved
 * on by timers, and the talk step of a running guide, which waits for the player's tap. The guide
 * tests set the step up through RunGuide before they show the page, because the page takes its
 * line, head side and target from the step when shown. Time passes only through the stepped
 * frames, so typing and waits are checked at chosen moments. Where the events matter, a log
 * created before the page is shown records them in order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "characters/SpineTalkRole.h"
#include "core/GameEvent.h"
#include "core/PlayerMgr.h"
#include "core/QEventSystem.h"
#include "engine/input/InputSimulator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "localisation/LanguageMgr.h"
#include "localisation/LocalizationMgr.h"
#include "support/GuideTestAccess.h"
#include "tutorial/GuideMask.h"
#include "tutorial/GuideMgr.h"
#include "tutorial/UIPlotDialogue.h"
#include "ui/PageType.h"
#include "ui/TypeWriter.h"
#include "ui/UIFixture.h"

namespace {

// Records the dialogue's events as "<event> <first argument>".
class DialogueEventLog {
  public:
    // Registers for the keys in kKeys, the same list the destructor walks, so the two cannot drift
    // apart.
    DialogueEventLog() {
        for (GameEvent key : kKeys)
            QEventSystem::RegisterEvent(key, this, &DialogueEventLog::OnEvent);
    }
    // The registrations point at this object, which is a local of one test; left in place, they
    // would send later events to an object that is gone.
    ~DialogueEventLog() {
        for (GameEvent key : kKeys)
            QEventSystem::UnRegisterEvent(key, this, &DialogueEventLog::OnEvent);
    }
    // An integer is written plainly and a string in quotes, so that 1001 and '1001' differ.
    // Without an argument of either type the entry still ends in the space, as in
    // "GuideClickPlotDialog ".
    void OnEvent(int32_t key, const QEventSystem::Args& args) {
        std::string arg;
        if (!args.empty() && args[0].IsInt()) arg = std::to_string(args[0].AsInt());
        if (!args.empty() && args[0].IsString()) arg = "'" + args[0].AsString() + "'";
        events.push_back(std::string(engine::ToString(static_cast<GameEvent>(key))) + " " + arg);
    }
    std::vector<std::string> events;

  private:
    static constexpr GameEvent kKeys[] = {GameEvent::BeginPlotDialog, GameEvent::EndPlotDialog,
                                          GameEvent::GuideClickPlotDialog};
};

class PlotDialogueTest : public UITest {
  protected:
    // The component types are registered before a test shows the page that uses them. English is
    // set because the tests compare lines with literal texts.
    PlotDialogueTest() {
        SpineTalkRole::RegisterComponentType();
        TypeWriter::RegisterComponentType();
        SetLanguage(LanguageId::English);
    }

    // Only stores the choice and tells no open page. A test that wants an open page to change uses
    // LocalizationMgr::SwitchLanguage.
    static void SetLanguage(LanguageId lang) {
        PlayerMgr::GetInstance().GetData().curLanguage = static_cast<int32_t>(lang);
    }

    // A guide whose current step is a talk step.
    static ScriptedGuideHandler& RunGuide(GuideType type, const GuideStepData& step, int32_t index = 0) {
        // The handler comes back by reference, so a test can still change how it answers before it
        // shows the page.
        return GuideMgrTestAccess::Run(type, index, step);
    }

    // The target and mask fields keep their defaults, so a test that needs a target fills them in
    // itself.
    static GuideStepData TalkStep(bool left = true) {
        GuideStepData step;
        step.talking = "guide_01";
        step.roleName = "h_name_npc_01";
        step.leftTalkRole = left;
        return step;
    }

    // A tap in the middle of the screen, over the page's background.
    void Tap() {
        engine::InputSimulator().Tap({540, 960});
        // The frame lets the page handle the tap before the test looks at its state.
        StepFrames(1);
    }

    UIPlotDialogue* page() { return ui().GetPage<UIPlotDialogue>(); }
    std::string Line() { return page()->m_typeWriter->gameObject().GetComponent<engine::Text>()->text; }
    bool TypingDone() { return page()->m_typeWriter->IsComplete(); }
    bool HeadOnLeft() {
        const auto& role = static_cast<const engine::RectTransform&>(*page()->m_roleNode);
        // The head's side is read from the sign of its anchored x: below zero is left.
        return role.anchoredPosition.value().x < 0;
    }
    bool MaskShown() { return page()->m_guideMaskNode->gameObject().activeSelf(); }
};

TEST_F(PlotDialogueTest, StoryChainRunsToItsEndByItsDisplayTimes) {
    DialogueEventLog log;
    ui().ShowPage<UIPlotDialogue>(engine::Value(1001));
    StepFrames(2);
    ASSERT_NE(page(), nullptr);

    // One line as it was while on show. The page's m_curDialogId names the row that comes next, so
    // the first line, row 1001, is recorded with 1002.
    struct Shown {
        int32_t next;
        bool left;
        std::string text;
        double stay;  // seconds from the typed line to the next one
    };
    std::vector<Shown> lines;
    int32_t next = page()->m_curDialogId;
    bool left = HeadOnLeft();
    // Negative means that the current line is still typing.
    double typedAt = -1;
    // At 60 frames a second this stops after 30 seconds, so a chain that never ends fails the
    // count below instead of hanging the test.
    for (int frame = 0; frame < 60 * 30 && ui().IsActive<UIPlotDialogue>(); ++frame) {
        StepFrames(1);
        const double now = frame / 60.0;
        if (typedAt < 0 && TypingDone()) typedAt = now;
        // A line ends when the next id changes. The last one has -1 before and after, so its end
        // shows only in the page closing.
        if (page()->m_curDialogId != next || !page()->isOpen) {
            // The id and side are the ones remembered from before the change, since the page has
            // already moved on to the next line's.
            lines.push_back({next, left, Line(), now - typedAt});
            next = page()->m_curDialogId;
            left = HeadOnLeft();
            typedAt = -1;
        }
    }
    ASSERT_EQ(lines.size(), 5u);
    const std::vector<int32_t> nexts{1002, 1003, 1004, 1005, -1};
    const std::vector<bool> sides{true, false, true, true, false};
    const std::vector<double> stays{1.0, 1.0, 0.5, 1.0, 1.0};
    for (size_t i = 0; i < lines.size(); ++i) {
        SCOPED_TRACE("line " + std::to_string(i + 1));
        EXPECT_EQ(lines[i].next, nexts[i]);
        EXPECT_EQ(lines[i].left, sides[i]);
        // The stay is measured in whole frames, so 0.05 s allows for about three of them.
        EXPECT_NEAR(lines[i].stay, stays[i], 0.05);
    }
    EXPECT_EQ(lines[0].text, "Welcome to our hospital! What seems to be the trouble?");
    EXPECT_EQ(lines[2].text, "Don't worry!");
    StepSeconds(0.5);
    EXPECT_FALSE(ui().IsActive<UIPlotDialogue>());
    EXPECT_EQ(log.events, std::vector<std::string>{"BeginPlotDialog 1001"})
        << "the timer's close sends no end";
}

// The first tap skips the rest of the typing and moves to the second line, but it also marks the
// dialogue as finished, so the next tap closes the page whatever line is showing.
TEST_F(PlotDialogueTest, StoryTapWhileTypingGoesOnAndTheNextTapCloses) {
    DialogueEventLog log;
    ui().ShowPage<UIPlotDialogue>(engine::Value(1001));
    StepFrames(5);
    // The tap must land while the line is still typing, or the test would take another path.
    ASSERT_FALSE(TypingDone());
    Tap();
    EXPECT_EQ(page()->m_curDialogId, 1003) << "the second line starts at once";
    EXPECT_FALSE(HeadOnLeft());
    EXPECT_TRUE(page()->m_dialogFinish);
    StepSeconds(2);
    EXPECT_EQ(page()->m_curDialogId, 1004) << "the chain runs on by its timers";
    Tap();
    StepSeconds(0.5);
    EXPECT_FALSE(ui().IsActive<UIPlotDialogue>());
    // The end event carries the id the dialogue was opened with, not the row that was showing when
    // it closed.
    EXPECT_EQ(log.events, (std::vector<std::string>{"BeginPlotDialog 1001", "EndPlotDialog 1001"}));
}

TEST_F(PlotDialogueTest, StoryRowThatDoesNotExistClosesThePage) {
    // An id with no row and a value that is no id at all must both end in the same way.
    for (const engine::Value& data : {engine::Value(999), engine::Value(true)}) {
        ui().ShowPage<UIPlotDialogue>(data);
        StepSeconds(0.5);
        EXPECT_FALSE(ui().IsActive<UIPlotDialogue>());
        // The page object can still be read after closing, and -1 shows that no next row was kept.
        EXPECT_EQ(page()->m_curDialogId, -1);
    }
    ui().ShowPage<UIPlotDialogue>(engine::Value(""));
    StepSeconds(0.5);
    EXPECT_TRUE(ui().IsActive<UIPlotDialogue>()) << "no row id: the page waits with an empty bubble";
}

TEST_F(PlotDialogueTest, GuideTapCompletesTheLineFirstThenTellsTheRunner) {
    DialogueEventLog log;
    // The page stays open once the runner has the tap, as for a handler that keeps it.
    RunGuide(GuideType::WelcomeNew, TalkStep()).closesOnFinish = false;
    ui().ShowPage<UIPlotDialogue>(engine::Value(""));
    StepFrames(5);
    ASSERT_FALSE(TypingDone());
    EXPECT_EQ(page()->m_roleName->text, "Julie");

    Tap();
    EXPECT_EQ(Line(), "This hospital is yours now. Let's make it a great one!");
    EXPECT_FALSE(page()->m_waitingClick);
    EXPECT_EQ(log.events, std::vector<std::string>{"BeginPlotDialog ''"}) << "the first tap only completes";

    // Three seconds are well past the stays of the story lines, so a timer left running would have
    // closed the page by now.
    StepSeconds(3);
    EXPECT_TRUE(ui().IsActive<UIPlotDialogue>()) << "a guide line waits for the player";
    // The line is complete, so each of the two taps goes to the runner. The second one counts only
    // because this handler keeps the page open.
    Tap();
    Tap();
    EXPECT_EQ(log.events, (std::vector<std::string>{"BeginPlotDialog ''", "GuideClickPlotDialog ",
                                                    "GuideClickPlotDialog "}));
}

TEST_F(PlotDialogueTest, GuideStepWithoutAFoundTargetLetsTheWholePageTakeTheTap) {
    DialogueEventLog log;
    GuideStepData step = TalkStep();
    step.objType = GuideObjType::UIWidget;
    step.uiName = "UIFurnitureLevelUp";
    step.widget = "btn_upgrade";
    // The step names a widget, but the handler is given no target to return, so the page has
    // nothing to cut a hole for.
    RunGuide(GuideType::UpgradeReception, step);
    ui().ShowPage<UIPlotDialogue>(engine::Value(""));
    // The wait lets the line finish typing; otherwise the tap below would only complete it.
    StepSeconds(4);
    EXPECT_FALSE(MaskShown());
    EXPECT_TRUE(page()->gameObject->GetComponent<engine::Image>()->raycastTarget);
    Tap();
    EXPECT_EQ(log.events.back(), "GuideClickPlotDialog ");
}

// A step whose target is found: the mask shows with its hole over the target, and the page's own
// background lets taps through to it; while the runner waits for the next step the hole is closed.
TEST_F(PlotDialogueTest, GuideStepWithATargetShowsTheMaskHoleOverItUntilTheRunnerWaits) {
    engine::GameObject& target =
        engine::GameObject::Create("btn_upgrade", ui().GetBandCanvas(PageType::Normal), true);
    target.AddComponent<engine::Image>();
    // The size gives the mask an area to open its hole over.
    target.rectTransform()->sizeDelta = {200, 100};
    GuideStepData step = TalkStep();
    step.objType = GuideObjType::UIWidget;
    step.uiName = "UIFurnitureLevelUp";
    step.widget = "btn_upgrade";
    step.maskType = GuideMaskType::Rect;
    ScriptedGuideHandler& handler = RunGuide(GuideType::UpgradeReception, step);
    // The target is set before the page is shown, because the page looks for it while it sets the
    // step up.
    handler.useUiTarget = true;
    handler.uiTarget = &target.transform();
    ui().ShowPage<UIPlotDialogue>(engine::Value(""));
    StepSeconds(1);
    ASSERT_TRUE(MaskShown());
    // With the background still taking taps, the player could not press the target through the
    // hole.
    EXPECT_FALSE(page()->gameObject->GetComponent<engine::Image>()->raycastTarget);
    const GuideMask* mask = page()->m_guideMaskNode->gameObject().GetComponent<GuideMask>();
    ASSERT_NE(mask, nullptr);
    EXPECT_EQ(mask->m_target.Get(), &target.transform());
    // The offset is the half-open measure of the hole: above zero it is open, and zero closes it.
    EXPECT_GT(mask->targetOffsetX(), 0);

    page()->ResetGuideMask();
    EXPECT_EQ(mask->targetOffsetX(), 0) << "the hole is closed";
}

// WelcomeNew follows the step's leftTalkRole, while RecruitNurse puts the head on the right for
// either value. The cases switch between the low and the raised block, so a low case after a
// raised one checks that the block comes back down.
TEST_F(PlotDialogueTest, GuideStepPlacesTheHeadAndTheBlock) {
    struct Case {
        GuideType type;
        bool leftTalkRole;
        bool isUpRole;
        bool left;
    } cases[] = {
        {GuideType::WelcomeNew, true, false, true},
        {GuideType::WelcomeNew, false, true, false},
        {GuideType::RecruitNurse, true, false, false},  // always on the right
        {GuideType::RecruitNurse, false, true, false},
    };
    ui().ShowPage<UIPlotDialogue>(engine::Value(""));
    StepFrames(2);
    // Read before any case raises the block, so it is the resting place that the low cases must
    // return to.
    const engine::Vector2 down = static_cast<engine::RectTransform&>(*page()->m_baseNode).anchoredPosition;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(engine::ToString(c.type)) + (c.leftTalkRole ? " left" : " right"));
        GuideStepData step = TalkStep(c.leftTalkRole);
        step.isUpRole = c.isUpRole;
        RunGuide(c.type, step);
        // The page is already open and is shown again for each case. The checks follow without a
        // frame between, so the placing must be done within this call.
        ui().ShowPage<UIPlotDialogue>(engine::Value(""));
        EXPECT_EQ(HeadOnLeft(), c.left);
        EXPECT_EQ(page()->m_contentBg->transform().localScale().x, c.left ? 1.0f : -1.0f);
        // The bubble is mirrored for a head on the right, which would mirror its text too. The
        // writer is flipped as well, and -1 times -1 gives 1.
        EXPECT_EQ(page()->m_typeWriter->transform().localScale().x, c.left ? 1.0f : -1.0f)
            << "reads normally";
        const engine::Vector2 at = static_cast<engine::RectTransform&>(*page()->m_baseNode).anchoredPosition;
        EXPECT_EQ(at, (c.isUpRole ? engine::Vector2{0, 580} : down));
    }
    // Shown again while raised, the page must not take {0, 580} as its low position.
    EXPECT_EQ(page()->m_downBasePos, (engine::Vector3{down.x, down.y, 0})) << "captured once";
}

TEST_F(PlotDialogueTest, LanguageSwitchWritesTheLineAndTheNameAgain) {
    RunGuide(GuideType::WelcomeNew, TalkStep());
    ui().ShowPage<UIPlotDialogue>(engine::Value(""));
    StepSeconds(4);
    ASSERT_EQ(Line(), "This hospital is yours now. Let's make it a great one!");
    LocalizationMgr::SwitchLanguage(LanguageId::Japanese);
    // No frame is stepped after the switch, so a finished line is replaced whole and not typed
    // again.
    EXPECT_EQ(Line(), "今日からこの病院はあなたのもの。一緒に盛り上げましょう！");
    EXPECT_EQ(page()->m_roleName->text, "ジュリー");
    StepSeconds(1);

    // A story line still typing starts again in the new language and goes on to its next line.
    GuideMgrTestAccess::Stop();
    ui().ShowPage<UIPlotDialogue>(engine::Value(1003));
    StepFrames(2);
    LocalizationMgr::SwitchLanguage(LanguageId::English);
    // The restart types row 1003 again and must not move the chain on, so the next row is still
    // 1004.
    EXPECT_EQ(page()->m_curDialogId, 1004);
    // At 0.4 s the short line is typed but its stay of 0.5 s is not over. The further second below
    // carries it past the stay and on to the next row.
    StepSeconds(0.4);
    EXPECT_EQ(Line(), "Don't worry!");
    EXPECT_EQ(page()->m_curDialogId, 1004) << "the line waits out its time";
    StepSeconds(1);
    EXPECT_EQ(page()->m_curDialogId, 1005);
}

// The placeholder is filled at step 2 of the guide and stays as {0} at step 1, though the sentence
// is the same.
TEST_F(PlotDialogueTest, GuideLineTakesItsValueOnlyAtTheStepsThatAskForIt) {
    struct Case {
        int32_t step;
        std::string shown;
    } cases[] = {{2, "Fix the Handyman!"}, {1, "Fix the {0}!"}};
    for (const Case& c : cases) {
        GuideStepData step = TalkStep();
        // The sentence stands where a language key would, and is shown as it is because no entry
        // matches it.
        step.talking = "Fix the {0}!";
        RunGuide(GuideType::FixEquipment, step, c.step);
        ui().ShowPage<UIPlotDialogue>(engine::Value(""));
        StepSeconds(2);
        EXPECT_EQ(Line(), c.shown) << "step " << c.step;
    }
}

}  // namespace
