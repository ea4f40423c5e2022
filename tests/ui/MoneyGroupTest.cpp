// The resource bar: moving between the pages that carry it, its values, the happiness crossings
// and the patient-arrival timer.

#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "characters/RoleMgr.h"
#include "core/CSUtils.h"
#include "core/GameEvent.h"
#include "core/GameMgr.h"
#include "core/LevelMgr.h"
#include "core/MoneyData.h"
#include "core/PlayerMgr.h"
#include "engine/assets/Assets.h"
#include "engine/base/Format.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "hospital/PowerUpMgr.h"
#include "localisation/LanguageMgr.h"
#include "progression/HistoryMgr.h"
#include "support/GuideTestAccess.h"
#include "support/HospitalWorld.h"
#include "tutorial/GuideMgr.h"
#include "ui/RunningNumText.h"
#include "ui/TipInfo.h"
#include "ui/TweenSlider.h"
#include "ui/UIFixture.h"
#include "ui/UIMoneyGroup.h"
#include "ui/UISkillTips.h"

namespace {

using engine::Value;

// Builds a page description that needs no asset file. The anchors run from 0,0 to 1,1 with a zero
// size delta, so the page fills its parent, and both view animations are "None", so a page made
// from it opens and closes without a view animation unless its class turns on a background effect.
nlohmann::json PlainPage(const std::string& name) {
    return {{"name", name},
            {"rect", {{"anchorMin", {0, 0}}, {"anchorMax", {1, 1}}, {"sizeDelta", {0, 0}}}},
            {"components",
             {{{"type", "UIView"}, {"fields", {{"showAnimation", "None"}, {"hideAnimation", "None"}}}}}}};
}

// The band and the wish to carry the bar are fixed as template arguments, so each page below
// differs in little more than its name. The constructor body runs before that of a derived page,
// which can therefore turn a switch back on. m_attachResGroup decides whether the bar accepts the
// page: AttachToPage returns false for the page built with false here.
template <PageType Band, bool CarriesBar>
class PlainPageOf : public UIBase {
  public:
    explicit PlainPageOf(std::string_view name) : UIBase(name) {
        m_pageType = Band;
        m_bgScaleInOut = false;
        m_bgShadeInOut = false;
        m_attachResGroup = CarriesBar;
    }
};

// The home screen and a pop-up that both carry the bar, and one page that does not.
struct HomePage final : PlainPageOf<PageType::Holding, true> {
    // The name must start with "TestBar", because the fixture's asset rule is registered for paths
    // under "UIPage/TestBar". The same holds for the other pages with a kClassName.
    static constexpr std::string_view kClassName = "TestBarHome";
    HomePage() : PlainPageOf(kClassName) {}
};
struct RewardPage final : PlainPageOf<PageType::PopUp, true> {
    static constexpr std::string_view kClassName = "TestBarReward";
    RewardPage() : PlainPageOf(kClassName) { m_bgScaleInOut = true; }  // pops in, as the reward pages do
};
struct BarlessPage final : PlainPageOf<PageType::PopUp, false> {
    static constexpr std::string_view kClassName = "TestBarless";
    BarlessPage() : PlainPageOf(kClassName) {}
};
// Stand-ins for the pages of later subsystems the bar opens by name.
struct NamedPage final : PlainPageOf<PageType::PopUp, false> {
    // Takes its name at run time, so one class can serve both the penalty and the reward page.
    explicit NamedPage(std::string_view name) : PlainPageOf(name) {}
};

// Fixture for a player with one open clinic, past the first arrivals. Most tests call OpenBar(),
// change the player data or send a game event, step the clock, and then read the bar together with
// three records: requests for timer cycles, pageEvents for opened pages and Guides() for tutorials
// asked for.
class MoneyGroupTest : public UITest {
  protected:
    // Without the later pages the bar finds neither the reward nor the penalty page.
    explicit MoneyGroupTest(bool withLaterPages = true) {
        RunningNumText::RegisterComponentType();
        TweenSlider::RegisterComponentType();
        // Cuts the page name out of the path: for "UIPage/TestBarHome" the slash is at index 6, so
        // the name starts at index 7 and gives "TestBarHome".
        engine().Service<engine::Assets>().AddRule("UIPage/TestBar", [](std::string_view path) {
            return std::optional<nlohmann::json>(PlainPage(std::string(path.substr(path.find('/') + 1))));
        });
        for (const char* name : {"UIGetDebuff", "UIGetBuff"}) {
            // Leaves on the first pass, so neither the asset rule nor the page class is registered
            // for either name.
            if (!withLaterPages) break;
            // The lambdas keep a copy of the pointer, not of the text. That works because the
            // names are string literals, which live as long as the program; a pointer into a
            // temporary string would dangle by the time a page is opened.
            engine().Service<engine::Assets>().AddRule(
                std::string("UIPage/") + name,
                [name](std::string_view) { return std::optional<nlohmann::json>(PlainPage(name)); });
            ui().RegisterPageClass(name, [name] { return std::make_unique<NamedPage>(name); });
        }
        // The clinic has to be open before the capacity is read on the next line, as the limit is
        // that of the open clinic.
        testing_support::HospitalWorld::OpenClinics({DepartmentType::Poor});
        capacity = RoleMgr::GetInstance().GetMaxPatientsCount();
        // A player past the first tutorials: opening the bar starts the arrivals.
        HistoryMgr::GetInstance().AddHistoryCount(HistoryType::CreatePatient, 1);
    }

    // Opens the home screen and returns the bar once it has had its first refresh.
    UIMoneyGroup& OpenBar() {
        // The bar is not opened by name: the home page carries it, so opening that page is what
        // brings it up.
        OpenPage<HomePage>();
        UIMoneyGroup* bar = ui().GetPage<UIMoneyGroup>();
        EXPECT_NE(bar, nullptr);
        // Call OpenBar() once per test. A second call would add another callback to the same
        // timer, and each cycle would then count twice in requests.
        bar->CreatePatientTimer().AddCompleteCallback([this] { ++requests; });
        return *bar;
    }

    // Returns a reference, so a test can write a value such as happy directly. Such a write sets
    // up a starting point without going through PlayerMgr; the crossing under test then comes from
    // AddHappy or MinusHappy.
    PlayerData& data() { return PlayerMgr::GetInstance().GetData(); }
    static std::string Lang(const std::string& key) {
        return LanguageMgr::GetInstance().GetLanguageText(key);
    }
    // Counts how often a page was opened since the log began, not whether it is open now. The
    // whole entry must match, for example "OpenPage UIGetBuff".
    int OpenedCount(const std::string& name) {
        int n = 0;
        for (const auto& e : pageEvents.events)
            n += e == "OpenPage " + name;
        return n;
    }

    testing_support::HospitalWorld world;
    int32_t capacity = 0;  // the open clinic's patient limit
    int requests = 0;      // cycles of the arrival timer, each a request to the game manager
    // The tutorials asked for, as the runner logs every start asked of it.
    static std::vector<GuideType> Guides() {
        // Reads the whole captured log on each call, so the result grows over a test and later
        // checks compare totals. From "GuideMgr::StartGuide X: ..." it takes the part between the
        // prefix and the colon; without a colon, find gives npos and the whole rest is parsed.
        // Text that is no GuideType is skipped.
        std::vector<GuideType> guides;
        constexpr std::string_view kPrefix = "GuideMgr::StartGuide ";
        for (const engine::log::Line& line : engine::log::Captured()) {
            if (!line.text.starts_with(kPrefix)) continue;
            const std::string_view rest = std::string_view(line.text).substr(kPrefix.size());
            if (const auto type = engine::ParseEnum<GuideType>(rest.substr(0, rest.find(':'))))
                guides.push_back(*type);
        }
        return guides;
    }
    PageEventLog pageEvents;
};

// Same fixture, but without the penalty and reward pages, to test what the bar does when it cannot
// find them.
class MoneyGroupBeforeLaterPagesTest : public MoneyGroupTest {
  protected:
    MoneyGroupBeforeLaterPagesTest() : MoneyGroupTest(false) {}
};

// ---- attach and detach ---------------------------------------------------------------------

TEST_F(MoneyGroupTest, BarFollowsThePagesThatCarryItAndReturnsHome) {
    UIMoneyGroup& bar = OpenBar();
    UIBase* home = ui().GetPage<HomePage>();
    EXPECT_EQ(bar.transform->parent(), ui().GetBandCanvas(PageType::Holding));
    EXPECT_EQ(bar.AttachStack(), std::vector<std::string>{"TestBarHome"});
    EXPECT_EQ(bar.GetSortingOrder(), home->GetSortingOrder() + 4) << "the first refresh sorts it in its band";

    ui().ShowPage<RewardPage>();
    StepSeconds(0.35);  // the pop-in; the page asks for the bar at its end
    UIBase* reward = ui().GetPage<RewardPage>();
    ASSERT_TRUE(reward->IsActive());
    EXPECT_EQ(bar.transform->parent(), ui().GetBandCanvas(PageType::PopUp));
    EXPECT_EQ(bar.AttachStack(), (std::vector<std::string>{"TestBarHome", "TestBarReward"}));
    // On the pop-up the bar shares the page's own sorting order, without the offset of 4 it has
    // over the home screen.
    EXPECT_EQ(bar.GetSortingOrder(), reward->GetSortingOrder());
    auto* group = bar.gameObject->GetComponent<engine::CanvasGroup>();
    ASSERT_NE(group, nullptr);
    // Depends on the step above: 0.35 s is long enough for the pop-in to end but too short for the
    // fade that follows it. A longer step there would find alpha already at 1. The next 0.2 s
    // complete the fade.
    EXPECT_LT(group->alpha, 1.0f) << "the bar fades in over the new page";
    StepSeconds(0.2);
    EXPECT_FLOAT_EQ(group->alpha, 1.0f);

    reward->CloseMe();
    StepSeconds(0.5);
    EXPECT_EQ(bar.AttachStack(), std::vector<std::string>{"TestBarHome"});
    EXPECT_EQ(bar.transform->parent(), ui().GetBandCanvas(PageType::Holding));
    EXPECT_EQ(bar.GetSortingOrder(), home->GetSortingOrder() + 4);
    EXPECT_TRUE(bar.IsActive()) << "the bar is never closed";
}

TEST_F(MoneyGroupTest, AttachIsRefusedForItselfUnknownPagesAndPagesWithoutTheBar) {
    UIMoneyGroup& bar = OpenBar();
    OpenPage<BarlessPage>();
    // Taken after the barless page has opened, so the later comparison covers just the attach and
    // detach calls in the loop.
    engine::Transform* parent = bar.transform->parent();
    for (const char* name : {"UIMoneyGroup", "NoSuchPage", "TestBarless"}) {
        EXPECT_FALSE(bar.AttachToPage(name)) << name;
        // Detaching a page that was never stacked must change nothing either; the stack check
        // after the loop covers both calls.
        bar.DetachFromPage(name);
    }
    EXPECT_EQ(bar.transform->parent(), parent);
    EXPECT_EQ(bar.AttachStack(), std::vector<std::string>{"TestBarHome"});
}

TEST_F(MoneyGroupTest, PagesClosingOutOfOrderStayStackedUntilTheyAreOnTop) {
    UIMoneyGroup& bar = OpenBar();
    OpenPage<RewardPage>();
    // A page may be in the stack twice as long as the two entries are not adjacent, so this makes
    // home, reward, home.
    bar.AttachToPage("TestBarHome");  // the home screen shown again over the reward
    EXPECT_EQ(bar.AttachStack(), (std::vector<std::string>{"TestBarHome", "TestBarReward", "TestBarHome"}));
    bar.AttachToPage("TestBarHome");
    EXPECT_EQ(bar.AttachStack().size(), 3u) << "a page already on top is not pushed twice";

    bar.DetachFromPage("TestBarReward");
    EXPECT_EQ(bar.AttachStack().size(), 3u) << "only the top page comes off";
    // Home is on top, so one entry comes off and the reward page is on top again. The bar then has
    // to move back to the pop-up canvas, although the earlier request to detach from the reward
    // page had no effect.
    bar.DetachFromPage("TestBarHome");
    EXPECT_EQ(bar.AttachStack(), (std::vector<std::string>{"TestBarHome", "TestBarReward"}));
    EXPECT_EQ(bar.transform->parent(), ui().GetBandCanvas(PageType::PopUp));
}

// ---- values --------------------------------------------------------------------------------

TEST_F(MoneyGroupTest, TextsFollowGoldDiamondsLevelAndPatients) {
    UIMoneyGroup& bar = OpenBar();
    // Gives the number texts time to reach their final value before they are compared as strings.
    StepSeconds(0.5);
    auto* gold = bar.m_txt_gold->gameObject().GetComponent<engine::Text>();
    auto* diamond = bar.m_txt_diamond->gameObject().GetComponent<engine::Text>();
    EXPECT_EQ(gold->text, MoneyData(data().gold).GetUnitFormat());
    EXPECT_EQ(bar.m_txt_level->text, "LV.1");

    PlayerMgr::GetInstance().AddGold(123456);
    PlayerMgr::GetInstance().AddDiamond(42);
    world.PatientsPresent(3);
    QEventSystem::SendEvent(GameEvent::CreatePatient);
    StepSeconds(0.5);
    EXPECT_EQ(gold->text, MoneyData(data().gold).GetUnitFormat());
    // Expecting exactly 42 relies on the player starting without diamonds.
    EXPECT_EQ(diamond->text, MoneyData(42).GetUnitFormat());
    EXPECT_EQ(bar.m_txt_patients->text, "3/" + std::to_string(capacity));
    EXPECT_EQ(bar.m_promoteText->text, Lang("h_tip18"));
    EXPECT_EQ(bar.m_txt_auto->text, Lang("h_tip16"));

    // Each cure is one experience point; the slider glides to the share of the next level.
    const int64_t need = LevelMgr::GetInstance().GetLevelUpExp(2);
    // With a need of 1, the single cure below would complete the level and the slider share would
    // no longer be 1 / need.
    ASSERT_GT(need, 1);
    QEventSystem::SendEvent(GameEvent::CurePatient);
    EXPECT_EQ(data().playerExp, 1);
    bar.UpdateLevelProgress();
    StepSeconds(0.5);
    const engine::Slider* slider = bar.m_slider_level->gameObject().GetComponent<engine::Slider>();
    EXPECT_NEAR(slider->value(), 1.0f / static_cast<float>(need), 1e-4f);

    data().playerLv = LevelMgr::GetInstance().GetMaxLevel();
    bar.UpdateLevelProgress();
    // One frame is enough here: at the highest level the text and the full slider are expected
    // without the half second of gliding, and whatever experience the player holds.
    StepFrames(1);
    EXPECT_EQ(bar.m_txt_level->text, "LV.Max");
    EXPECT_FLOAT_EQ(slider->value(), 1.0f);
}

TEST_F(MoneyGroupTest, FullHospitalReadsFull) {
    UIMoneyGroup& bar = OpenBar();
    world.PatientsPresent(capacity);
    QEventSystem::SendEvent(GameEvent::CreatePatient);
    EXPECT_EQ(bar.m_txt_patients->text, std::to_string(capacity) + "/" + std::to_string(capacity));
    // Both labels change to the same text when there is no room; with room they show two different
    // ones, h_tip18 and h_tip16.
    EXPECT_EQ(bar.m_promoteText->text, Lang("h_tip17"));
    EXPECT_EQ(bar.m_txt_auto->text, Lang("h_tip17"));
}

TEST_F(MoneyGroupTest, RatingTextsColoursAndIcons) {
    UIMoneyGroup& bar = OpenBar();
    const engine::Color white{1, 1, 1, 1};
    struct Case {
        int32_t value;
        const char* text;
        const char* color;  // empty: white
        const char* icon;
    };
    // Values are hundredths of a percent, and the text cuts the fraction off: 8999 reads 89%, not
    // 90%. The neighbouring values 9000/8999, 5000/4999, 3500/3499 and 2000/1999 pin the limits,
    // each upper value still belonging to the better step. At 5000/4999 the icon changes while the
    // colour stays white.
    for (const Case& c :
         {Case{10000, "100%", "27ae60", "h_fur_happiness01"},
          Case{9000, "90%", "27ae60", "h_fur_happiness01"}, Case{8999, "89%", "2ecc71", "h_fur_happiness02"},
          Case{5000, "50%", "", "h_fur_happiness03"}, Case{4999, "49%", "", "h_fur_happiness04"},
          Case{3500, "35%", "", "h_fur_happiness04"}, Case{3499, "34%", "e74c3c", "h_fur_happiness05"},
          Case{2000, "20%", "e74c3c", "h_fur_happiness05"},
          Case{1999, "19%", "c0392b", "h_fur_happiness06"}}) {
        data().happy = c.value;
        bar.UpdateHospitalHappyRate();
        EXPECT_EQ(bar.m_txt_happy->text, c.text) << c.value;
        EXPECT_EQ(bar.m_txt_happy->color, *c.color ? CSUtils::ColorFromHex(c.color) : white) << c.value;
        EXPECT_EQ(bar.m_happy_icon->spriteName, c.icon) << c.value;
    }
    // Cleanliness has its own limits, 8000 and 3100, and no icon is checked. 8000 and 3100
    // themselves belong to the better step.
    for (const Case& c : {Case{8000, "80%", "27ae60", ""}, Case{7999, "79%", "", ""},
                          Case{3100, "31%", "", ""}, Case{3099, "30%", "c0392b", ""}}) {
        data().clean = c.value;
        bar.UpdateHospitalCleanRate();
        EXPECT_EQ(bar.m_txt_clean->text, c.text) << c.value;
        EXPECT_EQ(bar.m_txt_clean->color, *c.color ? CSUtils::ColorFromHex(c.color) : white) << c.value;
    }
}

// ---- happiness crossings -------------------------------------------------------------------

TEST_F(MoneyGroupTest, FallingBelow2100StartsThePenaltyTutorialOrPageOncePerCrossing) {
    OpenBar();
    PlayerMgr& player = PlayerMgr::GetInstance();
    data().happy = 2150;
    player.MinusHappy(100, 0);  // 2150 -> 2050: first penalty ever
    EXPECT_EQ(Guides(), std::vector<GuideType>{GuideType::LowRankDeBuff});
    player.MinusHappy(100, 0);  // 2050 -> 1950: already below
    EXPECT_EQ(Guides().size(), 1u);
    // Gives a page time to open, so that the zero count below means none was asked for and not
    // that it is still on its way.
    StepSeconds(0.5);
    EXPECT_EQ(OpenedCount("UIGetDebuff"), 0);

    // With one penalty on record the next crossing is no longer the first, so it leads to the page
    // instead of the tutorial.
    HistoryMgr::GetInstance().AddHistoryCount(HistoryType::ReduceRevenueBuff, 1);
    // 2100 itself does not count as below the line, which is why a loss of a single point is a
    // crossing.
    data().happy = 2100;
    player.MinusHappy(1, 0);  // 2100 -> 2099 crosses
    StepSeconds(0.5);
    EXPECT_EQ(OpenedCount("UIGetDebuff"), 1);
    data().happy = 2150;
    player.MinusHappy(100, 0);  // crosses again while the penalty page is open
    StepSeconds(0.5);
    EXPECT_EQ(OpenedCount("UIGetDebuff"), 1) << "an open penalty page is not shown again";
    EXPECT_EQ(Guides().size(), 1u);
}

TEST_F(MoneyGroupTest, NoPenaltyWhileATutorialRuns) {
    OpenBar();
    // The tutorial must be running before the drop. The same fall from 2150 to 2050 would
    // otherwise start the penalty tutorial.
    GuideMgrTestAccess::Run(GuideType::FixEquipment);
    data().happy = 2150;
    PlayerMgr::GetInstance().MinusHappy(100, 0);
    StepSeconds(0.5);
    EXPECT_TRUE(Guides().empty());
    EXPECT_EQ(OpenedCount("UIGetDebuff"), 0);
}

TEST_F(MoneyGroupTest, ReachingTheTopEarnsAStarUpToThree) {
    OpenBar();
    PlayerMgr& player = PlayerMgr::GetInstance();
    // A reference into the player's data, so Star shows later changes without being fetched again.
    HospitalData& hospital = player.CurrentHospitalData();
    hospital.Star = 1;
    data().happy = 9950;
    player.AddHappy(50, DepartmentType::Unkown);  // 9950 -> 10000, no boost used yet
    EXPECT_EQ(hospital.Star, 2);
    EXPECT_EQ(Guides(), std::vector<GuideType>{GuideType::HighRankBuff});

    // With one boost on record, reaching the top opens the reward page instead of starting the
    // tutorial.
    HistoryMgr::GetInstance().AddHistoryCount(HistoryType::SpeedCureBuff, 1);
    data().happy = 9999;
    player.AddHappy(1, DepartmentType::Unkown);  // 9999 -> 10000 counts as reaching the top
    EXPECT_EQ(hospital.Star, 3);
    StepSeconds(0.5);
    EXPECT_EQ(OpenedCount("UIGetBuff"), 1);

    data().happy = 9950;
    player.AddHappy(50, DepartmentType::Unkown);
    StepSeconds(0.5);
    EXPECT_EQ(hospital.Star, 3) << "three stars are the most";
    EXPECT_EQ(Guides().size(), 1u);

    // 9000 + 500 = 9500 stays under 10000. Star is set to 0 first, so the limit of three cannot be
    // what holds the star back.
    hospital.Star = 0;
    data().happy = 9000;
    player.AddHappy(500, DepartmentType::Unkown);  // a gain below the top
    EXPECT_EQ(hospital.Star, 0);
}

// ---- patient arrivals ----------------------------------------------------------------------

TEST_F(MoneyGroupTest, ArrivalIntervalFromThePosterTimeBonusAutoClickAndTheLitterTutorial) {
    UIMoneyGroup& bar = OpenBar();
    LoopTimer& timer = bar.CreatePatientTimer();
    EXPECT_EQ(timer.Name(), "CreatePatientTimer");
    EXPECT_FLOAT_EQ(bar.AutoCreateRoleInterval(), 7.0f);
    EXPECT_FLOAT_EQ(timer.Period(), 7.0f);

    float bonus = 2.0f;
    PowerUpMgr& powerUps = PowerUpMgr::GetInstance();
    powerUps.SetDepartmentPowerUp(DepartmentType::All, PowerUpType::AddRoleSpeed, bonus);
    // The bonus of 2 is already stored at this point, so a period still at 7 shows that the bar
    // looks at the kind named in the event before it recalculates.
    QEventSystem::SendEvent(GameEvent::UpdateDepartmentPowerUp,
                            {Value(DepartmentType::All), Value(PowerUpType::AddHappy), Value(1.0f)});
    EXPECT_FLOAT_EQ(timer.Period(), 7.0f) << "another kind of bonus changes nothing";
    QEventSystem::SendEvent(GameEvent::UpdateDepartmentPowerUp,
                            {Value(DepartmentType::All), Value(PowerUpType::AddRoleSpeed), Value(bonus)});
    EXPECT_FLOAT_EQ(timer.Period(), 9.0f);
    bonus = -3.0f;
    // The call adds to the stored bonus: 2 + (-3 - 2) = -3, and 7 - 3 gives the period of 4
    // expected below. This time a different event triggers the recalculation.
    powerUps.SetDepartmentPowerUp(DepartmentType::All, PowerUpType::AddRoleSpeed, bonus - 2.0f);
    QEventSystem::SendEvent(GameEvent::UpdateAutoCreateRole);
    EXPECT_FLOAT_EQ(timer.Period(), 4.0f) << "the bonus is added with its sign";

    // Removes the bonus so that auto-click is measured against the plain 7 seconds, which it
    // halves to 3.5.
    powerUps.Clear();
    PlayerMgr::GetInstance().AddAutoClick(5.0f);
    bar.UpdateAutoCreateRoleInterval();
    EXPECT_FLOAT_EQ(timer.Period(), 3.5f);
    PlayerMgr::GetInstance().StopAutoClick();
    bar.UpdateAutoCreateRoleInterval();
    EXPECT_FLOAT_EQ(timer.Period(), 7.0f);

    GuideMgrTestAccess::Run(GuideType::CleanTrash);
    // Starting a tutorial does not itself refresh the period in this test; the event makes the bar
    // choose the interval again, now 1 second.
    QEventSystem::SendEvent(GameEvent::StartCreatePatient);
    EXPECT_FLOAT_EQ(timer.Period(), 1.0f);
    const int before = requests;
    StepSeconds(5.0);
    EXPECT_EQ(requests - before, 5) << "one request a second during the litter tutorial";
}

TEST_F(MoneyGroupTest, TimerAsksTheGameManagerForAPatientEachCycle) {
    UIMoneyGroup& bar = OpenBar();
    EXPECT_TRUE(bar.AutoRunning());
    const int before = requests;
    // Opening the bar has already used part of the first cycle, so the elapsed time is subtracted.
    // The step ends 0.1 s before the cycle does and the next one 0.1 s after it, which brackets
    // the request without depending on an exact frame.
    StepSeconds(7.0 - bar.CreatePatientTimer().Elapsed() - 0.1);
    EXPECT_EQ(requests, before);
    StepSeconds(0.2);
    EXPECT_EQ(requests, before + 1);
    StepSeconds(7.0);
    EXPECT_EQ(requests, before + 2);
}

TEST_F(MoneyGroupTest, AutoClickShorterThanTheElapsedTimeEndsTheCycleAtOnce) {
    UIMoneyGroup& bar = OpenBar();
    // At least 4 seconds have passed, more than the 3.5 that auto-click leaves as the period, so
    // the cycle is overdue as soon as the interval is updated.
    StepSeconds(4.0);
    const int before = requests;
    PlayerMgr::GetInstance().AddAutoClick(5.0f);
    bar.UpdateAutoCreateRoleInterval();
    StepFrames(2);
    EXPECT_EQ(requests, before + 1);
    // The new cycle starts near zero; the time by which the old one overran is not carried over.
    EXPECT_LT(bar.CreatePatientTimer().Elapsed(), 0.1f);
}

TEST_F(MoneyGroupTest, PauseKeepsTheElapsedTimeAndResumeCompletesTheCycle) {
    UIMoneyGroup& bar = OpenBar();
    LoopTimer& timer = bar.CreatePatientTimer();
    StepSeconds(3.0);
    const int before = requests;
    QEventSystem::SendEvent(GameEvent::PauseCreatePatient);
    EXPECT_TRUE(bar.IsPausePromote());
    const float elapsed = timer.Elapsed();
    // Nearly three full periods, so a timer that still ran would have made requests.
    StepSeconds(20.0);
    EXPECT_EQ(requests, before);
    EXPECT_FLOAT_EQ(timer.Elapsed(), elapsed);

    // A departure does not lift a requested pause.
    QEventSystem::SendEvent(GameEvent::RecyclePatient);
    StepSeconds(10.0);
    EXPECT_EQ(requests, before);

    QEventSystem::SendEvent(GameEvent::StartCreatePatient);
    EXPECT_FALSE(bar.IsPausePromote());
    // Waits for the rest of the interrupted cycle alone. If resuming restarted the timer, the
    // request would come a full 7 seconds after the event and the last check would fail.
    StepSeconds(7.0 - elapsed - 0.1);
    EXPECT_EQ(requests, before);
    StepSeconds(0.2);
    EXPECT_EQ(requests, before + 1);
}

TEST_F(MoneyGroupTest, FullHospitalHoldsTheTimerUntilADeparture) {
    UIMoneyGroup& bar = OpenBar();
    world.PatientsPresent(capacity);
    QEventSystem::SendEvent(GameEvent::StartCreatePatient);
    // The start event does not override a full hospital: the timer stays paused until there is
    // room.
    EXPECT_FALSE(bar.AutoRunning());
    EXPECT_TRUE(bar.CreatePatientTimer().IsPaused());
    const int before = requests;
    StepSeconds(20.0);
    EXPECT_EQ(requests, before);

    // The free place has to exist before the event is sent, because the bar checks for room when
    // it handles the departure.
    world.PatientsPresent(capacity - 1);
    QEventSystem::SendEvent(GameEvent::RecyclePatient);
    EXPECT_TRUE(bar.AutoRunning());
    EXPECT_FALSE(bar.CreatePatientTimer().IsPaused());
    EXPECT_EQ(bar.m_txt_patients->text, std::to_string(capacity - 1) + "/" + std::to_string(capacity));
    EXPECT_EQ(bar.m_promoteText->text, Lang("h_tip18"));
    StepSeconds(7.1);
    EXPECT_EQ(requests, before + 1);
}

// No guide can run yet, so every tutorial counts as finished: a new player's patients arrive at
// once and the saved tutorial flags stay as they are.
TEST_F(MoneyGroupTest, ANewPlayerGetsArrivalsWhileNoGuideCanRun) {
    UIMoneyGroup& bar = OpenBar();
    // Takes back the one arrival the fixture recorded, so the count is 0 and the player is new
    // again.
    HistoryMgr::GetInstance().AddHistoryCount(HistoryType::CreatePatient, -1);
    // One saved flag is enough to notice a change either way: clearing the flags would make the
    // count 0, and marking another tutorial would make it 2.
    data().guideDict[GuideType::WelcomeNew] = true;
    // Pauses arrivals first, so that the lifted pause checked at the end can be put down to
    // CheckNewUser.
    QEventSystem::SendEvent(GameEvent::PauseCreatePatient);
    bar.CheckNewUser();
    EXPECT_TRUE(Guides().empty()) << "no tutorial asked for";
    EXPECT_EQ(data().guideDict.Count(), 1u) << "the saved tutorial flags are kept";
    EXPECT_FALSE(bar.IsPausePromote()) << "arrivals start for a new player too";
}

// ---- buttons -------------------------------------------------------------------------------

TEST_F(MoneyGroupTest, TooltipsPointAtTheirButtonUnlessATutorialRuns) {
    UIMoneyGroup& bar = OpenBar();
    data().playerExp = 3;
    bar.m_btnLevelBg->onClick.Invoke();
    StepSeconds(0.5);
    auto* tips = ui().GetPage<UISkillTips>();
    ASSERT_NE(tips, nullptr);
    ASSERT_TRUE(tips->IsActive());
    // Refers into the data held by the tip page, so it is read before the next button is clicked.
    // The later checks fetch the record again.
    const auto& level = tips->m_pageData.AsRecord<TipInfo>();
    const int64_t need = LevelMgr::GetInstance().GetLevelUpExp(2);
    EXPECT_EQ(level.TipData, engine::Format(Lang("h_icon_desc20"), int64_t{3}, need));
    EXPECT_EQ(level.Pos, bar.m_btnLevelBg->transform().position());
    EXPECT_EQ(level.Offset, engine::Vector3(0, 0, 0));

    bar.m_btnCleanBg->onClick.Invoke();
    StepSeconds(0.5);
    // This button passes the bare text key, while the level button passes finished text with the
    // experience and the need filled in.
    EXPECT_EQ(tips->m_pageData.AsRecord<TipInfo>().TipData, "h_icon_desc05");

    GuideMgrTestAccess::Run(GuideType::CleanTrash);
    bar.m_btnMoneyBg->onClick.Invoke();
    StepSeconds(0.5);
    // The key is still that of the cleanliness button, so the click on the money button did not
    // reach the tip page.
    EXPECT_EQ(tips->m_pageData.AsRecord<TipInfo>().TipData, "h_icon_desc05")
        << "no tooltip during a tutorial";
}

TEST_F(MoneyGroupTest, DebugGrantIsHiddenAndAbsentFromReleaseBuilds) {
    UIMoneyGroup& bar = OpenBar();
    ASSERT_TRUE(bar.m_btnDebugAddRes);
    EXPECT_FALSE(bar.m_btnDebugAddRes->gameObject().activeSelf());
    // Copies, not references: the amounts before the call are needed for the comparison after it.
    const int32_t gold = data().gold;
    const int32_t diamond = data().diamond;
    // Called directly, because the button is inactive. NDEBUG then selects which result is
    // expected, so each build type checks its own behaviour.
    bar.OnBtnAddDebugRes();
#ifdef NDEBUG
    EXPECT_EQ(data().gold, gold) << "a release build grants nothing";
    EXPECT_EQ(data().diamond, diamond);
#else
    EXPECT_EQ(data().gold, gold + UIMoneyGroup::kDebugGold);
    EXPECT_EQ(data().diamond, diamond + UIMoneyGroup::kDebugDiamond);
#endif
}

// A page not built yet is no error: the bar says "coming soon", as the main screen does.
TEST_F(MoneyGroupBeforeLaterPagesTest, PagesNotBuiltYetSayComingSoon) {
    OpenBar();
    PlayerMgr& player = PlayerMgr::GetInstance();
    // Both counts are set so that neither crossing is the first of its kind. The bar then tries to
    // open a page, which is the case under test, instead of starting a tutorial.
    HistoryMgr::GetInstance().AddHistoryCount(HistoryType::ReduceRevenueBuff, 1);
    HistoryMgr::GetInstance().AddHistoryCount(HistoryType::SpeedCureBuff, 1);
    const std::string soon = Lang("h_tip01");
    struct Case {
        const char* what;
        const char* page;
        std::function<void()> act;
    };
    // The actions capture by reference and run inside this test, while player and the fixture
    // still exist. Each sets its own starting value, so the order of the cases does not matter.
    const Case cases[] = {
        {"falling below the penalty line", "UIGetDebuff",
         [&] {
             data().happy = 2150;
             player.MinusHappy(100, 0);
         }},
        {"a star earned", "UIGetBuff",
         [&] {
             // Keeps the hospital under the limit of three stars, so that reaching 10000 does earn
             // one.
             player.CurrentHospitalData().Star = 0;
             data().happy = 9950;
             player.AddHappy(50, DepartmentType::Unkown);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(ShownToasts().empty());
        c.act();
        StepSeconds(0.5);  // the icon's press animation plays first
        EXPECT_EQ(ShownToasts(), std::vector<std::string>{soon});
        // Lets the toast disappear, as the next case starts by requiring that none is shown. It
        // also leaves time for a late page to open before the count is checked.
        StepSeconds(3);
        EXPECT_EQ(OpenedCount(c.page), 0);
        EXPECT_EQ(ui().GetPage(c.page), nullptr);
    }
}

}  // namespace
