/*
 * Wraps what a behaviour state defers, so that it is dropped when the state has been left or
 * entered anew or the character's life has ended. The tool and its callbacks meet in one token:
 * Guarded() notes the visit count, NewVisit() raises it, and Guard::Current() compares the two
 * when a callback fires. Timers and walk ends take that route, while bus events come through
 * Dispatch, which tests the life only. The static helpers at the end turn, walk and redirect
 * characters without using a tool.
 */
#include "characters/RoleStateTool.h"

#include <algorithm>

#include "characters/RoleAI.h"
#include "characters/RoleAnimatorState.h"
#include "characters/RoleBase.h"
#include "characters/RoleData.h"
#include "characters/RoleEventBehaviour.h"
#include "characters/StateBase.h"
#include "engine/time/Scheduler.h"
#include "hospital/GameSceneEventTarget.h"
#include "patients/PatientAI.h"
#include "patients/Patient_TalkState.h"

RoleStateTool::RoleStateTool(StateBase& state, RoleAI& ai)
    : state_(&state),
      life_(&ai.gameObject()),
      owner_(&ai.gameObject()),
      ai_(&ai),
      token_(std::make_shared<Token>(Token{&state, 0, {}})) {}

RoleStateTool::~RoleStateTool() {
    for (const auto& [key, handler] : handlers_)
        QEventSystem::UnRegisterEvent(key, this, &RoleStateTool::Dispatch);
}

bool RoleStateTool::IsCurrent() const {
    return Alive() && state_->IsCurrentState();
}

RoleAI* RoleStateTool::Ai() const {
    return Alive() ? ai_.Get() : nullptr;
}

RoleBase* RoleStateTool::Role() const {
    RoleAI* ai = Ai();
    return ai ? ai->GetRole() : nullptr;
}

// A callback made in visit 3 finds the token at 4 after the next NewVisit() and gets none, even if
// the same state is current again. The caller keeps the returned pointer while it acts, so the
// token outlasts a tool destroyed by the action.
std::shared_ptr<RoleStateTool::Token> RoleStateTool::Guard::Current() const {
    auto state = token.lock();
    if (!state || !life.Alive()) return nullptr;
    if (state->visit != visit || !state->state->IsCurrentState()) return nullptr;
    return state;
}

// Each guarded callback is one closure: the guard beside the action, not a closure of a closure.
RoleStateTool::Action RoleStateTool::IfCurrent(Action then) const {
    return [guard = Guarded(), then = std::move(then)] {
        if (const auto held = guard.Current()) then();
    };
}

RoleStateTool::WalkEnd RoleStateTool::IfArrived(Action then) const {
    return [guard = Guarded(), then = std::move(then)](bool arrived) {
        const auto held = guard.Current();
        if (!held) return;
        // Dropped before the action, which may start another walk: disposing afterwards would
        // cancel the new walk's backstop. A walk that did not arrive drops it too.
        held->backstop.Dispose();
        if (arrived) then();
    };
}

RoleStateTool::WalkEnd RoleStateTool::OnWalkEnd(WalkEnd then) const {
    return [guard = Guarded(), then = std::move(then)](bool arrived) {
        if (const auto held = guard.Current()) {
            held->backstop.Dispose();
            then(arrived);
        }
    };
}

engine::Subscription RoleStateTool::After(double seconds, Action then) const {
    return engine::Scheduler::Get().After(seconds, IfCurrent(std::move(then)), {.owner = owner_});
}

engine::Subscription RoleStateTool::Every(double period, Action then) const {
    return engine::Scheduler::Get().Every(period,
                                          [guard = Guarded(), then = std::move(then)](int64_t) {
                                              if (const auto held = guard.Current()) then();
                                          },
                                          {.owner = owner_});
}

engine::Subscription RoleStateTool::NextFrame(Action then) const {
    return engine::Scheduler::Get().NextFrame(IfCurrent(std::move(then)), {.owner = owner_});
}

void RoleStateTool::StopWalkAfter(double seconds) {
    token_->backstop.Dispose();
    token_->backstop = After(seconds, [this] {
        if (RoleAI* ai = Ai()) ai->StopMove();
    });
}

void RoleStateTool::Listen(GameEvent key, std::function<void(const Args&)> handler) {
    auto found =
        std::find_if(handlers_.begin(), handlers_.end(), [key](const auto& h) { return h.first == key; });
    if (found != handlers_.end()) {
        // Only the handler is swapped. The bus keeps a single registration for each key, which one
        // UnRegisterEvent in Unlisten or the destructor takes back.
        found->second = std::move(handler);
        return;
    }
    handlers_.emplace_back(key, std::move(handler));
    QEventSystem::RegisterEvent(key, this, &RoleStateTool::Dispatch);
}

void RoleStateTool::Unlisten(GameEvent key) {
    auto found =
        std::find_if(handlers_.begin(), handlers_.end(), [key](const auto& h) { return h.first == key; });
    if (found == handlers_.end()) return;
    handlers_.erase(found);
    QEventSystem::UnRegisterEvent(key, this, &RoleStateTool::Dispatch);
}

void RoleStateTool::Dispatch(int32_t key, const Args& args) {
    if (!Alive()) return;
    for (const auto& [k, handler] : handlers_)
        if (static_cast<int32_t>(k) == key) {
            // Runs a copy, since the handler may call Listen or Unlisten and so replace or erase
            // the very function being run. For the same reason the loop is left straight after the
            // call.
            const auto call = handler;
            call(args);
            return;
        }
}

RoleBase* RoleArg(const QEventSystem::Args& args, size_t index) {
    if (index >= args.size() || !args[index].IsObject()) return nullptr;
    return args[index].AsRef<RoleBase>().Get();
}

void RoleStateTool::FaceTo(RoleBase& role, const engine::Vector3& target) {
    engine::Vector3 direction = target - role.transform().position();
    direction.y = 0;
    // Directly above, below or on the target there is no heading to turn to, and a zero vector
    // cannot be normalized, so the old rotation stays. An offset of (3, 7, 4) becomes (3, 0, 4),
    // length 5, and so the heading (0.6, 0, 0.8).
    if (glm::length(direction) < 1e-4f) return;
    role.transform().SetRotation(engine::math::LookRotation(glm::normalize(direction)));
}

void RoleStateTool::WalkUpTo(RoleAI& ai, RoleBase& self, const RoleBase& other, WalkEnd finish) {
    const engine::Quaternion before = self.transform().rotation();
    const engine::Vector3 target = other.transform().position();
    FaceTo(self, target);
    // Reads the forward that FaceTo has just set, so the two calls cannot change places.
    ai.Move(target, self.transform().forward(), std::move(finish), false, 2);
    ai.SetRoleAnimatorState(RoleAnimatorState::Ani_Move, {});
    self.transform().SetRotation(before);
}

RoleEventBehaviour* RoleStateTool::RandomStrollPoint(RoleEventBehaviour* exclude) {
    GameSceneEventTarget* points = GameSceneEventTarget::GetInstance();
    return points ? points->GetRandomSceneEventPos(SceneEventType::stroll, exclude, -1) : nullptr;
}

bool RoleStateTool::PatientQueueCall(PatientAI* patientAi) {
    RoleBase* role = patientAi ? patientAi->GetRole() : nullptr;
    RoleData* data = role ? role->GetRoleData() : nullptr;
    RoleEventBehaviour* current = data ? data->GetCurrent() : nullptr;
    GameSceneEventTarget* points = GameSceneEventTarget::GetInstance();
    if (!current || !points) return false;
    const DepartmentType department = current->GetDepartmentType();
    if (points->GreaterMaxIdleQueueLenght(department, *role)) return false;
    // True here means that the patient has already been sent on, so the talk state is not tried.
    if (patientAi->IsChangeIdleDepartmentType(department)) return true;
    FSMState* root = patientAi->RootState();
    Patient_TalkState* talk = root ? root->GetState<Patient_TalkState>() : nullptr;
    if (!talk) return false;
    // The desk is handed over before the change, so that the talk state has it when it is entered.
    talk->SetTalkEventBehaviour(current);
    root->ChangeState<Patient_TalkState>();
    return true;
}
