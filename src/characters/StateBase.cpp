/*
 * Runs a state's optional hooks, forwards its transitions to the owning machine and names states
 * by their class. Without a machine the transitions do nothing and no state counts as current.
 */
#include "characters/StateBase.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <unordered_map>

#include "characters/FSMState.h"

void StateBase::Init() {
    if (onInit) onInit();
}

void StateBase::ChangeState(const std::string& stateName) {
    if (fsmState) fsmState->ChangeState(stateName);
}

void StateBase::BackLastState() {
    if (fsmState) fsmState->BackLastState();
}

void StateBase::Enter() {
    if (onEnter) onEnter();
}

void StateBase::Exit() {
    if (onExit) onExit();
}

const std::string& StateBase::StateName() const {
    // Inside a base class constructor typeid still reports the base, so a name asked for that
    // early would be cached wrongly for good.
    if (!name_) name_ = &DemangledName(typeid(*this).name());
    return *name_;
}

bool StateBase::IsCurrentState() const {
    return fsmState && fsmState->GetCurrentState() == this;
}

std::string StateBase::GetCurrentStateName() const {
    const StateBase* current = fsmState ? fsmState->GetCurrentState() : nullptr;
    return current ? current->StateName() : std::string();
}

// Every life of a character builds its states anew: a class's name is worked out once.
const std::string& StateBase::DemangledName(const char* mangled) {
    static std::unordered_map<const char*, std::string> names;
    // Rehashing an unordered_map does not move its elements, so the pointers kept in name_ stay
    // valid.
    auto [at, added] = names.try_emplace(mangled);
    if (added) at->second = Demangle(mangled);
    return at->second;
}

std::string StateBase::Demangle(const char* mangled) {
    int status = 0;
    // __cxa_demangle allocates with malloc, hence free as the deleter.
    std::unique_ptr<char, void (*)(void*)> text(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && text ? std::string(text.get()) : std::string(mangled);
}
