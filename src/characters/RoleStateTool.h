#pragma once
// The guard every shared behaviour state puts on what it defers: a timer tick, a walk's end, a
// clip's end, a next-frame call or a bus event acts only while its state is the current state of
// its machine, in the visit it was made in (a clip replaced by a newer one still ends by its own
// timer, maybe in a later visit of the same state), in the character's life the state was built
// in. A brain builds its states anew for
// every life (RoleAI::Init makes a fresh machine), so the life is tested before the state is
// touched: a pooled character's next life never reaches the last one's states.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "core/GameEvent.h"
#include "core/QEventSystem.h"
#include "engine/base/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Subscription.h"

class PatientAI;
class RoleAI;
class RoleBase;
class RoleEventBehaviour;
class StateBase;

class RoleStateTool {
  public:
    using Args = QEventSystem::Args;
    using Action = std::function<void()>;
    using WalkEnd = std::function<void(bool arrived)>;

    RoleStateTool(StateBase& state, RoleAI& ai);
    ~RoleStateTool();
    RoleStateTool(const RoleStateTool&) = delete;
    RoleStateTool& operator=(const RoleStateTool&) = delete;

    // Called first in the state's Enter and in its Exit: what was deferred before no longer acts.
    void NewVisit() {
        ++token_->visit;
        token_->backstop.Dispose();
    }
    // The character is still in the life the state was built in.
    bool Alive() const { return life_.Alive(); }
    // Alive, and the state is its machine's current state.
    bool IsCurrent() const;
    RoleAI* Ai() const;
    // The character, in the state's life; none after it.
    RoleBase* Role() const;

    Action IfCurrent(Action then) const;
    // A walk's end that acts only when the character arrived.
    WalkEnd IfArrived(Action then) const;
    // A walk's end that acts whether the character arrived or not.
    WalkEnd OnWalkEnd(WalkEnd then) const;
    // Timers bound to the character's object and filtered by IsCurrent; the first tick of a
    // repeating one comes one period after now.
    engine::Subscription After(double seconds, Action then) const;
    engine::Subscription Every(double period, Action then) const;
    engine::Subscription NextFrame(Action then) const;
    // A walk's backstop, set after the move: a walk still under way after `seconds` (its agent
    // held off the mesh, or held up on its way) is stopped, which tells its end as not arrived, so
    // that the state gives up its task. One per state: the end of the walk (told through
    // OnWalkEnd or IfArrived), a newer backstop and the next visit drop it.
    void StopWalkAfter(double seconds = WalkBackstopSeconds);
    // Longer than any walk across the whole hospital takes at a walking pace.
    static constexpr double WalkBackstopSeconds = 90;

    // A bus handler of this state's life; registering a key again replaces its handler.
    void Listen(GameEvent key, std::function<void(const Args&)> handler);
    void Unlisten(GameEvent key);

    // Turns the character to the target on the ground plane.
    static void FaceTo(RoleBase& role, const engine::Vector3& target);
    // One step of walking up to another character: face it, walk toward where it stands now
    // (stopping 2 short, no turn on arrival) with that facing as the target orientation, then put
    // the old rotation back so that only the agent turns the character.
    static void WalkUpTo(RoleAI& ai, RoleBase& self, const RoleBase& other, WalkEnd finish);
    // A random usable stroll point in any area, other than `exclude`; none without the registry.
    static RoleEventBehaviour* RandomStrollPoint(RoleEventBehaviour* exclude);
    // A patient waiting in a shared state is called by its desk's queue: unless the desk's line is
    // over its idle limit, it goes on to its stay (recovery room, ward, pharmacy) or to talk at
    // the desk. True when the patient was sent on: the caller's state has then been left.
    static bool PatientQueueCall(PatientAI* patientAi);

  private:
    void Dispatch(int32_t key, const Args& args);

    StateBase* state_;
    engine::ObjectLife life_;
    engine::Ref<engine::GameObject> owner_;
    engine::Ref<RoleAI> ai_;
    struct Token {
        StateBase* state;
        uint64_t visit = 0;
        engine::Subscription backstop;  // the running walk's
    };
    // What a deferred callback holds: a weak copy of the token (once the state, and this, is gone
    // it finds nothing), the life and the visit it was made in.
    struct Guard {
        std::weak_ptr<Token> token;
        engine::ObjectLife life;
        uint64_t visit;
        // The token, held while the callback runs, when the state is still current in that visit
        // and life; none otherwise.
        std::shared_ptr<Token> Current() const;
    };
    Guard Guarded() const { return Guard{token_, life_, token_->visit}; }

    std::shared_ptr<Token> token_;
    std::vector<std::pair<GameEvent, std::function<void(const Args&)>>> handlers_;
};

// The character in an event argument; none for anything else.
RoleBase* RoleArg(const QEventSystem::Args& args, size_t index);
