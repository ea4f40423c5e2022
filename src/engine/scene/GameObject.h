#pragma once
// A node of the scene: a name, an active flag, a layer, a transform and a list of components.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace engine {

class Scene;

class GameObject final : public Object {
  public:
    // A new object at the root of the active scene, or under `parent` (in the parent's scene).
    // With `rect` it carries a RectTransform (objects on a canvas).
    static GameObject& Create(std::string name = "GameObject", Transform* parent = nullptr,
                              bool rect = false);

    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    const std::string& tag() const { return tag_; }
    void SetTag(std::string tag) { tag_ = std::move(tag); }
    int32_t layer() const { return layer_; }
    void SetLayer(int32_t layer) { layer_ = layer; }

    bool activeSelf() const { return activeSelf_; }
    // Kept up to date by SetActive and re-parenting, so asking costs no walk up the tree.
    bool activeInHierarchy() const { return !destroyed_ && hierarchyActive_; }
    void SetActive(bool active);

    Transform& transform() const { return *transform_; }
    RectTransform* rectTransform() const { return rect_; }

    template <class T, class... Args>
    T& AddComponent(Args&&... args) {
        static_assert(std::is_base_of_v<Component, T> && !std::is_base_of_v<Transform, T>);
        auto owned = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *owned;
        Attach(std::move(owned));
        return ref;
    }
    // Adds an already built component (template loading).
    Component& AddComponent(std::unique_ptr<Component> component);

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (!c->destroyed_)
                if (auto* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (!c->destroyed_)
                if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    // Depth first, this object included.
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy()) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (Transform* child : transform_->children())
            if (T* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    // This object first, then its ancestors.
    template <class T>
    T* GetComponentInParent() const {
        for (const Transform* t = transform_; t; t = t->parent())
            if (T* found = t->gameObject().GetComponent<T>()) return found;
        return nullptr;
    }

    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

    // Calls ReceiveMessage on every component; true when one handled it.
    bool SendMessage(std::string_view name, const std::vector<Value>& args = {});

    Scene* scene() const { return scene_; }
    // Pooled objects start a new life at every reuse and end it on return; deferred callbacks
    // compare lives (see ObjectLife). A new life covers the whole subtree.
    uint32_t life() const { return life_; }
    void BeginNewLife();

    int RootIndex() const;
    // Called by Transform after a parent change.
    void OnParentChanged(Transform* oldParent, bool wasActiveInHierarchy);

  private:
    friend class Scene;
    friend class Engine;
    friend class ComponentLifecycle;
    friend class ObjectLife;
    GameObject(std::string name, bool rect);
    // None for a component not yet attached.
    static const GameObject* ObjectOf(const Component& component) { return component.gameObject_; }

    void Attach(std::unique_ptr<Component> component);
    // Recomputes the cached hierarchy state here and below, down to where it does not change.
    void RefreshHierarchyActive();
    void ApplyActivation(bool nowActive);
    void MarkDestroyed();
    void CollectSubtree(std::vector<GameObject*>& out);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy()) return;
        for (T* t : GetComponents<T>())
            out.push_back(t);
        for (Transform* child : transform_->children())
            child->gameObject().CollectInChildren(out, includeInactive);
    }

    std::string name_;
    std::string tag_ = "Untagged";
    int32_t layer_ = 0;
    bool activeSelf_ = true;
    bool hierarchyActive_ = true;  // self and every ancestor active
    bool destroyed_ = false;
    uint32_t life_ = 0;
    Scene* scene_ = nullptr;
    size_t sceneIndex_ = 0;       // position in the scene's object list
    size_t rootSlot_ = SIZE_MAX;  // position in the scene's roots, while a root
    Transform* transform_ = nullptr;
    RectTransform* rect_ = nullptr;                       // the transform, when it is a rect transform
    std::vector<std::unique_ptr<Component>> components_;  // [0] is the transform
};

// An object in the life it had when this was taken: tests as none once the object is destroyed
// or that life ends. What a deferred callback keeps to know whether it still belongs.
class ObjectLife {
  public:
    ObjectLife() = default;
    explicit ObjectLife(const GameObject* object) : object_(const_cast<GameObject*>(object)) {
        if (object) life_ = object->life();
    }
    // The game object of a game object or of a component; none for anything else.
    static ObjectLife Of(const Object* target);

    // Taken for an object, whether or not it still lives.
    bool bound() const { return object_.Id().slot != 0; }
    GameObject* Get() const {
        GameObject* go = object_.Get();
        return go && go->life() == life_ ? go : nullptr;
    }
    bool Alive() const { return Get() != nullptr; }

  private:
    Ref<GameObject> object_;
    uint32_t life_ = 0;
};

// Destroy: the object (with its children) or component is inactive and tests as none at once;
// OnDestroy runs and memory is freed at the end of the frame.
void Destroy(GameObject* object);
void Destroy(Component* component);
// Destroy with OnDestroy and freeing at once (tests, tear-down).
void DestroyImmediate(GameObject* object);
// Moves a root object into the persistent scene so that it survives scene loads.
void DontDestroyOnLoad(GameObject& object);

}  // namespace engine
