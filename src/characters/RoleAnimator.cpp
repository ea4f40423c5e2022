#include "characters/RoleAnimator.h"

#include "characters/RoleBase.h"

void RoleAnimator::Init(RoleBase* role) {
    roleBase = engine::Ref<RoleBase>(role);
}
