#pragma once
// A character's path-finding agent: given a destination it plans a path on its agent type's mesh
// through the areas of its mask and walks it in the navigation step, accelerating up to its speed,
// braking before the end (auto-braking), turning towards where it goes at its angular speed.
//
// Placement: an enabled agent stands on the mesh point nearest to its object's position (within
// its agent type's radius + 0.5 horizontally, in any area, so that it can always walk out of an
// area its mask excludes); when the object is moved by something else, the agent places itself
// there again and plans its path anew. An agent that finds no mesh near it is not on the mesh: it
// does not move and refuses destinations until it is.
// Paths: SetDestination plans in the next navigation step (pathPending until then). A target
// that cannot be reached gives a partial path to the reachable point nearest to it; the agent
// walks there and stops. The last step of a walk ends exactly on the end of the path.
// Agents do not avoid each other; radius and height are kept for the game but do not change the
// path (the agent type's mesh does).
// Arrival: a reach watch (WatchWithin / WatchBeyond) is told once when the object gets within a
// distance of a point or beyond a distance from one. The agent looks when it steps, warps or
// finds its object moved, so a walking character costs no arrival test of its own each frame.

#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/base/EnumNames.h"
#include "engine/base/Math.h"
#include "engine/nav/NavMeshPath.h"
#include "engine/scene/Component.h"
#include "engine/time/Subscription.h"

namespace engine {

enum class ObstacleAvoidanceType {
    NoObstacleAvoidance,
    LowQualityObstacleAvoidance,
    MedQualityObstacleAvoidance,
    GoodQualityObstacleAvoidance,
    HighQualityObstacleAvoidance
};
const EnumTable<ObstacleAvoidanceType>& EnumNames(ObstacleAvoidanceType);

class NavMesh;

class NavMeshAgent final : public Component {
  public:
    NavMeshAgent();
    ~NavMeshAgent() override;
    static void RegisterType();

    // Settings.
    int32_t agentTypeID() const { return agentTypeID_; }
    void agentTypeID(int32_t id);
    int32_t areaMask() const { return areaMask_; }
    void areaMask(int32_t mask);
    float speed() const { return speed_; }
    void speed(float v) { speed_ = v; }
    float acceleration() const { return acceleration_; }
    void acceleration(float v) { acceleration_ = v; }
    float angularSpeed() const { return angularSpeed_; }
    void angularSpeed(float v) { angularSpeed_ = v; }
    float radius() const { return radius_; }
    void radius(float v) { radius_ = v; }
    float height() const { return height_; }
    void height(float v) { height_ = v; }
    float stoppingDistance() const { return stoppingDistance_; }
    void stoppingDistance(float v) { stoppingDistance_ = v; }
    bool autoBraking() const { return autoBraking_; }
    void autoBraking(bool v) { autoBraking_ = v; }
    ObstacleAvoidanceType obstacleAvoidanceType() const { return obstacleAvoidanceType_; }
    void obstacleAvoidanceType(ObstacleAvoidanceType v) { obstacleAvoidanceType_ = v; }

    // Stop and resume: a stopped agent keeps its path and stands still.
    bool isStopped() const { return isStopped_; }
    void isStopped(bool stopped);

    // State.
    bool isOnNavMesh();
    bool pathPending() const { return pathPending_; }
    bool hasPath() const { return !corners_.empty(); }
    NavMeshPathStatus pathStatus() const { return pathStatus_; }
    // Along the path; infinite while the path is pending, 0 without a path.
    float remainingDistance() const;
    Vector3 velocity() const { return movedIn_ > 0 ? moved_ / movedIn_ : Vector3(0); }
    // The destination asked for; the agent's position when there is none.
    Vector3 destination() const;
    void destination(const Vector3& target) { SetDestination(target); }

    // False (with a warning) when the agent is not on the mesh or the target is not a number.
    bool SetDestination(const Vector3& target);
    // Puts the agent on the mesh point nearest to `position` and its object there; a walk goes on
    // from there. False when no mesh is near.
    bool Warp(const Vector3& position);
    // True unless the path is invalid; the path is complete when the target can be reached.
    bool CalculatePath(const Vector3& target, NavMeshPath& path);

    // Reach watches, measured on the floor plane (height ignored) from the object's position:
    // told once when it is within `reach` of `point` (distance <= reach), or at least `distance`
    // from `start`. Reports come in the navigation's report pass at the end of the update
    // (NavMesh::OnUpdate), just before the late update, so a walk is told in the frame after the
    // step that got it there, as a test made in each late update would find it. A watch is first
    // looked at in the pass after it is set. The agent looks when it steps (finding an outside
    // move of its object there too) and when it warps; the pass looks at a changed watch, and at
    // the watch of an agent that does not step (disabled, or without a destination). Reports of
    // one pass come in the order their watches were set. One watch per agent: a new one replaces
    // the last, untold. The report belongs to the object's life when the watch was set;
    // disposing the handle drops it.
    Subscription WatchWithin(const Vector3& point, float reach, std::function<void()> reached);
    Subscription WatchBeyond(const Vector3& start, float distance, std::function<void()> reached);
    // Changes the test of the agent's watch in place (within `distance` of `point`, or at least
    // that far from it): the watch keeps its place among the reports, and the object's position
    // is looked at anew in the next report pass. Nothing without a watch.
    void ChangeWatch(const Vector3& point, float distance, bool within);

    void OnEnable() override;
    void OnDisable() override;
    std::string_view TypeName() const override { return "NavMeshAgent"; }

  private:
    friend class NavMesh;
    struct Watch;
    class WatchHandle;

    // Places the agent when it is not placed on the current build or its object was moved.
    bool Sync();
    // The same for an agent known to be active and enabled.
    bool SyncActive(NavMesh& mesh);
    // The object's position as the agent now leaves it or finds it; `headingSeen`: its rotation
    // is `headingOf_`.
    void NoteObjectPosition(const Vector3& at, bool headingSeen = false);
    void Plan();
    // The navigation step of the mesh's walking agents.
    static void StepAll(NavMesh& mesh, float dt);
    void Step(NavMesh& mesh, float dt);
    // True when it moved the object (and noted where). `kept`: no pose along the object's chain
    // changed since the agent last noted its position.
    [[gnu::always_inline]] bool Advance(float dt, bool kept);
    // A step of a planned, walking agent whose object was not moved, when it ends short of the
    // next corner (most steps of a walk); false, with nothing changed, for any other step.
    [[gnu::always_inline]] bool WalkInSegment(float dt);
    // The last step's move, over `dt` seconds (the velocity; 0 seconds: none).
    void Moved(const Vector3& move, float dt) {
        moved_ = move;
        movedIn_ = dt;
    }
    // `want`: the heading to turn to, in degrees. True when the rotation was left as it was.
    bool Turn(float want, float dt);
    bool TurnFrom(const Quaternion& rotation, bool sameRotation, float want, float dt);
    void ClearPath();
    Subscription SetWatch(const Vector3& point, float distance, bool within, std::function<void()> reached);
    // Looks at the watch when the object moved since it last did; a watch that holds waits for
    // the report pass.
    void LookOut() {
        if (watch_) LookIfMoved(*watch_);
    }
    void LookIfMoved(Watch& watch);
    // The object stands at `at` (the pose clock now).
    void LookAt(Watch& watch, const Vector3& at);
    // The same after a walking step of `walked` (the length of the step's move) that followed a
    // step or a look: the test is skipped while the watch's slack lasts.
    [[gnu::always_inline]] void LookAfterWalking(const Vector3& at, float walked);
    // The exact test of an unqueued watch at `at`, and its slack from there.
    void Measure(Watch& watch, const Vector3& at);
    void Queue(Watch& watch);
    // The report pass's look, for an agent that does not step or whose watch changed: true while
    // it is to be looked at so.
    bool LookInPass();
    // Tells watch `id` if it is still the agent's and still holds.
    void Report(uint64_t id);
    // Joins the navigation step's agents, in the order of enabling.
    void StartWalking();
    // Nothing for the step to do: no walk, or a stopped one whose path is planned and whose
    // object has no watch (a stopped agent never moves its object; when it walks again, its first
    // step places it anew if the object was moved meanwhile, as each step would have done).
    // An agent that arrived without being stopped keeps stepping: moved by something else, it
    // walks back to its destination.
    bool Rests() const { return !hasDestination_ || (isStopped_ && !pathPending_ && !watched_); }
    // Joins the step again when a change gave it something to do.
    void Wake();

    // A corner of the path and the path's length from it to the end.
    struct Corner {
        Vector3 at;
        float toEnd;
    };
    // Asks for the cache lines of the step's fields ahead of the step.
    void PrefetchStep() const {
        __builtin_prefetch(&mover_, 1);
        __builtin_prefetch(reinterpret_cast<const char*>(&mover_) + 64, 1);
    }
    // The next corner, copied beside the step's fields, after the path or the next corner changed.
    void Aim();
    // Notes whether the current segment's heading is worked out and met by the rotation the last
    // turn left, after any of the four changed.
    void Settle() { settled_ = wantFor_ == nextCorner_ && want_ == metWant_; }
    // The watch is gone (told, replaced or disposed).
    void Unwatch();

    // Settings and state a step inside a segment does not read (a turn reads the heading, a few
    // steps a walk).
    std::vector<Corner> corners_;
    size_t nextCorner_ = 0;
    // The heading towards corner `wantFor_`, taken from the first step inside that segment: later
    // steps inside it go the same way (to rounding), so it is not worked out again.
    float want_ = 0;
    // The last heading found met with the rotation `headingOf_`: the turn has nothing to do while
    // both stay the same (NaN: none).
    float metWant_ = std::numeric_limits<float>::quiet_NaN();
    size_t wantFor_ = SIZE_MAX;
    std::unique_ptr<Watch> watch_;
    // The heading of the object's last rotation the turn looked at (NaN: degenerate), kept while
    // the rotation stays the same to the bit.
    Quaternion headingOf_{0, 0, 0, 0};
    float heading_ = 0;
    int32_t agentTypeID_ = 0;
    int32_t areaMask_ = -1;
    float radius_ = 0.5f;
    float height_ = 2.0f;
    ObstacleAvoidanceType obstacleAvoidanceType_ = ObstacleAvoidanceType::HighQualityObstacleAvoidance;
    bool headingKnown_ = false;
    bool walking_ = false;  // in the navigation step's list
    bool warnedOffMesh_ = false;
    bool inPassList_ = false;  // in the mesh's list of watches the report pass looks at
    uint64_t enableOrder_ = 0;
    Vector3 destination_{0, 0, 0};
    NavMeshPathStatus pathStatus_ = NavMeshPathStatus::PathInvalid;

    // What a step inside a segment reads and writes, in two cache lines of their own (a crowd
    // steps a hundred and more agents a frame; the agent's other fields, its path and its watch
    // are read only when a segment ends, a turn runs or something changed).
    alignas(64) Transform* mover_ = nullptr;  // transform(), kept from joining the step
    uint64_t objectPositionAt_ = 0;           // the pose clock then: no pose changed since, no need to look
    Vector3 position_{0, 0, 0};               // on the mesh
    float currentSpeed_ = 0;
    Vector3 cornerAt_{0, 0, 0};  // corners_[nextCorner_] while hasCorner_
    float cornerToEnd_ = 0;
    Vector3 objectPosition_{0, 0, 0};  // where the object was when last placed or moved
    // The watch's slack (see LookAfterWalking): how much farther the object can walk before the
    // test can hold; 0 or less (or NaN): test at the next step.
    float slack_ = 0;
    Vector3 moved_{0, 0, 0};
    float movedIn_ = 0;
    float speed_ = 3.5f;
    float acceleration_ = 8.0f;
    float stoppingDistance_ = 0.0f;
    float angularSpeed_ = 120.0f;
    uint64_t placedBuild_ = 0;
    uint64_t lookedAt_ = 0;     // the pose clock when the agent last looked at its watch
    bool hasCorner_ = false;    // nextCorner_ is a corner of the path
    bool settled_ = false;      // see Settle
    bool watched_ = false;      // watch_ is set
    bool watchQueued_ = false;  // the watch is among the mesh's reports
    bool autoBraking_ = true;
    bool isStopped_ = false;
    bool placed_ = false;
    bool hasDestination_ = false;
    bool pathPending_ = false;
    // The object's rotation was `headingOf_` when its position was noted (objectPositionAt_): a
    // step that finds the pose unchanged since knows the rotation without reading it.
    bool headingSeen_ = false;
};

}  // namespace engine
