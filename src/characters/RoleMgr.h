#pragma once
// The character registry: every character of the hospital is created through it from its row and
// a pooled template, gets its id from one counter starting at 0, and is filed by id and by
// department, kind and index (the post for staff, else the id) until it is recycled. Patients,
// visitors and vehicles stand under DepartmentType::Unkown; handymen under the tool room and
// toilet cleaners under the toilet, whatever department hired them. It also runs the arrival
// timers: owed patients every 0.6 s, ambulances on a 1 s counter (RoleMgrArrivals.cpp).
//
// The registry holds references only: a character's object belongs to its pool, and Recycle
// gives it back.

#include <cstdint>
#include <memory>
#include <vector>

#include "characters/RoleType.h"
#include "core/Singleton.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/time/ReactiveProperty.h"
#include "engine/time/Subscription.h"
#include "hospital/DepartmentType.h"

class Ambulance;
class AwardCar;
class Cleaner;
class Cook;
class CureDoctor;
class Dean;
class Death;
class Doctor;
class Excavator;
class Ghost;
class Nurse;
class Patient;
class PatientBirthCtrl;
class Police;
class RealCleaner;
class RoleBase;
class RoleEventBehaviour;
class Spy;
class Stretcher;
class Waiter;
class Worker;

namespace engine {
class GameObject;
}

class RoleMgr : public Strake::Common::Singleton<RoleMgr> {
  public:
    using RoleMap = engine::Dictionary<int32_t, engine::Ref<RoleBase>>;
    using TypeRoleMap = engine::Dictionary<RoleType, RoleMap>;

    RoleMgr();
    ~RoleMgr() override;
    // Starts the arrival timers; they run as long as the registry.
    void Init() override;

    // ---- creation ----
    // One patient at the point, registered but neither started nor announced; none when no
    // clinic has room or the row has no template (no id is taken then).
    Patient* CreatePatient(RoleEventBehaviour* eventTargetInfo, bool getOnCar);
    Patient* CreateCarPatient(RoleEventBehaviour* eventTargetInfo) {
        return CreatePatient(eventTargetInfo, true);
    }
    Nurse* CreateNurse(DepartmentType departmentType, int32_t configId);
    Doctor* CreateDoctor(DepartmentType departmentType, int32_t configId);
    // None when no other-role row names the department or the device has its doctor already.
    CureDoctor* CreateCureDoctor(DepartmentType departmentType, int32_t cureDeviceIndex);
    Cleaner* CreateCleaner(RoleEventBehaviour* creatEventBehaviour, int32_t configID);
    RealCleaner* CreateRealCleaner(RoleEventBehaviour* creatEventBehaviour, int32_t configID);
    RoleBase* CreateCookOrWaiter(DepartmentType departmentType, int32_t configId);
    Dean* CreateDean(DepartmentType departmentType, int32_t configId);
    Ghost* CreateGhost(const engine::Vector3& creatPos);
    Spy* CreateSpy();
    Death* CreateDeath();
    Police* CreatePolice();
    Worker* CreateWorker(RoleEventBehaviour* roleEventBehaviour, int32_t regionID);
    Excavator* CreateExcavator(RoleEventBehaviour* roleEventBehaviour, int32_t regionID);
    AwardCar* CreateAwardCar();
    Ambulance* CreateAmbulance(bool isGuideAmbulance);
    Stretcher* CreateStretcher(Ambulance* ambulance);
    // One staff member from its row, by the row's roletype; an error for a kind that is not staff.
    RoleBase* CreatStaff(DepartmentType departmentType, int32_t staffID);

    // Template steps: a pooled model with the kind's component, nothing else (no id, no
    // registration). None when the row yields no template.
    Nurse* CreateNurse(int32_t patientConfigId);
    Doctor* CreateDoctor(int32_t doctorConfigId);
    CureDoctor* CreateCureDoctor(int32_t doctorConfigId);
    Cleaner* CreateCleaner(int32_t configID);
    RealCleaner* CreateRealCleaner(int32_t configID);
    Cook* CreateCook(int32_t configId);
    Waiter* CreateWaiter(int32_t configId);
    Dean* CreateDean(int32_t configId);
    Patient* CreatePatient(int32_t patientConfigId);

    // Where handymen and sweepers start: by the tool room once its area is open, else at the
    // temporary start points.
    RoleEventBehaviour* GetCreatCleanerEventBehaviour(DepartmentType departmentType);
    // The container of every character, made again when the scene that held it is gone.
    engine::GameObject& GetRoleParent();

    // ---- registry ----
    // False, with an error line, when the index is taken.
    bool AllTypeDicAdd(DepartmentType departmentType, RoleType roleType, int32_t index, RoleBase* role);
    bool AllTypeDicRemove(RoleBase& role);

    // ---- lookups: none rather than failing ----
    RoleBase* GetRole(int32_t id) const;
    int32_t GetRoleCount() const { return static_cast<int32_t>(AllRole.Count()); }
    const RoleMap* GetAllRoleTypeRole(DepartmentType departmentType, RoleType roleType) const;
    RoleBase* GetRoleBase(DepartmentType departmentType, RoleType roleType, int32_t type) const;
    // The first registered under Unkown and that kind.
    RoleBase* GetFirstRoleByType(RoleType roleType) const;
    AwardCar* GetFirstAWardCar() const;
    Doctor* GetDepartmentTypeDoctor(DepartmentType departmentType) const;
    CureDoctor* GetDepartmentTypeCureDoctor(DepartmentType departmentType, int32_t cureIndex) const;
    // With type 1 or more the last listed of that post, else (or when none holds it) the first.
    Nurse* GetDepartmentTypeNurse(DepartmentType departmentType, int32_t type) const;
    // The first handyman catching a ghost, else the last handyman.
    Cleaner* GetCatchingGhostCleaner() const;
    // The patient row exists and is a rare one (hide column 1).
    bool IsHidePatient(int32_t roleId) const;
    bool IsHidePatient(const Patient* patient) const;
    // The other rare row of the same clinic; -1 when the row is not rare or has no twin.
    int32_t GetOppositeSexTypeHidePatient(int32_t roleId) const;

    // ---- counts ----
    int32_t PatientCount() const { return CountOf(RoleType::Patient); }
    int32_t GetSpyCount() const { return CountOf(RoleType::Spy); }
    int32_t GetDeathCount() const { return CountOf(RoleType::Death); }
    int32_t GetAwardCarCount() const { return CountOf(RoleType::AwardCar); }
    // The sum of the patient limits of the open treatment clinics.
    int32_t GetMaxPatientsCount() const;

    // A queue of the department changed: its listed staff, its doctor, then its cure doctors are
    // told, each deciding for itself.
    void DepartmentQueueCallNurseOrDoctor(DepartmentType departmentType, int32_t index);
    // Within 0.15 of the position on the ground plane (height is ignored).
    static bool IsArrivePos(const RoleBase& roleBase, const engine::Vector3& pos);
    // Called by the character's own recycling: it leaves the registry and goes back to its pool.
    void Recycle(RoleBase* role);
    // Recycles every registered character and empties the registry; ids and counters go on.
    void Clear();

    // ---- arrivals (RoleMgrArrivals.cpp) ----
    void AddPatientQueueNum() { ++QueuePatientNum; }
    // The patients present plus those owed are below the capacity.
    bool IsCanCreatePatient() const { return PatientCount() + QueuePatientNum < GetMaxPatientsCount(); }
    Patient* ClickCreatePatient() { return CreateOnePatient(); }
    // One arriving patient: its point (every third by car while parking is free), its clinic (in
    // turn), its marks, its announcement and its start.
    Patient* CreateOnePatient();
    // The row of the next patient from the next clinic in turn with room; -1 when none has room.
    int32_t GetPatientConfigId();
    // The tutorial's first patient.
    Patient* CreateCameraFollowPatient();
    // A patient of another row that takes over the old one's place and run.
    Patient* CopyPatient(Patient* patient, int32_t patientConfigId);
    void SetPatientModel(Patient* patient, int32_t configID);
    Patient* CreateStretcherPatient(Stretcher* stretcher);
    // The 1 s counter's decision, with the timer's tick number.
    bool TryCreateAmbulance(int64_t l);
    void TryCreateAwardCar(bool forced);
    // An item of this kind brings no patient.
    void CreateVIPPatient() {}
    void CreateRandomOfflinePatients(int32_t count);
    // Looks up an arrival point and uses none: patients away from the hospital are not shown.
    void CreateRamdomPaitentsOutHospital();
    void CreateRamdomPaitentsInHospital() {}
    // Created and initialised on first use.
    PatientBirthCtrl& patientBirthCtrl();

    // The id of the next character.
    int32_t roleID = 0;
    // Patients owed to the player and not yet arrived.
    int32_t QueuePatientNum = 0;
    // Seconds counted toward the next ambulance.
    engine::ReactiveProperty<int32_t> CreateAmbulanceTime{0};

  private:
    // The registered entries of a kind under Unkown.
    int32_t CountOf(RoleType roleType) const;
    // Steps 3, 6 and 7 of a creation: the id, the registration by id and under the keys. False
    // (the object back in its pool) when the keys are taken.
    bool Register(RoleBase& role, DepartmentType departmentType);
    static void Place(RoleBase& role, const RoleEventBehaviour& point);
    // A pooled model under the character container with the kind's component.
    template <class T>
    T* Spawn(int32_t configId, RoleType pathType);
    // A staff member that needs a post point: the error when the point is missing.
    bool HavePoint(const RoleEventBehaviour* point, DepartmentType departmentType, int32_t configId) const;

    engine::Ref<engine::GameObject> RoleParent;
    RoleMap AllRole;
    engine::Dictionary<DepartmentType, TypeRoleMap> AllTypeRole;
    engine::Dictionary<DepartmentType, std::vector<engine::Ref<Nurse>>> DepartmentTypeNurses;
    engine::Dictionary<DepartmentType, engine::Ref<Doctor>> DepartmentTypeDoctors;
    engine::Dictionary<DepartmentType, engine::Dictionary<int32_t, engine::Ref<CureDoctor>>>
        DepartmentTypeCureDoctors;
    std::unique_ptr<PatientBirthCtrl> m_patientBirthCtrl;
    engine::SubscriptionGroup timers;
};
