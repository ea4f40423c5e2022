// The hospital overview: the dean's rank and level texts, the level bar and the department rows.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/GameEvent.h"
#include "core/GameMgr.h"
#include "core/LevelMgr.h"
#include "engine/scene/GameObject.h"
#include "hospital/DepartmentBehaviour.h"
#include "ui/HospitalPagesFixture.h"
#include "ui/OverviewItemCell.h"
#include "ui/UIFurnitureLevelUp.h"
#include "ui/UIOverview.h"

// Row and Bar read the page the last Open returned, so a test calls Open before either. SetLevel
// only writes the player's data and sends no event, so the tests call it before Open, which draws
// from that data.
class OverviewTest : public HospitalPagesTest {
  protected:
    UIOverview* Open() { return page = OpenPage<UIOverview>(); }
    void SetLevel(int32_t level, int64_t exp = 0) {
        player().GetData().playerLv = level;
        player().GetData().playerExp = exp;
    }
    // The row showing the department; none when no row shows it.
    OverviewItemCell* Row(DepartmentType type) {
        // The list may hold no cell for an index, which gives null here and is skipped rather than
        // ending the search.
        for (int32_t i = 0; i < DepartmentMgr::GetInstance().GetTotalDepartmentCount(); ++i)
            if (auto* row = page->m_departList->GetItemByIndex<OverviewItemCell>(i))
                if (row->m_departType == type) return row;
        return nullptr;
    }
    float Bar() const { return page->m_slider_level->value(); }

    UIOverview* page = nullptr;
};

// Each rank spans four levels, so the rank is (level - 1) / 4 + 1, held at 11. Level 12 gives 11 /
// 4 + 1 = 3, and the next rank starts at 3 * 4 + 1 = 13. The cases sit on both sides of the last
// step: 40 is still rank 10, 41 is rank 11 with no next rank to name.
TEST_F(OverviewTest, RankTextsFollowThePlayerLevel) {
    struct Case {
        int32_t level;
        const char* rankKey;
        int32_t nextRankAt;  // -1: the highest rank
    };
    // Four levels a rank, up to rank 11.
    const Case cases[] = {{1, "h_rankname_01", 5},
                          {12, "h_rankname_03", 13},
                          {40, "h_rankname_10", 41},
                          {41, "h_rankname_11", -1},
                          {99, "h_rankname_11", -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        SetLevel(c.level);
        Open();
        // The expected text is built from the same language entries as the page's, so a reworded
        // translation does not break the test.
        EXPECT_EQ(TextOf(page->m_rank_name.Get()), engine::Format(Lang("h_overview_04"), Lang(c.rankKey)));
        EXPECT_EQ(Shown(page->m_nextRankLv.Get()), c.nextRankAt > 0);
        EXPECT_EQ(Shown(page->m_slider_level.Get()), c.nextRankAt > 0)
            << "the highest rank hides the bar too";
        // The -1 of the highest rank is a mark, not a level, and must not be formatted into the
        // text.
        if (c.nextRankAt > 0) {
            EXPECT_EQ(TextOf(page->m_nextRankLv.Get()), engine::Format(Lang("h_overview_05"), c.nextRankAt));
        }
        EXPECT_EQ(TextOf(page->m_playerLv.Get()), "LV." + std::to_string(c.level));
        // The page is closed and given a second to go, so that the next case opens it afresh and
        // draws its own level.
        page->CloseMe();
        StepSeconds(1);
    }
    Open();
    EXPECT_EQ(TextOf(page->m_hospital_name.Get()),
              engine::Format(Lang("h_overview_02"), Lang("h_hospitalname_01")));
}

TEST_F(OverviewTest, LevelBarShowsTheLevelsExperienceAndIsFullAtTheTop) {
    // The bar is the experience held over the experience needed: 5 of 10 gives 0.5.
    SetLevel(1, 5);  // level 2 needs 10
    Open();
    EXPECT_FLOAT_EQ(Bar(), 0.5f);
    player().GetData().playerExp = 8;
    // Writing the field tells nobody; the event makes the open page read it again. The argument 3
    // matches the rise from 5 to 8, but the bar must show the total, 8 of 10.
    QEventSystem::SendEvent(GameEvent::ExpChanged, {engine::Value(3)});
    StepSeconds(0.5);
    EXPECT_NEAR(Bar(), 0.8f, 1e-4) << "the open page follows experience changes";
    page->CloseMe();
    StepSeconds(1);

    // The top level needs nothing more: a full bar, not a division by zero; a saved level past
    // the table's end reads the same.
    for (int32_t level : {LevelMgr::GetInstance().GetMaxLevel(), LevelMgr::GetInstance().GetMaxLevel() + 5}) {
        SCOPED_TRACE(level);
        // The leftover experience of 123 must not count: the bar reads 1.0 whatever is stored at
        // the top level.
        SetLevel(level, 123);
        Open();
        EXPECT_EQ(TextOf(page->m_playerLv.Get()), "LV.Max");
        EXPECT_FLOAT_EQ(Bar(), 1.0f);
        page->CloseMe();
        StepSeconds(1);
    }
}

// In the fixture's hospital Poor is still locked and CosPlay is open, so one page shows both kinds
// of row.
TEST_F(OverviewTest, LockedAndOpenRows) {
    Open();
    OverviewItemCell* locked = Row(DepartmentType::Poor);
    ASSERT_NE(locked, nullptr);
    EXPECT_TRUE(Shown(locked->m_iconLock.Get()));
    EXPECT_TRUE(Shown(locked->m_txtLock.Get()));
    EXPECT_FALSE(Shown(locked->m_txtState.Get()));
    EXPECT_FALSE(Shown(locked->m_powerBg.Get()));
    EXPECT_FALSE(Shown(locked->m_btnGoto.Get()));
    EXPECT_EQ(locked->m_itemBg->spriteName, "h_overview_locked");

    OverviewItemCell* open = Row(DepartmentType::CosPlay);
    ASSERT_NE(open, nullptr);
    EXPECT_FALSE(Shown(open->m_iconLock.Get()));
    EXPECT_TRUE(Shown(open->m_btnGoto.Get()));
    EXPECT_EQ(TextOf(open->m_txtState.Get()), Lang(OverviewItemCell::kAtWorkKey));
    EXPECT_EQ(open->m_itemBg->spriteName, "h_overview_normal");
    // The arrow is the picture on the button's own object, not a separate widget of the row.
    EXPECT_EQ(open->m_btnGoto->gameObject().GetComponent<engine::Image>()->spriteName,
              "h_overview_grayarrow");
    // The clinic's headline bonus is its pay: the whole pay per treatment, not only the bonus.
    EXPECT_EQ(open->m_powerData.PowerUpType, PowerUpType::AddDepartmentPay);
    EXPECT_EQ(TextOf(open->m_txtPowerNum.Get()),
              engine::FormatNumber(departments().GetDepartmentPayMoney(DepartmentType::CosPlay)));
    // Without this the text check above would also pass with a pay of zero on both sides.
    EXPECT_GT(departments().GetDepartmentPayMoney(DepartmentType::CosPlay), 0.0f);

    // A row scrolled to another department redraws for it.
    const std::vector<DepartmentType> order = DepartmentMgr::GetInstance().GetDepartStateList();
    const auto toilet = std::find(order.begin(), order.end(), DepartmentType::Toilet);
    ASSERT_NE(toilet, order.end());
    OverviewItemCell* service = locked;
    // updateItem takes a position in the department order, not the department's enum value, hence
    // the search in the list first.
    service->updateItem(static_cast<int32_t>(toilet - order.begin()));
    // This cell was drawn as the locked Poor row a moment ago, so true here shows that the lock
    // state is worked out again and not carried over.
    EXPECT_TRUE(service->m_isUnlocked);
    EXPECT_EQ(TextOf(service->m_txtState.Get()),
              Lang(departments().GetDepartmentCell(DepartmentType::Toilet)->infotext()))
        << "a room that is no clinic shows its own line";
}

TEST_F(OverviewTest, BrokenDeviceShowsInTheRow) {
    Open();
    // A fault is kept in two places, the manager's set by department and the department's own
    // optional set. Both are written before the event, because the row redraws from the data when
    // the event arrives.
    departments().ErrorDepartment[DepartmentType::CosPlay].Add(1);
    departments().GetDepartmentData(DepartmentType::CosPlay).IsError.emplace().Add(1);
    QEventSystem::SendEvent(GameEvent::DepartmentDeviceError,
                            {engine::Value(DepartmentType::CosPlay), engine::Value(1)});
    OverviewItemCell* row = Row(DepartmentType::CosPlay);
    ASSERT_NE(row, nullptr);
    EXPECT_EQ(TextOf(row->m_txtState.Get()), Lang(OverviewItemCell::kBrokenKey));
    EXPECT_EQ(row->m_itemBg->spriteName, "h_overview_brokenbase");
    EXPECT_EQ(row->m_btnGoto->gameObject().GetComponent<engine::Image>()->spriteName, "h_overview_redarrow");

    // Both records are undone before the event, in the same way as they were set; a fault left in
    // either could keep the row broken.
    departments().ErrorDepartment.Clear();
    departments().GetDepartmentData(DepartmentType::CosPlay).IsError.reset();
    QEventSystem::SendEvent(GameEvent::FinishFixDepartmentDevice,
                            {engine::Value(DepartmentType::CosPlay), engine::Value(0), engine::Value(1)});
    // The same cell is read as before the repair, so it has to redraw in place, without the page
    // being opened again.
    EXPECT_EQ(row->m_itemBg->spriteName, "h_overview_normal");
}

TEST_F(OverviewTest, RowsUnregisterOnCloseAndAnUnlockRebuildsThem) {
    const auto key = static_cast<int32_t>(GameEvent::DepartmentDeviceError);
    // The ratings manager the game manager starts listens too, and stays.
    GameMgr::GetInstance();
    // The count is taken after the game manager has started and before the page opens, so that
    // anything above it belongs to the overview.
    const size_t managers = QEventSystem::HandlerCount(key);
    Open();
    // Only a rise is checked, so the test does not depend on how many rows the list creates.
    EXPECT_GT(QEventSystem::HandlerCount(key), managers);
    page->CloseMe();
    StepSeconds(1);
    EXPECT_EQ(QEventSystem::HandlerCount(key), managers) << "closing the overview unregisters every row";
    Open();
    EXPECT_GT(QEventSystem::HandlerCount(key), managers);

    // The event carries the department and no state, so the flag must be set first for the rebuilt
    // row to find it open.
    departments().GetDepartmentData(DepartmentType::Poor).UnLock = true;
    QEventSystem::SendEvent(GameEvent::UnlockDepartment, {engine::Value(DepartmentType::Poor)});
    // The row is looked up after the event, since a rebuild may put the department in another
    // cell.
    OverviewItemCell* row = Row(DepartmentType::Poor);
    ASSERT_NE(row, nullptr);
    EXPECT_TRUE(row->m_isUnlocked);
    EXPECT_TRUE(Shown(row->m_btnGoto.Get()));
}

TEST_F(OverviewTest, LockTapSaysLocked) {
    Open();
    OverviewItemCell* locked = Row(DepartmentType::Poor);
    ASSERT_NE(locked, nullptr);
    // A locked row hides its go-to button, and this separate button takes the tap.
    locked->m_btnLock->onClick.Invoke();
    StepSeconds(0.5);
    // Comparing the whole list also proves that the tap gives one toast and no more.
    EXPECT_EQ(ShownToasts(), std::vector<std::string>{Lang(OverviewItemCell::kLockedTip)});
}

TEST_F(OverviewTest, GoToFliesToTheDepartmentAndOpensItsUpgradePage) {
    Open();
    OverviewItemCell* row = Row(DepartmentType::CosPlay);
    ASSERT_NE(row, nullptr);
    // No click box is registered for the clinic yet, so there is nowhere to fly to and the
    // overview must stay open.
    row->m_btnGoto->onClick.Invoke();
    StepSeconds(1);
    EXPECT_TRUE(page->IsActive()) << "a department without a click box ignores the tap";

    auto& box = engine::GameObject::Create("ClickBox").AddComponent<DepartmentBehaviour>();
    box._departmentType = DepartmentType::CosPlay;
    // Registering the box is the only change between the two taps, so it alone makes the second
    // one work.
    DepartmentMgr::GetInstance().RegisterDepartmentBehaviour(DepartmentType::CosPlay, &box);
    row->m_btnGoto->onClick.Invoke();
    // The wait covers the flight and the change of pages; the overview must be gone and the
    // upgrade page open for the same department.
    StepSeconds(1.5);
    EXPECT_FALSE(page->IsActive());
    auto* upgrade = ui().GetPage<UIFurnitureLevelUp>();
    ASSERT_NE(upgrade, nullptr);
    EXPECT_TRUE(upgrade->IsActive());
    EXPECT_EQ(upgrade->GetDepartmentType(), DepartmentType::CosPlay);
}
