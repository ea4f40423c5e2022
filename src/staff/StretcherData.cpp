/*
 * Builds the route a stretcher follows, in the order it will be travelled. A point that cannot be
 * found is left out and not stored as null, so the list may hold fewer than four entries.
 */
#include "staff/StretcherData.h"

#include "characters/RoleEventBehaviour.h"
#include "characters/RoleType.h"
#include "hospital/GameSceneEventTarget.h"
#include "hospital/SceneEventType.h"
#include "patients/Patient.h"
#include "staff/CasualtyMgr.h"

namespace {

void AddPoint(RoleData& data, RoleEventBehaviour* point) {
    if (point) data.RoleEventBehaviourList.emplace_back(point);
}

RoleEventBehaviour* RandomPoint(SceneEventType type) {
    GameSceneEventTarget* target = GameSceneEventTarget::GetInstance();
    return target ? target->GetRandomSceneEventPos(type, nullptr, -1) : nullptr;
}

}  // namespace

void StretcherData::Init(int32_t configID, RoleBase* role) {
    RoleData::Init(configID, role);
    RoleType(::RoleType::Stretcher);
    AddPoint(*this, RandomPoint(SceneEventType::StretcherGetOn));
    // No bed free: the route holds none, and the stretcher waits at its pick-up point for one.
    if (Patient* carried = patient.Get())
        AddPoint(*this, CasualtyMgr::GetInstance().GetCasualtyCureEvent(carried));
    // A second, separate draw: the way back may use a different pick-up point from the way out.
    AddPoint(*this, RandomPoint(SceneEventType::StretcherGetOn));
    AddPoint(*this, RandomPoint(SceneEventType::StretcherParking));
}
