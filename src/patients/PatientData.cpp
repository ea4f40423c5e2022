/*
 * Builds and edits the route a patient follows through the hospital. Init reads the patient's row,
 * then InitData lays out the points for the car state. After a cure, pharmacy, ward or recovery
 * stops are inserted around the cursor, and SetExitHospitalData moves the cursor on towards the
 * way out. Rooms are looked up in the scene's point registry.
 */
#include "patients/PatientData.h"

#include <algorithm>

#include "characters/RoleBase.h"
#include "characters/RoleEventBehaviour.h"
#include "hospital/DepartmentDataMgr.h"
#include "hospital/DepartmentMgr.h"
#include "hospital/GameSceneEventTarget.h"

namespace {

// A room after the cure takes the patient only while its line is this long or shorter.
constexpr int32_t kMaxAfterCureQueue = 4;
// How far a patient sent home skips along its route, at most.
constexpr int32_t kMaxExitSkips = 10;

// The desk of a room that is open and has room in its line; none otherwise.
RoleEventBehaviour* OpenDeskWithShortLine(DepartmentType room) {
    GameSceneEventTarget* target = GameSceneEventTarget::GetInstance();
    if (!target || !DepartmentMgr::GetInstance().IsDepartmentUnlock(room)) return nullptr;
    // A line of 4 still lets the patient in; a line of 5 does not.
    if (target->QueueLength(room, -1) > kMaxAfterCureQueue) return nullptr;
    return target->GetTalkDepartmentEvent(room);
}

}  // namespace

void PatientData::Init(int32_t configID, RoleBase* role) {
    RoleData::Init(configID, role);
    payMoney = 0;
    roleType = ::RoleType::Patient;
    isHealing = false;
    patientCell = Config::PatientConfig::getInstace().getCell(configID);
    // Without a row the clinic is Unkown and the sex Null. The car state is not set here, yet
    // InitData depends on it, so it has to be set before that call.
    belongDepartmentType =
        patientCell ? static_cast<DepartmentType>(patientCell->type()) : DepartmentType::Unkown;
    roleSex = patientCell ? static_cast<::RoleSex>(patientCell->sexType()) : ::RoleSex::Null;
    isGuideRole = false;
    isFirstGuideRole = false;
    trashQuit = false;
    waitDepartmentType = DepartmentType::Unkown;
    _useCureDeviceIndex = -1;
    reservedParking = nullptr;
}

void PatientData::AddEvent(RoleEventBehaviour* point) {
    if (point) RoleEventBehaviourList.emplace_back(point);
}

void PatientData::InsertEvent(RoleEventBehaviour* point, int32_t offset) {
    const auto size = static_cast<int32_t>(RoleEventBehaviourList.size());
    // The cursor itself does not move, so with offset 0 the new point takes the current place and
    // the former one follows it. With 5 points and the cursor at 3, offset 1 inserts at 4; with
    // the cursor at 5 it would give 6, which is clamped to 5 and appends.
    const int32_t at = std::clamp(index + offset, 0, size);
    RoleEventBehaviourList.insert(RoleEventBehaviourList.begin() + at, PointRef(point));
}

void PatientData::InitData() {
    GameSceneEventTarget* target = GameSceneEventTarget::GetInstance();
    if (!target) return;
    // Only GetOn gets the car route; GetDown and Null both get the route on foot.
    if (patientCarState == PatientCarState::GetOn) {
        AddCarGetOnEvent();
        AddEvent(target->GetRandomSceneEventPos(SceneEventType::carExit, nullptr, -1));
        AddEvent(target->GetRandomSceneEventPos(SceneEventType::carRecycle, nullptr, -1));
    } else {
        AddPatientTalkEvent();
        AddEvent(target->GetRandomSceneEventPos(SceneEventType::recycle, nullptr, -1));
    }
}

void PatientData::AddCarGetOnEvent() {
    GameSceneEventTarget* target = GameSceneEventTarget::GetInstance();
    if (!target) return;
    // The same point is added before and after the desks, so the patient returns to its own car.
    // With no place found, AddEvent drops both stops and the route starts at the desks.
    RoleEventBehaviour* parking = target->GetUseParking();
    reservedParking = PointRef(parking);
    AddEvent(parking);
    AddPatientTalkEvent();
    AddEvent(parking);
}

void PatientData::AddPatientTalkEvent() {
    GameSceneEventTarget* target = GameSceneEventTarget::GetInstance();
    if (!target) return;
    RoleEventBehaviour* reception = target->GetReceptionEventBehaviour();
    // No receptionist hired yet: the patient still queues at the reception desk and is served
    // once one is hired, rather than walking past reception straight into the clinic.
    if (!reception) reception = target->GetTalkDepartmentEvent(DepartmentType::Reception);
    AddEvent(reception);
    AddEvent(target->GetTalkDepartmentEvent(belongDepartmentType));
}

bool PatientData::AddPharmacy() {
    RoleEventBehaviour* desk = OpenDeskWithShortLine(DepartmentType::Pharmacy);
    if (!desk) return false;
    InsertEvent(desk, 0);
    return true;
}

void PatientData::AddWardOrRecovery(bool addNext) {
    const RoleBase* role = GetRoleBase();
    if (!role) return;
    // The id fixes the room: 12 goes to the ward, 7 to recovery.
    const DepartmentType room = role->GetID() % 2 == 0 ? DepartmentType::Ward : DepartmentType::Recovery;
    if (RoleEventBehaviour* desk = OpenDeskWithShortLine(room)) InsertEvent(desk, addNext ? 1 : 0);
}

void PatientData::SetExitHospitalData() {
    const SceneEventType exit =
        patientCarState == PatientCarState::Null ? SceneEventType::recycle : SceneEventType::carParking;
    // The current point is tested before each move, so a cursor already at the exit stays there.
    // The loop also ends when GetNext reports no further point.
    for (int32_t step = 0; step < kMaxExitSkips; ++step) {
        const RoleEventBehaviour* current = GetCurrent();
        if (current && current->GetSceneEventType() == exit) return;
        if (!GetNext()) return;
    }
}

void PatientData::CopyData(const PatientData& other) {
    isHealing = other.isHealing;
    payMoney = other.payMoney;
    patientCarState = other.patientCarState;
    belongDepartmentType = other.belongDepartmentType;
    // The route and its cursor are copied together, because the index only has meaning within that
    // list. The clinic also comes from the other patient and replaces the one Init read from this
    // patient's own row.
    RoleEventBehaviourList = other.RoleEventBehaviourList;
    index = other.index;
}

float PatientData::GetCureTime() const {
    // The time depends on the clinic alone, so patients of one clinic share it.
    return DepartmentDataMgr::GetInstance().GetDepartmentCureTime(belongDepartmentType);
}

float PatientData::GetDoctorTalkTime() const {
    return DepartmentDataMgr::GetInstance().GetDepartmentTalkTime(belongDepartmentType);
}
