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
// A reach watch's slack (see Watch::slack) is kept only where the floor coordinates stay below
// kSlackRange (a float's spacing there is at most 3.1e-5; a distance there is rounded by less than
// 2e-4, a step's move by less than 1e-4), and each walking step takes kSlackMargin more from it
// than the length it walks: more than a step's rounding and twice a distance's together.
constexpr float kSlackRange = 256.0f;
constexpr float kSlackMargin = 1e-3f;

bool Finite(const Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// math::Distance, inlined for the step.
float Between(const Vector3& a, const Vector3& b) {
    return glm::length(a - b);
}

// min(v, sqrt(2 * accel * toGo)), the auto-braking speed, with the root taken only when it is
// the smaller: a float's square is exact in a double, and the rounded root of a number below v * v
// is at most v (of one at or above it, at least v), so the choice is the one min makes.
float Braked(float v, float accel, float toGo) {
    const float room = 2.0f * accel * toGo;
    return static_cast<double>(room) < static_cast<double>(v) * static_cast<double>(v) ? std::sqrt(room) : v;
}

// The distance on the floor plane, made as the game's arrival tests make it.
float OnTheFloor(const Vector3& a, const Vector3& b) {
    return glm::length(Vector3(a.x, 0, a.z) - Vector3(b.x, 0, b.z));
}

}  // namespace

struct NavMeshAgent::Watch {
    Vector3 point{0, 0, 0};
    float distance = 0;
    bool within = true;
    std::function<void()> reached;
    ObjectLife life;
    std::shared_ptr<WatchHandle> handle;
    uint64_t id = 0;
    bool lookAgain = false;  // new or changed: looked at in the next report pass, walking or not

    bool Holds(const Vector3& at) const {
        return within ? OnTheFloor(at, point) <= distance : OnTheFloor(point, at) >= distance;
    }
};

class NavMeshAgent::WatchHandle final : public detail::Disposable {
  public:
    WatchHandle(NavMeshAgent& agent, uint64_t id) : agent_(&agent), id_(id) {}

  protected:
    void OnDisposed() override {
        NavMeshAgent* agent = agent_.Get();
        if (agent && agent->watch_ && agent->watch_->id == id_) agent->Unwatch();
    }

  private:
    Ref<NavMeshAgent> agent_;
    uint64_t id_;
};

NavMeshAgent::NavMeshAgent() = default;

NavMeshAgent::~NavMeshAgent() {
    // The step's list holds the agent while it walks; disabling takes it out first, this is for
    // an agent that goes without being disabled.
    if (walking_ && Engine::HasCurrent())
        if (NavMesh* mesh = Engine::Current().FindService<NavMesh>(); mesh)
            std::erase_if(mesh->walking_, [this](const NavMesh::Walker& w) { return w.agent == this; });
}

void NavMeshAgent::LookAt(Watch& watch, const Vector3& at) {
    lookedAt_ = Transform::PoseClock();
    slack_ = 0;
    if (!watchQueued_ && watch.Holds(at)) Queue(watch);
}

inline void NavMeshAgent::LookAfterWalking(const Vector3& at, float walked) {
    lookedAt_ = Transform::PoseClock();
    if (watchQueued_) return;
    // The slack as last measured, less the walking steps since, each less a margin above the
    // rounding of the distance and of a step's move: the floor distance to the point changes by
    // at most the length walked.
    slack_ -= walked + kSlackMargin;
    if (!(slack_ > 0)) Measure(*watch_, at);
}

void NavMeshAgent::Measure(Watch& watch, const Vector3& at) {
    const float d = OnTheFloor(at, watch.point);
    if (watch.within ? d <= watch.distance : d >= watch.distance) {
        Queue(watch);
        return;
    }
    // Far out, a step's rounding could pass the margin: tested at every step there.
    const bool near = std::abs(at.x) < kSlackRange && std::abs(at.z) < kSlackRange &&
                      std::abs(watch.point.x) < kSlackRange && std::abs(watch.point.z) < kSlackRange;
    slack_ = near ? (watch.within ? d - watch.distance : watch.distance - d) : 0;
}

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
    Wake();
}

void NavMeshAgent::isStopped(bool stopped) {
    isStopped_ = stopped;
    if (stopped) {
        currentSpeed_ = 0;
        movedIn_ = 0;
    }
    Wake();
}

void NavMeshAgent::Wake() {
    if (!walking_ && !Rests()) StartWalking();
}

void NavMeshAgent::OnEnable() {
    enableOrder_ = ++NavMesh::Current().agentsEnabled_;
    placed_ = false;
    warnedOffMesh_ = false;
}

void NavMeshAgent::OnDisable() {
    if (NavMesh* mesh = Engine::Current().FindService<NavMesh>(); mesh) {
        if (walking_)
            std::erase_if(mesh->walking_, [this](const NavMesh::Walker& w) { return w.agent == this; });
        walking_ = false;
        // A disabled agent does not step: its watch is looked at in the report pass.
        if (watch_) mesh->LookInReportPass(*this);
    }
    walking_ = false;
    placed_ = false;
    ClearPath();
}

void NavMeshAgent::ClearPath() {
    hasDestination_ = false;
    pathPending_ = false;
    pathStatus_ = NavMeshPathStatus::PathInvalid;
    corners_.clear();
    nextCorner_ = 0;
    wantFor_ = SIZE_MAX;
    Aim();
    Settle();
    currentSpeed_ = 0;
    movedIn_ = 0;
}

void NavMeshAgent::Unwatch() {
    watch_.reset();
    watched_ = false;
}

void NavMeshAgent::Aim() {
    hasCorner_ = nextCorner_ < corners_.size();
    if (!hasCorner_) return;
    cornerAt_ = corners_[nextCorner_].at;
    cornerToEnd_ = corners_[nextCorner_].toEnd;
}

bool NavMeshAgent::Sync() {
    if (!isActiveAndEnabled()) {
        placed_ = false;
        return false;
    }
    return SyncActive(NavMesh::Current());
}

void NavMeshAgent::NoteObjectPosition(const Vector3& at, bool headingSeen) {
    objectPosition_ = at;
    objectPositionAt_ = Transform::PoseClock();
    headingSeen_ = headingSeen;
}

bool NavMeshAgent::SyncActive(NavMesh& mesh) {
    mesh.EnsureBuilt();
    const bool sameBuild = placed_ && placedBuild_ == mesh.buildCount();
    // Not moved since it was last looked at: the test below would find the same position.
    if (sameBuild && transform().PoseUnchangedSince(objectPositionAt_)) return true;
    const Vector3 at = transform().position();
    if (sameBuild && Between(at, objectPosition_) <= kMovedEpsilon) return true;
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
    const Corner& next = corners_[nextCorner_];
    return Between(position_, next.at) + next.toEnd;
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
    mover_ = &transform();
    // Before the first entry enabled later: among the live agents, the place of enabling.
    auto& list = NavMesh::Current().walking_;
    const auto at =
        std::upper_bound(list.begin(), list.end(), enableOrder_,
                         [](uint64_t order, const NavMesh::Walker& w) { return order < w.order; });
    list.insert(at, NavMesh::Walker{enableOrder_, this});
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
    movedIn_ = 0;
    if (hasDestination_) pathPending_ = true;
    Wake();
    LookOut();  // told in the next report pass, as if it had walked there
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
    const std::vector<Vector3>& at = path.corners;
    corners_.resize(at.size());
    for (size_t i = at.size(); i-- > 0;)
        corners_[i] = {at[i],
                       i + 1 < at.size() ? corners_[i + 1].toEnd + math::Distance(at[i], at[i + 1]) : 0.0f};
    nextCorner_ = std::min<size_t>(1, corners_.size());  // corner 0 is where the agent stands
    wantFor_ = SIZE_MAX;
    Aim();
    Settle();
}

inline bool NavMeshAgent::Advance(float dt, bool kept) {
    if (nextCorner_ >= corners_.size()) {
        currentSpeed_ = 0;
        movedIn_ = 0;
        return false;
    }
    // remainingDistance(), keeping the distance to the next corner for the walk below.
    const Corner* corner = &corners_[nextCorner_];
    const float toCorner = Between(position_, corner->at);
    const float toGo = toCorner + corner->toEnd - std::max(0.0f, stoppingDistance_);
    if (toGo <= 0) {
        currentSpeed_ = 0;
        movedIn_ = 0;
        return false;
    }
    const float accel = std::max(0.0f, acceleration_);
    float v = std::min(currentSpeed_ + accel * dt, std::max(0.0f, speed_));
    if (autoBraking_) v = Braked(v, accel, toGo);
    currentSpeed_ = v;

    // Walk the corners; the last step ends exactly on the end (or at the stopping distance).
    float travel = std::min(v * dt, toGo);
    const bool toTheEnd = travel >= toGo && stoppingDistance_ <= 0;
    const Vector3 from = position_;
    const size_t segment = nextCorner_;
    const Corner* const end = corners_.data() + corners_.size();
    float d = toCorner;
    while (travel > 0 && corner != end) {
        if (d <= travel) {
            position_ = corner->at;
            travel -= d;
            if (++corner != end) d = Between(position_, corner->at);
        } else {
            position_ += (corner->at - position_) * (travel / d);
            travel = 0;
        }
    }
    nextCorner_ = static_cast<size_t>(corner - corners_.data());
    if (toTheEnd) {
        position_ = corners_.back().at;
        nextCorner_ = corners_.size();
    }
    Aim();

    Transform& t = transform();
    const Vector3 at = t.SetPositionAndRead(position_);
    const Vector3 direction = position_ - from;
    Moved(direction, dt);
    // Left without a turn, the rotation is as it was when the position was last noted, if the
    // pose was kept since.
    bool headingSeen = kept && headingSeen_;
    if (angularSpeed_ > 0 && direction.x * direction.x + direction.z * direction.z >= 1e-12f) {
        // A step that passed a corner goes the way of its chord; a step inside one segment goes
        // the segment's way, worked out at its first step.
        float want = want_;
        if (nextCorner_ != segment || toTheEnd) {
            want = std::atan2(direction.x, direction.z) * math::kRad2Deg;
        } else if (wantFor_ != segment) {
            want = want_ = std::atan2(direction.x, direction.z) * math::kRad2Deg;
            wantFor_ = segment;
        }
        // The rotation known to be `headingOf_` and the heading met: Turn would find nothing to do.
        if (!headingSeen || want != metWant_) headingSeen = Turn(want, dt);
    }
    Settle();
    // After the turn, which leaves the position as it is: the next step finds the pose unchanged.
    NoteObjectPosition(at, headingSeen);
    return true;
}

inline bool NavMeshAgent::WalkInSegment(float dt) {
    // Advance's walk, for a step that ends short of the next corner: the same sums, in the same
    // order, without its walk over the corners, its end and its stopping cases.
    if (!hasCorner_) return false;
    const Vector3 from = position_;
    const float toCorner = Between(from, cornerAt_);
    const float toGo = toCorner + cornerToEnd_ - std::max(0.0f, stoppingDistance_);
    const float accel = std::max(0.0f, acceleration_);
    float v = std::min(currentSpeed_ + accel * dt, std::max(0.0f, speed_));
    if (autoBraking_) v = Braked(v, accel, toGo);
    const float travel = std::min(v * dt, toGo);
    // Short of the corner means short of the end too (toGo is at least toCorner unless a stopping
    // distance is kept, and then the walk does not end on the end).
    if (!(toGo > 0) || !(travel > 0) || !(travel < toCorner)) return false;
    currentSpeed_ = v;
    const Vector3 to = from + (cornerAt_ - from) * (travel / toCorner);
    position_ = to;
    const Vector3 at = mover_->SetPositionAndRead(to);
    const Vector3 direction = to - from;
    Moved(direction, dt);
    bool headingSeen = headingSeen_;
    // Settled (the segment's heading worked out and met by the rotation it left): nothing below
    // would change.
    if (!(headingSeen && settled_) && angularSpeed_ > 0 &&
        direction.x * direction.x + direction.z * direction.z >= 1e-12f) {
        if (wantFor_ != nextCorner_) {
            want_ = std::atan2(direction.x, direction.z) * math::kRad2Deg;
            wantFor_ = nextCorner_;
        }
        if (!headingSeen || want_ != metWant_) headingSeen = Turn(want_, dt);
        Settle();
    }
    NoteObjectPosition(at, headingSeen);
    if (watched_) LookAfterWalking(at, travel);
    return true;
}

void NavMeshAgent::StepAll(NavMesh& mesh, float dt) {
    // An agent with nothing left to do leaves the list (it comes back in its place when woken);
    // the step itself wakes nobody, so the list is compacted as it is walked.
    NavMesh::Walker* const walking = mesh.walking_.data();
    const size_t count = mesh.walking_.size();
    const uint64_t build = mesh.buildCount();
    const bool forward = dt > 0;
    size_t kept = 0;
    // The walkers' fields and their transforms' lie far apart in memory: they are asked for a few
    // walkers ahead (the transform once the agent's line, which points to it, has come).
    constexpr size_t kAgentsAhead = 4;
    constexpr size_t kPosesAhead = 2;
    for (size_t i = 0; i < count; ++i) {
        if (i + kAgentsAhead < count) walking[i + kAgentsAhead].agent->PrefetchStep();
        if (i + kPosesAhead < count) walking[i + kPosesAhead].agent->mover_->PrefetchPose();
        NavMeshAgent* agent = walking[i].agent;
        if (!agent->Rests()) {
            // Step's first case, here so that most steps of a walk cost no call.
            const bool inSegment = forward && agent->placed_ && agent->placedBuild_ == build &&
                                   !agent->pathPending_ && !agent->isStopped_ &&
                                   agent->mover_->PoseUnchangedSince(agent->objectPositionAt_) &&
                                   agent->WalkInSegment(dt);
            if (!inSegment) agent->Step(mesh, dt);
        }
        // (A step inside a segment leaves what Rests reads as it was; the test is cheap.)
        if (agent->Rests()) {
            mesh.LeaveStep(*agent);
            continue;
        }
        if (kept != i) walking[kept] = walking[i];
        ++kept;
    }
    mesh.walking_.resize(kept);
}

void NavMeshAgent::Step(NavMesh& mesh, float dt) {
    // In the step's list an agent is active and enabled (disabling takes it out), and the mesh is
    // built (the step builds it first). Placed on this build and its object not moved since:
    // SyncActive would find it so at once.
    const bool kept =
        placed_ && placedBuild_ == mesh.buildCount() && transform().PoseUnchangedSince(objectPositionAt_);
    if (!kept && !SyncActive(mesh)) {
        currentSpeed_ = 0;
        movedIn_ = 0;
    } else {
        if (pathPending_) Plan();
        if (isStopped_ || !(dt > 0)) {
            movedIn_ = 0;
        } else if (Advance(dt, kept)) {
            if (watch_) LookAt(*watch_, objectPosition_);
            return;
        }
    }
    LookOut();
}

bool NavMeshAgent::Turn(float want, float dt) {
    // A walker mostly keeps its rotation from frame to frame: its heading is looked at again only
    // when the rotation changed, and a heading met stays met until the rotation or the wanted
    // heading changes.
    const Quaternion rotation = transform().rotation();
    const bool sameRotation = headingKnown_ && std::memcmp(&rotation, &headingOf_, sizeof rotation) == 0;
    if (sameRotation && want == metWant_) return true;
    return TurnFrom(rotation, sameRotation, want, dt);
}

bool NavMeshAgent::TurnFrom(const Quaternion& rotation, bool sameRotation, float want, float dt) {
    if (!sameRotation) {
        const Vector3 forward = rotation * math::Forward();
        heading_ = forward.x * forward.x + forward.z * forward.z > 1e-12f
                       ? std::atan2(forward.x, forward.z) * math::kRad2Deg
                       : std::numeric_limits<float>::quiet_NaN();
        headingOf_ = rotation;
        headingKnown_ = true;
    }
    const float have = std::isnan(heading_) ? want : heading_;
    const float delta = math::DeltaAngle(have, want);
    if (std::abs(delta) < 1e-3f) {
        metWant_ = want;
        return true;
    }
    metWant_ = std::numeric_limits<float>::quiet_NaN();
    const float limit = angularSpeed_ * dt;
    transform().SetRotation(math::AngleAxis(have + std::clamp(delta, -limit, limit), math::Up()));
    return false;
}

Subscription NavMeshAgent::WatchWithin(const Vector3& point, float reach, std::function<void()> reached) {
    return SetWatch(point, reach, true, std::move(reached));
}

Subscription NavMeshAgent::WatchBeyond(const Vector3& start, float distance, std::function<void()> reached) {
    return SetWatch(start, distance, false, std::move(reached));
}

Subscription NavMeshAgent::SetWatch(const Vector3& point, float distance, bool within,
                                    std::function<void()> reached) {
    if (watch_) watch_->handle->Dispose();  // replaced, untold
    NavMesh& mesh = NavMesh::Current();
    auto watch = std::make_unique<Watch>();
    watch->point = point;
    watch->distance = distance;
    watch->within = within;
    watch->reached = std::move(reached);
    watch->life = ObjectLife(&gameObject());
    watch->id = ++mesh.watchesSet_;
    watch->handle = std::make_shared<WatchHandle>(*this, watch->id);
    watch->lookAgain = true;
    Subscription handle(watch->handle);
    watch_ = std::move(watch);
    watched_ = true;
    watchQueued_ = false;
    slack_ = 0;
    lookedAt_ = 0;
    mesh.LookInReportPass(*this);
    Wake();
    return handle;
}

void NavMeshAgent::ChangeWatch(const Vector3& point, float distance, bool within) {
    Watch* watch = watch_.get();
    if (!watch) return;
    watch->point = point;
    watch->distance = distance;
    watch->within = within;
    slack_ = 0;
    lookedAt_ = 0;
    watch->lookAgain = true;
    NavMesh::Current().LookInReportPass(*this);
}

bool NavMeshAgent::LookInPass() {
    Watch* watch = watch_.get();
    if (!watch || (walking_ && !watch->lookAgain)) return false;
    watch->lookAgain = false;
    LookIfMoved(*watch);
    return !walking_;
}

void NavMeshAgent::LookIfMoved(Watch& watch) {
    const Transform& t = transform();
    if (!t.PoseUnchangedSince(lookedAt_)) LookAt(watch, t.position());
}

void NavMeshAgent::Queue(Watch& watch) {
    watchQueued_ = true;
    NavMesh::Current().reports_.push_back({watch.id, Ref<NavMeshAgent>(this)});
}

void NavMeshAgent::Report(uint64_t id) {
    Watch* watch = watch_.get();
    if (!watch || watch->id != id) return;  // replaced or dropped since
    watchQueued_ = false;
    // Moved away since it was found there: watched on.
    if (!watch->Holds(transform().position())) return;
    const std::unique_ptr<Watch> taken = std::move(watch_);
    watched_ = false;
    taken->handle->Dispose();
    if (taken->life.Alive()) Engine::Current().Guard("reach watch", [&] { taken->reached(); });
}

}  // namespace engine
