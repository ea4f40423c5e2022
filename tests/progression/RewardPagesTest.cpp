// The offline-earnings, reward list and level-up pages: what they show, what each way of closing
// pays, once per showing, the second offer of the offline gold, and tutorials closing them.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "characters/RoleMgr.h"
#include "core/GameEvent.h"
#include "core/LevelMgr.h"
#include "core/MoneyData.h"
#include "core/PlayerMgr.h"
#include "core/QEventSystem.h"
#include "engine/base/Format.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "localisation/LanguageMgr.h"
#include "progression/RewardType.h"
#include "progression/UIGetRewards.h"
#include "progression/UILevelUpRewards.h"
#include "progression/UIOffline.h"
#include "services/ADMgr.h"
#include "support/BusRecorder.h"
#include "support/GuideTestAccess.h"
#include "tutorial/GuideMgr.h"
#include "ui/HospitalPagesFixture.h"

namespace {

using engine::Value;

// Each test opens a page through the hospital fixture, copies the balances, closes the page in one
// or more ways, lets time run and compares the differences. SetUp puts an event recorder on the
// bus and insists on a pay above zero, because the reward list and level-up amounts are multiples
// of it. The recorded events are reached through static calls and not held by the fixture, so they
// are cleared before each test. Tests that switch a tutorial on switch it off at their end, since
// this class has no TearDown of its own.
class RewardPagesTest : public HospitalPagesTest {
  protected:
    using Bus = testing_support::BusRecorder<RewardPagesTest>;
    void SetUp() override {
        HospitalPagesTest::SetUp();
        LanguageMgr::GetInstance().SetSystemLanguage(LanguageId::English);
        Bus::events().clear();
        for (GameEvent key : {GameEvent::DoubleOfflineReward, GameEvent::GetRewardFinish})
            QEventSystem::RegisterEvent(key, &Bus::Record);
        // At a pay of 0 the expected multiples would be 0 too, and gold checks would pass without
        // a payment; a fatal failure here keeps the test body from running.
        ASSERT_GT(Pay(), 0);
    }
    int32_t Gold() { return player().GetData().gold; }
    int32_t Diamonds() { return player().GetData().diamond; }
    static int32_t Queued() { return RoleMgr::GetInstance().QueuePatientNum; }
    static int32_t Pay() { return DepartmentMgr::GetInstance().GetAllUnlockDepartsAverageCurePayMoney(); }
    static void Guide(bool on) {
        if (on)
            GuideMgrTestAccess::Run(GuideType::FixEquipment);
        else
            GuideMgrTestAccess::Stop();
    }
    // An event without an argument still adds an empty Value, so the size of the result is the
    // number of offers and a missing amount shows up in the comparison.
    static std::vector<Value> Offers() {
        std::vector<Value> amounts;
        for (const auto& e : Bus::EventsOf(GameEvent::DoubleOfflineReward))
            amounts.push_back(e.args.empty() ? Value() : e.args[0]);
        return amounts;
    }
    static Value List(std::vector<int32_t> ids) {
        std::vector<Value> values(ids.begin(), ids.end());
        return Value::Record(std::move(values));
    }
    // The shown cells of a page's cell list, as "text" each.
    template <class Cells>
    static std::vector<std::string> ShownTexts(const Cells& cells, const char* child) {
        std::vector<std::string> texts;
        for (const auto& cell : cells) {
            // Spare cells stay in the list but hidden, so only active ones count: four cells with
            // one active give one text.
            if (!cell || !cell->activeSelf()) continue;
            const engine::Transform* t = cell->transform().Find(child);
            texts.push_back(t ? TextOf(t->gameObject().GetComponent<engine::Text>()) : "<none>");
        }
        return texts;
    }
};

// ---- offline earnings ----------------------------------------------------------------------

TEST_F(RewardPagesTest, EveryWayOfClosingTheOfflinePagePaysOnce) {
    using Close = void (*)(UIOffline&);
    const struct {
        const char* way;
        Close close;
    } ways[] = {
        {"accept", [](UIOffline& p) { p.OnBtnAccept("btn_accept"); }},
        {"close button", [](UIOffline& p) { p.OnBtnClose("btn_close"); }},
        {"tap outside", [](UIOffline& p) { p.OnTouchCloseMe(); }},
        {"all three at once",
         [](UIOffline& p) {
             // No time passes between the three calls, so the later two reach a page that is
             // already closing; the total must still be 1234 and not 3702.
             p.OnBtnAccept("btn_accept");
             p.OnBtnClose("btn_close");
             p.OnTouchCloseMe();
         }},
    };
    for (const auto& w : ways) {
        SCOPED_TRACE(w.way);
        UIOffline* page = OpenPage<UIOffline>(Value(1234));
        ASSERT_TRUE(ui().IsActive<UIOffline>());
        EXPECT_EQ(TextOf(page->m_count.Get()), "x1,234");
        const int32_t gold = Gold();
        // Zeroed so that the comparison with the clock below holds only if closing the page wrote
        // a new stamp.
        player().GetData().lastOffLineTime = 0;
        w.close(*page);
        EXPECT_EQ(Gold(), gold) << "paid once the page has closed";
        StepSeconds(1);
        EXPECT_FALSE(ui().IsActive<UIOffline>());
        EXPECT_EQ(Gold() - gold, 1234);
        EXPECT_EQ(player().GetData().lastOffLineTime, player().WallClockNow().Ticks());
        page->OnTouchCloseMe();
        StepSeconds(1);
        EXPECT_EQ(Gold() - gold, 1234) << "a late tap pays nothing more";
    }
}

TEST_F(RewardPagesTest, TheSecondOfferFollowsOnlyWhenNoVideoCanBePlayed) {
    ASSERT_TRUE(ADMgr::GetInstance().IsCanPlayVideo());
    OpenPage<UIOffline>(Value(500))->OnBtnAccept("");
    StepSeconds(1);
    EXPECT_TRUE(Offers().empty()) << "a video can be played: no offer";

    ADMgr::GetInstance().PlayVideoFinish(true);  // the cool-down runs
    ASSERT_FALSE(ADMgr::GetInstance().IsCanPlayVideo());
    OpenPage<UIOffline>(Value(700))->OnBtnClose("");
    StepSeconds(1);
    // The recorder has been filling since SetUp, so a list holding 700 alone also shows that the
    // page with 500 made no late offer.
    EXPECT_EQ(Offers(), std::vector<Value>{Value(700)}) << "the same amount, offered once";
}

TEST_F(RewardPagesTest, ATutorialClosingTheOfflinePageKeepsTheGoldWithoutAnOffer) {
    // While the video cools down, an ordinary close brings the second offer, as the test above
    // shows, so the empty offer lists here are the tutorial's doing.
    ADMgr::GetInstance().PlayVideoFinish(true);
    OpenPage<UIOffline>(Value(900));
    const int32_t gold = Gold();
    Guide(true);
    ui().ClosePage("UIOffline", nullptr);  // as a starting tutorial closes the pop-ups
    StepSeconds(1);
    EXPECT_EQ(Gold() - gold, 900);
    EXPECT_TRUE(Offers().empty());

    // Shown while a tutorial runs: it closes at once, still paying.
    OpenPage<UIOffline>(Value(300));
    EXPECT_FALSE(ui().IsActive<UIOffline>());
    EXPECT_EQ(Gold() - gold, 1200);
    EXPECT_TRUE(Offers().empty());
    Guide(false);
}

// ---- reward list ---------------------------------------------------------------------------

TEST_F(RewardPagesTest, TheRewardListShowsEachIdAndGrantsTheListOnce) {
    // 100 stands twice to show that equal ids are not merged: each entry pays 5 times the pay, 10
    // times in all. The other two ids bring 5 diamonds and 5 queued patients between them.
    UIGetRewards* page = OpenPage<UIGetRewards>(List({100, 100, 202, 107}));
    ASSERT_TRUE(ui().IsActive<UIGetRewards>());
    const std::string five = fmt::format("x{}", MoneyData(5 * Pay()).GetUnitFormat());
    EXPECT_EQ(ShownTexts(page->items, "Text"), (std::vector<std::string>{five, five, "x5", "x5"}));
    const int32_t gold = Gold(), diamonds = Diamonds(), queued = Queued();
    page->OnBtnOK("");
    page->OnTouchCloseMe();
    StepSeconds(1);
    EXPECT_EQ(Gold() - gold, 10 * Pay()) << "the same id twice is granted twice, the list once";
    EXPECT_EQ(Diamonds() - diamonds, 5);
    EXPECT_EQ(Queued() - queued, 5);
    ASSERT_EQ(Bus::EventsOf(GameEvent::GetRewardFinish).size(), 1u);
    EXPECT_EQ(Bus::EventsOf(GameEvent::GetRewardFinish)[0].args,
              std::vector<Value>{Value(RewardType::TimeTuresure)});

    // Shown again with fewer ids: the spare cells hide; an unknown id shows x0 and adds nothing.
    page = OpenPage<UIGetRewards>(List({999}));
    EXPECT_EQ(ShownTexts(page->items, "Text"), std::vector<std::string>{"x0"});
    EXPECT_EQ(page->items.size(), 4u) << "the cells are kept";
    page->OnBtnOK("");
    StepSeconds(1);
    EXPECT_EQ(Gold() - gold, 10 * Pay());
}

// ---- level-up rewards ----------------------------------------------------------------------

TEST_F(RewardPagesTest, TheLevelUpPageShowsAndClaimsTheLevelJustCompleted) {
    // Row 1: 5 x the pay and the Patient item; row 2: 6 x the pay and one diamond.
    UILevelUpRewards* page = OpenPage<UILevelUpRewards>(Value(2));
    // The page uses the template itself as its first cell and keeps only the further cells in
    // m_dupItems, so the two are joined, template first, to get the texts in reward order.
    std::vector<engine::Ref<engine::GameObject>> cells{page->m_itemPrefab};
    cells.insert(cells.end(), page->m_dupItems.begin(), page->m_dupItems.end());
    EXPECT_EQ(ShownTexts(cells, "txt_count"),
              (std::vector<std::string>{fmt::format("x{}", MoneyData(5 * Pay()).GetUnitFormat()), "x5"}));
    EXPECT_EQ(ShownTexts(cells, "txt_name"),
              (std::vector<std::string>{Lang("h_eventname_04"), Lang("h_item_08")}));
    // The page is given the level reached and pays the row of the level before it: 2 claims row 1,
    // 3 claims row 2.
    const int32_t gold = Gold(), diamonds = Diamonds(), queued = Queued();

    // A second level-up while it shows: the first level is claimed, the new one shown.
    ui().ShowPage<UILevelUpRewards>(Value(3));
    StepSeconds(0.5);
    EXPECT_EQ(Gold() - gold, 5 * Pay());
    EXPECT_EQ(page->m_rewardLevel, 3);
    // Row 2 has two rewards, shown by the template and one copy; a size of 2 would mean that row
    // 1's copy was left behind.
    EXPECT_EQ(page->m_dupItems.size(), 1u) << "the first level's copies are gone";
    page->OnBtnOK("");
    StepSeconds(2.5);
    EXPECT_FALSE(ui().IsActive<UILevelUpRewards>());
    // 5 times the pay from row 1 and 6 times from row 2. The diamond checked next comes from row
    // 2, the five patients from row 1.
    EXPECT_EQ(Gold() - gold, 11 * Pay());
    EXPECT_EQ(Diamonds() - diamonds, 1);
    EXPECT_EQ(Queued() - queued, 5);
    EXPECT_TRUE(page->m_dupItems.empty());

    // A close that claimed leaves nothing to claim again; a level without a row claims nothing.
    OpenPage<UILevelUpRewards>(Value(9999));
    // The pointer from the first showing is used again, so this relies on the manager reopening
    // the same page object.
    page->OnBtnOK("");
    StepSeconds(2.5);
    EXPECT_EQ(Gold() - gold, 11 * Pay());
}

TEST_F(RewardPagesTest, ALevelUpPageShownDuringATutorialClosesAndClaims) {
    const int32_t gold = Gold();
    Guide(true);
    OpenPage<UILevelUpRewards>(Value(3));
    EXPECT_FALSE(ui().IsActive<UILevelUpRewards>());
    // The test neither closes the page nor steps time after opening it: showing it is enough to
    // claim row 2, 6 times the pay.
    EXPECT_EQ(Gold() - gold, 6 * Pay());
    Guide(false);
}

}  // namespace
