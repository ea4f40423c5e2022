#pragma once
// Runs the activation hooks of a component (Awake, OnEnable, OnDisable) exactly once per change.

namespace engine {

class Component;

class ComponentLifecycle {
  public:
    // Awake when not yet awoken; OnEnable when enabled, active and not yet enabled.
    static void Activate(Component& component);
    // OnDisable when OnEnable ran last.
    static void Deactivate(Component& component);
};

}  // namespace engine
