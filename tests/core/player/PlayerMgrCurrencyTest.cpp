/*
 * Checks how gold, diamonds and honor are added, spent, refused and announced, and how items turn
 * into them. Cases start from a freshly loaded record, which holds 2000 gold, with a listener on
 * the three currency events, so expected amounts build on 2000. A toast leaves an Info line
 * beginning with "toast:" in the captured log, so a case clears the log before it asserts that no
 * toast came.
 */
#include <gtest/gtest.h>

#include <climits>

#include "core/ItemMgr.h"
#include "core/MoneyData.h"
#include "core/player/PlayerFixture.h"
#include "engine/base/Log.h"
#include "localisation/LanguageMgr.h"

namespace {

// What a toast of this key shows in the current language.
std::string Text(const std::string& key) {
    return LanguageMgr::GetInstance().GetLanguageText(key);
}

using engine::log::Level;

class PlayerCurrencyTest : public PlayerTest {
  protected:
    void SetUp() override {
        PlayerTest::SetUp();
        player().InitOrLoadData();
        // Registered after the load, so nothing sent while loading can end up in the expected
        // lists.
        Listen({GameEvent::GoldChanged, GameEvent::DiamondChanged, GameEvent::HonorChanged});
    }
};

TEST_F(PlayerCurrencyTest, GoldIsAddedAndSpentByMagnitude) {
    EXPECT_FALSE(player().ConsumeGold(2001, true));
    EXPECT_EQ(player().Gold(), 2000);
    EXPECT_TRUE(engine::log::Contains(Level::Info, "toast: h_tip07"));
    ClearLog();
    EXPECT_FALSE(player().ConsumeGold(2001, false));
    EXPECT_FALSE(engine::log::Contains(Level::Info, "toast:")) << "no toast without autoTips";

    // The sign of the argument is dropped on both calls: 2000 + 50 - 30 = 2020. The events carry
    // the signed change that was applied, not the argument.
    player().AddGold(-50);
    EXPECT_TRUE(player().ConsumeGold(-30, true));
    EXPECT_EQ(player().Gold(), 2020);
    EXPECT_EQ(events, (std::vector<std::string>{"GoldChanged [50]", "GoldChanged [-30]"}));
    EXPECT_EQ(Writes(), 0) << "gold changes do not save";
}

TEST_F(PlayerCurrencyTest, GoldStopsAtTheIntRange) {
    player().AddGold(INT_MAX);
    // INT_MIN has no positive counterpart in an int, so taking its magnitude needs as much care as
    // the sum, which the line before already pushes past the top.
    player().AddGold(INT_MIN);
    EXPECT_EQ(player().Gold(), INT_MAX);
}

TEST_F(PlayerCurrencyTest, DiamondsSaveAndAnnounce) {
    player().AddDiamond(10);
    player().AddDiamond(-5);
    EXPECT_EQ(player().Diamond(), 5);
    EXPECT_TRUE(player().ConsumeDiamond(-5));
    EXPECT_EQ(player().Diamond(), 0);
    EXPECT_FALSE(player().ConsumeDiamond(1));
    EXPECT_TRUE(engine::log::Contains(Level::Info, "toast: " + Text("Diamonds_insufficient")));
    // Here the sign counts, unlike with gold. Taking 3 from 0 changes nothing, yet an event is
    // still sent and carries the applied change, 0.
    player().AddDiamond(-3);
    EXPECT_EQ(player().Diamond(), 0) << "diamonds never go below none";
    EXPECT_EQ(events, (std::vector<std::string>{"DiamondChanged [10]", "DiamondChanged [-5]",
                                                "DiamondChanged [-5]", "DiamondChanged [0]"}));
    EXPECT_EQ(Writes(), 1) << "the first diamond change writes, the others wait";
}

TEST_F(PlayerCurrencyTest, GoldAndDiamondTogetherSpendNothingWhenShort) {
    player().AddDiamond(3);
    events.clear();
    ClearLog();
    // Being short of one currency refuses the whole price: first 3 diamonds against 4, then 2000
    // gold against 2001. The other currency would have been enough each time and must stay
    // untouched.
    EXPECT_FALSE(player().ConsumeGoldAndDiamond(100, 4));
    EXPECT_FALSE(player().ConsumeGoldAndDiamond(2001, 1));
    EXPECT_TRUE(events.empty());
    EXPECT_FALSE(engine::log::Contains(Level::Info, "toast:"));
    ExpectError("a price is never negative");
    EXPECT_FALSE(player().ConsumeGoldAndDiamond(-100, 0)) << "a negative price is a data error";
    EXPECT_FALSE(player().ConsumeGoldAndDiamond(100, -3));
    EXPECT_TRUE(events.empty()) << "nothing is charged for a negative price";
    EXPECT_TRUE(player().ConsumeGoldAndDiamond(100, 3));
    EXPECT_EQ(player().Gold(), 1900);
    EXPECT_EQ(player().Diamond(), 0);
}

TEST_F(PlayerCurrencyTest, HonorAndItems) {
    player().AddHonor(4);
    EXPECT_FALSE(player().ConsumeHonor(5));
    EXPECT_TRUE(player().ConsumeHonor(4));
    EXPECT_EQ(events, (std::vector<std::string>{"HonorChanged [4]", "HonorChanged [-4]"}));

    // 2000 + 2 x 1000 = 4000 gold.
    EXPECT_TRUE(player().GetItemToPlayerData(200, 2));  // fixed gold 1000
    EXPECT_EQ(player().Gold(), 4000);
    EXPECT_TRUE(player().GetItemToPlayerData(101, 1));  // five diamonds
    EXPECT_EQ(player().Diamond(), 5);
    EXPECT_TRUE(player().GetItemToPlayerData(104, 1)) << "a doctor pack grants nothing but is known";
    EXPECT_FALSE(player().GetItemToPlayerData(999, 1));
}

TEST_F(PlayerCurrencyTest, ItemGrantShowsItsToast) {
    ItemMgr& items = ItemMgr::GetInstance();
    EXPECT_TRUE(items.GetItemToUserData(201));
    // Item 201 brings 2000 gold on top of the starting 2000. Its toast shows that amount in unit
    // format.
    EXPECT_EQ(player().Gold(), 4000);
    EXPECT_TRUE(engine::log::Contains(
        Level::Info, "toast: " + Text("h_item_01") + " x " + MoneyData(2000).GetUnitFormat()));
    EXPECT_TRUE(items.GetItemToUserData(103)) << "a recruiting ticket shows its toast and grants nothing";
    EXPECT_TRUE(engine::log::Contains(Level::Info, "toast: " + Text("h_item_04") + " x 1"));
    ClearLog();
    // An unknown id is refused without a toast, and each lookup has its own answer for it: -1, 0,
    // an empty name or a null sprite.
    EXPECT_FALSE(items.GetItemToUserData(7));
    EXPECT_FALSE(engine::log::Contains(Level::Info, "toast:"));
    EXPECT_EQ(items.GetItemType(7), -1);
    EXPECT_EQ(items.GetItemMount(7), 0);
    EXPECT_EQ(items.GetItemName(7), "");
    EXPECT_EQ(items.GetItemSprite(7), nullptr);
    EXPECT_TRUE(items.IsGoldType(100));
    EXPECT_FALSE(items.IsGoldType(101));
}

}  // namespace
