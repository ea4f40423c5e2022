// Building a department in the real hospital scene by taps alone: a new game opens the first
// area's free rooms; a tap on a locked room offers it, OK pays and starts the build, the build
// ends on the wall clock, a tap on the open room shows its level-up page, where furniture is
// bought and staff hired; a second run from the saved record keeps all of it.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "characters/RoleBase.h"
#include "characters/RoleMgr.h"
#include "core/CSUtils.h"
#include "core/PlayerMgr.h"
#include "core/QEventSystem.h"
#include "core/SceneEvent.h"
#include "core/startup/StartupFixture.h"
#include "engine/platform/Platform.h"
#include "hospital/DepartmentBehaviour.h"
#include "hospital/DepartmentDataMgr.h"
#include "hospital/DepartmentDeviceData.h"
#include "hospital/DepartmentLock.h"
#include "hospital/DepartmentMgr.h"
#include "ui/FurnitureItemCell.h"
#include "ui/UIFurnitureLevelUp.h"
#include "ui/UIManager.h"
#include "ui/UIUnlockDepartment.h"

namespace {

// The pharmacy is in the first area and is sold for gold; its build runs on the wall clock.
constexpr DepartmentType kBuilt = DepartmentType::Pharmacy;
// Its level-up list: four staff types (the first comes with the room), then its furniture types.
constexpr int32_t kHireSlot = 1;
constexpr int32_t kFurnitureSlot = 5;  // the first furniture type the room does not come with

class HospitalBuildScenarioTest : public HospitalRestartTest {
  protected:
    // Pays for the room through its offer, opened by a tap on the room.
    void BuyRoom() {
        TapRoom(kBuilt);
        auto* offer = ui().GetPage<UIUnlockDepartment>();
        ASSERT_NE(offer, nullptr);
        ASSERT_TRUE(offer->IsActive());
        EXPECT_EQ(offer->m_departmentType, kBuilt);
        Press(offer->btn_ok.Get());
        Play(1);
        EXPECT_FALSE(offer->IsActive());
    }
    int64_t BuildLeft() {
        const DepartmentData& record = records().GetDepartmentData(kBuilt);
        return record.UnLockTime - record.SpeedUpTime - CSUtils::GetSecondTimestamp();
    }
    // The room's piece of furniture of the type is on show in the scene.
    bool PieceShown(int32_t type) {
        const DepartmentDeviceData* device = records().GetDepartmentDeviceData(kBuilt, type);
        return device && device->GetDepartmentDevice() && device->GetDepartmentDevice()->activeInHierarchy();
    }
    UIManager& ui() { return UIManager::GetInstance(); }
    DepartmentMgr& rooms() { return DepartmentMgr::GetInstance(); }
    DepartmentDataMgr& records() { return DepartmentDataMgr::GetInstance(); }
    PlayerMgr& player() { return PlayerMgr::GetInstance(); }

    // A finger on the room's click box in the scene.
    void TapRoom(DepartmentType type) {
        DepartmentBehaviour* box = rooms().GetDepartmentBehaviour(type);
        ASSERT_NE(box, nullptr) << engine::ToString(type);
        QEventSystem::SendEvent(SceneEvent::ClickUp, {engine::Value(&box->gameObject())});
        Play(1);
    }
    void Press(engine::Button* button) {
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->gameObject().activeInHierarchy());
        button->onClick.Invoke();
        Play(0.5);
    }
    void TapCell(UIFurnitureLevelUp& page, int32_t position) {
        Cell(page, position).BgItem()->gameObject().GetComponent<engine::Button>()->onClick.Invoke();
        Play(0.5);
    }
    UIFurnitureLevelUp* OpenLevelUp() {
        TapRoom(kBuilt);
        auto* page = ui().GetPage<UIFurnitureLevelUp>();
        if (!page || !page->IsActive() || page->GetDepartmentType() != kBuilt) return nullptr;
        return page;
    }
    static FurnitureItemCell& Cell(UIFurnitureLevelUp& page, int32_t position) {
        auto* cell = page.m_ItemList->GetItemByIndex<FurnitureItemCell>(position);
        if (!cell) throw std::out_of_range("no list cell at " + std::to_string(position));
        return *cell;
    }
    static std::string TextOf(const engine::Text* text) { return text ? std::string(text->text) : "<none>"; }
    // The room's staff record: role, slot and staff id of every post taken.
    std::vector<std::string> StaffSlots() {
        std::vector<std::string> slots;
        if (const auto* roles = records().GetDepartmentAllRoleTypeIDs(kBuilt))
            for (const auto& [role, posts] : *roles)
                for (const auto& [slot, id] : posts)
                    slots.push_back(engine::ToString(role) + " " + std::to_string(slot) + " " +
                                    std::to_string(id));
        return slots;
    }
    // The room's characters of the role standing in the scene.
    static int32_t StaffInScene(RoleType role) {
        int32_t n = 0;
        if (const RoleMgr::RoleMap* roles = RoleMgr::GetInstance().GetAllRoleTypeRole(kBuilt, role))
            for (const auto& [id, character] : *roles)
                n += character && character->gameObject().activeInHierarchy();
        return n;
    }
    static engine::Button* Buy(UIFurnitureLevelUp& page) {
        return page.m_btnUnlock->gameObject().activeInHierarchy() ? page.m_btnUnlock.Get()
                                                                  : page.m_btnUpgrade.Get();
    }
};

TEST_F(HospitalBuildScenarioTest, ARoomBuiltFurnishedAndStaffedByTapsSurvivesARestart) {
    ASSERT_NO_FATAL_FAILURE(Boot());

    // A new game: the first area's free rooms are open, the rooms sold for gold are not.
    std::vector<DepartmentType> open;
    for (DepartmentType type : records().GetAllDepartmentTypes())
        if (rooms().IsDepartmentUnlock(type)) open.push_back(type);
    EXPECT_EQ(open, (std::vector<DepartmentType>{DepartmentType::CosPlay, DepartmentType::Reception}));
    const int32_t price = rooms().GetDepartmentSceneInfoCell(kBuilt)->money();
    ASSERT_GT(price, player().Gold());
    EXPECT_EQ(rooms().DepartmentCanUnlock(kBuilt), LockStateType::Lock);

    player().AddGold(price + 100000);
    const int32_t gold = player().Gold();
    EXPECT_EQ(rooms().DepartmentCanUnlock(kBuilt), LockStateType::CanUnLock);

    // The tap offers the room; OK pays and starts the build.
    ASSERT_NO_FATAL_FAILURE(BuyRoom());
    EXPECT_EQ(player().Gold(), gold - price);
    ASSERT_EQ(rooms().DepartmentCanUnlock(kBuilt), LockStateType::Building);

    // The build ends on the wall clock, as the frames go on.
    const int64_t left = BuildLeft();
    ASSERT_GT(left, 0);
    clock().Advance(engine::TimeSpan::FromSeconds(static_cast<double>(left - 1)));
    StepSeconds(0.5);
    EXPECT_FALSE(rooms().IsDepartmentUnlock(kBuilt)) << "a second before its end the build goes on";
    clock().Advance(engine::TimeSpan::FromSeconds(1));
    StepSeconds(2);
    EXPECT_TRUE(rooms().IsDepartmentUnlock(kBuilt));
    EXPECT_EQ(rooms().GetDepartmentLock(kBuilt)->DepartmentLockType(), LockStateType::UnLock);

    // The open room's tap shows its level-up page: its staff types, then its furniture types.
    // One piece of furniture bought, one member of staff hired.
    UIFurnitureLevelUp* page = OpenLevelUp();
    ASSERT_NE(page, nullptr);
    const UIFurnitureLevelUpData nurse = Cell(*page, kHireSlot).Data();
    const UIFurnitureLevelUpData shelf = Cell(*page, kFurnitureSlot).Data();
    ASSERT_TRUE(nurse.IsStaff());
    ASSERT_FALSE(records().IsUnlockStaff(nurse.StaffID)) << "nobody holds the post yet";
    ASSERT_FALSE(shelf.IsStaff());
    ASSERT_LE(records().GetDepartmentFurnitureTypeLevel(kBuilt, shelf.FurnitureType), 0) << "not owned yet";
    EXPECT_FALSE(PieceShown(shelf.FurnitureType));
    const std::vector<std::string> slotsBefore = StaffSlots();
    const int32_t staffBefore = StaffInScene(nurse.RoleType);
    int32_t spent = 0;
    for (int32_t position : {kHireSlot, kFurnitureSlot}) {
        TapCell(*page, position);
        ASSERT_EQ(page->GetUnlockMoneyType(), MoneyType::Money) << position;
        const int32_t before = player().Gold(), cost = page->GetUnlockMoney();
        EXPECT_GT(cost, 0) << position;
        Press(Buy(*page));
        EXPECT_EQ(player().Gold(), before - cost) << "position " << position << " costs its shown price";
        spent += cost;
    }
    EXPECT_TRUE(records().IsUnlockStaff(nurse.StaffID));
    EXPECT_EQ(records().GetDepartmentFurnitureTypeLevel(kBuilt, shelf.FurnitureType), 1);
    EXPECT_TRUE(PieceShown(shelf.FurnitureType)) << "the piece bought stands in the room";
    const std::vector<std::string> slots = StaffSlots();
    EXPECT_EQ(slots.size(), slotsBefore.size() + 1) << "the hire takes a staff slot";
    EXPECT_EQ(StaffInScene(nurse.RoleType), staffBefore + 1) << "the hire stands at a post in the room";
    EXPECT_EQ(TextOf(Cell(*page, kFurnitureSlot).m_level.Get()), "1");
    const int32_t goldLeft = player().Gold();
    EXPECT_EQ(goldLeft, gold - price - spent);

    engine().Quit();
    ASSERT_NO_FATAL_FAILURE(Restart());
    EXPECT_TRUE(rooms().IsDepartmentUnlock(kBuilt));
    EXPECT_EQ(rooms().GetDepartmentLock(kBuilt)->DepartmentLockType(), LockStateType::UnLock);
    EXPECT_EQ(records().GetDepartmentFurnitureTypeLevel(kBuilt, shelf.FurnitureType), 1);
    EXPECT_TRUE(PieceShown(shelf.FurnitureType));
    EXPECT_TRUE(records().IsUnlockStaff(nurse.StaffID));
    EXPECT_EQ(StaffSlots(), slots);
    EXPECT_EQ(StaffInScene(nurse.RoleType), staffBefore + 1) << "the start places the room's staff again";
    EXPECT_EQ(player().Gold(), goldLeft);
    // The room's tap shows the same page, with what was bought.
    UIFurnitureLevelUp* again = OpenLevelUp();
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(TextOf(Cell(*again, kFurnitureSlot).m_level.Get()), "1");
    EXPECT_EQ(Cell(*again, kHireSlot).Data().StaffID, nurse.StaffID);
}

// The price and the build's stamp reach the store together once the save spacing is over: a run
// that ends then without a quit comes back to the build going on to its stamped end.
TEST_F(HospitalBuildScenarioTest, ABuildLeftRunningGoesOnInTheNextRun) {
    ASSERT_NO_FATAL_FAILURE(Boot());
    const int32_t price = rooms().GetDepartmentSceneInfoCell(kBuilt)->money();
    player().AddGold(price + 500);
    ASSERT_NO_FATAL_FAILURE(BuyRoom());
    const int32_t goldLeft = player().Gold();
    Play(PlayerMgr::kSaveSpacing);
    const int64_t end = records().GetDepartmentData(kBuilt).UnLockTime;
    ASSERT_GT(BuildLeft(), 0);

    ASSERT_NO_FATAL_FAILURE(Restart());
    EXPECT_EQ(player().Gold(), goldLeft) << "paid once";
    EXPECT_EQ(records().GetDepartmentData(kBuilt).UnLockTime, end) << "the end stays where it was stamped";
    EXPECT_EQ(rooms().GetDepartmentLock(kBuilt)->DepartmentLockType(), LockStateType::Building);
    EXPECT_FALSE(rooms().IsDepartmentUnlock(kBuilt));
    clock().Advance(engine::TimeSpan::FromSeconds(static_cast<double>(BuildLeft())));
    Play(2);
    EXPECT_TRUE(rooms().IsDepartmentUnlock(kBuilt));
    EXPECT_EQ(rooms().GetDepartmentLock(kBuilt)->DepartmentLockType(), LockStateType::UnLock);
    EXPECT_EQ(player().Gold(), goldLeft);
}

// A damaged record played in the hospital: a broken device beyond the room's would stay broken for
// good and fill the log with errors, and a build ending more than 2^31 s ahead finished at once (its
// remaining time did not fit the countdown). Both are put right as the record loads.
TEST_F(HospitalBuildScenarioTest, ADamagedRecordPlaysWithoutADeviceBrokenForGoodOrAnInstantBuild) {
    const int64_t now = CSUtils::GetSecondTimestamp();
    store().SetString(PlayerMgr::kStoreKey,
                      R"({"HospitalAllData":{"1":{"DepartmentDataDic":{)"
                      R"("CosPlay":{"ConfigID":"1003","UnLock":true,"IsError":[99]},)"
                      R"("Pharmacy":{"ConfigID":"1008","StartUnLockTime":)" +
                          std::to_string(now) + R"(,"UnLockTime":)" +
                          std::to_string(now + (int64_t{1} << 31) + 10) +
                          R"(}},"RegionDataDic":{"1":{"ConfigID":"1001","IsUnLock":true}}}}})");
    ASSERT_NO_FATAL_FAILURE(Boot());
    EXPECT_FALSE(player().HowRecordStarted().keptUnder.empty());
    Play(60);

    const DepartmentData& cosPlay = records().GetDepartmentData(DepartmentType::CosPlay);
    EXPECT_FALSE(cosPlay.IsError && cosPlay.IsError->Contains(99));
    EXPECT_EQ(records().ErrorDepartmentCount(), 0) << "no handyman is sent to a device that is not there";
    EXPECT_EQ(rooms().GetDepartmentLock(kBuilt)->DepartmentLockType(), LockStateType::Building);
    EXPECT_FALSE(rooms().IsDepartmentUnlock(kBuilt));
    const int64_t buildTime = 30 * 60;  // the pharmacy's row, and a second for a stamp's rounding
    EXPECT_LE(BuildLeft(), buildTime + 1);
    EXPECT_GT(BuildLeft(), buildTime - 60);
}

}  // namespace
