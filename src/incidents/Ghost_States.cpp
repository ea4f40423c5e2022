// The ghost's behaviour states.
#include "characters/RoleEventBehaviour.h"
#include "core/CSUtils.h"
#include "core/EffectName.h"
#include "core/GameEvent.h"
#include "core/GameMgr.h"
#include "core/QEventSystem.h"
#include "core/ResourceMgr.h"
#include "core/SoundMgr.h"
#include "data/GlobalConfig.h"
#include "engine/scene/Time.h"
#include "engine/time/Scheduler.h"
#include "hospital/GameSceneEventTarget.h"
#include "incidents/Ghost.h"
#include "incidents/GhostAI.h"
#include "incidents/GhostData.h"
#include "incidents/GhostNavMeshAgent.h"
#include "incidents/Ghost_CaughtState.h"
#include "incidents/Ghost_ClickRoleState.h"
#include "incidents/Ghost_RecycleState.h"
#include "incidents/Ghost_ScaryRoleState.h"
#include "incidents/Ghost_ThinkState.h"
#include "incidents/Ghost_WaitGuideState.h"
#include "incidents/Ghost_WanderState.h"
#include "staff/Cleaner.h"

namespace {

// Null when there is no AI, no ghost or no data yet, so callers test the result before they read
// or write it.
GhostData* GhostStateData(const GhostAI* ai) {
    const Ghost* ghost = ai ? ai->Ghost() : nullptr;
    return ghost ? ghost->GhostData() : nullptr;
}

// The one clock for both stamps of a scare, narrowed to the float they are compared as.
float GhostNow() {
    return static_cast<float>(engine::Time::GameTime());
}

// Without a sound manager the scare simply stays silent.
void GhostSound() {
    if (SoundMgr* sound = SoundMgr::Inst()) sound->PlaySound("ghost", false);
}

}  // namespace

// ---- wander and flight ------------------------------------------------------------------------

Ghost_WanderState::Ghost_WanderState(GhostAI& ai) : tool(*this, ai), ghostAi(&ai) {}

// StartMove is virtual, so this same entry begins a stroll for the wanderer and a dash for
// Ghost_FlightState.
void Ghost_WanderState::Enter() {
    tool.NewVisit();
    StateBase::Enter();
    StartMove();
}

// The new visit on leaving makes callbacks wrapped by IfCurrent stale. The retry is dropped as
// well, since it may hold a pending arrival or a pending new look for a point, and either would
// move a ghost that is already in another state.
void Ghost_WanderState::Exit() {
    tool.NewVisit();
    retry.Dispose();
    ghostAi->StopMove();
    StateBase::Exit();
}

// Draws a kind afresh on each try, so a kind with no fitting point costs one try and the next may
// still succeed. Null without a scene or a ghost, or once the tries are used up.
RoleEventBehaviour* Ghost_WanderState::GetRandomRoleEventBehaviour() {
    GameSceneEventTarget* points = GameSceneEventTarget::GetInstance();
    const Ghost* ghost = ghostAi->Ghost();
    if (!points || !ghost) return nullptr;
    for (int32_t i = 0; i < PointTries; ++i) {
        const SceneEventType kind = CSUtils::RandomArrayItem(WanderEventType);
        if (RoleEventBehaviour* point =
                points->GetRandomSceneEventPos(kind, lastPoint.Get(), ghost->RegionID())) {
            // Remembered only on success and not cleared on Exit, so the exclusion lasts into the
            // next visit. Wander and flight are separate objects and remember their own last
            // points.
            lastPoint = engine::Ref<RoleEventBehaviour>(point);
            return point;
        }
    }
    return nullptr;
}

// Returns false before any move or animation is started, which leaves the caller free to choose
// its own fallback. The speed goes into the ghost's data ahead of the move.
bool Ghost_WanderState::MoveToPoint(float speed, RoleAnimatorState stage) {
    RoleEventBehaviour* point = GetRandomRoleEventBehaviour();
    GhostData* data = GhostStateData(ghostAi);
    if (!point || !data) return false;
    data->speed = speed;
    // The arrival is acted on in the next frame, when the step that arrived is over.
    ghostAi->Move(point->Pos(), point->Orientation(),
                  tool.IfArrived([this] { retry = tool.NextFrame([this] { OnArrive(); }); }), false, -1);
    ghostAi->SetRoleAnimatorState(stage, {});
    return true;
}

// One turn of the wander loop: move, arrive, laugh, and back here when the laugh ends. With no
// point the ghost idles and the retry calls this again, so the loop goes on without a change of
// state.
void Ghost_WanderState::StartMove() {
    if (MoveToPoint(GhostData::DefaultSpeed, RoleAnimatorState::Ani_Move)) return;
    ghostAi->SetRoleAnimatorState(RoleAnimatorState::Ani_Idle, {});
    retry = tool.After(NoPointRetrySeconds, [this] { StartMove(); });
}

void Ghost_WanderState::OnArrive() {
    ghostAi->SetRoleAnimatorState(RoleAnimatorState::Ani_Risus, tool.IfCurrent([this] { StartMove(); }));
}

// Enter calls this, so the failing case waits a frame rather than change state while the flight is
// still being entered.
void Ghost_FlightState::StartMove() {
    // Nowhere to flee to: the flight ends where it began.
    if (!MoveToPoint(GhostData::AddSpeed, RoleAnimatorState::Ani_Run))
        retry = tool.NextFrame([this] { OnArrive(); });
}

// The sphere goes off here, and Ghost_ThinkState turns it on again as it is entered, so the two
// steps belong together.
void Ghost_FlightState::OnArrive() {
    if (GhostNavMeshAgent* agent = ghostAi->GhostNavMeshAgent()) agent->SetCatchSphereEnabled(false);
    ChangeState<Ghost_ThinkState>();
}

// ---- think ------------------------------------------------------------------------------------

Ghost_ThinkState::Ghost_ThinkState(GhostAI& ai) : tool(*this, ai), ghostAi(&ai) {}

// Lasts a single frame. Flight, scare and tap all end here, which makes it the common place to
// restore the catch sphere and drop the count set by a tap.
void Ghost_ThinkState::Enter() {
    tool.NewVisit();
    StateBase::Enter();
    if (GhostNavMeshAgent* agent = ghostAi->GhostNavMeshAgent()) agent->SetCatchSphereEnabled(true);
    if (GhostData* data = GhostStateData(ghostAi)) data->ResetClickGhostFlightCount();
    tool.NextFrame([this] { ChangeState<Ghost_WanderState>(); });
}

void Ghost_ThinkState::Exit() {
    tool.NewVisit();
    StateBase::Exit();
}

// ---- scare ------------------------------------------------------------------------------------

Ghost_ScaryRoleState::Ghost_ScaryRoleState(GhostAI& ai) : tool(*this, ai), ghostAi(&ai) {}

// To be set before the state is entered, because Enter reads it once to turn the ghost. With null
// the scare still plays, without the turn.
Ghost_ScaryRoleState& Ghost_ScaryRoleState::SetScaryRole(RoleBase* role) {
    scaryRole = engine::Ref<RoleBase>(role);
    return *this;
}

// The stamp at the start counts if the scare is cut short and Finish never runs. A scare begun at
// 100 and finished at 103 leaves 103; one broken off at 101 leaves 100.
void Ghost_ScaryRoleState::Enter() {
    tool.NewVisit();
    StateBase::Enter();
    if (GhostData* data = GhostStateData(ghostAi)) data->lastScaryRole = GhostNow();
    ghostAi->StopMove();
    Ghost* ghost = ghostAi->Ghost();
    if (RoleBase* target = scaryRole.Get(); target && ghost)
        RoleStateTool::FaceTo(*ghost, target->transform().position());
    ghostAi->SetRoleAnimatorState(RoleAnimatorState::Ani_Terrify, tool.IfCurrent([this] { Finish(); }));
    GhostSound();
}

void Ghost_ScaryRoleState::Finish() {
    if (GhostData* data = GhostStateData(ghostAi)) data->lastScaryRole = GhostNow();
    ChangeState<Ghost_ThinkState>();
}

void Ghost_ScaryRoleState::Exit() {
    tool.NewVisit();
    StateBase::Exit();
}

// ---- the player's tap -------------------------------------------------------------------------

Ghost_ClickRoleState::Ghost_ClickRoleState(GhostAI& ai) : tool(*this, ai), ghostAi(&ai) {}

// The tap's chain runs through callbacks: the hammer calls Strike, the end of the beaten animation
// calls Faint, the timer calls Awake, and the end of waking leads to Ghost_ThinkState. The flight
// count is set first, so it already holds while the hammer is falling.
void Ghost_ClickRoleState::Enter() {
    tool.NewVisit();
    StateBase::Enter();
    if (GhostData* data = GhostStateData(ghostAi)) data->SetClickGhostFlightCount();
    ghostAi->StopMove();
    const Ghost* ghost = ghostAi->Ghost();
    if (!ghost) return;
    // The hammer knows nothing of the ghost: the strike acts only while the ghost still waits for it.
    GameMgr::GetInstance().ShowHammer(ghost->transform().position(), tool.IfCurrent([this] { Strike(); }),
                                      nullptr);
}

// The test that the ghost is still in this state sits in the IfCurrent wrapper passed by Enter,
// not in here.
void Ghost_ClickRoleState::Strike() {
    ghostAi->SetRoleAnimatorState(RoleAnimatorState::Ani_Beaten, tool.IfCurrent([this] { Faint(); }));
}

// The faint animation gets no end callback: the timer alone decides when the ghost wakes, and it
// starts together with the animation.
void Ghost_ClickRoleState::Faint() {
    ghostAi->SetRoleAnimatorState(RoleAnimatorState::Ani_Faint, {});
    if (Ghost* ghost = ghostAi->Ghost()) ghost->ShowDizzyEffect();
    dizzyTimer.Dispose();
    dizzyTimer = tool.After(Config::GlobalConfig::getInstace().Ghost_dizzy_time, [this] { Awake(); });
}

// The stars go at once, but the blinking and the change of state wait until the waking animation
// is over.
void Ghost_ClickRoleState::Awake() {
    if (Ghost* ghost = ghostAi->Ghost()) ghost->HideDizzyEffect();
    ghostAi->SetRoleAnimatorState(RoleAnimatorState::Ani_Awake, tool.IfCurrent([this] {
        if (Ghost* ghost = ghostAi->Ghost()) ghost->SetFlashing();
        ChangeState<Ghost_ThinkState>();
    }));
}

// Leaving may happen in the middle of the faint, before Awake has run, so the timer and the dizzy
// effect are cleared here too.
void Ghost_ClickRoleState::Exit() {
    tool.NewVisit();
    dizzyTimer.Dispose();
    if (Ghost* ghost = ghostAi->Ghost()) ghost->HideDizzyEffect();
    StateBase::Exit();
}

// ---- caught -----------------------------------------------------------------------------------

Ghost_CaughtState::Ghost_CaughtState(GhostAI& ai) : tool(*this, ai), ghostAi(&ai) {}

Ghost_CaughtState& Ghost_CaughtState::SetCatcher(::Cleaner* cleaner) {
    catcher = engine::Ref<::Cleaner>(cleaner);
    return *this;
}

::Cleaner* Ghost_CaughtState::Catcher() const {
    return catcher.Get();
}

// The end of the dying animation leads to Die; the ghost stays in this state until then.
void Ghost_CaughtState::Enter() {
    tool.NewVisit();
    StateBase::Enter();
    Ghost* ghost = ghostAi->Ghost();
    if (!ghost) return;
    if (const ::Cleaner* by = catcher.Get()) {
        // Its back to the vacuum.
        const engine::Vector3 here = ghost->transform().position();
        // Mirrors the handyman's position through the ghost's own: with the ghost at x 3 and the
        // handyman at x 5, it faces 3 - (5 - 3) = 1, straight away from him.
        RoleStateTool::FaceTo(*ghost, here - (by->transform().position() - here));
    }
    ghostAi->SetRoleAnimatorState(RoleAnimatorState::Ani_Die, tool.IfCurrent([this] { Die(); }));
}

// The ghost is still used after the change of state. That works because Ghost_RecycleState puts
// the recycling off to the next frame, and because Exit leaves the catcher set for the event
// below.
void Ghost_CaughtState::Die() {
    Ghost* ghost = ghostAi->Ghost();
    if (!ghost) return;
    ChangeState<Ghost_RecycleState>();
    if (engine::GameObject* smoke = ResourceMgr::GetInstance().LoadEffect(EffectName::Fx_Die)) {
        smoke->transform().SetPosition(ghost->transform().position());
        const engine::Ref<engine::GameObject> placed(smoke);
        // Timed by the scheduler with the smoke as owner, not by this state's tool, since the
        // ghost has moved on and the smoke must outlast it.
        engine::Scheduler::Get().After(SmokeSeconds,
                                       [placed] { ResourceMgr::GetInstance().Recycle(placed.Get(), false); },
                                       {.owner = placed});
    }
    QEventSystem::SendEvent(GameEvent::RemoveGhost, {engine::Value(catcher.Get()), engine::Value(ghost)});
}

void Ghost_CaughtState::Exit() {
    tool.NewVisit();
    StateBase::Exit();
}

// ---- recycle ----------------------------------------------------------------------------------

Ghost_RecycleState::Ghost_RecycleState(GhostAI& ai) : tool(*this, ai), ghostAi(&ai) {}

// The delay lets Die finish placing the smoke and sending its event before the ghost goes back.
void Ghost_RecycleState::Enter() {
    tool.NewVisit();
    StateBase::Enter();
    tool.NextFrame([this] { ghostAi->Recycle(); });
}

void Ghost_RecycleState::Exit() {
    tool.NewVisit();
    StateBase::Exit();
}

// ---- tutorial hold ----------------------------------------------------------------------------

Ghost_WaitGuideState::Ghost_WaitGuideState(GhostAI& ai) : tool(*this, ai), ghostAi(&ai) {}

// Holds no timer: the ghost stays until the event comes. A flight count of zero makes the next
// contact a catch rather than a flight.
void Ghost_WaitGuideState::Enter() {
    tool.NewVisit();
    StateBase::Enter();
    ghostAi->StopMove();
    ghostAi->SetRoleAnimatorState(RoleAnimatorState::Ani_Idle, {});
    if (GhostData* data = GhostStateData(ghostAi)) data->FlightCount(0);
    tool.Listen(GameEvent::GuideGhostWaitFinish,
                [this](const RoleStateTool::Args&) { ChangeState<Ghost_WanderState>(); });
}

// The listener is taken off by hand, so a later end of the tutorial cannot pull the ghost out of
// another state.
void Ghost_WaitGuideState::Exit() {
    tool.NewVisit();
    tool.Unlisten(GameEvent::GuideGhostWaitFinish);
    StateBase::Exit();
}
