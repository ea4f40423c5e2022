/*
 * Plays out a tap on the spy through two nested machines. Spy_ClickRoleState stops the walk and
 * shows the hammer; the blow counts the tap and starts the beaten clip, whose end moves the inner
 * machine to the flee or the death. Those inner states report back through callbacks given at
 * construction, and the outer state then moves the spy to Spy_ThinkState or Spy_RecycleState. The
 * click flag on the SpyAI spans the whole tap, and the blow and clip callbacks are tied to the
 * visit that made them.
 */
#include "incidents/Spy_ClickRoleState.h"

#include <memory>

#include "characters/RoleAnimatorState.h"
#include "characters/RoleAnimatorType.h"
#include "characters/RoleBase.h"
#include "characters/RoleEventBehaviour.h"
#include "characters/RoleMgr.h"
#include "characters/RoleNavMeshAgent.h"
#include "characters/RoleTitleMgr.h"
#include "core/EffectName.h"
#include "core/GameMgr.h"
#include "core/ResourceMgr.h"
#include "core/SoundMgr.h"
#include "engine/physics/LayerMask.h"
#include "engine/time/Scheduler.h"
#include "hospital/DepartmentMgr.h"
#include "incidents/SpyAI.h"
#include "incidents/Spy_RecycleState.h"
#include "incidents/Spy_ThinkState.h"
#include "incidents/Spy_WanderState.h"
#include "patients/PatientMoneyItem.h"

// ---- Spy_ClickRoleState ------------------------------------------------------------------------

Spy_ClickRoleState::Spy_ClickRoleState(SpyAI& ai)
    : tool(*this, ai), roleAi(&ai), rootClickRoleState(std::make_unique<FSMState>()) {
    rootClickRoleState->UniRxAddObj(&ai.gameObject());
    rootClickRoleState->AddState(std::make_unique<Spy_ClickRoleRunState>(ai, [this] { ClickRunFinish(); }));
    rootClickRoleState->AddState(std::make_unique<Spy_ClickRoleDieState>(ai, [this] { ClickDieFinish(); }));
}

void Spy_ClickRoleState::Enter() {
    tool.NewVisit();
    StateBase::Enter();
    roleAi->IsClickState(true);
    // Observations made before the tap are forgotten: with kObservationsPerTrick at 2, a spy that
    // wanders on must observe twice more before its next trick.
    roleAi->ObserveCount(0);
    if (RoleBase* role = tool.Role())
        if (RoleNavMeshAgent* agent = role->GetNavMeshAgent()) agent->StopMove();
    PlayBeatenAni();
}

void Spy_ClickRoleState::PlayBeatenAni() {
    RoleBase* role = tool.Role();
    if (!role) return;
    // One blow per tap, whatever the hammer reports.
    auto struck = std::make_shared<bool>(false);
    GameMgr::GetInstance().ShowHammer(
        role->transform().position(), [this] { OnHammerBeatingSpy(); }, tool.IfCurrent([this, struck] {
            // exchange returns the old value: the first report reads false and goes on, a second
            // reads true and stops. The flag is shared because a std::function may be copied, and
            // each copy must see the same flag.
            if (std::exchange(*struck, true)) return;
            OnHammerBeatGround();
        }));
}

// The tap counts when the blow lands, not when the hammer is shown, and PlayAniFinish later judges
// by the raised count.
void Spy_ClickRoleState::OnHammerBeatGround() {
    roleAi->SetRoleAnimatorState(RoleAnimatorState::Ani_Beaten, tool.IfCurrent([this] { PlayAniFinish(); }));
    roleAi->ClickCount(roleAi->ClickCount() + 1);
    roleAi->UpdateHpBar();
    DropCoin();
}

void Spy_ClickRoleState::DropCoin() {
    RoleBase* role = tool.Role();
    engine::GameObject* coin = role ? ResourceMgr::GetInstance().LoadEffect(EffectName::Fx_Money) : nullptr;
    if (!coin) return;
    engine::Transform& t = coin->transform();
    t.SetPosition(role->transform().position());
    t.SetParent(&GameMgr::GetInstance().MoneyParent().transform(), true);
    t.SetLocalScale({1, 1, 1});
    PatientMoneyItem* item = coin->GetComponent<PatientMoneyItem>();
    // A coin object that already carries the component keeps it, and the amount is set either way,
    // so no earlier amount remains.
    if (!item) item = &coin->AddComponent<PatientMoneyItem>();
    item->Money(DepartmentMgr::GetInstance().GetAllUnlockDepartsAverageCurePayMoney());
    coin->SetLayer(engine::LayerMask::NameToLayer("Money"));
}

void Spy_ClickRoleState::PlayAniFinish() {
    // With kDeadlyClicks at 2, counts 1 and 2 give a flee, and the third tap makes 3 > 2 and
    // kills. Spy_RecycleState sets the count back to 0 for the next visit.
    if (roleAi->ClickCount() > kDeadlyClicks)
        rootClickRoleState->ChangeState<Spy_ClickRoleDieState>();
    else
        rootClickRoleState->ChangeState<Spy_ClickRoleRunState>();
}

// Ends the tap after a flee. The inner run state can outlast the tap, so a finish that comes once
// the spy has moved on must not change its state.
void Spy_ClickRoleState::ClickRunFinish() {
    if (!tool.IsCurrent()) return;
    roleAi->IsClickState(false);
    ChangeState<Spy_ThinkState>();
}

void Spy_ClickRoleState::ClickDieFinish() {
    if (!tool.IsCurrent()) return;
    roleAi->IsClickState(false);
    ChangeState<Spy_RecycleState>();
}

void Spy_ClickRoleState::Exit() {
    tool.NewVisit();
    // The two finish methods have cleared the flag already; this covers a tap left by another way,
    // since the flee's backstop reads the flag to tell whether the tap still runs.
    roleAi->IsClickState(false);
    StateBase::Exit();
}

// ---- Spy_ClickRoleRunState ---------------------------------------------------------------------

Spy_ClickRoleRunState::Spy_ClickRoleRunState(SpyAI& ai, std::function<void()> clickRunFinish)
    : tool(*this, ai), spyAi(&ai), m_clickRunFinish(std::move(clickRunFinish)) {}

void Spy_ClickRoleRunState::Enter() {
    tool.NewVisit();
    StateBase::Enter();
    Start();
}

void Spy_ClickRoleRunState::Start() {
    // Deferred by a frame so that the outer machine does not change state from within Enter or the
    // walk's own callback.
    const RoleStateTool::Action finish = [this] { tool.NextFrame([this] { ClickRunAniFinish(); }); };
    RoleEventBehaviour* point = Spy_WanderState::RandomWanderPoint();
    if (!point) {
        finish();
        return;
    }
    spyAi->SetClickRunSpeed();
    // Arrived or cut short, the flee is over: a spy left in it would ignore every later tap.
    spyAi->Move(point->Pos(), point->Orientation(), tool.OnWalkEnd([finish](bool) { finish(); }), true, -1);
    spyAi->SetRunAnimatorState(static_cast<int32_t>(RoleAnimatorType::Run), {});
    backstop.Dispose();
    // The run state stays current in the tap's machine after the flee: the backstop must not
    // stop whatever the spy walks to next.
    backstop = tool.After(kFleeBackstopSeconds, [this] {
        // After 20 seconds of a flee that still runs, stopping the walk reaches its end callback,
        // which closes the tap by the usual path.
        if (spyAi->IsClickState()) spyAi->StopMove();
    });
}

void Spy_ClickRoleRunState::ClickRunAniFinish() {
    if (tool.IsCurrent() && m_clickRunFinish) m_clickRunFinish();
}

void Spy_ClickRoleRunState::Exit() {
    tool.NewVisit();
    backstop.Dispose();
    StateBase::Exit();
}

// ---- Spy_ClickRoleDieState ---------------------------------------------------------------------

Spy_ClickRoleDieState::Spy_ClickRoleDieState(SpyAI& ai, std::function<void()> clickDieFinish)
    : tool(*this, ai), spyAi(&ai), m_clickDieFinish(std::move(clickDieFinish)) {}

void Spy_ClickRoleDieState::Enter() {
    tool.NewVisit();
    StateBase::Enter();
    RoleBase* role = tool.Role();
    if (!role) return;
    // The place is taken now and carried by value to the clip's end, so the ghost rises where the
    // death began even if the role has moved by then.
    const engine::Vector3 deathPos = role->transform().position();
    if (SoundMgr* sound = SoundMgr::Inst()) sound->PlaySound("death_man", false);
    // The death completes once its clip has ended, in this visit or not.
    spyAi->SetRoleAnimatorState(RoleAnimatorState::Ani_Die,
                                tool.IfCurrent([this, deathPos] { AfterDeathClip(deathPos); }));
}

void Spy_ClickRoleDieState::AfterDeathClip(const engine::Vector3& deathPos) {
    RoleBase* role = tool.Role();
    if (!role) return;
    if (engine::GameObject* effect = ResourceMgr::GetInstance().LoadEffect(EffectName::Fx_Die)) {
        effect->transform().SetPosition(role->transform().position());
        effect->SetActive(true);
        EffectCureFinish = engine::Ref<engine::GameObject>(effect);
        // Bound to the effect, not to the spy: the spy goes back to its pool before it is due.
        const engine::Ref<engine::GameObject> shown(effect);
        engine::Scheduler::Get().After(kEffectSeconds,
                                       [shown] {
                                           if (engine::GameObject* obj = shown.Get())
                                               ResourceMgr::GetInstance().Recycle(obj, false);
                                       },
                                       {.owner = shown});
    }
    RoleMgr::GetInstance().CreateGhost(deathPos);
    // The bar is looked up by role, so it goes before the finish sends the spy on to
    // Spy_RecycleState.
    RoleTitleMgr::GetInstance().RecycleSpyHpBar(role);
    ClickDieAniFinish();
}

void Spy_ClickRoleDieState::ClickDieAniFinish() {
    if (tool.IsCurrent() && m_clickDieFinish) m_clickDieFinish();
}

void Spy_ClickRoleDieState::Exit() {
    tool.NewVisit();
    StateBase::Exit();
}
