#pragma once
// A state machine holding one state object per state class. A change exits the old state at once
// and enters the new one in the next frame's update, only if it is still current then; that
// deferred Enter belongs to the owner object's life. Nothing runs while a state is current.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "characters/StateBase.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "engine/scene/GameObject.h"

class FSMState {
  public:
    using NameAction = std::function<void(const std::string&)>;

    FSMState();
    FSMState(const FSMState&) = delete;
    FSMState& operator=(const FSMState&) = delete;
    ~FSMState();

    FSMState& AddState(std::unique_ptr<StateBase> state);
    void ChangeState(const std::string& name);
    template <class T>
    void ChangeState() {
        ChangeState(StateBase::ClassName<T>());
    }
    template <class T>
    T* GetState() const {
        StateBase* state = Find(StateBase::ClassName<T>());
        if (!state) LogMissing(StateBase::ClassName<T>());
        return dynamic_cast<T*>(state);
    }
    // The exact class: a state of a class derived from T does not count.
    template <class T>
    bool IsCurrentState() const {
        return currentState && currentState->StateName() == StateBase::ClassName<T>();
    }
    void BackLastState();
    bool IsHaveState(const std::string& name) const { return children.ContainsKey(name); }
    bool IsHaveState(const StateBase& state) const { return IsHaveState(state.StateName()); }
    // The current state, if removed, runs on; a later change to its name reports it missing.
    bool RemoveState(const std::string& name);
    bool RemoveState(const StateBase& state) { return RemoveState(state.StateName()); }
    // Ends the machine's life: the current state exits (it stays held, its callbacks may be running).
    void ClearState();

    int32_t StateCount() const { return static_cast<int32_t>(children.Count()); }
    StateBase* GetCurrentState() const { return currentState.get(); }
    StateBase* GetLaseState() const { return lastState.get(); }
    engine::GameObject* UniRxAddObj() const { return uniRxAddObj.Get(); }
    void UniRxAddObj(engine::GameObject* owner) { uniRxAddObj = engine::Ref<engine::GameObject>(owner); }
    void SetChangeStateAction(NameAction action) { ChangeStateAction = std::move(action); }

    NameAction ChangeStateAction;
    NameAction DebugInfo;

  private:
    StateBase* Find(const std::string& name) const;
    static void LogMissing(const std::string& name);

    engine::Ref<engine::GameObject> uniRxAddObj;
    // Shared so that a removed state that is still current (or last) stays alive.
    engine::Dictionary<std::string, std::shared_ptr<StateBase>> children;
    std::vector<std::shared_ptr<StateBase>> activeChildren;
    std::shared_ptr<StateBase> lastState;
    // A pending Enter outlives neither the machine (it holds its states only weakly) nor its
    // owner's life.
    std::shared_ptr<StateBase> currentState;
    // Emptied by ClearState and not refilled since.
    bool cleared = false;
};

template <class T>
void StateBase::ChangeState() {
    ChangeState(ClassName<T>());
}
