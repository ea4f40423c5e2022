/*
 * Creates characters, keeps the registries that find them, and takes them out again. A creation
 * finds a scene point, lets Spawn fetch the model, then calls Init, Place, Register and StartAI in
 * that order, since Register files the character under values that Init sets. AllRole finds by id
 * and AllTypeRole by department, kind and post, while the nurse, doctor and cure doctor lists
 * serve queue calls. Recycle undoes these entries for one character and Clear ends everybody. The
 * references do not keep characters alive, so lookups treat an empty one as nobody.
 */
#include "characters/RoleMgr.h"

#include <algorithm>
#include <optional>
#include <string>
#include <typeinfo>

#include "characters/RoleData.h"
#include "characters/RoleEventBehaviour.h"
#include "characters/RoleTitleMgr.h"
#include "core/GameEvent.h"
#include "core/QEventSystem.h"
#include "core/ResourceMgr.h"
#include "data/PatientConfig.h"
#include "data/RoleConfigDataMgr.h"
#include "data/StaffConfigDataMgr.h"
#include "data/tables/StaffConfig.h"
#include "engine/base/Log.h"
#include "engine/physics/LayerMask.h"
#include "engine/scene/GameObject.h"
#include "hospital/DepartmentDataMgr.h"
#include "hospital/DepartmentMgr.h"
#include "hospital/GameSceneEventTarget.h"
#include "hospital/RegionDataMgr.h"
#include "hospital/RegionMgr.h"
#include "incidents/AwardCar.h"
#include "incidents/ChatMgr.h"
#include "incidents/Death.h"
#include "incidents/DeathMgr.h"
#include "incidents/Excavator.h"
#include "incidents/FightMgr.h"
#include "incidents/Ghost.h"
#include "incidents/GhostMgr.h"
#include "incidents/Police.h"
#include "incidents/Spy.h"
#include "incidents/SpyMgr.h"
#include "incidents/Worker.h"
#include "patients/Patient.h"
#include "patients/PatientBirthCtrl.h"
#include "staff/Ambulance.h"
#include "staff/CasualtyNurse.h"
#include "staff/Cleaner.h"
#include "staff/Cook.h"
#include "staff/CureDoctor.h"
#include "staff/Dean.h"
#include "staff/DiningMgr.h"
#include "staff/Doctor.h"
#include "staff/RealCleaner.h"
#include "staff/Stretcher.h"
#include "staff/Waiter.h"

namespace {

// May be null when there is no scene registry, so each user checks it before asking for a point.
GameSceneEventTarget* Points() {
    return GameSceneEventTarget::GetInstance();
}

RoleEventBehaviour* RandomPoint(SceneEventType type) {
    GameSceneEventTarget* target = Points();
    return target ? target->GetRandomSceneEventPos(type, nullptr, -1) : nullptr;
}

Config::StaffConfig::CellPtr StaffRow(int32_t configId) {
    return Config::StaffConfig::getInstace().getCell(configId);
}

// A model that was taken but is not used goes straight back.
void GiveBack(RoleBase* role) {
    if (role) ResourceMgr::GetInstance().Recycle(&role->gameObject(), false);
}

// Leaves the child's scale alone; only its position and rotation are set to the parent's origin.
void HangAt(engine::Transform& child, engine::Transform& parent) {
    child.SetParent(&parent, false);
    child.SetLocalPosition(engine::Vector3(0, 0, 0));
    child.SetLocalRotation(engine::math::Identity());
}

}  // namespace

RoleMgr::RoleMgr() = default;
RoleMgr::~RoleMgr() = default;

// ---- creation helpers ----

template <class T>
T* RoleMgr::Spawn(int32_t configId, RoleType pathType) {
    // Returns null when the config row gives no path or the prefab does not load. What comes back
    // is only a model with the right character component: the caller still has to call Init, place
    // it and register it. The pathType chooses the model's path, while T decides the behaviour.
    const std::optional<std::string> path =
        RoleConfigDataMgr::GetInstance().ConfigIDToResPath(configId, pathType);
    if (!path) return nullptr;
    engine::GameObject* obj = ResourceMgr::GetInstance().LoadPrefabFromRes<engine::GameObject>(*path);
    if (!obj) return nullptr;
    obj->transform().SetParent(&GetRoleParent().transform(), false);
    // One model dresses several kinds (a ward's nurse and the emergency room's): the character of
    // an earlier life of another kind goes, or taps and doors would find it instead of this one.
    T* role = nullptr;
    for (RoleBase* kind : obj->GetComponents<RoleBase>()) {
        // Compares the exact type, because a cast would also accept derived kinds: a CasualtyNurse
        // left on the model would pass for a Nurse and bring the wrong behaviour into the new
        // life.
        if (typeid(*kind) == typeid(T))
            role = static_cast<T*>(kind);
        else
            engine::Destroy(kind);
    }
    return role ? role : &obj->AddComponent<T>();
}

// Uses the position and facing the point stored in Awake, not where its object is now.
void RoleMgr::Place(RoleBase& role, const RoleEventBehaviour& point) {
    role.transform().SetPosition(point.Pos());
    role.transform().SetRotation(engine::math::LookRotation(point.Orientation()));
}

// Needs a character that has been through Init, since its kind, post and id are the keys. The post
// is claimed first: if it is taken, the model goes back to the pool, AllRole is left untouched,
// and the caller must return null without using the character again.
bool RoleMgr::Register(RoleBase& role, DepartmentType departmentType) {
    if (!AllTypeDicAdd(departmentType, role.RoleType(), role.Type(), &role)) {
        GiveBack(&role);
        return false;
    }
    AllRole.Set(role.GetID(), engine::Ref<RoleBase>(&role));
    return true;
}

// Staff creators also come here with a null point when the config row is missing, which is why the
// message names both causes. Visitors and vehicles do not use it and return null silently.
bool RoleMgr::HavePoint(const RoleEventBehaviour* point, DepartmentType departmentType,
                        int32_t configId) const {
    if (point) return true;
    // The line the scene error is known by, after what is wrong and where.
    engine::log::Error(
        "staff {}: no card or no point of its kind in the scene; not placed:  departmentType = {}", configId,
        engine::ToString(departmentType));
    return false;
}

// Made on first use, and again if the old one was destroyed. Its scale of 1 at the origin means
// that a character's local scale and position are also those in the scene.
engine::GameObject& RoleMgr::GetRoleParent() {
    if (!RoleParent) {
        engine::GameObject& parent = engine::GameObject::Create("RoleParent");
        parent.transform().SetPosition(engine::Vector3(0, 0, 0));
        parent.transform().SetLocalScale(engine::Vector3(1, 1, 1));
        parent.SetLayer(engine::LayerMask::NameToLayer("Role"));
        RoleParent = engine::Ref<engine::GameObject>(&parent);
    }
    return *RoleParent;
}

// ---- template steps ----

Nurse* RoleMgr::CreateNurse(int32_t patientConfigId) {
    // This overload and the single-argument ones below only fetch the model. The creators further
    // down add the id, place, registration and brain.
    return Spawn<Nurse>(patientConfigId, RoleType::Nurse);
}
Doctor* RoleMgr::CreateDoctor(int32_t doctorConfigId) {
    return Spawn<Doctor>(doctorConfigId, RoleType::Doctor);
}
CureDoctor* RoleMgr::CreateCureDoctor(int32_t doctorConfigId) {
    return Spawn<CureDoctor>(doctorConfigId, RoleType::CureDoctor);
}
Cleaner* RoleMgr::CreateCleaner(int32_t configID) {
    return Spawn<Cleaner>(configID, RoleType::Cleaners);
}
RealCleaner* RoleMgr::CreateRealCleaner(int32_t configID) {
    return Spawn<RealCleaner>(configID, RoleType::RealCleaners);
}
Cook* RoleMgr::CreateCook(int32_t configId) {
    return Spawn<Cook>(configId, RoleType::Cook);
}
Waiter* RoleMgr::CreateWaiter(int32_t configId) {
    return Spawn<Waiter>(configId, RoleType::Waiter);
}
Dean* RoleMgr::CreateDean(int32_t configId) {
    return Spawn<Dean>(configId, RoleType::Dean);
}
Patient* RoleMgr::CreatePatient(int32_t patientConfigId) {
    return Spawn<Patient>(patientConfigId, RoleType::Patient);
}

// ---- staff ----

Nurse* RoleMgr::CreateNurse(DepartmentType departmentType, int32_t configId) {
    // The row's type picks the post within the department, so two nurses of one department can
    // have different points.
    const auto row = StaffRow(configId);
    GameSceneEventTarget* target = Points();
    RoleEventBehaviour* point =
        target && row ? target->GetDepartmentNursEvent(departmentType, row->type()) : nullptr;
    if (!HavePoint(point, departmentType, configId)) return nullptr;
    // The row is certain to exist here: without it the point would have stayed null and HavePoint
    // would have ended the call. The class follows the row's department, not the departmentType
    // argument.
    Nurse* nurse = row->department() == static_cast<int32_t>(DepartmentType::Casualty)
                       ? Spawn<CasualtyNurse>(configId, RoleType::CasualtyNurse)
                       : Spawn<Nurse>(configId, RoleType::Nurse);
    if (!nurse) return nullptr;
    // The id is spent before registration can fail. If roleID is 7, this nurse gets 7, and the
    // next character gets 8 even when the nurse is turned away.
    nurse->Init(roleID++, configId, departmentType);
    Place(*nurse, *point);
    if (!Register(*nurse, departmentType)) return nullptr;
    // Listed only after Register has accepted her, so a rejected nurse gets no queue calls, and
    // before StartAI, so the list is complete when her brain starts.
    DepartmentTypeNurses[departmentType].emplace_back(nurse);
    nurse->StartAI();
    return nurse;
}

// The doctor map has one place per department, which is the one DepartmentQueueCallNurseOrDoctor
// calls.
Doctor* RoleMgr::CreateDoctor(DepartmentType departmentType, int32_t configId) {
    GameSceneEventTarget* target = Points();
    RoleEventBehaviour* point = target ? target->GetDepartmentDoctorEvent(departmentType) : nullptr;
    if (!HavePoint(point, departmentType, configId)) return nullptr;
    Doctor* doctor = CreateDoctor(configId);
    if (!doctor) return nullptr;
    doctor->Init(roleID++, configId, departmentType);
    Place(*doctor, *point);
    if (!Register(*doctor, departmentType)) return nullptr;
    DepartmentTypeDoctors.Set(departmentType, engine::Ref<Doctor>(doctor));
    doctor->StartAI();
    return doctor;
}

// One cure doctor serves one device. A department without a configured cure doctor (an id below 1)
// and a device that already has a live one both give null without a log entry.
CureDoctor* RoleMgr::CreateCureDoctor(DepartmentType departmentType, int32_t cureDeviceIndex) {
    const int32_t configId = RoleConfigDataMgr::GetInstance().GetCureDoctorID(departmentType);
    if (configId < 1) return nullptr;
    // One destroyed with its scene no longer holds the device.
    if (GetDepartmentTypeCureDoctor(departmentType, cureDeviceIndex)) return nullptr;
    GameSceneEventTarget* target = Points();
    RoleEventBehaviour* point =
        target ? target->GetDepartmentCureDoctorEvent(departmentType, cureDeviceIndex) : nullptr;
    if (!HavePoint(point, departmentType, configId)) return nullptr;
    CureDoctor* doctor = CreateCureDoctor(configId);
    if (!doctor) return nullptr;
    doctor->Init(roleID++, configId, departmentType, cureDeviceIndex);
    Place(*doctor, *point);
    if (!Register(*doctor, departmentType)) return nullptr;
    DepartmentTypeCureDoctors[departmentType].Set(cureDeviceIndex, engine::Ref<CureDoctor>(doctor));
    doctor->StartAI();
    return doctor;
}

// The caller chooses the point, usually through GetCreatCleanerEventBehaviour. The cleaner is
// filed under the tool room whatever department hired it, and GetCatchingGhostCleaner searches
// there.
Cleaner* RoleMgr::CreateCleaner(RoleEventBehaviour* creatEventBehaviour, int32_t configID) {
    if (!HavePoint(creatEventBehaviour, DepartmentType::ToolRoom, configID)) return nullptr;
    Cleaner* cleaner = CreateCleaner(configID);
    if (!cleaner) return nullptr;
    cleaner->Init(roleID++, configID, DepartmentType::ToolRoom);
    Place(*cleaner, *creatEventBehaviour);
    if (!Register(*cleaner, DepartmentType::ToolRoom)) return nullptr;
    cleaner->StartAI();
    return cleaner;
}

// Starts like a Cleaner but is filed under the toilet, so the two kinds do not share a department
// in the registry.
RealCleaner* RoleMgr::CreateRealCleaner(RoleEventBehaviour* creatEventBehaviour, int32_t configID) {
    if (!HavePoint(creatEventBehaviour, DepartmentType::Toilet, configID)) return nullptr;
    RealCleaner* cleaner = CreateRealCleaner(configID);
    if (!cleaner) return nullptr;
    cleaner->Init(roleID++, configID, DepartmentType::Toilet);
    Place(*cleaner, *creatEventBehaviour);
    if (!Register(*cleaner, DepartmentType::Toilet)) return nullptr;
    cleaner->StartAI();
    return cleaner;
}

// The row's role type decides between cook and waiter; anything that is not a cook is made a
// waiter. The same choice picks the kind of point, so model and place always agree.
RoleBase* RoleMgr::CreateCookOrWaiter(DepartmentType departmentType, int32_t configId) {
    const auto row = StaffRow(configId);
    const bool cook = row && row->roletype() == static_cast<int32_t>(RoleType::Cook);
    RoleEventBehaviour* point =
        row ? DiningMgr::GetInstance().GetEventBehaviours(
                  cook ? SceneEventType::Cooking : SceneEventType::WaiterIdle, row->type())
            : nullptr;
    if (!HavePoint(point, departmentType, configId)) return nullptr;
    // The cast gives both branches a common type, since Cook and Waiter pointers do not convert to
    // each other.
    Nurse* staff = cook ? static_cast<Nurse*>(CreateCook(configId)) : CreateWaiter(configId);
    if (!staff) return nullptr;
    staff->Init(roleID++, configId, departmentType);
    Place(*staff, *point);
    if (!Register(*staff, departmentType)) return nullptr;
    DepartmentTypeNurses[departmentType].emplace_back(staff);
    staff->StartAI();
    return staff;
}

// Any DeanSit point will do. The dean joins the nurse list, so queue calls of the department reach
// him as well.
Dean* RoleMgr::CreateDean(DepartmentType departmentType, int32_t configId) {
    RoleEventBehaviour* point = RandomPoint(SceneEventType::DeanSit);
    if (!HavePoint(point, departmentType, configId)) return nullptr;
    Dean* dean = CreateDean(configId);
    if (!dean) return nullptr;
    dean->Init(roleID++, configId, departmentType);
    Place(*dean, *point);
    if (!Register(*dean, departmentType)) return nullptr;
    DepartmentTypeNurses[departmentType].emplace_back(dean);
    dean->StartAI();
    return dean;
}

// Sends a hire to the creator for its kind. The nurse kinds share one creator, which picks the
// class itself. Cure doctors have no case here because they need a device index, which this call
// does not carry.
RoleBase* RoleMgr::CreatStaff(DepartmentType departmentType, int32_t staffID) {
    switch (StaffConfigDataMgr::GetRoleTypeByStaffId(staffID)) {
        case RoleType::Doctor:
            return CreateDoctor(departmentType, staffID);
        case RoleType::Nurse:
        case RoleType::Reception:
        case RoleType::PharmacyNurse:
        case RoleType::RecoveryNurse:
        case RoleType::WardNurse:
        case RoleType::CasualtyNurse:
            return CreateNurse(departmentType, staffID);
        case RoleType::Cleaners:
            return CreateCleaner(GetCreatCleanerEventBehaviour(departmentType), staffID);
        case RoleType::Cook:
        case RoleType::Waiter:
            return CreateCookOrWaiter(departmentType, staffID);
        case RoleType::Dean:
            return CreateDean(departmentType, staffID);
        case RoleType::RealCleaners:
            return CreateRealCleaner(GetCreatCleanerEventBehaviour(departmentType), staffID);
        default:
            engine::log::Error("RoleMgr::CreatStaff: staff {} of {} is no kind of staff", staffID,
                               engine::ToString(departmentType));
            return nullptr;
    }
}

// The start points belong to the tool room: its area, not the hiring department's (the toilet's,
// for a sweeper), says which kind is there to be used.
RoleEventBehaviour* RoleMgr::GetCreatCleanerEventBehaviour(DepartmentType /*departmentType*/) {
    // A missing row is treated as region 0. While the tool room's region is locked, the temporary
    // start points are used instead of the regular ones.
    const auto row = DepartmentMgr::GetInstance().GetDepartmentSceneInfoCell(DepartmentType::ToolRoom);
    const bool open = RegionDataMgr::GetInstance().IsUnlock(row ? row->region() : 0);
    return RandomPoint(open ? SceneEventType::CreatCleaner : SceneEventType::TempCreatCleaner);
}

// ---- visitors and vehicles ----

Ghost* RoleMgr::CreateGhost(const engine::Vector3& creatPos) {
    // A ghost appears at a given position rather than at a scene point, so its region is worked
    // out from that position and it keeps the rotation it has.
    const int32_t configId = RoleConfigDataMgr::GetInstance().GetPatientGhostID();
    Ghost* ghost = Spawn<Ghost>(configId, RoleType::Ghost);
    if (!ghost) return nullptr;
    ghost->Init(roleID++, configId, RegionMgr::GetInstance().PosInRegion(creatPos));
    ghost->transform().SetPosition(creatPos);
    ghost->gameObject().SetActive(true);
    // Visitors and vehicles are filed under Unkown. Apart from patients, the department given to
    // Register must match the one in the character's data, or AllTypeDicRemove will look in the
    // wrong place and leave the entry behind.
    if (!Register(*ghost, DepartmentType::Unkown)) return nullptr;
    ghost->StartAI();
    QEventSystem::SendEvent(GameEvent::CreateGhost, {engine::Value(ghost)});
    GhostMgr::GetInstance().AddGhost(ghost);
    return ghost;
}

// Enters at a patient's birth point. The health bar and the CreateSpy event come after Register,
// so a spy that was turned away gets neither.
Spy* RoleMgr::CreateSpy() {
    RoleEventBehaviour* point = patientBirthCtrl().GetPatientBirthEvent();
    if (!point) return nullptr;
    const int32_t configId = RoleConfigDataMgr::GetInstance().GetSpyID();
    Spy* spy = Spawn<Spy>(configId, RoleType::Spy);
    if (!spy) return nullptr;
    spy->Init(roleID++, configId);
    Place(*spy, *point);
    if (!Register(*spy, DepartmentType::Unkown)) return nullptr;
    spy->StartAI();
    RoleTitleMgr::GetInstance().AddSpyHpBar(spy);
    QEventSystem::SendEvent(GameEvent::CreateSpy, {engine::Value(spy)});
    return spy;
}

// The region comes from the randomly chosen point, so the region passed to Init and the place
// where it appears belong together.
Death* RoleMgr::CreateDeath() {
    RoleEventBehaviour* point = RandomPoint(SceneEventType::DeathAppear);
    if (!point) return nullptr;
    const int32_t configId = RoleConfigDataMgr::GetInstance().GetDeathGodID();
    Death* death = Spawn<Death>(configId, RoleType::Death);
    if (!death) return nullptr;
    death->Init(roleID++, configId, point->Region());
    Place(*death, *point);
    if (!Register(*death, DepartmentType::Unkown)) return nullptr;
    death->StartAI();
    QEventSystem::SendEvent(GameEvent::CreateDeath, {engine::Value(death)});
    return death;
}

// Arrives at the birth point for cars, which CreateAwardCar uses too.
Police* RoleMgr::CreatePolice() {
    RoleEventBehaviour* point = patientBirthCtrl().GetCarBirthEvent();
    if (!point) return nullptr;
    const int32_t configId = RoleConfigDataMgr::GetInstance().GetOtherRoleID(RoleType::Police);
    Police* police = Spawn<Police>(configId, RoleType::Police);
    if (!police) return nullptr;
    police->Init(roleID++, configId);
    Place(*police, *point);
    if (!Register(*police, DepartmentType::Unkown)) return nullptr;
    police->StartAI();
    return police;
}

// The given point is both the starting place and an argument of Init, so it must not be null;
// without one nothing is created and no id is spent.
Worker* RoleMgr::CreateWorker(RoleEventBehaviour* roleEventBehaviour, int32_t regionID) {
    if (!roleEventBehaviour) return nullptr;
    const int32_t configId = RoleConfigDataMgr::GetInstance().GetOtherRoleID(RoleType::Worker);
    Worker* worker = Spawn<Worker>(configId, RoleType::Worker);
    if (!worker) return nullptr;
    worker->Init(roleID++, configId, regionID, roleEventBehaviour);
    Place(*worker, *roleEventBehaviour);
    if (!Register(*worker, DepartmentType::Unkown)) return nullptr;
    worker->StartAI();
    return worker;
}

// Follows the same steps as CreateWorker, with its own config id and class.
Excavator* RoleMgr::CreateExcavator(RoleEventBehaviour* roleEventBehaviour, int32_t regionID) {
    if (!roleEventBehaviour) return nullptr;
    const int32_t configId = RoleConfigDataMgr::GetInstance().GetOtherRoleID(RoleType::Excavator);
    Excavator* excavator = Spawn<Excavator>(configId, RoleType::Excavator);
    if (!excavator) return nullptr;
    excavator->Init(roleID++, configId, regionID, roleEventBehaviour);
    Place(*excavator, *roleEventBehaviour);
    if (!Register(*excavator, DepartmentType::Unkown)) return nullptr;
    excavator->StartAI();
    return excavator;
}

// The model's path comes from ResourceMgr and not from a config row, so Spawn cannot be used and
// its steps are repeated here: load, hang below the common parent, then reuse or add the
// component. Init takes only the id for the same reason.
AwardCar* RoleMgr::CreateAwardCar() {
    RoleEventBehaviour* point = patientBirthCtrl().GetCarBirthEvent();
    if (!point) return nullptr;
    engine::GameObject* obj = ResourceMgr::GetInstance().LoadPrefabFromRes<engine::GameObject>(
        ResourceMgr::GetInstance().GetCarPath());
    if (!obj) return nullptr;
    obj->transform().SetParent(&GetRoleParent().transform(), false);
    AwardCar* car = obj->GetComponent<AwardCar>();
    if (!car) car = &obj->AddComponent<AwardCar>();
    car->Init(roleID++);
    Place(*car, *point);
    obj->SetActive(true);
    if (!Register(*car, DepartmentType::Unkown)) return nullptr;
    car->StartAI();
    return car;
}

// The guide's ambulance starts already at a parking point, any other at a birth point. The
// ambulance is registered and running before its stretcher is made, so a failed stretcher leaves a
// working ambulance that is given null.
Ambulance* RoleMgr::CreateAmbulance(bool isGuideAmbulance) {
    RoleEventBehaviour* point =
        RandomPoint(isGuideAmbulance ? SceneEventType::AmbulanceParking : SceneEventType::AmbulanceBirth);
    if (!point) return nullptr;
    const int32_t configId =
        StaffConfigDataMgr::GetInstance().GetStaffID(DepartmentType::Unkown, RoleType::Ambulance, 1, -1);
    Ambulance* ambulance = Spawn<Ambulance>(configId, RoleType::Ambulance);
    if (!ambulance) return nullptr;
    ambulance->Init(roleID++, configId);
    Place(*ambulance, *point);
    if (!Register(*ambulance, DepartmentType::Unkown)) return nullptr;
    ambulance->StartAI();
    Stretcher* stretcher = CreateStretcher(ambulance);
    ambulance->SetStretcher(stretcher);
    // The stretcher is hung on the ambulance and stays hidden from here on, along with a patient
    // lying on it, until something switches it on.
    if (stretcher) stretcher->gameObject().SetActive(false);
    return ambulance;
}

// Builds from the inside out: the patient, then the stretcher that receives it in Init, then the
// hanging of one on the other and of both on the ambulance. A missing patient is allowed and
// leaves the stretcher empty.
Stretcher* RoleMgr::CreateStretcher(Ambulance* ambulance) {
    if (!ambulance) return nullptr;
    const int32_t configId =
        StaffConfigDataMgr::GetInstance().GetStaffID(DepartmentType::Unkown, RoleType::Stretcher, 1, -1);
    Stretcher* stretcher = Spawn<Stretcher>(configId, RoleType::Stretcher);
    if (!stretcher) return nullptr;
    // The patient is made first, so it has the lower id.
    Patient* patient = CreateStretcherPatient(stretcher);
    stretcher->Init(roleID++, configId, patient);
    // Laid on the stretcher only now: a new life of the stretcher is one of everything on it, and
    // would end the patient's handlers and timers.
    if (patient) HangAt(patient->transform(), stretcher->transform());
    HangAt(stretcher->transform(), ambulance->transform());
    if (!Register(*stretcher, DepartmentType::Unkown)) return nullptr;
    return stretcher;
}

// ---- registry ----

bool RoleMgr::AllTypeDicAdd(DepartmentType departmentType, RoleType roleType, int32_t index, RoleBase* role) {
    // Creates the maps for the department and kind when they are first used. A post counts as
    // taken only while its holder still exists: a second nurse for post 1 is refused while the
    // first lives, but gets the place once the first was destroyed with its scene.
    RoleMap& roles = AllTypeRole[departmentType][roleType];
    if (const engine::Ref<RoleBase>* taken = roles.Find(index); taken && *taken != nullptr) {
        engine::log::Error("RoleMgr::AllTypeDicAdd: {} {} {} is taken", engine::ToString(departmentType),
                           engine::ToString(roleType), index);
        return false;
    }
    roles.Set(index, engine::Ref<RoleBase>(role));
    return true;
}

// Returns true only when this character's own entry was removed. Recycle relies on that to run the
// follow-up for a kind once, even if it is called twice for the same character.
bool RoleMgr::AllTypeDicRemove(RoleBase& role) {
    const RoleData* data = role.GetRoleData();
    if (!data) return false;
    // Patients are looked up under Unkown whatever department their data names, so their entry is
    // found although they are sent from department to department.
    const DepartmentType departmentType =
        data->RoleType() == RoleType::Patient ? DepartmentType::Unkown : data->BelongDepartmentType();
    TypeRoleMap* kinds = AllTypeRole.Find(departmentType);
    RoleMap* roles = kinds ? kinds->Find(data->RoleType()) : nullptr;
    const engine::Ref<RoleBase>* entry = roles ? roles->Find(role.Type()) : nullptr;
    // Only this character's own entry: one recycled twice must not take out its successor.
    if (!entry || entry->Get() != &role) return false;
    return roles->Remove(role.Type());
}

// ---- lookups ----

RoleBase* RoleMgr::GetRole(int32_t id) const {
    // Null covers both an id that is not listed and a character that was destroyed while still
    // listed.
    const engine::Ref<RoleBase>* role = AllRole.Find(id);
    return role ? role->Get() : nullptr;
}

// Uses Find at both levels, so asking does not create empty maps. Null means that nobody of this
// kind was ever filed there; an existing map may still hold empty references, which callers have
// to skip.
const RoleMgr::RoleMap* RoleMgr::GetAllRoleTypeRole(DepartmentType departmentType, RoleType roleType) const {
    const TypeRoleMap* kinds = AllTypeRole.Find(departmentType);
    return kinds ? kinds->Find(roleType) : nullptr;
}

RoleBase* RoleMgr::GetRoleBase(DepartmentType departmentType, RoleType roleType, int32_t type) const {
    const RoleMap* roles = GetAllRoleTypeRole(departmentType, roleType);
    const engine::Ref<RoleBase>* role = roles ? roles->Find(type) : nullptr;
    return role ? role->Get() : nullptr;
}

// Searches only the Unkown department, where visitors and vehicles are filed; staff filed under a
// department of their own are not found. First means first in the map's order, not the earliest
// created.
RoleBase* RoleMgr::GetFirstRoleByType(RoleType roleType) const {
    if (const RoleMap* roles = GetAllRoleTypeRole(DepartmentType::Unkown, roleType))
        for (const auto& [id, role] : *roles)
            if (role) return role.Get();
    return nullptr;
}

AwardCar* RoleMgr::GetFirstAWardCar() const {
    return dynamic_cast<AwardCar*>(GetFirstRoleByType(RoleType::AwardCar));
}

Doctor* RoleMgr::GetDepartmentTypeDoctor(DepartmentType departmentType) const {
    const engine::Ref<Doctor>* doctor = DepartmentTypeDoctors.Find(departmentType);
    return doctor ? doctor->Get() : nullptr;
}

// Both the department and the device are looked up without creating entries. CreateCureDoctor uses
// the null result as the sign that the device is free.
CureDoctor* RoleMgr::GetDepartmentTypeCureDoctor(DepartmentType departmentType, int32_t cureIndex) const {
    const auto* devices = DepartmentTypeCureDoctors.Find(departmentType);
    const engine::Ref<CureDoctor>* doctor = devices ? devices->Find(cureIndex) : nullptr;
    return doctor ? doctor->Get() : nullptr;
}

// A type of 1 or more asks for that post, and the last live match wins. Without a match the answer
// falls back to the first live nurse: asked for post 3 when only 1 and 2 are filled, it returns
// whichever of those was listed first. Callers that need the exact post must compare Type
// themselves.
Nurse* RoleMgr::GetDepartmentTypeNurse(DepartmentType departmentType, int32_t type) const {
    const auto* nurses = DepartmentTypeNurses.Find(departmentType);
    if (!nurses) return nullptr;
    if (type >= 1) {
        Nurse* found = nullptr;
        for (const engine::Ref<Nurse>& nurse : *nurses)
            if (nurse && nurse->Type() == type) found = nurse.Get();
        if (found) return found;
    }
    // The first live one: those destroyed with their scene stay listed until a reset.
    const auto first = std::find_if(nurses->begin(), nurses->end(),
                                    [](const engine::Ref<Nurse>& nurse) { return nurse != nullptr; });
    return first == nurses->end() ? nullptr : first->Get();
}

// Prefers a cleaner who is catching a ghost and otherwise returns the last live one seen. A result
// other than null therefore does not prove that a hunt is on; ask IsCatchingGhost.
Cleaner* RoleMgr::GetCatchingGhostCleaner() const {
    Cleaner* last = nullptr;
    if (const RoleMap* cleaners = GetAllRoleTypeRole(DepartmentType::ToolRoom, RoleType::Cleaners))
        for (const auto& [post, role] : *cleaners) {
            auto* cleaner = dynamic_cast<Cleaner*>(role.Get());
            if (!cleaner) continue;
            if (cleaner->IsCatchingGhost()) return cleaner;
            last = cleaner;
        }
    return last;
}

// Takes the id of a config row, not a character's running id; an unknown row counts as not hidden.
bool RoleMgr::IsHidePatient(int32_t roleId) const {
    const auto row = Config::PatientConfig::getInstace().getCell(roleId);
    return row && row->hide() == 1;
}

// Translates a live patient into its config id first. A null patient, or one without data, is not
// hidden.
bool RoleMgr::IsHidePatient(const Patient* patient) const {
    const RoleData* data = patient ? patient->GetRoleData() : nullptr;
    return data && IsHidePatient(data->ConfigID());
}

// Returns the first other hidden row with the same type, or -1 if the given row is not hidden or
// stands alone. The sex is not compared here, so the answer is a true counterpart only if the
// table has hidden rows in pairs for each type.
int32_t RoleMgr::GetOppositeSexTypeHidePatient(int32_t roleId) const {
    if (!IsHidePatient(roleId)) return -1;
    const auto& table = Config::PatientConfig::getInstace();
    // The row needs no check, as IsHidePatient has just found it.
    const int32_t clinic = table.getCell(roleId)->type();
    for (const std::string& key : table.GetKeys()) {
        const auto row = table.getCell(key);
        // Keys are text, so the row's own id is turned into text to be skipped: 12 is compared as
        // "12". The key found is turned back into a number, so keys have to be numeric.
        if (key != std::to_string(roleId) && row->hide() == 1 && row->type() == clinic) return std::stoi(key);
    }
    return -1;
}

// ---- counts ----

int32_t RoleMgr::CountOf(RoleType roleType) const {
    // Live ones only: a character destroyed with its scene no longer counts.
    int32_t count = 0;
    // Counts under Unkown only, like GetFirstRoleByType, so it suits patients, visitors and
    // vehicles rather than staff of a department.
    if (const RoleMap* roles = GetAllRoleTypeRole(DepartmentType::Unkown, roleType))
        for (const auto& [index, role] : *roles)
            if (role) ++count;
    return count;
}

// Adds up the limits of the unlocked departments: limits of 5 and 8 give room for 13 patients.
// With nothing unlocked the result is 0.
int32_t RoleMgr::GetMaxPatientsCount() const {
    const DepartmentDataMgr& data = DepartmentDataMgr::GetInstance();
    int32_t capacity = 0;
    for (const DepartmentType type : DepartmentMgr::GetInstance().GetAllUnlockedDepartmentTypes())
        capacity += data.GetDepartmentPatientsLimit(type);
    return capacity;
}

// ---- other operations ----

void RoleMgr::DepartmentQueueCallNurseOrDoctor(DepartmentType departmentType, int32_t index) {
    // Copies: a staff member's answer may hire, replace or recycle staff.
    if (const auto* listed = DepartmentTypeNurses.Find(departmentType)) {
        const std::vector<engine::Ref<Nurse>> nurses = *listed;
        // Each reference is tested just before its call, so a nurse destroyed by an earlier answer
        // is passed over.
        for (const engine::Ref<Nurse>& nurse : nurses)
            if (nurse) nurse->CallWork(index);
    }
    // Looked up only after the nurses have answered, so a doctor replaced during their calls is
    // the new one here.
    if (Doctor* doctor = GetDepartmentTypeDoctor(departmentType)) doctor->CallWork(index);
    if (const auto* devices = DepartmentTypeCureDoctors.Find(departmentType)) {
        const std::vector<engine::Ref<CureDoctor>> doctors = devices->Values();
        for (const engine::Ref<CureDoctor>& doctor : doctors)
            if (doctor) doctor->CallWork(index);
    }
}

// Height is ignored, so a point on the ground counts as reached whatever the character's own
// height. Being 0.1 off along both ground axes makes about 0.141 and is an arrival; 0.2 off along
// one is not.
bool RoleMgr::IsArrivePos(const RoleBase& roleBase, const engine::Vector3& pos) {
    return engine::math::HorizontalDistance(roleBase.transform().position(), pos) <= 0.15f;
}

// Takes the character out of every list before its model goes back, since a pooled model can be
// taken for a new life at once. Each removal first checks that the entry is this very character,
// so a successor in the same place is left alone.
void RoleMgr::Recycle(RoleBase* role) {
    if (!role) return;
    if (const engine::Ref<RoleBase>* entry = AllRole.Find(role->GetID()); entry && entry->Get() == role)
        AllRole.Remove(role->GetID());
    // The lists are searched under the department in the data, so that value must still be the one
    // the character was created with.
    const RoleData* data = role->GetRoleData();
    const DepartmentType department = data ? data->BelongDepartmentType() : DepartmentType::Unkown;
    // Every kind listed for queue calls leaves its list, not only plain nurses: a recycled
    // receptionist must not be called to work.
    if (auto* nurses = DepartmentTypeNurses.Find(department))
        std::erase_if(*nurses, [role](const engine::Ref<Nurse>& nurse) { return nurse.Get() == role; });
    if (const engine::Ref<Doctor>* doctor = DepartmentTypeDoctors.Find(department);
        doctor && doctor->Get() == role)
        DepartmentTypeDoctors.Remove(department);
    // Only a CureDoctor knows its device index, hence the cast; for other kinds the device map is
    // not touched.
    if (const auto* cureDoctor = dynamic_cast<const CureDoctor*>(role))
        if (auto* devices = DepartmentTypeCureDoctors.Find(department))
            if (const auto* entry = devices->Find(cureDoctor->CureDeviceIndex());
                entry && entry->Get() == role)
                devices->Remove(cureDoctor->CureDeviceIndex());
    // Lets the scene's points drop what they keep for this character, whether or not it is still
    // in the type registry.
    if (GameSceneEventTarget* points = GameSceneEventTarget::GetInstance()) points->RecycleRole(*role);
    // A second call for the same character finds no entry and skips this part, so RecyclePatient
    // is sent once for a patient and the managers are not told again.
    if (AllTypeDicRemove(*role)) {
        switch (role->RoleType()) {
            case RoleType::Patient:
                QEventSystem::SendEvent(GameEvent::RecyclePatient);
                break;
            case RoleType::Ghost:
                GhostMgr::GetInstance().RemoGhost(role);
                break;
            case RoleType::Spy:
                SpyMgr::GetInstance().RemoveSpy(role);
                break;
            case RoleType::Death:
                DeathMgr::GetInstance().RemoveDeath(role);
                break;
            default:
                break;
        }
    }
    RoleTitleMgr::GetInstance().RemoveTalkEvent(role);
    RoleTitleMgr::GetInstance().RemoveMoodEvent(role);
    // Has to come last: everything above still reads the character's id, data and kind.
    ResourceMgr::GetInstance().Recycle(&role->gameObject(), false);
}

// Ends every registered character and empties the registries. roleID is not set back, so ids keep
// rising and one from before the reset will not turn up on a new character.
void RoleMgr::Clear() {
    struct Filed {
        DepartmentType department;
        RoleType kind;
        int32_t index;
        engine::Ref<RoleBase> role;
    };
    // Works from a copy, because OnRecycle can take entries out of the very maps that would be
    // walked. The key is stored with each reference so that the entry can be looked up again
    // later.
    std::vector<Filed> everyone;
    for (const auto& [department, kinds] : AllTypeRole)
        for (const auto& [kind, roles] : kinds)
            for (const auto& [index, role] : roles)
                everyone.push_back({department, kind, index, role});
    // One recycled by another on the way (a stretcher with its ambulance) has left the registry
    // and is back in its pool.
    for (const Filed& filed : everyone) {
        RoleBase* live = filed.role.Get();
        const RoleMap* roles = GetAllRoleTypeRole(filed.department, filed.kind);
        const engine::Ref<RoleBase>* entry = roles ? roles->Find(filed.index) : nullptr;
        // Recycles only if the entry still holds this same live character; a destroyed one, or one
        // whose place is empty or has a new holder, is skipped.
        if (live && entry && entry->Get() == live) live->OnRecycle();
    }
    // Drops what the loop could not remove, such as entries of characters destroyed with their
    // scene.
    AllTypeRole.Clear();
    DepartmentTypeNurses.Clear();
    DepartmentTypeDoctors.Clear();
    DepartmentTypeCureDoctors.Clear();
    AllRole.Clear();
    // The incident managers are cleared after the characters, since recycling a ghost or a death
    // still reports to its manager.
    GhostMgr::GetInstance().Clear();
    ChatMgr::GetInstance().Clear();
    DeathMgr::GetInstance().Clear();
    FightMgr::GetInstance().Clear();
}
