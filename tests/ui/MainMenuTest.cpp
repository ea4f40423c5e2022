// The main screen: its 5 s tick (autosave, day reset), the offline handling (absences between an
// observed leave and return, on a clock the player may set back and forth), the speed-up button,
// the side panel, the button groups during tutorials and the widgets' fly-in.

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <limits>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "core/GameEvent.h"
#include "core/GameRoot.h"
#include "core/PlayerMgr.h"
#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Text.h"
#include "hospital/DepartmentDataMgr.h"
#include "hospital/DepartmentMgr.h"
#include "hospital/PowerUpMgr.h"
#include "localisation/LanguageId.h"
#include "localisation/TextLocalization.h"
#include "progression/HistoryMgr.h"
#include "progression/RedDotMgr.h"
#include "progression/SpinMgr.h"
#include "progression/TrophyMgr.h"
#include "progression/UILevelUpRewards.h"
#include "progression/UIMission.h"
#include "progression/UIOffline.h"
#include "progression/UITrophy.h"
#include "support/ClaimableTrophies.h"
#include "support/GuideTestAccess.h"
#include "tutorial/GuideFingerMgr.h"
#include "tutorial/GuideMgr.h"
#include "ui/MainMenuOffline.h"
#include "ui/SpeakerMsg.h"
#include "ui/TipInfo.h"
#include "ui/TweenSlider.h"
#include "ui/UIFixture.h"
#include "ui/UIMainMenu.h"

namespace {

using engine::DateTime;
using engine::DateTimeKind;
using engine::TimeSpan;
using engine::Value;

// What the main screen's collaborators answer, set on their managers.
struct Calls {
    struct Guide {
        void operator=(bool on) {
            if (on)
                GuideMgrTestAccess::Run(GuideType::FixEquipment);
            else
                GuideMgrTestAccess::Stop();
        }
    } guide;
    // One open clinic paying `pay`, or none for 0.
    struct AveragePay {
        void operator=(int32_t pay) {
            DepartmentDataMgr& departments = DepartmentDataMgr::GetInstance();
            departments.departmentTypeCellID.Clear();
            PowerUpMgr::GetInstance().Clear();
            DepartmentMgr::GetInstance().UpdataDepartmentUnlockCount();
            if (pay == 0) return;
            constexpr DepartmentType kClinic = DepartmentType::CosPlay;
            HospitalData& hospital = PlayerMgr::GetInstance().CurrentHospitalData();
            hospital.RegionDataDic.emplace()[1].IsUnLock = true;
            departments.departmentTypeCellID.Set(kClinic, "1003");
            departments.GetDepartmentData(kClinic).UnLock = true;
            PowerUpMgr::GetInstance().SetDepartmentPowerUp(
                kClinic, PowerUpType::AddDepartmentPay,
                static_cast<float>(pay) - departments.GetDepartmentBasicPayMoney(kClinic));
            DepartmentMgr::GetInstance().UpdataDepartmentUnlockCount();
        }
    } averagePay;
    void Apply() {
        guide = false;
        averagePay = 40;
    }
};

class MainMenuTest : public UITest {
  protected:
    MainMenuTest() {
        SpeakerMsg::RegisterComponentType();
        TweenSlider::RegisterComponentType();
    }
    void SetUp() override {
        player().InitOrLoadData();
        data().guide = GuideType::Finish;
        data().lastOffLineTime = DateTime::Now().Ticks();
        // The root turns the application's focus and pause into the leave and return of an absence.
        engine::GameObject::Create("GameRoot").AddComponent<GameRoot>();
    }

    PlayerMgr& player() { return PlayerMgr::GetInstance(); }
    PlayerData& data() { return player().GetData(); }

    // Opens the main screen with the managers answering as `calls` says and steps until its first
    // show has run (Awake, the 5 s timer started).
    UIMainMenu& Open() {
        ui().ShowPage(std::string("UIMainMenu"));
        // The page exists at once; its template, and with it the first show, comes a frame later.
        UIMainMenu* page = Menu();
        EXPECT_TRUE(page && !page->gameObject) << "the main screen was bound before its answers were set";
        calls.Apply();
        for (int i = 0; i < 30 && !page->m_initFinish; ++i)
            StepFrames(1);
        EXPECT_TRUE(page->m_initFinish) << "the main screen did not open";
        awakeTime = engine::Time::GameTime();
        StepFrames(1);  // the first Refresh
        return *page;
    }
    UIMainMenu* Menu() { return ui().GetPage<UIMainMenu>(); }

    // Steps until `seconds` of game time have passed since the first show.
    void StepUntil(double seconds) { StepSeconds(awakeTime + seconds - engine::Time::GameTime()); }

    UIOffline* OfflinePage() { return ui().IsActive<UIOffline>() ? ui().GetPage<UIOffline>() : nullptr; }
    void CloseOffline() {
        ui().ClosePage("UIOffline", nullptr);
        StepSeconds(0.5);  // the pop-out, then the pay
    }
    // The record as the last session left it, `span` before now.
    void LastSavedBefore(TimeSpan span) {
        data().lastOffLineTime = data().latestWallTime = (DateTime::Now() - span).Ticks();
    }
    void Notify(engine::AppEvent event) {
        engine().Post(event);
        StepFrames(1);
    }
    // The game loses focus, the device clock moves by `span` (back when negative), the game
    // comes back.
    void AwayFor(TimeSpan span) {
        Notify(engine::AppEvent::FocusLost);
        clock().Advance(span);
        Notify(engine::AppEvent::FocusGained);
    }
    void SendGuide(GameEvent key, GuideType type) { QEventSystem::SendEvent(key, {Value(type)}); }

    static bool Active(const engine::Ref<engine::GameObject>& o) { return o && o->activeSelf(); }
    // How often a manager not built yet was asked something: each such request logs one line.
    static int Asked(std::string_view text) {
        int count = 0;
        for (const engine::log::Line& line : engine::log::Captured())
            if (line.level == engine::log::Level::Info && line.text.find(text) != std::string::npos) ++count;
        return count;
    }
    // How often the registry was asked for offline patients: each request logs one warning.
    static int Warned(std::string_view text) {
        int count = 0;
        for (const engine::log::Line& line : engine::log::Captured())
            if (line.level == engine::log::Level::Warning && line.text.find(text) != std::string::npos)
                ++count;
        return count;
    }
    static bool Active(const engine::Component* c) { return c && c->gameObject().activeSelf(); }
    // The red dot at the path of the main screen's template is shown.
    static bool DotShown(const UIMainMenu& menu, const char* path) {
        const engine::Transform* dot = menu.gameObject->transform().Find(path);
        EXPECT_NE(dot, nullptr) << path;
        return dot && dot->gameObject().activeSelf();
    }

    Calls calls;
    double awakeTime = 0;
};

// ---- the pure offline amounts -------------------------------------------------------------

TEST(MainMenuOfflineTest, AmountsOfAnAbsence) {
    struct Case {
        float minutes;
        int32_t gold;  // with an average pay of 40
        int32_t happyLoss;
        int32_t cleanLoss;
        int32_t patients;
    };
    const Case cases[] = {
        {9.99f, 80, 0, 0, 2},  // the page is not shown below 10 minutes; the amount itself is 2 × 40
        {10.0f, 80, 0, 100, 2},
        {137.6f, 1360, 600, 1300, 27},
        {600.0f, 1800, 3000, 6000, 30},
        {3 * 24 * 60.0f, 1800, 21600, 43200, 30},
        {0.0f, 0, 0, 0, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.minutes);
        EXPECT_EQ(MainMenuOffline::RewardGold(c.minutes, 40), c.gold);
        EXPECT_EQ(MainMenuOffline::HappyLoss(c.minutes), c.happyLoss);
        EXPECT_EQ(MainMenuOffline::CleanLoss(c.minutes), c.cleanLoss);
        EXPECT_EQ(MainMenuOffline::OfflinePatientCount(c.minutes), c.patients);
    }
    EXPECT_EQ(MainMenuOffline::RewardGold(600.0f, 0), 0) << "no department unlocked: a reward of 0";
}

TEST(MainMenuOfflineTest, MinutesFromTicksAndAClockThatWentBack) {
    const int64_t now = DateTime(2026, 3, 2, 12, 0, 0).Ticks();
    EXPECT_FLOAT_EQ(MainMenuOffline::OfflineMinutes(now - TimeSpan(0, 9, 59).Ticks(), now),
                    9.0f + 59.0f / 60.0f);
    EXPECT_FLOAT_EQ(MainMenuOffline::OfflineMinutes(now - TimeSpan(3, 0, 0).Ticks(), now), 180.0f);
    EXPECT_EQ(MainMenuOffline::OfflineMinutes(now - TimeSpan(2, 0, 0).Ticks(), now), 120.0f)
        << "whole minutes stay whole: 119.99 minutes pay a quarter hour less";
    // A clock set back 3 hours is no absence: the losses would otherwise come out positive.
    const float back = MainMenuOffline::OfflineMinutes(now + TimeSpan(3, 0, 0).Ticks(), now);
    EXPECT_EQ(back, 0.0f);
    EXPECT_EQ(MainMenuOffline::HappyLoss(back), 0);
    // A record stamped at year 1 does not overflow.
    const float ages = MainMenuOffline::OfflineMinutes(0, now);
    EXPECT_EQ(MainMenuOffline::RewardGold(ages, 40), 1800);
    EXPECT_GT(MainMenuOffline::HappyLoss(ages), 0);
    EXPECT_EQ(MainMenuOffline::OfflinePatientCount(ages), 30);
}

// ---- the 5 s tick ---------------------------------------------------------------------------

TEST_F(MainMenuTest, SavesOnEveryTwelfthTickCountedFromTheFirstShow) {
    Open();
    const int before = store().FlushCount();
    StepUntil(59.0);  // ticks 0 to 10
    EXPECT_EQ(store().FlushCount(), before);
    StepUntil(60.5);  // tick 11
    EXPECT_EQ(store().FlushCount(), before + 1) << "tick 11 saves";
    StepUntil(65.5);  // tick 12
    EXPECT_EQ(store().FlushCount(), before + 1) << "tick 12 does not";
    StepUntil(120.5);  // tick 23
    EXPECT_EQ(store().FlushCount(), before + 2) << "tick 23 saves";
}

// The first patient of a game is followed with the interface locked for its tutorial, which unlocks
// it; without tutorials nothing would, so nothing locks it.
TEST_F(MainMenuTest, TheFirstPatientLocksTheInterfaceOnlyForItsTutorial) {
    Open();
    for (const bool on : {false, true}) {
        SCOPED_TRACE(on);
        tutorials().Set(on);
        HistoryMgr& history = HistoryMgr::GetInstance();
        history.AddHistoryCount(HistoryType::CreatePatient,
                                -history.GetHistoryCount(HistoryType::CreatePatient));
        QEventSystem::SendEvent(GameEvent::CreatePatient);
        EXPECT_EQ(ui().IsLocking(), on);
        EXPECT_EQ(ui().IsLocking(UILockOwner::Guide), on) << "the tutorial's own lock";
        ui().LockUI(false, UILockOwner::Guide);
    }
}

TEST_F(MainMenuTest, DayIsResetOnTheFirstTickOfANewDateWhateverItsSecond) {
    clock().Set(DateTime(2026, 3, 2, 23, 59, 50, DateTimeKind::Utc));
    data().lastOffLineTime = DateTime::Now().Ticks();
    Open();
    player().CurrentHospitalData().Star = 2;
    data().mission.dailyExp = 50;  // the day's missions were played
    data().spinRewardNum = 0;      // and the day's free spin
    SpinMgr::ForceUpdateNextResetTime();

    clock().Set(DateTime(2026, 3, 2, 23, 59, 58, DateTimeKind::Utc));
    StepUntil(5.5);
    EXPECT_EQ(data().mission.dailyExp, 50);
    EXPECT_EQ(player().CurrentHospitalData().Star, 2);
    EXPECT_EQ(data().spinRewardNum, 0);

    // The next tick reads 00:00:03: no tick ever reads 00:00:00 this night.
    clock().Set(DateTime(2026, 3, 3, 0, 0, 3, DateTimeKind::Utc));
    StepUntil(10.5);
    EXPECT_EQ(data().mission.dailyExp, 0) << "the new date deals the day's missions anew";
    EXPECT_EQ(player().CurrentHospitalData().Star, 0);
    EXPECT_EQ(data().spinRewardNum, 1) << "the free spin is back with the new date";

    player().CurrentHospitalData().Star = 1;
    data().mission.dailyExp = 50;
    clock().Set(DateTime(2026, 3, 3, 0, 0, 8, DateTimeKind::Utc));
    StepUntil(15.5);
    EXPECT_EQ(data().mission.dailyExp, 50) << "once per date";
    EXPECT_EQ(player().CurrentHospitalData().Star, 1);

    // The device clock set back across midnight and forward again: that midnight was counted.
    clock().Set(DateTime(2026, 3, 2, 23, 59, 59, DateTimeKind::Utc));
    StepUntil(20.5);
    clock().Set(DateTime(2026, 3, 3, 0, 0, 30, DateTimeKind::Utc));
    StepUntil(25.5);
    EXPECT_EQ(data().mission.dailyExp, 50) << "no second reset for the same date";
    EXPECT_EQ(player().CurrentHospitalData().Star, 1);
}

// ---- offline handling -----------------------------------------------------------------------

TEST_F(MainMenuTest, OfflinePageOpensFromTenMinutesAwayWithTheCappedReward) {
    Open();
    struct Case {
        TimeSpan away;
        bool guide;
        int32_t pay;
        std::optional<int32_t> reward;
    };
    const Case cases[] = {
        {TimeSpan(0, 9, 59), false, 40, std::nullopt},
        {TimeSpan(0, 9, 0), false, 40, std::nullopt},
        {TimeSpan(0, 10, 0), false, 40, 80},
        {TimeSpan::FromMinutes(137.6), false, 40, 1360},
        {TimeSpan(0, 179, 0), false, 40, 1760},
        {TimeSpan(0, 180, 0), false, 40, 1800},
        {TimeSpan(0, 400, 0), false, 40, 1800},
        {TimeSpan(3, 0, 0, 0), false, 40, 1800},
        {TimeSpan(10, 0, 0), false, 0, 0},
        {TimeSpan(10, 0, 0), true, 40, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.away.ToString());
        calls.guide = c.guide;
        calls.averagePay = c.pay;
        AwayFor(c.away);
        StepFrames(3);
        UIOffline* page = OfflinePage();
        if (!c.reward) {
            EXPECT_EQ(page, nullptr);
            continue;
        }
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(page->m_pageData, Value(*c.reward));
        const int32_t gold = data().gold;
        CloseOffline();
        EXPECT_EQ(data().gold - gold, *c.reward) << "closing the page pays the amount";
    }
}

TEST_F(MainMenuTest, RatingsDecayOncePerAbsenceDownToTheirLimits) {
    data().happy = 8000;
    data().clean = 8000;
    Open();
    calls.guide = true;  // no offline page in the way; the decays still apply

    Notify(engine::AppEvent::FocusLost);
    Notify(engine::AppEvent::Paused);
    clock().Advance(TimeSpan(1, 10, 0));
    Notify(engine::AppEvent::Resumed);
    Notify(engine::AppEvent::FocusGained);  // the same absence
    EXPECT_EQ(data().happy, 7700) << "3 × 20 minutes × 100, once";
    EXPECT_EQ(data().clean, 7300) << "7 × 10 minutes × 100, once";
    Notify(engine::AppEvent::FocusGained);  // a return with no leave before it
    EXPECT_EQ(data().happy, 7700) << "no absence without an observed leave";

    player().CurrentHospitalData().Star = 3;
    AwayFor(TimeSpan(3, 0, 0, 0));
    EXPECT_EQ(data().happy, 5000);
    EXPECT_EQ(data().clean, 5000);
    EXPECT_EQ(player().CurrentHospitalData().Star, 0) << "the day changed while away";
}

TEST_F(MainMenuTest, OfflinePatientsAreRequestedOnlyWhenTheScreenIsCreated) {
    LastSavedBefore(TimeSpan(0, 9, 59));
    Open();
    EXPECT_EQ(Warned("登录时创建离线病人..."), 1);
    EXPECT_EQ(Warned("登录时创建离线病人...2"), 1) << "at least 2 even after a short absence";
    EXPECT_EQ(OfflinePage(), nullptr);

    AwayFor(TimeSpan(2, 0, 0));
    StepFrames(3);
    EXPECT_EQ(Warned("登录时创建离线病人..."), 1);
    EXPECT_NE(OfflinePage(), nullptr) << "the focus regain still grants the reward";
}

// Nothing is saved in the first 15 s, so the stored save time still names the last session: the
// absence is the one between the leave and the return the game observed.
TEST_F(MainMenuTest, AnAbsenceBeforeTheFirstSaveIsCounted) {
    Open();
    ASSERT_LT(engine::Time::GameTime(), GameRoot::kNoSaveSeconds);
    AwayFor(TimeSpan(2, 0, 0));
    StepFrames(3);
    UIOffline* page = OfflinePage();
    ASSERT_NE(page, nullptr) << "the 2 hours away were lost";
    EXPECT_EQ(page->m_pageData, Value(1200));
}

// Set forward 3 hours, back, and forward again: one absence of 3 hours, paid once; and a clock set
// back across midnight resets nothing.
TEST_F(MainMenuTest, AClockSetBackAndForthPaysOneAbsenceOnce) {
    data().happy = 8000;
    Open();
    StepUntil(20.0);  // past the first 15 s: every leave saves and stamps the record
    AwayFor(TimeSpan(3, 0, 0));
    StepFrames(3);
    ASSERT_NE(OfflinePage(), nullptr);
    EXPECT_EQ(OfflinePage()->m_pageData, Value(1800));
    CloseOffline();
    EXPECT_EQ(data().happy, 7100);

    player().CurrentHospitalData().Star = 2;
    for (const TimeSpan span :
         {TimeSpan(-3, 0, 0), TimeSpan(3, 0, 0), TimeSpan(-14, 0, 0), TimeSpan(14, 0, 0)}) {
        SCOPED_TRACE(span.ToString());
        StepSeconds(6.0);  // the leave's save is not held back by the 5 s spacing
        AwayFor(span);
        StepFrames(3);
        EXPECT_EQ(OfflinePage(), nullptr) << "time already paid is paid again";
        EXPECT_EQ(data().happy, 7100);
        EXPECT_EQ(player().CurrentHospitalData().Star, 2) << "the midnight set back across was counted";
    }
}

// ---- speed-up button ------------------------------------------------------------------------

TEST_F(MainMenuTest, SpeedUpButtonShowsTheClockAndCountdownWhileSpeedCureRuns) {
    UIMainMenu& menu = Open();
    EXPECT_TRUE(Active(menu.m_speedAdIcon.Get()));
    EXPECT_FALSE(Active(menu.m_lockNode));

    EXPECT_TRUE(DotShown(menu, "node_bottom/btn_speedup/img_dot")) << "no boost: the marker invites one";
    player().EventRevenuesInfo().SpeedCureTime = (player().GameClockNow() + TimeSpan(0, 4, 59)).Ticks();
    QEventSystem::SendEvent(GameEvent::StartSpeedCureTime);
    EXPECT_FALSE(DotShown(menu, "node_bottom/btn_speedup/img_dot"));
    EXPECT_FALSE(Active(menu.m_speedAdIcon.Get()));
    EXPECT_TRUE(Active(menu.m_lockNode));
    EXPECT_TRUE(Active(menu.m_speedCureTime.Get()));
    EXPECT_EQ(menu.m_speedCureTime->text, "04:59");

    engine::Transform& clockIcon = menu.m_speedClockIcon->gameObject().transform();
    const float restY = clockIcon.localPosition().y;
    clock().Advance(TimeSpan(0, 1, 0));
    StepSeconds(1.25);
    // The jump counts once; the second played after it counts from whenever the clock was read
    // first after the jump (the timed treasure reads it every second).
    const std::string left(menu.m_speedCureTime->text);
    EXPECT_TRUE(left == "03:59" || left == "03:58") << left << ": the countdown refreshes every second";
    EXPECT_NE(clockIcon.localPosition().y, restY) << "the clock bobs";

    player().EventRevenuesInfo().SpeedCureTime = 0;
    QEventSystem::SendEvent(GameEvent::StopSpeedCureTime);
    EXPECT_TRUE(Active(menu.m_speedAdIcon.Get()));
    EXPECT_FALSE(Active(menu.m_lockNode));
    EXPECT_FLOAT_EQ(clockIcon.localPosition().y, UIMainMenu::kClockRestY);
    StepSeconds(1.0);
    EXPECT_FLOAT_EQ(clockIcon.localPosition().y, UIMainMenu::kClockRestY) << "the bob was killed";
    EXPECT_TRUE(DotShown(menu, "node_bottom/btn_speedup/img_dot")) << "the boost stopped";
}

// ---- red dots -------------------------------------------------------------------------------

// The markers of the main screen's template, as their handlers decide them.
TEST_F(MainMenuTest, MarkersShowWhatTheirHandlersSay) {
    struct Dot {
        RedDotType type;
        const char* path;
        bool shownOnAFreshSave;
    };
    const Dot dots[] = {
        {RedDotType::SidePanel, "node_left/btn_expand/img_dot", true},
        {RedDotType::SignIn, "node_left/img_panel/layout/btn_signIn/img_dot", true},
        {RedDotType::Slot, "node_left/img_panel/layout/btn_slot/img_dot", true},
        {RedDotType::Setting, "node_left/img_panel/layout/btn_setting/img_dot", false},
        {RedDotType::Help, "node_left/img_panel/layout/btn_help/img_dot", false},
        {RedDotType::Map, "node_bottom/btn_map/img_dot", false},
        {RedDotType::Surgery, "node_bottom/btn_surgery/img_dot", false},
        {RedDotType::Illustrate, "node_bottom/btn_illustrate/img_dot", false},
        {RedDotType::Trophy, "node_bottom/btn_trophy/img_dot", false},
        {RedDotType::Mission, "node_bottom/btn_task/img_dot", false},
        {RedDotType::SpeedUp, "node_bottom/btn_speedup/img_dot", true},
        {RedDotType::Project, "btn_project/img_dot", false},
    };
    UIMainMenu& menu = Open();
    for (const Dot& dot : dots) {
        SCOPED_TRACE(dot.path);
        EXPECT_EQ(DotShown(menu, dot.path), dot.shownOnAFreshSave)
            << "a fresh save, as the first show refreshed it";
        ASSERT_EQ(RedDotMgr::GetInstance().GetRedDotGameObject(dot.type).size(), 1u);
        EXPECT_EQ(RedDotMgr::GetInstance().GetRedDotGameObject(dot.type)[0],
                  &menu.gameObject->transform().Find(dot.path)->gameObject())
            << "bound to its kind";
    }

    // The sign-in of today and the spin taken, as their pages announce them.
    data().signInTimeDay = player().WallClockNow().Day();
    data().spinRewardNum = 0;
    QEventSystem::SendEvent(GameEvent::UpdateRedDotState, {Value(RedDotType::SignIn)});
    QEventSystem::SendEvent(GameEvent::UpdateRedDotState, {Value(RedDotType::SidePanel)});
    EXPECT_FALSE(DotShown(menu, "node_left/img_panel/layout/btn_signIn/img_dot"));
    EXPECT_FALSE(DotShown(menu, "node_left/btn_expand/img_dot"));
    EXPECT_TRUE(DotShown(menu, "node_left/img_panel/layout/btn_slot/img_dot")) << "not asked yet";

    testing_support::ClaimableTrophies(1);
    QEventSystem::SendEvent(GameEvent::TrophyAccomplish);
    EXPECT_TRUE(DotShown(menu, "node_bottom/btn_trophy/img_dot"));

    // Focus regained: every marker is refreshed.
    QEventSystem::SendEvent(GameEvent::ApplicationFocus, {Value(true)});
    EXPECT_FALSE(DotShown(menu, "node_left/img_panel/layout/btn_slot/img_dot"));
}

// ---- side panel -----------------------------------------------------------------------------

TEST_F(MainMenuTest, SidePanelSlidesOpenAndClosedAndIgnoresPressesWhileSliding) {
    UIMainMenu& menu = Open();
    ASSERT_TRUE(menu.m_sidePanelTrans);
    const float closedX = menu.m_sidePanelOriginPos.x;
    EXPECT_GT(menu.m_sidePanelWidth, 0.0f);
    EXPECT_FALSE(menu.IsSidePanelActive());
    engine::Transform& pointedAt = engine::GameObject::Create("pointedAt", nullptr, true).transform();
    GuideFingerMgr::GetInstance().ShowFinger(&pointedAt, Direction::Up, true, false);
    ASSERT_TRUE(GuideFingerMgr::GetInstance().IsFingerActive(&pointedAt));

    menu.ShowOrHideSidePanel();
    EXPECT_TRUE(menu.IsSidePanelActive());
    EXPECT_TRUE(Active(menu.m_maskImg.Get()));
    EXPECT_FALSE(GuideFingerMgr::GetInstance().IsFingerActive(&pointedAt)) << "the panel stops the fingers";
    StepSeconds(0.1);
    menu.ShowOrHideSidePanel();  // during the slide: ignored
    menu.OnTouchUp(nullptr);
    StepSeconds(0.3);
    EXPECT_TRUE(menu.m_isExpand);
    EXPECT_FALSE(menu.m_isOnExpandAction);
    EXPECT_NEAR(menu.m_sidePanelTrans->localPosition().x, closedX + menu.m_sidePanelWidth, 0.01);
    EXPECT_FLOAT_EQ(menu.m_sideArrow->gameObject().transform().localScale().x, -1.0f);
    EXPECT_NEAR(menu.m_maskImg->color.a, UIMainMenu::kMaskAlpha, 1e-4);

    // Any release on the page closes it.
    menu.OnTouchUp(nullptr);
    StepSeconds(0.4);
    EXPECT_FALSE(menu.m_isExpand);
    EXPECT_FALSE(menu.IsSidePanelActive());
    EXPECT_FALSE(Active(menu.m_maskImg.Get()));
    EXPECT_NEAR(menu.m_sidePanelTrans->localPosition().x, closedX, 0.01);
    EXPECT_FLOAT_EQ(menu.m_sideArrow->gameObject().transform().localScale().x, 1.0f);

    // A tutorial start closes an open panel.
    menu.ShowOrHideSidePanel();
    StepSeconds(0.4);
    SendGuide(GameEvent::StartGuide, GuideType::FixEquipment);
    StepSeconds(0.4);
    EXPECT_FALSE(menu.IsSidePanelActive());
}

// ---- tutorials ------------------------------------------------------------------------------

TEST_F(MainMenuTest, ButtonGroupsDuringTutorials) {
    UIMainMenu& menu = Open();
    auto state = [&] {
        return std::vector<bool>{Active(menu.m_rightNode), Active(menu.m_bottomNode), Active(menu.m_logNode),
                                 Active(menu.m_btnExpand.Get()), Active(menu.m_randMission)};
    };
    using V = std::vector<bool>;

    calls.guide = true;
    SendGuide(GameEvent::StartGuide, GuideType::CleanTrash);
    EXPECT_EQ(state(), (V{false, false, false, false, false}));
    EXPECT_TRUE(Active(menu.m_topNode)) << "buffs and banner stay";
    calls.guide = false;
    SendGuide(GameEvent::EndGuide, GuideType::CleanTrash);
    EXPECT_EQ(state(), (V{false, false, false, false, false})) << "the next tutorial follows CleanTrash";

    calls.guide = true;
    SendGuide(GameEvent::StartGuide, GuideType::RandMission);
    EXPECT_EQ(state(), (V{false, false, true, false, true}));
    SendGuide(GameEvent::EndGuide, GuideType::RandMission);
    EXPECT_EQ(state(), (V{false, false, true, false, true})) << "another tutorial still runs";
    calls.guide = false;
    SendGuide(GameEvent::EndGuide, GuideType::RandMission);
    EXPECT_EQ(state(), (V{true, true, true, true, true}));

    SendGuide(GameEvent::EndGuide, GuideType::RecruitNurse);
    EXPECT_EQ(state(), (V{true, true, false, true, false}));

    // The furniture level-up page hides the groups; back, the random mission shows again: its
    // tutorial cannot run yet and counts as done.
    QEventSystem::SendEvent(UIEvent::UIViewOpened, {Value("UIFurnitureLevelUp")});
    EXPECT_FALSE(Active(menu.m_leftNode));
    EXPECT_FALSE(Active(menu.m_bottomNode));
    menu.m_randMission->SetActive(true);
    QEventSystem::SendEvent(UIEvent::UIViewClosed, {Value("UIFurnitureLevelUp")});
    EXPECT_TRUE(Active(menu.m_leftNode));
    EXPECT_TRUE(Active(menu.m_bottomNode));
    EXPECT_TRUE(Active(menu.m_randMission));
}

// ---- labels and the side panel --------------------------------------------------------------

TEST_F(MainMenuTest, EveryLabelFitsItsBoxInEveryLanguage) {
    UIMainMenu& menu = Open();
    menu.ShowOrHideSidePanel();
    StepSeconds(0.4);
    // Japanese last: its speed-up label is checked below.
    for (LanguageId lang : {LanguageId::English, LanguageId::Korean, LanguageId::ChineseSimplified,
                            LanguageId::ChineseTraditional, LanguageId::Japanese}) {
        data().curLanguage = static_cast<int32_t>(lang);
        QEventSystem::SendEvent(GameEvent::SwitchLanguage, {Value("")});
        StepFrames(1);
        for (TextLocalization* key : menu.gameObject->GetComponentsInChildren<TextLocalization>()) {
            const engine::Text& label = *key->m_Text;
            const engine::Rect box = engine::RectLayout::GetRect(*label.rectTransform());
            const engine::Text::Extent shown = label.Measure(label.shownFontSize(), true, box.width);
            SCOPED_TRACE(engine::ToString(lang) + " " + key->m_Localization + " \"" + label.text + "\"");
            EXPECT_FALSE(shown.splitWord) << "a word split at size " << label.shownFontSize();
            EXPECT_LE(shown.height, box.height + 0.5f) << "lines cut at size " << label.shownFontSize();
        }
    }
    engine::Transform* speedUp = menu.GetWidget("btn_speedup");
    ASSERT_NE(speedUp, nullptr);
    const auto* label = speedUp->Find("txt_name")->gameObject().GetComponent<engine::Text>();
    EXPECT_EQ(label->text, "スピードアップ");
    EXPECT_LT(label->shownFontSize(), label->fontSize) << "drawn smaller, not cut to \"スピードアッ\"";
}

TEST_F(MainMenuTest, SidePanelButtonsKeepTheirSizeAndStackWithoutOverlapping) {
    UIMainMenu& menu = Open();
    menu.ShowOrHideSidePanel();
    StepSeconds(0.4);
    float above = std::numeric_limits<float>::infinity();
    for (const char* name : {"btn_signIn", "btn_slot", "btn_setting", "btn_help"}) {
        engine::Transform* button = menu.GetWidget(name);
        ASSERT_NE(button, nullptr) << name;
        auto* rect = button->gameObject().rectTransform();
        EXPECT_EQ(engine::RectLayout::GetRect(*rect).size(), engine::Vector2(300, 170)) << name;
        engine::Vector3 corners[4];
        engine::RectLayout::GetWorldCorners(*rect, corners);
        EXPECT_LE(corners[1].y, above - 29.99f) << name << " starts 30 below the button above it";
        engine::Vector3 label[4];
        engine::RectLayout::GetWorldCorners(*button->Find("txt_name")->gameObject().rectTransform(), label);
        EXPECT_GE(label[0].y, corners[0].y) << name << "'s label inside it";
        above = corners[0].y;
    }
}

// ---- offers and pages not built yet ----------------------------------------------------------

TEST_F(MainMenuTest, OfferButtonsHideWithoutOffersAndUnbuiltPagesSayComingSoon) {
    UIMainMenu& menu = Open();
    ASSERT_EQ(menu.m_evtBtns.size(), 4u);
    // A free offer button waits shrunk to nothing until an offer slides it in.
    for (const engine::Ref<engine::Button>& button : menu.m_evtBtns)
        EXPECT_FALSE(Active(button.Get()) && button->transform().localScale().x > 0)
            << button->gameObject().name() << " shows with no offer on it";

    ASSERT_NE(ui().GetBandCanvas(PageType::TextTips), nullptr);
    auto toasts = [&] { return ShownToasts(); };
    menu.OnBtnSurgery("");
    const std::vector<std::string> surgery = toasts();
    ASSERT_EQ(surgery.size(), 1u);
    StepSeconds(3);
    ASSERT_TRUE(toasts().empty());
    menu.OnBtnMission("");
    StepSeconds(1);
    EXPECT_TRUE(toasts().empty()) << "the mission page is built: no toast";
    EXPECT_TRUE(ui().IsActive<UIMission>()) << "the mission button opens the mission page";
    ui().ClosePage<UIMission>();
    menu.OnBtnAchieve("");
    StepSeconds(1);
    EXPECT_TRUE(toasts().empty()) << "the trophy page is built: no toast";
    EXPECT_TRUE(ui().IsActive<UITrophy>()) << "the trophy button opens the trophy list";
    ui().ClosePage<UITrophy>();
    menu.OnBtnSpeedUp("");
    StepSeconds(1);
    EXPECT_TRUE(toasts().empty()) << "the speed-up page is built: no toast";
    EXPECT_TRUE(ui().IsActive("UISpeedUp")) << "the speed-up button opens the speed-up page";
    ui().ClosePage("UISpeedUp", nullptr);

    // Pages the game opens by itself are skipped quietly: the player asked for nothing.
    StepSeconds(3);
    // The sign-in page is built: a day not signed in opens it by itself.
    menu.OpenSignIn(true);
    StepSeconds(1);
    EXPECT_TRUE(toasts().empty());
    EXPECT_TRUE(ui().IsActive("UISignIn"));
    ui().ClosePage("UISignIn", nullptr);
    QEventSystem::SendEvent(GameEvent::PlayerLevelUp, {Value(2)});
    StepFrames(1);
    EXPECT_TRUE(toasts().empty());
    EXPECT_TRUE(ui().IsActive<UILevelUpRewards>()) << "a level-up opens its reward page";
}

TEST_F(MainMenuTest, ALevelUpDuringATutorialIsPaidWithoutItsPage) {
    Open();
    calls.guide = true;
    const int32_t gold = data().gold;
    QEventSystem::SendEvent(GameEvent::PlayerLevelUp, {Value(3)});
    StepSeconds(1);
    EXPECT_FALSE(ui().IsActive<UILevelUpRewards>()) << "no page over a tutorial";
    EXPECT_EQ(data().gold - gold, 6 * 40) << "level 2's reward: 6 x the average pay";
    calls.guide = false;
}

// ---- buff tooltips --------------------------------------------------------------------------

TEST_F(MainMenuTest, BuffButtonsOpenTheTooltipOfTheirBuff) {
    UIMainMenu& menu = Open();
    struct Case {
        void (UIMainMenu::*press)(const std::string&);
        engine::Ref<engine::Button> UIMainMenu::*button;
        const char* key;
    };
    const Case cases[] = {
        {&UIMainMenu::OnBtnBuffDoubleRevenues, &UIMainMenu::m_btnBuffDoubleRevenues, "h_bufftip01"},
        {&UIMainMenu::OnBtnBuffReduceRevenues, &UIMainMenu::m_btnBuffReduceRevenues, "h_bufftip02"},
        {&UIMainMenu::OnBtnBuffSpeedCureTime, &UIMainMenu::m_btnBuffSpeedCureTime, "h_bufftip03"},
        {&UIMainMenu::OnBtnBuffSpeedUpPaients, &UIMainMenu::m_btnBuffSpeedUpPaients, "h_bufftip04"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        (menu.*c.press)("");
        StepFrames(3);
        UIBase* tips = ui().GetPage("UISkillTips");
        ASSERT_NE(tips, nullptr);
        const TipInfo& info = tips->m_pageData.AsRecord<TipInfo>();
        EXPECT_EQ(info.TipData, c.key);
        const engine::Vector3 pos = (menu.*c.button)->gameObject().transform().position();
        EXPECT_EQ(info.Pos, pos);
    }
}

// ---- template and fly-in --------------------------------------------------------------------

TEST_F(MainMenuTest, TemplateHoldsEveryWidgetAndWidgetsFlyBackToTheirPlaces) {
    UIMainMenu& menu = Open();
    EXPECT_FALSE(engine::log::Contains(engine::log::Level::Error, "UIMainMenu")) << "a widget is missing";
    EXPECT_EQ(menu.m_evtBtns.size(), 4u);
    EXPECT_FALSE(menu.m_btnMap->gameObject().activeSelf()) << "the map button is hidden for good";
    EXPECT_NE(menu.GetWidget("btn_rewardbox"), nullptr) << "the tutorials find the reward box";

    engine::Transform& top = menu.m_topNode->transform();
    const engine::Vector3* origin = menu.m_dictOriginPos.Find("node_top");
    ASSERT_NE(origin, nullptr);
    EXPECT_GT(top.localPosition().y, origin->y + 200) << "the top group waits above the screen";
    StepUntil(0.5 + 0.8 + 0.35);
    EXPECT_NEAR(top.localPosition().y, origin->y, 0.01);
    for (engine::Transform* widget :
         {menu.GetWidget("btn_task"), menu.GetWidget("btn_expand"), &menu.m_rightNode->transform()}) {
        ASSERT_NE(widget, nullptr);
        const std::string& name = widget->gameObject().name();
        const engine::Vector3 expected = *menu.m_dictOriginPos.Find(name);
        EXPECT_NEAR(widget->localPosition().x, expected.x, 0.01) << name;
        EXPECT_NEAR(widget->localPosition().y, expected.y, 0.01) << name;
    }
    EXPECT_TRUE(engine::log::Contains(engine::log::Level::Info, "All widgets finish enter action."));
}

}  // namespace
