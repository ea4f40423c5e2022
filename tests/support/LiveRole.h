#pragma once
// Whether a character that something holds is one the hospital has now. A character back in its
// pool still resolves through its Ref (the object lives on for its next life), so a Ref that
// resolves proves nothing: the registry holds a character from its hiring or arrival until it is
// recycled.

#include "characters/RoleBase.h"
#include "characters/RoleMgr.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace testing_support {

inline bool InRegistry(const RoleBase* role) {
    return role && RoleMgr::GetInstance().GetRole(role->GetID()) == role;
}
// The character on the object of a transform (fighters are kept by their transforms).
inline bool InRegistry(const engine::Transform* transform) {
    return transform && InRegistry(transform->gameObject().GetComponent<RoleBase>());
}

}  // namespace testing_support
