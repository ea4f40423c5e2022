/*
 * Builds one navigation mesh per agent type from the enabled floors and surfaces, and answers
 * position and path queries on it. Build collects the floor pieces, derives a key from them and
 * the type's settings, and takes each mesh from the cache or the builder. The public queries call
 * EnsureBuilt first, while Place and FindPath use whatever mesh is there. Each step moves the
 * agents, and OnUpdate afterwards checks the watches of those not walking and delivers reports.
 */
#include "engine/nav/NavMesh.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"
#include "engine/nav/NavMeshAgent.h"
#include "engine/nav/NavMeshFloor.h"
#include "engine/nav/NavMeshSurface.h"
#include "engine/platform/Platform.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

// The position in this list is the area's id, so Walkable is 0 and Not Walkable is 1.
constexpr const char* kBuiltInAreas[] = {"Walkable", "Not Walkable"};
constexpr float kNearHeight = 2.0f;

bool Finite(const Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Compares the turn at each corner in the XZ plane; height is ignored and either winding passes.
// The square (0,0), (1,0), (1,1), (0,1) gives a cross product of 1 at every corner, while an L
// shape has one corner of the opposite sign and fails.
bool Convex(const std::vector<Vector3>& outline) {
    float sign = 0;
    const size_t n = outline.size();
    for (size_t i = 0; i < n; ++i) {
        const Vector3& a = outline[i];
        const Vector3& b = outline[(i + 1) % n];
        const Vector3& c = outline[(i + 2) % n];
        const float cross = (b.x - a.x) * (c.z - b.z) - (b.z - a.z) * (c.x - b.x);
        // Points along a straight edge have no turn and are skipped; an outline with nothing but
        // such points leaves sign at 0 and is refused.
        if (std::abs(cross) < 1e-9f) continue;
        if (sign == 0)
            sign = cross;
        else if ((cross > 0) != (sign > 0))
            return false;
    }
    return sign != 0;
}

NavMeshBuildSettings Checked(const NavMeshSurface& s, int32_t id) {
    NavMeshBuildSettings out;
    out.agentTypeID = id;
    if (std::isfinite(s.agentRadius) && s.agentRadius >= 0) out.agentRadius = s.agentRadius;
    if (std::isfinite(s.agentHeight) && s.agentHeight > 0) out.agentHeight = s.agentHeight;
    const bool cellGiven = std::isfinite(s.cellSize) && s.cellSize >= 0.01f && s.cellSize <= 10.0f;
    out.cellSize = cellGiven ? s.cellSize : ChosenCellSize(out.agentRadius);
    if (out.agentRadius != s.agentRadius || out.agentHeight != s.agentHeight ||
        (!cellGiven && s.cellSize != 0))
        log::Warning("navigation surface '{}': bad radius, height or cell size; defaults used",
                     s.agentTypeName);
    return out;
}

// Everything a mesh is made from but the agent type: the pieces and the area names.
uint64_t FloorKey(const std::vector<NavMeshBuilder::Piece>& pieces, const std::vector<std::string>& areas) {
    NavMeshCache::Hasher hash;
    // Counts are hashed ahead of their lists, so moving a point from one piece to the next changes
    // the input even when the sequence of coordinates stays the same.
    hash.Int(NavMeshCache::kVersion).Int(static_cast<int64_t>(areas.size()));
    for (const std::string& area : areas)
        hash.Text(area);
    hash.Int(static_cast<int64_t>(pieces.size()));
    for (const NavMeshBuilder::Piece& piece : pieces) {
        hash.Int(piece.area).Int(static_cast<int64_t>(piece.outline.size()));
        for (const Vector3& p : piece.outline)
            hash.Float(p.x).Float(p.y).Float(p.z);
    }
    return hash.value();
}

// The agent type's id is left out, because it only reflects the order in which names were first
// seen; the same name and settings find the same cache entry under another id.
uint64_t TypeKey(uint64_t floorKey, const std::string& name, const NavMeshBuildSettings& s) {
    NavMeshCache::Hasher hash;
    hash.Int(static_cast<int64_t>(floorKey))
        .Text(name)
        .Float(s.agentRadius)
        .Float(s.agentHeight)
        .Float(s.cellSize);
    return hash.value();
}

// The cache in the platform's data folder; none when the store is kept in memory.
std::optional<NavMeshCache> CacheOfDataFolder() {
    const Platform* platform = Engine::Current().FindService<Platform>();
    if (!platform || !platform->device().DataFolder()) return std::nullopt;
    return NavMeshCache(*platform->device().DataFolder() / NavMeshCache::kFolderName);
}

}  // namespace

NavMesh::NavMesh() : areas_(std::begin(kBuiltInAreas), std::end(kBuiltInAreas)) {}
NavMesh::~NavMesh() = default;

NavMesh& NavMesh::Current() {
    return Engine::Current().Service<NavMesh>();
}

void NavMesh::RegisterComponentTypes() {
    NavMeshFloor::RegisterType();
    NavMeshSurface::RegisterType();
    NavMeshAgent::RegisterType();
}

// Finds the name or appends it, so an id stays the same across rebuilds. At the limit, known names
// are still found and only new ones give -1.
int32_t NavMesh::AreaOf(const std::string& name) {
    for (size_t i = 0; i < areas_.size(); ++i)
        if (areas_[i] == name) return static_cast<int32_t>(i);
    if (static_cast<int32_t>(areas_.size()) >= kMaxAreas) return -1;
    areas_.push_back(name);
    return static_cast<int32_t>(areas_.size() - 1);
}

// Adding a type can move the whole vector, so references and pointers into types_ must be fetched
// again after this call.
int32_t NavMesh::AgentTypeOf(const std::string& name) {
    for (size_t i = 0; i < types_.size(); ++i)
        if (types_[i].name == name) return static_cast<int32_t>(i);
    types_.push_back(AgentType{name, {}, nullptr});
    return static_cast<int32_t>(types_.size() - 1);
}

NavMesh::AgentType* NavMesh::TypeOf(int32_t agentTypeID) {
    if (agentTypeID < 0 || agentTypeID >= static_cast<int32_t>(types_.size())) return nullptr;
    return &types_[static_cast<size_t>(agentTypeID)];
}

std::vector<NavMeshBuilder::Piece> NavMesh::CollectPieces() {
    std::vector<NavMeshBuilder::Piece> pieces;
    for (const Ref<NavMeshFloor>& ref : floors_) {
        const NavMeshFloor* floor = ref.Get();
        if (!floor || !floor->isActiveAndEnabled()) continue;
        const std::string where = floor->transform().Path();
        // Runs before the outline is checked, so a floor that is then left out has still
        // registered its area name, which enters the floor key.
        const int32_t area = AreaOf(floor->area);
        if (area < 0) {
            log::Error("navigation floor '{}': area '{}' is one too many (at most {} areas)", where,
                       floor->area, kMaxAreas);
            continue;
        }
        NavMeshBuilder::Piece piece{floor->WorldOutline(), area};
        // The finite check must precede Convex: a NaN cross product is not skipped as straight,
        // and as `sign` it compares unequal to 0, so an outline of NaN points would pass as
        // convex.
        if (piece.outline.size() < 3 || !std::all_of(piece.outline.begin(), piece.outline.end(), Finite) ||
            !Convex(piece.outline)) {
            log::Warning("navigation floor '{}': the outline is not a convex polygon; left out", where);
            continue;
        }
        pieces.push_back(std::move(piece));
    }
    return pieces;
}

void NavMesh::Build() {
    dirty_ = false;
    ++builds_;
    // Every mesh goes first, while the types keep their ids. A type whose surface is gone or
    // disabled therefore ends without a mesh, and a mesh found in the loop below must come from an
    // earlier surface of this build. Pointers handed out by MeshOf end here.
    for (AgentType& type : types_)
        type.mesh.reset();
    std::vector<NavMeshBuilder::Piece> pieces = CollectPieces();
    const size_t pieceCount = pieces.size();
    // Computed after CollectPieces, which may add area names, and before the builder takes the
    // pieces.
    const uint64_t floorKey = FloorKey(pieces, areas_);
    const std::optional<NavMeshCache> cache = CacheOfDataFolder();
    NavMeshBuilder builder(std::move(pieces));
    for (const Ref<NavMeshSurface>& ref : surfaces_) {
        const NavMeshSurface* surface = ref.Get();
        if (!surface || !surface->isActiveAndEnabled()) continue;
        const int32_t id = AgentTypeOf(surface->agentTypeName);
        // Fetched after AgentTypeOf, which may have moved the types.
        AgentType& type = types_[static_cast<size_t>(id)];
        if (type.mesh) {
            log::Warning("navigation agent type '{}' is declared twice; the first is kept", type.name);
            continue;
        }
        type.settings = Checked(*surface, id);
        // LoadOrBuild raises this counter only for a cache hit, so comparing it afterwards tells
        // the log which way the mesh came.
        const uint64_t loadsBefore = cacheLoads_;
        type.mesh = LoadOrBuild(type, TypeKey(floorKey, type.name, type.settings), cache, builder);
        if (type.mesh)
            log::Info("navigation mesh '{}' {}: {} polygons from {} floor pieces", type.name,
                      cacheLoads_ > loadsBefore ? "loaded from the cache" : "built", type.mesh->PolyCount(),
                      pieceCount);
    }
}

std::unique_ptr<NavMeshData> NavMesh::LoadOrBuild(const AgentType& type, uint64_t key,
                                                  const std::optional<NavMeshCache>& cache,
                                                  NavMeshBuilder& builder) {
    // The grid is what a cached tile is loaded against; without one the cache is not asked, but
    // the build is still tried.
    const std::optional<NavMeshTileGrid> grid = builder.GridFor(type.settings);
    if (cache && grid) {
        if (std::vector<unsigned char> tile = cache->Load(type.name, key, *grid); !tile.empty()) {
            // A cached tile that does not make a mesh is no error: control falls through to a
            // fresh build, which is stored under the same key.
            if (auto mesh = NavMeshData::FromTile(std::move(tile), type.name)) {
                ++cacheLoads_;
                return mesh;
            }
        }
    }
    std::vector<unsigned char> tile = builder.Build(type.settings, type.name);
    if (tile.empty()) return nullptr;
    ++meshBuilds_;
    // Stored before the mesh takes the bytes: Detour writes its links into them.
    if (cache) cache->Store(type.name, key, tile);
    return NavMeshData::FromTile(std::move(tile), type.name);
}

void NavMesh::OnStep() {
    // Agents need the meshes in place before they step.
    EnsureBuilt();
    NavMeshAgent::StepAll(*this, Engine::Current().time().deltaTime);
}

// An agent that stops walking is no longer looked at in its step, so its watch, if it has one,
// moves to the pass in OnUpdate.
void NavMesh::LeaveStep(NavMeshAgent& agent) {
    agent.walking_ = false;
    if (agent.watch_) LookInReportPass(agent);
}

void NavMesh::LookInReportPass(NavMeshAgent& agent) {
    // The flag keeps an agent from being listed twice; OnUpdate clears it on removal so the agent
    // can be added again.
    if (agent.inPassList_) return;
    agent.inPassList_ = true;
    passWatched_.emplace_back(&agent);
}

void NavMesh::OnUpdate() {
    if (passWatched_.empty() && reports_.empty()) return;
    // Agents that do not step (a walking one is looked at in its step), and changed watches.
    for (size_t i = 0; i < passWatched_.size();) {
        NavMeshAgent* agent = passWatched_[i].Get();
        if (agent && agent->LookInPass()) {
            ++i;
            continue;
        }
        if (agent) agent->inPassList_ = false;
        // Fills the gap with the last entry and leaves i where it is, so the moved entry is looked
        // at next. With three agents and the second leaving, the third is checked at index 1.
        passWatched_[i] = passWatched_.back();
        passWatched_.pop_back();
    }
    if (reports_.empty()) return;
    // Watches found true by a report's callback wait for the next pass.
    reporting_.swap(reports_);
    // Removal above shuffles the list, so sorting by id gives callbacks an order that does not
    // depend on it.
    std::sort(reporting_.begin(), reporting_.end(),
              [](const WatchReport& a, const WatchReport& b) { return a.id < b.id; });
    for (const WatchReport& report : reporting_)
        if (NavMeshAgent* agent = report.agent.Get()) agent->Report(report.id);
    // Must be empty before the next swap, or these reports would land in reports_ and be delivered
    // again.
    reporting_.clear();
}

// Unlike AreaOf, an unknown name is not registered: a query must not use up an area id.
int32_t NavMesh::GetAreaFromName(std::string_view areaName) {
    EnsureBuilt();
    for (size_t i = 0; i < areas_.size(); ++i)
        if (areas_[i] == areaName) return static_cast<int32_t>(i);
    return -1;
}

int32_t NavMesh::GetSettingsCount() {
    EnsureBuilt();
    return static_cast<int32_t>(types_.size());
}

NavMeshBuildSettings NavMesh::GetSettingsByIndex(int32_t index) {
    EnsureBuilt();
    const AgentType* type = TypeOf(index);
    return type ? type->settings : NavMeshBuildSettings{-1};
}

std::string NavMesh::GetSettingsNameFromID(int32_t agentTypeID) {
    EnsureBuilt();
    const AgentType* type = TypeOf(agentTypeID);
    return type ? type->name : std::string();
}

int32_t NavMesh::GetAgentTypeIDFromName(std::string_view agentTypeName) {
    EnsureBuilt();
    for (size_t i = 0; i < types_.size(); ++i)
        if (types_[i].name == agentTypeName) return static_cast<int32_t>(i);
    return -1;
}

// The mesh stays owned by its agent type and is replaced by the next Build, so the pointer should
// not be kept. Null means an unknown id or a type without a mesh.
const NavMeshData* NavMesh::MeshOf(int32_t agentTypeID) {
    EnsureBuilt();
    const AgentType* type = TypeOf(agentTypeID);
    return type ? type->mesh.get() : nullptr;
}

std::optional<NavMeshHit> NavMesh::SamplePosition(int32_t agentTypeID, const Vector3& position,
                                                  float maxDistance, int32_t areaMask) {
    const NavMeshData* mesh = MeshOf(agentTypeID);
    // Written as a negated comparison so that a NaN distance is refused along with negative ones.
    if (!mesh || !Finite(position) || !(maxDistance >= 0)) return std::nullopt;
    auto hit = mesh->Nearest(position, Vector3(maxDistance), areaMask);
    // The search reaches maxDistance along each axis, so a hit towards a corner can lie farther
    // away: with 2, an offset of (2, 2, 2) is 3.46 away.
    if (hit && hit->distance > maxDistance) return std::nullopt;
    return hit;
}

// `path` is overwritten in every case, also on failure. Any status other than PathInvalid counts
// as success, so callers who need more must read the status.
bool NavMesh::CalculatePath(int32_t agentTypeID, const Vector3& source, const Vector3& target,
                            int32_t areaMask, NavMeshPath& path) {
    EnsureBuilt();
    if (!Finite(source) || !Finite(target)) {
        log::Warning("navigation path query with a position that is not a number");
        path = NavMeshPath{};
        return false;
    }
    path = FindPath(agentTypeID, source, target, areaMask);
    return path.status != NavMeshPathStatus::PathInvalid;
}

std::optional<NavMeshHit> NavMesh::Place(int32_t agentTypeID, const Vector3& position) {
    const AgentType* type = TypeOf(agentTypeID);
    if (!type || !type->mesh) return std::nullopt;
    // The reach grows with the agent, because the mesh ends about a radius short of the floor's
    // edge; a radius of 0.5 searches 1.0 sideways and kNearHeight in height.
    const float r = type->settings.agentRadius + 0.5f;
    return type->mesh->Nearest(position, Vector3(r, kNearHeight, r), AllAreas);
}

NavMeshPath NavMesh::FindPath(int32_t agentTypeID, const Vector3& start, const Vector3& target,
                              int32_t areaMask) {
    const AgentType* type = TypeOf(agentTypeID);
    if (!type || !type->mesh) return {};
    const NavMeshBuildSettings& s = type->settings;
    const float r = s.agentRadius + 0.5f;
    // A target at a wall is as far from the mesh as the floor was shrunk, plus a cell of outline.
    const float tolerance = std::ceil(s.agentRadius / s.cellSize) * s.cellSize + s.cellSize;
    return type->mesh->FindPath(start, target, areaMask, Vector3(r, kNearHeight, r), tolerance);
}

}  // namespace engine
