#pragma once
// The navigation meshes of the running engine and the step that moves the agents on them.
//
// Meshes: one per agent type that a NavMeshSurface of the scene declares, built with Recast from
// the active NavMeshFloor pieces, or loaded from the cache in the platform's data folder when one
// was built there from the same pieces, areas and settings (see NavMeshCache).
// Building is lazy: the first query or navigation step after a surface or piece was enabled or
// disabled rebuilds every mesh (so a loaded scene gets its meshes once, whole); Build rebuilds at
// once. Agents on an older build place themselves again.
// Areas: "Walkable" 0, "Not Walkable" 1, then the names the pieces use, in the order first seen,
// at most 16 in all. An area mask has bit (1 << id) set for every area it allows.
// Agents move in the navigation step (OnStep), in the order they were enabled. Only agents with
// something to do are visited (see NavMeshAgent::Rests): one standing without a walk, or stopped
// on a planned path, costs the step nothing until a setter, a warp or a destination wakes it.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/nav/NavMeshBuilder.h"
#include "engine/nav/NavMeshCache.h"
#include "engine/nav/NavMeshData.h"
#include "engine/nav/NavMeshPath.h"
#include "engine/scene/Engine.h"

namespace engine {

class NavMeshAgent;
class NavMeshFloor;
class NavMeshSurface;

class NavMesh final : public EngineService {
  public:
    static constexpr int32_t AllAreas = -1;
    static constexpr int32_t kMaxAreas = 16;

    NavMesh();
    ~NavMesh() override;

    static NavMesh& Current();
    // Registers NavMeshFloor, NavMeshSurface and NavMeshAgent with the component registry (before
    // scenes that carry them are loaded).
    static void RegisterComponentTypes();

    ServiceOrder Order() const override { return ServiceOrder::Navigation; }
    void OnStep() override;
    // The report pass of the agents' reach watches (see NavMeshAgent::WatchWithin): last in the
    // update, so that the reports come before the late update's streams.
    void OnUpdate() override;

    // Rebuilds every agent type's mesh now (after floor pieces were moved or edited).
    void Build();
    // Rebuilds at the next use.
    void MarkDirty() { dirty_ = true; }
    // Counts the builds so far.
    uint64_t buildCount() const { return builds_; }
    // Counts the agent types' meshes built with Recast and those loaded from the cache.
    uint64_t meshBuildCount() const { return meshBuilds_; }
    uint64_t cacheLoadCount() const { return cacheLoads_; }
    // Counts the agents the navigation step visits.
    size_t steppingCount() const { return walking_.size(); }

    // The id of an area name, or -1.
    int32_t GetAreaFromName(std::string_view areaName);
    // Agent types: GetSettingsByIndex(i).agentTypeID is i.
    int32_t GetSettingsCount();
    NavMeshBuildSettings GetSettingsByIndex(int32_t index);
    // The name of an agent type, or empty.
    std::string GetSettingsNameFromID(int32_t agentTypeID);
    // The id of an agent type name, or -1.
    int32_t GetAgentTypeIDFromName(std::string_view agentTypeName);

    // The nearest point of the mesh within `maxDistance`, in an area of `areaMask`.
    std::optional<NavMeshHit> SamplePosition(int32_t agentTypeID, const Vector3& position, float maxDistance,
                                             int32_t areaMask);
    // A path between two points (see NavMeshPathStatus); true unless it is invalid.
    bool CalculatePath(int32_t agentTypeID, const Vector3& source, const Vector3& target, int32_t areaMask,
                       NavMeshPath& path);
    // The built mesh of an agent type, or nullptr.
    const NavMeshData* MeshOf(int32_t agentTypeID);

  private:
    friend class NavMeshAgent;
    friend class NavMeshFloor;
    friend class NavMeshSurface;

    struct AgentType {
        std::string name;
        NavMeshBuildSettings settings;
        std::unique_ptr<NavMeshData> mesh;
    };

    void EnsureBuilt() {
        if (dirty_) Build();
    }
    int32_t AreaOf(const std::string& name);
    int32_t AgentTypeOf(const std::string& name);
    std::vector<NavMeshBuilder::Piece> CollectPieces();
    // The type's mesh from the cache under `key`, or else built (and then cached).
    std::unique_ptr<NavMeshData> LoadOrBuild(const AgentType& type, uint64_t key,
                                             const std::optional<NavMeshCache>& cache,
                                             NavMeshBuilder& builder);
    // The point an agent of this type stands on, near `position`, in any area: an agent standing
    // where its mask no longer allows can still walk away.
    std::optional<NavMeshHit> Place(int32_t agentTypeID, const Vector3& position);
    NavMeshPath FindPath(int32_t agentTypeID, const Vector3& start, const Vector3& target, int32_t areaMask);
    AgentType* TypeOf(int32_t agentTypeID);

    // An agent whose watch the report pass looks at: it does not step, or its watch changed.
    void LookInReportPass(NavMeshAgent& agent);
    // The agent no longer steps (its entry is taken out by the caller).
    void LeaveStep(NavMeshAgent& agent);

    template <class T>
    static void Forget(std::vector<Ref<T>>& list, const T& item) {
        std::erase_if(list, [&](const Ref<T>& r) { return r == nullptr || r.Get() == &item; });
    }

    std::vector<std::string> areas_;
    std::vector<AgentType> types_;
    std::vector<Ref<NavMeshFloor>> floors_;
    std::vector<Ref<NavMeshSurface>> surfaces_;
    // The agents the step visits, in the order they were enabled (kept beside each, so that a
    // waking agent finds its place without reading the others). An agent is here only while it
    // is enabled: disabling (and destroying) takes it out, so the step needs no handle check.
    struct Walker {
        uint64_t order = 0;
        NavMeshAgent* agent = nullptr;
    };
    std::vector<Walker> walking_;
    uint64_t agentsEnabled_ = 0;
    // Reach watches: the agents the report pass looks at, and the watches found true, to be told
    // (by the watch's number, the order they were set in).
    struct WatchReport {
        uint64_t id;
        Ref<NavMeshAgent> agent;
    };
    std::vector<Ref<NavMeshAgent>> passWatched_;
    std::vector<WatchReport> reports_;
    std::vector<WatchReport> reporting_;
    uint64_t watchesSet_ = 0;
    bool dirty_ = false;
    uint64_t builds_ = 0;
    uint64_t meshBuilds_ = 0;
    uint64_t cacheLoads_ = 0;
};

}  // namespace engine
