// The tutorial runner on a small scripted handler: which starts it refuses, the arrivals it pauses
// and resumes, the inputs that complete a step and those it ignores, waiting for the next step, the
// analytics ids of the steps, and the finished guides in the save record.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/GameEvent.h"
#include "core/PlayerMgr.h"
#include "core/QEventSystem.h"
#include "core/SceneEvent.h"
#include "engine/base/Log.h"
#include "engine/platform/AnalyticsRecorder.h"
#include "engine/platform/Platform.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "hospital/DepartmentType.h"
#include "patients/Patient.h"
#include "patients/PatientCarState.h"
#include "patients/PatientData.h"
#include "support/GuideTestAccess.h"
#include "tutorial/GuideMgr.h"
#include "tutorial/UIPlotDialogue.h"
#include "ui/ButtonCtrl.h"
#include "ui/UIEvent.h"
#include "ui/UIFixture.h"

namespace {

// Filled by RecordEvent, which is registered as a plain function and so has no fixture to write
// to. Tests clear it just before the stretch they want to compare.
std::vector<std::string> s_events;

// A missing or non-enum first argument becomes "?", so a badly formed event shows up as a
// difference in the compared list instead of being converted blindly.
std::string GuideName(const QEventSystem::Args& args) {
    return args.empty() || !args[0].IsEnum() ? "?"
                                             : std::string(engine::ToString(args[0].AsEnum<GuideType>()));
}

// Turns an event into one line of text, such as "StartGuideStep CleanTrash 0", so that a test can
// compare a whole sequence at once. A step event sent without its step number is written with -99,
// which matches no step in these tests.
void RecordEvent(int32_t key, const QEventSystem::Args& args) {
    const auto event = static_cast<GameEvent>(key);
    const std::string name = engine::ToString(event);
    if (event == GameEvent::StartGuide || event == GameEvent::EndGuide)
        s_events.push_back(fmt::format("{} {}", name, GuideName(args)));
    else if (event == GameEvent::StartGuideStep || event == GameEvent::EndGuideStep)
        s_events.push_back(
            fmt::format("{} {} {}", name, GuideName(args), args.size() > 1 ? args[1].AsInt() : -99));
    else
        s_events.push_back(name);
}

// The fixture registers and unregisters by walking this one list. An event added here reaches the
// expected sequences of the tests that compare s_events as a whole.
constexpr GameEvent kRecorded[] = {GameEvent::StartGuide,         GameEvent::StartGuideStep,
                                   GameEvent::EndGuideStep,       GameEvent::EndGuide,
                                   GameEvent::PauseCreatePatient, GameEvent::StartCreatePatient};

using Events = std::vector<std::string>;

// A row of the patient table treated at the CosPlay clinic.
constexpr int32_t kCosPlayPatientConfig = 100024;

// Steps as the handlers register them.
GuideStepData Talk(bool autoNext = false) {
    // Completed by a tap on the dialogue. Without autoNext the runner then waits, and the step
    // index stays where it is until ContinueGuide or an awaited event moves it on.
    return GuideStepData{
        .completeType = GuideCompleteType::TouchAny, .talking = "guide_01", .autoNext = autoNext};
}
GuideStepData Scene(const std::string& name, GuideCompleteType complete = GuideCompleteType::ClickTarget,
                    GuideObjType kind = GuideObjType::Trash) {
    // The empty page name marks a step in the scene; the widget field then holds the name of the
    // scene object.
    return GuideStepData{.uiName = "", .widget = name, .objType = kind, .completeType = complete};
}
GuideStepData Widget(const std::string& page, const std::string& name,
                     GuideCompleteType complete = GuideCompleteType::TouchButton) {
    // The page name is also what the runner waits for before this step: opening that page starts
    // it.
    return GuideStepData{
        .uiName = page, .widget = name, .objType = GuideObjType::UIWidget, .completeType = complete};
}

class GuideMgrTest : public UITest {
  protected:
    // Each test begins with tutorials switched on, the runner in place and an empty event list.
    GuideMgrTest() {
        tutorials().Set(true);
        // Creates the runner before the recorder is registered, so the runner's own listeners come
        // first. The expected sequences rely on it: what the runner sends while handling an event
        // is recorded ahead of that event.
        guide();
        for (GameEvent key : kRecorded)
            QEventSystem::RegisterEvent(key, &RecordEvent);
        s_events.clear();
    }
    // Takes the recorder out again for the same keys, so that it is not left registered when the
    // next test's fixture adds it.
    ~GuideMgrTest() override {
        for (GameEvent key : kRecorded)
            QEventSystem::UnRegisterEvent(key, &RecordEvent);
    }

    static GuideMgr& guide() { return GuideMgr::GetInstance(); }
    // The runner takes ownership of the handler; the returned reference lets a test set targets or
    // read counters afterwards, for as long as the handler stays installed.
    static ScriptedGuideHandler& Handler(GuideType type, std::vector<GuideStepData> steps) {
        return GuideMgrTestAccess::Install(std::make_unique<ScriptedGuideHandler>(type, std::move(steps)));
    }
    // Sends the event of a finished tap with the object it struck, so no camera or collider is
    // needed.
    static void TapScene(engine::GameObject* obj) {
        QEventSystem::SendEvent(SceneEvent::ClickUp, {engine::Value(obj)});
    }
    // Carries the button's name and the button itself. The runner goes by the object, which is how
    // it tells namesakes apart.
    static void ClickButton(engine::GameObject& button) {
        QEventSystem::SendEvent(UIEvent::ClickBtn, {engine::Value(button.name()), engine::Value(&button)});
    }
    static void TapDialogue() { QEventSystem::SendEvent(GameEvent::GuideClickPlotDialog); }
    // Looks straight into the save record. IsGuideFinished is wider: it also answers true for a
    // guide without a handler and while tutorials are off.
    static bool Finished(GuideType type) {
        return PlayerMgr::GetInstance().GetData().guideDict.ContainsKey(type);
    }
};

TEST_F(GuideMgrTest, ARefusedStartChangesNothingAndSendsNothing) {
    // The flags describe the state before the start. An error text is the message expected in the
    // log, and it also marks the case whose handler is installed with an empty step list.
    struct Case {
        const char* what;
        GuideType type;
        std::vector<GuideStepData> steps;
        bool runningAlready = false;
        bool finishedBefore = false;
        bool switchOff = false;
        const char* error = nullptr;
    };
    const Case cases[] = {
        {"another guide runs", GuideType::CleanTrash, {Talk()}, true},
        {"finished before", GuideType::CleanTrash, {Talk()}, false, true},
        {"tutorials off", GuideType::CleanTrash, {Talk()}, false, false, true},
        {"no handler (RecruitCleaner)", GuideType::RecruitCleaner, {}},
        {"no handler (UnlockDepartWard)", GuideType::UnlockDepartWard, {}},
        {"a handler with no steps", GuideType::CleanTrash, {}, false, false, false, "the guide has no steps"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The cases share one runner and one save record, so the running guide, the finished
        // guides and the switch are put back before each.
        GuideMgrTestAccess::Stop();
        PlayerMgr::GetInstance().GetData().guideDict.Clear();
        tutorials().Set(!c.switchOff);
        // The two cases without a handler have neither steps nor an error and install nothing; the
        // last case has no steps either, but its error text gets it a handler.
        if (!c.steps.empty() || c.error) Handler(c.type, c.steps);
        // Put in place through the test access and not through StartGuide, so the running guide
        // does not depend on the call under test.
        if (c.runningAlready) GuideMgrTestAccess::Run(GuideType::WelcomeNew, 0, Talk());
        if (c.finishedBefore) PlayerMgr::GetInstance().GetData().guideDict.Set(c.type, true);
        // The error is announced before the call that logs it.
        if (c.error) ExpectError(c.error);
        // WelcomeNew in the first case, the idle value in the others; either way the refused start
        // must leave it alone.
        const GuideType before = guide().GetCurrentGuideType();
        s_events.clear();

        guide().StartGuide(c.type);
        EXPECT_EQ(guide().GetCurrentGuideType(), before);
        // The message after << is evaluated only when the check fails, and then the list has a
        // first entry; front() is not reached on an empty list.
        EXPECT_TRUE(s_events.empty()) << s_events.front();
        EXPECT_FALSE(ui().IsActive<UIPlotDialogue>());
    }
    EXPECT_TRUE(engine::log::Contains(engine::log::Level::Error,
                                      "GuideMgr::StartGuide CleanTrash: the guide has no steps"));
}

TEST_F(GuideMgrTest, TutorialsOffCountEveryGuideFinishedAndAGuideWithoutHandlerIsFinished) {
    Handler(GuideType::WelcomeNew, {Talk()});
    // With a handler, tutorials on and nothing in the save record, the guide is still open. This
    // is the contrast for the two rules that follow.
    EXPECT_FALSE(guide().IsGuideFinished(GuideType::WelcomeNew));
    EXPECT_TRUE(guide().IsGuideFinished(GuideType::RecruitCleaner)) << "nothing can run it";
    // The switch alone changes the answer: WelcomeNew was unfinished two checks ago and nothing
    // has run since.
    tutorials().Set(false);
    for (const auto& [type, name] : EnumNames(GuideType{}).Entries())
        EXPECT_TRUE(guide().IsGuideFinished(type)) << name;
}

// Arrivals pause while a guide runs, except in the first cleaning and first cure lessons; the
// welcome and the first cure leave them paused at their end (the next lesson resumes them).
TEST_F(GuideMgrTest, ArrivalsArePausedAndResumedPerGuide) {
    // Two separate flags, because pausing at the start and resuming at the end do not go together:
    // WelcomeNew pauses and does not resume, CleanTrash does the reverse.
    struct Case {
        GuideType type;
        bool pauses;
        bool resumes;
    };
    const Case cases[] = {
        {GuideType::WelcomeNew, true, false},         {GuideType::CleanTrash, false, true},
        {GuideType::CuredFirstPatient, false, false}, {GuideType::RecruitNurse, true, true},
        {GuideType::UnlockHospitalArea, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::ToString(c.type));
        // The cases use different guides, so one that ends here and is recorded as finished does
        // not get the next start refused.
        Handler(c.type, {Talk()});
        s_events.clear();
        guide().StartGuide(c.type);
        ASSERT_TRUE(guide().IsCurrentGuideType(c.type));
        const std::string name = engine::ToString(c.type);
        // As a listener after the runner hears them: the runner's own sends come first.
        Events expected;
        // The pause is sent while the runner is starting the guide, before the recorder hears
        // StartGuide.
        if (c.pauses) expected.push_back("PauseCreatePatient");
        expected.push_back(fmt::format("StartGuide {}", name));
        expected.push_back(fmt::format("StartGuideStep {} 0", name));
        EXPECT_EQ(s_events, expected);

        s_events.clear();
        // The tap completes the single step, but the guide is over only once ContinueGuide finds
        // no step after it.
        TapDialogue();
        guide().ContinueGuide();
        Events ended{fmt::format("EndGuideStep {} 0", name)};
        // Arrivals resume before the recorder hears EndGuide, because the runner sends the event
        // while handling that end.
        if (c.resumes) ended.push_back("StartCreatePatient");
        ended.push_back(fmt::format("EndGuide {}", name));
        EXPECT_EQ(s_events, ended);
        EXPECT_FALSE(guide().IsGuide());
        EXPECT_TRUE(Finished(c.type));
    }
}

// Walks one guide through a scene step, a button step and a talk step, sending the wrong inputs
// before the right one and repeats after it.
TEST_F(GuideMgrTest, AStepIsCompletedOnlyByItsOwnTargetAndOnlyOnce) {
    engine::GameObject& trash = engine::GameObject::Create("Trash1");
    engine::GameObject& other = engine::GameObject::Create("Trash2");
    engine::GameObject& cell = engine::GameObject::Create("cell");
    // The button is a child of the cell, and the cell is what the handler names as target; the
    // button step below depends on this.
    engine::GameObject& cellButton = engine::GameObject::Create("btn_buy", &cell.transform());
    engine::GameObject& elsewhere = engine::GameObject::Create("btn_close");
    ScriptedGuideHandler& h = Handler(
        GuideType::CleanTrash, {Scene("Trash1"), Widget("UIFurnitureLevelUp", "cell"), Talk(), Talk()});
    h.sceneTarget = &trash.transform();
    h.useUiTarget = true;
    h.uiTarget = &cell.transform();
    guide().StartGuide(GuideType::CleanTrash);

    // Step 0 waits for a tap on the litter.
    TapScene(&other);
    ClickButton(elsewhere);
    TapDialogue();
    EXPECT_EQ(guide().GetCurrentGuideStep(), 0) << "another object, a button, the dialogue: not the litter";
    EXPECT_FALSE(guide().IsWaitingNextGuide());
    // Completing a step does not raise the index. The runner is now between steps, and
    // IsWaitingNextGuide is what tells this state from a step still on show.
    TapScene(&trash);
    EXPECT_TRUE(guide().IsWaitingNextGuide());
    // Cleared so that the three inputs below must add nothing at all, including the very tap that
    // has just completed the step.
    s_events.clear();
    TapScene(&trash);
    TapDialogue();
    ClickButton(cellButton);
    EXPECT_TRUE(s_events.empty()) << "while waiting for the next step every input is ignored";

    // Step 1 waits for its list cell's button; another button does not count.
    guide().ContinueGuide();
    ASSERT_EQ(guide().GetCurrentGuideStep(), 1);
    ClickButton(elsewhere);
    EXPECT_FALSE(guide().IsWaitingNextGuide()) << "a button that is not the step's";
    // The button pressed is not the target itself but lies under it, and that counts.
    ClickButton(cellButton);
    EXPECT_TRUE(guide().IsWaitingNextGuide()) << "the button inside the target cell";

    // Step 2 is a talk step: a dialogue tap completes it, a second one waits with the rest.
    guide().ContinueGuide();
    ASSERT_EQ(guide().GetCurrentGuideStep(), 2);
    s_events.clear();
    TapDialogue();
    // A second EndGuideStep would appear in the list if this tap were taken as well.
    TapDialogue();
    EXPECT_EQ(s_events, Events{"EndGuideStep CleanTrash 2"});
    EXPECT_EQ(guide().GetCurrentGuideStep(), 2);
    // The handler was told of each completed step once and in order. Step 3 is missing because the
    // guide has not been moved on to it.
    EXPECT_EQ(h.finished, (std::vector<int32_t>{0, 1, 2}));
}

TEST_F(GuideMgrTest, AnAutoNextStepLeadsStraightIntoTheNextInTheSameInput) {
    Handler(GuideType::WelcomeNew, {Talk(true), Talk(true)});
    guide().StartGuide(GuideType::WelcomeNew);
    s_events.clear();
    // With autoNext no ContinueGuide is needed: the runner's handling of EndGuideStep starts step
    // 1, whose StartGuideStep goes out before the recorder gets its turn at the first event.
    TapDialogue();
    // Heard after the runner: the next step is shown inside the completion's dispatch.
    EXPECT_EQ(s_events, (Events{"StartGuideStep WelcomeNew 1", "EndGuideStep WelcomeNew 0"}));
    s_events.clear();
    TapDialogue();
    // The last step follows the same pattern: the runner ends the guide while handling the step's
    // completion, so EndGuide is recorded first.
    EXPECT_EQ(s_events, (Events{"EndGuide WelcomeNew", "EndGuideStep WelcomeNew 1"}));
    EXPECT_FALSE(guide().IsGuide());
}

// The four steps alternate between talking and a target, so both kinds of wait occur: for a page
// to open and for a scene object.
TEST_F(GuideMgrTest, TheAwaitedPageStartsTheNextStepOnlyWhenThatStepIsOnAPage) {
    engine::GameObject& trash = engine::GameObject::Create("Trash1");
    ScriptedGuideHandler& h =
        Handler(GuideType::RecruitNurse,
                {Talk(), Widget("UIFurnitureLevelUp", "btn_unlock"), Talk(), Scene("Trash1")});
    h.sceneTarget = &trash.transform();
    guide().StartGuide(GuideType::RecruitNurse);
    TapDialogue();
    // The name waited for is the page's, not that of the button on it.
    EXPECT_EQ(guide().WatchTarget(), "UIFurnitureLevelUp");
    QEventSystem::SendEvent(UIEvent::UIViewOpened, {engine::Value("UIMission")});
    EXPECT_EQ(guide().GetCurrentGuideStep(), 0) << "another page";
    // The event takes the place of ContinueGuide, and the name waited for is cleared as the step
    // starts.
    QEventSystem::SendEvent(UIEvent::UIViewOpened, {engine::Value("UIFurnitureLevelUp")});
    EXPECT_EQ(guide().GetCurrentGuideStep(), 1);
    EXPECT_EQ(guide().WatchTarget(), "");

    // The handler was given no interface target, so there is no object to compare with and a
    // button click is accepted.
    ClickButton(engine::GameObject::Create("btn_unlock"));  // its target is not found: completes
    guide().ContinueGuide();
    ASSERT_EQ(guide().GetCurrentGuideStep(), 2);
    TapDialogue();
    EXPECT_EQ(guide().WatchTarget(), "Trash1") << "a scene step waits for its object's name";
    // The name in the event equals the one waited for, yet the step must not start, since it is a
    // scene step and this event speaks of pages.
    QEventSystem::SendEvent(UIEvent::UIViewOpened, {engine::Value("Trash1")});
    EXPECT_EQ(guide().GetCurrentGuideStep(), 2) << "a page of that name does not start a scene step";
    EXPECT_TRUE(guide().IsWaitingNextGuide());
}

// A button or tap target that was never built or is gone: the warning is logged and the dialogue
// is what the player can tap.
TEST_F(GuideMgrTest, AStepWhoseTargetIsMissingIsCompletedByADialogueTap) {
    // No targets are set on the handler, so both steps look for something that is not there.
    Handler(GuideType::RecruitNurse,
            {Widget("UIFurnitureLevelUp", "btn_unlock"), Scene("CosPlay", GuideCompleteType::ClickTarget)});
    guide().StartGuide(GuideType::RecruitNurse);
    EXPECT_TRUE(
        engine::log::Contains(engine::log::Level::Warning, "未找到新手引导目标节点: RecruitNurse->0"));
    // A button step normally ignores the dialogue; here it accepts the tap because no target was
    // found, so the guide cannot get stuck.
    TapDialogue();
    EXPECT_TRUE(guide().IsWaitingNextGuide());
    guide().ContinueGuide();
    ASSERT_EQ(guide().GetCurrentGuideStep(), 1);
    // The object has the name the step asks for, but it was made after the step had looked for its
    // target, and taps are compared with the object found, not with a name.
    TapScene(&engine::GameObject::Create("CosPlay"));
    EXPECT_FALSE(guide().IsWaitingNextGuide()) << "no target: a scene tap never matches";
    TapDialogue();
    EXPECT_TRUE(guide().IsWaitingNextGuide());
    EXPECT_TRUE(
        engine::log::Contains(engine::log::Level::Warning, "未找到新手引导目标节点: RecruitNurse->1"));
}

TEST_F(GuideMgrTest, StepIdsOfTheAnalyticsCountStepsFromOneInTwoDigits) {
    struct Case {
        GuideType type;
        int32_t step;
        const char* id;
    };
    // The id is the guide's name and the step plus one, padded to at least two digits: 0 gives 01
    // and 9 gives 10, while 99 grows to 100 and is not cut.
    const Case cases[] = {{GuideType::UnlockHospitalArea, 9, "UnlockHospitalArea_10"},
                          {GuideType::LowRankDeBuff, 0, "LowRankDeBuff_01"},
                          {GuideType::CleanTrash, 11, "CleanTrash_12"},
                          {GuideType::WelcomeNew, 99, "WelcomeNew_100"}};
    for (const Case& c : cases)
        EXPECT_EQ(GuideMgr::GuideEventId(c.type, c.step), c.id);

    // Each step shown starts its id's clock; each step completed reports it.
    engine::AnalyticsRecorder& analytics = engine::Platform::Get().analytics();
    Handler(GuideType::LowRankDeBuff, {Talk(), Talk()});
    guide().StartGuide(GuideType::LowRankDeBuff);
    // The time between showing the step and completing it is what guide_duration must report.
    StepSeconds(2);
    TapDialogue();
    // The talk step does not lead on by itself, so step 1 has not started and the latest start
    // event is still that of step 0.
    const engine::AnalyticsRecord* started = analytics.LastEvent("start_guide");
    const engine::AnalyticsRecord* finished = analytics.LastEvent("finish_guide");
    // Both pointers are checked before they are followed; a missing event stops the test here.
    ASSERT_TRUE(started && finished);
    EXPECT_EQ(started->properties.Find("guideid")->AsString(), "LowRankDeBuff_01");
    EXPECT_EQ(finished->properties.Find("guideid")->AsString(), "LowRankDeBuff_01");
    EXPECT_NEAR(finished->properties.Find("guide_duration")->AsDouble(), 2.0, 0.02);
}

TEST_F(GuideMgrTest, TheEndOfAGuideIsSavedByMemberNameAndSurvivesAReload) {
    Handler(GuideType::UnlockHospitalArea, {Talk()});
    Handler(GuideType::LowRankDeBuff, {Talk()});
    // A write just before the guides run starts the spacing, so the ends of both guides fall
    // inside it and have to wait.
    PlayerMgr::GetInstance().SaveDataNow();
    guide().StartGuide(GuideType::UnlockHospitalArea);
    TapDialogue();
    guide().ContinueGuide();
    guide().StartGuide(GuideType::LowRankDeBuff);
    TapDialogue();
    guide().ContinueGuide();
    ASSERT_TRUE(Finished(GuideType::UnlockHospitalArea) && Finished(GuideType::LowRankDeBuff));

    // Both ended within the spacing of writes: the second is written as soon as it allows.
    StepSeconds(PlayerMgr::kSaveSpacing + 0.5);
    const std::string saved = engine::Platform::Get().store().GetString(PlayerMgr::kStoreKey);
    // The keys are the names of the enum's members, in the order in which the guides ended.
    // Renaming a member would therefore change what is stored.
    EXPECT_NE(saved.find(R"("guideDict":{"UnlockHospitalArea":true,"LowRankDeBuff":true})"),
              std::string::npos)
        << saved.substr(0, 400);

    // Drops the record held in memory. The next GetInstance, inside Finished, has to build it
    // again from the store, so the checks below see what was written.
    PlayerMgr::DestroyInstance();
    EXPECT_TRUE(Finished(GuideType::UnlockHospitalArea));
    EXPECT_TRUE(guide().IsGuideFinished(GuideType::LowRankDeBuff));
}

TEST_F(GuideMgrTest, EndGuideIsHandledOnceAndOnlyWhileAGuideRuns) {
    ScriptedGuideHandler& h = Handler(GuideType::WelcomeNew, {Talk()});
    // The event comes from outside the runner while it is idle: it must neither mark the guide
    // finished nor call the handler's end.
    QEventSystem::SendEvent(GameEvent::EndGuide, {engine::Value(GuideType::WelcomeNew)});
    EXPECT_FALSE(Finished(GuideType::WelcomeNew)) << "no guide runs";
    EXPECT_EQ(h.ended, 0);
    s_events.clear();
    guide().StartGuide(GuideType::WelcomeNew);
    TapDialogue();
    guide().ContinueGuide();
    // The first call ends the guide; this one finds nothing running and must not end it again.
    guide().ContinueGuide();
    EXPECT_EQ(h.ended, 1);
    EXPECT_EQ(std::count(s_events.begin(), s_events.end(), "EndGuide WelcomeNew"), 1);
}

}  // namespace

namespace {

// The tutorial patient sitting down at its clinic moves on only a guide whose next step shows it.
TEST_F(GuideMgrTest, APatientSittingDownMovesOnOnlyTheGuideWaitingToShowIt) {
    engine::GameObject& body = engine::GameObject::Create("CosPlayPatient");
    Patient& patient = body.AddComponent<Patient>();
    patient.Init(1, kCosPlayPatientConfig, PatientCarState::Null);
    // A condition for the rest of the test: the patient from the table must belong to the CosPlay
    // clinic, which is the name the patient step carries.
    ASSERT_EQ(patient.PatientData()->PatientDepartmentType(), DepartmentType::CosPlay);
    // Sends the event with the patient component, not its game object.
    const auto sits = [&] {
        QEventSystem::SendEvent(GameEvent::GuidePatientGetDownWait, {engine::Value(&patient)});
    };

    Handler(GuideType::WelcomeNew, {Talk(), Talk()});
    guide().StartGuide(GuideType::WelcomeNew);
    TapDialogue();
    // The runner is waiting for its next step at this point, so only the kind of that step, a talk
    // step, keeps the event from moving it on.
    sits();
    EXPECT_EQ(guide().GetCurrentGuideStep(), 0) << "the welcome's next step is no patient step";
    guide().ContinueGuide();
    // The first call shows step 1, the second passes over it without a tap and ends the guide. A
    // guide still running would have the next StartGuide refused.
    guide().ContinueGuide();

    ScriptedGuideHandler& h =
        Handler(GuideType::CleanTrash,
                {Talk(), Scene("CosPlay", GuideCompleteType::TouchAny, GuideObjType::Patient)});
    h.sceneTarget = &body.transform();
    guide().StartGuide(GuideType::CleanTrash);
    sits();
    EXPECT_EQ(guide().GetCurrentGuideStep(), 0) << "the talk step is still on show";
    // Now both conditions hold: the runner waits, and the next step shows this patient.
    TapDialogue();
    sits();
    EXPECT_EQ(guide().GetCurrentGuideStep(), 1) << "without a camera the step follows at once";
    // The step is already on show, so sitting down again changes nothing.
    sits();
    EXPECT_EQ(guide().GetCurrentGuideStep(), 1);
}

}  // namespace

namespace {

// Counts the button clicks announced, whether or not the runner acts on them.
int s_clicks = 0;
void CountClick(int32_t, const QEventSystem::Args&) {
    ++s_clicks;
}

// A pressed button tells the runner which object it is: a namesake on another page is not the target.
TEST_F(GuideMgrTest, APressedButtonCompletesTheStepOnlyWhenItIsTheTargetNotANamesake) {
    s_clicks = 0;
    QEventSystem::RegisterEvent(UIEvent::ClickBtn, &CountClick);
    // Builds a page root with a button called "btn_ok" under it. Called twice, it gives two
    // buttons that differ in their page but not in their name.
    const auto button = [](const char* page) -> engine::Button& {
        engine::GameObject& root = engine::GameObject::Create(page, nullptr, true);
        engine::GameObject& go = engine::GameObject::Create("btn_ok", &root.transform(), true);
        go.AddComponent<engine::Image>();
        engine::Button& b = go.AddComponent<engine::Button>();
        // Registers the button with an action that does nothing; the announcement of the click is
        // all this test needs from it.
        ButtonCtrl::RegistBtnAndClick(
            &b.transform(), "", [](const std::string&) {}, nullptr, false);
        return b;
    };
    engine::Button& target = button("UIUnlockRegion");
    engine::Button& namesake = button("UIUnlockDepartment");
    ScriptedGuideHandler& h =
        Handler(GuideType::UnlockHospitalArea, {Widget("UIUnlockRegion", "btn_ok"), Talk()});
    // The target is handed over as an object, so the match cannot come from the shared name.
    h.useUiTarget = true;
    h.uiTarget = &target.transform();
    guide().StartGuide(GuideType::UnlockHospitalArea);
    StepSeconds(0.2);  // past the click throttle of the first moments
    namesake.Press();
    // Time passes after the press before the result is read, as it does after the press of the
    // real target.
    StepSeconds(0.2);
    // Without this count the next check would prove nothing, because the step would also stay open
    // if the press had not been announced at all.
    ASSERT_EQ(s_clicks, 1) << "the namesake's click was announced";
    EXPECT_FALSE(guide().IsWaitingNextGuide()) << "another page's button of the same name";
    target.Press();
    StepSeconds(0.2);
    EXPECT_TRUE(guide().IsWaitingNextGuide());
    QEventSystem::UnRegisterEvent(UIEvent::ClickBtn, &CountClick);
}

}  // namespace
