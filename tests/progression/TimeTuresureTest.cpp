// The timed treasure: its nine steps and what each claim pays, the day's end and a new day, the
// guarded clock, the tutorials that hide it, and a restart keeping its step.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "characters/RoleMgr.h"
#include "core/GameEvent.h"
#include "core/PlayerMgr.h"
#include "core/QEventSystem.h"
#include "engine/base/DateTime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "localisation/LanguageMgr.h"
#include "progression/RewardType.h"
#include "progression/TimeTuresure.h"
#include "progression/UIGetRewards.h"
#include "support/GuideTestAccess.h"
#include "tutorial/GuideMgr.h"
#include "ui/HospitalPagesFixture.h"

namespace {

using engine::DateTime;
using engine::DateTimeKind;
using engine::GameObject;
using engine::Value;

// Runs the timed treasure through its day with a chest built by hand in place of the main
// screen's. A countdown ends, a tap opens the reward list, and a GetRewardFinish event of the
// chest's own kind moves the saved step on and starts the next countdown. The tests compare the
// saved level with the text, the icon and what was paid. They share the settable wall clock, the
// player's saved data and the chest object, and a test that wants another starting state sets it
// before MakeChest().
class TimeTuresureTest : public HospitalPagesTest {
  protected:
    void SetUp() override {
        HospitalPagesTest::SetUp();
        LanguageMgr::GetInstance().SetSystemLanguage(LanguageId::English);
        // Noon leaves twelve hours to midnight, so no test meets a new day unless it moves the
        // clock itself.
        At(DateTime(2026, 3, 2, 12, 0, 0, DateTimeKind::Local));
    }

    // The wall clock reads `now`, and the day rules with it, whatever they read before.
    void At(DateTime now) {
        clock().Set(now);
        // Without this, a date earlier than one already seen would be overruled by the guard. A
        // test that wants the guard at work calls clock().Set() alone.
        player().GetData().latestWallTime = 0;
    }
    TimeTuresureData& saved() { return player().TimeTuresure(); }

    // The chest as the main screen holds it, started as on the screen's first frame.
    TimeTuresure& MakeChest() {
        GameObject& chest =
            GameObject::Create("btn_timeturesure", ui().GetBandCanvas(PageType::Holding), true);
        GameObject& bg = GameObject::Create("bg", &chest.transform(), true);
        GameObject& glow = GameObject::Create("img_light_bg", &bg.transform(), true);
        GameObject::Create("img_light1", &glow.transform(), true).AddComponent<engine::Image>();
        GameObject& button = GameObject::Create("turesure", &bg.transform(), true);
        button.AddComponent<engine::Image>();
        button.AddComponent<engine::Button>();
        GameObject& base = GameObject::Create("timebase", &chest.transform(), true);
        GameObject::Create("txt_time", &base.transform(), true).AddComponent<engine::Text>();
        root = &chest;
        // Added last, when the button, image and text objects are already in place. The step gives
        // the chest its first frames but stays under a second, so a one-minute countdown still
        // reads 01:00.
        TimeTuresure& component = chest.AddComponent<TimeTuresure>();
        StepSeconds(0.2);
        return component;
    }
    TimeTuresure* chest() { return root ? root->GetComponent<TimeTuresure>() : nullptr; }
    std::string Countdown() { return TextOf(chest()->m_time.Get()); }
    bool ChestShown() { return root && root->activeSelf(); }
    bool Glowing() { return Shown(chest()->effectGameObject.Get()); }
    // Lets the countdown run to its last `left` seconds and beyond them.
    void RunOut() {
        // Writes the remaining time instead of playing up to two hours of it. Two one-second ticks
        // then reach zero, and the extra 0.05 s keeps the second from falling just short.
        chest()->second = 2;
        StepSeconds(2.05);
    }
    // Taps the chest and confirms the list it opens; false when no list opened.
    bool Claim() {
        chest()->m_btn->onClick.Invoke();
        StepSeconds(0.5);
        auto* page = ui().GetPage<UIGetRewards>();
        // A page left from an earlier claim may exist while closed, so it must also be active.
        if (!page || !ui().IsActive<UIGetRewards>()) return false;
        page->OnBtnOK("");
        StepSeconds(0.5);
        return true;
    }
    int32_t Gold() { return player().GetData().gold; }
    int32_t Diamonds() { return player().GetData().diamond; }
    static int32_t Queued() { return RoleMgr::GetInstance().QueuePatientNum; }
    static int32_t Pay() { return DepartmentMgr::GetInstance().GetAllUnlockDepartsAverageCurePayMoney(); }

    engine::Ref<GameObject> root;
};

TEST_F(TimeTuresureTest, NineStepsPayTheirItemsThenTheChestWaitsForTheNextDay) {
    // With an average pay of zero the gold checks below would hold whatever a step pays in
    // multiples of it.
    ASSERT_GT(Pay(), 0);
    MakeChest();
    ASSERT_TRUE(ChestShown());
    EXPECT_EQ(Countdown(), "01:00");
    EXPECT_FALSE(Glowing());
    // With the 0.2 s from MakeChest() this makes 59.2 s: 59 ticks have passed and one second is
    // left. The 1.05 s further down brings the total to 60.25 s.
    StepSeconds(59);
    EXPECT_EQ(Countdown(), "00:01");
    EXPECT_FALSE(Claim()) << "a tap before the end opens nothing";
    StepSeconds(1.05);
    EXPECT_EQ(Countdown(), "Claim");
    EXPECT_TRUE(Glowing());

    struct Step {
        int32_t minutes;
        std::vector<int32_t> ids;
        int32_t gold;  // times the average pay
        int32_t diamonds;
        int32_t patients;
        const char* icon;
    };
    // A step pays the sum of its items: 100, 203 and 204 give 5, 10 and 20 times the average pay,
    // 107 sends five patients and 202 gives 5 diamonds. Step 7, {203, 100}, thus pays 10 + 5 = 15
    // times.
    const Step steps[] = {
        {1, {100}, 5, 0, 0, "h_timeturesure_01"},        {2, {100, 100}, 10, 0, 0, "h_timeturesure_01"},
        {3, {107}, 0, 0, 5, "h_timeturesure_01"},        {5, {100, 100, 100}, 15, 0, 0, "h_timeturesure_02"},
        {10, {107, 100}, 5, 0, 5, "h_timeturesure_02"},  {15, {203}, 10, 0, 0, "h_timeturesure_02"},
        {30, {203, 100}, 15, 0, 0, "h_timeturesure_03"}, {60, {204}, 20, 0, 0, "h_timeturesure_03"},
        {120, {202, 107}, 0, 5, 5, "h_timeturesure_03"},
    };
    for (size_t i = 0; i < std::size(steps); ++i) {
        const Step& s = steps[i];
        SCOPED_TRACE("step " + std::to_string(i + 1));
        ASSERT_EQ(saved().Level, static_cast<int32_t>(i + 1));
        ASSERT_TRUE(ChestShown());
        EXPECT_EQ(chest()->m_btn->gameObject().GetComponent<engine::Image>()->spriteName, s.icon);
        EXPECT_EQ(chest()->GetRewardIDs(), s.ids);
        if (i > 0) {
            EXPECT_EQ(chest()->second, s.minutes * 60) << "each step starts from its full time";
            EXPECT_FALSE(Glowing());
            RunOut();
        }
        const int32_t gold = Gold(), diamonds = Diamonds(), queued = Queued();
        ASSERT_TRUE(Claim());
        EXPECT_EQ(Gold() - gold, s.gold * Pay());
        EXPECT_EQ(Diamonds() - diamonds, s.diamonds);
        EXPECT_EQ(Queued() - queued, s.patients) << "the Patient item sends patients to the arrivals";
    }
    // Ten is one past the last step and marks the finished chain.
    EXPECT_EQ(saved().Level, 10);
    EXPECT_FALSE(ChestShown()) << "the day's chain is over";

    StepSeconds(3);
    EXPECT_FALSE(ChestShown());
    At(DateTime(2026, 3, 3, 0, 0, 1, DateTimeKind::Local));
    StepSeconds(1.05);
    EXPECT_TRUE(ChestShown()) << "a new day starts the chain again";
    EXPECT_EQ(saved().Level, 1);
    EXPECT_EQ(Countdown(), "01:00");
}

TEST_F(TimeTuresureTest, OnlyItsOwnClaimAfterTheCountdownMovesTheChestOn) {
    MakeChest();
    const auto send = [](Value v) { QEventSystem::SendEvent(GameEvent::GetRewardFinish, {std::move(v)}); };
    send(Value(RewardType::TimeTuresure));
    EXPECT_EQ(saved().Level, 1) << "a claim while the countdown runs";
    RunOut();
    send(Value(0));
    send(Value());
    EXPECT_EQ(saved().Level, 1) << "a finish of another kind";
    send(Value(RewardType::TimeTuresure));
    EXPECT_EQ(saved().Level, 2);
    // A repeated event must not skip a step: the first one started step 2's countdown, which is
    // still running.
    send(Value(RewardType::TimeTuresure));
    EXPECT_EQ(saved().Level, 2) << "the next step has its own countdown";
}

TEST_F(TimeTuresureTest, AClockSetBackAcrossMidnightDoesNotRestartTheChain) {
    At(DateTime(2026, 3, 3, 0, 10, 0, DateTimeKind::Local));
    saved().Level = 4;
    saved().LastStartTime = DateTime(2026, 3, 3, 0, 5, 0, DateTimeKind::Local).Ticks();
    MakeChest();
    ASSERT_EQ(saved().Level, 4);
    // Moves the device clock only. At() would also clear the latest time, and 2 March would then
    // be taken as the current day.
    clock().Set(DateTime(2026, 3, 2, 23, 30, 0, DateTimeKind::Local));
    StepSeconds(2.05);
    EXPECT_EQ(saved().Level, 4) << "the day by the device clock went back, the game's day did not";
    // Step 4 lasts 5 minutes, and 0.2 s plus 2.05 s make two full ticks, so 300 - 2 = 298 seconds
    // are left.
    EXPECT_EQ(chest()->second, 5 * 60 - 2);
    clock().Set(DateTime(2026, 3, 4, 0, 0, 1, DateTimeKind::Local));
    StepSeconds(1.05);
    EXPECT_EQ(saved().Level, 1) << "the next day of the guarded clock";
}

TEST_F(TimeTuresureTest, TutorialsHideTheChestAndLockItsButton) {
    // The guide begins before the chest exists, so its start event cannot reach the chest, which
    // has to find the running guide for itself.
    GuideMgrTestAccess::Run(GuideType::WelcomeNew);
    QEventSystem::SendEvent(GameEvent::StartGuide, {Value(GuideType::WelcomeNew)});
    MakeChest();
    EXPECT_FALSE(ChestShown()) << "no chest in the opening tutorial, even one begun before it";

    QEventSystem::SendEvent(GameEvent::EndGuide, {Value(GuideType::WelcomeNew)});
    GuideMgrTestAccess::Run(GuideType::CuredFirstPatient);
    QEventSystem::SendEvent(GameEvent::StartGuide, {Value(GuideType::CuredFirstPatient)});
    StepSeconds(2);
    EXPECT_FALSE(ChestShown());
    // Stopped before the end is announced, so listeners of the event already find no guide
    // running.
    GuideMgrTestAccess::Stop();
    QEventSystem::SendEvent(GameEvent::EndGuide, {Value(GuideType::CuredFirstPatient)});
    StepSeconds(59);
    EXPECT_FALSE(ChestShown()) << "shown a minute after the first cure's tutorial";
    StepSeconds(1.05);
    ASSERT_TRUE(ChestShown());
    EXPECT_EQ(saved().Level, 1);
    // The minute of waiting is not taken from step 1, whose countdown is still full when the chest
    // appears.
    EXPECT_EQ(Countdown(), "01:00");

    RunOut();
    GuideMgrTestAccess::Run(GuideType::FixEquipment);
    QEventSystem::SendEvent(GameEvent::StartGuide, {Value(GuideType::FixEquipment)});
    EXPECT_FALSE(chest()->m_btn->interactable);
    EXPECT_FALSE(Claim()) << "no claim while a guide runs";
    GuideMgrTestAccess::Stop();
    QEventSystem::SendEvent(GameEvent::EndGuide, {Value(GuideType::FixEquipment)});
    EXPECT_TRUE(chest()->m_btn->interactable);
    EXPECT_TRUE(ChestShown()) << "other tutorials leave the chest where it is";
    EXPECT_TRUE(Claim());
}

TEST_F(TimeTuresureTest, ARestartKeepsTheStepAndRestartsItsCountdown) {
    MakeChest();
    for (int i = 0; i < 4; ++i) {
        RunOut();
        ASSERT_TRUE(Claim());
    }
    ASSERT_EQ(saved().Level, 5);
    // Two of step 5's ten minutes pass, so a remainder carried over the restart would show about
    // 08:00, not 10:00.
    StepSeconds(120);
    player().SaveDataNow();
    // The old chest goes before the player data it uses, and the new one is made only after
    // loading, as it takes its step from the saved level.
    engine::DestroyImmediate(root.Get());
    PlayerMgr::DestroyInstance();
    // An hour from noon stays within the day; a new day would put the level back to 1.
    clock().Advance(engine::TimeSpan(1, 0, 0));
    player().InitOrLoadData();
    MakeChest();
    EXPECT_EQ(saved().Level, 5);
    EXPECT_EQ(Countdown(), "10:00") << "step 5's full time again";

    // A finished chain stays finished through a restart the same day.
    for (int i = 0; i < 5; ++i) {
        RunOut();
        ASSERT_TRUE(Claim());
    }
    ASSERT_EQ(saved().Level, 10);
    player().SaveDataNow();
    engine::DestroyImmediate(root.Get());
    PlayerMgr::DestroyInstance();
    player().InitOrLoadData();
    MakeChest();
    EXPECT_EQ(saved().Level, 10);
    EXPECT_FALSE(ChestShown()) << "the chain does not replay after a restart";
}

}  // namespace
