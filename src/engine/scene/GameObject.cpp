/*
 * Builds scene objects and carries a change of activity, parent or life down through their
 * subtrees. Creation hands ownership to a scene and returns a plain reference; destruction and
 * persistence are passed on to the current engine. Activity changes in two passes: the cached
 * hierarchy flags are refreshed first, then the component hooks run, so a hook sees the new state
 * across the whole subtree.
 */
#include "engine/scene/GameObject.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/scene/ComponentLifecycle.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Scene.h"

namespace engine {

GameObject::GameObject(std::string name, bool rect) : name_(std::move(name)) {
    std::unique_ptr<Transform> t;
    if (rect) {
        auto r = std::make_unique<RectTransform>();
        rect_ = r.get();
        t = std::move(r);
    } else {
        t = std::make_unique<Transform>();
    }
    // The transform is wired by hand and counts as awoken from the start, because it bypasses
    // Attach and so is neither registered with the engine nor activated.
    t->gameObject_ = this;
    t->transform_ = t.get();
    t->awoken_ = true;
    transform_ = t.get();
    components_.push_back(std::move(t));
}

GameObject::~GameObject() = default;

GameObject& GameObject::Create(std::string name, Transform* parent, bool rect) {
    Engine& engine = Engine::Current();
    // The constructor is private, so std::make_unique could not call it.
    std::unique_ptr<GameObject> owned(new GameObject(std::move(name), rect));
    GameObject& go = *owned;
    Scene& scene = parent ? *parent->gameObject().scene_ : engine.scenes().activeScene();
    scene.Own(std::move(owned));
    if (parent) {
        go.transform_->parent_ = parent;
        parent->children_.PushBack(*go.transform_);
        // The cached flag starts out true; under an inactive parent it must drop to false before
        // components are attached, or Attach would activate them.
        go.RefreshHierarchyActive();
    } else {
        scene.AddRoot(go);
    }
    return go;
}

void GameObject::RefreshHierarchyActive() {
    const Transform* parent = transform_->parent();
    const bool now = activeSelf_ && (!parent || parent->gameObject().hierarchyActive_);
    // An unchanged flag means nothing below depends on a new value. If a parent is switched off
    // above a child that is already off, the walk ends at that child.
    if (now == hierarchyActive_) return;
    hierarchyActive_ = now;
    for (Transform* child : transform_->children())
        child->gameObject().RefreshHierarchyActive();
}

void GameObject::SetActive(bool active) {
    if (destroyed_ || activeSelf_ == active) return;
    const bool before = activeInHierarchy();
    activeSelf_ = active;
    RefreshHierarchyActive();
    const bool after = activeInHierarchy();
    // Under an inactive parent only activeSelf_ changes: before and after are both false, and no
    // hook runs.
    if (before == after) return;
    // Marked itself: an object without components of its own would otherwise leave the layout
    // pass keeping what lies below it.
    transform_->MarkChanged();
    ApplyActivation(after);
}

void GameObject::ApplyActivation(bool nowActive) {
    // Hooks may add components or children; walk by index over what exists now.
    for (size_t i = 0; i < components_.size(); ++i) {
        Component& c = *components_[i];
        if (c.destroyed_ || c.listIndex_ == SIZE_MAX) continue;
        if (nowActive != activeInHierarchy()) return;  // a hook changed activity again
        if (nowActive)
            ComponentLifecycle::Activate(c);
        else
            ComponentLifecycle::Deactivate(c);
    }
    // A copy, since hooks may re-parent children during the walk; the parent check below then
    // drops those that have left. Children that are off themselves did not change activity and are
    // skipped.
    const std::vector<Transform*> children = transform_->children();
    for (Transform* child : children) {
        GameObject& go = child->gameObject();
        if (!go.destroyed_ && go.activeSelf_ && go.transform_->parent() == transform_)
            go.ApplyActivation(nowActive);
    }
}

void GameObject::Attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.gameObject_ = this;
    c.transform_ = transform_;
    Engine::Current().RegisterComponent(c);
    components_.push_back(std::move(component));
    // Activation comes last, so hooks find the component registered and already in the object's
    // list.
    if (activeInHierarchy()) ComponentLifecycle::Activate(c);
}

Component& GameObject::AddComponent(std::unique_ptr<Component> component) {
    Component& c = *component;
    if (dynamic_cast<Transform*>(&c)) {
        log::Error("a transform cannot be added to '{}'", name_);
        return *transform_;
    }
    Attach(std::move(component));
    return c;
}

bool GameObject::SendMessage(std::string_view name, const std::vector<Value>& args) {
    bool handled = false;
    for (size_t i = 0; i < components_.size(); ++i) {
        Component& c = *components_[i];
        if (c.destroyed_ || c.ignoresMessages_) continue;
        // ReceiveMessage stands left of the || so that it still runs after an earlier component
        // has handled the message. If it throws, handled keeps its previous value.
        Engine::Current().Guard("SendMessage", [&] { handled = c.ReceiveMessage(name, args) || handled; });
    }
    return handled;
}

int GameObject::RootIndex() const {
    // Zero is also the answer for an object without a scene or one that is not a root, so it does
    // not prove first place.
    if (!scene_) return 0;
    const size_t index = scene_->roots_.IndexOf(*this);
    return index == SIZE_MAX ? 0 : static_cast<int>(index);
}

void GameObject::BeginNewLife() {
    // An ObjectLife taken at life 3 tests as none once this makes it 4.
    ++life_;
    for (Transform* child : transform_->children())
        child->gameObject().BeginNewLife();
}

ObjectLife ObjectLife::Of(const Object* target) {
    if (const auto* go = dynamic_cast<const GameObject*>(target)) return ObjectLife(go);
    if (const auto* c = dynamic_cast<const Component*>(target)) return ObjectLife(GameObject::ObjectOf(*c));
    // Null ends up here too, as dynamic_cast of a null pointer yields null.
    return {};
}

void GameObject::CollectSubtree(std::vector<GameObject*>& out) {
    out.push_back(this);
    for (Transform* child : transform_->children())
        child->gameObject().CollectSubtree(out);
}

void GameObject::OnParentChanged(Transform* oldParent, bool wasActiveInHierarchy) {
    Transform* parent = transform_->parent();
    // Must precede the scene move below, while scene_ still names the scene whose roots list this
    // object.
    if (!oldParent && scene_) scene_->RemoveRoot(*this);
    Scene* target = parent ? parent->gameObject().scene_ : scene_;
    if (target && target != scene_) {
        std::vector<GameObject*> subtree;
        CollectSubtree(subtree);
        Scene* from = scene_;
        for (GameObject* go : subtree)
            target->Own(from->Release(*go));
    }
    if (!parent && scene_) scene_->AddRoot(*this);
    RefreshHierarchyActive();
    const bool now = activeInHierarchy();
    if (now != wasActiveInHierarchy) ApplyActivation(now);
}

void GameObject::MarkDestroyed() {
    destroyed_ = true;
    for (auto& c : components_)
        c->MarkDestroyed();
    ReleaseHandle();
}

void Destroy(GameObject* object) {
    if (object) Engine::Current().DestroyObject(*object, false);
}

void Destroy(Component* component) {
    if (component) Engine::Current().DestroyComponent(*component);
}

void DestroyImmediate(GameObject* object) {
    if (object) Engine::Current().DestroyObject(*object, true);
}

void DontDestroyOnLoad(GameObject& object) {
    // Given a child, the whole tree it belongs to is made persistent.
    GameObject& root = object.transform().root().gameObject();
    Engine::Current().MakePersistent(root);
}

}  // namespace engine
