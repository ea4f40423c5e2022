#pragma once
// The smallest hospital with desks: a staffed reception desk and a Poor clinic desk, each with
// its idle waiting spot (the clinic's also with a waiting seat), the title page over a camera,
// and patients whose brains hold the desk states and the states those hand over to. Every state
// a patient changes to is recorded, so a test reads where it went even after that state moved on.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "characters/RoleAnimator.h"
#include "characters/RoleEventBehaviour.h"
#include "characters/RoleMgr.h"
#include "characters/RoleTitleFixture.h"
#include "characters/Role_CokeState.h"
#include "characters/Role_StrollState.h"
#include "core/GameEvent.h"
#include "core/PlayerMgr.h"
#include "core/QEventSystem.h"
#include "core/ResourceMgr.h"
#include "data/StaffConfigDataMgr.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Time.h"
#include "hospital/DepartmentDataMgr.h"
#include "hospital/GameSceneEventTarget.h"
#include "patients/CureDeviceQueueCtrl.h"
#include "patients/Patient.h"
#include "patients/PatientAI.h"
#include "patients/Patient_CureFailState.h"
#include "patients/Patient_MovingState.h"
#include "patients/Patient_TalkState.h"
#include "patients/Patient_TalkWaitState.h"
#include "patients/Patient_ThinkState.h"
#include "patients/Patient_WaitDeviceErrorState.h"
#include "patients/Patient_WaitDoctorState.h"
#include "patients/Patient_WaitGhostGuideState.h"
#include "patients/Patient_WaitState.h"
#include "staff/Doctor.h"
#include "staff/NurseAI.h"
#include "support/HospitalWorld.h"

// A patient brain with the desk states and their neighbours only.
class DeskBrain : public PatientAI {
  public:
    void StateInit() override {}
    void Init(RoleBase* role) override {
        PatientAI::Init(role);
        rootState->AddState(std::make_unique<Patient_MovingState>(*this));
        rootState->AddState(std::make_unique<Patient_TalkState>(*this));
        rootState->AddState(std::make_unique<Patient_WaitState>(*this));
        rootState->AddState(std::make_unique<Patient_TalkWaitState>(*this));
        rootState->AddState(std::make_unique<Patient_WaitDoctorState>(*this));
        rootState->AddState(std::make_unique<Patient_CureFailState>(*this));
        rootState->AddState(std::make_unique<Patient_WaitDeviceErrorState>(*this));
        rootState->AddState(std::make_unique<Patient_WaitGhostGuideState>(*this));
        rootState->AddState(std::make_unique<Patient_ThinkState>(*this));
        rootState->AddState(std::make_unique<Role_StrollState>(*this));
        rootState->AddState(std::make_unique<Role_CokeState>(*this));
        changes.clear();
        staysAsked.clear();
        rootState->SetChangeStateAction([this](const std::string& name) { changes.push_back(name); });
    }
    // The stays come with their own states; here the brain only notes where it was sent.
    bool IsChangeIdleDepartmentType(DepartmentType type) override {
        staysAsked.push_back(type);
        return true;
    }
    bool WentThrough(const std::string& name) const {
        return std::find(changes.begin(), changes.end(), name) != changes.end();
    }

    std::vector<std::string> changes;
    std::vector<DepartmentType> staysAsked;
};

class DeskTest : public RoleTitleTestBase {
  protected:
    static constexpr int32_t kPoorPatientRow = 100018;

    DeskTest() {
        engine().Service<engine::Assets>();
        PlayerMgr::GetInstance().InitOrLoadData();
        s_events = &events;
        for (const GameEvent key : {GameEvent::StartCreatePatient, GameEvent::PatientStartReception,
                                    GameEvent::PatientStartReceptionFinish, GameEvent::PatientStartTalk,
                                    GameEvent::PatientStartTalkFinish, GameEvent::StartDepartQueue})
            QEventSystem::RegisterEvent(key, &Record);
    }

    struct Sent {
        GameEvent key;
        QEventSystem::Args args;
        double at;
    };

    // Desks, their waiting spots and the staff posts; with the staff hired when asked.
    void Hospital(bool receptionist = true, bool doctor = true) {
        world.Add(SceneEventType::NurseIdle, DepartmentType::Reception, {0, 0, 7}, 1);
        world.Add(SceneEventType::DoctorSit, DepartmentType::Poor, {10, 0, 7});
        reception = &world.Add(SceneEventType::talk, DepartmentType::Reception, {0, 0, 5}, 1);
        Child(*reception, SceneEventType::wait, {0, 0, 3});
        clinic = &world.Add(SceneEventType::talk, DepartmentType::Poor, {10, 0, 5});
        Child(*clinic, SceneEventType::wait, {10, 0, 3});
        seat = &Child(*clinic, SceneEventType::sitWait, {12, 0, 3});
        exit = &world.Add(SceneEventType::recycle, DepartmentType::Unkown, {0, 0, 12});
        world.Fill();
        testing_support::HospitalWorld::OpenClinics({DepartmentType::Poor});
        if (receptionist) Hire(DepartmentType::Reception, RoleType::Reception, 1);
        if (doctor) Hire(DepartmentType::Poor, RoleType::Doctor, -1);
        StepFrames(1);
    }
    // A Poor patient standing at `at`, routed reception, clinic desk, exit, with the cursor on `current`.
    Patient& NewPatient(engine::Vector3 at, RoleEventBehaviour* current) {
        engine::GameObject* obj =
            ResourceMgr::GetInstance().LoadPrefabFromRes<engine::GameObject>("Prefab/Role/Npc_16");
        if (!obj) throw std::runtime_error("no patient template");
        if (!obj->GetComponent<DeskBrain>()) obj->AddComponent<DeskBrain>();
        Patient* patient = obj->GetComponent<Patient>();
        if (!patient) patient = &obj->AddComponent<Patient>();
        patient->Init(++made, kPoorPatientRow, PatientCarState::Null);
        patient->transform().SetPosition(at);
        RoleData& data = *patient->GetRoleData();
        data.RoleEventBehaviourList = {RoleData::PointRef(reception), RoleData::PointRef(clinic),
                                       RoleData::PointRef(exit)};
        while (data.GetCurrent() != current && data.GetNext()) {
        }
        return *patient;
    }
    // An idle doctor leaves his desk after a few seconds; the talks here start with him seated.
    void SeatDoctor() {
        if (Doctor* doctor = RoleMgr::GetInstance().GetDepartmentTypeDoctor(DepartmentType::Poor))
            if (NurseAI* ai = doctor->NurseAi()) ai->ChangeWorking();
        StepFrames(1);
    }
    // Sends the patient to talk at the desk; the state is entered on the next frame.
    static void Talk(Patient& patient, RoleEventBehaviour& desk) {
        FSMState& root = *patient.GetRoleAI()->RootState();
        root.GetState<Patient_TalkState>()->SetTalkEventBehaviour(&desk);
        root.ChangeState<Patient_TalkState>();
    }
    static DeskBrain& Brain(Patient& patient) { return *dynamic_cast<DeskBrain*>(patient.GetRoleAI()); }
    template <class T>
    static bool Is(Patient& patient) {
        return patient.GetRoleAI()->IsCurrentState<T>();
    }
    template <class T>
    static bool WentThrough(Patient& patient) {
        return Brain(patient).WentThrough(StateBase::ClassName<T>());
    }
    GameSceneEventTarget& points() { return *GameSceneEventTarget::GetInstance(); }

    std::vector<Sent> Of(GameEvent key) const {
        std::vector<Sent> out;
        for (const Sent& e : events)
            if (e.key == key) out.push_back(e);
        return out;
    }
    // Steps until the event has been sent (true) or the seconds run out.
    bool StepUntilSent(GameEvent key, double seconds) {
        for (int64_t i = 0; i < static_cast<int64_t>(seconds * 60) && Of(key).empty(); ++i)
            StepFrames(1);
        return !Of(key).empty();
    }
    engine::Transform* Ring(RoleBase& role) { return titles().GetRoleTalkTransform(&role.transform()); }
    // The Poor clinic owns device 1; not free: another patient is using it.
    void PoorDeviceFree(bool free) {
        CureDeviceQueueCtrl& devices = CureDeviceQueueCtrl::GetInstance();
        auto& owned =
            DepartmentDataMgr::GetInstance().GetDepartmentData(DepartmentType::Poor).UnlockCureDeviceIndex;
        if (!owned) {
            owned.emplace();
            owned->Add(1);
            devices.UpdateCanUseCureDevice(DepartmentType::Poor);
        }
        if (!deviceUser) deviceUser = &engine::GameObject::Create("on the device").AddComponent<RoleBase>();
        if (!free)
            devices.UseCureDevice(DepartmentType::Poor, 1, *deviceUser);
        else if (!devices.IsCanUseCureDevice(DepartmentType::Poor, 1))
            devices.RecycleCureDevice(DepartmentType::Poor, 1, *deviceUser);
    }

    testing_support::HospitalWorld world;
    RoleEventBehaviour* reception = nullptr;
    RoleEventBehaviour* clinic = nullptr;
    RoleEventBehaviour* seat = nullptr;
    RoleEventBehaviour* exit = nullptr;
    std::vector<Sent> events;
    RoleBase* deviceUser = nullptr;

  private:
    RoleEventBehaviour& Child(RoleEventBehaviour& desk, SceneEventType kind, engine::Vector3 at) {
        engine::GameObject& go =
            engine::GameObject::Create(engine::ToString(kind) + std::to_string(++made), &desk.transform());
        go.transform().SetPosition(at);
        auto& point = go.AddComponent<RoleEventBehaviour>();
        point.sceneEventType = kind;
        point.departmentType = desk.GetDepartmentType();
        return point;
    }
    static void Hire(DepartmentType department, RoleType kind, int32_t post) {
        const int32_t row = StaffConfigDataMgr::GetInstance().GetStaffID(department, kind, 1, post);
        ASSERT_GT(row, 0) << "a level-1 " << engine::ToString(kind) << " of " << engine::ToString(department);
        ASSERT_NE(RoleMgr::GetInstance().CreatStaff(department, row), nullptr);
    }
    static void Record(int32_t key, const QEventSystem::Args& args) {
        s_events->push_back({static_cast<GameEvent>(key), args, engine::Time::GameTime()});
    }
    static inline std::vector<Sent>* s_events = nullptr;
    int32_t made = 0;
};
