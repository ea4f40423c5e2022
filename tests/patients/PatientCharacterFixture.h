#pragma once
// A patient character in the smallest hospital: a loaded player record, the assets, a scene
// whose points a test adds (HospitalWorld), rooms opened and a receptionist hired on demand, and
// patients made from their pooled models the way the registry makes them.

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/PlayerMgr.h"
#include "core/ResourceMgr.h"
#include "data/RoleConfigDataMgr.h"
#include "data/StaffConfigDataMgr.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/scene/GameObject.h"
#include "hospital/DepartmentDataMgr.h"
#include "patients/Patient.h"
#include "patients/PatientAnimator.h"
#include "patients/PatientNavMeshAgent.h"
#include "support/EngineFixture.h"
#include "support/HospitalWorld.h"

class PatientCharacterTest : public testing_support::EngineTest {
  protected:
    using Kind = SceneEventType;

    PatientCharacterTest() {
        PlayerMgr::GetInstance().InitOrLoadData();
        engine().Service<engine::Assets>();
        testing_support::HospitalWorld::OpenClinics({DepartmentType::Poor, DepartmentType::BigHead});
    }

    static void Open(DepartmentType room, bool open) {
        (*PlayerMgr::GetInstance().HospitalAllData().DepartmentDataDic)[room].UnLock = open;
    }
    // A receptionist at the reception desk of that index.
    static void HireReceptionist(int32_t deskIndex) {
        auto& desk =
            (*PlayerMgr::GetInstance().HospitalAllData().DepartmentDataDic)[DepartmentType::Reception];
        if (!desk.RoleDic) desk.RoleDic.emplace();
        (*desk.RoleDic)[RoleType::Reception].Set(
            deskIndex, StaffConfigDataMgr::GetInstance().GetStaffID(DepartmentType::Reception,
                                                                    RoleType::Reception, 1, deskIndex));
    }

    static int32_t ConfigOf(DepartmentType clinic, RoleSex sex = RoleSex::Null) {
        return RoleConfigDataMgr::GetInstance().GetDepartmentPatientConfigID(clinic, sex);
    }
    // A pooled patient model, as the registry takes it.
    static engine::GameObject& LoadModel(int32_t configID) {
        const auto path = RoleConfigDataMgr::GetInstance().ConfigIDToResPath(configID, RoleType::Patient);
        engine::GameObject* obj =
            path ? ResourceMgr::GetInstance().LoadPrefabFromRes<engine::GameObject>(*path) : nullptr;
        if (!obj) throw std::logic_error("no model for patient row " + std::to_string(configID));
        return *obj;
    }
    // The model's character on a new life, as the registry starts it.
    static Patient& StartPatient(engine::GameObject& model, int32_t roleID, int32_t configID,
                                 PatientCarState state = PatientCarState::Null) {
        Patient* patient = model.GetComponent<Patient>();
        if (!patient) patient = &model.AddComponent<Patient>();
        patient->Init(roleID, configID, state);
        return *patient;
    }
    static Patient& MakePatient(int32_t roleID, int32_t configID,
                                PatientCarState state = PatientCarState::Null) {
        return StartPatient(LoadModel(configID), roleID, configID, state);
    }
    static Patient& MakePatient(int32_t roleID, DepartmentType clinic,
                                PatientCarState state = PatientCarState::Null) {
        return MakePatient(roleID, ConfigOf(clinic), state);
    }

    // The animator's "Action" value now.
    static int32_t Action(const Patient& patient) {
        const RoleAnimator* animator = patient.GetAnimator();
        const engine::Animator* engineAnimator = animator ? animator->Animator() : nullptr;
        return engineAnimator ? engineAnimator->GetInteger("Action") : -999;
    }

    static std::vector<RoleEventBehaviour*> Route(const Patient& patient) {
        std::vector<RoleEventBehaviour*> route;
        for (const auto& point : patient.PatientData()->RoleEventBehaviourList)
            route.push_back(point.Get());
        return route;
    }

    testing_support::HospitalWorld world;
};
