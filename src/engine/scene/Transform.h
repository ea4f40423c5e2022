#pragma once
// Position, rotation and scale of a game object, its parent and its ordered children.

#include <cmath>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/SiblingList.h"

namespace engine {

class Transform;

// Told once of each pose or parent change of a watched transform, until it takes the report.
class PoseWatcher {
  public:
    virtual void PoseMoved(Transform& transform) = 0;

  protected:
    ~PoseWatcher() = default;
};

class Transform : public Component {
  public:
    Transform() = default;

    // Local pose.
    const Vector3& localPosition() const { return localPosition_; }
    void SetLocalPosition(const Vector3& p) {
        if (Assign(localPosition_, p)) positionAt_ = 0;
    }
    const Quaternion& localRotation() const { return localRotation_; }
    void SetLocalRotation(const Quaternion& q) {
        if (Assign(localRotation_, q)) rotationAt_ = 0;
    }
    const Vector3& localScale() const { return localScale_; }
    void SetLocalScale(const Vector3& s) { Assign(localScale_, s); }
    Vector3 localEulerAngles() const { return math::EulerAngles(localRotation_); }
    void SetLocalEulerAngles(const Vector3& e) { SetLocalRotation(math::Euler(e)); }

    // World pose. A child's world position and rotation are kept until its own local value, its
    // parent or a pose up the chain changes (a walker that only moves keeps its rotation read),
    // and are made exactly as without the keeping.
    Vector3 position() const {
        if (!parent_) return localPosition_;
        if (parent_->ChainUnchangedSince(positionAt_)) return position_;
        return FreshPosition();
    }
    // A root object's position is its local one; under a parent, it goes through the parent's kept
    // inverse matrix.
    void SetPosition(const Vector3& p) {
        if (!parent_)
            SetLocalPosition(p);
        else
            SetPositionUnder(*parent_, p);
    }
    // SetPosition, then the world position as a read right after gives it: for a mover that
    // notes where it left its object (a walker's step). Under a parent chain that has not moved
    // since its inverse was kept and whose world is the identity (the characters' root), a finite
    // point is stored as SetPositionUnder stores it, without a call or a second look along the
    // chain.
    [[gnu::always_inline]] Vector3 SetPositionAndRead(const Vector3& p) {
        const Transform* parent = parent_;
        if (parent && parent->worldIdentity_ && parent->ChainUnchangedSince(parent->inverseAt_) &&
            std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z)) {
            Assign(localPosition_, p + Vector3(0.0f));
            position_ = localPosition_;
            positionAt_ = poseClock_;
            return localPosition_;
        }
        SetPosition(p);
        return position();
    }
    Quaternion rotation() const {
        if (!parent_) return localRotation_;
        if (parent_->ChainUnchangedSince(rotationAt_)) return rotation_;
        return FreshRotation();
    }
    void SetRotation(const Quaternion& q);
    Vector3 eulerAngles() const { return math::EulerAngles(rotation()); }
    void SetEulerAngles(const Vector3& e) { SetRotation(math::Euler(e)); }
    Vector3 lossyScale() const;
    void SetPositionAndRotation(const Vector3& p, const Quaternion& q);

    Vector3 forward() const { return rotation() * math::Forward(); }
    Vector3 right() const { return rotation() * math::Right(); }
    Vector3 up() const { return rotation() * math::Up(); }

    Vector3 TransformPoint(const Vector3& local) const;
    Vector3 InverseTransformPoint(const Vector3& world) const;
    Vector3 TransformDirection(const Vector3& local) const { return rotation() * local; }
    Vector3 InverseTransformDirection(const Vector3& world) const;
    void Translate(const Vector3& delta, bool worldSpace = false);
    void Rotate(const Vector3& eulerDegrees, bool worldSpace = false);
    void LookAt(const Vector3& worldPoint, const Vector3& up = math::Up());

    // Hierarchy.
    Transform* parent() const { return parent_; }
    // Keeps the world pose by default, as re-parenting in the editor does; false keeps the local pose.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform& root();
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;
    const std::vector<Transform*>& children() const { return children_.items(); }
    // Slots the child list holds, the holes removals left included.
    size_t ChildSlotsHeld() const { return children_.footprint(); }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    bool IsChildOf(const Transform& ancestor) const;
    // A direct child by name, or a "a/b/c" path below this transform; nullptr when absent.
    Transform* Find(std::string_view path) const;
    // The first descendant (depth first) with this name, or nullptr.
    Transform* FindDeep(std::string_view name) const;
    // "root/child/grandchild" path from the hierarchy's root.
    std::string Path() const;

    // World <-> local matrices (column-major). Kept until a pose along the chain changes: every
    // world position read or written goes through them, many times a frame for a walking
    // character, and the chain product is made exactly as without the keeping.
    const glm::mat4& localToWorldMatrix() const {
        if (ChainUnchangedSince(worldAt_)) return world_;
        return FreshWorld();
    }
    const glm::mat4& worldToLocalMatrix() const {
        if (ChainUnchangedSince(inverseAt_)) return inverse_;
        return FreshInverse();
    }

    // Change marks for the interface's layout pass: an object whose pose, rectangle, place in the
    // hierarchy, activity or components changed is marked, and each ancestor notes that something
    // below it changed. The canvas pass clears the marks under the canvases it lays out, so an
    // interface where nothing changed costs nothing; objects off a canvas stay marked and pay one
    // test per change.
    void MarkChanged() {
        if (!changed_) MarkChangedUp();
    }
    bool changed() const { return changed_; }
    bool changedBelow() const { return changedBelow_; }
    void ClearChangeMarks() { changed_ = changedBelow_ = false; }
    // A RectTransform, known without a cast.
    bool isRect() const { return isRect_; }
    // Counts changes of the local pose and of the parent: a reader of world poses that keeps the
    // versions along a chain can tell whether the chain moved since it last looked.
    uint32_t poseVersion() const { return poseVersion_; }
    // Pose reports for the trigger tests: once a collider stands on this transform or below it
    // (watched for good, with its ancestors), a change of its pose or parent is reported once to
    // the physics, until the physics takes the report; unwatched transforms report nothing.
    void WatchPose();
    bool poseWatched() const { return poseWatched_; }
    // Some child is watched (or was, before it moved away): the reports' readers look below only then.
    bool poseWatchedBelow() const { return poseWatchedBelow_; }
    void TakePoseReport() { poseReported_ = false; }
    // A reader that keeps something made from the world pose notes the pose clock then, and later
    // asks whether any pose or parent along the chain to the root changed since.
    static uint64_t PoseClock() { return poseClock_; }
    bool PoseUnchangedSince(uint64_t clock) const { return ChainUnchangedSince(clock); }
    // Asks for the cache line a move reads and writes ahead of the move (a crowd's step goes over
    // many transforms far apart in memory).
    void PrefetchPose() const { __builtin_prefetch(&parent_, 1); }

  protected:
    bool isRect_ = false;

  private:
    friend class GameObject;
    friend class Engine;
    void DetachFromParent();
    void MarkChangedUp();
    [[gnu::always_inline]] void PoseChanged() {
        ++poseVersion_;
        poseChangedAt_ = ++poseClock_;
        if (poseWatched_ && !poseReported_) ReportPose();
    }
    // Whether no pose along the chain to the root changed since the pose clock read `at`.
    bool ChainUnchangedSince(uint64_t at) const {
        if (at == 0) return false;
        for (const Transform* t = this; t; t = t->parent_)
            if (t->poseChangedAt_ > at) return false;
        return true;
    }
    void ReportPose();
    const glm::mat4& FreshWorld() const;
    const glm::mat4& FreshInverse() const;
    void SetPositionUnder(const Transform& parent, const Vector3& p);
    // The same, when the parent's kept inverse is to be made again first (kept out of the above:
    // its matrix product would otherwise be set up ahead of the shortcut).
    [[gnu::noinline]] void SetPositionThrough(const Transform& parent, const Vector3& p);
    Vector3 FreshPosition() const;
    Quaternion FreshRotation() const;
    // The kept world position and rotation are made again at the next read.
    void ForgetWorldPose() { positionAt_ = rotationAt_ = 0; }
    template <class V>
    [[gnu::always_inline]] bool Assign(V& field, const V& value) {
        if (field == value) return false;
        field = value;
        PoseChanged();
        MarkChanged();
        return true;
    }

    // What a walker's move reads and writes, in one cache line of its own: its parent, the
    // position and the pose clock, the change marks, the kept world position (a walker's step
    // reads no rotation while it keeps its heading; the matrices, read through a parent, come
    // last).
    alignas(64) Transform* parent_ = nullptr;
    uint64_t poseChangedAt_ = 0;
    Vector3 localPosition_{0, 0, 0};
    uint32_t poseVersion_ = 0;
    bool changed_ = false;
    bool changedBelow_ = false;
    bool poseWatched_ = false;
    bool poseWatchedBelow_ = false;
    bool poseReported_ = false;
    // The kept world matrix is the identity, bit for bit: a point goes through unchanged.
    mutable bool worldIdentity_ = false;
    // The kept world position of a child, and the clock when it was made.
    mutable uint64_t positionAt_ = 0;
    mutable Vector3 position_{0, 0, 0};
    // The same for the rotation.
    Quaternion localRotation_ = math::Identity();
    mutable uint64_t rotationAt_ = 0;
    mutable Quaternion rotation_ = math::Identity();
    Vector3 localScale_{1, 1, 1};

    // Counts pose and parent changes of every transform; a transform notes when its own last one
    // was (poseChangedAt_), and the kept matrices when they were made (0: not made).
    static inline uint64_t poseClock_ = 1;
    mutable uint64_t worldAt_ = 0;
    mutable uint64_t inverseAt_ = 0;
    size_t siblingSlot_ = SIZE_MAX;  // position among the parent's children
    SiblingList<Transform, &Transform::siblingSlot_> children_;
    mutable glm::mat4 world_{1.0f};
    mutable glm::mat4 inverse_{1.0f};
};

// A value of a rect transform (anchors, pivot, anchored position, size): reads as a Vector2, and
// writing a different value marks the rect transform changed for the layout pass. Its components
// read as x and y; they are written through the whole value.
class RectValue {
  public:
    RectValue(Transform& owner, Vector2 value) : value_(value), owner_(&owner) {}
    // A copy is a plain value that marks nothing.
    RectValue(const RectValue& other) : value_(other.value_) {}
    RectValue& operator=(const RectValue& other) { return *this = other.value_; }
    RectValue& operator=(const Vector2& value) {
        if (value_ != value) {
            value_ = value;
            if (owner_) owner_->MarkChanged();
        }
        return *this;
    }
    RectValue& operator+=(const Vector2& d) { return *this = value_ + d; }
    RectValue& operator-=(const Vector2& d) { return *this = value_ - d; }

    operator const Vector2&() const { return value_; }
    const Vector2& value() const { return value_; }
    float operator[](int i) const { return value_[i]; }
    // The value with one component replaced (axis 0: x, 1: y).
    void Set(int axis, float v) {
        Vector2 next = value_;
        next[axis] = v;
        *this = next;
    }

    const float& x = value_.x;
    const float& y = value_.y;

    friend Vector2 operator+(const RectValue& a, const Vector2& b) { return a.value_ + b; }
    friend Vector2 operator+(const Vector2& a, const RectValue& b) { return a + b.value_; }
    friend Vector2 operator+(const RectValue& a, const RectValue& b) { return a.value_ + b.value_; }
    friend Vector2 operator-(const RectValue& a, const Vector2& b) { return a.value_ - b; }
    friend Vector2 operator-(const Vector2& a, const RectValue& b) { return a - b.value_; }
    friend Vector2 operator-(const RectValue& a, const RectValue& b) { return a.value_ - b.value_; }
    friend Vector2 operator-(const RectValue& a) { return -a.value_; }
    friend Vector2 operator*(const RectValue& a, const Vector2& b) { return a.value_ * b; }
    friend Vector2 operator*(const Vector2& a, const RectValue& b) { return a * b.value_; }
    friend Vector2 operator*(const RectValue& a, const RectValue& b) { return a.value_ * b.value_; }
    friend Vector2 operator*(const RectValue& a, float b) { return a.value_ * b; }
    friend Vector2 operator*(float a, const RectValue& b) { return a * b.value_; }
    friend Vector2 operator/(const RectValue& a, float b) { return a.value_ / b; }
    friend Vector2 operator/(const RectValue& a, const Vector2& b) { return a.value_ / b; }
    friend bool operator==(const RectValue& a, const Vector2& b) { return a.value_ == b; }
    friend bool operator==(const RectValue& a, const RectValue& b) { return a.value_ == b.value_; }

  private:
    Vector2 value_;
    Transform* owner_ = nullptr;
};

// Layout data of objects on a canvas: anchors, pivot, anchored position and size.
class RectTransform final : public Transform {
  public:
    RectTransform() { isRect_ = true; }

    RectValue anchorMin{*this, {0.5f, 0.5f}};
    RectValue anchorMax{*this, {0.5f, 0.5f}};
    RectValue pivot{*this, {0.5f, 0.5f}};
    RectValue anchoredPosition{*this, {0, 0}};
    RectValue sizeDelta{*this, {100, 100}};

    // The layout's note of the anchored and local positions as they last agreed (see RectLayout),
    // kept on the object rather than looked up: the canvas pass reads it for every object it moves.
    struct PositionSync {
        Vector2 anchored{0, 0};
        Vector2 local{0, 0};
        bool seen = false;  // false until they first agreed
    };
    PositionSync positionSync;
};

}  // namespace engine
