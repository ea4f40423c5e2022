/*
 * Holds one process-wide registry of component types, filled by Add and searched by name or by C++
 * type. Register asks Existing first and calls Add only for a new pair, so Add treats a taken name
 * or type as an error. Entries are not removed, so the pointers handed out stay valid as long as
 * the registry.
 */
#include "engine/assets/ComponentTypes.h"

#include <unordered_map>

#include "engine/base/Log.h"

namespace engine {
namespace {

struct Registry {
    // Owns the types; the maps point at them, and unique_ptr keeps each address fixed as the
    // vector grows.
    std::vector<std::unique_ptr<ComponentType>> types;
    std::unordered_map<std::string, const ComponentType*> byName;
    std::unordered_map<std::type_index, const ComponentType*> byType;
};

Registry& TheRegistry() {
    static Registry registry;
    return registry;
}

}  // namespace

const FieldInfo* ComponentType::FindField(std::string_view name) const {
    for (const auto& f : fields_)
        if (f->name() == name) return f.get();
    return nullptr;
}

const ComponentType* ComponentTypes::Existing(const std::string& name, std::type_index type) {
    const Registry& r = TheRegistry();
    auto it = r.byName.find(name);
    return it != r.byName.end() && it->second->type() == type ? it->second : nullptr;
}

const ComponentType* ComponentTypes::Add(std::unique_ptr<ComponentType> type) {
    Registry& r = TheRegistry();
    // Both keys are checked before anything is stored, so a refused type leaves no half entry.
    if (auto it = r.byName.find(type->name()); it != r.byName.end()) {
        log::Error("component type name '{}' is already registered for another type", type->name());
        return nullptr;
    }
    if (auto it = r.byType.find(type->type()); it != r.byType.end()) {
        log::Error("component type '{}' is already registered as '{}'", type->name(), it->second->name());
        return nullptr;
    }
    // Taken before the move below, which empties `type`.
    const ComponentType* added = type.get();
    r.byName.emplace(added->name(), added);
    r.byType.emplace(added->type(), added);
    r.types.push_back(std::move(type));
    return added;
}

const ComponentType* ComponentTypes::Find(std::string_view name) {
    const Registry& r = TheRegistry();
    auto it = r.byName.find(std::string(name));
    return it == r.byName.end() ? nullptr : it->second;
}

const ComponentType* ComponentTypes::Find(std::type_index type) {
    const Registry& r = TheRegistry();
    auto it = r.byType.find(type);
    return it == r.byType.end() ? nullptr : it->second;
}

const ComponentType* ComponentTypes::Of(const Component& component) {
    // typeid of a reference to a polymorphic object gives its real class, so an unregistered
    // subclass of a registered type is not found.
    return Find(std::type_index(typeid(component)));
}

}  // namespace engine
