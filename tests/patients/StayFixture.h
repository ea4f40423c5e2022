#pragma once
// Patients with a brain that holds only the ward, recovery-room and pharmacy stays, a think state
// and the walk a stay hands over to, in the open lobby of the navigation test scene. Each stay's desk stands
// at a point of the scene and hands out the spots the test places (beds, machines, counters) to the patients
// whose place in its line is below a given number, as the hospital's desks do.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "characters/RoleAnimator.h"
#include "characters/RoleEventBehaviour.h"
#include "characters/RoleMgr.h"
#include "core/GameEvent.h"
#include "core/GameMgr.h"
#include "core/PlayerMgr.h"
#include "core/QEventSystem.h"
#include "core/ResourceMgr.h"
#include "data/StaffConfigDataMgr.h"
#include "engine/assets/Assets.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "hospital/DepartmentMgr.h"
#include "hospital/DepartmentWaitCtrl.h"
#include "hospital/GameSceneEventTarget.h"
#include "hospital/PowerUpMgr.h"
#include "patients/Patient.h"
#include "patients/PatientAI.h"
#include "patients/PatientAnimator.h"
#include "patients/PatientMoneyItem.h"
#include "patients/PatientNavMeshAgent.h"
#include "patients/Patient_InHospitalState.h"
#include "patients/Patient_MovingState.h"
#include "patients/Patient_PharmacyState.h"
#include "patients/Patient_RecoveryState.h"
#include "staff/Nurse.h"
#include "support/BusRecorder.h"
#include "support/EngineFixture.h"
#include "support/HospitalWorld.h"

struct Stay_ThinkState : StateBase {};

class StayBrain : public PatientAI {
  public:
    void StateInit() override {}
    void Init(RoleBase* role) override {
        PatientAI::Init(role);
        rootState->UniRxAddObj(&gameObject());
        rootState->AddState(std::make_unique<Stay_ThinkState>());
        rootState->AddState(std::make_unique<Patient_MovingState>(*this));
        rootState->AddState(std::make_unique<Patient_InHospitalState>(*this));
        rootState->AddState(std::make_unique<Patient_RecoveryState>(*this));
        rootState->AddState(std::make_unique<Patient_PharmacyState>(*this));
        rootState->ChangeState<Stay_ThinkState>();
    }
    // The desk's line calls whoever stays.
    void CallQueueIndex(RoleEventBehaviour*, int32_t) override {
        if (auto* stay = dynamic_cast<Patient_InHospitalState*>(rootState->GetCurrentState()))
            stay->CallQueueIndex();
    }
};

// Remembers every stage it is asked to play, with the frame.
class StayAnimator : public PatientAnimator {
  public:
    struct Played {
        ::RoleAnimatorState stage;
        int64_t frame;
    };
    void SetStage(::RoleAnimatorState stage, Action action = {}) override {
        played.push_back({stage, engine::Time::FrameCount()});
        PatientAnimator::SetStage(stage, std::move(action));
    }
    std::vector<Played> played;
};

// A desk handing out the spots: the one a patient holds, else a free one while its place in the
// line is below `usable`.
class StayDesk : public DepartmentWaitCtrl {
  public:
    StayDesk(RoleEventBehaviour& desk, ::DepartmentType type, std::vector<RoleEventBehaviour*> spotList,
             int32_t usableCount)
        : DepartmentWaitCtrl(desk), usable(usableCount) {
        DepartmentType(type);
        for (RoleEventBehaviour* spot : spotList)
            spots.push_back({engine::Ref<RoleEventBehaviour>(spot), {}});
    }
    RoleEventBehaviour* GetDepartmentCure(RoleBase& role) override {
        for (Spot& spot : spots)
            if (spot.holder == &role) return spot.point.Get();
        const int32_t place = GetRoleIndex(role);
        if (place < 0 || place >= usable) return nullptr;
        for (Spot& spot : spots)
            if (!spot.holder) {
                spot.holder = engine::Ref<RoleBase>(&role);
                return spot.point.Get();
            }
        return nullptr;
    }
    void RecycleHospitalCure(RoleEventBehaviour* point) override {
        for (Spot& spot : spots)
            if (spot.point == point) spot.holder = {};
    }
    int32_t FreeSpots() const {
        return static_cast<int32_t>(
            std::count_if(spots.begin(), spots.end(), [](const Spot& s) { return !s.holder; }));
    }

  private:
    struct Spot {
        engine::Ref<RoleEventBehaviour> point;
        engine::Ref<RoleBase> holder;
    };
    std::vector<Spot> spots;
    int32_t usable;
};

class StayTest : public testing_support::EngineTest, protected testing_support::BusRecorder<StayTest> {
  protected:
    using Kind = SceneEventType;

    StayTest() {
        engine::NavMesh::RegisterComponentTypes();
        engine().Service<engine::Assets>();
        EXPECT_TRUE(engine().scenes().LoadScene("NavTest"));
        PlayerMgr::GetInstance().InitOrLoadData();
        testing_support::HospitalWorld::OpenEveryAreaWithItsManagers();
        PowerUpMgr::GetInstance().Clear();
        for (GameEvent key : {GameEvent::StartWard, GameEvent::PatientSleepFinish, GameEvent::WardFinish,
                              GameEvent::StartRecovery, GameEvent::RecoveryFinish, GameEvent::BuyMedicine})
            QEventSystem::RegisterEvent(key, &StayTest::Record);
        events().clear();
    }

    // A stay's desk at (8, 0, 0) facing +z (its line stands behind it), the spots given and an exit
    // for the route after the stay. Desk and spots are filed by Fill.
    RoleEventBehaviour& Desk(DepartmentType type) {
        RoleEventBehaviour& desk = world.Add(Kind::talk, type, {8, 0, 0});
        exit = &world.Add(Kind::recycle, DepartmentType::Unkown, {-4, 0, 6});
        return desk;
    }
    RoleEventBehaviour& Spot(Kind kind, DepartmentType type, engine::Vector3 at, int32_t index) {
        return world.Add(kind, type, at, index);
    }
    // Files the points and puts the test's desk in place of the stay's own.
    StayDesk& Fill(RoleEventBehaviour& desk, std::vector<RoleEventBehaviour*> spots, int32_t usable) {
        GameSceneEventTarget& registry = world.Fill();
        StepFrames(1);
        const DepartmentType type = desk.GetDepartmentType();
        auto made = std::make_unique<StayDesk>(desk, type, std::move(spots), usable);
        StayDesk& ours = *made;
        registry.DepartmentWaitInfos[type].clear();
        registry.DepartmentWaitInfos[type].push_back(std::move(made));
        return ours;
    }
    static GameSceneEventTarget& Points() { return *GameSceneEventTarget::GetInstance(); }

    // A patient whose route is the stay's desk then the exit, standing at its place in the desk's
    // line, that enters the stay `S` on the next frame.
    template <class S>
    Patient& Arrive(int32_t id, RoleEventBehaviour& desk) {
        Patient& patient = MakePatient(id);
        RoleData& data = *patient.GetRoleData();
        data.RoleEventBehaviourList = {RoleData::PointRef(&desk), RoleData::PointRef(exit)};
        const engine::Vector3 place = Points().QueueAddRole(desk, patient);
        patient.transform().SetPosition(place);
        patient.GetNavMeshAgent()->SetRoleNavMeshAgent();
        patient.GetRoleAI()->RootState()->ChangeState<S>();
        StepFrames(1);
        return patient;
    }
    Patient& MakePatient(int32_t id) {
        engine::GameObject* obj =
            ResourceMgr::GetInstance().LoadPrefabFromRes<engine::GameObject>("Prefab/Role/Npc_12");
        if (!obj) throw std::runtime_error("no role template");
        if (!obj->GetComponent<StayAnimator>()) obj->AddComponent<StayAnimator>();
        if (!obj->GetComponent<PatientNavMeshAgent>()) obj->AddComponent<PatientNavMeshAgent>();
        if (!obj->GetComponent<StayBrain>()) obj->AddComponent<StayBrain>();
        Patient* patient = obj->GetComponent<Patient>();
        if (!patient) patient = &obj->AddComponent<Patient>();
        patient->Init(id, 0, PatientCarState::Null);
        return *patient;
    }

    template <class Stay>
    static Stay& StayOf(RoleBase& role) {
        return *role.GetRoleAI()->RootState()->GetState<Stay>();
    }
    // The nested step of the stay is N (and the stay is current).
    template <class Stay, class N>
    static bool At(RoleBase& role) {
        return role.GetRoleAI()->IsCurrentState<Stay>() &&
               StayOf<Stay>(role).RootInHospitalState().template IsCurrentState<N>();
    }
    static StayAnimator& Animator(RoleBase& role) { return *role.gameObject().GetComponent<StayAnimator>(); }
    // The medicine box is in the character's hand (looked up without making one).
    static bool CarriesMedicine(const engine::Transform& at) {
        for (engine::Transform* child : at.children())
            if ((child->gameObject().name() == "YaoHe_R" && child->gameObject().activeInHierarchy()) ||
                CarriesMedicine(*child))
                return true;
        return false;
    }
    static engine::NavMeshAgent& Agent(RoleBase& role) { return *role.GetNavMeshAgent()->NavMeshAgent(); }

    template <class F>
    bool StepUntil(F condition, double seconds) {
        const auto frames = static_cast<int64_t>(seconds * 60);
        for (int64_t i = 0; i < frames; ++i) {
            if (condition()) return true;
            StepFrames(1);
        }
        return condition();
    }
    static double Now() { return engine::Time::GameTime(); }

    // Makes the department's pay `pay` through its own pay bonus.
    static void SetPay(DepartmentType type, float pay) {
        PowerUpMgr::GetInstance().SetDepartmentPowerUp(type, PowerUpType::AddDepartmentPay, 0);
        const float basic = DepartmentMgr::GetInstance().GetDepartmentPayMoney(type);
        PowerUpMgr::GetInstance().SetDepartmentPowerUp(type, PowerUpType::AddDepartmentPay, pay - basic);
    }
    static std::vector<int32_t> Coins() {
        std::vector<int32_t> coins;
        for (engine::Transform* t : GameMgr::GetInstance().MoneyParent().transform().children())
            if (const auto* item = t->gameObject().GetComponent<PatientMoneyItem>();
                item && t->gameObject().activeSelf())
                coins.push_back(item->Money());
        return coins;
    }

    // Hires the pharmacy nurse of a post at a nurse point of that post.
    Nurse* HirePharmacyNurse(int32_t post) {
        const int32_t row = StaffConfigDataMgr::GetInstance().GetStaffID(DepartmentType::Pharmacy,
                                                                         RoleType::PharmacyNurse, 1, post);
        return row > 0 ? RoleMgr::GetInstance().CreateNurse(DepartmentType::Pharmacy, row) : nullptr;
    }

    // The pharmacy nurse of that post hands over medicine.
    static void Give(int32_t post) {
        QEventSystem::SendEvent(GameEvent::GiveMedicine, {engine::Value(post)});
    }

    testing_support::HospitalWorld world;
    RoleEventBehaviour* exit = nullptr;
};
