/*
 * Looks up the parking point and the camera, returns if either is null, and otherwise starts a
 * camera move whose callback restores the camera state.
 */
#include "hospital/CenterParkingView.h"

#include "characters/RoleEventBehaviour.h"
#include "core/GameMgr.h"
#include "core/MainCameraCtrl.h"
#include "hospital/GameSceneEventTarget.h"

void LookAtCenterParkingPlace() {
    const GameSceneEventTarget* scene = GameSceneEventTarget::GetInstance();
    const RoleEventBehaviour* parking = scene ? scene->GetCenterParikingPlace() : nullptr;
    ::MainCameraCtrl* camera = GameMgr::GetInstance().MainCameraCtrl();
    if (!parking || !camera) return;
    camera->CameraLookAtTransform(
        &parking->transform(), false,
        [] {
            // Looked up again, as the camera may be gone by then.
            if (::MainCameraCtrl* c = GameMgr::GetInstance().MainCameraCtrl()) c->CameraRecoverState();
        },
        true);
}
