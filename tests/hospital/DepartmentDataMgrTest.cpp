// The saved department records: built at start-up, free departments opened with their free staff,
// build timers in Unix seconds with speed-ups, staff slots, furniture purchases and upgrade tests.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "characters/RoleEventBehaviour.h"
#include "characters/RoleMgr.h"
#include "core/CSUtils.h"
#include "core/PlayerDataJson.h"
#include "data/DepartmentConfig.h"
#include "engine/base/DateTime.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "hospital/GameSceneEventTarget.h"
#include "hospital/HospitalRecordFixture.h"

namespace {

// Each test calls InitDepartmentData first, so a department found closed or a slot found empty is
// the outcome of a finished start and not of missing records.
class DepartmentDataMgrTest : public HospitalRecordTest {};

TEST_F(DepartmentDataMgrTest, AFirstRunHasOneRecordPerDepartmentAndOpensTheFreeOnes) {
    data().InitDepartmentData();
    const auto& table = Config::DepartmentConfig::getInstace();
    // Taken from the table's own order and limited to hospital 1, so the comparison below checks
    // both which types are listed and their sequence.
    std::vector<DepartmentType> tableOrder;
    for (const auto& [key, row] : table.AllData)
        if (row->hospital() == 1) tableOrder.push_back(static_cast<DepartmentType>(row->type()));
    EXPECT_EQ(data().GetAllDepartmentTypes(), tableOrder);
    ASSERT_EQ(player().HospitalAllData().DepartmentDataDic->Count(), 16u);

    std::vector<DepartmentType> open;
    for (const auto& [type, department] : *player().HospitalAllData().DepartmentDataDic) {
        // The ID is optional and is dereferenced on the next line, so the test has to stop here
        // when it is absent.
        ASSERT_TRUE(department.ConfigID) << engine::ToString(type);
        EXPECT_EQ(table.getCell(*department.ConfigID)->type(), static_cast<int32_t>(type));
        if (department.UnLock) open.push_back(type);
    }
    EXPECT_EQ(open, (std::vector{DepartmentType::CosPlay, DepartmentType::Toilet, DepartmentType::ToolRoom,
                                 DepartmentType::Reception}))
        << "exactly the departments whose row asks no gold, in table order";

    // The default staff of each free department is hired when its level-1 row costs nothing.
    const StaffConfigDataMgr& staff = StaffConfigDataMgr::GetInstance();
    const std::vector<std::pair<DepartmentType, RoleType>> defaults = {
        {DepartmentType::CosPlay, RoleType::Doctor},
        {DepartmentType::Reception, RoleType::Reception},
        {DepartmentType::ToolRoom, RoleType::Cleaners},
        {DepartmentType::Toilet, RoleType::RealCleaners}};
    // The expected id is worked out from the staff table: a level-1 row with a price of 0 or less
    // is hired at the start, otherwise the slot must answer -1. The check therefore still holds
    // when a price in the table changes.
    for (const auto& [type, role] : defaults) {
        const int32_t id = staff.GetStaffID(type, role, 1, 1);
        const auto row = Config::StaffConfig::getInstace().getCell(id);
        const int32_t expected = row && row->money() <= 0 ? id : -1;
        EXPECT_EQ(data().GetDepartmentRoleTypeID(type, role, row ? row->type() : 1), expected)
            << engine::ToString(type);
    }
    // A department without any staff answers with a null pointer, not an empty list, so callers
    // have to test for it.
    EXPECT_EQ(data().GetDepartmentAllRoleTypeIDs(DepartmentType::Poor), nullptr)
        << "a locked clinic hires nobody";
}

TEST_F(DepartmentDataMgrTest, ASecondStartWithTheSameSaveChangesNothing) {
    data().InitDepartmentData();
    // Comparing the written text of the whole save catches a change in any field that is saved,
    // not just in the department records.
    const std::string first = PlayerDataJson::Write(player().GetData());
    Start();
    EXPECT_EQ(PlayerDataJson::Write(player().GetData()), first);

    // A department whose row asks no gold is opened again should a save hold it locked.
    record(DepartmentType::CosPlay).UnLock = false;
    record(DepartmentType::Poor).ConfigID = "1000";
    Start();
    EXPECT_TRUE(record(DepartmentType::CosPlay).UnLock);
    // Poor is not among the departments without a gold price, so the start leaves it closed while
    // CosPlay is opened again.
    EXPECT_FALSE(record(DepartmentType::Poor).UnLock);
}

TEST_F(DepartmentDataMgrTest, ABuildRunsInUnixSecondsAndSpeedUpsOfEitherSignShortenIt) {
    data().InitDepartmentData();
    // From here on the event is collected; the single entry expected later shows that neither the
    // repeated start nor the one for an open department raised it.
    Listen({GameEvent::StartUnlockDepartment});
    EXPECT_EQ(data().GetDepartmentUnLockTime(DepartmentType::Poor), 0) << "never started";

    const int64_t now = CSUtils::GetSecondTimestamp();
    const float minutes = data().GetDepartmentCell(DepartmentType::Poor)->time();
    data().SetStartDepartmentUnlock(DepartmentType::Poor);
    // A reference to the stored record, so the later checks see what the calls below write into
    // it.
    const DepartmentData& poor = record(DepartmentType::Poor);
    EXPECT_EQ(poor.StartUnLockTime, now);
    // Rounding matters because the minutes are a float: 0.7 minutes times 60 comes out just below
    // 42, which a plain cast would cut to 41 seconds.
    EXPECT_EQ(poor.UnLockTime, now + static_cast<int64_t>(std::llround(minutes * 60.0)));

    // Time has to pass before the second call, otherwise a restarted timer would have the same
    // start and go unnoticed.
    StepSeconds(2.0);
    data().SetStartDepartmentUnlock(DepartmentType::Poor);
    EXPECT_EQ(poor.StartUnLockTime, now) << "the first timer stands";
    data().SetStartDepartmentUnlock(DepartmentType::CosPlay);
    EXPECT_EQ(record(DepartmentType::CosPlay).StartUnLockTime, 0) << "an open department builds nothing";
    EXPECT_EQ(events, std::vector<std::string>{"StartUnlockDepartment [Poor]"});

    // Both signs count by their size, so -300 and 300 together take 600 seconds off. UnLockTime
    // itself stays as it was; the speed-up is subtracted when the end is read.
    data().UnLockSpeedUp(DepartmentType::Poor, -300);
    data().UnLockSpeedUp(DepartmentType::Poor, 300);
    EXPECT_EQ(data().GetDepartmentUnLockTime(DepartmentType::Poor), poor.UnLockTime - 600);

    // The sum of speed-ups stays within its saved field instead of wrapping to a later end.
    data().UnLockSpeedUp(DepartmentType::Poor, std::numeric_limits<int32_t>::min());
    // The size of the lowest int32 is 2147483648, one more than the field can hold, and 600 is
    // already stored. The sum must therefore be capped at 2147483647, and this further call must
    // leave it at the cap.
    data().UnLockSpeedUp(DepartmentType::Poor, std::numeric_limits<int32_t>::max());
    EXPECT_EQ(poor.SpeedUpTime, std::numeric_limits<int32_t>::max());
    // The capped speed-up is about 68 years, which puts the end well into the past; a wrapped
    // negative sum would have moved it into the future.
    EXPECT_LT(data().GetDepartmentUnLockTime(DepartmentType::Poor), now);
}

TEST_F(DepartmentDataMgrTest, FinishingABuildOpensOnceAndAddsTheUnlockBonusOnce) {
    data().InitDepartmentData();
    const auto row = data().GetDepartmentCell(DepartmentType::Poor);
    // The bonus check below reads this one kind of power-up, so it means something only while
    // Poor's row grants it.
    ASSERT_EQ(row->powertype(), static_cast<int32_t>(PowerUpType::AddRoleSpeed));
    data().SetDepartmentUnlock(DepartmentType::Poor);
    // The second call must change nothing: adding the bonus again would give twice the row's
    // amount.
    data().SetDepartmentUnlock(DepartmentType::Poor);
    EXPECT_TRUE(data().GetDepartmentUnlock(DepartmentType::Poor));
    // The bonus is read under All, not Poor: opening one department speeds up roles throughout the
    // hospital.
    EXPECT_FLOAT_EQ(powerUps().GetDepartmentPowerUp(DepartmentType::All, PowerUpType::AddRoleSpeed),
                    row->powermount());
    // Opening also has to enter the department in the manager's list of open clinics, which is
    // kept apart from the saved record.
    EXPECT_NE(
        std::find(DepartmentMgr::GetInstance().GetUnlockedCureDepartmentList().begin(),
                  DepartmentMgr::GetInstance().GetUnlockedCureDepartmentList().end(), DepartmentType::Poor),
        DepartmentMgr::GetInstance().GetUnlockedCureDepartmentList().end());

    // A locked area keeps the department closed, whatever its record says.
    player().HospitalAllData().RegionDataDic->Find(row->region())->IsUnLock = false;
    // The plain query needs both the record and its area to be open, while the second one looks
    // past the area; the record itself is untouched.
    EXPECT_FALSE(data().GetDepartmentUnlock(DepartmentType::Poor));
    EXPECT_TRUE(data().GetDepartmentUnlockIgnoreRegion(DepartmentType::Poor));
}

TEST_F(DepartmentDataMgrTest, StaffSlotsHoldOnlyRealStaffIds) {
    data().InitDepartmentData();
    const StaffConfigDataMgr& staff = StaffConfigDataMgr::GetInstance();
    const auto level1 = staff.GetFirstStaffCell(DepartmentType::Poor, RoleType::Doctor, 1);
    const auto level3 = staff.GetStaffCell(DepartmentType::Poor, RoleType::Doctor, 3, 1);
    ASSERT_TRUE(level1 && level3);
    // The slot key is the row's own type, so it is read from the table instead of being assumed to
    // be 1.
    const int32_t slot = level1->type();

    EXPECT_EQ(data().GetDepartmentRoleTypeID(DepartmentType::Poor, RoleType::Doctor, slot), -1);
    for (const int32_t none : {0, -1})
        data().SetDepartmentRoleTypeID(DepartmentType::Poor, RoleType::Doctor, slot, none);
    // The dictionary is not even created for the ids 0 and -1; it stays unset until the first real
    // id is stored.
    EXPECT_EQ(record(DepartmentType::Poor).RoleDic, std::nullopt) << "no staff id leaves the slot empty";
    const int32_t level3Id = staff.GetStaffID(DepartmentType::Poor, RoleType::Doctor, 3, 1);
    EXPECT_FALSE(data().IsUnlockStaff(level3Id));

    data().SetDepartmentRoleTypeID(DepartmentType::Poor, RoleType::Doctor, slot,
                                   staff.GetStaffID(DepartmentType::Poor, RoleType::Doctor, 1, 1));
    // The slot holds the level-1 id, yet the level-3 id now counts as hired: the question is
    // whether the slot is filled, not which id is in it.
    EXPECT_TRUE(data().IsUnlockStaff(level3Id)) << "any level of a filled slot counts as hired";
    EXPECT_FALSE(data().IsUnlockStaff(999999));
}

TEST_F(DepartmentDataMgrTest, BuyingFurnitureRaisesOneLevelUpToTheTopAndNumbersDevicesFromOne) {
    data().InitDepartmentData();
    FurnitureDataMgr& furniture = FurnitureDataMgr::GetInstance();
    const DepartmentType poor = DepartmentType::Poor;
    const std::vector<int32_t>& types = furniture.FurnitureConfigAllTypes(poor);
    // Device indexes in the furniture table count from 0, with -1 for furniture that is no device,
    // while the saved device numbers count from 1. Index 2 is therefore the device asked for as
    // number 3 below.
    int32_t thirdDevice = -1, plain = -1;
    for (const int32_t type : types) {
        if (furniture.IsTypeCureDevice(poor, type) == 2) thirdDevice = type;
        if (furniture.IsTypeCureDevice(poor, type) == -1 && plain < 0) plain = type;
    }
    ASSERT_GT(thirdDevice, 0);
    ASSERT_GT(plain, 0);

    // The third device is bought first: ownership is kept per device number, so one entry is
    // expected and the first two are not needed.
    data().BuyDepartmentDevice(poor, thirdDevice);
    EXPECT_EQ(data().GetDepartmentFurnitureTypeLevel(poor, thirdDevice), 1);
    EXPECT_TRUE(data().IsUnlockCureDevice(poor, 3));
    EXPECT_EQ(data().GetUnlockCureDevice(poor)->Count(), 1u);

    const int32_t top = furniture.GetDepartmentFurnitureMaxLevel(poor, plain);
    // Two purchases more than there are levels: with a top of 3, five calls must still end at
    // level 3.
    for (int32_t i = 0; i < top + 2; ++i)
        data().BuyDepartmentDevice(poor, plain);
    EXPECT_EQ(data().GetDepartmentFurnitureTypeLevel(poor, plain), top) << "the top level is kept";
    EXPECT_EQ(data().GetUnlockCureDevice(poor)->Count(), 1u) << "other furniture is no device";

    // An unknown department answers -1, which stays distinct from every level that can be owned.
    EXPECT_EQ(data().GetDepartmentFurnitureTypeLevel(DepartmentType::Unkown, plain), -1);
    EXPECT_FALSE(data().IsHaveDepartmentFurnitureType(DepartmentType::Unkown, plain));
}

TEST_F(DepartmentDataMgrTest, ADepartmentCanBeUpgradedOnlyWhenOpenAndSomethingIsAffordable) {
    data().InitDepartmentData();
    // Ample money means that the refusals that follow can only come from a lock or from top
    // levels.
    player().GetData().gold = 1'000'000'000;
    player().GetData().diamond = 1'000'000;
    EXPECT_FALSE(data().IsDepartmentCanUpgrade(DepartmentType::Poor)) << "locked";
    EXPECT_TRUE(data().IsDepartmentCanUpgrade(DepartmentType::CosPlay));
    player()
        .HospitalAllData()
        .RegionDataDic->Find(data().GetDepartmentCell(DepartmentType::CosPlay)->region())
        ->IsUnLock = false;
    EXPECT_FALSE(data().IsDepartmentCanUpgrade(DepartmentType::CosPlay)) << "in a locked area";
    // The area is opened again, since otherwise the last check on CosPlay would be false because
    // of the lock and would say nothing about top levels.
    player()
        .HospitalAllData()
        .RegionDataDic->Find(data().GetDepartmentCell(DepartmentType::CosPlay)->region())
        ->IsUnLock = true;

    // Everything at its top level: never upgradable, however rich.
    FurnitureDataMgr& furniture = FurnitureDataMgr::GetInstance();
    // Buying as often as there are levels reaches the top from any starting level, because
    // purchases beyond it leave the level alone.
    for (const int32_t type : furniture.FurnitureConfigAllTypes(DepartmentType::CosPlay))
        for (int32_t i = 0; i < furniture.GetDepartmentFurnitureMaxLevel(DepartmentType::CosPlay, type); ++i)
            data().BuyDepartmentDevice(DepartmentType::CosPlay, type);
    const StaffConfigDataMgr& staff = StaffConfigDataMgr::GetInstance();
    // Each index leads to a staff row that names the role and slot; the id of the highest level is
    // then put straight into that slot, over any free staff already hired.
    for (int32_t i = 0; i < staff.GetDepartmentAllRoleCount(DepartmentType::CosPlay); ++i) {
        const auto first = Config::StaffConfig::getInstace().getCell(
            staff.GetDepartmentRoleIdToIndex(DepartmentType::CosPlay, i));
        const auto role = static_cast<RoleType>(first->roletype());
        const int32_t top = staff.GetMaxLevel(DepartmentType::CosPlay, role, first->type());
        data().SetDepartmentRoleTypeID(DepartmentType::CosPlay, role, first->type(),
                                       staff.GetStaffID(DepartmentType::CosPlay, role, top, first->type()));
    }
    EXPECT_FALSE(data().IsDepartmentCanUpgrade(DepartmentType::CosPlay));

    // With no gold, only what costs nothing could be bought.
    player().GetData().gold = 0;
    player().GetData().diamond = 0;
    // Reception is used because its furniture was not raised above, so the missing money is what
    // rules out the upgrade and not a top level.
    EXPECT_FALSE(data().IsHaveDepartmentFurnitureCanUpgrade(
        DepartmentType::Reception, PaidFurnitureTypes(DepartmentType::Reception).at(0)));
}

// The Frog clinic gets the doctor of a treatment device only while it is open, owns the device and
// the scene holds that device's doctor seat.
TEST_F(DepartmentDataMgrTest, AFrogDeviceDoctorNeedsItsSeatInTheScene) {
    data().InitDepartmentData();
    const DepartmentType frog = DepartmentType::Frog;
    record(frog).UnLock = true;
    // The device list is optional, so emplace has to create it before the next line may reach into
    // it.
    record(frog).UnlockCureDeviceIndex.emplace().Add(1);
    record(frog).UnlockCureDeviceIndex->Add(2);
    // Counts the roles known to the manager; a doctor that was asked for shows up as one more.
    auto doctorsAsked = [] { return RoleMgr::GetInstance().GetRoleCount(); };
    data().FrogCreatCureDoctor(frog, 1);
    EXPECT_EQ(doctorsAsked(), 0) << "no scene points at all";

    engine::GameObject& scene = engine::GameObject::Create("scene1");
    // The scene stays inactive while it is built, so the seat has its type, department and index
    // before activation lets the components start.
    scene.SetActive(false);
    auto& seat = engine::GameObject::Create("Seat1", &scene.transform()).AddComponent<RoleEventBehaviour>();
    seat.sceneEventType = SceneEventType::CureDoctorSit;
    seat.departmentType = frog;
    seat.index = 1;
    scene.AddComponent<GameSceneEventTarget>();
    scene.SetActive(true);
    // Frog is open and owns device 2, so the seat, which exists for index 1 alone, is the one
    // condition that fails here.
    data().FrogCreatCureDoctor(frog, 2);
    EXPECT_EQ(doctorsAsked(), 0) << "device 2 has no seat";
    data().FrogCreatCureDoctor(frog, 1);
    EXPECT_EQ(doctorsAsked(), 1);
    data().FrogCreatCureDoctor(frog, 3);
    EXPECT_EQ(doctorsAsked(), 1) << "a device not owned";
}

TEST_F(DepartmentDataMgrTest, RowsAreFoundByTypeAndByNameKey) {
    data().InitDepartmentData();
    const auto& table = Config::DepartmentConfig::getInstace();
    const auto phone = table.getCell("1001");
    // The rest of the test relies on this row belonging to the other hospital, so it stops if the
    // table says otherwise.
    ASSERT_EQ(phone->hospital(), 2);
    // The search by name covers the rows of both hospitals, unlike GetDepartmentCell, which
    // returns null for the same department below.
    EXPECT_EQ(DepartmentDataMgr::GetDepartmentTypeWithConfigName(phone->name()), DepartmentType::Phone);
    EXPECT_EQ(DepartmentDataMgr::GetDepartmentTypeWithConfigName("no such key"), DepartmentType::Unkown);
    EXPECT_EQ(data().GetDepartmentCell(DepartmentType::Phone), nullptr) << "a row of the other hospital";
    EXPECT_EQ(data().GetDepartmentUnlockMoney(DepartmentType::Phone), 0);
    // Without a row the two prices differ: gold answers 0 and diamonds -1. A gold price of 0 alone
    // does not prove that a department is free.
    EXPECT_EQ(data().GetDepartmentUnlockDiamond(DepartmentType::Phone), -1);
    EXPECT_TRUE(data().IsSceneDepartmentType(DepartmentType::Poor));
    EXPECT_FALSE(data().IsSceneDepartmentType(DepartmentType::Phone));

    // A department without a record gets a fresh one, stored, so that a write to it is kept.
    data().GetDepartmentData(DepartmentType::Phone).UnLock = true;
    EXPECT_TRUE(data().GetDepartmentData(DepartmentType::Phone).UnLock);
    // Asking for a record is not a pure read: Phone now has an entry in the save, although this
    // hospital has no row for it.
    EXPECT_TRUE(player().HospitalAllData().DepartmentDataDic->ContainsKey(DepartmentType::Phone));
}

}  // namespace
