// The furniture level-up page of an open clinic, its list cells and the selection marker.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CSUtils.h"
#include "core/GameEvent.h"
#include "engine/ui/Button.h"
#include "support/GuideTestAccess.h"
#include "support/HospitalWorld.h"
#include "tutorial/GuideMgr.h"
#include "ui/FurnitureItemCell.h"
#include "ui/FurnitureItemLevelUPTipMgr.h"
#include "ui/HospitalPagesFixture.h"
#include "ui/UIFurnitureLevelUp.h"

namespace {

// The cosplay clinic is open from the start: 4 staff types (the doctor hired), then its furniture.
constexpr DepartmentType kClinic = DepartmentType::CosPlay;
// Staff rows fill positions 0 to 3, so furniture starts at position 4 and each furniture slot
// below is this count plus an index.
constexpr int32_t kStaffTypes = 4;
constexpr int32_t kNurseSlot = 1;  // staff id 110, 150 gold to hire
constexpr int32_t kNurseId = 110;
constexpr int32_t kCabinet = 2;  // 1500 gold at level 1, 500 for level 2, 12 levels
// Type 2 is second in the furniture list, index 1, which gives position 5.
constexpr int32_t kCabinetSlot = kStaffTypes + 1;
constexpr int32_t kFreeType = 1;  // priced at 0
constexpr int32_t kPayType = 6;   // level 1 adds 3 to the pay per treatment (50)
// Index 5 in the furniture list, so position 9; the bonus test asserts that this slot really holds
// kPayType.
constexpr int32_t kPayTypeSlot = kStaffTypes + 5;

}  // namespace

// Each test opens the page for kClinic, acts through Tap or Press and then reads the cells, the
// page's widgets and `events`, where the fixture writes every department, staff and selection
// event as one line.
class FurnitureLevelUpTest : public HospitalPagesTest {
  protected:
    void SetUp() override {
        HospitalPagesTest::SetUp();
        for (GameEvent key :
             {GameEvent::DepartmentUpdate, GameEvent::StaffUpdate, GameEvent::ClickUIFurnitureItem})
            QEventSystem::RegisterEvent(key, this, &FurnitureLevelUpTest::OnEvent);
    }
    void TearDown() override {
        // Must list the same events as SetUp. They are removed before the base class tears down,
        // so no event raised there reaches this object.
        for (GameEvent key :
             {GameEvent::DepartmentUpdate, GameEvent::StaffUpdate, GameEvent::ClickUIFurnitureItem})
            QEventSystem::UnRegisterEvent(key, this, &FurnitureLevelUpTest::OnEvent);
        HospitalPagesTest::TearDown();
    }
    // Writes the event name followed by its arguments, such as "DepartmentUpdate CosPlay 2 1" for
    // cabinet type 2 reaching level 1. A record is written as the word "record" because its
    // content is checked elsewhere.
    void OnEvent(int32_t key, const QEventSystem::Args& args) {
        std::string line = engine::ToString(static_cast<GameEvent>(key));
        for (const engine::Value& a : args) {
            line.append(" ");
            line.append(a.IsRecord() ? "record" : a.ToString());
        }
        events.push_back(line);
    }

    // Opening selects position 0 and so raises an event; the list is cleared to leave just what
    // the test causes afterwards.
    UIFurnitureLevelUp* Open() {
        page = OpenPage<UIFurnitureLevelUp>(engine::Value(kClinic));
        events.clear();
        return page;
    }
    FurnitureItemCell* Cell(int32_t position) {
        return page->m_ItemList->GetItemByIndex<FurnitureItemCell>(position);
    }
    void Tap(int32_t position) {
        FurnitureItemCell* cell = Cell(position);
        ASSERT_NE(cell, nullptr) << "no cell at " << position;
        // Invokes the click callback directly, with no pointer input involved.
        cell->BgItem()->gameObject().GetComponent<engine::Button>()->onClick.Invoke();
        StepSeconds(0.5);
        events.clear();  // the selection itself
    }
    // Unlike Tap it keeps the events, since what the purchase raised is what tests go on to
    // compare.
    void Press(engine::Button* button) {
        ASSERT_NE(button, nullptr);
        button->onClick.Invoke();
        StepSeconds(0.5);
    }
    // The one purchase button on show.
    engine::Button* Buy() {
        // Falls back to the upgrade button without checking that it is visible, so at top level,
        // where both are hidden, the result is not a button on show.
        return Shown(page->m_btnUnlock.Get()) ? page->m_btnUnlock.Get() : page->m_btnUpgrade.Get();
    }
    // The order decides the answer: the upgrade and add nodes are tested before the plain level
    // node, so a level node shown beside one of them does not hide it.
    std::string Badge(FurnitureItemCell& cell) {
        if (Shown(cell.m_nodeLevelUp.Get())) return "upgrade";
        if (Shown(cell.m_nodeAdd.Get())) return "add";
        return Shown(cell.m_nodeLevel.Get()) ? "level" : "none";
    }

    UIFurnitureLevelUp* page = nullptr;
    std::vector<std::string> events;
};

TEST_F(FurnitureLevelUpTest, ListsStaffTypesThenFurnitureAndSelectsTheFirst) {
    // Shows the page directly because Open() would clear the selection event this test is about.
    ui().ShowPage<UIFurnitureLevelUp>(engine::Value(kClinic));
    StepSeconds(1);
    page = ui().GetPage<UIFurnitureLevelUp>();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(events, std::vector<std::string>{"ClickUIFurnitureItem 0 record True"})
        << "position 0 selects itself as by the program";
    EXPECT_EQ(page->m_curIndex, 0);
    const StaffConfigDataMgr& staff = StaffConfigDataMgr::GetInstance();
    const std::vector<int32_t>& furniture = FurnitureDataMgr::GetInstance().FurnitureConfigAllTypes(kClinic);
    // Covers the 4 staff rows and the first 8 furniture rows.
    for (int32_t position = 0; position < 12; ++position) {
        SCOPED_TRACE(position);
        FurnitureItemCell* cell = Cell(position);
        ASSERT_NE(cell, nullptr);
        const UIFurnitureLevelUpData& record = cell->Data();
        if (position < kStaffTypes) {
            // Each row fills one half of its record: -1 in FurnitureLevel marks a staff row and -1
            // in StaffID a furniture row.
            EXPECT_EQ(record.FurnitureLevel, -1);
            EXPECT_EQ(record.StaffID, staff.GetDepartmentRoleIdToIndex(kClinic, position))
                << "nobody hired beyond the doctor: the level-1 id";
        } else {
            // Furniture is indexed from the end of the staff rows: position 5 reads furniture[1].
            EXPECT_EQ(record.FurnitureType, furniture[static_cast<size_t>(position - kStaffTypes)]);
            EXPECT_EQ(record.StaffID, -1);
            EXPECT_EQ(record.FurnitureLevel, 1) << "a type not owned counts as level 1";
        }
    }
    // The selected sprite takes precedence over the ownership one, so the background tells whether
    // a row is owned just while it is not selected.
    EXPECT_EQ(Cell(0)->m_bg->spriteName, FurnitureItemCell::kSelectedSprite);
    EXPECT_EQ(Cell(1)->m_bg->spriteName, FurnitureItemCell::kNotOwnedSprite);
    EXPECT_EQ(TextOf(Cell(1)->m_level.Get()), "1")
        << "a staff type nobody is hired for shows the level it would hire";
}

TEST_F(FurnitureLevelUpTest, BadgeTellsWhetherTheNextPurchaseIsAffordable) {
    struct Case {
        int32_t gold;
        const char* badge;
    };
    // 1499 and 1500 sit on either side of the cabinet's price and show that having exactly the
    // price is enough.
    const Case cases[] = {{1499, "level"}, {1500, "add"}, {100000, "add"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.gold);
        SetGold(c.gold);
        Open();
        EXPECT_EQ(Badge(*Cell(kCabinetSlot)), c.badge);
        // The page is closed between cases so that the next Open() draws its cells with the new
        // amount of gold.
        page->CloseMe();
        StepSeconds(1);
    }
    // Owned with the next level affordable: the upgrade badge.
    departments().BuyDepartmentDevice(kClinic, kCabinet);
    // Set after the purchase, so the amount is exactly the price of level 2 whatever buying did to
    // the gold.
    SetGold(500);
    Open();
    EXPECT_EQ(Badge(*Cell(kCabinetSlot)), "upgrade");
}

TEST_F(FurnitureLevelUpTest, GoldChangesRedrawVisibleCellsOnly) {
    SetGold(1499);
    Open();
    FurnitureItemCell& cabinet = *Cell(kCabinetSlot);
    ASSERT_EQ(Badge(cabinet), "level");
    // Raises 1499 to 1500. The badge is read without stepping a frame, so the cell has to redraw
    // during the call.
    player().AddGold(1);
    EXPECT_EQ(Badge(cabinet), "add");
    EXPECT_EQ(TextOf(Cell(kNurseSlot)->m_level.Get()), "1");

    cabinet.gameObject()->SetActive(false);
    SetGold(0);
    // AddGold is used because the first half showed that it triggers a redraw. With 1 gold an
    // updated badge would read "level"; "add" shows that the hidden cell did not react, and that
    // activating it again does not redraw it either.
    player().AddGold(1);
    cabinet.gameObject()->SetActive(true);
    EXPECT_EQ(Badge(cabinet), "add") << "an inactive cell ignores the change";
}

// The gold goes from 2000 to 500 for level 1 and from 500 to 0 for level 2. The reference to the
// cell stays valid throughout because purchases redraw it in place.
TEST_F(FurnitureLevelUpTest, BuyingFurnitureRaisesItsLevelAndRedrawsItsCell) {
    SetGold(2000);
    Open();
    FurnitureItemCell& cabinet = *Cell(kCabinetSlot);
    // The cell shows 0 for furniture not owned, although its record carries level 1, the level a
    // purchase would give.
    EXPECT_EQ(TextOf(cabinet.m_level.Get()), "0");
    EXPECT_EQ(cabinet.m_bg->spriteName, FurnitureItemCell::kNotOwnedSprite);
    EXPECT_EQ(cabinet.m_icon->color, CSUtils::ColorFromHex(FurnitureItemCell::kNotOwnedTint));

    Tap(kCabinetSlot);
    EXPECT_TRUE(Shown(page->m_btnUnlock.Get()));
    EXPECT_FALSE(Shown(page->m_btnUpgrade.Get()));
    EXPECT_EQ(TextOf(page->m_unlockTxt.Get()), Lang(UIFurnitureLevelUp::kBuyCaption));
    events.clear();
    Press(Buy());
    EXPECT_EQ(player().Gold(), 500);
    // The arguments are the clinic, the furniture type and the level just reached.
    EXPECT_EQ(events, std::vector<std::string>{"DepartmentUpdate CosPlay 2 1"});
    EXPECT_EQ(departments().GetDepartmentFurnitureTypeLevel(kClinic, kCabinet), 1);
    EXPECT_EQ(TextOf(cabinet.m_level.Get()), "1");
    // White leaves the icon in its own colours, replacing the tint for furniture not owned.
    EXPECT_EQ(cabinet.m_icon->color, (engine::Color{1, 1, 1, 1}));
    EXPECT_TRUE(Shown(page->m_btnUpgrade.Get())) << "owned now: the upgrade button with the next price";
    EXPECT_EQ(ShownToasts().back(),
              engine::Format(Lang(UIFurnitureLevelUp::kBoughtTip), departments().GetDepartmentName(kClinic)));

    events.clear();
    Press(Buy());
    EXPECT_EQ(player().Gold(), 0);
    EXPECT_EQ(events, std::vector<std::string>{"DepartmentUpdate CosPlay 2 2"});
    EXPECT_TRUE(page->IsActive()) << "without a tutorial a purchase keeps the page open";

    // Selecting the neighbour takes the selected sprite off the cabinet, so its ownership sprite
    // becomes visible.
    Tap(kCabinetSlot + 1);
    EXPECT_EQ(cabinet.m_bg->spriteName, FurnitureItemCell::kOwnedSprite);
}

TEST_F(FurnitureLevelUpTest, PurchaseRefusedWithoutGold) {
    // One gold short of the price, the closest amount that has to be refused.
    SetGold(1499);
    Open();
    Tap(kCabinetSlot);
    Press(Buy());
    EXPECT_EQ(ShownToasts(), std::vector<std::string>{Lang("h_tip07")});
    EXPECT_TRUE(events.empty()) << "nothing is bought";
    EXPECT_EQ(player().Gold(), 1499);
    EXPECT_FALSE(departments().IsHaveDepartmentFurnitureType(kClinic, kCabinet));
}

TEST_F(FurnitureLevelUpTest, FurniturePricedAtNothingIsFree) {
    SetGold(0);
    Open();
    Tap(kStaffTypes);  // the first furniture type
    ASSERT_EQ(Cell(kStaffTypes)->Data().FurnitureType, kFreeType);
    // A price of no gold is read as a diamond price, here 0 diamonds, and the purchase goes
    // through with no gold at all.
    EXPECT_EQ(page->GetUnlockMoneyType(), MoneyType::Diamond);
    EXPECT_EQ(page->GetUnlockMoney(), 0);
    Press(Buy());
    EXPECT_EQ(events, std::vector<std::string>{"DepartmentUpdate CosPlay 1 1"});
}

TEST_F(FurnitureLevelUpTest, HiringThenUpgradingStaff) {
    // Has to live until the test ends and be filled before the hire, because the new nurse is
    // created at one of its posts.
    testing_support::HospitalWorld world;  // the clinic's nurse posts, where a hire is created
    for (int32_t post = 0; post <= 4; ++post)
        world.Add(SceneEventType::NurseIdle, kClinic, {0, 0, 0}, post);
    world.Fill();
    SetGold(100000);
    Open();
    Tap(kNurseSlot);
    EXPECT_TRUE(Shown(page->m_btnUnlock.Get()));
    EXPECT_EQ(TextOf(page->m_unlockTxt.Get()), Lang(UIFurnitureLevelUp::kHireCaption));
    events.clear();
    Press(Buy());
    EXPECT_EQ(player().Gold(), 100000 - 150);
    // The event carries the staff id and not a level: 110 is the nurse at level 1, and upgrading
    // her moves on to id 111.
    EXPECT_EQ(events, std::vector<std::string>{"StaffUpdate CosPlay 110"});
    EXPECT_TRUE(departments().IsUnlockStaff(kNurseId));
    EXPECT_TRUE(Shown(page->m_btnUpgrade.Get()));
    // The nurse's cell was selected by the tap and has to stay so after the hire redraws it.
    EXPECT_EQ(Cell(kNurseSlot)->m_bg->spriteName, FurnitureItemCell::kSelectedSprite);

    events.clear();
    Press(Buy());
    EXPECT_EQ(events, std::vector<std::string>{"StaffUpdate CosPlay 111"});
    EXPECT_EQ(TextOf(Cell(kNurseSlot)->m_level.Get()), "2");
}

TEST_F(FurnitureLevelUpTest, TopLevelHidesBothButtons) {
    const int32_t top = FurnitureDataMgr::GetInstance().GetDepartmentFurnitureMaxLevel(kClinic, kCabinet);
    // Each purchase adds one level, so starting from nothing owned it takes `top` of them.
    for (int32_t level = 0; level < top; ++level)
        departments().BuyDepartmentDevice(kClinic, kCabinet);
    ASSERT_EQ(departments().GetDepartmentFurnitureTypeLevel(kClinic, kCabinet), top);
    const StaffConfigDataMgr& staff = StaffConfigDataMgr::GetInstance();
    const auto nurse = static_cast<RoleType>(Config::StaffConfig::getInstace().getCell(kNurseId)->roletype());
    // The nurse's top level is set directly, by looking up the staff id for the highest level in
    // slot 1, without hiring and paying for each step.
    departments().SetDepartmentRoleTypeID(
        kClinic, nurse, 1, staff.GetStaffID(kClinic, nurse, staff.GetMaxLevel(kClinic, nurse, 1), 1));
    // Enough gold to rule out price as the reason for the missing buttons and badges; the amount
    // still fits a 32-bit integer.
    SetGold(2000000000);
    Open();
    for (int32_t position : {kCabinetSlot, kNurseSlot}) {
        SCOPED_TRACE(position);
        Tap(position);
        EXPECT_FALSE(Shown(page->m_btnUnlock.Get()));
        EXPECT_FALSE(Shown(page->m_btnUpgrade.Get()));
        EXPECT_EQ(Badge(*Cell(position)), "level");
    }
}

TEST_F(FurnitureLevelUpTest, BonusSlotsShowTheTotalAndTheNextStep) {
    Open();
    Tap(kPayTypeSlot);
    ASSERT_EQ(page->m_uiFurLevelUpData.FurnitureType, kPayType);
    // The current total is 50 and the next level adds 3, shown as a green suffix.
    const std::string withStep = "50<color=#00ff00>+3</color>";
    int32_t stepped = 0;
    for (size_t i = 0; i < UIFurnitureLevelUp::kDepartSlots; ++i)
        if (const engine::Text* text = page->m_curDepartPowerTexts[i].Get();
            Shown(page->m_curDepartPowerNodes[i].Get()) && TextOf(text).find("<color") != std::string::npos) {
            EXPECT_EQ(TextOf(text), withStep);
            ++stepped;
        }
    EXPECT_EQ(stepped, 1) << "only the pay slot gains from the next level";
    EXPECT_TRUE(Shown(page->m_curFurPowerNodes[0].Get()));
    EXPECT_EQ(TextOf(page->m_curFurPowerTexts[0].Get()), withStep);
    // This furniture gives a single bonus, so the second slot of its own panel stays hidden.
    EXPECT_FALSE(Shown(page->m_curFurPowerNodes[1].Get()));
}

TEST_F(FurnitureLevelUpTest, SelectionSurvivesRecycledCells) {
    Open();
    FurnitureItemCell& first = *Cell(0);
    // Gives the cell another row, as the list does when it reuses cells while scrolling. The
    // selection belongs to the row, so the sprite has to go away and come back with row 0.
    first.updateItem(20);
    EXPECT_NE(first.m_bg->spriteName, FurnitureItemCell::kSelectedSprite);
    first.updateItem(0);
    EXPECT_EQ(first.m_bg->spriteName, FurnitureItemCell::kSelectedSprite)
        << "the cell remembers the selection";
    Tap(3);
    // Tapping the selected row again has to leave it selected, not toggle it off.
    Tap(3);
    EXPECT_EQ(page->m_curIndex, 3);
    EXPECT_EQ(Cell(3)->m_bg->spriteName, FurnitureItemCell::kSelectedSprite);
}

TEST_F(FurnitureLevelUpTest, ClosingUnregistersTheCells) {
    Open();
    // The fixture's own handler is part of every count here, so the counts are compared with each
    // other and not with fixed numbers.
    const size_t withCells = QEventSystem::HandlerCount(static_cast<int32_t>(GameEvent::StaffUpdate));
    page->CloseMe();
    StepSeconds(1);
    EXPECT_EQ(page->m_curIndex, -1);
    const size_t closed = QEventSystem::HandlerCount(static_cast<int32_t>(GameEvent::StaffUpdate));
    EXPECT_LT(closed, withCells);
    Open();
    // The same count after reopening shows that the cells register once per opening and that none
    // are left from the first one.
    EXPECT_EQ(QEventSystem::HandlerCount(static_cast<int32_t>(GameEvent::StaffUpdate)), withCells);
}

TEST_F(FurnitureLevelUpTest, TutorialStepsDecideWhetherAPurchaseClosesThePage) {
    struct Case {
        GuideType guide;
        int32_t step;
        bool closes;
    };
    // The two purchase guides are each tried at the step that closes the page and at the one
    // before it, so the step has to be checked as well as the guide.
    const Case cases[] = {
        {GuideType::None, -1, false},         {GuideType::UpgradeDepart, 5, true},
        {GuideType::UpgradeDepart, 4, false}, {GuideType::RecruitNurse, 6, true},
        {GuideType::RecruitNurse, 5, false},  {GuideType::FixEquipment, 0, true},
    };
    SetGold(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(engine::ToString(c.guide)) + " step " + std::to_string(c.step));
        GuideMgrTestAccess::Stop();
        Open();
        // Started after the page is open, so that the tutorial affects the purchase and not the
        // opening.
        GuideMgrTestAccess::Run(c.guide, c.step);
        Press(Buy());
        StepSeconds(1);
        EXPECT_EQ(!page->IsActive(), c.closes);
        GuideMgrTestAccess::Stop();
        // In the cases where the purchase kept the page open this closes it; the wait then lets
        // everything settle before the next round.
        page->CloseMe();
        StepSeconds(3);
    }
}

TEST_F(FurnitureLevelUpTest, TutorialPointsAtItsListCell) {
    Open();
    struct Case {
        GuideType guide;
        int32_t step;
        int32_t position;  // -1: nothing
    };
    // Different guides may lead to the same row: position 9 is expected both for hiring the nurse
    // and for the clinic upgrade.
    const Case cases[] = {{GuideType::RecruitNurse, 0, 1},
                          {GuideType::RecruitNurse, 2, 9},
                          {GuideType::DepartBuyBigSofa, 0, 0},
                          {GuideType::UpgradeDepart, 3, 9},
                          {GuideType::HighRankBuff, 0, -1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(engine::ToString(c.guide));
        engine::Transform* widget = page->GetGuideWidget(c.guide, c.step);
        if (c.position < 0) {
            EXPECT_EQ(widget, nullptr);
            EXPECT_EQ(page->GetGuideItemCellName(), "");
        } else {
            // Compares with the transform of the cell's clickable background, the same object
            // Tap() uses.
            EXPECT_EQ(widget, &Cell(c.position)->BgItem()->transform());
        }
    }
}

TEST_F(FurnitureLevelUpTest, MarkerFloatsAboveAndFollowsItsTarget) {
    FurnitureItemLevelUPTipMgr& marker = FurnitureItemLevelUPTipMgr::GetInstance();
    marker.SetFurnitureItemPos({1, 0, 2});
    engine::GameObject* tip = marker.TipObj();
    ASSERT_NE(tip, nullptr);
    EXPECT_TRUE(tip->activeSelf());
    // The marker sits 2 units above the point it is given: y goes from 0 to 2 while x and z are
    // kept.
    EXPECT_EQ(tip->transform().position(), (engine::Vector3{1, 2, 2}));

    engine::GameObject& member = engine::GameObject::Create("Nurse");
    marker.SetFollowTarget(&member.transform());
    // Two positions are tried because the marker has to follow on each frame and not just jump
    // once when the target is set.
    for (float x : {3.0f, 4.0f}) {
        member.transform().SetPosition({x, 0, 0});
        StepFrames(1);
        EXPECT_EQ(tip->transform().position(), (engine::Vector3{x, 2, 0}));
    }
    marker.Hide();
    // The target moves on after Hide(). A marker still following would be at x = 9, not at the
    // local origin.
    member.transform().SetPosition({9, 0, 0});
    StepFrames(2);
    EXPECT_FALSE(tip->activeSelf());
    EXPECT_EQ(tip->transform().localPosition(), (engine::Vector3{0, 0, 0}))
        << "a hidden marker follows nobody";
}

// A staff row priced at no gold is priced in diamonds; a negative amount there is a data error,
// refused instead of being charged (or paid out) as its size.
TEST_F(FurnitureLevelUpTest, NegativeDiamondPriceIsRefused) {
    // With the doctor already hired, position 0 would offer an upgrade instead of the hire whose
    // price is -1.
    departments().GetDepartmentData(kClinic).RoleDic.reset();  // the doctor (no gold, -1 diamonds) not hired
    SetDiamonds(5);
    Open();
    Tap(0);
    // Both conditions are asserted first, since the rest proves nothing if the configured price is
    // not a negative diamond amount.
    ASSERT_EQ(page->GetUnlockMoneyType(), MoneyType::Diamond);
    ASSERT_LT(page->GetUnlockMoney(), 0);
    // Announces the expected error message before the press that causes it.
    ExpectError("a price is never negative");
    Press(Buy());
    EXPECT_TRUE(events.empty());
    // Charging the price by its size would leave 4 diamonds and subtracting -1 would leave 6, so 5
    // rules out both.
    EXPECT_EQ(player().Diamond(), 5);
    EXPECT_FALSE(departments().IsUnlockStaff(
        StaffConfigDataMgr::GetInstance().GetDepartmentRoleIdToIndex(kClinic, 0)));
}
