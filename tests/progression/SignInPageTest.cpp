// The sign-in page: the seven day cells (their texts, outlines and backgrounds) through the cycle, a sign-in
// through the page's button on each day of the week and after it, a stored day outside the week, and the
// doubling page offered half a second later for a video.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CSUtils.h"
#include "core/GameEvent.h"
#include "core/ItemMgr.h"
#include "core/MoneyData.h"
#include "engine/base/DateTime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Outline.h"
#include "progression/SignInItem.h"
#include "progression/UISignIn.h"
#include "progression/UISignInGetReward.h"
#include "services/ADMgr.h"
#include "support/GuideTestAccess.h"
#include "tutorial/GuideMgr.h"
#include "ui/HospitalPagesFixture.h"
#include "ui/UIManager.h"

namespace {

using engine::DateTime;
using engine::DateTimeKind;

// Sets a fixed clock and the saved sign-in fields, opens the page, presses its buttons and
// compares cells, balances and events. The saved day number is the next day to claim: it reaches 8
// after the seventh sign-in and goes back to 1 when the page is opened on a later day. A test
// calls Open, Press and Close in that order, and must move to the next day or wipe the saved times
// before it can sign in again. Events reach a list in the fixture through handlers bound to this
// object, so TearDown has to remove them before the object goes away.
class SignInPageTest : public HospitalPagesTest {
  protected:
    void SetUp() override {
        HospitalPagesTest::SetUp();
        LanguageMgr::GetInstance().SetSystemLanguage(LanguageId::English);
        // Noon is far from midnight on both sides, so the few seconds a test steps through cannot
        // carry it into another day.
        At(DateTime(2026, 3, 10, 12, 0, 0, DateTimeKind::Local));
        for (GameEvent key : {GameEvent::DailySignIn, GameEvent::UpdateRedDotState})
            QEventSystem::RegisterEvent(key, this, &SignInPageTest::OnEvent);
    }
    void TearDown() override {
        for (GameEvent key : {GameEvent::DailySignIn, GameEvent::UpdateRedDotState})
            QEventSystem::UnRegisterEvent(key, this, &SignInPageTest::OnEvent);
        HospitalPagesTest::TearDown();
    }
    void OnEvent(int32_t key, const QEventSystem::Args& args) {
        events.push_back(fmt::format("{}{}{}", engine::ToString(static_cast<GameEvent>(key)),
                                     args.empty() ? "" : " ", args.empty() ? "" : args[0].ToString()));
    }
    std::vector<std::string> events;

    PlayerData& data() { return player().GetData(); }
    void At(DateTime now) {
        clock().Set(now);
        // The saved time goes back to 0 with each clock change, so no stamp from before the change
        // is left in the save.
        data().latestWallTime = 0;
    }
    void NextDay() { At(player().WallClockNow().AddDays(1)); }
    UISignIn* Open() {
        UISignIn* page = OpenPage<UISignIn>();
        EXPECT_NE(page, nullptr);
        return page;
    }
    void Close() {
        ui().ClosePage<UISignInGetReward>();
        ui().ClosePage<UISignIn>();
        StepSeconds(1);
    }
    // The cells' flags, day 1 first: 0 claimed, 1 claimable, 2 waiting.
    static std::string Flags(UISignIn& page) {
        std::string out;
        for (const auto& cell : page.m_signItems)
            out += std::to_string(cell->m_signInFlag);
        return out;
    }
    // A press runs its handler when the button's press animation ends.
    void Press(engine::Button* button) {
        ASSERT_NE(button, nullptr);
        // onClick is invoked directly below, so a button that is off has to be caught here. The
        // fatal check leaves only Press; the calling test goes on.
        ASSERT_TRUE(button->interactable) << button->gameObject().name() << " is off";
        button->onClick.Invoke();
        StepSeconds(0.25);
    }
    // Gold and diamonds together, so one number tells what a sign-in paid.
    struct Wallet {
        int64_t gold;
        int64_t diamonds;
    };
    Wallet Purse() { return {data().gold, data().diamond}; }
    static int32_t Pay() { return DepartmentMgr::GetInstance().GetAllUnlockDepartsAverageCurePayMoney(); }
};

TEST_F(SignInPageTest, DayCellsShowTheWeekAsItIsClaimed) {
    struct Case {
        int32_t signInDays;
        bool signedToday;
        const char* flags;
        const char* what;
    };
    // With 4 stored and no sign-in today, days 1 to 3 are claimed, day 4 is open and the rest
    // wait: 0001222. With 2 stored and a sign-in today, day 2 waits for tomorrow: 0222222. With 8
    // stored, the week reads as full only until that day ends.
    const Case cases[] = {
        {1, false, "1222222", "a new game: day 1 claimable, the rest waiting"},
        {2, true, "0222222", "day 1 claimed today"},
        {4, false, "0001222", "day 4 claimable on a later day"},
        {8, true, "0000000", "the whole week claimed today"},
        {8, false, "1222222", "the day after the week: day 1 again"},
    };
    UISignIn* page = Open();
    ASSERT_EQ(page->m_signItems.size(), 7u);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        data().signInDays = c.signInDays;
        // The current time makes the last sign-in today's; 0 is a date long past, so the stored
        // day can be claimed.
        data().lastSignInTime = c.signedToday ? player().WallClockNow().Ticks() : 0;
        data().signInTimeDay = 0;
        page->Refresh();
        EXPECT_EQ(Flags(*page), c.flags);
        EXPECT_EQ(page->m_btnSignIn->interactable, !c.signedToday);
        EXPECT_EQ(Shown(page->m_redDot.Get()), !c.signedToday);
        EXPECT_EQ(TextOf(page->m_signInText.Get()), Lang(c.signedToday ? "signIned" : "kq_get"));
        for (const auto& ref : page->m_signItems) {
            const SignInItem& cell = *ref;
            SCOPED_TRACE(fmt::format("day {}", cell.m_day));
            EXPECT_EQ(Shown(cell.m_signedInImgObj.Get()), cell.m_signInFlag == SignInItem::Claimed);
            EXPECT_EQ(TextOf(cell.m_dayTxt.Get()), fmt::format("Day{}", cell.m_day));
            const bool claimed = cell.m_signInFlag == SignInItem::Claimed;
            // Comparing two truth values checks both directions: a claimed cell must read Received
            // and an unclaimed one must not.
            EXPECT_EQ(TextOf(cell.m_numTxt.Get()) == "Received", claimed);
            EXPECT_EQ(cell.m_numTxt->color, CSUtils::ColorFromHex(claimed ? "7f8c8d" : "3A3A3A"));
            const char* outlineHex[] = {"b1b8cd", "789e0d", "7b8ca8"};
            const auto outlines = cell.m_dayTxt->gameObject().GetComponents<engine::Outline>();
            // Without this check, a text with no outline would pass, because the loop below would
            // run zero times.
            EXPECT_FALSE(outlines.empty()) << "the day text is outlined";
            for (const engine::Outline* outline : outlines)
                EXPECT_EQ(outline->effectColor, CSUtils::ColorFromHex(outlineHex[cell.m_signInFlag]));
            const std::string background = cell.m_rewardImg->spriteName;
            if (cell.m_day == 7)
                EXPECT_EQ(background, "h_loginbase01") << "the seventh day keeps its own background";
            else
                EXPECT_EQ(background, SignInItem::kBackgrounds[cell.m_signInFlag]);
        }
    }
}

TEST_F(SignInPageTest, EachDayOfTheWeekPaysItsItemOnceAndTheWeekStartsAgain) {
    // The week's rewards: gold as multiples of the clinics' average pay, or diamonds.
    struct Day {
        int32_t payMultiple;
        int32_t diamonds;
    };
    // Indexed by day - 1. Day 4, {10, 0}, pays ten times the average pay and no diamonds; day 5,
    // {0, 5}, pays five diamonds and no gold.
    const Day week[] = {{5, 0}, {0, 5}, {5, 0}, {10, 0}, {0, 5}, {10, 0}, {20, 0}};
    ASSERT_GT(Pay(), 0);
    for (int32_t round = 0; round < 2; ++round) {
        for (int32_t day = 1; day <= 7; ++day) {
            SCOPED_TRACE(fmt::format("week {}, day {}", round + 1, day));
            UISignIn* page = Open();
            // Before the second round the save still holds 8, as the check after the inner loop
            // shows, so finding 1 here means that opening the page started the new week.
            EXPECT_EQ(data().signInDays, day);
            EXPECT_EQ(page->m_signItems[static_cast<size_t>(day - 1)]->m_signInFlag, SignInItem::Claimable);
            const Wallet before = Purse();
            // Drops whatever was recorded up to here, so that the exact list compared below holds
            // only the events of the press.
            events.clear();
            Press(page->m_btnSignIn.Get());
            const Day& paid = week[day - 1];
            EXPECT_EQ(Purse().gold - before.gold, int64_t{paid.payMultiple} * Pay());
            EXPECT_EQ(Purse().diamonds - before.diamonds, paid.diamonds);
            EXPECT_EQ(data().signInDays, day + 1);
            EXPECT_EQ(events, (std::vector<std::string>{"DailySignIn", "UpdateRedDotState SignIn",
                                                        "UpdateRedDotState SidePanel"}));
            EXPECT_EQ(page->m_signItems[static_cast<size_t>(day - 1)]->m_signInFlag, SignInItem::Claimed);
            EXPECT_FALSE(page->m_btnSignIn->interactable) << "signed in: the button is off";
            EXPECT_FALSE(page->m_btnDouble->interactable);

            // A second sign-in the same day pays nothing, even called directly.
            const Wallet after = Purse();
            // Goes past the switched-off button to show that the page itself keeps to one sign-in
            // a day.
            page->CheckShowDoubleReward();
            EXPECT_EQ(Purse().gold, after.gold);
            EXPECT_EQ(Purse().diamonds, after.diamonds);
            EXPECT_EQ(data().signInDays, day + 1);
            Close();
            NextDay();
        }
        EXPECT_EQ(data().signInDays, 8) << "the week claimed";
    }
}

TEST_F(SignInPageTest, AStoredDayOutsideTheWeekClaimsDayOne) {
    // Two values below the week and two above it; 8 is left out because it is a valid value, the
    // finished week.
    for (int32_t stored : {0, -3, 9, 100}) {
        SCOPED_TRACE(stored);
        data().signInDays = stored;
        // The clock stays on the same day for all four values, so the sign-in of the previous pass
        // has to be wiped before another is possible.
        data().lastSignInTime = 0;
        data().signInTimeDay = 0;
        UISignIn* page = Open();
        ASSERT_NE(page->m_curDayData, nullptr) << "a sign-in always has its row";
        EXPECT_EQ(page->m_curDayData->day(), 1);
        EXPECT_EQ(Flags(*page), "1222222");
        const int32_t gold = data().gold;
        Press(page->m_btnSignIn.Get());
        EXPECT_EQ(data().gold - gold, 5 * Pay()) << "day 1's few money";
        // The count goes on from the day that was paid, not from the stored number: 100 becomes 2,
        // not 101.
        EXPECT_EQ(data().signInDays, 2);
        Close();
    }
}

TEST_F(SignInPageTest, TheDoublingPageOffersTheRewardOnceForAVideo) {
    struct Case {
        bool guide;
        bool videoCoolingDown;
        bool offered;
        const char* what;
    };
    const Case cases[] = {
        {false, false, true, "a video can play"},
        {true, false, false, "a tutorial runs"},
        {false, true, false, "the video cools down"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.guide)
            GuideMgrTestAccess::Run(GuideType::WelcomeNew);
        else
            GuideMgrTestAccess::Stop();
        if (c.videoCoolingDown) ADMgr::GetInstance().PlayVideoFinish(true);
        // Each sign-in moves the day on, so it is set back to 1. Day 1 pays gold, which lets the
        // reward be read as a plain gold difference.
        data().signInDays = 1;  // few money
        UISignIn* page = Open();
        const int32_t gold = data().gold;
        Press(page->m_btnSignIn.Get());
        const int32_t paid = data().gold - gold;
        EXPECT_GT(paid, 0) << "the reward is paid whether or not a video follows";
        const auto doublingOpen = [this] {
            const UISignInGetReward* doubling = ui().GetPage<UISignInGetReward>();
            return doubling != nullptr && doubling->isOpen;
        };
        EXPECT_FALSE(doublingOpen()) << "not before half a second";
        // With the quarter second in Press this makes 1.25 seconds, well past the half second
        // after which the offer comes.
        StepSeconds(1);
        UISignInGetReward* doubling = ui().GetPage<UISignInGetReward>();
        EXPECT_EQ(doublingOpen(), c.offered);
        if (c.offered) {
            ASSERT_NE(doubling->curDayData, nullptr);
            // Compared with the sign-in page's row and not with signInDays, which the sign-in has
            // already moved on to 2.
            EXPECT_EQ(doubling->curDayData->day(), page->m_curDayData->day());
            EXPECT_EQ(TextOf(doubling->m_bonusName.Get()), Lang("h_item_10"));
            EXPECT_EQ(TextOf(doubling->m_bonusCount.Get()),
                      fmt::format("x{}", MoneyData(paid).GetUnitFormat()));
            // No ads here: the video is refused and the page stays, paying nothing.
            Press(doubling->m_btnDouble.Get());
            StepSeconds(0.5);
            EXPECT_TRUE(doubling->isOpen);
            EXPECT_EQ(data().gold - gold, paid);
            // Called directly in place of a finished video. The day's reward is paid a second
            // time, so 5 times the pay becomes 10 times.
            doubling->RewardResut(true);
            EXPECT_EQ(data().gold - gold, 2 * paid) << "the video pays the day once more";
            EXPECT_FALSE(ADMgr::GetInstance().IsCanPlayVideo()) << "the video's cool-down starts";
            doubling->RewardResut(true);
            EXPECT_EQ(data().gold - gold, 2 * paid) << "one doubled reward per showing";
        }
        // The sign-in page's own double button only closes it.
        StepSeconds(1);
        // The sign-in switched this button off and Press fails on a button that is off, so it is
        // switched on by hand.
        page->m_btnDouble->interactable = true;
        Press(page->m_btnDouble.Get());
        StepSeconds(1);
        EXPECT_FALSE(page->isOpen);
        Close();
        // Ends the cool-down left by this case, so that the next one starts with a playable video
        // unless it asks for a cool-down itself.
        ADMgr::GetInstance().lastAdTime = 0;
        NextDay();
    }
    GuideMgrTestAccess::Stop();
}

}  // namespace
