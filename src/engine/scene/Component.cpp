/*
 * Turns changes in a component's flags and its object's activity into Awake, OnEnable and
 * OnDisable calls, run through the engine's Guard. The flags are written before each hook runs, so
 * a hook that changes the component again sees its new state.
 */
#include "engine/scene/Component.h"

#include "engine/scene/ComponentLifecycle.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

namespace engine {

Component::~Component() {
    // An index of SIZE_MAX means the component is in no engine list, so there is nothing to take
    // out.
    if (listIndex_ != SIZE_MAX && Engine::HasCurrent()) Engine::Current().UnregisterComponent(*this);
}

void Component::Update() {
    if (Engine::HasCurrent()) Engine::Current().NoUpdateOfKind(*this, false);
}

void Component::LateUpdate() {
    if (Engine::HasCurrent()) Engine::Current().NoUpdateOfKind(*this, true);
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyed_ && gameObject_ && gameObject_->activeInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled || destroyed_) return;
    enabled_ = enabled;
    if (!gameObject_ || !gameObject_->activeInHierarchy()) return;
    if (enabled)
        ComponentLifecycle::Activate(*this);
    else
        ComponentLifecycle::Deactivate(*this);
}

void Component::MarkDestroyed() {
    destroyed_ = true;
    ReleaseHandle();
}

void ComponentLifecycle::Activate(Component& c) {
    if (c.destroyed_) return;
    Engine& engine = Engine::Current();
    if (!c.awoken_) {
        c.awoken_ = true;
        engine.Guard("Awake", [&] { c.Awake(); });
    }
    // Awake may have disabled or destroyed the component or deactivated its object, so all the
    // conditions are read again here.
    if (c.enabled_ && !c.enabledCalled_ && !c.destroyed_ && c.gameObject_->activeInHierarchy()) {
        c.transform().MarkChanged();
        c.enabledCalled_ = true;
        engine.Guard("OnEnable", [&] { c.OnEnable(); });
        // Enabling again after Start has run asks for no second Start.
        if (!c.started_ && !c.destroyed_) engine.RequestStart(c);
    }
}

void ComponentLifecycle::Deactivate(Component& c) {
    if (!c.enabledCalled_) return;
    c.enabledCalled_ = false;
    if (c.gameObject_) c.transform().MarkChanged();
    Engine::Current().Guard("OnDisable", [&] { c.OnDisable(); });
}

}  // namespace engine
