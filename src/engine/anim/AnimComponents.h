#pragma once
// Registers the animation components with the component registry, so that templates carry them:
// "Animator" (fields "controller", "speed") and "SkeletonAnimation" ("skeletonData", "timeScale").

namespace engine {

void RegisterAnimComponents();

}  // namespace engine
