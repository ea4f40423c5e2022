/*
 * Turns a live object tree into JSON in two walks: the first numbers the objects, the second
 * writes them with their components and children. Numbering comes first so that a field can refer
 * to an object further on in the tree. Field writers get this writer as their context, and RefTo
 * decides how a reference is stored.
 */
#include "engine/assets/TemplateWriter.h"

#include <typeinfo>

#include "engine/assets/ComponentTypes.h"
#include "engine/base/Log.h"

namespace engine {
namespace {

Json Numbers(const float* v, size_t n) {
    Json a = Json::array();
    for (size_t i = 0; i < n; ++i)
        a.push_back(v[i]);
    return a;
}
Json Vec(const Vector2& v) {
    return Numbers(&v[0], 2);
}
Json Vec(const Vector3& v) {
    return Numbers(&v[0], 3);
}

}  // namespace

TemplateWriter::TemplateWriter(const GameObject& root, std::vector<Ref<Object>>* externals)
    : root_(root), externals_(externals) {}

Json TemplateWriter::Write() {
    index_.clear();
    Collect(root_);
    return Node(root_);
}

void TemplateWriter::Collect(const GameObject& go) {
    // Numbers run from parent to children, in the order Node writes them: the root is 0, its first
    // child 1, that child's first child 2. The size is read before the insertion, so there are no
    // gaps.
    index_.emplace(&go, index_.size());
    for (const Transform* child : go.transform().children())
        Collect(child->gameObject());
}

Json TemplateWriter::Node(const GameObject& go) {
    Json j = Json::object();
    j["name"] = go.name();
    j["active"] = go.activeSelf();
    j["layer"] = go.layer();
    j["tag"] = go.tag();

    const Transform& t = go.transform();
    Json pose = Json::object();
    if (const RectTransform* rect = go.rectTransform()) {
        pose["anchorMin"] = Vec(rect->anchorMin);
        pose["anchorMax"] = Vec(rect->anchorMax);
        pose["pivot"] = Vec(rect->pivot);
        pose["anchoredPosition"] = Vec(rect->anchoredPosition);
        pose["sizeDelta"] = Vec(rect->sizeDelta);
    }
    pose["position"] = Vec(t.localPosition());
    pose["rotation"] = Vec(t.localEulerAngles());
    pose["scale"] = Vec(t.localScale());
    j[go.rectTransform() ? "rect" : "transform"] = std::move(pose);

    Json components = Json::array();
    for (const auto& c : go.components()) {
        // The transform is already stored as the pose above.
        if (c.get() == &t || !c->Alive()) continue;
        const ComponentType* type = ComponentTypes::Of(*c);
        if (!type) {
            const Component& component = *c;
            const std::string name = typeid(component).name();
            // The insert succeeds only for a type name not met before, so a writer warns once per
            // type however many objects carry it.
            if (unregistered_.insert(name).second)
                log::Warning("'{}': a component of unregistered type {} is not written", go.name(), name);
            continue;
        }
        Json entry = Json::object();
        entry["type"] = type->name();
        if (!c->enabled()) entry["enabled"] = false;
        Json fields = Json::object();
        for (const auto& f : type->fields())
            fields[f->name()] = f->Write(*c, *this);
        if (!fields.empty()) entry["fields"] = std::move(fields);
        components.push_back(std::move(entry));
    }
    if (!components.empty()) j["components"] = std::move(components);

    Json children = Json::array();
    for (const Transform* child : t.children())
        children.push_back(Node(child->gameObject()));
    if (!children.empty()) j["children"] = std::move(children);
    return j;
}

std::string TemplateWriter::PathOf(const GameObject& go) const {
    std::string path;
    // Climbs from the object to the root and leaves the root's name out: B under A under the root
    // gives "A/B", the root itself an empty path.
    for (const Transform* t = &go.transform(); t && t != &root_.transform(); t = t->parent())
        path = path.empty() ? t->gameObject().name() : t->gameObject().name() + "/" + path;
    return path;
}

Json TemplateWriter::RefTo(const GameObject& object, const Object& target) {
    if (auto it = index_.find(&object); it != index_.end()) {
        const std::string path = PathOf(object);
        // The path is looked up again to prove that it leads back to this object. Of two siblings
        // named "Leg" one is found; the other is written by its number.
        const Transform* found = path.empty() ? &root_.transform() : root_.transform().Find(path);
        if (found == &object.transform()) return path;
        return Json{{"node", it->second}};
    }
    if (externals_) {
        externals_->emplace_back(const_cast<Object*>(&target));
        // The index is a position in the caller's vector, and a target referred to twice gets two
        // entries.
        return Json{{"external", externals_->size() - 1}};
    }
    log::Warning("'{}': a reference to '{}' outside the tree is written as none", root_.name(),
                 object.name());
    return nullptr;
}

}  // namespace engine
