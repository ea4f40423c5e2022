#include "characters/StateBase.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>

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
    if (name_.empty()) name_ = Demangle(typeid(*this).name());
    return name_;
}

bool StateBase::IsCurrentState() const {
    return fsmState && fsmState->GetCurrentState() == this;
}

std::string StateBase::GetCurrentStateName() const {
    const StateBase* current = fsmState ? fsmState->GetCurrentState() : nullptr;
    return current ? current->StateName() : std::string();
}

std::string StateBase::Demangle(const char* mangled) {
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> text(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                std::free);
    return status == 0 && text ? std::string(text.get()) : std::string(mangled);
}
