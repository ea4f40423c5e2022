#pragma once
// The object pools of every template instance of the game (characters, effects, titles, coins,
// pages, furniture models): one persistent spawn pool "Game" holding a template pool per pool
// key. The key of a path is its file name ("Prefab/Role/abc" is pooled and spawned as "abc"), so
// two templates of the same file name in different folders share one pool.

#include <memory>
#include <string>

#include "core/Singleton.h"
#include "engine/assets/Pools.h"
#include "engine/base/Dictionary.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class PoolMgr : public Strake::Common::Singleton<PoolMgr> {
  public:
    // Every template pool: one instance made with the pool, at most 5000 at once (none recycled
    // at the limit), spares culled down to 1 every 120 s, at most 10 a pass.
    static constexpr int32_t kPreloadAmount = 1;
    static constexpr int32_t kLimitAmount = 5000;
    static constexpr int32_t kCullAbove = 1;
    static constexpr float kCullDelay = 120.0f;
    static constexpr int32_t kCullMaxPerPass = 10;

    void Init() override;

    // The spawn pool's scene object; none before Init.
    engine::GameObject* GetPoolGameObject() const;

    // Pools the template under the path's key; logs "<key>Pool已存在" when the key is stored.
    void CreatePool(std::shared_ptr<const engine::Template> prefab, const std::string& path);
    // The same for a live object standing as the template (copied as it is now).
    void CreatePool(const engine::Transform& prefab, const std::string& path);
    bool ExistsPool(const std::string& path) const;
    // An instance of the path's pool; none (logged "Pool不存在<path>") without one.
    engine::GameObject* GetObject(const std::string& path);
    // An instance of the path's pool, made from the template first when missing.
    engine::GameObject* GetObject(const engine::Transform& prefab, const std::string& path);
    // An instance of the pool keyed by the template's name, made first when missing.
    engine::GameObject* GetObject(const engine::Transform& prefab);
    // Takes an instance back into the spawn pool. Nothing for none.
    void Recycle(engine::Transform* instance);
    // Forgets the key of the object's name; the spawn pool keeps its pool and instances, which a
    // later pool of the same key goes on handing out.
    void DeletePool(const engine::Transform* instance);

    const std::string poolName = "Game";

  private:
    static engine::Pools& spawnPool();
    // The spawn pool's set-up: persistent, and instances take the pool object's scale.
    static engine::Pools::Options SpawnPoolInit();
    static engine::PoolSettings TemplatePoolSettings();
    static std::string KeyOf(const std::string& path);
    void AddPool(const std::string& key, std::shared_ptr<const engine::Template> prefab);

    // The template of each pool key. The spawn pool's pool of a key is named by the key.
    engine::Dictionary<std::string, std::shared_ptr<const engine::Template>> prefabPoolDic;
};
