// The trophy pages: the list's rows (level, progress, the reward button), the reward pop-up that
// collects once per showing, and the details with their bar.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "core/GameEvent.h"
#include "core/QEventSystem.h"
#include "progression/RedDotMgr.h"
#include "progression/RedDotType.h"
#include "progression/TrophyItemCell.h"
#include "progression/TrophyMgr.h"
#include "progression/UITrophy.h"
#include "progression/UITrophyDetails.h"
#include "progression/UITrophyRewards.h"
#include "support/ShownToasts.h"
#include "ui/HospitalPagesFixture.h"
#include "ui/UIManager.h"

namespace {

using engine::Value;

// Drives the trophy list, reward pop-up and details page against real TrophyMgr state and checks
// what their widgets show. Each test writes counts and claimed levels straight into the player's
// data, opens a page, then compares its texts, sliders and buttons with worked figures. Rows are
// found through the manager's sorted index, so a key has to be looked up again after anything that
// re-sorts the list. Payment comes half a second after a tap, so the tests that claim step time
// before reading balances. The counter below is shared by the process, and the pop-up test resets
// it for each case.
int32_t s_rewardsSent = 0;
void CountReward(int32_t, const QEventSystem::Args&) {
    ++s_rewardsSent;
}

// Setting English in SetUp matters because the tests compare literal English texts such as "Cure
// Master!". The trophies() call there makes sure the manager exists before a test writes any
// trophy data.
class TrophyPageTest : public HospitalPagesTest {
  protected:
    void SetUp() override {
        HospitalPagesTest::SetUp();
        LanguageMgr::GetInstance().SetSystemLanguage(LanguageId::English);
        trophies();
    }
    static TrophyMgr& trophies() { return TrophyMgr::GetInstance(); }
    // Replaces the whole record, so a claimed level left by an earlier case cannot leak into the
    // next. The data is written behind the manager's back: unlike AddTrophyCount, nothing here
    // goes through TrophyMgr.
    void Set(const std::string& key, int32_t count, int32_t claimed = 0) {
        player().GetTrophyData()[key] = TrophyData{count, claimed};
    }
    static int32_t IndexOf(const std::string& key) { return trophies().GetTrophyIndex(key); }
    // The row showing the trophy, once the list is sorted.
    static TrophyItemCell* RowOf(UITrophy& page, const std::string& key) {
        // The list is addressed by position, so the index has to be fresh. A row pointer taken
        // before a re-sort may afterwards show another trophy.
        return page.m_achieveList->GetItemByIndex<TrophyItemCell>(IndexOf(key));
    }
};

TEST_F(TrophyPageTest, RowsShowLevelProgressAndTheRewardButton) {
    Set("123_-1", 10);         // level 1 done, unpaid: 10 of 40
    Set("100_-1", 68000, 20);  // the maximum, all paid
    Set("120_-1", 54, 3);      // three levels done and paid: 54 of 96
    UITrophy* page = OpenPage<UITrophy>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(IndexOf("123_-1"), 0) << "the claimable trophy heads the list";
    EXPECT_EQ(IndexOf("100_-1"), 1) << "then the fullest";

    // The level text is the level being worked on, one above the completed ones, while boxLevel is
    // the next level to be paid, claimed + 1. For 123_-1 with one level done and none paid these
    // differ: "2" against "1".
    struct Case {
        const char* key;
        const char* level;  // "" for hidden
        const char* percent;
        float bar;
        bool reward;
        const char* boxLevel;
    };
    // Held in a named string because the table keeps only its c_str() pointer. It is read after
    // the page has opened, when the three trophies with progress have been sorted ahead of it.
    const std::string untouched = trophies().GetTrophyKey(5);
    // The bar follows the whole percentage, not the exact fraction: 54 of 96 is 0.5625, which
    // shows as 56% and a bar of 0.56. The exact value would miss the 0.001 tolerance below.
    const Case cases[] = {
        {"123_-1", "2", "25%", 0.25f, true, "1"},
        {"100_-1", "", "Max", 1.0f, false, "21"},
        {"120_-1", "4", "56%", 0.56f, false, "4"},
        {untouched.c_str(), "1", "0%", 0.0f, false, "1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        TrophyItemCell* row = RowOf(*page, c.key);
        ASSERT_NE(row, nullptr);
        // At the maximum there is no next level, so the label is hidden. Its text is compared only
        // when it is visible.
        EXPECT_EQ(Shown(row->m_level.Get()), *c.level != '\0');
        if (*c.level) {
            EXPECT_EQ(TextOf(row->m_level.Get()), c.level);
        }
        EXPECT_EQ(TextOf(row->m_percent.Get()), c.percent);
        EXPECT_NEAR(row->m_slider->value(), c.bar, 0.001f);
        EXPECT_EQ(Shown(row->m_rewardBg.Get()), c.reward);
        EXPECT_EQ(TextOf(row->m_boxLevel.Get()), c.boxLevel);
        EXPECT_EQ(TextOf(row->m_name.Get()), trophies().GetTrophyName(IndexOf(c.key)));
    }
    EXPECT_EQ(TextOf(RowOf(*page, "100_-1")->m_name.Get()), "Cure Master!");
    EXPECT_EQ(RowOf(*page, "100_-1")->m_iconBg->spriteName, "h_trophy_base05");
    EXPECT_EQ(RowOf(*page, "100_-1")->m_levelBg->spriteName, "h_rarepatent_icon");
    EXPECT_EQ(RowOf(*page, untouched)->m_iconBg->spriteName, "h_trophy_base01");

    // A count that completes a level rebuilds the list: the trophy moves up with its reward.
    trophies().AddTrophyCount("120_-1", 42);
    StepFrames(1);
    // 54 + 42 = 96 meets the fourth level's target exactly, so reaching the target is enough. With
    // level 4 unpaid the trophy becomes claimable and passes 123_-1, which is claimable at a lower
    // level.
    EXPECT_EQ(IndexOf("120_-1"), 0) << "claimable at level 5 comes before level 2";
    // Looked up again, since the row that showed this trophy before the rebuild is no longer its
    // position.
    TrophyItemCell* moved = RowOf(*page, "120_-1");
    ASSERT_NE(moved, nullptr);
    EXPECT_TRUE(Shown(moved->m_rewardBg.Get()));
    EXPECT_TRUE(moved->m_rotateTweener.IsActive()) << "the light spins";
}

TEST_F(TrophyPageTest, ThePopUpCollectsOncePerShowing) {
    struct Case {
        const char* name;
        int32_t count;
        int32_t claimed;
        bool outsideFirst;  // the backdrop, then OK
        int32_t gold;
        int32_t diamonds;
        size_t entries;
        std::string toast;
    };
    const Case cases[] = {
        {"levels 4 and 5, OK then outside", 500, 3, false, 2200 + 3000, 0, 1,
         "Claimed the rewards of 2 levels!"},
        {"level 5, outside then OK", 500, 4, true, 3000, 0, 1, "Claimed the Level 5 reward of Cure Master!!"},
        {"levels 6 to 8 pay diamonds too", 2000, 5, false, 4000 + 5000 + 6000, 3, 2,
         "Claimed the rewards of 3 levels!"},
    };
    // Registered once, outside the loop, so that one claim raises the counter by one in each case.
    QEventSystem::RegisterEvent(GameEvent::GetTrophyReward, &CountReward);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        s_rewardsSent = 0;
        // Count and claimed level together decide what is due: 500 cures complete level 5, so with
        // 3 claimed the pop-up covers levels 4 and 5, and with 4 claimed only level 5. Zeroing the
        // balances lets the later checks compare them directly with the payout.
        Set("100_-1", c.count, c.claimed);
        SetGold(0);
        SetDiamonds(0);
        // The same index is used again after the claim, so this test relies on the trophy keeping
        // its place while the pop-up is open.
        const int32_t index = IndexOf("100_-1");
        UITrophyRewards* popUp = OpenPage<UITrophyRewards>(Value(index));
        ASSERT_NE(popUp, nullptr);
        EXPECT_EQ(popUp->m_minRewardLv, c.claimed + 1);
        EXPECT_EQ(popUp->m_maxRewardLv, trophies().GetTrophyLevel(index, true));
        // The prefab itself shows the first entry and m_dupItems holds the further ones. Gold
        // alone needs no copy; gold with diamonds needs one, giving 1 + 1 = 2.
        EXPECT_EQ(1 + popUp->m_dupItems.size(), c.entries);
        EXPECT_EQ(TextOf(popUp->m_level.Get()), std::to_string(popUp->m_maxRewardLv));
        auto* firstCount =
            popUp->m_itemPrefab->transform().Find("txt_count")->gameObject().GetComponent<engine::Text>();
        // Built with the game's own money format, so the check is on the amount and not on how
        // digits are grouped.
        const std::string gold = std::string("x").append(TrophyWidgets::Money(c.gold));
        EXPECT_EQ(TextOf(firstCount), gold);

        if (c.outsideFirst)
            popUp->OnTouchUp(popUp->gameObject.Get());
        else
            popUp->m_btn_ok->onClick.Invoke();
        StepSeconds(0.2);  // the button's press animation
        // Either way of closing has to lock the OK button, including a tap on the backdrop that
        // never touched it.
        EXPECT_FALSE(popUp->m_btn_ok->interactable);
        // The second tap, within the half second before the claim.
        if (c.outsideFirst)
            popUp->m_btn_ok->onClick.Invoke();
        else
            popUp->OnTouchUp(popUp->gameObject.Get());
        const auto toasts = testing_support::ShownToasts();
        EXPECT_EQ(std::count(toasts.begin(), toasts.end(), c.toast), 1) << "one toast";
        // Only 0.2 seconds have passed since the first tap, so the toast is already out while the
        // claimed level is still the old one.
        EXPECT_EQ(trophies().GetTrophyClaimedLevel(index), c.claimed) << "paid after half a second";
        StepSeconds(1.5);
        // A second payment would show as double the amount, for example 10400 in place of 5200 in
        // the first case.
        EXPECT_EQ(player().GetData().gold, c.gold) << "paid once";
        EXPECT_EQ(s_rewardsSent, 1) << "claimed once";
        EXPECT_EQ(player().GetData().diamond, c.diamonds);
        // The pop-up is read after it has closed, so closing must leave the page object and its
        // level range in place.
        EXPECT_EQ(trophies().GetTrophyClaimedLevel(index), popUp->m_maxRewardLv);
        EXPECT_FALSE(popUp->isOpen);
        EXPECT_TRUE(popUp->m_dupItems.empty()) << "the copies go with the page";
    }
    // Handlers outlive the test in the shared event system, so the same function pointer is taken
    // out again here.
    QEventSystem::UnRegisterEvent(GameEvent::GetTrophyReward, &CountReward);
}

TEST_F(TrophyPageTest, AClaimResortsTheListAndTheLastOnePutsTheDotOut) {
    Set("104_-1", 10);  // levels 1 and 2 done: L 3
    Set("123_-1", 10);  // level 1 done: L 2
    engine::GameObject& dot = engine::GameObject::Create("dot");
    RedDotMgr::GetInstance().RegisterRedDot(RedDotType::Trophy, &dot);
    // The dot is refreshed explicitly here and in claimTop, so the checks on it don't depend on
    // when the game would do so itself.
    RedDotMgr::GetInstance().UpdateRedDot(RedDotType::Trophy);
    EXPECT_TRUE(dot.activeSelf());
    UITrophy* page = OpenPage<UITrophy>();
    ASSERT_EQ(IndexOf("104_-1"), 0);
    ASSERT_EQ(IndexOf("123_-1"), 1);
    // Opens whatever stands at index 0, so the second call reaches 123_-1 only if the first claim
    // re-sorted the list. The 1.5 seconds cover the delay before payment and the closing of the
    // pop-up.
    const auto claimTop = [&] {
        UITrophyRewards* popUp = OpenPage<UITrophyRewards>(Value(0));
        popUp->m_btn_ok->onClick.Invoke();
        StepSeconds(1.5);
        RedDotMgr::GetInstance().UpdateRedDot(RedDotType::Trophy);
    };
    claimTop();
    EXPECT_EQ(trophies().GetTrophyClaimedLevel("104_-1"), 2);
    EXPECT_EQ(IndexOf("123_-1"), 0) << "the list was sorted again on the reward";
    EXPECT_EQ(IndexOf("104_-1"), 1);
    EXPECT_FALSE(Shown(RowOf(*page, "104_-1")->m_rewardBg.Get()));
    EXPECT_TRUE(Shown(RowOf(*page, "123_-1")->m_rewardBg.Get()));
    // One trophy is still unpaid, so the dot has to stay lit until the second claim.
    EXPECT_TRUE(dot.activeSelf());
    claimTop();
    EXPECT_EQ(trophies().GetTrophyClaimedLevel("123_-1"), 1);
    EXPECT_FALSE(dot.activeSelf());
}

TEST_F(TrophyPageTest, TheDetailsShowTheTargetAndAnEmptyBarWithoutOne) {
    struct Case {
        const char* name;
        int32_t count;
        int32_t index;  // -2: the trophy's own
        const char* figures;
        float bar;
        bool levelShown;
    };
    // Here the bar is the exact fraction, unlike the list's rows: 100 / 180 is 0.5556, and a
    // rounded 0.56 would fall outside the tolerance. Index 99 stands for a trophy that does not
    // exist, and its page still opens with empty figures.
    const Case cases[] = {
        {"on the way", 100, -2, "100 / 180", 100.0f / 180.0f, true},
        {"at the maximum", 90000, -2, "MAX", 1.0f, false},
        {"no trophy", 0, 99, "", 0.0f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Set("100_-1", c.count);
        // The error has to be announced before the page is opened, because opening it is what logs
        // it.
        if (c.index != -2) ExpectError("no trophy at index 99");
        const int32_t index = c.index == -2 ? IndexOf("100_-1") : c.index;
        UITrophyDetails* page = OpenPage<UITrophyDetails>(Value(index));
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(TextOf(page->m_percent.Get()), c.figures);
        // Without a trophy there is no target to divide by, and 0 / 0 would give NaN rather than
        // an empty bar.
        EXPECT_FALSE(std::isnan(page->m_slider->value()));
        EXPECT_NEAR(page->m_slider->value(), c.bar, 0.001f);
        EXPECT_EQ(Shown(page->m_level.Get()), c.levelShown);
        // Closing and waiting lets the next case open the page anew with its own index.
        UIManager::GetInstance().ClosePage<UITrophyDetails>();
        StepSeconds(1);
    }
    Set("100_-1", 100);
    UITrophyDetails* page = OpenPage<UITrophyDetails>(Value(IndexOf("100_-1")));
    EXPECT_EQ(TextOf(page->m_name.Get()), "Cure Master!");
    EXPECT_NE(TextOf(page->m_desc.Get()).find("180"), std::string::npos) << TextOf(page->m_desc.Get());
    // With 100 cures two levels are complete, so the page names the third, whose target is the 180
    // in the description.
    EXPECT_EQ(TextOf(page->m_level.Get()), "3");
}

}  // namespace
