#include "engine/render/MaterialLibrary.h"

#include "engine/assets/Assets.h"

namespace engine {

std::shared_ptr<Material> MaterialLibrary::Load(std::string_view path) {
    const std::string key(path);
    if (const auto* known = materials_.Find(key)) return *known;
    std::shared_ptr<Material> material;
    // A missing file is logged by the asset loader, once.
    if (auto json = Engine::Current().Service<Assets>().LoadJson(path))
        material = Material::Parse(*json, key, key);
    materials_.Set(key, material);
    return material;
}

}  // namespace engine
