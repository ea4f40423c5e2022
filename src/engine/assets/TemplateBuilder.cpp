/*
 * Walks the template's nodes depth first, recording each object, its components and the references
 * that cannot be looked up yet, then settles those references and sets the roots' active state
 * last. The lists in the builder tie the passes together: Find reads built_ and roots_, and
 * Resolve reads components_ and origins_. They keep growing, so a builder serves one Instantiate
 * or BuildSceneRoots call, and the template must outlive it.
 */
#include "engine/assets/TemplateBuilder.h"

#include "engine/base/Log.h"
#include "engine/scene/Engine.h"

namespace engine {

TemplateBuilder::TemplateBuilder(const Template& t) : t_(t), ctx_(!t.externals().empty()) {}

GameObject& TemplateBuilder::Instantiate(Transform* parent, bool activate) {
    if (parent && !parent->Alive()) {
        log::Warning("'{}': the parent is destroyed; the new object is a root object", t_.name());
        parent = nullptr;
    }
    GameObject& root = Build(t_.root(), parent);
    // Find starts from roots_, so the root has to be listed before Resolve runs.
    roots_.push_back(&root);
    Resolve();
    if (activate) root.SetActive(t_.root().active);
    return root;
}

// No object is made for the template's root itself. scene_ has to be set before building, because
// it makes Build hold every parentless object inactive and Find expect a root name in paths. All
// roots are resolved before the first is activated, so references between roots work.
void TemplateBuilder::BuildSceneRoots() {
    scene_ = true;
    for (const TemplateNode& node : t_.root().children)
        roots_.push_back(&Build(node, nullptr));
    Resolve();
    for (size_t i = 0; i < roots_.size(); ++i)
        roots_[i]->SetActive(t_.root().children[i].active);
}

GameObject& TemplateBuilder::Build(const TemplateNode& node, Transform* parent) {
    const bool isRoot = built_.empty() || (scene_ && !parent);
    GameObject& go = GameObject::Create(node.name, parent, node.transform.rect);
    // Roots stay inactive until the whole tree exists; below them activity changes run no hook.
    go.SetActive(isRoot ? false : node.active);
    // Recorded before its children, so an object's index is its preorder position: a root is 0,
    // its first child 1, that child's child 2, the root's second child 3.
    built_.push_back(&go);
    go.SetLayer(node.layer);
    go.SetTag(node.tag);

    const TransformData& td = node.transform;
    Transform& t = go.transform();
    t.SetLocalPosition(td.position);
    t.SetLocalRotation(td.rotation);
    t.SetLocalScale(td.scale);
    if (RectTransform* rect = go.rectTransform()) {
        rect->anchorMin = td.anchorMin;
        rect->anchorMax = td.anchorMax;
        rect->pivot = td.pivot;
        rect->anchoredPosition = td.anchoredPosition;
        rect->sizeDelta = td.sizeDelta;
    }
    AddComponents(node, go);
    for (const TemplateNode& child : node.children)
        Build(child, &t);
    return go;
}

void TemplateBuilder::AddComponents(const TemplateNode& node, GameObject& go) {
    for (const ComponentData& data : node.components) {
        std::unique_ptr<Component> c = data.type->Create();
        for (const ComponentData::Field& f : data.fields) {
            // One Read may defer no reference or several; adding one origin for each keeps
            // origins_[i] describing deferred[i].
            const size_t before = ctx_.deferred().size();
            f.info->Read(*c, f.value, ctx_);
            for (size_t i = before; i < ctx_.deferred().size(); ++i)
                origins_.push_back({&data.where, &f.info->name()});
        }
        c->SetEnabled(data.enabled);
        components_.emplace_back(&go.AddComponent(std::move(c)), data.type);
    }
}

void TemplateBuilder::Resolve() {
    auto& deferred = ctx_.deferred();
    for (size_t i = 0; i < deferred.size(); ++i) {
        if (deferred[i](*this)) continue;
        log::Error("{}: {}/fields/{}: the referenced object is not in the tree", t_.source(),
                   *origins_[i].where, *origins_[i].field);
    }
    Engine& engine = Engine::Current();
    for (const auto& entry : components_) {
        Component* component = entry.first;
        const ComponentType* type = entry.second;
        // An earlier hook may have destroyed this component, so it is checked just before its own
        // hook.
        if (Ref<Component>(component)) engine.Guard("OnDeserialized", [&] { type->AfterRead(*component); });
    }
}

Object* TemplateBuilder::Find(const Json& ref) {
    if (ref.is_object()) {
        if (auto node = ref.find("node"); node != ref.end()) {
            const auto i = node->get<size_t>();
            return i < built_.size() ? built_[i] : nullptr;
        }
        const auto i = ref["external"].get<size_t>();
        return i < t_.externals().size() ? t_.externals()[i].Get() : nullptr;
    }
    if (roots_.empty()) return nullptr;
    std::string_view path = ref.get_ref<const std::string&>();
    GameObject* base = roots_.front();
    if (scene_) {
        // Scene paths start with the name of a root object.
        const size_t slash = path.find('/');
        // For "Room/Desk/Wait" the root is "Room" and "Desk/Wait" is searched below it; "Room"
        // alone gives the root itself. The first root of a name wins.
        const std::string_view rootName = path.substr(0, slash);
        base = nullptr;
        for (GameObject* r : roots_)
            if (r->name() == rootName) {
                base = r;
                break;
            }
        if (!base || slash == std::string_view::npos) return base;
        path.remove_prefix(slash + 1);
    }
    if (path.empty()) return base;
    Transform* t = base->transform().Find(path);
    return t ? &t->gameObject() : nullptr;
}

}  // namespace engine
