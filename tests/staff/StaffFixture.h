#pragma once
// A small hospital for staff on the navigation test scene: a Poor clinic with its desk, two nurse
// posts and a workbench for device 0, a pharmacy with its desk, two counters' posts and three
// medicine shelves, a ward and a recovery room with a desk and two posts, a reception desk with its post, the
// doctor's seat, the dean's seat and a handyman's spawn point. Nurses are made with a brain whose lounge the
// test opens or closes.

#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "characters/RoleEventBehaviour.h"
#include "characters/RoleMgr.h"
#include "core/GameEvent.h"
#include "core/PlayerMgr.h"
#include "core/QEventSystem.h"
#include "core/ResourceMgr.h"
#include "data/RoleConfigDataMgr.h"
#include "data/StaffConfigDataMgr.h"
#include "engine/assets/Assets.h"
#include "engine/nav/NavMesh.h"
#include "engine/scene/Time.h"
#include "hospital/DepartmentDataMgr.h"
#include "hospital/GameSceneEventTarget.h"
#include "hospital/PowerUpMgr.h"
#include "staff/Nurse.h"
#include "staff/NurseAI.h"
#include "staff/NurseData.h"
#include "support/BusRecorder.h"
#include "support/EngineFixture.h"
#include "support/HospitalWorld.h"

// The contract's brain with a lounge the test opens.
class LoungeBrain : public NurseAI {
  public:
    bool LoungeHasRoom() const override { return loungeOpen; }
    bool loungeOpen = false;
};

class StaffTest : public testing_support::EngineTest, protected testing_support::BusRecorder<StaffTest> {
  protected:
    using Kind = SceneEventType;

    StaffTest() {
        engine::NavMesh::RegisterComponentTypes();
        engine().Service<engine::Assets>();
        EXPECT_TRUE(engine().scenes().LoadScene("NavTest"));
        PlayerMgr::GetInstance().InitOrLoadData();
        testing_support::HospitalWorld::OpenEveryAreaWithItsManagers();
        PowerUpMgr::GetInstance().Clear();
        for (GameEvent key : {GameEvent::GiveMedicine})
            QEventSystem::RegisterEvent(key, &StaffTest::Record);
        events().clear();
        poorDesk = &world.Add(Kind::talk, DepartmentType::Poor, {8, 0, 0});
        world.Add(Kind::NurseIdle, DepartmentType::Poor, {10, 0, 6}, 1);
        world.Add(Kind::NurseIdle, DepartmentType::Poor, {12, 0, 6}, 2);
        bench = &world.Add(Kind::NurseWorkbench, DepartmentType::Poor, {14, 0, 2}, 0);
        world.Add(Kind::DoctorSit, DepartmentType::Poor, {8, 0, 3});
        pharmacyDesk = &world.Add(Kind::talk, DepartmentType::Pharmacy, {4, 0, -4});
        world.Add(Kind::NurseIdle, DepartmentType::Pharmacy, {4, 0, -7}, 1);
        world.Add(Kind::NurseIdle, DepartmentType::Pharmacy, {6, 0, -7}, 2);
        for (int32_t i = 0; i < 3; ++i)
            shelves.push_back(
                &world.Add(Kind::FindMedicine, DepartmentType::Pharmacy, {-6.0f + 2 * i, 0, -7}, i));
        for (const DepartmentType stay : {DepartmentType::Ward, DepartmentType::Recovery}) {
            const float x = stay == DepartmentType::Ward ? 12.0f : 16.0f;
            world.Add(Kind::talk, stay, {x, 0, -4});
            world.Add(Kind::NurseIdle, stay, {x, 0, -7}, 1);
            world.Add(Kind::NurseIdle, stay, {x + 2, 0, -7}, 2);
        }
        world.Add(Kind::talk, DepartmentType::Reception, {-4, 0, 0}, 1);
        world.Add(Kind::NurseIdle, DepartmentType::Reception, {-4, 0, 2}, 1);
        world.Add(Kind::DeanSit, DepartmentType::DeanOffice, {-6, 0, 6});
        world.Add(Kind::CreatCleaner, DepartmentType::ToolRoom, {-6, 0, 2});
        // The lounge, locked until a test opens it: a bed with its lying point, a game corner
        // and a computer.
        loungeBed = &world.Add(Kind::StaffRestSleep, DepartmentType::Lounge, {-8, 0, -4});
        auto& lying = engine::GameObject::Create("lying", &loungeBed->transform());
        lying.transform().SetPosition({-8, 0.5f, -5});
        world.Add(Kind::StaffRestPlay, DepartmentType::Lounge, {-10, 0, -4});
        world.Add(Kind::StaffRestComputer, DepartmentType::Lounge, {-12, 0, -4});
    }

    // Unlocks the lounge department, and lets the brains send staff there.
    void OpenLounge(std::initializer_list<Nurse*> brains = {}) {
        DepartmentDataMgr::GetInstance().InitDepartmentData();
        auto& records = *PlayerMgr::GetInstance().HospitalAllData().DepartmentDataDic;
        records[DepartmentType::Lounge].UnLock = true;
        for (Nurse* nurse : brains)
            Brain(*nurse).loungeOpen = true;
    }

    GameSceneEventTarget& Points() {
        if (!filled) {
            world.Fill();
            filled = true;
            StepFrames(1);
        }
        return *GameSceneEventTarget::GetInstance();
    }
    static int32_t Row(DepartmentType department, RoleType kind, int32_t post) {
        const int32_t row = StaffConfigDataMgr::GetInstance().GetStaffID(department, kind, 1, post);
        if (row <= 0) throw std::runtime_error("no level-1 staff row");
        return row;
    }

    // A nurse of the post with the lounge brain, at her post and started; at work a frame later.
    Nurse& MakeNurse(DepartmentType department, RoleType kind, int32_t post) {
        GameSceneEventTarget& points = Points();
        const int32_t row = Row(department, kind, post);
        const auto path = RoleConfigDataMgr::GetInstance().ConfigIDToResPath(row, RoleType::Nurse);
        engine::GameObject* obj =
            path ? ResourceMgr::GetInstance().LoadPrefabFromRes<engine::GameObject>(*path) : nullptr;
        if (!obj) throw std::runtime_error("no nurse model");
        if (!obj->GetComponent<LoungeBrain>()) obj->AddComponent<LoungeBrain>();
        Nurse* nurse = obj->GetComponent<Nurse>();
        if (!nurse) nurse = &obj->AddComponent<Nurse>();
        nurse->Init(++made, row, department);
        if (RoleEventBehaviour* at = points.GetDepartmentNursEvent(department, post)) {
            nurse->transform().SetPosition(at->Pos());
        }
        nurse->StartAI();
        StepFrames(2);
        return *nurse;
    }
    static LoungeBrain& Brain(Nurse& nurse) { return *dynamic_cast<LoungeBrain*>(nurse.GetRoleAI()); }
    static NurseData& Data(Nurse& nurse) { return *nurse.NurseData(); }
    template <class T>
    static bool Is(Nurse& nurse) {
        return nurse.GetRoleAI()->IsCurrentState<T>();
    }
    template <class T>
    static void Change(Nurse& nurse) {
        nurse.GetRoleAI()->RootState()->ChangeState<T>();
    }
    static std::string Current(Nurse& nurse) {
        const StateBase* state = nurse.GetRoleAI()->RootState()->GetCurrentState();
        return state ? state->StateName() : "none";
    }
    // A plain character standing at the head of the desk's line.
    RoleBase& Waiting(RoleEventBehaviour& desk) {
        auto& role = engine::GameObject::Create("waiting").AddComponent<RoleBase>();
        Points().QueueAddRole(desk, role);
        return role;
    }
    template <class F>
    bool StepUntil(F condition, double seconds) {
        for (int64_t i = 0; i < static_cast<int64_t>(seconds * 60); ++i) {
            if (condition()) return true;
            StepFrames(1);
        }
        return condition();
    }
    double Now() const { return engine::Time::GameTime(); }

    testing_support::HospitalWorld world;
    RoleEventBehaviour* poorDesk = nullptr;
    RoleEventBehaviour* pharmacyDesk = nullptr;
    RoleEventBehaviour* bench = nullptr;
    RoleEventBehaviour* loungeBed = nullptr;
    std::vector<RoleEventBehaviour*> shelves;
    bool filled = false;
    int32_t made = 0;
};
