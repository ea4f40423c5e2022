#pragma once
// Object pools keyed by template name. Instances are made from a template, handed out by Spawn and
// taken back by Despawn: spares wait inactive under the pool object, keeping their local scale.
// Every spawn starts a new life on the object and its children (GameObject::life) and every despawn
// ends it, exactly as a destroy would for what was bound to that life; an instance destroyed while
// out of the pool is simply forgotten.

#include <deque>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/scene/Engine.h"

namespace engine {

struct PoolSettings {
    int32_t preloadAmount = 0;  // instances made when the pool is created
    int32_t limitAmount = 0;    // most instances at once, out and spare; 0 is no limit
    bool cullDespawned = false;
    int32_t cullAbove = 0;    // spares that culling keeps
    float cullDelay = 60.0f;  // game seconds between culling passes
    int32_t cullMaxPerPass = 5;
};

class Pools final : public EngineService {
  public:
    ServiceOrder Order() const override { return ServiceOrder::Pools; }
    struct Options {
        std::string name = "Pools";
        bool persistent = true;       // the pool object survives scene loads
        bool matchPoolScale = false;  // a spawned instance gets local scale 1
    };
    struct Counts {
        int32_t spawned = 0;
        int32_t spares = 0;
    };

    // Creates the pool object (or renames it and takes the new options when it exists).
    void Open(Options options);
    bool IsOpen() const { return poolObject_ != nullptr; }
    // The object that holds the spares; opened with the default options on first use.
    GameObject& PoolObject();

    // False, changing nothing, when a pool of that name exists.
    bool CreatePool(std::string name, std::shared_ptr<const Template> source, PoolSettings settings = {});
    // A pool of copies of a live object (its state now).
    bool CreatePool(std::string name, const GameObject& original, PoolSettings settings = {});
    bool HasPool(std::string_view name) const { return byName_.count(std::string(name)) > 0; }

    // An instance under `parent` (the pool object when none), active, at the given world pose or
    // else at the template's local pose. nullptr when there is no such pool or it is at its limit.
    GameObject* Spawn(std::string_view name, Transform* parent = nullptr,
                      std::optional<Vector3> position = {}, std::optional<Quaternion> rotation = {});
    // Takes an instance back. False (and a warning) for an object that is not out of a pool,
    // such as one returned twice.
    bool Despawn(GameObject& object);
    bool IsSpawned(const GameObject& object) const;
    // Makes spares until the pool holds `count` instances (within its limit).
    void Preload(std::string_view name, int32_t count);
    Counts CountOf(std::string_view name);

    void OnUpdate() override;

  private:
    struct Pool {
        std::string name;
        std::shared_ptr<const Template> source;
        PoolSettings settings;
        std::vector<Ref<GameObject>> spawned;
        std::deque<Ref<GameObject>> spares;  // oldest first
        double cullAt = -1;                  // game time of the next culling pass; -1 none due
        bool warnedLimit = false;
    };
    struct Member {
        size_t pool;
        bool spawned;
        size_t index;  // in the pool's spawned list
    };

    static uint64_t Key(detail::HandleId id) {
        return (static_cast<uint64_t>(id.slot) << 32) | id.generation;
    }
    Pool* FindPool(std::string_view name);
    GameObject* TakeSpare(Pool& pool);
    GameObject& MakeInstance(size_t poolIndex);
    void RemoveSpawned(Pool& pool, size_t index);
    void Prune(Pool& pool);
    int32_t Total(const Pool& pool) const;
    void Cull(Pool& pool, double now);

    Options options_;
    Ref<GameObject> poolObject_;
    // The earliest culling pass due in any pool: a frame before it looks at no pool.
    double nextCull_ = kNoCull;
    static constexpr double kNoCull = std::numeric_limits<double>::infinity();
    std::vector<std::unique_ptr<Pool>> pools_;
    std::unordered_map<std::string, size_t> byName_;
    std::unordered_map<uint64_t, Member> members_;
};

}  // namespace engine
