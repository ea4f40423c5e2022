#pragma once
// Ray casts against the colliders of the running scenes and the trigger tests of each frame
// (phase 6 of the frame, see engine/scene/Engine.h).
//
// Ray casts read every collider's current pose, so a collider moved earlier in the same frame is
// found where it now is. Bad rays (a zero or not finite direction or origin, a distance that is
// not positive) hit nothing and are reported once as a warning; an empty mask hits nothing.
// Trigger tests look again only at colliders that moved or changed since the last test: a pose
// change of a transform that carries a collider (or has one below it) reports itself to the
// physics, and the colliders below a reported transform, and new ones, have their shapes brought
// up to date (their transform chains' pose versions tell whether they really moved). A change of a
// collider's settings (centre, sizes, trigger flag) queues it the same way. Pairs of colliders that
// stayed keep their state, so an unmoved, unchanged collider costs nothing. The trigger volumes are
// kept in a grid of the ground plane (TriggerGrid): a moved body is tested against the volumes in
// its cells, a moved volume (rare) against every body. Candidate pairs are then tested exactly.
// A tested body notes its leeway, how far it may move before a pair with a volume that stays could
// begin or end; a body that moved less is not tested again (a box volume that moves near it takes
// the leeway away; a sphere leaves it what the sphere's new place allows). A walking character so
// costs a shape carried to its new place and one distance, made at its pose report while its
// transform is at hand, and is not even queued. A moved sphere (the scare about a walking ghost) drifts
// likewise: until it has moved by its drift, which the bodies near it leave it, it touches what it touched
// and is not looked over.

#include <cstdint>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/physics/BodyGrid.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Ray.h"
#include "engine/physics/TriggerGrid.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Transform.h"

namespace engine {

class Collider;

struct RaycastHit {
    Ref<Collider> collider;
    Vector3 point{0, 0, 0};
    Vector3 normal{0, 0, 0};
    float distance = 0;

    GameObject* gameObject() const;
    Transform* transform() const;
};

class Physics final : public EngineService, public PoseWatcher {
  public:
    ServiceOrder Order() const override { return ServiceOrder::Physics; }
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    // The nearest collider on a layer of the mask that the ray enters within maxDistance.
    // Hits at equal distance go to the collider created first.
    static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = kInfinity,
                                             int32_t layerMask = LayerMask::DefaultRaycastLayers);

    // Components and templates of the colliders (BoxCollider, SphereCollider, CharacterController).
    static void RegisterComponentTypes();

    ~Physics() override;
    void OnTriggers() override;

    // Bookkeeping of the colliders that take part (called by Collider).
    void Add(Collider& collider);
    // Leaving raises the exits of the triggers the collider was in (not from a destructor).
    void Remove(Collider& collider, bool raiseExits = true);
    size_t colliderCount() const { return colliders_.size(); }
    size_t triggerPairCount() const { return pairs_.size(); }
    // A watched transform's pose or parent changed (called by Transform, once until taken).
    void PoseMoved(Transform& transform) override;

    std::optional<RaycastHit> Cast(const Ray& ray, float maxDistance, int32_t layerMask);
    // A warning the first time a bad ray is cast; true when the ray may be cast.
    bool CheckRay(const Ray& ray, float maxDistance);

  private:
    friend class Collider;
    // A pair as found by a test, before it is known to be new.
    struct Touch {
        uint64_t triggerKey;
        uint64_t bodyKey;
        Collider* trigger;
        Collider* body;
        // By body, then volume: a body's pairs lie together.
        bool operator<(const Touch& o) const {
            return bodyKey != o.bodyKey ? bodyKey < o.bodyKey : triggerKey < o.triggerKey;
        }
    };
    // A kept pair: plain data, so that the sorted list shifts by moving bytes. Its colliders exist
    // while it is kept (a collider that leaves takes its pairs out).
    struct Pair : Touch {
        bool entered = false;
    };
    // One side of a change being raised: the collider and whether it still exists (a handler may
    // destroy it at once).
    struct Side {
        Collider* collider = nullptr;
        std::weak_ptr<const int> alive;
        Collider* Get() const { return alive.expired() ? nullptr : collider; }
    };
    struct Change {
        uint64_t triggerKey;
        uint64_t bodyKey;
        Side trigger;
        Side body;
    };
    static Change ChangeOf(const Pair& pair);
    // The touching pairs of the colliders that moved since the last test (their moved_ marks
    // set), sorted.
    const std::vector<Touch>& PairsOfMoved(const std::vector<Collider*>& moved);
    // Brings the kept pairs up to date with the moved colliders' pairs as found now; the pairs
    // that ended and began, in order.
    void UpdatePairs(const std::vector<Collider*>& moved, const std::vector<Touch>& found,
                     std::vector<Pair>& exits, std::vector<Pair>& enters);
    // Brings the colliders' counts of kept pairs up to date.
    static void CountPairs(const std::vector<Pair>& dropped, const std::vector<Pair>& added);
    // Files a trigger volume in the grid by its kept shape, or takes it out when it takes no part.
    void File(Collider& collider);
    // The collider's shape is looked at in the next test.
    void Queue(Collider& collider);
    void Enqueue(Collider& collider);
    void GrowQueue();
    // A queued body's look when only its origin moved: whether it stayed within its leeway or
    // moved beyond it; Full, and nothing changed, when the full look is needed.
    enum class BodyLook { Full, Stayed, Moved };
    static BodyLook LookAtBody(Collider& body);
    // Whether only a body's origin moved since its last look, and to where.
    static bool OnlyOriginMoved(const Collider& body, Vector3& origin);
    static bool WithinLeewayAt(const Collider& body, const Vector3& origin);
    static void CarryBody(Collider& body, const Vector3& origin);
    // At a pose report: whether the body only walked within its leeway (then carried there).
    static bool StaysAtReport(Collider& body);
    // Keeps a transform's report to be taken at the next test, which looks below it.
    void ReportLater(Transform& transform);
    // Queues the colliders on `transform` and below it (down the watched lines only).
    void QueueBelow(Transform& transform);
    static void AddIfTouching(Collider& a, Collider& b, std::vector<Touch>& pairs);
    // A moved body against the volumes near it; notes its leeway.
    void TestBody(Collider& body, const Vector3& lo, const Vector3& hi, std::vector<Touch>& pairs);
    // Whether a moved body is still within the leeway of its last test.
    static bool WithinLeeway(const Collider& body);
    // How far a body moved since its last test, as its leeway counts it.
    static float LeewayUsed(const Collider& body);
    // A moved round volume against the bodies near it; a sphere then drifts (see the .cpp).
    void LookOverRound(Collider& volume, std::vector<Touch>& pairs);
    // The most a sphere drifts before it is looked over again.
    static constexpr float kMostDrift = 1.0f;
    // Whether a moved volume is within its drift; how much nearer it may yet come within it.
    static bool Drifts(const Collider& volume);
    static float DriftReach(const Collider& volume);
    // Calls visit(Collider*) for the bodies taking part that may touch the box (at least those).
    template <class Visit>
    void ForBodiesNear(const Vector3& lo, const Vector3& hi, Visit&& visit);
    // How far beyond a body's box its test looks, and so the most leeway it gets.
    static constexpr float kLeewayMargin = 1.0f;
    // Taken off every leeway: a test made again near the end of one could round the other way.
    static constexpr float kLeewayRounding = 1e-3f;
    // Raises one change to both sides. The exit of a pair whose change is being raised right now
    // waits until that change has reached everyone, so that nobody hears an exit before its enter;
    // any other exit is raised at once, while both colliders still exist (a handler may destroy
    // one at once).
    void Deliver(const Change& change, bool enter);
    void Raise(const Change& change, bool enter);
    bool BeingRaised(const Change& change) const;

    std::vector<Collider*> colliders_;
    std::vector<Collider*> bodies_;  // the registered colliders that are bodies
    // The registered colliders by the transform they stand on (by its handle's slot, for one life
    // of it; linked through the colliders), so that a moved transform finds its own at once.
    struct OnTransform {
        uint32_t generation = 0;
        Collider* first = nullptr;
    };
    std::vector<OnTransform> onTransform_;
    // The list of a transform, made when it has none; found, none when it has none.
    OnTransform& MakeOwnList(detail::HandleId transform);
    OnTransform* FindOwnList(detail::HandleId transform) {
        if (transform.slot >= onTransform_.size()) return nullptr;
        OnTransform& own = onTransform_[transform.slot];
        return own.generation == transform.generation ? &own : nullptr;
    }
    TriggerGrid triggers_;  // the trigger volumes that take part, by their kept shapes
    // The bodies that took part in a test, by a box holding both their kept box and their
    // leeway's box for as long as they stay within their leeway: a moved volume looks at the
    // bodies near it only.
    BodyGrid bodyCells_;
    // Whether the bodies are filed: once volumes moved in some frames (new volumes count as moved;
    // until then a moved volume looks at every body).
    bool bodyCellsKept_ = false;
    int32_t framesWithMovedVolumes_ = 0;
    static constexpr int32_t kFramesBeforeFilingBodies = 8;
    // Files a tested body by its leeway's box.
    void FileBody(Collider& body);
    Engine* engine_ = nullptr;  // whose pose watcher this is, from the first collider on
    std::vector<Ref<Transform>> movedPoses_;
    // The registered colliders whose shapes are looked at next test: the first queuedCount_.
    std::vector<Collider*> queued_;
    size_t queuedCount_ = 0;
    std::vector<Pair> pairs_;  // sorted (by body, then volume)
    // Kept from frame to frame for their room: this frame's moved colliders and their pairs.
    std::vector<Collider*> movedNow_;
    std::vector<Touch> found_;
    std::vector<std::pair<Collider*, float>> leewaysNear_;  // a round volume's look: a body's leeway left
    std::vector<Pair> exits_, enters_, nextPairs_;
    std::vector<Change> pendingExits_;
    std::vector<Change> raisingNow_;
    // The exits found by this frame's test and not raised yet: a collider that leaves meanwhile
    // raises its own at once.
    std::vector<Change> dueExits_;
    bool warnedBadRay_ = false;
};

}  // namespace engine
