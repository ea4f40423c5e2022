#pragma once
// What a test asks of a character's state machine: the state object of a class, a change to it,
// and whether it is the current state.

#include "characters/FSMState.h"
#include "characters/RoleAI.h"
#include "characters/RoleBase.h"

namespace testing_support {

struct StateAccess {
    template <class T>
    static T& State(const RoleBase& role) {
        return *role.GetRoleAI()->RootState()->GetState<T>();
    }
    template <class T>
    static void Change(const RoleBase& role) {
        role.GetRoleAI()->RootState()->ChangeState<T>();
    }
    template <class T>
    static bool Is(const RoleBase& role) {
        return role.GetRoleAI()->IsCurrentState<T>();
    }
};

}  // namespace testing_support
