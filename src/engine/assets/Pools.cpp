/*
 * Hands out and takes back instances of templates. A record for each instance, keyed by its
 * handle, says which pool it belongs to, whether it is out and where it sits in the spawned list,
 * and it has to change in step with the pool's two lists. An instance destroyed elsewhere leaves a
 * dead reference and its record behind; TakeSpare and Prune drop them when they come across them.
 * Despawn may set a time for culling, and OnUpdate runs the pass once game time reaches it.
 */
#include "engine/assets/Pools.h"

#include <algorithm>

#include "engine/assets/Assets.h"
#include "engine/base/Log.h"

namespace engine {

void Pools::Open(Options options) {
    options_ = std::move(options);
    if (GameObject* existing = poolObject_.Get()) {
        existing->SetName(options_.name);
    } else {
        GameObject& go = GameObject::Create(options_.name);
        poolObject_ = Ref<GameObject>(go);
    }
    if (options_.persistent) DontDestroyOnLoad(*poolObject_);
}

GameObject& Pools::PoolObject() {
    // Opening again uses the options stored last, so a pool object that was destroyed comes back
    // with the same name and settings.
    if (!IsOpen()) Open(options_);
    return *poolObject_;
}

bool Pools::CreatePool(std::string name, std::shared_ptr<const Template> source, PoolSettings settings) {
    if (!source || byName_.count(name)) return false;
    // Pools are not removed, so this index stays good for the name map and for the records of the
    // pool's instances.
    const size_t index = pools_.size();
    auto pool = std::make_unique<Pool>();
    pool->name = name;
    pool->source = std::move(source);
    pool->settings = settings;
    pools_.push_back(std::move(pool));
    byName_.emplace(std::move(name), index);
    // `name` has been moved into the map by now, so the pool's own copy is used.
    if (settings.preloadAmount > 0) Preload(pools_[index]->name, settings.preloadAmount);
    return true;
}

bool Pools::CreatePool(std::string name, const GameObject& original, PoolSettings settings) {
    if (byName_.count(name)) return false;
    return CreatePool(std::move(name), Engine::Current().Service<Assets>().Capture(original), settings);
}

Pools::Pool* Pools::FindPool(std::string_view name) {
    auto it = byName_.find(std::string(name));
    return it == byName_.end() ? nullptr : pools_[it->second].get();
}

int32_t Pools::Total(const Pool& pool) const {
    return static_cast<int32_t>(pool.spawned.size() + pool.spares.size());
}

// The new instance is recorded as not spawned but stands in neither list yet: the caller has to
// add it to one, as Spawn and Preload do.
GameObject& Pools::MakeInstance(size_t poolIndex) {
    Pool& pool = *pools_[poolIndex];
    GameObject& go =
        Engine::Current().Service<Assets>().Instantiate(*pool.source, &PoolObject().transform(), false);
    members_[Key(go.Handle())] = Member{poolIndex, false, 0};
    return go;
}

GameObject* Pools::TakeSpare(Pool& pool) {
    while (!pool.spares.empty()) {
        Ref<GameObject> spare = pool.spares.front();
        pool.spares.pop_front();
        if (GameObject* go = spare.Get()) return go;
        // The id can still be read from a dead reference, which is how the record is found.
        members_.erase(Key(spare.Id()));
    }
    return nullptr;
}

// Fills the gap with the last entry instead of shifting the rest. With A, B, C and index 0, C
// moves to slot 0 and its record gets index 0. The removed instance's own record is left to the
// caller.
void Pools::RemoveSpawned(Pool& pool, size_t index) {
    if (index + 1 != pool.spawned.size()) {
        pool.spawned[index] = pool.spawned.back();
        members_[Key(pool.spawned[index].Id())].index = index;
    }
    pool.spawned.pop_back();
}

void Pools::Prune(Pool& pool) {
    // Going backwards means the entry that RemoveSpawned moves into slot i has already been
    // checked. An empty list ends the loop at once.
    for (size_t i = pool.spawned.size(); i-- > 0;) {
        if (pool.spawned[i] != nullptr) continue;
        members_.erase(Key(pool.spawned[i].Id()));
        RemoveSpawned(pool, i);
    }
    std::erase_if(pool.spares, [&](const Ref<GameObject>& spare) {
        if (spare != nullptr) return false;
        members_.erase(Key(spare.Id()));
        return true;
    });
}

GameObject* Pools::Spawn(std::string_view name, Transform* parent, std::optional<Vector3> position,
                         std::optional<Quaternion> rotation) {
    Pool* pool = FindPool(name);
    if (!pool) {
        log::Warning("there is no pool '{}'", name);
        return nullptr;
    }
    if (parent && !parent->Alive()) {
        log::Warning("'{}' is spawned under the pool object: its parent is destroyed", name);
        parent = nullptr;
    }
    GameObject* go = TakeSpare(*pool);
    if (!go) {
        const int32_t limit = pool->settings.limitAmount;
        // Destroyed instances count towards the total until they are pruned. With a limit of 3 and
        // three out, one of them destroyed, the total drops to 2 and a new instance can be made.
        if (limit > 0 && Total(*pool) >= limit) Prune(*pool);
        if (limit > 0 && Total(*pool) >= limit) {
            if (!pool->warnedLimit) log::Warning("pool '{}' is at its limit of {} instances", name, limit);
            pool->warnedLimit = true;
            return nullptr;
        }
        go = &MakeInstance(byName_.at(pool->name));
    }
    Member& member = members_[Key(go->Handle())];
    member.spawned = true;
    member.index = pool->spawned.size();
    pool->spawned.emplace_back(go);

    go->BeginNewLife();
    Transform& t = go->transform();
    t.SetParent(parent ? parent : &PoolObject().transform(), false);
    const TransformData& pose = pool->source->root().transform;
    // The template's local pose goes first and the given world values after it, so a position
    // given alone keeps the template's rotation.
    t.SetLocalPosition(pose.position);
    t.SetLocalRotation(pose.rotation);
    if (position) t.SetPosition(*position);
    if (rotation) t.SetRotation(*rotation);
    if (options_.matchPoolScale) t.SetLocalScale({1, 1, 1});
    // Activation comes last, so whatever it triggers finds the instance already recorded, placed
    // and in its new life.
    go->SetActive(true);
    return go;
}

bool Pools::Despawn(GameObject& object) {
    if (!object.Alive()) return false;
    const uint64_t key = Key(object.Handle());
    auto it = members_.find(key);
    if (it == members_.end()) {
        log::Warning("'{}' was not spawned from a pool", object.name());
        return false;
    }
    Pool& pool = *pools_[it->second.pool];
    if (!it->second.spawned) {
        log::Warning("'{}' is already back in pool '{}'", object.name(), pool.name);
        return false;
    }
    // The record changes before SetActive runs, so a second Despawn of the same object from within
    // its deactivation finds it already back and stops.
    it->second.spawned = false;
    RemoveSpawned(pool, it->second.index);

    Transform& t = object.transform();
    const Vector3 scale = t.localScale();
    object.SetActive(false);
    if (!object.Alive()) {  // destroyed by its own OnDisable
        // The instance is in neither list at this point, so its record is all that is left to
        // remove.
        members_.erase(key);
        return true;
    }
    // Its life ends as with a destroy: nothing bound to it (timers, tweens, handlers, clip and
    // arrival callbacks) fires while it waits or in its next life. Its OnDisable still ran in it.
    object.BeginNewLife();
    t.SetParent(&PoolObject().transform(), true);
    // Puts back the local scale read before the object was deactivated and moved, so the new
    // parent does not change it.
    t.SetLocalScale(scale);
    pool.spares.emplace_back(&object);
    const PoolSettings& s = pool.settings;
    // A pass already due is not put off by later despawns. With cullAbove 5 and a delay of 60, the
    // sixth spare at time 100 sets the pass to 160, and a seventh at 120 leaves it there.
    if (s.cullDespawned && pool.cullAt < 0 && static_cast<int32_t>(pool.spares.size()) > s.cullAbove) {
        pool.cullAt = Engine::Current().time().time + s.cullDelay;
        nextCull_ = std::min(nextCull_, pool.cullAt);
    }
    return true;
}

bool Pools::IsSpawned(const GameObject& object) const {
    auto it = members_.find(Key(object.Handle()));
    return it != members_.end() && it->second.spawned;
}

void Pools::Preload(std::string_view name, int32_t count) {
    Pool* pool = FindPool(name);
    if (!pool) return;
    // `count` covers instances that are out as well as spares, so the dead ones must go first.
    // With three out, no spares and a count of 5, two are made.
    Prune(*pool);
    const size_t index = byName_.at(pool->name);
    const int32_t limit = pool->settings.limitAmount;
    while (Total(*pool) < count && (limit <= 0 || Total(*pool) < limit))
        pool->spares.emplace_back(&MakeInstance(index));
}

Pools::Counts Pools::CountOf(std::string_view name) {
    Pool* pool = FindPool(name);
    if (!pool) return {};
    Prune(*pool);
    return {static_cast<int32_t>(pool->spawned.size()), static_cast<int32_t>(pool->spares.size())};
}

void Pools::Cull(Pool& pool, double now) {
    Prune(pool);
    const PoolSettings& s = pool.settings;
    // With 10 spares, cullAbove 2 and 5 per pass, the first pass leaves 5 and sets another, which
    // destroys 3 and leaves none due.
    for (int32_t culled = 0; culled<s.cullMaxPerPass&& static_cast<int32_t>(pool.spares.size())> s.cullAbove;
         ++culled) {
        Ref<GameObject> spare = pool.spares.front();
        pool.spares.pop_front();
        members_.erase(Key(spare.Id()));
        Destroy(spare.Get());
    }
    pool.cullAt = static_cast<int32_t>(pool.spares.size()) > s.cullAbove ? now + s.cullDelay : -1;
}

void Pools::OnUpdate() {
    const double now = Engine::Current().time().time;
    if (now < nextCull_) return;
    // The earliest time is worked out afresh from the pools. Cull may move a pool's time on or
    // clear it, so it is read again after the call.
    nextCull_ = kNoCull;
    for (auto& pool : pools_) {
        if (pool->cullAt >= 0 && now >= pool->cullAt) Cull(*pool, now);
        if (pool->cullAt >= 0) nextCull_ = std::min(nextCull_, pool->cullAt);
    }
}

}  // namespace engine
