/*
 * Hands out reusable game objects from the engine's spawn pool, one pool per key that KeyOf
 * derives from a path. Init opens the spawn pool, and both CreatePool overloads end in AddPool,
 * which makes the pool and records its prefab in prefabPoolDic. GetObject then spawns by key and
 * Recycle gives the instance back. A key is served only while both the dictionary and the spawn
 * pool know it.
 */
#include "core/PoolMgr.h"

#include "core/CSUtils.h"
#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

engine::Pools& PoolMgr::spawnPool() {
    return engine::Engine::Current().Service<engine::Pools>();
}

engine::Pools::Options PoolMgr::SpawnPoolInit() {
    return {.name = "Game", .persistent = true, .matchPoolScale = true};
}

engine::PoolSettings PoolMgr::TemplatePoolSettings() {
    return {.preloadAmount = kPreloadAmount,
            .limitAmount = kLimitAmount,
            .cullDespawned = true,
            .cullAbove = kCullAbove,
            .cullDelay = kCullDelay,
            .cullMaxPerPass = kCullMaxPerPass};
}

std::string PoolMgr::KeyOf(const std::string& path) {
    return CSUtils::PathToFileName(path);
}

// May be called again: a spawn pool already open under poolName is kept with its pools.
void PoolMgr::Init() {
    engine::Pools& pools = spawnPool();
    if (pools.IsOpen() && pools.PoolObject().name() == poolName) return;
    pools.Open(SpawnPoolInit());
}

engine::GameObject* PoolMgr::GetPoolGameObject() const {
    engine::Pools& pools = spawnPool();
    return pools.IsOpen() ? &pools.PoolObject() : nullptr;
}

void PoolMgr::AddPool(const std::string& key, std::shared_ptr<const engine::Template> prefab) {
    // A key forgotten by DeletePool still has its pool in the spawn pool: that one serves again.
    if (!spawnPool().HasPool(key)) spawnPool().CreatePool(key, prefab, TemplatePoolSettings());
    // The move comes last because CreatePool above still needs the prefab.
    prefabPoolDic.Set(key, std::move(prefab));
}

void PoolMgr::CreatePool(std::shared_ptr<const engine::Template> prefab, const std::string& path) {
    const std::string key = KeyOf(path);
    if (prefabPoolDic.ContainsKey(key)) {
        engine::log::Error("{}Pool已存在", key);
        return;
    }
    if (!prefab) return;
    AddPool(key, std::move(prefab));
}

void PoolMgr::CreatePool(const engine::Transform& prefab, const std::string& path) {
    const std::string key = KeyOf(path);
    if (prefabPoolDic.ContainsKey(key)) {
        engine::log::Error("{}Pool已存在", key);
        return;
    }
    // Captured only after the duplicate check, so a key already taken costs no capture.
    AddPool(key, engine::Engine::Current().Service<engine::Assets>().Capture(prefab.gameObject()));
}

bool PoolMgr::ExistsPool(const std::string& path) const {
    return prefabPoolDic.ContainsKey(KeyOf(path));
}

engine::GameObject* PoolMgr::GetObject(const std::string& path) {
    const std::string key = KeyOf(path);
    engine::GameObject* instance = nullptr;
    if (prefabPoolDic.ContainsKey(key) && spawnPool().HasPool(key)) instance = spawnPool().Spawn(key);
    // Reached for an unregistered key, a missing pool or a spawn that gave nothing; callers must
    // expect null.
    if (!instance) engine::log::Error("Pool不存在{}", path);
    return instance;
}

// The prefab counts only when the key is new; later calls with another prefab still spawn from the
// existing pool.
engine::GameObject* PoolMgr::GetObject(const engine::Transform& prefab, const std::string& path) {
    if (!ExistsPool(path)) CreatePool(prefab, path);
    return GetObject(path);
}

engine::GameObject* PoolMgr::GetObject(const engine::Transform& prefab) {
    return GetObject(prefab, prefab.gameObject().name());
}

void PoolMgr::Recycle(engine::Transform* instance) {
    if (!instance || !instance->Alive()) return;
    spawnPool().Despawn(instance->gameObject());
}

// Forgets only the dictionary entry, found through the instance's name; neither the instance nor
// its pool is destroyed.
void PoolMgr::DeletePool(const engine::Transform* instance) {
    if (!instance || !instance->Alive()) return;
    prefabPoolDic.Remove(KeyOf(instance->gameObject().name()));
}
