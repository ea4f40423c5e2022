#include "engine/physics/Physics.h"

#include <algorithm>
#include <cmath>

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
    // Coming back, it is tested again wherever it now is.
    collider.shapeKnown_ = false;
    colliders_.push_back(&collider);
    collider.transform().WatchPose();
    Queue(collider);
}

void Physics::Queue(Collider& collider) {
    if (collider.queued_) return;
    collider.queued_ = true;
    queued_.push_back(&collider);
}

void Physics::QueueBelow(Transform& transform) {
    for (const auto& component : transform.gameObject().components())
        if (Collider* c = Collider::From(component.get()); c && c->registry_ == this) Queue(*c);
    for (Transform* child : transform.children())
        if (child->poseWatched()) QueueBelow(*child);
}

void Physics::Remove(Collider& collider, bool raiseExits) {
    if (collider.registry_ != this) return;
    const size_t index = collider.registryIndex_;
    colliders_[index] = colliders_.back();
    colliders_[index]->registryIndex_ = index;
    colliders_.pop_back();
    collider.registry_ = nullptr;
    collider.registryIndex_ = SIZE_MAX;
    if (collider.queued_) {
        std::erase(queued_, &collider);
        collider.queued_ = false;
    }

    // Leaving takes the collider out of every trigger it was in, while it still exists.
    const uint64_t key = collider.CreationIndex();
    std::vector<Pair> gone;
    std::erase_if(pairs_, [&](const Pair& p) {
        if (p.triggerKey != key && p.bodyKey != key) return false;
        if (p.entered) gone.push_back(p);
        return true;
    });
    std::erase_if(dueExits_, [&](const Pair& p) {
        if (p.triggerKey != key && p.bodyKey != key) return false;
        gone.push_back(p);
        return true;
    });
    if (!raiseExits) return;
    for (const Pair& p : gone)
        Deliver(p, false);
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
    for (Collider* c : colliders_) {
        if (!LayerMask::Contains(layerMask, c->gameObject().layer())) continue;
        const ColliderShape shape = c->WorldShape();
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
// What the sweep reads, kept small and contiguous.
struct SweepBox {
    Vector3 lo, hi;
    uint64_t key;
    Collider* collider;
    bool trigger;
};

// Moved colliders up to which each is tested against all others; beyond it one sweep is cheaper.
constexpr size_t kSingleTestLimit = 16;

bool BoxesTouch(const SweepBox& a, const SweepBox& b) {
    return a.lo.x <= b.hi.x && b.lo.x <= a.hi.x && a.lo.y <= b.hi.y && b.lo.y <= a.hi.y && a.lo.z <= b.hi.z &&
           b.lo.z <= a.hi.z;
}
}  // namespace

void Physics::AddIfTouching(Collider& a, Collider& b, std::vector<Pair>& pairs) {
    Collider& trigger = a.IsBody() ? b : a;
    Collider& body = a.IsBody() ? a : b;
    if (!OverlapsRound(trigger.shape_, body.shape_)) return;
    pairs.push_back(
        {trigger.CreationIndex(), body.CreationIndex(), {&trigger, trigger.alive_}, {&body, body.alive_}});
}

std::vector<Physics::Pair> Physics::FindOverlaps() const {
    std::vector<SweepBox> boxes;
    boxes.reserve(colliders_.size());
    for (Collider* c : colliders_) {
        if (!c->Participates() || !c->shape_.finite()) continue;
        boxes.push_back(
            {c->shape_.bounds.min(), c->shape_.bounds.max(), c->CreationIndex(), c, !c->IsBody()});
    }
    std::sort(boxes.begin(), boxes.end(), [](const SweepBox& a, const SweepBox& b) {
        return a.lo.x != b.lo.x ? a.lo.x < b.lo.x : a.key < b.key;
    });

    // Sweep along x: each box meets the later boxes that start before it ends.
    std::vector<Pair> pairs;
    for (size_t i = 0; i < boxes.size(); ++i) {
        const SweepBox& a = boxes[i];
        for (size_t j = i + 1; j < boxes.size(); ++j) {
            const SweepBox& b = boxes[j];
            if (b.lo.x > a.hi.x) break;
            if (b.trigger == a.trigger || !BoxesTouch(a, b)) continue;
            AddIfTouching(*a.collider, *b.collider, pairs);
        }
    }
    std::sort(pairs.begin(), pairs.end());
    return pairs;
}

std::vector<Physics::Pair> Physics::OverlapsAfterMoves(const std::vector<Collider*>& moved) const {
    // Pairs between colliders that stayed where they were keep their state.
    std::vector<Pair> pairs;
    for (const Pair& p : pairs_)
        if (!p.trigger.collider->moved_ && !p.body.collider->moved_) pairs.push_back(p);
    for (size_t m = 0; m < moved.size(); ++m) {
        Collider& a = *moved[m];
        if (!a.Participates() || !a.shape_.finite()) continue;
        const SweepBox boxA{a.shape_.bounds.min(), a.shape_.bounds.max(), 0, nullptr, false};
        for (Collider* b : colliders_) {
            // A pair of two moved colliders is tested from the first of them.
            if (b == &a ||
                (b->moved_ && std::find(moved.begin(), moved.begin() + static_cast<std::ptrdiff_t>(m), b) !=
                                  moved.begin() + static_cast<std::ptrdiff_t>(m)))
                continue;
            if (!b->Participates() || b->IsBody() == a.IsBody() || !b->shape_.finite()) continue;
            const SweepBox boxB{b->shape_.bounds.min(), b->shape_.bounds.max(), 0, nullptr, false};
            if (BoxesTouch(boxA, boxB)) AddIfTouching(a, *b, pairs);
        }
    }
    std::sort(pairs.begin(), pairs.end());
    return pairs;
}

void Physics::OnTriggers() {
    for (const Ref<Transform>& ref : movedPoses_)
        if (Transform* t = ref.Get()) {
            t->TakePoseReport();
            QueueBelow(*t);
        }
    movedPoses_.clear();
    std::vector<Collider*> moved;
    for (Collider* c : queued_) {
        c->queued_ = false;
        if (c->RefreshShape()) moved.push_back(c);
    }
    queued_.clear();
    // Nothing moved: every pair keeps its state.
    if (moved.empty()) return;
    for (Collider* c : moved)
        c->moved_ = true;
    const std::vector<Pair> current =
        moved.size() > kSingleTestLimit ? FindOverlaps() : OverlapsAfterMoves(moved);
    for (Collider* c : moved)
        c->moved_ = false;

    std::vector<Pair> next, exits, enters;
    next.reserve(current.size());
    size_t i = 0, j = 0;
    while (i < pairs_.size() || j < current.size()) {
        if (j == current.size() || (i < pairs_.size() && pairs_[i] < current[j])) {
            exits.push_back(pairs_[i++]);
        } else if (i == pairs_.size() || current[j] < pairs_[i]) {
            enters.push_back(current[j]);
            next.push_back(current[j++]);
        } else {
            next.push_back(pairs_[i++]);
            ++j;
        }
    }
    pairs_ = std::move(next);

    for (const Pair& p : exits)
        if (p.entered) dueExits_.push_back(p);
    while (!dueExits_.empty()) {
        const Pair p = dueExits_.front();
        dueExits_.erase(dueExits_.begin());
        Deliver(p, false);
    }
    // A callback may take colliders out meanwhile: look each pair up again before raising it.
    for (const Pair& p : enters) {
        auto it = std::lower_bound(pairs_.begin(), pairs_.end(), p);
        if (it == pairs_.end() || it->triggerKey != p.triggerKey || it->bodyKey != p.bodyKey || it->entered)
            continue;
        it->entered = true;
        Deliver(p, true);
    }
}

bool Physics::BeingRaised(const Pair& pair) const {
    return std::any_of(raisingNow_.begin(), raisingNow_.end(), [&](const Pair& p) {
        return p.triggerKey == pair.triggerKey && p.bodyKey == pair.bodyKey;
    });
}

void Physics::Deliver(const Pair& pair, bool enter) {
    if (!enter && BeingRaised(pair)) {
        pendingExits_.push_back(pair);
        return;
    }
    raisingNow_.push_back(pair);
    Raise(pair, enter);
    raisingNow_.pop_back();
    // The exits that waited for this change (not for one still being raised further out).
    for (size_t i = 0; i < pendingExits_.size();) {
        if (BeingRaised(pendingExits_[i])) {
            ++i;
            continue;
        }
        const Pair p = pendingExits_[i];
        pendingExits_.erase(pendingExits_.begin() + static_cast<std::ptrdiff_t>(i));
        Deliver(p, false);
        i = 0;
    }
}

void Physics::Raise(const Pair& pair, bool enter) {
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
