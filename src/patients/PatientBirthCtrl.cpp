/*
 * Picks the scene point where the next patient appears. Init copies the foot and car points from
 * the scene registry and sorts them by distance to the reception desk. GetBirthEventBehaviour then
 * counts the arrival and hands over to the foot or car picker, which walks its list from a saved
 * cursor.
 */
#include "patients/PatientBirthCtrl.h"

#include <algorithm>

#include "core/CSUtils.h"
#include "hospital/GameSceneEventTarget.h"

namespace {

bool AllGone(const PatientBirthCtrl::PointList& list) {
    return std::none_of(list.begin(), list.end(), [](const auto& point) { return point != nullptr; });
}

bool Seen(const RoleEventBehaviour& point) {
    return CSUtils::CameraCanLookPos(point.Pos());
}

}  // namespace

void PatientBirthCtrl::Init() {
    // One live foot point is enough to keep both lists; an empty foot list counts as gone.
    if (!AllGone(PatientBirthEventBehaviour)) return;
    GameSceneEventTarget* target = GameSceneEventTarget::GetInstance();
    if (!target) return;
    // The copy below leaves a list untouched when the registry has no points of that type, so old
    // points must go first.
    Clear();
    const auto copy = [target](SceneEventType type, PointList& into) {
        if (const GameSceneEventTarget::PointList* points = target->GetSceneEventPos(type)) into = *points;
    };
    copy(SceneEventType::birth, PatientBirthEventBehaviour);
    copy(SceneEventType::carBirth, CarBirthEventBehaviour);
    const RoleEventBehaviour* reception = target->GetTalkDepartmentEvent(DepartmentType::Reception);
    if (!reception) return;
    const engine::Vector3 desk = reception->Pos();
    const auto nearer = [&desk](const engine::Ref<RoleEventBehaviour>& a,
                                const engine::Ref<RoleEventBehaviour>& b) {
        return engine::math::Distance(a->Pos(), desk) < engine::math::Distance(b->Pos(), desk);
    };
    std::stable_sort(PatientBirthEventBehaviour.begin(), PatientBirthEventBehaviour.end(), nearer);
    std::stable_sort(CarBirthEventBehaviour.begin(), CarBirthEventBehaviour.end(), nearer);
}

RoleEventBehaviour* PatientBirthCtrl::GetBirthEventBehaviour() {
    ++creatNum;
    const GameSceneEventTarget* target = GameSceneEventTarget::GetInstance();
    // The count is raised before this test, so calls 1 and 2 give foot points and call 3 may give
    // a car point. With no parking free, that turn goes to a foot point.
    if (creatNum % 3 == 0 && target && target->HaveParking()) return GetCarBirthEvent();
    return GetPatientBirthEvent();
}

RoleEventBehaviour* PatientBirthCtrl::GetPatientBirthEvent() {
    RoleEventBehaviour* tried = nullptr;
    for (size_t i = 0; i < PatientBirthEventBehaviour.size(); ++i) {
        const int32_t at = patientBirthIndex();
        tried = PatientBirthEventBehaviour[static_cast<size_t>(at)].Get();
        // The cursor moves past each point tried. With 3 points and the cursor at 2, the order is
        // 2, 0, 1.
        m_patientBirthIndex = at + 1;
        if (tried && !Seen(*tried)) return tried;
    }
    // When the camera sees them all, the last one tried is used anyway.
    return tried;
}

RoleEventBehaviour* PatientBirthCtrl::GetCarBirthEvent() {
    RoleEventBehaviour* tried = nullptr;
    for (size_t i = 0; i < CarBirthEventBehaviour.size(); ++i) {
        const int32_t at = carBirthIndex();
        tried = CarBirthEventBehaviour[static_cast<size_t>(at)].Get();
        if (tried && !Seen(*tried)) return tried;
        m_carBirthIndex = at + 1;
    }
    return tried;
}

int32_t PatientBirthCtrl::patientBirthIndex() {
    if (m_patientBirthIndex >= static_cast<int32_t>(PatientBirthEventBehaviour.size()))
        m_patientBirthIndex = 0;
    return m_patientBirthIndex;
}

int32_t PatientBirthCtrl::carBirthIndex() {
    if (m_carBirthIndex >= static_cast<int32_t>(CarBirthEventBehaviour.size())) m_carBirthIndex = 0;
    return m_carBirthIndex;
}

void PatientBirthCtrl::Clear() {
    PatientBirthEventBehaviour.clear();
    CarBirthEventBehaviour.clear();
}
