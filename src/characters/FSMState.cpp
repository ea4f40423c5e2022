#include "characters/FSMState.h"

#include "engine/base/Log.h"
#include "engine/time/Scheduler.h"

FSMState::FSMState() = default;

FSMState::~FSMState() = default;

FSMState& FSMState::AddState(std::unique_ptr<StateBase> state) {
    if (!state) return *this;
    const std::string name = state->StateName();
    if (children.ContainsKey(name)) {
        engine::log::Error("{} 状态已存在 ", name);
        return *this;
    }
    cleared = false;
    state->SetFSMState(this);
    state->Init();
    children.Add(name, std::shared_ptr<StateBase>(std::move(state)));
    return *this;
}

StateBase* FSMState::Find(const std::string& name) const {
    const std::shared_ptr<StateBase>* found = children.Find(name);
    return found ? found->get() : nullptr;
}

void FSMState::LogMissing(const std::string& name) {
    engine::log::Error("{} 不存在", name);
}

void FSMState::ChangeState(const std::string& name) {
    const std::shared_ptr<StateBase>* found = children.Find(name);
    if (!found) {
        // Dropped: the current state goes on, with no Exit and no Enter. A cleared machine's life is
        // over: what its last exits or late callbacks ask for is dropped quietly.
        if (cleared) return;
        engine::log::Error("Tried to change to state \"{}\", but it is not in the list of children.", name);
        return;
    }
    const std::shared_ptr<StateBase> next = *found;
    if (!activeChildren.empty()) {
        lastState = activeChildren.back();
        activeChildren.pop_back();
        // The machine still reports the old state as current during its Exit.
        if (lastState != next) lastState->Exit();
    }
    if (DebugInfo)
        DebugInfo("FSMState " + name + "  lastState = " + (lastState ? lastState->StateName() : ""));
    if (ChangeStateAction) ChangeStateAction(name);
    activeChildren.push_back(next);
    currentState = next;

    // Only the machine owns its states, so a state still alive means its machine is too: one weak
    // handle to the state is all the closure needs.
    engine::Scheduler::Get().NextFrame(
        [requested = std::weak_ptr<StateBase>(next)] {
            const auto state = requested.lock();
            if (!state) return;
            // A cleared machine (the character's life is over, its object may stay a moment
            // longer) enters nothing it no longer holds.
            if (const FSMState* machine = state->GetFSMState();
                machine && machine->currentState == state && machine->IsHaveState(*state))
                state->Enter();
        },
        {.owner = uniRxAddObj});
}

void FSMState::BackLastState() {
    if (!lastState) {
        engine::log::Error("lastState == null");
        return;
    }
    ChangeState(lastState->StateName());
}

bool FSMState::RemoveState(const std::string& name) {
    return children.Remove(name);
}

void FSMState::ClearState() {
    children.Clear();
    cleared = true;
    if (!activeChildren.empty()) {
        const std::shared_ptr<StateBase> active = activeChildren.back();
        activeChildren.clear();
        active->Exit();
    }
}
