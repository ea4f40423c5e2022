/*
 * Runs the ambulance as a state machine. StartAI sends it towards its current route point a frame
 * later, and the kind of point reached decides what follows: at the parking it waits, first for a
 * tutorial step if that guide is active, and at the recycle point it is taken away. While waiting
 * it opens the doors, sends the stretcher out, and closes them again when that stretcher's return
 * is broadcast, after which it drives to the next point. Delayed callbacks and listeners are tied
 * to the current visit of a state, so that one left over from an earlier visit has no effect.
 */
#include "staff/AmbulanceAI.h"

#include "characters/FSMState.h"
#include "characters/RoleData.h"
#include "characters/RoleEventBehaviour.h"
#include "core/GameEvent.h"
#include "core/QEventSystem.h"
#include "engine/base/Math.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Tweens.h"
#include "hospital/SceneEventType.h"
#include "staff/Ambulance.h"
#include "staff/AmbulanceAnimator.h"
#include "staff/Stretcher.h"
#include "tutorial/GuideMgr.h"
#include "tutorial/GuideType.h"

namespace {

constexpr int32_t kAmbulanceGuideStep = 6;

// Accepts a boxed enum or a plain integer, so a sender may use either. A missing argument or one
// of another type gives -1.
int32_t IntArg(const RoleStateTool::Args& args, size_t index) {
    if (args.size() <= index) return -1;
    if (args[index].IsEnum()) return static_cast<int32_t>(args[index].AsEnumBox().value);
    return args[index].IsInt() ? static_cast<int32_t>(args[index].AsInt()) : -1;
}

}  // namespace

// Both values must match. With only the guide type sent, the step reads as -1 and does not equal
// step 6, so the wait goes on.
bool IsEndOfGuideStep(const RoleStateTool::Args& args, int32_t guideType, int32_t step) {
    return IntArg(args, 0) == guideType && IntArg(args, 1) == step;
}

// ---- brain ----

void AmbulanceAI::Init(RoleBase* role) {
    RoleAI::Init(role);
    // A start still pending from the last life would otherwise set this one moving.
    startTimer.Dispose();
    // The last life's door turns end with it.
    engine::tweens::KillTweensInChildren(transform());
    // The states are built once and kept when the object is reused; without this check each life
    // would add the four again.
    if (rootState->StateCount() == 0) StateInit();
}

void AmbulanceAI::StateInit() {
    rootState->AddState(std::make_unique<Ambulance_MovingState>(*this))
        .AddState(std::make_unique<Ambulance_RecycleState>(*this))
        .AddState(std::make_unique<Ambulance_WaitState>(*this))
        .AddState(std::make_unique<Ambulance_GuideWaitState>(*this));
    rootState->UniRxAddObj(&gameObject());
}

::Ambulance* AmbulanceAI::Ambulance() const {
    return dynamic_cast<::Ambulance*>(GetRole());
}

void AmbulanceAI::StartAI() {
    RoleAI::StartAI();
    SetRoleAnimatorState(AmbulanceAnimatorState::Idle, {});
    const engine::Ref<engine::GameObject> self(&gameObject());
    startTimer = engine::Scheduler::Get().NextFrame(
        [this] {
            // The route point is read when the callback runs, not when it is scheduled. With no
            // role or data the target is null, which MoveFinish ignores.
            const RoleData* data = GetRole() ? GetRole()->GetRoleData() : nullptr;
            ChangeMoving(data ? data->GetCurrent() : nullptr);
        },
        {.owner = self});
}

void AmbulanceAI::ChangeMoving(RoleEventBehaviour* target) {
    // The target is set before the change, so the moving state already has it on entry.
    if (auto* moving = rootState->GetState<Ambulance_MovingState>()) moving->SetTarget(target);
    rootState->ChangeState<Ambulance_MovingState>();
}

// Handles only the two door states; for any other it returns before doorState changes and done is
// not called. Without an animator doorState still changes, but done is dropped.
void AmbulanceAI::SetRoleAnimatorState(AmbulanceAnimatorState state, std::function<void()> done) {
    if (state != AmbulanceAnimatorState::Idle && state != AmbulanceAnimatorState::OpenDoor) return;
    doorState = state;
    const ::Ambulance* ambulance = Ambulance();
    if (AmbulanceAnimator* animator = ambulance ? ambulance->GetAnimator() : nullptr)
        animator->SetStage(state, std::move(done));
}

// ---- states ----

Ambulance_MovingState::Ambulance_MovingState(AmbulanceAI& owner)
    : Car_MovingState(owner), ambulanceAi(&owner) {}

void Ambulance_MovingState::MoveFinish(bool finish) {
    const RoleEventBehaviour* point = target.Get();
    // An unfinished move, a callback from an earlier visit or a target that no longer resolves
    // must not change the state.
    if (!finish || !tool.IsCurrent() || !point) return;
    switch (point->GetSceneEventType()) {
        case SceneEventType::carRecycle:
            ambulanceAi->RootState()->ChangeState<Ambulance_RecycleState>();
            break;
        case SceneEventType::AmbulanceParking:
            // During this guide the doors stay shut until the tutorial step ends; otherwise the
            // ambulance goes straight to opening them.
            if (GuideMgr::GetInstance().IsCurrentGuideType(GuideType::UnlockDepartCasualty))
                ambulanceAi->RootState()->ChangeState<Ambulance_GuideWaitState>();
            else
                ambulanceAi->RootState()->ChangeState<Ambulance_WaitState>();
            break;
        default:
            break;
    }
}

Ambulance_GuideWaitState::Ambulance_GuideWaitState(AmbulanceAI& owner)
    : tool(*this, owner), ambulanceAi(&owner) {}

void Ambulance_GuideWaitState::Enter() {
    tool.NewVisit();
    StateBase::Enter();
    tool.Listen(GameEvent::EndGuideStep, [this](const RoleStateTool::Args& args) {
        if (tool.IsCurrent() && IsEndOfGuideStep(args, static_cast<int32_t>(GuideType::UnlockDepartCasualty),
                                                 kAmbulanceGuideStep))
            ambulanceAi->RootState()->ChangeState<Ambulance_WaitState>();
    });
}

// Ends the visit as well as the listening, so a callback already on its way fails its IsCurrent
// check.
void Ambulance_GuideWaitState::Exit() {
    tool.NewVisit();
    tool.Unlisten(GameEvent::EndGuideStep);
    StateBase::Exit();
}

Ambulance_WaitState::Ambulance_WaitState(AmbulanceAI& owner) : tool(*this, owner), ambulanceAi(&owner) {}

void Ambulance_WaitState::Enter() {
    tool.NewVisit();
    StateBase::Enter();
    ambulanceAi->SetRoleAnimatorState(AmbulanceAnimatorState::OpenDoor,
                                      tool.IfCurrent([this] { DoorsOpen(); }));
    // Every stretcher's return is broadcast, naming the stretcher: only its own sends it away, so
    // another ambulance standing there keeps its doors open for the one still out.
    tool.Listen(GameEvent::AmbulanceOut, [this](const RoleStateTool::Args& args) {
        const ::Ambulance* ambulance = ambulanceAi->Ambulance();
        if (!tool.IsCurrent() || !ambulance || !ambulance->GetStretcher() ||
            RoleArg(args, 0) != ambulance->GetStretcher())
            return;
        Leave();
    });
}

// Closing the doors is the Idle animation; the ambulance drives off from DoorsClosed, once that
// has finished.
void Ambulance_WaitState::Leave() {
    ambulanceAi->SetRoleAnimatorState(AmbulanceAnimatorState::Idle,
                                      tool.IfCurrent([this] { DoorsClosed(); }));
}

void Ambulance_WaitState::Exit() {
    tool.NewVisit();
    tool.Unlisten(GameEvent::AmbulanceOut);
    StateBase::Exit();
}

void Ambulance_WaitState::DoorsOpen() {
    ::Ambulance* ambulance = ambulanceAi->Ambulance();
    if (!ambulance) return;
    // Sent before the stretcher check, so the arrival is announced even when the ambulance came
    // empty.
    QEventSystem::SendEvent(GameEvent::AmbulanceParking, {engine::Value(static_cast<RoleBase*>(ambulance))});
    // Without a stretcher there is nothing to wait for.
    if (!ambulance->IsStretcherOut()) {
        // Closing starts a frame later instead of inside the callback that ends the opening.
        tool.NextFrame([this] { Leave(); });
        return;
    }
    Stretcher* stretcher = ambulance->GetStretcher();
    // A zero local position puts the stretcher at its parent's origin, and the rotation lines it
    // up with the ambulance. It is placed before being activated, so it does not appear at its old
    // spot, and its AI starts last.
    stretcher->transform().SetLocalPosition(engine::Vector3(0, 0, 0));
    stretcher->transform().SetRotation(ambulance->transform().rotation());
    stretcher->gameObject().SetActive(true);
    stretcher->StartAI();
}

void Ambulance_WaitState::DoorsClosed() {
    ::Ambulance* ambulance = ambulanceAi->Ambulance();
    RoleData* data = ambulance ? ambulance->GetRoleData() : nullptr;
    if (!data) return;
    // This leaves the waiting state, whose Exit stops listening for stretchers, before the data is
    // told that the run is finished.
    ambulanceAi->ChangeMoving(data->GetNext());
    // The next ambulance may now be dispatched.
    data->IsCureFinish(true);
}

Ambulance_RecycleState::Ambulance_RecycleState(AmbulanceAI& owner)
    : tool(*this, owner), _ambulanceAi(&owner) {}

void Ambulance_RecycleState::Enter() {
    tool.NewVisit();
    StateBase::Enter();
    // Put off by a frame so that the change into this state completes before the ambulance is
    // taken away.
    tool.NextFrame([this] { _ambulanceAi->Recycle(); });
}

void Ambulance_RecycleState::Exit() {
    tool.NewVisit();
    StateBase::Exit();
}
