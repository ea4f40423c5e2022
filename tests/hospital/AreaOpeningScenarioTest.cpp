// A later area of the real hospital opening while the game runs, and a second run with the
// second area open and the third not: the free room of the area takes its open look at once
// (model, doors, the furniture it owns) while the rooms still to be bought keep their doors
// hidden; the sweeper is placed again at the start.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "characters/RoleBase.h"
#include "characters/RoleEventBehaviour.h"
#include "characters/RoleMgr.h"
#include "core/CSUtils.h"
#include "core/PlayerMgr.h"
#include "core/startup/StartupFixture.h"
#include "data/FurnitureDataMgr.h"
#include "engine/platform/Platform.h"
#include "hospital/DepartmentDataMgr.h"
#include "hospital/DepartmentDeviceData.h"
#include "hospital/DepartmentLock.h"
#include "hospital/DepartmentMgr.h"
#include "hospital/DepartmentTransformMono.h"
#include "hospital/DoorCtrl.h"
#include "hospital/RegionDataMgr.h"
#include "hospital/RegionMgr.h"
#include "staff/RealCleaner.h"

namespace {

class AreaOpeningScenarioTest : public HospitalRestartTest {
  protected:
    // The player's build of the area ends.
    static void OpenArea(int32_t area) {
        RegionMgr::GetInstance().StartUnLockRegion(area);
        RegionMgr::GetInstance().UnLockFinsh(area);
    }

    static DepartmentMgr& rooms() { return DepartmentMgr::GetInstance(); }
    static bool DoorsShown(DepartmentType type) {
        const auto* doors = rooms().departmentDoorDic.Find(type);
        if (!doors || doors->empty()) return false;
        for (const auto& door : *doors)
            if (!door || !door->gameObject().activeInHierarchy()) return false;
        return true;
    }
    // Each piece of the room's furniture stands in the room exactly when it is owned.
    static std::vector<std::string> FurnitureOutOfStep(DepartmentType type) {
        std::vector<std::string> wrong;
        DepartmentDataMgr& data = DepartmentDataMgr::GetInstance();
        for (int32_t piece : FurnitureDataMgr::GetInstance().FurnitureConfigAllTypes(type)) {
            const DepartmentDeviceData* device = data.GetDepartmentDeviceData(type, piece);
            const engine::GameObject* model = device ? device->GetDepartmentDevice() : nullptr;
            if (!model) continue;
            const bool owned = data.GetDepartmentFurnitureTypeLevel(type, piece) >= 1;
            if (model->activeInHierarchy() != owned)
                wrong.push_back(model->name() + (owned ? " owned but hidden" : " shown but not owned"));
        }
        return wrong;
    }

    // The room shows open: marker, model, doors and the furniture it owns.
    static void ExpectOpenLook(DepartmentType room) {
        SCOPED_TRACE(engine::ToString(room));
        EXPECT_TRUE(rooms().IsDepartmentUnlock(room));
        EXPECT_EQ(rooms().GetDepartmentLock(room)->DepartmentLockType(), LockStateType::UnLock);
        auto* root = rooms().GetDepartmentByType(room)->GetComponent<DepartmentTransformMono>();
        ASSERT_NE(root, nullptr);
        EXPECT_TRUE(root->UnlockObj()->activeSelf()) << "the open model shows";
        EXPECT_FALSE(root->LockObj()->activeSelf()) << "the building plot goes";
        EXPECT_TRUE(DoorsShown(room));
        EXPECT_EQ(FurnitureOutOfStep(room), std::vector<std::string>{});
    }
};

TEST_F(AreaOpeningScenarioTest, AnAreasFreeRoomOpensWithTheAreaAndItsUnboughtRoomsKeepTheirDoorsHidden) {
    ASSERT_NO_FATAL_FAILURE(Boot());
    struct Case {
        int32_t area;
        DepartmentType freeRoom;
        std::vector<DepartmentType> forSale;
    };
    const Case cases[] = {
        {2,
         DepartmentType::Toilet,
         {DepartmentType::Zombie, DepartmentType::Dining, DepartmentType::Casualty}},
        {3,
         DepartmentType::ToolRoom,
         {DepartmentType::Frog, DepartmentType::Ward, DepartmentType::DeanOffice}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("area " + std::to_string(c.area));
        const DepartmentType room = c.freeRoom;
        ASSERT_EQ(rooms().GetDepartmentSceneInfoCell(room)->region(), c.area);
        ASSERT_TRUE(DepartmentDataMgr::GetInstance().GetDepartmentUnlockIgnoreRegion(room))
            << "free from the start";
        EXPECT_FALSE(DoorsShown(room)) << "the area is still shut";

        OpenArea(c.area);
        StepFrames(6);  // the doors look again five frames after the area opens
        ExpectOpenLook(room);
        for (DepartmentType shut : c.forSale) {
            EXPECT_NE(rooms().GetDepartmentLock(shut)->DepartmentLockType(), LockStateType::UnLock)
                << engine::ToString(shut);
            EXPECT_FALSE(DoorsShown(shut)) << engine::ToString(shut) << " is not built: no door on its plot";
        }
    }
}

// Area 2's build ends while the game is closed: the start opens it and its toilets. The sweeper
// is hired for the toilets (area 2) but starts by the tool room (area 3): while that area is shut
// it starts at the temporary point.
TEST_F(AreaOpeningScenarioTest, TheSweeperIsBackAfterARestartWithTheSecondAreaOpenAndTheThirdNot) {
    ASSERT_NO_FATAL_FAILURE(Boot());
    RegionMgr::GetInstance().StartUnLockRegion(2);
    ASSERT_NE(RoleMgr::GetInstance().GetRoleBase(DepartmentType::Toilet, RoleType::RealCleaners, 1), nullptr);
    const int64_t left = RegionMgr::GetInstance().GetResidueSecond(2);
    ASSERT_GT(left, 0);
    engine().Quit();
    clock().Advance(engine::TimeSpan::FromSeconds(static_cast<double>(left + 60)));

    ASSERT_NO_FATAL_FAILURE(Restart());
    ASSERT_TRUE(RegionDataMgr::GetInstance().IsUnlock(2)) << "finished at the start";
    ExpectOpenLook(DepartmentType::Toilet);
    ASSERT_FALSE(RegionDataMgr::GetInstance().IsUnlock(3));
    auto* sweeper = dynamic_cast<RealCleaner*>(
        RoleMgr::GetInstance().GetRoleBase(DepartmentType::Toilet, RoleType::RealCleaners, 1));
    ASSERT_NE(sweeper, nullptr) << "the sweeper of the record is placed again";
    EXPECT_TRUE(sweeper->gameObject().activeInHierarchy());
    const int32_t ownArea = RegionMgr::GetInstance().PosInRegion(sweeper->transform().position());
    EXPECT_TRUE(RegionDataMgr::GetInstance().IsUnlock(ownArea)) << "it stands in area " << ownArea;
}

// The player builds the emergency room; its build ends once, whether the countdown runs out after
// the room was already opened or not: one guide ambulance.
TEST_F(AreaOpeningScenarioTest, AnEmergencyRoomBuildEndsOnceWithOneGuideAmbulance) {
    ASSERT_NO_FATAL_FAILURE(Boot());
    OpenArea(2);
    const DepartmentType room = DepartmentType::Casualty;
    rooms().StartUnlockDepartment(room);
    rooms().FinishUnlockDepartment(room);
    ASSERT_TRUE(rooms().IsDepartmentUnlock(room));
    StepSeconds(1);
    const auto ambulances = [] {
        int32_t n = 0;
        if (const auto* all =
                RoleMgr::GetInstance().GetAllRoleTypeRole(DepartmentType::Unkown, RoleType::Ambulance))
            for (const auto& [id, ambulance] : *all)
                n += ambulance && ambulance->gameObject().activeInHierarchy();
        return n;
    };
    EXPECT_EQ(ambulances(), 1);

    const DepartmentData& record = DepartmentDataMgr::GetInstance().GetDepartmentData(room);
    clock().Advance(engine::TimeSpan::FromSeconds(
        static_cast<double>(record.UnLockTime - record.SpeedUpTime - CSUtils::GetSecondTimestamp() + 1)));
    rooms().FinishUnlockDepartment(room);
    StepSeconds(2);  // the countdown's own end too
    EXPECT_EQ(ambulances(), 1) << "a second opening sends a second guide ambulance";
}

}  // namespace
