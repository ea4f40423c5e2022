/*
 * Turns resource paths into pooled instances, atlases and sprites. Templates go from the asset
 * service into PoolMgr, which hands out the instances and takes them back. Atlases bypass the
 * pools and stay in a dictionary by type.
 */
#include "core/ResourceMgr.h"

#include <fmt/format.h>

#include "core/CSUtils.h"
#include "core/GameDefine.h"
#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/scene/Transform.h"

namespace {

engine::Assets& assets() {
    return engine::Engine::Current().Service<engine::Assets>();
}

}  // namespace

void ResourceMgr::PoolTemplate(const std::string& path) {
    // A failed load pools nothing, so the next request for the path tries the asset service again.
    if (auto prefab = assets().Load(path))
        PoolMgr::GetInstance().CreatePool(std::move(prefab), path);
    else
        engine::log::Error("obj == null{}", path);
}

void ResourceMgr::LoadTemplateAsync(const std::string& path, std::function<void()> finish) {
    // The callback runs later, so it captures path and finish by value. finish is called after a
    // failed load too, and must not be empty.
    assets().LoadAsync(path, [path, finish](std::shared_ptr<const engine::Template> prefab) {
        PoolMgr& pools = PoolMgr::GetInstance();
        if (!prefab)
            engine::log::Error("obj == null{}", path);
        else if (!pools.ExistsPool(path))  // another load of the path may have pooled it meanwhile
            pools.CreatePool(std::move(prefab), path);
        finish();
    });
}

std::shared_ptr<const engine::SpriteAtlas> ResourceMgr::LoadAtlasFile(const std::string& path) {
    auto atlas = assets().LoadAtlas(path);
    if (!atlas) engine::log::Error("obj == null{}", path);
    return atlas;
}

std::shared_ptr<const engine::SpriteAtlas> ResourceMgr::GetAtlas(AtlasType type) {
    // A stored null counts as known, so a missing atlas is looked up only once.
    if (const auto* known = atlasDic.Find(type)) return *known;
    auto atlas = LoadPrefabFromRes<engine::SpriteAtlas>(std::string(UIAtlasPath) + engine::ToString(type));
    atlasDic.Set(type, atlas);
    return atlas;
}

const engine::Sprite* ResourceMgr::LoadSprite(AtlasType type, const std::string& name) {
    // Rows without a picture name none (the security room's unnamed furniture, bonus kinds
    // without an overlay): there is nothing to find and nothing missing.
    if (name.empty()) return nullptr;
    const auto atlas = GetAtlas(type);
    const engine::Sprite* sprite = atlas ? atlas->Find(name) : nullptr;
    if (!sprite && missingSprites_.Add(engine::ToString(type) + "/" + name))
        engine::log::Warning("sprite '{}' not found in the atlas '{}'", name, engine::ToString(type));
    return sprite;
}

engine::GameObject* ResourceMgr::LoadEffect(EffectName name) {
    return LoadPrefabFromRes<engine::GameObject>(std::string(EffectPath) + engine::ToString(name));
}

std::string ResourceMgr::GetCarPath() const {
    // Numbers are padded to two digits: 3 gives "Prefab/Car/car_low_03".
    return fmt::format("Prefab/Car/car_low_{:02}", CSUtils::RandomInt(1, GameDefine::CarResCount));
}

engine::GameObject* ResourceMgr::Instantiate(const engine::GameObject& prefab) {
    // The pool is found by the object's name, so a second object of the same name yields copies of
    // the first one's template.
    return PoolMgr::GetInstance().GetObject(prefab.transform());
}

void ResourceMgr::Recycle(engine::Transform* instance, bool /*changeParent*/) {
    if (!instance || !instance->Alive()) return;
    PoolMgr& pools = PoolMgr::GetInstance();
    // Reparenting with the world pose kept can rewrite the local scale: 1 under a parent scaled by
    // 2 becomes 2 under an unscaled one. The saved value is put back afterwards.
    const engine::Vector3 scale = instance->localScale();
    if (engine::GameObject* poolObject = pools.GetPoolGameObject())
        instance->SetParent(&poolObject->transform(), true);
    instance->SetLocalScale(scale);
    pools.Recycle(instance);
}

void ResourceMgr::Recycle(engine::GameObject* instance, bool changeParent) {
    if (!instance || !instance->Alive()) return;
    Recycle(&instance->transform(), changeParent);
}

void ResourceMgr::RecyclePool(engine::GameObject* instance) {
    // Checked here as well as in Recycle, because the instance is used again below.
    if (!instance || !instance->Alive()) return;
    Recycle(instance, false);
    PoolMgr::GetInstance().DeletePool(&instance->transform());
}
