/*
 * Drives a stretcher along the route in its RoleData, one point at a time, through a small state
 * machine. StartAI places it at a parking point and a frame later moves it towards the current
 * point; on arrival Stretcher_MovingState::MoveFinish picks what follows from the type of the
 * point. The guide, bed-waiting and put-down states hand control back through MoveNext, until the
 * parking point leads to the recycle state. The states share the route and the patient on the
 * stretcher, and Stretcher_WaitBedState can lengthen the route during the trip.
 */
#include "staff/StretcherAI.h"

#include "characters/FSMState.h"
#include "characters/RoleData.h"
#include "characters/RoleEventBehaviour.h"
#include "characters/RoleMgr.h"
#include "core/GameEvent.h"
#include "core/QEventSystem.h"
#include "engine/anim/Animator.h"
#include "engine/base/Log.h"
#include "engine/base/Math.h"
#include "engine/nav/NavMesh.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Tweens.h"
#include "hospital/GameSceneEventTarget.h"
#include "hospital/SceneEventType.h"
#include "patients/Patient.h"
#include "staff/AmbulanceAI.h"
#include "staff/CasualtyMgr.h"
#include "staff/Stretcher.h"
#include "tutorial/GuideMgr.h"
#include "tutorial/GuideType.h"

namespace {

constexpr int32_t kStretcherGuideStep = 7;

bool InCasualtyGuide() {
    return GuideMgr::GetInstance().IsCurrentGuideType(GuideType::UnlockDepartCasualty);
}

}  // namespace

// ---- navigation ----

void StretcherNavMeshAgent::DefaultSpeedMaking() {
    if (engine::NavMeshAgent* agent = navMeshAgent.Get()) {
        // Scaled from the role's default speed: a defaultSpeed of 2 gives 3. The acceleration is
        // fixed.
        agent->speed(1.5f * defaultSpeed);
        agent->acceleration(30);
    }
}

void StretcherNavMeshAgent::SetRoleNavMeshAgent() {
    RoleNavMeshAgent::SetRoleNavMeshAgent();
    // Runs after the base setup, so that the stretcher's own speed and acceleration are applied
    // last.
    DefaultSpeedMaking();
}

// ---- brain ----

void StretcherAI::Init(RoleBase* role) {
    RoleAI::Init(role);
    // The same object can be initialised again for another trip; a start timer or tween left from
    // the earlier one would otherwise still act on it.
    startTimer.Dispose();
    engine::tweens::KillTweens(transform());
    // The states are built once and kept for later trips; a second StateInit would add them again.
    if (rootState->StateCount() == 0) StateInit();
}

void StretcherAI::StateInit() {
    rootState->AddState(std::make_unique<Stretcher_MovingState>(*this))
        .AddState(std::make_unique<Stretcher_RecycleState>(*this))
        .AddState(std::make_unique<Stretcher_PutPatientState>(*this))
        .AddState(std::make_unique<Stretcher_GuideWaitState>(*this))
        .AddState(std::make_unique<Stretcher_WaitBedState>(*this));
    rootState->UniRxAddObj(&gameObject());
}

::Stretcher* StretcherAI::Stretcher() const {
    return dynamic_cast<::Stretcher*>(GetRole());
}

void StretcherAI::StartAI() {
    RoleAI::StartAI();
    RoleBase* role = GetRole();
    if (!role) return;
    if (RoleNavMeshAgent* agent = role->GetNavMeshAgent()) agent->SetRoleNavMeshAgent();
    if (GameSceneEventTarget* target = GameSceneEventTarget::GetInstance())
        if (const RoleEventBehaviour* parking =
                target->GetRandomSceneEventPos(SceneEventType::StretcherParking, nullptr, -1))
            role->transform().SetPosition(parking->Pos());
    const engine::Ref<engine::GameObject> self(&gameObject());
    startTimer = engine::Scheduler::Get().NextFrame(
        [this] {
            RoleBase* me = GetRole();
            if (!me) return;
            // Multiplied on the right, so the half turn is about the role's own vertical axis and
            // adds to whatever rotation it has by this frame.
            me->transform().SetLocalRotation(me->transform().localRotation() *
                                             engine::math::Euler(0, 180, 0));
            // The first move takes GetCurrent and not GetNext, so the route's first point is not
            // skipped.
            ChangeMoving(me->GetRoleData() ? me->GetRoleData()->GetCurrent() : nullptr);
        },
        {.owner = self});
}

// The stretcher's animator sets the bearers for Ani_Move and Ani_Idle.
void StretcherAI::SetStage(RoleAnimatorState stage) {
    SetRoleAnimatorState(stage, {});
}

void StretcherAI::ChangeMoving(RoleEventBehaviour* target) {
    // The target has to be in place before the state is entered. MoveFinish also comes here,
    // through MoveNext, while the moving state is still current, so the change has to enter that
    // state afresh.
    if (auto* moving = rootState->GetState<Stretcher_MovingState>()) moving->SetTarget(target);
    rootState->ChangeState<Stretcher_MovingState>();
}

void StretcherAI::MoveNext() {
    RoleData* data = GetRole() ? GetRole()->GetRoleData() : nullptr;
    ChangeMoving(data ? data->GetNext() : nullptr);
}

// ---- states ----

Stretcher_MovingState::Stretcher_MovingState(StretcherAI& owner)
    : Car_MovingState(owner), stretcherAi(&owner) {}

void Stretcher_MovingState::StartMove() {
    Car_MovingState::StartMove();
    stretcherAi->SetStage(RoleAnimatorState::Ani_Move);
}

// A missing point counts as a turn too; a pick-up point is the one case that answers false.
bool Stretcher_MovingState::IsTurn() const {
    const RoleEventBehaviour* point = target.Get();
    return !point || point->GetSceneEventType() != SceneEventType::StretcherGetOn;
}

void Stretcher_MovingState::MoveFinish(bool finish) {
    RoleEventBehaviour* point = target.Get();
    // A failed walk, a callback from an earlier visit or a point that is gone decides nothing, and
    // the state stays as it is.
    if (!finish || !tool.IsCurrent() || !point) return;
    FSMState* root = stretcherAi->RootState();
    switch (point->GetSceneEventType()) {
        case SceneEventType::StretcherParking:
            root->ChangeState<Stretcher_RecycleState>();
            break;
        case SceneEventType::StretcherGetOn: {
            if (InCasualtyGuide()) {
                root->ChangeState<Stretcher_GuideWaitState>();
                break;
            }
            // Pick-up points occur twice on the route, and index 0 marks the outbound one. With
            // the route pick-up, pick-up, parking, entry 1 is no bed, so a stretcher with a
            // patient waits here. With pick-up, bed, pick-up, parking it goes straight on, and at
            // the second pick-up the index is 2, so no bed is looked for on the way back.
            const ::Stretcher* stretcher = stretcherAi->Stretcher();
            const RoleData* data = stretcher ? stretcher->GetRoleData() : nullptr;
            // Outbound with a patient but no bed on the route: it holds here for one.
            if (stretcher && stretcher->GetPatient() && data && data->Index() == 0 &&
                !(data->RoleEventBehaviourList.size() > 1 && data->RoleEventBehaviourList[1] &&
                  data->RoleEventBehaviourList[1]->GetSceneEventType() == SceneEventType::CasualtyCure)) {
                root->ChangeState<Stretcher_WaitBedState>();
                break;
            }
            stretcherAi->MoveNext();
            break;
        }
        case SceneEventType::CasualtyCure:
            // The bed is handed over before the change, since PutFinish reads it one frame after
            // the state is entered.
            if (auto* put = root->GetState<Stretcher_PutPatientState>()) put->SetEventBehaviour(point);
            root->ChangeState<Stretcher_PutPatientState>();
            break;
        default:
            engine::log::Error("roleEventBehaviour.GetSceneEventType = {}",
                               static_cast<int32_t>(point->GetSceneEventType()));
            break;
    }
}

Stretcher_GuideWaitState::Stretcher_GuideWaitState(StretcherAI& owner)
    : tool(*this, owner), stretcherAi(&owner) {}

void Stretcher_GuideWaitState::Enter() {
    tool.NewVisit();
    StateBase::Enter();
    // Listening starts before GuideStretcherStartWait is sent, so a step that ends in answer to
    // that event is not missed. The event is shared by other guides and steps, hence the test of
    // its arguments.
    tool.Listen(GameEvent::EndGuideStep, [this](const RoleStateTool::Args& args) {
        if (!tool.IsCurrent() ||
            !IsEndOfGuideStep(args, static_cast<int32_t>(GuideType::UnlockDepartCasualty),
                              kStretcherGuideStep))
            return;
        stretcherAi->MoveNext();
    });
    QEventSystem::SendEvent(GameEvent::GuideStretcherStartWait);
    stretcherAi->SetStage(RoleAnimatorState::Ani_Idle);
}

void Stretcher_GuideWaitState::Exit() {
    tool.NewVisit();
    tool.Unlisten(GameEvent::EndGuideStep);
    StateBase::Exit();
}

Stretcher_WaitBedState::Stretcher_WaitBedState(StretcherAI& owner)
    : tool(*this, owner), stretcherAi(&owner) {}

void Stretcher_WaitBedState::Enter() {
    tool.NewVisit();
    StateBase::Enter();
    stretcherAi->SetStage(RoleAnimatorState::Ani_Idle);
    retry = tool.Every(RetrySeconds, [this] { TryBed(); });
}

void Stretcher_WaitBedState::Exit() {
    tool.NewVisit();
    retry.Dispose();
    StateBase::Exit();
}

void Stretcher_WaitBedState::TryBed() {
    ::Stretcher* stretcher = stretcherAi->Stretcher();
    RoleData* data = stretcher ? stretcher->GetRoleData() : nullptr;
    if (!data) return;
    Patient* patient = stretcher->GetPatient();
    // The patient may be gone by the time of a retry. No bed is needed then, and the stretcher
    // follows the rest of its route.
    if (!patient) {
        stretcherAi->MoveNext();
        return;
    }
    RoleEventBehaviour* bed = CasualtyMgr::GetInstance().GetCasualtyCureEvent(patient);
    // Still no bed: nothing changes, and the next tick of the timer asks again.
    if (!bed) return;
    auto& route = data->RoleEventBehaviourList;
    // Placed directly after the current point, so that MoveNext picks it. At index 0 the route
    // pick-up, pick-up, parking becomes pick-up, bed, pick-up, parking. Added at the end, the bed
    // would come after the parking point, where the stretcher is recycled.
    route.insert(route.begin() + data->Index() + 1, RoleData::PointRef(bed));
    stretcherAi->MoveNext();
}

Stretcher_PutPatientState::Stretcher_PutPatientState(StretcherAI& owner)
    : tool(*this, owner), _stretcherAi(&owner) {}

void Stretcher_PutPatientState::SetEventBehaviour(RoleEventBehaviour* bed) {
    if (bed) roleEventBehaviour = engine::Ref<RoleEventBehaviour>(bed);
}

void Stretcher_PutPatientState::Enter() {
    tool.NewVisit();
    StateBase::Enter();
    _stretcherAi->SetStage(RoleAnimatorState::Ani_Idle);
    // PutFinish leaves this state through MoveNext, so it waits a frame and does not change state
    // in the middle of Enter.
    tool.NextFrame([this] { PutFinish(); });
}

void Stretcher_PutPatientState::PutFinish() {
    ::Stretcher* stretcher = _stretcherAi->Stretcher();
    Patient* patient = stretcher ? stretcher->GetPatient() : nullptr;
    if (patient) {
        engine::Transform& t = patient->transform();
        // Under the common role parent the patient no longer follows the stretcher's transform
        // when that rolls on.
        t.SetParent(&RoleMgr::GetInstance().GetRoleParent().transform(), true);
        const RoleEventBehaviour* bed = roleEventBehaviour.Get();
        // The bed's first child, where it has one, marks where the patient lies; otherwise the
        // bed's own transform is used. With no bed the patient stays where it is.
        const engine::Transform* marker = bed && bed->transform().childCount() > 0
                                              ? bed->transform().GetChild(0)
                                          : bed ? &bed->transform()
                                                : nullptr;
        if (marker) {
            t.SetPosition(marker->position());
            t.SetRotation(marker->rotation());
        }
        // Sent after the patient is posed and before MoveNext, whose state change runs Exit and
        // clears the patient from the stretcher.
        QEventSystem::SendEvent(GameEvent::StretcherPutPatient,
                                {engine::Value(static_cast<RoleBase*>(patient))});
    }
    _stretcherAi->MoveNext();
}

void Stretcher_PutPatientState::Exit() {
    tool.NewVisit();
    // Recycling a stretcher also recycles a patient still on it, so the one just laid down must be
    // let go before the trip ends.
    if (::Stretcher* stretcher = _stretcherAi->Stretcher()) stretcher->ClearStretcherPatient();
    StateBase::Exit();
}

Stretcher_RecycleState::Stretcher_RecycleState(StretcherAI& owner)
    : tool(*this, owner), _stretcherAi(&owner) {}

void Stretcher_RecycleState::Enter() {
    tool.NewVisit();
    StateBase::Enter();
    tool.NextFrame([this] {
        // The pointer is taken before Recycle, so the event's argument does not depend on what
        // recycling leaves in the brain.
        RoleBase* stretcher = _stretcherAi->Stretcher();
        _stretcherAi->Recycle();
        // Its ambulance knows it by name.
        QEventSystem::SendEvent(GameEvent::AmbulanceOut, {engine::Value(stretcher)});
    });
}

void Stretcher_RecycleState::Exit() {
    tool.NewVisit();
    StateBase::Exit();
}
