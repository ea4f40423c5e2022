/*
 * Plays one fight as a chain of timers: Fighting draws the outcome and places the pair, Curse
 * waits out the argument, StartFight repeats RandomFight, and FightFinish sends the two closing
 * events. The fight must be owned by a shared_ptr, because its steps hold only a weak pointer and
 * do nothing once it is gone. Fighters are looked up afresh at each step, since either may return
 * to its pool meanwhile.
 */
#include "incidents/FightCtrl.h"

#include "characters/RoleAI.h"
#include "characters/RoleAnimatorState.h"
#include "characters/RoleBase.h"
#include "characters/RoleData.h"
#include "characters/RoleStateTool.h"
#include "core/CSUtils.h"
#include "core/GameEvent.h"
#include "core/QEventSystem.h"
#include "engine/time/Scheduler.h"

namespace {

void PlayFightAni(RoleBase* role, RoleAnimatorState state) {
    if (RoleAI* ai = role ? role->GetRoleAI() : nullptr) ai->SetRoleAnimatorState(state, {});
}

void NameOpponent(RoleBase* role, RoleBase* opponent) {
    if (RoleData* data = role ? role->GetRoleData() : nullptr) data->FightRole(opponent);
}

}  // namespace

const engine::EnumTable<FightCtrl::FightState>& EnumNames(FightCtrl::FightState) {
    using enum FightCtrl::FightState;
    static const engine::EnumTable<FightCtrl::FightState> table{"FightCtrl::FightState",
                                                                {{Null, "Null"},
                                                                 {Boxing, "Boxing"},
                                                                 {TakeBoxing, "TakeBoxing"},
                                                                 {Kicking, "Kicking"},
                                                                 {TakeKicking, "TakeKicking"}}};
    return table;
}

// Notes the life the character has now; Get returns null once that life ends, even though the
// pooled object may still exist.
LiveRole::LiveRole(RoleBase* r) : role(r), life(engine::ObjectLife::Of(r)) {}

RoleBase* LiveRole::Get() const {
    return life.Alive() ? role.Get() : nullptr;
}

bool LiveRole::Is(const RoleBase* other) const {
    const RoleBase* self = Get();
    // Compared by id, and false when either side is missing, so null matches no entry.
    return self && other && self->GetID() == other->GetID();
}

FightCtrl::FightCtrl(int32_t id, RoleBase* r1, RoleBase* r2) : fightID(id), role1(r1), role2(r2) {
    NameOpponent(r1, r2);
    NameOpponent(r2, r1);
}

FightCtrl::~FightCtrl() {
    CancelTimers();
}

void FightCtrl::CancelTimers() {
    iDisposable.Dispose();
    curseTimer.Dispose();
    nextFrame.Dispose();
    finishTimer.Dispose();
}

void FightCtrl::Start() {
    QEventSystem::SendEvent(GameEvent::StartFight, {engine::Value(Role1()), engine::Value(Role2())});
}

bool FightCtrl::IsDie() {
    // Draws 51 to 100 are deadly and 0 to 50 are not.
    return CSUtils::RandomInt(0, 100) > DeadlyBound;
}

void FightCtrl::Fighting() {
    staged = true;
    // Drawn before the first blow, because the last bout depends on it.
    isDie = IsDie();
    SetLookAt();
    Curse();
}

void FightCtrl::SetLookAt() {
    RoleBase* first = Role1();
    RoleBase* second = Role2();
    if (!first || !second) return;
    RoleStateTool::FaceTo(*first, second->transform().position());
    RoleStateTool::FaceTo(*second, first->transform().position());
    const engine::Transform& t = first->transform();
    // The first fighter has turned towards the second by now, so its forward direction puts the
    // second 1.1 units away on the line between them.
    second->transform().SetPosition(t.position() + t.forward() * LookAtDistance);
}

void FightCtrl::Curse() {
    PlayFightAni(Role1(), RoleAnimatorState::Ani_ChaoJia);
    PlayFightAni(Role2(), RoleAnimatorState::Ani_ChaoJia);
    curseTimer =
        engine::Scheduler::Get().After(ArgueTime, Bound([](FightCtrl& fight) { fight.StartFight(); }));
}

void FightCtrl::StartFight() {
    iDisposable.Dispose();
    iDisposable = engine::Scheduler::Get().Every(
        BoutTime, [bout = Bound([](FightCtrl& fight) { fight.RandomFight(); })](int64_t) { bout(); });
    // The repeating timer first fires after BoutTime, so the opening bout is started by hand.
    RandomFight();
}

void FightCtrl::RandomFight() {
    for (RoleBase* fighter : {Role1(), Role2()}) {
        if (!fighter) continue;
        fighter->ShowAttackHeadEffect(false);
        fighter->ShowAttackHeadEffect2(false);
    }
    // The bout at 5 s lowers the count from 15 to 14, the one at 33 s to 0, and the call at 35 s
    // finds 0 and finishes.
    if (boutCount < 1) {
        FightFinish();
        return;
    }
    --boutCount;
    // Earlier bouts draw who punches and who takes it. The last one is a kick when the fight is
    // deadly; otherwise it repeats the previous bout's state.
    if (boutCount > 0)
        role1FightState = randomFightStates[static_cast<size_t>(
            CSUtils::RandomInt(0, static_cast<int32_t>(randomFightStates.size()) - 1))];
    else if (isDie)
        role1FightState = FightState::Kicking;
    PlayFightAni(Role1(), RoleAnimatorState::Ani_ChaoJia);
    PlayFightAni(Role2(), RoleAnimatorState::Ani_ChaoJia);
    // The blow follows a frame later, so a bout that draws the same state as the last still passes
    // through Ani_ChaoJia first.
    nextFrame = engine::Scheduler::Get().NextFrame(Bound([](FightCtrl& fight) { fight.SetFightState(); }));
}

void FightCtrl::SetFightState() {
    using enum RoleAnimatorState;
    struct Pair {
        RoleAnimatorState first, second;
    };
    // The second fighter's animation is derived here as the counterpart of the first one's, so one
    // state describes the whole bout.
    Pair pair{};
    switch (role1FightState) {
        case FightState::Null:
            return;
        case FightState::Boxing:
            pair = {Ani_Boxing, Ani_TakeBoxing};
            break;
        case FightState::TakeBoxing:
            pair = {Ani_TakeBoxing, Ani_Boxing};
            break;
        case FightState::Kicking:
            pair = {Ani_Kicking, Ani_TakeKicking};
            break;
        case FightState::TakeKicking:
            pair = {Ani_TakeKicking, Ani_Kicking};
            break;
    }
    PlayFightAni(Role1(), pair.first);
    PlayFightAni(Role2(), pair.second);
}

void FightCtrl::Release() {
    CancelTimers();
    NameOpponent(Role1(), nullptr);
    NameOpponent(Role2(), nullptr);
}

void FightCtrl::FightFinish() {
    // Must come before finishTimer is set, since it cancels that timer along with the others. It
    // also stops the repeating bouts.
    Release();
    // Hearing the end removes this fight from the record: what the result needs is taken first.
    // A fighter whose life ended meanwhile is neither prisoner nor victim.
    const int32_t id = fightID;
    const bool deadly = isDie && !IsGone();
    const LiveRole first = role1;
    const LiveRole second = role2;
    // The callback holds copies and no pointer to the fight, as the first event takes the fight
    // off the record. The longer delay applies only to a deadly end.
    finishTimer =
        engine::Scheduler::Get().After(deadly ? DeadlyFinishDelay : FinishDelay, [id, deadly, first, second] {
            QEventSystem::SendEvent(GameEvent::FightFinish, {engine::Value(id)});
            // Both values stay empty unless the fight was deadly, which listeners read as an end
            // without prisoner or victim.
            QEventSystem::Args result(2);
            if (deadly) {
                result[0] = engine::Value(first.Get());
                result[1] = engine::Value(second.Get());
            }
            QEventSystem::SendEvent(GameEvent::FightResult, result);
        });
}
