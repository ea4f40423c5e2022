#include "engine/physics/Physics.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <iterator>

#include "engine/assets/ComponentTypes.h"
#include "engine/base/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/Collider.h"
#include "engine/physics/SphereCollider.h"

namespace engine {

namespace {

bool Finite(const Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// Whether the ray passes through the box within [0, maxDistance] (also when it starts inside).
bool RayTouchesBounds(const Bounds& b, const Ray& ray, float maxDistance) {
    const Vector3 lo = b.min(), hi = b.max();
    float tMin = 0, tMax = maxDistance;
    for (int i = 0; i < 3; ++i) {
        const float o = ray.origin[i], d = ray.direction[i];
        if (std::abs(d) < 1e-12f) {
            if (o < lo[i] || o > hi[i]) return false;
            continue;
        }
        float t1 = (lo[i] - o) / d, t2 = (hi[i] - o) / d;
        if (t1 > t2) std::swap(t1, t2);
        tMin = std::max(tMin, t1);
        tMax = std::min(tMax, t2);
        if (tMin > tMax) return false;
    }
    return true;
}

}  // namespace

GameObject* RaycastHit::gameObject() const {
    Collider* c = collider.Get();
    return c ? &c->gameObject() : nullptr;
}

Transform* RaycastHit::transform() const {
    Collider* c = collider.Get();
    return c ? &c->transform() : nullptr;
}

Physics::~Physics() {
    pendingExits_.clear();
    dueExits_.clear();
    for (Collider* c : colliders_) {
        c->registry_ = nullptr;
        c->registryIndex_ = SIZE_MAX;
        c->queued_ = false;
        c->gridFiled_ = false;
        c->keptPairs_ = 0;
    }
    if (engine_ && engine_->poseWatcher == this) engine_->poseWatcher = nullptr;
    // Reports not taken would silence those transforms for a later physics.
    for (const Ref<Transform>& ref : movedPoses_)
        if (Transform* t = ref.Get()) t->TakePoseReport();
}

std::optional<RaycastHit> Physics::Raycast(const Ray& ray, float maxDistance, int32_t layerMask) {
    return Engine::Current().Service<Physics>().Cast(ray, maxDistance, layerMask);
}

void Physics::RegisterComponentTypes() {
    // Fields are written in place: the next trigger test looks at the collider again.
    const auto moved = [](Collider& c) { c.SettingsMoved(); };
    ComponentTypes::Register<BoxCollider>("BoxCollider", [moved](Fields<BoxCollider>& f) {
        f.Add("isTrigger", &Collider::isTrigger_)
            .Add("center", &Collider::center_)
            .Add("size", &BoxCollider::size_)
            .OnDeserialized(moved);
    });
    ComponentTypes::Register<SphereCollider>("SphereCollider", [moved](Fields<SphereCollider>& f) {
        f.Add("isTrigger", &Collider::isTrigger_)
            .Add("center", &Collider::center_)
            .Add("radius", &SphereCollider::radius_)
            .OnDeserialized(moved);
    });
    ComponentTypes::Register<CharacterController>(
        "CharacterController", [moved](Fields<CharacterController>& f) {
            f.Add("center", &Collider::center_)
                .Add("radius", &CharacterController::radius_)
                .Add("height", &CharacterController::height_)
                .Add("slopeLimit", &CharacterController::slopeLimit)
                .Add("stepOffset", &CharacterController::stepOffset)
                .Add("skinWidth", &CharacterController::skinWidth)
                .Add("minMoveDistance", &CharacterController::minMoveDistance)
                .OnDeserialized(moved);
        });
}

void Physics::Add(Collider& collider) {
    if (collider.registry_) return;
    if (!engine_) {
        engine_ = &Engine::Current();
        engine_->poseWatcher = this;
    }
    collider.registry_ = this;
    collider.registryIndex_ = colliders_.size();
    if (collider.IsBody()) {
        collider.bodyIndex_ = bodies_.size();
        bodies_.push_back(&collider);
    }
    // Coming back, it is tested again wherever it now is.
    collider.shapeKnown_ = false;
    collider.leeway_ = -1;
    collider.drift_ = -1;
    colliders_.push_back(&collider);
    collider.standsOn_ = collider.transform().Handle();
    collider.ownTransform_ = &collider.transform();
    collider.nextOnTransform_ = nullptr;
    Collider** tail = &MakeOwnList(collider.standsOn_).first;
    while (*tail)
        tail = &(*tail)->nextOnTransform_;
    *tail = &collider;
    collider.transform().WatchPose();
    Queue(collider);
}

// The queue grows out of line, so that a walking character's report saves no registers for it.
[[gnu::always_inline]] inline void Physics::Enqueue(Collider& collider) {
    if (collider.queued_) return;
    collider.queued_ = true;
    if (queuedCount_ == queued_.size()) [[unlikely]]
        GrowQueue();
    queued_[queuedCount_++] = &collider;
}

[[gnu::noinline]] void Physics::GrowQueue() {
    queued_.resize(std::max<size_t>(64, 2 * queued_.size()));
}

void Physics::Queue(Collider& collider) {
    Enqueue(collider);
}

Physics::OnTransform& Physics::MakeOwnList(detail::HandleId transform) {
    if (transform.slot >= onTransform_.size()) onTransform_.resize(transform.slot + 1);
    OnTransform& own = onTransform_[transform.slot];
    // A slot taken by another transform since: its list starts anew.
    if (own.generation != transform.generation) own = {transform.generation, nullptr};
    return own;
}

void Physics::PoseMoved(Transform& transform) {
    // A transform that carries colliders and none below it (a walking character): its report is
    // taken at once, so that every later change this frame reports again. A body that only walked
    // within its leeway is carried to its new place now, while its transform is at hand, and is
    // not queued; the others are queued, and a later report finds them queued.
    if (!transform.poseWatchedBelow())
        if (const OnTransform* own = FindOwnList(transform.Handle()); own && own->first) {
            transform.TakePoseReport();
            for (Collider* c = own->first; c; c = c->nextOnTransform_)
                if (!c->queued_ && !StaysAtReport(*c)) Enqueue(*c);
            return;
        }
    ReportLater(transform);
}

[[gnu::noinline]] void Physics::ReportLater(Transform& transform) {
    movedPoses_.emplace_back(&transform);
}

void Physics::QueueBelow(Transform& transform) {
    if (const OnTransform* own = FindOwnList(transform.Handle()))
        for (Collider* c = own->first; c; c = c->nextOnTransform_)
            Enqueue(*c);
    if (!transform.poseWatchedBelow()) return;
    for (Transform* child : transform.children())
        if (child->poseWatched()) QueueBelow(*child);
}

void Physics::Remove(Collider& collider, bool raiseExits) {
    if (collider.registry_ != this) return;
    const size_t index = collider.registryIndex_;
    colliders_[index] = colliders_.back();
    colliders_[index]->registryIndex_ = index;
    colliders_.pop_back();
    if (collider.IsBody()) {
        bodies_[collider.bodyIndex_] = bodies_.back();
        bodies_[collider.bodyIndex_]->bodyIndex_ = collider.bodyIndex_;
        bodies_.pop_back();
        collider.bodyIndex_ = SIZE_MAX;
    }
    collider.registry_ = nullptr;
    collider.registryIndex_ = SIZE_MAX;
    // Found by where it stood: its transform may be gone already.
    if (OnTransform* own = FindOwnList(collider.standsOn_))
        for (Collider** link = &own->first; *link; link = &(*link)->nextOnTransform_)
            if (*link == &collider) {
                *link = collider.nextOnTransform_;
                break;
            }
    collider.nextOnTransform_ = nullptr;
    collider.standsOn_ = {};
    if (collider.queued_) {
        const auto end = queued_.begin() + static_cast<std::ptrdiff_t>(queuedCount_);
        const auto at = std::find(queued_.begin(), end, &collider);
        std::move(at + 1, end, at);
        --queuedCount_;
        collider.queued_ = false;
    }
    if (collider.IsBody())
        bodyCells_.Remove(collider);
    else
        triggers_.Remove(collider);

    // Leaving takes the collider out of every trigger it was in, while it still exists.
    const uint64_t key = collider.CreationIndex();
    std::vector<Change> gone;
    std::erase_if(pairs_, [&](const Pair& p) {
        if (p.triggerKey != key && p.bodyKey != key) return false;
        if (p.entered && raiseExits) gone.push_back(ChangeOf(p));
        --p.trigger->keptPairs_;
        --p.body->keptPairs_;
        return true;
    });
    std::erase_if(dueExits_, [&](const Change& c) {
        if (c.triggerKey != key && c.bodyKey != key) return false;
        gone.push_back(c);
        return true;
    });
    if (!raiseExits) return;
    for (const Change& c : gone)
        Deliver(c, false);
}

bool Physics::CheckRay(const Ray& ray, float maxDistance) {
    const bool ok = Finite(ray.origin) && Finite(ray.direction) && glm::length(ray.direction) > 0.5f &&
                    maxDistance > 0;  // false for NaN too
    if (!ok && !warnedBadRay_) {
        warnedBadRay_ = true;
        log::Warning(
            "ray cast with a bad ray (origin ({}, {}, {}), direction ({}, {}, {}), distance {}): no hit",
            ray.origin.x, ray.origin.y, ray.origin.z, ray.direction.x, ray.direction.y, ray.direction.z,
            maxDistance);
    }
    return ok;
}

std::optional<RaycastHit> Physics::Cast(const Ray& ray, float maxDistance, int32_t layerMask) {
    if (!CheckRay(ray, maxDistance) || layerMask == 0) return std::nullopt;
    Collider* best = nullptr;
    ShapeHit bestHit{maxDistance, {0, 0, 0}};
    ColliderShape scratch;
    for (Collider* c : colliders_) {
        if (!LayerMask::Contains(layerMask, c->gameObject().layer())) continue;
        // The shape the trigger tests keep, while it is up to date (most colliders stand still).
        const bool kept = c->shapeKnown_ && !c->queued_ && c->transform().PoseUnchangedSince(c->shapeAt_);
        if (!kept) scratch = c->WorldShape();
        const ColliderShape& shape = kept ? c->KeptShape() : scratch;
        if (!shape.finite() || !RayTouchesBounds(shape.bounds, ray, bestHit.distance)) continue;
        const auto hit = IntersectRay(shape, ray.origin, ray.direction, bestHit.distance);
        if (!hit) continue;
        if (best && hit->distance == bestHit.distance && c->CreationIndex() > best->CreationIndex()) continue;
        best = c;
        bestHit = *hit;
    }
    if (!best) return std::nullopt;
    return RaycastHit{Ref<Collider>(best), ray.GetPoint(bestHit.distance), bestHit.normal, bestHit.distance};
}

namespace {
// A collider's kept world box, as the pair tests read it.
struct KeptBox {
    Vector3 lo, hi;
    explicit KeptBox(const Bounds& b) : lo(b.min()), hi(b.max()) {}
};

// A box turned by quarter turns only (each axis along a world axis) is exactly its world box.
bool FillsBounds(const ColliderShape& s) {
    if (s.kind != ColliderShape::Kind::Box) return false;
    for (int i = 0; i < 3; ++i)
        if ((s.axes[i].x != 0) + (s.axes[i].y != 0) + (s.axes[i].z != 0) != 1) return false;
    return true;
}

template <class A, class B>
bool BoxesTouch(const A& a, const B& b) {
    return a.lo.x <= b.hi.x && b.lo.x <= a.hi.x && a.lo.y <= b.hi.y && b.lo.y <= a.hi.y && a.lo.z <= b.hi.z &&
           b.lo.z <= a.hi.z;
}
}  // namespace

void Physics::AddIfTouching(Collider& a, Collider& b, std::vector<Touch>& pairs) {
    Collider& trigger = a.IsBody() ? b : a;
    Collider& body = a.IsBody() ? a : b;
    if (!OverlapsRound(trigger.KeptShape(), body.KeptShape())) return;
    pairs.push_back({trigger.CreationIndex(), body.CreationIndex(), &trigger, &body});
}

void Physics::File(Collider& collider) {
    if (collider.IsBody()) return;
    if (collider.registry_ != this || !collider.Participates() || !collider.shapeFinite_) {
        triggers_.Remove(collider);
        return;
    }
    const ColliderShape& shape = collider.KeptShape();
    if (collider.drift_ > 0) {
        // A drifting sphere is filed by the box of every place its drift may take it to.
        const Vector3 reach(collider.driftRadius_ + collider.drift_);
        triggers_.Insert(collider, collider.driftFrom_ - reach, collider.driftFrom_ + reach, false);
        return;
    }
    const KeptBox box(shape.bounds);
    triggers_.Insert(collider, box.lo, box.hi, FillsBounds(shape));
}

float Physics::DriftReach(const Collider& volume) {
    if (volume.drift_ <= 0) return 0;
    return volume.drift_ + glm::length(volume.KeptShape().center - volume.driftFrom_);
}

bool Physics::Drifts(const Collider& volume) {
    if (volume.drift_ <= 0 || !volume.Participates() || !volume.shapeFinite_) return false;
    const ColliderShape& shape = volume.KeptShape();
    const Vector3 d = shape.center - volume.driftFrom_;
    return shape.kind == ColliderShape::Kind::Sphere && shape.radius == volume.driftRadius_ &&
           glm::dot(d, d) < volume.drift_ * volume.drift_;
}

void Physics::TestBody(Collider& a, const Vector3& lo, const Vector3& hi, std::vector<Touch>& found) {
    const ColliderShape& cap = a.KeptShape();
    const float r = cap.radius;
    const Vector3 axis = cap.segmentB - cap.segmentA;
    const bool axial = (axis.x != 0) + (axis.y != 0) + (axis.z != 0) <= 1;
    const Vector3 coreLo = glm::min(cap.segmentA, cap.segmentB),
                  coreHi = glm::max(cap.segmentA, cap.segmentB);
    // The leeway: how far the capsule's core may move (and its radius grow) before a pair with a
    // volume that stays could begin or end. The volumes are looked at a margin beyond its box;
    // farther ones are farther than the margin.
    float leeway = kLeewayMargin;
    const Vector3 reach(r + kLeewayMargin);
    triggers_.ForEachTouching(coreLo - reach, coreHi + reach, [&](const TriggerGrid::Entry& e) {
        Collider& b = *e.collider;
        // Per axis, the gap between the boxes of the core and the volume (the volume lies in its box).
        const Vector3 gap = glm::max(glm::max(e.lo - coreHi, coreLo - e.hi), Vector3(0));
        if (!e.Touches(lo, hi)) {
            leeway = std::min(leeway, std::max({gap.x, gap.y, gap.z}) - r);
            return;
        }
        if (e.fills && axial) {
            // Against a volume that is exactly its box, an upright capsule (its core along a world
            // axis) touches when the gap between the boxes is within its radius: the exact test.
            const float distance = glm::length(gap);
            float free = std::abs(distance - r);
            if (distance == 0) {
                // The core reaches into the volume: the pair ends only once its point deepest in the
                // volume (the volume's centre brought onto the core) is out by more than the radius.
                const Vector3 deepest = glm::clamp((e.lo + e.hi) * 0.5f, coreLo, coreHi);
                const Vector3 depth = glm::min(deepest - e.lo, e.hi - deepest);
                free = r + std::min({depth.x, depth.y, depth.z});
            }
            leeway = std::min(leeway, free);
            if (!b.moved_ && distance <= r) found.push_back({b.CreationIndex(), a.CreationIndex(), &b, &a});
            return;
        }
        if (const ColliderShape& round = b.KeptShape(); round.kind != ColliderShape::Kind::Box) {
            // A sphere (a scare around a ghost, say): the pair begins or ends where the distance
            // of the cores passes the radii's sum, the test OverlapsRound makes.
            // One drifting (see PairsOfMoved) may yet come nearer by as much as its drift reaches.
            const float distance = CoreDistance(round, cap), touching = round.radius + r;
            leeway = std::min(leeway, std::abs(distance - touching) - DriftReach(b));
            if (!b.moved_ && distance <= touching)
                found.push_back({b.CreationIndex(), a.CreationIndex(), &b, &a});
            return;
        }
        leeway = 0;
        if (!b.moved_) AddIfTouching(a, b, found);
    });
    a.leeway_ = leeway - kLeewayRounding;
    a.leewayA_ = cap.segmentA;
    a.leewayB_ = cap.segmentB;
    a.leewayRadius_ = r;
    a.leewayOrigin_ = a.shapeOrigin_;
    a.leewayByOrigin_ = true;
    // Where a volume would have to come to touch the body before it leaves its leeway (the core
    // moves and the radius grows by less than the leeway together; twice that, to be sure).
    const Vector3 near(r + 2 * std::max(a.leeway_, 0.0f));
    a.leewayBox_ = {coreLo - near, coreHi + near};
    if (bodyCellsKept_) FileBody(a);
}

void Physics::FileBody(Collider& a) {
    // Until it is tested again its kept box stays within the leeway's box (the core's ends move and
    // the radius grows by less than the leeway; a little more for rounding).
    constexpr float kRounding = 0.01f;
    bodyCells_.Insert(a, a.leewayBox_.lo - Vector3(kRounding), a.leewayBox_.hi + Vector3(kRounding));
}

float Physics::LeewayUsed(const Collider& body) {
    if (body.leewayByOrigin_) return glm::length(body.shapeOrigin_ - body.leewayOrigin_);
    const ColliderShape& cap = body.KeptShape();
    return std::sqrt(std::max(glm::dot(cap.segmentA - body.leewayA_, cap.segmentA - body.leewayA_),
                              glm::dot(cap.segmentB - body.leewayB_, cap.segmentB - body.leewayB_))) +
           std::abs(cap.radius - body.leewayRadius_);
}

inline bool Physics::WithinLeeway(const Collider& body) {
    if (body.leeway_ <= 0 || !body.shapeFinite_) return false;
    if (body.leewayByOrigin_) {
        // Only carried since the test: the core's ends moved as far as the origin, the radius stayed.
        const Vector3 d = body.shapeOrigin_ - body.leewayOrigin_;
        return glm::dot(d, d) < body.leeway_ * body.leeway_;
    }
    const ColliderShape& cap = body.KeptShape();
    // The distance of the core to a box, less the radius, changes by at most the farthest move of
    // a core's end plus the radius's change.
    const float moved =
        std::sqrt(std::max(glm::dot(cap.segmentA - body.leewayA_, cap.segmentA - body.leewayA_),
                           glm::dot(cap.segmentB - body.leewayB_, cap.segmentB - body.leewayB_))) +
        std::abs(cap.radius - body.leewayRadius_);
    return moved < body.leeway_;
}

template <class Visit>
void Physics::ForBodiesNear(const Vector3& lo, const Vector3& hi, Visit&& visit) {
    const auto near = [&](Collider* b) {
        if (b->shapeFinite_) visit(b);
    };
    if (bodyCellsKept_)
        bodyCells_.ForEachTouching(lo, hi, near);
    else
        for (Collider* b : bodies_)
            near(b);
}

void Physics::LookOverRound(Collider& a, std::vector<Touch>& found) {
    // A moved sphere (the scare about a walking ghost) or other round volume: the pairs' test, as
    // OverlapsRound makes it, and the bodies' leeways. A sphere then drifts: until its centre has
    // moved by its drift it touches what it touches now, and is not looked over again. The drift
    // is half the least gap of a body it could reach within the most drift, and every body near
    // keeps of its leeway what it may still walk before a pair could change with the sphere
    // anywhere within its drift: the distance of the cores passes the radii's sum only once the
    // body's walk from its last test on, with the sphere's, make up the gap.
    const ColliderShape& shapeA = a.KeptShape();
    const Collider::Corners boxA{shapeA.bounds.min(), shapeA.bounds.max()};
    const bool sphere = shapeA.kind == ColliderShape::Kind::Sphere;
    const Vector3 most(sphere ? kMostDrift : 0.0f);
    const Collider::Corners reach{boxA.lo - most, boxA.hi + most};
    float nearest = kInfinity;
    leewaysNear_.clear();
    ForBodiesNear(reach.lo, reach.hi, [&](Collider* b) {
        const KeptBox boxB(b->KeptShape().bounds);
        const bool reachable = BoxesTouch(reach, boxB);
        const bool nearLeeway = b->leeway_ > 0 && BoxesTouch(reach, b->leewayBox_);
        if (!reachable && !nearLeeway) return;
        const ColliderShape& cap = b->KeptShape();
        const float distance = CoreDistance(shapeA, cap), touching = shapeA.radius + cap.radius;
        const float gap = std::abs(distance - touching);
        if (BoxesTouch(boxA, boxB) && distance <= touching)
            found.push_back({a.CreationIndex(), b->CreationIndex(), &a, b});
        if (reachable) nearest = std::min(nearest, gap);
        if (nearLeeway) leewaysNear_.push_back({b, gap - LeewayUsed(*b)});
    });
    const float drift = sphere ? std::min(kMostDrift, nearest * 0.5f) - kLeewayRounding : -1.0f;
    for (const auto& [b, left] : leewaysNear_)
        b->leeway_ = std::min(b->leeway_, left - std::max(drift, 0.0f) - kLeewayRounding);
    if (drift <= 0) return;
    a.drift_ = drift;
    a.driftFrom_ = shapeA.center;
    a.driftRadius_ = shapeA.radius;
    File(a);
}

const std::vector<Physics::Touch>& Physics::PairsOfMoved(const std::vector<Collider*>& moved) {
    // A pair of a moved body and a volume that stayed is found from the body, against the volumes
    // in its cells; a pair with a moved volume from the volume, against the bodies near it. The
    // bodies are tested first, so that each is filed where it now is.
    std::vector<Touch>& found = found_;
    found.clear();
    bool volumeMoved = false;
    for (Collider* a : moved) {
        if (!a->IsBody()) {
            volumeMoved = true;
            continue;
        }
        if (!a->shapeFinite_) {
            // Out of every test; coming back it is tested wherever it then is.
            bodyCells_.Remove(*a);
            a->leeway_ = -1;
            continue;
        }
        const KeptBox boxA(a->KeptShape().bounds);
        TestBody(*a, boxA.lo, boxA.hi, found);
    }
    if (volumeMoved && !bodyCellsKept_ && ++framesWithMovedVolumes_ > kFramesBeforeFilingBodies) {
        // Volumes that move now and again (a ghost's scare, say): from now on the bodies are
        // filed, each by its last test.
        bodyCellsKept_ = true;
        for (Collider* b : bodies_)
            if (b->shapeFinite_) FileBody(*b);
    }
    if (volumeMoved)
        for (Collider* a : moved) {
            if (a->IsBody() || !a->Participates() || !a->shapeFinite_) continue;
            const ColliderShape& shapeA = a->KeptShape();
            if (shapeA.kind != ColliderShape::Kind::Box) {
                LookOverRound(*a, found);
                continue;
            }
            const Collider::Corners boxA{shapeA.bounds.min(), shapeA.bounds.max()};
            ForBodiesNear(boxA.lo, boxA.hi, [&](Collider* b) {
                if (BoxesTouch(boxA, KeptBox(b->KeptShape().bounds))) AddIfTouching(*a, *b, found);
                // The volume's new place may come within a body's leeway: that body is tested
                // again (one tested this frame found its leeway with the volume where it now is).
                if (!b->moved_ && b->leeway_ > 0 && BoxesTouch(boxA, b->leewayBox_)) b->leeway_ = -1;
            });
        }
    std::sort(found.begin(), found.end());
    return found;
}

namespace {
template <class A, class B>
bool KeyLess(const A& a, const B& b) {
    return a.bodyKey != b.bodyKey ? a.bodyKey < b.bodyKey : a.triggerKey < b.triggerKey;
}
template <class A, class B>
bool SameKeys(const A& a, const B& b) {
    return a.triggerKey == b.triggerKey && a.bodyKey == b.bodyKey;
}
// The order changes are raised in: by volume, then body.
template <class A>
bool RaisedBefore(const A& a, const A& b) {
    return a.triggerKey != b.triggerKey ? a.triggerKey < b.triggerKey : a.bodyKey < b.bodyKey;
}
// The run of a body's entries in a list sorted by body.
template <class List>
auto BodyRun(List& list, uint64_t bodyKey) {
    const auto lo =
        std::partition_point(list.begin(), list.end(), [&](const auto& x) { return x.bodyKey < bodyKey; });
    const auto hi = std::partition_point(lo, list.end(), [&](const auto& x) { return x.bodyKey == bodyKey; });
    return std::pair{lo, hi};
}
}  // namespace

void Physics::CountPairs(const std::vector<Pair>& dropped, const std::vector<Pair>& added) {
    for (const Pair& p : dropped) {
        --p.trigger->keptPairs_;
        --p.body->keptPairs_;
    }
    for (const Pair& p : added) {
        ++p.trigger->keptPairs_;
        ++p.body->keptPairs_;
    }
}

void Physics::UpdatePairs(const std::vector<Collider*>& moved, const std::vector<Touch>& found,
                          std::vector<Pair>& exits, std::vector<Pair>& enters) {
    // The kept pairs of the moved colliders against what they touch now; pairs between colliders
    // that stayed keep their state.
    const auto begun = [](const Touch& t) { return Pair{t}; };
    // A few moved colliders look up their own pairs; many walk all pairs.
    const auto volumes =
        std::count_if(moved.begin(), moved.end(), [](const Collider* c) { return !c->IsBody(); });
    if (moved.size() * 4 < pairs_.size() && volumes <= 4) {
        // Each moved body's kept pairs lie together, beside what it touches now.
        for (const Collider* body : moved) {
            if (!body->IsBody()) continue;
            // Its kept pairs: as many as it counts, from the first.
            const uint64_t key = body->CreationIndex();
            const auto k = body->keptPairs_ == 0
                               ? pairs_.end()
                               : std::partition_point(pairs_.begin(), pairs_.end(),
                                                      [&](const Pair& p) { return p.bodyKey < key; });
            const auto kEnd = k + static_cast<std::ptrdiff_t>(body->keptPairs_);
            const auto [f, fEnd] = BodyRun(found, key);
            auto kept = k;
            auto now = f;
            while (kept != kEnd || now != fEnd) {
                if (now == fEnd || (kept != kEnd && kept->triggerKey < now->triggerKey))
                    exits.push_back(*kept++);
                else if (kept == kEnd || now->triggerKey < kept->triggerKey)
                    enters.push_back(begun(*now++));
                else
                    ++kept, ++now;
            }
        }
        // The moved volumes' pairs with the bodies that stayed (a moved body's were met above):
        // one walk of both lists, which are in the same order. A pair is picked by its volume's key
        // first, so that the other pairs cost a compare and no look into their colliders.
        std::array<uint64_t, 4> volumeKeys{};  // this path is taken for at most 4 moved volumes
        size_t volumeCount = 0;
        size_t keptLeft = 0;  // the moved volumes' kept pairs not walked past yet
        for (const Collider* c : moved)
            if (!c->IsBody()) {
                volumeKeys[volumeCount++] = c->CreationIndex();
                keptLeft += c->keptPairs_;
            }
        const auto ofMovedVolume = [&](uint64_t key) {
            for (size_t i = 0; i < volumeCount; ++i)
                if (volumeKeys[i] == key) return true;
            return false;
        };
        if (volumeCount > 0) {
            auto kept = pairs_.begin();
            auto now = found.begin();
            // To the next pair of a moved volume with a body that stayed; past the last of the
            // moved volumes' pairs, to the end.
            const auto nextKept = [&] {
                for (; kept != pairs_.end(); ++kept) {
                    if (keptLeft == 0) {
                        kept = pairs_.end();
                        return;
                    }
                    if (!ofMovedVolume(kept->triggerKey)) continue;
                    --keptLeft;
                    if (!kept->body->moved_) return;
                }
            };
            const auto nextNow = [&] {
                while (now != found.end() && (!ofMovedVolume(now->triggerKey) || now->body->moved_))
                    ++now;
            };
            nextKept();
            nextNow();
            while (kept != pairs_.end() || now != found.end()) {
                if (now == found.end() || (kept != pairs_.end() && KeyLess(*kept, *now))) {
                    exits.push_back(*kept++);
                    nextKept();
                } else if (kept == pairs_.end() || KeyLess(*now, *kept)) {
                    enters.push_back(begun(*now++));
                    nextNow();
                } else {
                    ++kept, ++now;
                    nextKept();
                    nextNow();
                }
            }
        }
        for (const Pair& p : exits)
            pairs_.erase(std::lower_bound(pairs_.begin(), pairs_.end(), p));
        for (const Pair& p : enters)
            pairs_.insert(std::lower_bound(pairs_.begin(), pairs_.end(), p), p);
        CountPairs(exits, enters);
    } else {
        size_t j = 0;
        for (const Pair& p : pairs_) {
            if (!p.trigger->moved_ && !p.body->moved_) continue;
            while (j < found.size() && KeyLess(found[j], p))
                enters.push_back(begun(found[j++]));
            if (j < found.size() && SameKeys(found[j], p)) {
                ++j;
                continue;
            }
            exits.push_back(p);
        }
        for (; j < found.size(); ++j)
            enters.push_back(begun(found[j]));
        if (exits.empty() && enters.empty()) return;
        std::vector<Pair>& next = nextPairs_;
        next.clear();
        next.reserve(pairs_.size() - exits.size() + enters.size());
        size_t exit = 0;
        auto enter = enters.begin();
        for (const Pair& p : pairs_) {
            if (exit < exits.size() && SameKeys(p, exits[exit])) {
                ++exit;
                continue;
            }
            while (enter != enters.end() && KeyLess(*enter, p))
                next.push_back(*enter++);
            next.push_back(p);
        }
        next.insert(next.end(), enter, enters.end());
        pairs_.swap(next);
        CountPairs(exits, enters);
    }
    std::sort(exits.begin(), exits.end(), RaisedBefore<Pair>);
    std::sort(enters.begin(), enters.end(), RaisedBefore<Pair>);
}

// Whether only a body's origin moved since its last look: no setter ran, and its parent's frame
// and its own turn and scale are the kept shape's, so that its shape is the kept one carried to
// `origin`, as RefreshShape carries it. It reads the few fields a walking character keeps together.
[[gnu::always_inline]] inline bool Physics::OnlyOriginMoved(const Collider& c, Vector3& origin) {
    if (!c.shapeKnown_ || c.settingsMoved_ || !c.shapeParticipated_) return false;
    const Transform& t = *c.ownTransform_;
    const Transform* p = t.parent();
    const Collider::ParentFrame& frame = c.baseParent_;
    if (p ? frame.root || !(p->Handle() == frame.parent) || !p->PoseUnchangedSince(c.shapeAt_) : !frame.root)
        return false;
    if (std::memcmp(&t.localRotation(), &c.baseOwn_.rotation, sizeof(Quaternion)) != 0 ||
        std::memcmp(&t.localScale(), &c.baseOwn_.scale, sizeof(Vector3)) != 0)
        return false;
    const Vector3& local = t.localPosition();
    origin = frame.root ? local : frame.identity ? local + frame.offset : frame.linear * local + frame.offset;
    return true;
}

// A body's origin lies within the leeway of its last test, which was found by its origin: it
// touches what it touched. An origin within the leeway is finite, and so is the shape carried there.
[[gnu::always_inline]] inline bool Physics::WithinLeewayAt(const Collider& c, const Vector3& origin) {
    if (!c.leewayByOrigin_ || !(c.leeway_ > 0) || !c.shapeFinite_) return false;
    const Vector3 d = origin - c.leewayOrigin_;
    return glm::dot(d, d) < c.leeway_ * c.leeway_;
}

[[gnu::always_inline]] inline void Physics::CarryBody(Collider& c, const Vector3& origin) {
    c.shapeOrigin_ = origin;
    c.shapeCarried_ = false;
    c.shapeAt_ = Transform::PoseClock();
}

// A reported body that only walked within its leeway is carried to its new place; otherwise it is
// left as it is, for the test to look at.
[[gnu::always_inline]] inline bool Physics::StaysAtReport(Collider& c) {
    Vector3 origin;
    if (!c.IsBody() || !OnlyOriginMoved(c, origin) || !WithinLeewayAt(c, origin)) return false;
    CarryBody(c, origin);
    return true;
}

// A queued body's look when only its origin moved: carried to the new origin, then whether it
// stays within its leeway, as WithinLeeway finds it. Anything else is left to the full look, and
// nothing is changed then.
[[gnu::always_inline]] inline Physics::BodyLook Physics::LookAtBody(Collider& c) {
    Vector3 origin;
    if (!OnlyOriginMoved(c, origin)) return BodyLook::Full;
    const uint64_t lookedAt = c.shapeAt_;
    CarryBody(c, origin);
    if (WithinLeewayAt(c, origin)) return BodyLook::Stayed;
    c.shapeFinite_ = c.shapeBaseFinite_ && Finite(c.shapeBaseCentre_ + origin);
    if (c.ownTransform_->PoseUnchangedSince(lookedAt)) return BodyLook::Stayed;
    return WithinLeeway(c) ? BodyLook::Stayed : BodyLook::Moved;
}

void Physics::OnTriggers() {
    for (const Ref<Transform>& ref : movedPoses_)
        if (Transform* t = ref.Get()) {
            t->TakePoseReport();
            QueueBelow(*t);
        }
    movedPoses_.clear();
    std::vector<Collider*>& moved = movedNow_;
    moved.clear();
    for (size_t i = 0; i < queuedCount_; ++i) {
        Collider* c = queued_[i];
        c->queued_ = false;
        // A body still within its leeway touches what it touched: its pairs stay as they are.
        if (c->IsBody())
            if (const BodyLook look = LookAtBody(*c); look != BodyLook::Full) {
                if (look == BodyLook::Moved) moved.push_back(c);
                continue;
            }
        if (!c->RefreshShape()) continue;
        if (c->IsBody()) {
            if (!WithinLeeway(*c)) moved.push_back(c);
            continue;
        }
        // A sphere within its drift touches what it touched, and its grid entry holds it already.
        if (Drifts(*c)) continue;
        c->drift_ = -1;
        moved.push_back(c);
    }
    queuedCount_ = 0;
    // Nothing moved: every pair keeps its state.
    if (moved.empty()) return;
    for (Collider* c : moved) {
        c->moved_ = true;
        File(*c);
    }
    std::vector<Pair>& exits = exits_;
    std::vector<Pair>& enters = enters_;
    exits.clear();
    enters.clear();
    UpdatePairs(moved, PairsOfMoved(moved), exits, enters);
    for (Collider* c : moved)
        c->moved_ = false;

    // Both colliders of a pair that ended still exist: nothing was raised since the test.
    for (const Pair& p : exits)
        if (p.entered) dueExits_.push_back(ChangeOf(p));
    while (!dueExits_.empty()) {
        const Change c = dueExits_.front();
        dueExits_.erase(dueExits_.begin());
        Deliver(c, false);
    }
    // A callback may take colliders out meanwhile: look each pair up again before raising it.
    for (const Pair& p : enters) {
        auto it = std::lower_bound(pairs_.begin(), pairs_.end(), p);
        if (it == pairs_.end() || it->triggerKey != p.triggerKey || it->bodyKey != p.bodyKey || it->entered)
            continue;
        it->entered = true;
        Deliver(ChangeOf(*it), true);
    }
}

Physics::Change Physics::ChangeOf(const Pair& pair) {
    return {
        pair.triggerKey, pair.bodyKey, {pair.trigger, pair.trigger->alive_}, {pair.body, pair.body->alive_}};
}

bool Physics::BeingRaised(const Change& change) const {
    return std::any_of(raisingNow_.begin(), raisingNow_.end(), [&](const Change& c) {
        return c.triggerKey == change.triggerKey && c.bodyKey == change.bodyKey;
    });
}

void Physics::Deliver(const Change& change, bool enter) {
    if (!enter && BeingRaised(change)) {
        pendingExits_.push_back(change);
        return;
    }
    raisingNow_.push_back(change);
    Raise(change, enter);
    raisingNow_.pop_back();
    // The exits that waited for this change (not for one still being raised further out).
    for (size_t i = 0; i < pendingExits_.size();) {
        if (BeingRaised(pendingExits_[i])) {
            ++i;
            continue;
        }
        const Change c = pendingExits_[i];
        pendingExits_.erase(pendingExits_.begin() + static_cast<std::ptrdiff_t>(i));
        Deliver(c, false);
        i = 0;
    }
}

void Physics::Raise(const Change& pair, bool enter) {
    Engine& engine = Engine::Current();
    auto side = [&](const Side& self, const Side& other) {
        if (!self.Get() || !other.Get()) return;
        self.collider->Notify(enter ? self.collider->enterObservers_ : self.collider->exitObservers_,
                              *other.collider);
        if (!self.Get()) return;
        std::vector<Ref<Component>> components;
        for (const auto& c : self.collider->gameObject().components())
            components.emplace_back(c.get());
        for (const Ref<Component>& ref : components) {
            Component* c = ref.Get();
            if (!other.Get()) return;
            // Enabled is enough: an exit caused by deactivation still reaches the object's components.
            if (!c || !c->enabled()) continue;
            engine.Guard(enter ? "OnTriggerEnter" : "OnTriggerExit", [&] {
                if (enter)
                    c->OnTriggerEnter(*other.collider);
                else
                    c->OnTriggerExit(*other.collider);
            });
        }
    };
    side(pair.trigger, pair.body);
    side(pair.body, pair.trigger);
}

}  // namespace engine
