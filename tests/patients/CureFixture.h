#pragma once
// Patients of the booted hospital with a brain that holds the treatment states and the states
// they hand over to, and does nothing on its own: a test puts a patient on a device and changes
// its state. The clinics whose cure changes the model, and the big-head clinic, are open.

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "characters/RoleAnimator.h"
#include "characters/RoleMgr.h"
#include "core/GameEvent.h"
#include "core/QEventSystem.h"
#include "core/startup/StartupFixture.h"
#include "data/RoleConfigDataMgr.h"
#include "engine/time/Scheduler.h"
#include "hospital/GameSceneEventTarget.h"
#include "patients/Patient.h"
#include "patients/PatientAI.h"
#include "patients/Patient_CureFailState.h"
#include "patients/Patient_CureFinishState.h"
#include "patients/Patient_CureState.h"
#include "patients/Patient_MovingState.h"
#include "patients/Patient_RecycleState.h"
#include "patients/Patient_TrashState.h"
#include "patients/Patient_WaitDeviceErrorState.h"
#include "progression/HistoryMgr.h"
#include "support/HospitalWorld.h"
#include "support/StateAccess.h"

struct Cure_IdleState : StateBase {};

// A character's animator that also ends a death like a clip would, a second after it starts.
class Cure_DyingAnimator : public RoleAnimator {
  public:
    void SetStage(::RoleAnimatorState stage, Action action) override {
        RoleAnimator::SetStage(stage, action);
        if (stage == ::RoleAnimatorState::Ani_Die && action)
            engine::Scheduler::Get().After(1.0, action,
                                           {.owner = engine::Ref<engine::GameObject>(&gameObject())});
    }
};

// The treatment states and where they lead; the desk's line calls reach the device wait only.
class CureBrain : public PatientAI {
  public:
    void StateInit() override {}
    void Init(RoleBase* role) override {
        PatientAI::Init(role);
        rootState->UniRxAddObj(&gameObject());
        rootState->AddState(std::make_unique<Cure_IdleState>());
        rootState->AddState(std::make_unique<Patient_CureState>(*this));
        rootState->AddState(std::make_unique<Patient_CureFinishState>(*this));
        rootState->AddState(std::make_unique<Patient_CureFailState>(*this));
        rootState->AddState(std::make_unique<Patient_WaitDeviceErrorState>(*this));
        rootState->AddState(std::make_unique<Patient_MovingState>(*this));
        rootState->AddState(std::make_unique<Patient_RecycleState>(*this));
        rootState->AddState(std::make_unique<Patient_TrashState>(*this));
        rootState->ChangeState<Cure_IdleState>();
    }
    void StartAI() override {}
    bool IsChangeIdleDepartmentType(DepartmentType) override { return false; }
    void CallQueueIndex(RoleEventBehaviour* point, int32_t) override {
        if (point && point->GetSceneEventType() == SceneEventType::talk &&
            IsCurrentState<Patient_WaitDeviceErrorState>())
            rootState->GetState<Patient_WaitDeviceErrorState>()->CallQueueIndex();
    }
};

class CureWorldTest : public StartupTest, protected testing_support::StateAccess {
  protected:
    void SetUp() override {
        StartupTest::SetUp();
        ASSERT_TRUE(engine().scenes().LoadScene("Login"));
        StepSeconds(8);
        ASSERT_EQ(engine().scenes().activeScene().name(), "test03");
        testing_support::HospitalWorld::OpenClinics({DepartmentType::Poor, DepartmentType::CosPlay,
                                                     DepartmentType::BigHead, DepartmentType::Frog,
                                                     DepartmentType::Zombie});
        for (GameEvent key : {GameEvent::PatientCureFinish, GameEvent::CurePatient, GameEvent::GetCureReward})
            QEventSystem::RegisterEvent(key, &CureWorldTest::Record);
        Events().clear();
    }

    struct Event {
        GameEvent key;
        std::vector<engine::Value> args;
    };
    static std::vector<Event>& Events() {
        static std::vector<Event> recorded;
        return recorded;
    }
    static void Record(int32_t key, const QEventSystem::Args& args) {
        Events().push_back({static_cast<GameEvent>(key), args});
    }
    static std::vector<Event> EventsOf(GameEvent key) {
        std::vector<Event> out;
        for (const Event& e : Events())
            if (e.key == key) out.push_back(e);
        return out;
    }

    // A patient of the clinic with the test brain, holding device `device`, standing idle, its
    // cursor on the first of its two route points.
    Patient& PatientOf(DepartmentType clinic, int32_t device = 1) {
        const int32_t configId =
            RoleConfigDataMgr::GetInstance().GetDepartmentPatientConfigID(clinic, RoleSex::Null);
        Patient* patient = RoleMgr::GetInstance().CreatePatient(configId);
        if (!patient) throw std::runtime_error("no patient model for the clinic");
        if (!patient->gameObject().GetComponent<CureBrain>()) patient->gameObject().AddComponent<CureBrain>();
        if (!patient->gameObject().GetComponent<RoleAnimator>())
            patient->gameObject().AddComponent<Cure_DyingAnimator>();
        patient->Init(++madeIds, configId, PatientCarState::Null);
        patient->PatientData()->UseCureDeviceIndex(device);
        // A route of the two exits, far enough that no walk of a test ends at one.
        const auto* exits = Points().GetSceneEventPos(SceneEventType::recycle);
        if (!exits || exits->size() < 2) throw std::runtime_error("the scene has not two exits");
        patient->GetRoleData()->RoleEventBehaviourList = {(*exits)[0], (*exits)[1]};
        StepFrames(1);
        return *patient;
    }
    static GameSceneEventTarget& Points() { return *GameSceneEventTarget::GetInstance(); }
    static void CuredSoFar(int32_t count) {
        HistoryMgr& history = HistoryMgr::GetInstance();
        history.AddCurePatientCount(DepartmentType::BigHead, count - history.GetTotalCurePatientsCount());
    }

    int32_t madeIds = 50000;
};
