#include "engine/nav/NavMeshAgent.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "engine/assets/ComponentTypes.h"
#include "engine/base/Log.h"
#include "engine/nav/NavMesh.h"
#include "engine/scene/Transform.h"

namespace engine {
namespace {

// Farther than this from where the agent left its object, the object was moved by something else.
constexpr float kMovedEpsilon = 1e-3f;

bool Finite(const Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace

const EnumTable<ObstacleAvoidanceType>& EnumNames(ObstacleAvoidanceType) {
    using enum ObstacleAvoidanceType;
    static const EnumTable<ObstacleAvoidanceType> table{
        "ObstacleAvoidanceType",
        {{NoObstacleAvoidance, "NoObstacleAvoidance"},
         {LowQualityObstacleAvoidance, "LowQualityObstacleAvoidance"},
         {MedQualityObstacleAvoidance, "MedQualityObstacleAvoidance"},
         {GoodQualityObstacleAvoidance, "GoodQualityObstacleAvoidance"},
         {HighQualityObstacleAvoidance, "HighQualityObstacleAvoidance"}}};
    return table;
}

void NavMeshAgent::RegisterType() {
    ComponentTypes::Register<NavMeshAgent>("NavMeshAgent", [](Fields<NavMeshAgent>& f) {
        f.Add("agentTypeID", &NavMeshAgent::agentTypeID_);
        f.Add("areaMask", &NavMeshAgent::areaMask_);
        f.Add("speed", &NavMeshAgent::speed_);
        f.Add("acceleration", &NavMeshAgent::acceleration_);
        f.Add("angularSpeed", &NavMeshAgent::angularSpeed_);
        f.Add("radius", &NavMeshAgent::radius_);
        f.Add("height", &NavMeshAgent::height_);
        f.Add("stoppingDistance", &NavMeshAgent::stoppingDistance_);
        f.Add("autoBraking", &NavMeshAgent::autoBraking_);
        f.Add("obstacleAvoidanceType", &NavMeshAgent::obstacleAvoidanceType_);
    });
}

void NavMeshAgent::agentTypeID(int32_t id) {
    if (id == agentTypeID_) return;
    agentTypeID_ = id;
    placed_ = false;
}

void NavMeshAgent::areaMask(int32_t mask) {
    if (mask == areaMask_) return;
    areaMask_ = mask;
    if (hasDestination_) pathPending_ = true;  // planned again with the new areas
}

void NavMeshAgent::isStopped(bool stopped) {
    isStopped_ = stopped;
    if (stopped) {
        currentSpeed_ = 0;
        velocity_ = Vector3(0);
    }
}

void NavMeshAgent::OnEnable() {
    enableOrder_ = ++NavMesh::Current().agentsEnabled_;
    placed_ = false;
    warnedOffMesh_ = false;
}

void NavMeshAgent::OnDisable() {
    if (NavMesh* mesh = Engine::Current().FindService<NavMesh>(); mesh && walking_)
        NavMesh::Forget(mesh->walking_, *this);
    walking_ = false;
    placed_ = false;
    ClearPath();
}

void NavMeshAgent::ClearPath() {
    hasDestination_ = false;
    pathPending_ = false;
    pathStatus_ = NavMeshPathStatus::PathInvalid;
    corners_.clear();
    lengthFrom_.clear();
    nextCorner_ = 0;
    currentSpeed_ = 0;
    velocity_ = Vector3(0);
}

bool NavMeshAgent::Sync() {
    if (!isActiveAndEnabled()) {
        placed_ = false;
        return false;
    }
    return SyncActive(NavMesh::Current());
}

void NavMeshAgent::NoteObjectPosition(const Vector3& at) {
    objectPosition_ = at;
    objectPositionAt_ = Transform::PoseClock();
}

bool NavMeshAgent::SyncActive(NavMesh& mesh) {
    mesh.EnsureBuilt();
    const bool sameBuild = placed_ && placedBuild_ == mesh.buildCount();
    // Not moved since it was last looked at: the test below would find the same position.
    if (sameBuild && transform().PoseUnchangedSince(objectPositionAt_)) return true;
    const Vector3 at = transform().position();
    if (sameBuild && math::Distance(at, objectPosition_) <= kMovedEpsilon) return true;
    placed_ = false;
    if (!Finite(at)) {
        if (!warnedOffMesh_)
            log::Warning("navigation agent '{}': its position is not a number", transform().Path());
        warnedOffMesh_ = true;
        return false;
    }
    const auto hit = mesh.Place(agentTypeID_, at);
    if (!hit) return false;
    placed_ = true;
    placedBuild_ = mesh.buildCount();
    position_ = hit->position;
    NoteObjectPosition(at);
    warnedOffMesh_ = false;
    if (hasDestination_) pathPending_ = true;  // planned again from here
    return true;
}

bool NavMeshAgent::isOnNavMesh() {
    return Sync();
}

float NavMeshAgent::remainingDistance() const {
    if (pathPending_) return std::numeric_limits<float>::infinity();
    if (nextCorner_ >= corners_.size()) return 0;
    return math::Distance(position_, corners_[nextCorner_]) + lengthFrom_[nextCorner_];
}

Vector3 NavMeshAgent::destination() const {
    if (hasDestination_) return destination_;
    return placed_ ? position_ : transform().position();
}

bool NavMeshAgent::SetDestination(const Vector3& target) {
    if (!Finite(target)) {
        log::Warning("navigation agent '{}': the destination is not a number", transform().Path());
        return false;
    }
    if (!Sync()) {
        if (!warnedOffMesh_)
            log::Warning("navigation agent '{}' is not on a navigation mesh: destination refused",
                         transform().Path());
        warnedOffMesh_ = true;
        return false;
    }
    destination_ = target;
    hasDestination_ = true;
    pathPending_ = true;
    StartWalking();
    return true;
}

void NavMeshAgent::StartWalking() {
    if (walking_) return;
    walking_ = true;
    auto& list = NavMesh::Current().walking_;
    const auto at = std::find_if(list.begin(), list.end(), [&](const Ref<NavMeshAgent>& r) {
        const NavMeshAgent* other = r.Get();
        return other && other->enableOrder_ > enableOrder_;
    });
    list.insert(at, Ref<NavMeshAgent>(this));
}

bool NavMeshAgent::Warp(const Vector3& position) {
    if (!Finite(position)) {
        log::Warning("navigation agent '{}': warp to a position that is not a number", transform().Path());
        return false;
    }
    if (!isActiveAndEnabled()) return false;
    NavMesh& mesh = NavMesh::Current();
    mesh.EnsureBuilt();
    const auto hit = mesh.Place(agentTypeID_, position);
    if (!hit) return false;
    position_ = hit->position;
    transform().SetPosition(position_);
    NoteObjectPosition(transform().position());
    placed_ = true;
    placedBuild_ = mesh.buildCount();
    warnedOffMesh_ = false;
    currentSpeed_ = 0;
    velocity_ = Vector3(0);
    if (hasDestination_) pathPending_ = true;
    return true;
}

bool NavMeshAgent::CalculatePath(const Vector3& target, NavMeshPath& path) {
    path = NavMeshPath{};
    if (!Finite(target)) {
        log::Warning("navigation agent '{}': path to a position that is not a number", transform().Path());
        return false;
    }
    if (!Sync()) return false;
    path = NavMesh::Current().FindPath(agentTypeID_, position_, target, areaMask_);
    return path.status != NavMeshPathStatus::PathInvalid;
}

void NavMeshAgent::Plan() {
    pathPending_ = false;
    NavMeshPath path = NavMesh::Current().FindPath(agentTypeID_, position_, destination_, areaMask_);
    pathStatus_ = path.status;
    corners_ = std::move(path.corners);
    lengthFrom_.assign(corners_.size(), 0.0f);
    for (size_t i = corners_.size(); i-- > 1;)
        lengthFrom_[i - 1] = lengthFrom_[i] + math::Distance(corners_[i - 1], corners_[i]);
    nextCorner_ = std::min<size_t>(1, corners_.size());  // corner 0 is where the agent stands
}

void NavMeshAgent::Step(NavMesh& mesh, float dt) {
    if (!hasDestination_) return;  // idle agents cost nothing
    // In the step's list an agent is active and enabled: disabling takes it out.
    if (!SyncActive(mesh)) {
        currentSpeed_ = 0;
        velocity_ = Vector3(0);
        return;
    }
    if (pathPending_) Plan();
    if (isStopped_ || !(dt > 0)) {
        velocity_ = Vector3(0);
        return;
    }
    Advance(dt);
}

void NavMeshAgent::Advance(float dt) {
    const float toGo = remainingDistance() - std::max(0.0f, stoppingDistance_);
    if (nextCorner_ >= corners_.size() || toGo <= 0) {
        currentSpeed_ = 0;
        velocity_ = Vector3(0);
        return;
    }
    const float accel = std::max(0.0f, acceleration_);
    float v = std::min(currentSpeed_ + accel * dt, std::max(0.0f, speed_));
    if (autoBraking_) v = std::min(v, std::sqrt(2.0f * accel * toGo));
    currentSpeed_ = v;

    // Walk the corners; the last step ends exactly on the end (or at the stopping distance).
    float travel = std::min(v * dt, toGo);
    const bool toTheEnd = travel >= toGo && stoppingDistance_ <= 0;
    const Vector3 from = position_;
    while (travel > 0 && nextCorner_ < corners_.size()) {
        const Vector3& corner = corners_[nextCorner_];
        const float d = math::Distance(position_, corner);
        if (d <= travel) {
            position_ = corner;
            travel -= d;
            ++nextCorner_;
        } else {
            position_ += (corner - position_) * (travel / d);
            travel = 0;
        }
    }
    if (toTheEnd) {
        position_ = corners_.back();
        nextCorner_ = corners_.size();
    }

    transform().SetPosition(position_);
    NoteObjectPosition(transform().position());
    velocity_ = (position_ - from) / dt;
    Turn(position_ - from, dt);
}

void NavMeshAgent::Turn(const Vector3& direction, float dt) {
    if (!(angularSpeed_ > 0) || direction.x * direction.x + direction.z * direction.z < 1e-12f) return;
    const float want = std::atan2(direction.x, direction.z) * math::kRad2Deg;
    // A walker mostly keeps its rotation from frame to frame: its heading is looked at again only
    // when the rotation changed.
    const Quaternion rotation = transform().rotation();
    if (!headingKnown_ || std::memcmp(&rotation, &headingOf_, sizeof rotation) != 0) {
        const Vector3 forward = rotation * math::Forward();
        heading_ = forward.x * forward.x + forward.z * forward.z > 1e-12f
                       ? std::atan2(forward.x, forward.z) * math::kRad2Deg
                       : std::numeric_limits<float>::quiet_NaN();
        headingOf_ = rotation;
        headingKnown_ = true;
    }
    const float have = std::isnan(heading_) ? want : heading_;
    const float delta = math::DeltaAngle(have, want);
    if (std::abs(delta) < 1e-3f) return;
    const float limit = angularSpeed_ * dt;
    transform().SetRotation(math::AngleAxis(have + std::clamp(delta, -limit, limit), math::Up()));
}

}  // namespace engine
