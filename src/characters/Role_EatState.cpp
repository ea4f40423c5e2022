/*
 * Takes a guest through a meal in nested sub-states: find a seat, walk to it, wait for the dish,
 * eat, exit. The seat isn't passed along; DiningMgr is asked for it by role at each step. A
 * failure on the way leads to the exit sub-state, which gives the seat back and calls the parent's
 * EatFinsh, so the character thinks again. Payment comes at the end of eating, so a guest who
 * leaves earlier pays nothing.
 */
#include "characters/Role_EatState.h"

#include "characters/RoleAI.h"
#include "characters/RoleBase.h"
#include "characters/RoleEventBehaviour.h"
#include "characters/RoleTitleMgr.h"
#include "core/CSUtils.h"
#include "core/GameEvent.h"
#include "core/GameMgr.h"
#include "core/SoundMgr.h"
#include "data/GlobalConfig.h"
#include "hospital/DepartmentDataMgr.h"
#include "hospital/PowerUpMgr.h"
#include "patients/PatientAI.h"
#include "staff/DiningMgr.h"

namespace {

// A null role counts as off screen, so callers can pass on whatever they hold.
bool GuestOnScreen(const RoleBase* role) {
    return role && CSUtils::CameraCanLookPos(role->transform().position());
}

}  // namespace

// ---- Role_EatState -----------------------------------------------------------------------------

Role_EatState::Role_EatState(RoleAI& ai) : roleAi(&ai), rootEatState(std::make_unique<FSMState>()) {
    rootEatState->UniRxAddObj(&ai.gameObject());
    rootEatState->AddState(std::make_unique<Role_Eat_MoveState>(ai));
    rootEatState->AddState(std::make_unique<Role_Eat_WaitCookState>(ai));
    // The exit sub-state carries the callback that ends the whole visit, so a finished meal and a
    // failed one share one way back to thinking.
    rootEatState->AddState(std::make_unique<Role_Eat_ExitState>(ai, [this] { EatFinsh(); }));
    rootEatState->AddState(std::make_unique<Role_Eat_EatingState>(ai));
    rootEatState->AddState(std::make_unique<Role_Eat_FindState>(ai));
}

void Role_EatState::Enter() {
    StateBase::Enter();
    if (DiningMgr::GetInstance().IsCanEat())
        rootEatState->ChangeState<Role_Eat_FindState>();
    else
        roleAi->ChangeThink();
}

void Role_EatState::EatFinsh() {
    // The exit sub-state may be entered because this state is being left. The check then keeps its
    // callback from making the character think a second time.
    if (IsCurrentState()) roleAi->ChangeThink();
}

void Role_EatState::Exit() {
    // A meal that ended normally is already in the exit sub-state, and entering it again would
    // repeat the seat's return and the callback.
    if (!rootEatState->IsCurrentState<Role_Eat_ExitState>()) rootEatState->ChangeState<Role_Eat_ExitState>();
    // The exit sub-state gives the seat back on its entry, a frame later; a guest whose life ends
    // meanwhile never gets there, so the seat is given back here as well.
    DiningMgr::GetInstance().RecycleEatFootEvent(roleAi->GetRole());
    StateBase::Exit();
}

void Role_EatState::CallQueueIndex() {
    RoleStateTool::PatientQueueCall(dynamic_cast<PatientAI*>(roleAi));
}

void Role_EatState::SetDebugInfo() {
    if (fsmState) rootEatState->DebugInfo = fsmState->DebugInfo;
}

// ---- finding a seat and walking there ----------------------------------------------------------

Role_Eat_FindState::Role_Eat_FindState(RoleAI& ai) : tool(*this, ai), RoleAi(&ai) {}

void Role_Eat_FindState::Enter() {
    tool.NewVisit();
    StateBase::Enter();
    // Only whether there is a seat matters here, as the move sub-state fetches it again by role.
    if (DiningMgr::GetInstance().GetEatFootEvent(tool.Role()))
        ChangeState<Role_Eat_MoveState>();
    else
        ChangeState<Role_Eat_ExitState>();
}

Role_Eat_MoveState::Role_Eat_MoveState(RoleAI& ai) : tool(*this, ai), RoleAi(&ai) {}

void Role_Eat_MoveState::Enter() {
    tool.NewVisit();
    StateBase::Enter();
    RoleEventBehaviour* seat = DiningMgr::GetInstance().GetEatFootEvent(tool.Role());
    // Tested again although the find sub-state had a seat, since this is a separate request and
    // nothing was handed over.
    if (!seat) {
        ChangeState<Role_Eat_ExitState>();
        return;
    }
    // A walk cut off short gives the seat back rather than sitting the guest down where it stopped.
    RoleAi->Move(seat->Pos(), seat->Orientation(), tool.OnWalkEnd([this](bool arrived) {
        if (arrived)
            ChangeState<Role_Eat_WaitCookState>();
        else
            ChangeState<Role_Eat_ExitState>();
    }),
                 true, -1);
    RoleAi->SetRoleAnimatorState(RoleAnimatorState::Ani_Move, {});
}

// ---- waiting for the dish ----------------------------------------------------------------------

Role_Eat_WaitCookState::Role_Eat_WaitCookState(RoleAI& ai) : tool(*this, ai), RoleAi(&ai) {}

void Role_Eat_WaitCookState::Enter() {
    tool.NewVisit();
    StateBase::Enter();
    // A guest who is refused gets the idle clip in place of the walking one and leaves unfed.
    if (!DiningMgr::GetInstance().RoleSitWait(tool.Role())) {
        RoleAi->SetRoleAnimatorState(RoleAnimatorState::Ani_Idle, {});
        ChangeState<Role_Eat_ExitState>();
        return;
    }
    RoleAi->SetRoleAnimatorState(RoleAnimatorState::Ani_Sit, {});
    tool.Listen(GameEvent::RoleStartEatFood,
                [this](const QEventSystem::Args& param) { OnRoleStartEatFood(param); });
}

void Role_Eat_WaitCookState::OnRoleStartEatFood(const QEventSystem::Args& param) {
    RoleBase* guest = RoleArg(param, 0);
    // The event is heard by each waiting guest, so the role in it is compared with this one;
    // otherwise a single served dish would set them all eating.
    if (tool.IsCurrent() && guest && guest == tool.Role()) ChangeState<Role_Eat_EatingState>();
}

void Role_Eat_WaitCookState::Exit() {
    tool.NewVisit();
    // Also reached when RoleSitWait refused and no listening began, so Unlisten has to accept that
    // case.
    tool.Unlisten(GameEvent::RoleStartEatFood);
    StateBase::Exit();
}

// ---- eating ------------------------------------------------------------------------------------

Role_Eat_EatingState::Role_Eat_EatingState(RoleAI& ai) : tool(*this, ai), RoleAi(&ai) {}

void Role_Eat_EatingState::Enter() {
    tool.NewVisit();
    StateBase::Enter();
    RoleAi->SetRoleAnimatorState(RoleAnimatorState::Ani_Eat, {});
    // The furniture gives this bonus negative values: it shortens the meal.
    const float seconds =
        static_cast<float>(Config::GlobalConfig::getInstace().Dining_eatcd) +
        PowerUpMgr::GetInstance().GetDepartmentPowerUp(DepartmentType::Dining, PowerUpType::AddEatSpeed);
    iDisposable.Dispose();
    iDisposable = tool.After(seconds, [this] {
        iDisposable.Dispose();
        EatFinsh();
    });
    RoleTitleMgr::GetInstance().AddStateTitle(tool.Role(), AddStateType::AddPhysical,
                                              CSUtils::RandomInt(10, 30), 100, seconds);
    // The first check is made at once instead of being left to the 0.8 s timer.
    TryPlayEatAound();
    iDisposableSound.Dispose();
    iDisposableSound = tool.Every(SoundPeriod, [this] { TryPlayEatAound(); });
}

// Repeated for the whole meal because the camera or the guest's visibility can change at any
// moment. The IsPlayingSound test keeps the repeated checks from restarting a sound already
// running.
void Role_Eat_EatingState::TryPlayEatAound() {
    SoundMgr* sound = SoundMgr::Inst();
    if (!sound) return;
    if (GuestOnScreen(tool.Role())) {
        if (!sound->IsPlayingSound(SoundName::eat)) sound->PlaySound(SoundName::eat, true);
    } else {
        sound->StopSound(SoundName::eat);
    }
}

void Role_Eat_EatingState::EatFinsh() {
    RoleBase* role = tool.Role();
    ChangeState<Role_Eat_ExitState>();
    if (role) {
        const engine::Vector3 at = role->transform().position();
        // The department's price is cut to a whole number, so 12.7 is paid as 12.
        GameMgr::GetInstance().ThrowMoney(
            at, at,
            static_cast<int32_t>(
                DepartmentDataMgr::GetInstance().GetDepartmentPayMoney(DepartmentType::Dining)));
    }
    iDisposableSound.Dispose();
    if (GuestOnScreen(role))
        if (SoundMgr* sound = SoundMgr::Inst()) sound->PlaySound(SoundName::burp, false);
}

void Role_Eat_EatingState::Exit() {
    tool.NewVisit();
    // Dropping the timer keeps a meal that was broken off from reaching EatFinsh later and paying.
    iDisposable.Dispose();
    iDisposableSound.Dispose();
    RoleTitleMgr::GetInstance().RemoveTalkEvent(tool.Role());
    // With its timer gone, no later check in this state would stop the sound.
    if (SoundMgr* sound = SoundMgr::Inst()) sound->StopSound(SoundName::eat);
    StateBase::Exit();
}

// ---- leaving -----------------------------------------------------------------------------------

Role_Eat_ExitState::Role_Eat_ExitState(RoleAI& ai, std::function<void()> callBack)
    : tool(*this, ai), RoleAi(&ai), CallBack(std::move(callBack)) {}

void Role_Eat_ExitState::Enter() {
    tool.NewVisit();
    StateBase::Enter();
    // The seat is returned before the callback, so it is free by the time the character thinks
    // again. Role_EatState::Exit asks for the same once more, so recycling has to accept a role
    // that holds no seat.
    DiningMgr::GetInstance().RecycleEatFootEvent(tool.Role());
    if (CallBack) CallBack();
}
