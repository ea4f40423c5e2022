#pragma once
// Base of every component. The engine calls the hooks below; their order is written down once,
// in engine/scene/Engine.h.

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/base/Value.h"

namespace engine {

class GameObject;
class Transform;

class Component : public Object {
  public:
    ~Component() override;

    GameObject& gameObject() const { return *gameObject_; }
    // On an object (a component being read from a template is not yet).
    bool attached() const { return gameObject_ != nullptr; }
    // Kept beside the object: read many times a frame, and an object's transform never changes.
    Transform& transform() const { return *transform_; }

    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    // Enabled and its object active in the hierarchy.
    bool isActiveAndEnabled() const;

    // Creation order over all components of the engine; hooks run in this order.
    uint64_t CreationIndex() const { return creationIndex_; }

    // Lifecycle hooks. The base Update and LateUpdate tell the engine that the type has none, so
    // that the frame stops visiting its components: an override never calls them.
    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update();
    virtual void LateUpdate();
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}
    virtual void OnTriggerEnter(Component& /*other*/) {}
    virtual void OnTriggerExit(Component& /*other*/) {}

    // A named message (animation clip events, SendMessage). Return true when handled. A component
    // that keeps this one is skipped by later messages (overrides never call it).
    virtual bool ReceiveMessage(std::string_view /*name*/, const std::vector<Value>& /*args*/) {
        ignoresMessages_ = true;
        return false;
    }

    // Registered type name when the component comes from a template type; empty otherwise.
    virtual std::string_view TypeName() const { return {}; }

    // Set by the constructor of an engine family whose members are picked out of an object's
    // components without a cast (the interface's behaviours); zero for the rest.
    uint32_t familyTag() const { return familyTag_; }

  protected:
    Component() = default;
    explicit Component(uint32_t familyTag) : familyTag_(familyTag) {}

  private:
    friend class GameObject;
    friend class Engine;
    friend class ComponentLifecycle;

    void MarkDestroyed();

    GameObject* gameObject_ = nullptr;
    Transform* transform_ = nullptr;
    uint64_t creationIndex_ = 0;
    // Positions in the engine's lists of all components, of those with an update, a late update.
    size_t listIndex_ = SIZE_MAX;
    size_t updateIndex_ = SIZE_MAX;
    size_t lateUpdateIndex_ = SIZE_MAX;
    uint32_t familyTag_ = 0;
    bool enabled_ = true;
    bool awoken_ = false;
    bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not yet
    bool started_ = false;
    bool destroyed_ = false;
    bool ignoresMessages_ = false;  // its type has no ReceiveMessage of its own
};

}  // namespace engine
