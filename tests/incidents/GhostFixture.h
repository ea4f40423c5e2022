#pragma once
// A hospital floor for ghosts on the navigation test scene: a litter spot, a death spot and a
// stroll point in area 1 and a stroll point in area 2 far off, the tool point and the handymen's
// spawn point, and a Poor clinic whose device 1 has its three repair points. Ghosts rise through
// the character registry; handymen are hired as the tool room hires them.

#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>

#include "characters/RoleAI.h"
#include "characters/RoleBase.h"
#include "characters/RoleData.h"
#include "characters/RoleEventBehaviour.h"
#include "characters/RoleMgr.h"
#include "characters/RoleNavMeshAgent.h"
#include "core/GameEvent.h"
#include "core/PlayerMgr.h"
#include "core/QEventSystem.h"
#include "data/StaffConfigDataMgr.h"
#include "engine/assets/Assets.h"
#include "engine/nav/NavMesh.h"
#include "engine/scene/Time.h"
#include "hospital/DepartmentDataMgr.h"
#include "hospital/PowerUpMgr.h"
#include "incidents/Ghost.h"
#include "incidents/GhostAI.h"
#include "incidents/GhostData.h"
#include "incidents/GhostMgr.h"
#include "incidents/GhostNavMeshAgent.h"
#include "staff/Cleaner.h"
#include "staff/CleanerAI.h"
#include "staff/CleanerData.h"
#include "support/BusRecorder.h"
#include "support/EngineFixture.h"
#include "support/HospitalWorld.h"

// A character that records the ghost that frightened it instead of running away.
class FrightenedBrain : public RoleAI {
  public:
    bool IsCanScary() const override { return canScare; }
    void ChangeScary(RoleBase* ghost) override {
        scaredBy = engine::Ref<RoleBase>(ghost);
        ++scares;
    }
    bool canScare = true;
    engine::Ref<RoleBase> scaredBy;
    int32_t scares = 0;
};

class GhostTest : public testing_support::EngineTest, protected testing_support::BusRecorder<GhostTest> {
  protected:
    using Kind = SceneEventType;
    static constexpr engine::Vector3 Far{26, 0, -16};

    GhostTest() {
        engine::NavMesh::RegisterComponentTypes();
        engine().Service<engine::Assets>();
        EXPECT_TRUE(engine().scenes().LoadScene("NavTest"));
        PlayerMgr::GetInstance().InitOrLoadData();
        testing_support::HospitalWorld::OpenEveryAreaWithItsManagers();
        PowerUpMgr::GetInstance().Clear();
        for (GameEvent key : {GameEvent::CreateGhost, GameEvent::StartCatchGhost, GameEvent::RemoveGhost})
            QEventSystem::RegisterEvent(key, &GhostTest::Record);
        events().clear();
        wander.push_back(&Area(world.Add(Kind::Trash, DepartmentType::Unkown, {-8, 0, 8}), 1));
        wander.push_back(&Area(world.Add(Kind::DeathAppear, DepartmentType::Unkown, {8, 0, 8}), 1));
        wander.push_back(&Area(world.Add(Kind::stroll, DepartmentType::Unkown, {8, 0, -8}), 1));
        otherArea = &Area(world.Add(Kind::stroll, DepartmentType::Unkown, {26, 0, 16}), 2);
        world.Add(Kind::CleanerTool, DepartmentType::ToolRoom, {-20, 0, -8});
        world.Add(Kind::TempCleanerTool, DepartmentType::ToolRoom, {-20, 0, -8});
        world.Add(Kind::CreatCleaner, DepartmentType::ToolRoom, {-18, 0, -10});
        for (int32_t place = 0; place < 3; ++place)
            world.Add(Kind::DepartmentDeviceFix, DepartmentType::Poor, {14.0f + 2 * place, 0, 3}, 1);
        testing_support::HospitalWorld::OpenClinics({DepartmentType::Poor});
        world.Fill();
        StepFrames(1);
    }
    ~GhostTest() override {
        for (GameEvent key : {GameEvent::CreateGhost, GameEvent::StartCatchGhost, GameEvent::RemoveGhost})
            QEventSystem::UnRegisterEvent(key, &GhostTest::Record);
    }

    static RoleEventBehaviour& Area(RoleEventBehaviour& point, int32_t region) {
        point.region = region;
        return point;
    }

    static Ghost& Rise(const engine::Vector3& at = {0, 0, 0}) {
        Ghost* ghost = RoleMgr::GetInstance().CreateGhost(at);
        if (!ghost) throw std::runtime_error("no ghost");
        return *ghost;
    }
    // A handyman hired by the tool room, thinking from the next frame on.
    Cleaner& Hire() {
        const int32_t row = StaffConfigDataMgr::GetInstance().GetStaffID(DepartmentType::ToolRoom,
                                                                         RoleType::Cleaners, 1, ++hired);
        auto* cleaner =
            dynamic_cast<Cleaner*>(RoleMgr::GetInstance().CreatStaff(DepartmentType::ToolRoom, row));
        if (!cleaner) throw std::runtime_error("no handyman");
        return *cleaner;
    }
    // A handyman who is never started: he only holds what the test gives him.
    Cleaner& Bystander(const engine::Vector3& at) {
        const int32_t row =
            StaffConfigDataMgr::GetInstance().GetStaffID(DepartmentType::ToolRoom, RoleType::Cleaners, 1, 1);
        Cleaner* cleaner = RoleMgr::GetInstance().CreateCleaner(row);
        if (!cleaner) throw std::runtime_error("no handyman model");
        cleaner->Init(900 + ++hired, row, DepartmentType::ToolRoom);
        cleaner->transform().SetPosition(at);
        return *cleaner;
    }
    // A plain character of the kind that records its fright.
    RoleBase& Visitor(RoleType kind, const engine::Vector3& at = Far) {
        auto& obj = engine::GameObject::Create("visitor" + std::to_string(++visitors));
        obj.AddComponent<FrightenedBrain>();
        auto& role = obj.AddComponent<RoleBase>();
        role.Init(800 + visitors, -1);
        role.GetRoleData()->RoleType(kind);
        role.GetNavMeshAgent()->SetRoleController();
        role.transform().SetPosition(at);
        return role;
    }
    static FrightenedBrain& Fright(RoleBase& role) {
        return *dynamic_cast<FrightenedBrain*>(role.GetRoleAI());
    }

    template <class T>
    static bool Is(RoleBase& role) {
        return role.GetRoleAI()->IsCurrentState<T>();
    }
    static GhostData& Data(Ghost& ghost) { return *ghost.GhostData(); }
    static float CatchRadius(Ghost& ghost) { return ghost.GhostNavMeshAgent()->CatchSphere()->radius(); }
    // A contact of the handyman's body with the ghost's catch sphere.
    static void Touch(Ghost& ghost, Cleaner& cleaner) {
        ghost.GhostAi()->OnCatchSphereEnter(*cleaner.GetNavMeshAgent()->CharacterController());
    }
    template <class F>
    bool StepUntil(F condition, double seconds) {
        for (int64_t i = 0; i < static_cast<int64_t>(seconds * 60); ++i) {
            if (condition()) return true;
            StepFrames(1);
        }
        return condition();
    }
    static double Now() { return engine::Time::GameTime(); }

    testing_support::HospitalWorld world;
    std::vector<RoleEventBehaviour*> wander;
    RoleEventBehaviour* otherArea = nullptr;
    int32_t hired = 0;
    int32_t visitors = 0;
};
