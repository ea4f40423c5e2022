/*
 * Swings the rear doors with rotation tweens and reports once when the movement is over. The right
 * door's tween carries the callback, and a scheduler timer takes its place when that door is
 * missing.
 */
#include "staff/AmbulanceAnimator.h"

#include "engine/time/Scheduler.h"
#include "engine/time/Tweens.h"

namespace {

// A door's turn; `done` (if any) runs when it is there.
void TurnDoor(engine::Transform* door, float yaw, std::function<void()> done) {
    if (!door) return;
    // A door sent back halfway must lose its running tween first, or two tweens would pull at the
    // same rotation.
    engine::tweens::KillTweens(*door);
    engine::Tween tween = engine::tweens::LocalRotate(
        *door, engine::Vector3(0, yaw, 0), AmbulanceAnimator::DoorSeconds, engine::RotateMode::Fast);
    tween.SetAutoKill(true);
    if (done) tween.OnComplete(std::move(done));
}

}  // namespace

void AmbulanceAnimator::Init(RoleBase* role) {
    RoleAnimator::Init(role);
    if (!men_L) men_L = engine::Ref<engine::Transform>(transform().Find("men_L"));
    if (!men_R) men_R = engine::Ref<engine::Transform>(transform().Find("men_R"));
    SetStage(AmbulanceAnimatorState::Idle, {});
}

void AmbulanceAnimator::SetStage(AmbulanceAnimatorState state, std::function<void()> done) {
    if (state != AmbulanceAnimatorState::Idle && state != AmbulanceAnimatorState::OpenDoor) return;
    const bool open = state == AmbulanceAnimatorState::OpenDoor;
    doorTimer.Dispose();
    // Shut is yaw 180 for both doors. Open is -90 (the same as 270) on the left and 90 on the
    // right, each a quarter turn away to its own side.
    TurnDoor(men_L.Get(), open ? -90.0f : 180.0f, {});
    if (engine::Transform* right = men_R.Get()) {
        TurnDoor(right, open ? 90.0f : 180.0f, std::move(done));
        return;
    }
    // A model without doors still takes the doors' time.
    if (!done) return;
    const engine::Ref<engine::GameObject> self(&gameObject());
    doorTimer = engine::Scheduler::Get().After(DoorSeconds, std::move(done), {.owner = self});
}
