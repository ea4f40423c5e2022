#pragma once
// Loads every object template, sprite atlas and effect of the game by resource path. Templates are
// never instantiated directly: the first load of a path pools its template (PoolMgr) and every
// load hands out a pooled instance; callers give instances back with Recycle, never destroy them.
//
//   engine::GameObject* coin = ResourceMgr::GetInstance().LoadEffect(EffectName::Fx_Money);
//   auto* title = ResourceMgr::GetInstance().LoadPrefabFromRes<RoleTitle>("Prefab/UI/RoleTitle");
//   ResourceMgr::GetInstance().Recycle(coin, false);

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "core/AtlasType.h"
#include "core/EffectName.h"
#include "core/PoolMgr.h"
#include "core/Singleton.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/base/Dictionary.h"
#include "engine/scene/GameObject.h"

class ResourceMgr : public Strake::Common::Singleton<ResourceMgr> {
  public:
    static constexpr std::string_view SpinePath = "Spine/";
    static constexpr std::string_view EffectPath = "Effects/";
    static constexpr std::string_view PrefabPath = "Prefab/";
    static constexpr std::string_view RoleResPath = "Prefab/Role/";
    static constexpr std::string_view PropResPath = "Prefab/Prop/";
    static constexpr std::string_view SceneOtherPath = "Prefab/Scene/";
    static constexpr std::string_view UIAtlasPath = "UIAtlas/";

    // What a load of T gives: a sprite atlas as it is (not pooled), else a pooled instance or the
    // T component of one.
    template <class T>
    using Loaded = std::conditional_t<std::is_same_v<T, engine::SpriteAtlas>,
                                      std::shared_ptr<const engine::SpriteAtlas>, T*>;

    void Init() override {}

    // T is engine::GameObject, a component type or engine::SpriteAtlas. None for a missing
    // resource, logged "obj == null<path>" and "Pool不存在<path>".
    template <class T>
    Loaded<T> LoadPrefabFromRes(const std::string& path) {
        if constexpr (std::is_same_v<T, engine::SpriteAtlas>) {
            if (PoolMgr::GetInstance().ExistsPool(path)) return nullptr;  // a template's key
            if (auto atlas = LoadAtlasFile(path)) return atlas;
            PoolMgr::GetInstance().GetObject(path);  // logs the missing pool
            return nullptr;
        } else {
            if (!PoolMgr::GetInstance().ExistsPool(path)) PoolTemplate(path);
            return Part<T>(PoolMgr::GetInstance().GetObject(path));
        }
    }

    // Loads the template in a later frame unless it is pooled already, then hands an instance (or
    // its T component, none when the load or the spawn failed) to the callback.
    template <class T>
    void LoadPrefabFromResObservable(const std::string& path, std::function<void(T*)> callback) {
        if (PoolMgr::GetInstance().ExistsPool(path)) {
            LoadPrefabFromResObservableFinish<T>(path, callback);
            return;
        }
        LoadTemplateAsync(path, [path, callback] {
            ResourceMgr::GetInstance().LoadPrefabFromResObservableFinish<T>(path, callback);
        });
    }
    template <class T>
    void LoadPrefabFromResObservableFinish(const std::string& path, const std::function<void(T*)>& callback) {
        T* loaded = Part<T>(PoolMgr::GetInstance().GetObject(path));
        if (callback) callback(loaded);
    }

    // The atlas of the type, loaded on the first request and kept (also when none was found).
    std::shared_ptr<const engine::SpriteAtlas> GetAtlas(AtlasType type);
    // The named sprite of the atlas; nullptr when the atlas or the sprite is missing (logged
    // once per atlas and name), or for an empty name (not logged: it names no picture).
    const engine::Sprite* LoadSprite(AtlasType type, const std::string& name);
    // A pooled instance of "Effects/<name>".
    engine::GameObject* LoadEffect(EffectName name);
    // "Prefab/Car/car_low_01" .. "Prefab/Car/car_low_12", drawn at random.
    std::string GetCarPath() const;
    std::string GetPoliceCarPath() const { return "Prefab/Car/car_low_06_jingche"; }

    // An instance of a live object standing as the template, from the pool of its name.
    engine::GameObject* Instantiate(const engine::GameObject& prefab);
    // Gives a pooled instance back: it goes under the pool object keeping its world position and
    // its local scale. changeParent is not used. Nothing for none.
    void Recycle(engine::Transform* instance, bool changeParent);
    void Recycle(engine::GameObject* instance, bool changeParent);
    // Recycle, then forget the pool key, so that the next load of the template makes a new entry.
    void RecyclePool(engine::GameObject* instance);

  private:
    template <class T>
    static T* Part(engine::GameObject* instance) {
        if constexpr (std::is_same_v<T, engine::GameObject>)
            return instance;
        else
            return instance ? instance->GetComponent<T>() : nullptr;
    }

    // Pools the template of the path; logs "obj == null<path>" when there is none.
    void PoolTemplate(const std::string& path);
    void LoadTemplateAsync(const std::string& path, std::function<void()> finish);
    std::shared_ptr<const engine::SpriteAtlas> LoadAtlasFile(const std::string& path);

    engine::Dictionary<AtlasType, std::shared_ptr<const engine::SpriteAtlas>> atlasDic;
    engine::HashSet<std::string> missingSprites_;  // logged already
};
