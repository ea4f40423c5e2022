/*
 * Makes world poses from local ones by walking the parent chain, and keeps the results until
 * something on that chain moves. A pose or parent change advances the shared poseClock_; a kept
 * matrix, position or rotation is stamped with the clock when made and stays current while no
 * transform up to the root changed later. World-space writes are turned into local values through
 * the parent. Hierarchy edits use the same clock and also pass change marks and pose watching up
 * to the ancestors.
 */
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"

namespace engine {
namespace {

// Compares bits, so a matrix holding -0 does not count as the identity although == would accept
// it.
bool IsIdentity(const glm::mat4& m) {
    static const glm::mat4 identity(1.0f);
    return std::memcmp(&m, &identity, sizeof m) == 0;
}

// Infinity times the identity's zeros gives NaN, so a non-finite point has to take the real matrix
// product.
bool FinitePoint(const Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// What the product of the identity matrix (bit for bit) and a finite point gives: the point, with
// a zero of either sign made +0 (each component is x*1 + (±0) + (±0 + 0)).
Vector3 ThroughIdentity(const Vector3& v) {
    return v + Vector3(0.0f);
}

}  // namespace

const glm::mat4& Transform::FreshWorld() const {
    glm::mat4 m(1.0f);
    for (const Transform* t = this; t; t = t->parent_) {
        glm::mat4 local = glm::translate(glm::mat4(1.0f), t->localPosition_) *
                          glm::mat4_cast(t->localRotation_) * glm::scale(glm::mat4(1.0f), t->localScale_);
        // Each ancestor multiplies from the left, so the root's matrix is applied to a point last.
        m = local * m;
    }
    world_ = m;
    worldAt_ = poseClock_;
    worldIdentity_ = IsIdentity(m);
    return world_;
}

const glm::mat4& Transform::FreshInverse() const {
    // This call comes first because it also brings worldIdentity_ up to date, which the choice
    // below reads.
    const glm::mat4& world = localToWorldMatrix();
    // The inverse of the identity is the identity (glm's general inverse gives it zeros of both
    // signs): a point goes back through it as through the world matrix.
    inverse_ = worldIdentity_ ? world : glm::inverse(world);
    inverseAt_ = poseClock_;
    return inverse_;
}

// Needs a parent; position() answers for roots itself.
Vector3 Transform::FreshPosition() const {
    position_ = parent_->TransformPoint(localPosition_);
    positionAt_ = poseClock_;
    return position_;
}

void Transform::SetPositionUnder(const Transform& parent, const Vector3& p) {
    // Under a parent chain that leaves the world as it is (the characters' root) and has not moved
    // since its inverse was kept (so its kept world matrix is current too: it was when the inverse
    // was made from it), a finite point goes through the identity as ThroughIdentity makes it, and
    // the world position the next read would make is known now.
    if (!parent.ChainUnchangedSince(parent.inverseAt_) || !parent.worldIdentity_ || !FinitePoint(p)) {
        SetPositionThrough(parent, p);
        return;
    }
    // The order matters: storing a new local position advances the clock and clears positionAt_,
    // so the world position is stamped afterwards.
    SetLocalPosition(ThroughIdentity(p));
    position_ = localPosition_;
    positionAt_ = poseClock_;
}

void Transform::SetPositionThrough(const Transform& parent, const Vector3& p) {
    // Fetching the inverse refreshes the parent's worldIdentity_ where needed, so the test has to
    // follow it.
    const glm::mat4& inverse = parent.worldToLocalMatrix();
    if (parent.worldIdentity_ && FinitePoint(p)) {
        SetLocalPosition(ThroughIdentity(p));
        position_ = localPosition_;
        positionAt_ = poseClock_;
        return;
    }
    SetLocalPosition(Vector3(inverse * glm::vec4(p, 1.0f)));
}

Quaternion Transform::FreshRotation() const {
    Quaternion q = localRotation_;
    // Combines rotations alone, the outermost parent ending up leftmost; scale along the chain has
    // no part in it.
    for (const Transform* t = parent_; t; t = t->parent_)
        q = t->localRotation_ * q;
    rotation_ = q;
    rotationAt_ = poseClock_;
    return q;
}

void Transform::SetRotation(const Quaternion& q) {
    // Takes the parent's world rotation off: 90 degrees about Y under a parent at 30 is stored as
    // 60. Normalizing keeps rounding errors from building up; a root stores q as given.
    SetLocalRotation(parent_ ? glm::normalize(glm::inverse(parent_->rotation()) * q) : q);
}

void Transform::SetPositionAndRotation(const Vector3& p, const Quaternion& q) {
    SetPosition(p);
    SetRotation(q);
}

// Multiplies the scales per axis and ignores rotations, so skew from a rotated, unevenly scaled
// parent does not show.
Vector3 Transform::lossyScale() const {
    Vector3 s = localScale_;
    for (const Transform* t = parent_; t; t = t->parent_)
        s *= t->localScale_;
    return s;
}

Vector3 Transform::TransformPoint(const Vector3& local) const {
    // Read before worldIdentity_, which it may update.
    const glm::mat4& m = localToWorldMatrix();
    if (worldIdentity_ && FinitePoint(local)) return ThroughIdentity(local);
    return Vector3(m * glm::vec4(local, 1.0f));
}

Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    return Vector3(worldToLocalMatrix() * glm::vec4(world, 1.0f));
}

// Undoes rotation only; position and scale do not affect a direction.
Vector3 Transform::InverseTransformDirection(const Vector3& world) const {
    return glm::inverse(rotation()) * world;
}

// A local delta is turned by the world rotation but not scaled, so its length is in world units.
void Transform::Translate(const Vector3& delta, bool worldSpace) {
    if (worldSpace)
        SetPosition(position() + delta);
    else
        SetPosition(position() + TransformDirection(delta));
}

void Transform::Rotate(const Vector3& eulerDegrees, bool worldSpace) {
    const Quaternion q = math::Euler(eulerDegrees);
    // Multiplying on the left turns about the world's axes, on the right about the object's own.
    if (worldSpace)
        SetRotation(q * rotation());
    else
        SetLocalRotation(localRotation_ * q);
}

void Transform::LookAt(const Vector3& worldPoint, const Vector3& up) {
    const Vector3 d = worldPoint - position();
    // A target at the object's own position gives no direction, so the rotation stays.
    if (glm::length(d) > 1e-6f) SetRotation(math::LookRotation(d, up));
}

void Transform::DetachFromParent() {
    if (!parent_) return;
    // The old parent is marked while the link still exists; afterwards nothing here leads to it.
    parent_->MarkChanged();
    parent_->children_.Remove(*this);
    parent_ = nullptr;
    ForgetWorldPose();
    PoseChanged();
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    // The walks up parent_ would never end in a cycle.
    if (parent && (parent == this || parent->IsChildOf(*this))) return;  // would make a cycle
    // World pose and activity are read before detaching, while the old chain still determines
    // them.
    const Vector3 worldPos = position();
    const Quaternion worldRot = rotation();
    const Vector3 worldScale = lossyScale();
    const bool wasActive = gameObject().activeInHierarchy();
    Transform* oldParent = parent_;
    DetachFromParent();
    parent_ = parent;
    ForgetWorldPose();
    PoseChanged();
    if (parent) {
        parent->children_.PushBack(*this);
        // A move of a new ancestor also moves this watched subtree, so the whole new line is
        // watched. WatchPose sets the below flag on the ancestors of the transform it starts from,
        // hence the separate line for the parent itself.
        if (poseWatched_) {
            parent->WatchPose();
            parent->poseWatchedBelow_ = true;
        }
    }
    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        // Scale is divided out per axis: world scale 6 under a parent scaled 2 becomes 3. An axis
        // the parent scales to 0 gets 0 instead of a division by zero.
        const Vector3 ps = parent ? parent->lossyScale() : Vector3(1, 1, 1);
        SetLocalScale(Vector3(ps.x != 0 ? worldScale.x / ps.x : 0, ps.y != 0 ? worldScale.y / ps.y : 0,
                              ps.z != 0 ? worldScale.z / ps.z : 0));
    }
    // The new parent's line has not heard of the marks this subtree carries.
    changed_ = false;
    // MarkChanged returns at once while changed_ is set, so without the reset the new ancestors
    // would not be told.
    MarkChanged();
    gameObject().OnParentChanged(oldParent, wasActive);
}

Transform& Transform::root() {
    Transform* t = this;
    while (t->parent_)
        t = t->parent_;
    return *t;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) return nullptr;
    return children_.at(static_cast<size_t>(index));
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return gameObject().RootIndex();
    return static_cast<int>(parent_->children_.IndexOf(*this));
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    // Removed first, so the index counts among the other siblings: moving A to 2 in A B C D gives
    // B C A D.
    siblings.Remove(*this);
    siblings.Insert(static_cast<size_t>(std::max(index, 0)), *this);
    MarkChanged();
}

void Transform::SetAsLastSibling() {
    // One past the last place once this child is taken out; Insert clamps it to the end.
    if (parent_) SetSiblingIndex(parent_->childCount());
}

void Transform::WatchPose() {
    // Can stop at the first watched transform, since watching one has already watched its
    // ancestors.
    for (Transform* t = this; t && !t->poseWatched_; t = t->parent_) {
        t->poseWatched_ = true;
        if (t->parent_) t->parent_->poseWatchedBelow_ = true;
    }
}

void Transform::ReportPose() {
    // Not while nobody watches (nor while the engine takes its watcher down).
    if (PoseWatcher* watcher = Engine::HasCurrent() ? Engine::Current().poseWatcher : nullptr) {
        // Set only when a watcher exists, so a change made without one does not use up the report.
        poseReported_ = true;
        watcher->PoseMoved(*this);
    }
}

void Transform::MarkChangedUp() {
    changed_ = true;
    // Stops at the first ancestor already noted, taking those above it as told; repeated changes
    // in one subtree stay cheap.
    for (Transform* t = parent_; t && !t->changedBelow_; t = t->parent_)
        t->changedBelow_ = true;
}

// A transform counts as a child of itself, which SetParent's cycle test allows for.
bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &ancestor) return true;
    return false;
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view part = path.substr(0, slash);
        const Transform* next = nullptr;
        // The first child with the name is followed without backtracking: if it lacks the rest of
        // the path, a later namesake is not tried.
        for (const Transform* c : current->children_.items()) {
            if (c->gameObject().name() == part) {
                next = c;
                break;
            }
        }
        if (!next) return nullptr;
        current = next;
        if (slash == std::string_view::npos) break;
        path.remove_prefix(slash + 1);
    }
    // An empty path has matched nothing, so it gives nullptr and not this transform.
    return current == this ? nullptr : const_cast<Transform*>(current);
}

Transform* Transform::FindDeep(std::string_view name) const {
    for (Transform* c : children_.items()) {
        if (c->gameObject().name() == name) return c;
        // A child's whole subtree is searched before its next sibling, so a deep match can win
        // over a shallower one further on.
        if (Transform* found = c->FindDeep(name)) return found;
    }
    return nullptr;
}

std::string Transform::Path() const {
    std::string path = gameObject().name();
    for (const Transform* t = parent_; t; t = t->parent_)
        path = t->gameObject().name() + "/" + path;
    return path;
}

}  // namespace engine
