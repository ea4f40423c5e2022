#pragma once
// The character registry: creates, counts and recycles the hospital's characters. Creating and
// registering characters comes with the characters; until then the hospital holds none, so it
// creates no patient and counts none.

#include <cstdint>

#include "characters/RoleType.h"
#include "core/Singleton.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "hospital/DepartmentType.h"

class Patient;
class RoleBase;
class RoleEventBehaviour;

class RoleMgr : public Strake::Common::Singleton<RoleMgr> {
  public:
    void Init() override {}

    // The patients present, and the capacity (the patient limits of the unlocked clinics).
    int32_t PatientCount() const { return patientCount; }
    int32_t GetMaxPatientsCount() const { return maxPatientsCount; }
    // The patients present plus those owed are below the capacity.
    bool IsCanCreatePatient() const { return PatientCount() + QueuePatientNum < GetMaxPatientsCount(); }
    int32_t GetAwardCarCount() const { return awardCarCount; }
    // The live characters of that department and kind by id; none when there are none.
    const engine::Dictionary<int32_t, engine::Ref<RoleBase>>* GetAllRoleTypeRole(DepartmentType,
                                                                                 RoleType) const {
        return nullptr;
    }

    // An ordinary arrival, and the tutorial's first patient: none until characters exist; the
    // request is logged.
    Patient* ClickCreatePatient();
    Patient* CreateCameraFollowPatient();
    // One more patient owed to the queue; the registry's tick creates owed patients.
    void AddPatientQueueNum() { ++QueuePatientNum; }
    // An empty operation: an item of this kind brings no patient.
    void CreateVIPPatient() {}
    // Someone joined the department's desk line: its staff are called to work (index -1: a plain
    // desk). No staff yet.
    void DepartmentQueueCallNurseOrDoctor(DepartmentType, int32_t) {}
    // Creates no patient and has no lasting effect; the request is logged.
    void CreateRandomOfflinePatients(int32_t count);
    // The patient row exists and is a rare one (hide column 1).
    bool IsHidePatient(int32_t configId) const;
    // Returns a character's object to its pool (registration comes with the registry).
    void Recycle(RoleBase* role);
    // The doctor of one treatment device: none until characters exist.
    RoleBase* CreateCureDoctor(DepartmentType, int32_t) { return nullptr; }
    void Clear() {}

    // The patients owed to the queue.
    int32_t QueuePatientNum = 0;
    // The registry's counts, kept here until the registry itself holds the characters.
    int32_t patientCount = 0;
    int32_t maxPatientsCount = 0;
    int32_t awardCarCount = 0;

    // neutral until built
    // The live character of that id; none until the registry holds characters.
    RoleBase* GetRole(int32_t) const { return nullptr; }
    RoleBase* CreateWorker(RoleEventBehaviour&, int32_t) { return nullptr; }
    RoleBase* CreateExcavator(RoleEventBehaviour&, int32_t) { return nullptr; }
};
