#pragma once
// What a shared behaviour state defers (a walk's end, a clip's end, a timer tick) acts only while
// the character is in the life the state was built in and, unless asked otherwise, while the
// state is its machine's current state. A brain builds its states anew for every life, so the
// life is tested before the state is touched, and a state gone with its machine is never reached.

#include <functional>
#include <memory>

#include "characters/RoleAI.h"
#include "characters/StateBase.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Subscription.h"

class SharedStateGuard {
  public:
    using Action = std::function<void()>;
    using WalkEnd = std::function<void(bool arrived)>;

    SharedStateGuard(StateBase& state, RoleAI& ai)
        : state_(&state), ai_(&ai), life_(&ai.gameObject()), token_(std::make_shared<int>(0)) {}
    SharedStateGuard(const SharedStateGuard&) = delete;
    SharedStateGuard& operator=(const SharedStateGuard&) = delete;

    bool Alive() const { return life_.Alive(); }
    bool IsCurrent() const { return Alive() && state_->IsCurrentState(); }
    // The brain, in the state's life; none after it.
    RoleAI* Ai() const { return Alive() ? ai_ : nullptr; }
    RoleBase* Role() const {
        RoleAI* ai = Ai();
        return ai ? ai->GetRole() : nullptr;
    }

    Action IfCurrent(Action then) const { return Guard(std::move(then), true); }
    // For the few ends that act whether the state is current or not (the parent tests itself).
    Action IfAlive(Action then) const { return Guard(std::move(then), false); }
    // A walk's end told whether the character arrived, while the state is current.
    WalkEnd OnWalkEnd(WalkEnd then) const {
        auto arrived = std::make_shared<bool>(false);
        Action guarded = IfCurrent([arrived, then = std::move(then)] { then(*arrived); });
        return [arrived, guarded = std::move(guarded)](bool done) {
            *arrived = done;
            guarded();
        };
    }
    // A one-shot timer bound to the character's object, acting while the state is current.
    engine::Subscription After(double seconds, Action then) const {
        return engine::Scheduler::Get().After(seconds, IfCurrent(std::move(then)), Owner());
    }
    // A repeating timer, first tick one period from now, acting while the state is current.
    engine::Subscription Every(double period, Action then) const {
        return engine::Scheduler::Get().Every(
            period, [guarded = IfCurrent(std::move(then))](int64_t) { guarded(); }, Owner());
    }

    // A patient busy in a shared state is called by its desk's queue: unless the desk's line is
    // over its idle limit, it goes on to its stay (recovery room, ward, pharmacy) or to talk at
    // the desk; true when it was sent on (its shared state has then been left). Other characters
    // are not called.
    static bool PatientQueueCall(RoleAI& ai);

  private:
    engine::TimerOptions Owner() const { return {.owner = engine::Ref<engine::GameObject>(life_.Get())}; }
    Action Guard(Action then, bool testCurrent) const {
        return [state = state_, token = std::weak_ptr<int>(token_), life = life_, testCurrent,
                then = std::move(then)] {
            if (token.expired() || !life.Alive()) return;
            if (testCurrent && !state->IsCurrentState()) return;
            then();
        };
    }

    StateBase* state_;
    RoleAI* ai_;  // owns the machine that owns the state: lives at least as long
    engine::ObjectLife life_;
    // Callbacks hold it weakly: once the state (and this guard) is gone they find nothing.
    std::shared_ptr<int> token_;
};
