// The hospital scene's start order on the department side: the records are built before the lock
// markers are set, the markers (which complete a build that ended while the game was closed)
// before the department list and the staff pass, so such a department starts open, listed among
// the open ones and staffed, without any announcement.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/CSUtils.h"
#include "core/MainScene.h"
#include "core/player/PlayerFixture.h"
#include "engine/assets/Assets.h"
#include "engine/scene/GameObject.h"
#include "hospital/DepartmentBehaviour.h"
#include "hospital/DepartmentDataMgr.h"
#include "hospital/DepartmentLock.h"
#include "hospital/DepartmentMgr.h"
#include "hospital/DepartmentTransformMono.h"
#include "services/CrashlyticsMgr.h"

namespace {

using engine::GameObject;

class DepartmentMgrStartTest : public PlayerTest {
  protected:
    void SetUp() override {
        PlayerTest::SetUp();
        engine().Service<engine::Assets>();
        CrashlyticsMgr::GetInstance().InitFinish();
        player().InitOrLoadData();
    }
};

TEST_F(DepartmentMgrStartTest, ABuildThatEndedWhileClosedStartsOpenListedAndStaffed) {
    const DepartmentType pharmacy = DepartmentType::Pharmacy;  // in the first area
    player().HospitalAllData().RegionDataDic.emplace()[1].IsUnLock = true;
    DepartmentData& record = player().HospitalAllData().DepartmentDataDic.emplace()[pharmacy];
    record.ConfigID = "1008";
    record.StartUnLockTime = CSUtils::GetSecondTimestamp() - 3600;
    record.UnLockTime = record.StartUnLockTime + 60;

    // The scene as it wakes: the area with the room, the room's lock marker and click box.
    GameObject& scene = GameObject::Create("scene1");
    scene.SetActive(false);
    GameObject& area = GameObject::Create("Scene02_quyu01", &scene.transform());
    GameObject& room = GameObject::Create("Scene02_fj03", &area.transform());
    GameObject& open = GameObject::Create("Scene02_fj03", &room.transform());
    GameObject::Create("Scene02_fj03_lock", &room.transform());
    DepartmentMgr& departments = DepartmentMgr::GetInstance();
    GameObject& marker = GameObject::Create("Lock");
    GameObject& box = GameObject::Create("Box");
    marker.SetActive(false);
    box.SetActive(false);
    auto& lock = marker.AddComponent<DepartmentLock>();
    lock._departmentType = pharmacy;
    box.AddComponent<DepartmentBehaviour>()._departmentType = pharmacy;
    marker.SetActive(true);  // the marker and the click box file themselves as they wake
    box.SetActive(true);
    Listen({GameEvent::UnlockDepartment, GameEvent::FinishUnlockDepartment, GameEvent::RecruitRole});

    ExpectError("未找到");  // the small scene holds no furniture: each piece is reported missing
    ExpectError("departmentType = Pharmacy");  // nor the posts its staff stand at
    scene.AddComponent<MainScene>();
    scene.SetActive(true);  // the hospital start order runs here

    EXPECT_TRUE(player().CurrentHospitalData().DepartmentDataDic->Find(pharmacy)->UnLock);
    EXPECT_EQ(lock.departmentLockType, LockStateType::UnLock);
    ASSERT_NE(departments.GetDepartmentByType(pharmacy), nullptr) << "the room was bound from its area";
    EXPECT_TRUE(open.activeSelf());
    const std::vector<DepartmentType>& list = departments.GetDepartStateList();
    const auto at = std::find(list.begin(), list.end(), pharmacy);
    ASSERT_NE(at, list.end());
    EXPECT_TRUE(std::all_of(list.begin(), at, [&](DepartmentType t) {
        return departments.IsDepartmentUnlock(t);
    })) << "listed among the open departments";
    EXPECT_NE(DepartmentDataMgr::GetInstance().GetDepartmentAllRoleTypeIDs(pharmacy), nullptr)
        << "its free staff were placed by the start-up staff pass";
    ASSERT_FALSE(events.empty());
    for (const std::string& e : events)
        EXPECT_TRUE(e.starts_with("RecruitRole")) << "a quiet opening announces nothing: " << e;
}

}  // namespace
