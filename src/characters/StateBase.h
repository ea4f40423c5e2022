#pragma once
// The base of every behaviour state. A state is keyed in its machine by the name of its most
// derived class; it keeps its fields between visits, so each state resets what it needs in Enter.

#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>

class FSMState;

class StateBase {
  public:
    using Action = std::function<void()>;

    StateBase() = default;
    StateBase(const StateBase&) = delete;
    StateBase& operator=(const StateBase&) = delete;
    virtual ~StateBase() = default;

    virtual void Init();
    template <class T>
    void ChangeState();
    virtual void ChangeState(const std::string& stateName);
    virtual void BackLastState();
    virtual void SetInitAction(Action init) { onInit = std::move(init); }
    virtual void SetEnterAction(Action enter) { onEnter = std::move(enter); }
    virtual void SetExitAction(Action exit) { onExit = std::move(exit); }
    virtual void Enter();
    virtual void Exit();

    // The class name of this very object (the most derived class).
    const std::string& StateName() const;
    // True when this object is its machine's current state.
    bool IsCurrentState() const;
    // The class name of the machine's current state; empty when there is none.
    std::string GetCurrentStateName() const;

    void SetFSMState(FSMState* machine) { fsmState = machine; }
    FSMState* GetFSMState() const { return fsmState; }

    // The class name of T, as a state of that class is keyed.
    template <class T>
    static const std::string& ClassName() {
        static const std::string name = Demangle(typeid(T).name());
        return name;
    }

  protected:
    // The machine outlives its states: it owns them.
    FSMState* fsmState = nullptr;
    Action onEnter;
    Action onExit;
    Action onInit;

  private:
    static std::string Demangle(const char* mangled);
    static const std::string& DemangledName(const char* mangled);
    mutable const std::string* name_ = nullptr;
};
