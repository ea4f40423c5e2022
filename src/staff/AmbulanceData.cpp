/*
 * Resets the ambulance's data and draws its route from random scene points, the parking place
 * before the recycle point.
 */
#include "staff/AmbulanceData.h"

#include "characters/RoleEventBehaviour.h"
#include "characters/RoleType.h"
#include "hospital/GameSceneEventTarget.h"
#include "hospital/SceneEventType.h"
#include "staff/Stretcher.h"

namespace {

void AddRandomPoint(RoleData& data, SceneEventType type) {
    GameSceneEventTarget* target = GameSceneEventTarget::GetInstance();
    // Without a scene target or a point of this type nothing is appended, so the route may hold
    // fewer than two points.
    if (RoleEventBehaviour* point = target ? target->GetRandomSceneEventPos(type, nullptr, -1) : nullptr)
        data.RoleEventBehaviourList.emplace_back(point);
}

}  // namespace

void AmbulanceData::Init(int32_t configID, RoleBase* role) {
    RoleData::Init(configID, role);
    RoleType(::RoleType::Ambulance);
    stretcher = nullptr;
    stretcherLife = engine::ObjectLife();
    AddRandomPoint(*this, SceneEventType::AmbulanceParking);
    AddRandomPoint(*this, SceneEventType::carRecycle);
}
