/*
 * Ties each component's template name to its C++ class and Describe function; templates refer to
 * the string, so renaming it breaks them.
 */
#include "engine/anim/AnimComponents.h"

#include "engine/anim/Animator.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/assets/ComponentTypes.h"

namespace engine {

void RegisterAnimComponents() {
    ComponentTypes::Register<Animator>("Animator", &Animator::Describe);
    ComponentTypes::Register<SkeletonAnimation>("SkeletonAnimation", &SkeletonAnimation::Describe);
}

}  // namespace engine
