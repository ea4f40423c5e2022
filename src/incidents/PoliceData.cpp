/*
 * Prepares an officer's data for a new life and draws his route afresh from the scene's points, so
 * nothing of the last route remains.
 */
#include "incidents/PoliceData.h"

#include "hospital/GameSceneEventTarget.h"

void PoliceData::Init(int32_t configID, RoleBase* role) {
    RoleData::Init(configID, role);
    RoleType(::RoleType::Police);
    RoleSex(::RoleSex::Man);
    moveTargetEventBehaviour = nullptr;
    InitData();
}

void PoliceData::InitData() {
    RoleEventBehaviourList.clear();
    GameSceneEventTarget* points = GameSceneEventTarget::GetInstance();
    if (!points) return;
    const auto random = [points](SceneEventType kind) {
        return points->GetRandomSceneEventPos(kind, nullptr, -1);
    };
    // Drawn once and listed twice, so he returns to the place where he parked. In a scene without
    // a car exit the route has three entries: parking, parking, recycling point.
    RoleEventBehaviour* parking = random(SceneEventType::PoliceParking);
    // Without a police parking place there is no arrest to drive to.
    if (!parking) return;
    for (RoleEventBehaviour* point :
         {parking, parking, random(SceneEventType::carExit), random(SceneEventType::carRecycle)})
        if (point) RoleEventBehaviourList.emplace_back(point);
}
