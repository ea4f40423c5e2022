// The prize wheel: its table read by key, the weighted draws against the weights, the spin's
// result rules (the first spin and the one after two misses win), the free spin used and given
// back after midnight, paid and video spins, the prize granted with the spin and shown by the
// prize page, and the page's buttons through a spin and a tutorial.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "core/GameEvent.h"
#include "core/PlayerDataJson.h"
#include "engine/base/DateTime.h"
#include "engine/base/Random.h"
#include "engine/ui/Button.h"
#include "progression/SlotMgr.h"
#include "progression/SpinMgr.h"
#include "progression/UISlot.h"
#include "progression/UISlotGetReward.h"
#include "services/ADMgr.h"
#include "support/GuideTestAccess.h"
#include "tutorial/GuideMgr.h"
#include "ui/HospitalPagesFixture.h"
#include "ui/UIManager.h"

namespace {

using engine::DateTime;
using engine::DateTimeKind;

class SlotTest : public HospitalPagesTest {
  protected:
    void SetUp() override {
        HospitalPagesTest::SetUp();
        LanguageMgr::GetInstance().SetSystemLanguage(LanguageId::English);
        At(DateTime(2026, 3, 10, 12, 0, 0, DateTimeKind::Local));
        for (GameEvent key : {GameEvent::SlotOnce, GameEvent::UpdateRedDotState})
            QEventSystem::RegisterEvent(key, this, &SlotTest::OnEvent);
    }
    void TearDown() override {
        for (GameEvent key : {GameEvent::SlotOnce, GameEvent::UpdateRedDotState})
            QEventSystem::UnRegisterEvent(key, this, &SlotTest::OnEvent);
        GuideMgrTestAccess::Stop();
        HospitalPagesTest::TearDown();
    }
    void OnEvent(int32_t key, const QEventSystem::Args& args) {
        events.push_back(fmt::format("{}{}{}", engine::ToString(static_cast<GameEvent>(key)),
                                     args.empty() ? "" : " ", args.empty() ? "" : args[0].ToString()));
    }
    std::vector<std::string> events;

    static SlotMgr& slots() { return SlotMgr::GetInstance(); }
    PlayerData& data() { return player().GetData(); }
    void At(DateTime now) {
        clock().Set(now);
        data().latestWallTime = 0;
    }
    static int64_t Local(int y, int mo, int d, int h = 0, int mi = 0, int s = 0) {
        return DateTime(y, mo, d, h, mi, s, DateTimeKind::Local).Ticks();
    }
    // Only the listed rows keep a weight.
    static void OnlyWeights(const std::map<int32_t, int32_t>& weights) {
        SlotMgr& m = slots();
        for (size_t i = 0; i < m.m_itemIdArray.size(); ++i) {
            const auto it = weights.find(m.m_itemIdArray[i]);
            m.m_itemWeightArray[i] = it == weights.end() ? 0 : it->second;
        }
    }
    UISlot* Open() {
        UISlot* page = OpenPage<UISlot>();
        EXPECT_NE(page, nullptr);
        return page;
    }
    // A press runs its handler when the button's press animation ends.
    void Press(engine::Button* button) {
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->interactable) << button->gameObject().name() << " is off";
        button->onClick.Invoke();
        StepSeconds(0.25);
    }
    // Long enough for the three reels to stop (5 s each, the last starting 1 s late).
    void WaitForReels() { StepSeconds(6.5); }
    static bool Open(const UIBase* page) { return page && page->isOpen; }
    static bool ButtonsOn(const UISlot& page) {
        return page.m_btnClose->interactable && page.m_btnCoinSlot->interactable &&
               page.m_btnFreeSlot->interactable;
    }
};

// ---- the table and the draws ---------------------------------------------------------------------

TEST_F(SlotTest, TheTableIsReadByKeyInKeyOrder) {
    SlotMgr& m = slots();
    std::vector<int32_t> keys;
    for (int32_t key = 100; key <= 111; ++key)
        keys.push_back(key);
    EXPECT_EQ(m.m_itemIdArray, keys) << "key 111 comes last, not after 103 as the table lists it";
    EXPECT_EQ(m.totalWeights, 4050);
    EXPECT_EQ(m.getItemData(111)->itemId(), 101);
    EXPECT_EQ(m.getItemData(112), nullptr);
    EXPECT_EQ(m._slotImgArray.size(), 11u) << "every winning row's picture";
    EXPECT_EQ(m.KeyOf(m.getItemData(107)), 107);
}

TEST_F(SlotTest, DrawsFollowTheWeights) {
    // Over the whole table, by chi-square with 6 degrees of freedom (the rows of weight 0 never
    // come): 60 lies far beyond any seed's chance.
    SlotMgr& m = slots();
    constexpr int32_t kDraws = 81000;
    std::map<int32_t, int32_t> seen;
    for (int32_t i = 0; i < kDraws; ++i)
        ++seen[m.KeyOf(m.getRandomItem())];
    double chi = 0;
    for (size_t i = 0; i < m.m_itemIdArray.size(); ++i) {
        const int32_t key = m.m_itemIdArray[i];
        const int32_t weight = m.m_itemWeightArray[i];
        if (weight == 0) {
            EXPECT_EQ(seen[key], 0) << "row " << key << " has no weight";
            continue;
        }
        const double expected = double{kDraws} * weight / m.totalWeights;
        chi += (seen[key] - expected) * (seen[key] - expected) / expected;
    }
    EXPECT_EQ(seen.count(-1), 0u) << "every draw finds a row";
    EXPECT_LT(chi, 60.0);

    // Exact: a single row of weight 1 is drawn every time; the empty row before it never.
    OnlyWeights({{101, 1}});
    for (int32_t i = 0; i < 200; ++i)
        ASSERT_EQ(m.KeyOf(m.getRandomItem()), 101) << "draw " << i;

    // The winning draw leaves the empty row out, however heavy it is.
    OnlyWeights({{100, 1000000}, {110, 1}});
    for (int32_t i = 0; i < 200; ++i)
        ASSERT_EQ(m.KeyOf(m.getRandomValidSlotItem()), 110) << "draw " << i;

    // No weight at all: a miss, without drawing; only the empty row: no winning draw, no hang.
    OnlyWeights({});
    engine::Random copy = engine::SharedRandom();
    EXPECT_EQ(m.getRandomItem(), nullptr);
    EXPECT_EQ(copy.NextUInt(), engine::SharedRandom().NextUInt()) << "nothing was drawn";
    OnlyWeights({{100, 100}});
    EXPECT_EQ(m.getRandomValidSlotItem(), nullptr);
    EXPECT_EQ(m.getRandomSlotSpriteFrame(), std::nullopt);
}

TEST_F(SlotTest, TheFirstSpinAndTheOneAfterTwoMissesWin) {
    UISlot* page = Open();
    OnlyWeights({{100, 1}, {101, 1}});  // a miss every other draw
    ASSERT_EQ(data().slotNum, 0);
    EXPECT_NE(page->GetRandomSlotResultItem(), nullptr) << "the first spin of a save wins";
    int32_t misses = 0;
    int32_t afterTwo = 0;
    for (int32_t spin = 0; spin < 300; ++spin) {
        const bool won = page->GetRandomSlotResultItem() != nullptr;
        if (misses == 2) {
            ++afterTwo;
            EXPECT_TRUE(won) << "spin " << spin << " follows two misses";
        }
        misses = won ? 0 : misses + 1;
        ASSERT_LE(misses, 2);
    }
    EXPECT_GT(afterTwo, 0) << "two misses in a row came up";
    EXPECT_EQ(data().slotNum, 301);
}

// ---- the free spin -------------------------------------------------------------------------------

TEST_F(SlotTest, TheFreeSpinIsUsedWithItsPrizeAndComesBackAfterMidnight) {
    UISlot* page = Open();
    EXPECT_TRUE(Shown(page->m_textFreeSlot.Get())) << "a new player's free spin";
    EXPECT_FALSE(Shown(page->m_imgVideoSlot.Get()));
    EXPECT_EQ(TextOf(page->m_txtCostDiamond.Get()), "x5");
    OnlyWeights({{101, 1}});  // few money
    const int32_t gold = data().gold;
    events.clear();
    Press(page->m_btnFreeSlot.Get());
    EXPECT_EQ(data().spinRewardNum, 0);
    EXPECT_EQ(data().nextSpinResetTime, Local(2026, 3, 11)) << "stamped with the coming midnight";
    EXPECT_EQ(data().gold - gold, 5 * DepartmentMgr::GetInstance().GetAllUnlockDepartsAverageCurePayMoney())
        << "the prize comes with the spin";
    EXPECT_EQ(events, (std::vector<std::string>{"UpdateRedDotState Slot", "UpdateRedDotState SidePanel"}));
    EXPECT_TRUE(page->IsSpinning());
    EXPECT_FALSE(page->m_btnClose->interactable) << "no closing while the reels turn";
    page->OnTouchUp(page->gameObject.Get());
    StepSeconds(0.5);
    EXPECT_TRUE(page->isOpen) << "a tap outside does not close it either";
    EXPECT_FALSE(Shown(page->m_textFreeSlot.Get()));
    EXPECT_TRUE(Shown(page->m_imgVideoSlot.Get())) << "the next spin is a video's";

    WaitForReels();
    EXPECT_FALSE(page->IsSpinning());
    EXPECT_TRUE(ButtonsOn(*page));
    auto* prize = ui().GetPage<UISlotGetReward>();
    ASSERT_TRUE(Open(prize)) << "a win shows the prize page";
    EXPECT_EQ(TextOf(prize->m_bonusName.Get()), Lang("h_item_10"));
    EXPECT_EQ(std::count(events.begin(), events.end(), "SlotOnce "), 1);
    const int32_t won = data().gold;
    Press(prize->m_btnAccept.Get());
    StepSeconds(0.5);
    EXPECT_FALSE(Open(prize));
    EXPECT_EQ(data().gold, won) << "accepting shows the prize; it was granted with the spin";
    ASSERT_EQ(ShownToasts().size(), 1u);

    // The spin comes back with the midnight stamped, read by the guarded clock, on the next refresh.
    struct Step {
        int64_t now;
        int32_t spins;
    };
    for (const Step& s : {Step{Local(2026, 3, 10, 23, 59, 59), 0}, Step{Local(2026, 3, 11, 0, 0, 1), 1}}) {
        At(DateTime(s.now, DateTimeKind::Local));
        page->Refresh();
        EXPECT_EQ(data().spinRewardNum, s.spins) << DateTime(s.now, DateTimeKind::Local).ToString();
    }
    EXPECT_TRUE(Shown(page->m_textFreeSlot.Get()));

    // An old record whose spin was used without a stamp gets the coming midnight.
    data().spinRewardNum = 0;
    data().nextSpinResetTime = 0;
    EXPECT_FALSE(SpinMgr::RefreshTime());
    EXPECT_EQ(data().nextSpinResetTime, Local(2026, 3, 12));
    At(DateTime(Local(2026, 3, 12, 8), DateTimeKind::Local));
    EXPECT_TRUE(SpinMgr::RefreshTime());
    EXPECT_EQ(data().spinRewardNum, 1);
}

// ---- paid and video spins ------------------------------------------------------------------------

TEST_F(SlotTest, APaidSpinIsStoredWithItsPrizeBeforeTheReelsStop) {
    data().spinRewardNum = 0;
    UISlot* page = Open();
    SetDiamonds(4);
    Press(page->m_btnCoinSlot.Get());
    EXPECT_FALSE(page->IsSpinning()) << "too few diamonds";
    EXPECT_EQ(ShownToasts(), std::vector<std::string>{Lang("Diamonds_insufficient")});
    EXPECT_EQ(data().diamond, 4);
    StepSeconds(3);

    SetDiamonds(12);
    OnlyWeights({{110, 1}});  // many money
    const int32_t gold = data().gold;
    const int32_t prize = 20 * DepartmentMgr::GetInstance().GetAllUnlockDepartsAverageCurePayMoney();
    Press(page->m_btnCoinSlot.Get());
    ASSERT_TRUE(page->IsSpinning());
    // The game is left while the reels turn: the store already holds the price and the prize.
    const auto stored = PlayerDataJson::Read(engine::Platform::Get().store().GetString(PlayerMgr::kStoreKey));
    ASSERT_TRUE(stored.data);
    EXPECT_EQ(stored.data->diamond, 7);
    EXPECT_EQ(stored.data->gold, gold + prize);
    EXPECT_EQ(stored.data->slotNum, 1);
    WaitForReels();
    EXPECT_EQ(data().gold, gold + prize);
}

TEST_F(SlotTest, AVideoSpinNeedsAWatchedVideo) {
    data().spinRewardNum = 0;
    data().slotNum = 5;
    UISlot* page = Open();
    EXPECT_EQ(TextOf(page->m_imgVideoSlotText.Get()), Lang("kq_slot05"));
    // No ads here: the video is refused, and nothing spins.
    Press(page->m_btnFreeSlot.Get());
    EXPECT_FALSE(page->IsSpinning());
    OnlyWeights({{100, 1}});  // a miss
    events.clear();
    page->PlayComplete(true);
    EXPECT_TRUE(page->IsSpinning());
    EXPECT_FALSE(ADMgr::GetInstance().IsCanPlayVideo()) << "the video's cool-down starts";
    EXPECT_EQ(TextOf(page->m_imgVideoSlotText.Get()), Lang("Video_buffing_01"));
    EXPECT_EQ(page->m_btnFreeSlot->gameObject().GetComponent<engine::Image>()->spriteName, "kq_button15");
    WaitForReels();
    EXPECT_FALSE(Open(ui().GetPage<UISlotGetReward>())) << "a miss shows no prize page";
    EXPECT_EQ(ShownToasts(), std::vector<std::string>{Lang("kq_slotfail")});
    EXPECT_EQ(events, std::vector<std::string>{"SlotOnce "});
    StepSeconds(3);
    Press(page->m_btnFreeSlot.Get());
    EXPECT_EQ(ShownToasts(), std::vector<std::string>{Lang("Video_buffing_02")}) << "cooling down";
    EXPECT_FALSE(page->IsSpinning());
}

// ---- the prize page and the tutorial -------------------------------------------------------------

TEST_F(SlotTest, ThePrizePageShowsThePrizeOnceHoweverItCloses) {
    using Close = void (*)(UISlotGetReward&);
    const Close closes[] = {
        [](UISlotGetReward& p) { p.m_btnClose->onClick.Invoke(); },
        [](UISlotGetReward& p) { p.m_btnAccept->onClick.Invoke(); },
        [](UISlotGetReward& p) { p.OnTouchUp(p.gameObject.Get()); },
    };
    for (const Close close : closes) {
        UISlotGetReward* page = OpenPage<UISlotGetReward>(engine::Value(111));
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(TextOf(page->m_bonusValue.Get()), "x5");
        const int32_t diamonds = data().diamond;
        close(*page);
        page->OnAccept();  // a second accept in the same showing
        StepSeconds(1);
        EXPECT_FALSE(page->isOpen);
        EXPECT_EQ(data().diamond, diamonds);
        EXPECT_EQ(ShownToasts().size(), 1u);
        StepSeconds(3);
    }
}

TEST_F(SlotTest, ASpinDuringATutorialGrantsAtOnceAndLeavesThePageUsable) {
    UISlot* page = Open();
    GuideMgrTestAccess::Run(GuideType::WelcomeNew);
    OnlyWeights({{102, 1}});  // five diamonds
    const int32_t diamonds = data().diamond;
    events.clear();
    Press(page->m_btnFreeSlot.Get());
    EXPECT_EQ(data().diamond, diamonds + 5);
    WaitForReels();
    EXPECT_FALSE(Open(ui().GetPage<UISlotGetReward>()));
    EXPECT_EQ(std::count(events.begin(), events.end(), "SlotOnce "), 0) << "no count during a tutorial";
    EXPECT_TRUE(ButtonsOn(*page)) << "the page can be used, and closed, again";
    EXPECT_EQ(data().diamond, diamonds + 5);
}

TEST_F(SlotTest, AWheelClosedByATutorialMidSpinKeepsThePrizeAndSpinsAgain) {
    UISlot* page = Open();
    OnlyWeights({{102, 1}});  // five diamonds
    const int32_t diamonds = data().diamond;
    Press(page->m_btnFreeSlot.Get());
    ASSERT_TRUE(page->IsSpinning());
    GuideMgrTestAccess::Run(GuideType::WelcomeNew);
    ui().GuideCloseOtherPages();  // a starting tutorial closes the pages
    WaitForReels();
    EXPECT_FALSE(page->isOpen);
    EXPECT_EQ(data().diamond, diamonds + 5);
    GuideMgrTestAccess::Stop();
    page = Open();
    EXPECT_FALSE(page->IsSpinning());
    EXPECT_TRUE(ButtonsOn(*page));
    SetDiamonds(5);
    Press(page->m_btnCoinSlot.Get());
    EXPECT_TRUE(page->IsSpinning()) << "the next spin turns";
}

}  // namespace
