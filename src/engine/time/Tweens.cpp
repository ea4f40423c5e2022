/*
 * Turns each call in the tweens namespace into a tween object and hands it to the TweenService
 * that steps it. A factory picks a value, rotation, punch or path tween, or a sequence; all but
 * the sequence go through Start, which sets the duration, registers the tween and gives it its
 * target. Startup reads the transform or getter and works out the end, and Set then writes the
 * state for a progress t, so Startup has to run before Set. Tweens and closures hold bare pointers
 * to their transform and do not own it.
 */
#include "engine/time/Tweens.h"

#include <algorithm>
#include <memory>
#include <utility>

#include "engine/time/SequenceCore.h"
#include "engine/time/TweenService.h"

namespace engine {

// The argument only picks the overload. The table is built on the first call and shared by later
// ones.
const EnumTable<RotateMode>& EnumNames(RotateMode) {
    static const EnumTable<RotateMode> table("RotateMode", {
                                                               {RotateMode::Fast, "Fast"},
                                                               {RotateMode::FastBeyond360, "FastBeyond360"},
                                                           });
    return table;
}

namespace {

using detail::PropertyTween;

// From the start value to the end value; exactly the end value when it arrives.
template <class T>
class ValueTween final : public PropertyTween {
  public:
    ValueTween(std::function<T()> get, std::function<void(const T&)> set, const T& to)
        : get_(std::move(get)), set_(std::move(set)), to_(to) {}

  private:
    // Reads the start here and not in the constructor, so the tween begins from the value found
    // when it starts. With a start of 2 and a to_ of 5 the end is 5 and the change 3; when
    // relative, the end is 7 and the change 5.
    void Startup() override {
        from_ = get_();
        end_ = relative ? from_ + to_ : to_;
        change_ = end_ - from_;
    }
    // Adds whole changes for increments: from 2 with a change of 3, increments 2 and e 0.5 give 2
    // + 3 * 2.5 = 9.5. Both ends are written as stored, because from_ + (end_ - from_) can miss
    // end_ by a rounding error. e is not clamped, so an ease that leaves 0..1 carries the value
    // past the ends.
    void Set(float t, int64_t increments) override {
        const float e = Evaluate(ease, t);
        if (increments == 0 && e == 1.0f)
            set_(end_);
        else if (increments == 0 && e == 0.0f)
            set_(from_);
        else
            set_(from_ + change_ * (static_cast<float>(increments) + e));
    }
    // Empties the closures so that what they captured is freed. Startup or Set would throw
    // afterwards, as calling an empty std::function does.
    void ReleaseCallbacks() override {
        PropertyTween::ReleaseCallbacks();
        get_ = nullptr;
        set_ = nullptr;
    }

    std::function<T()> get_;
    std::function<void(const T&)> set_;
    T to_;
    T from_{};
    T end_{};
    T change_{};
};

// The shortest way from the start rotation to an end rotation found when it starts.
class RotationTween final : public PropertyTween {
  public:
    RotationTween(Transform& t, bool world, std::function<Quaternion(const Transform&)> endFor)
        : t_(&t), world_(world), endFor_(std::move(endFor)) {}

  private:
    Quaternion Get() const { return world_ ? t_->rotation() : t_->localRotation(); }
    void Put(const Quaternion& q) const { world_ ? t_->SetRotation(q) : t_->SetLocalRotation(q); }
    // endFor_ is called once, so the end stays fixed even if the transform moves while the tween
    // runs.
    void Startup() override {
        from_ = Get();
        end_ = endFor_(*t_);
    }
    // The increments are ignored, so they add no further turn. The two ends bypass slerp to land
    // on the exact rotations.
    void Set(float t, int64_t) override {
        const float e = Evaluate(ease, t);
        Put(e == 1.0f ? end_ : e == 0.0f ? from_ : glm::slerp(from_, end_, e));
    }

    Transform* t_;  // the target: only touched while it lives
    bool world_;
    std::function<Quaternion(const Transform&)> endFor_;
    Quaternion from_ = math::Identity();
    Quaternion end_ = math::Identity();
};

// Swings through a list of offsets, each added to the state read at the start and not to the last
// step, so rounding errors do not pile up.
class PunchTween final : public PropertyTween {
  public:
    enum class Kind { Position, Scale, Rotation };

    // The duration fixes the number of swings here, before Start clamps it. There are at least
    // two, so even a zero or negative duration gives one swing out and one back.
    PunchTween(Transform& t, Kind kind, const Vector3& punch, float duration, int vibrato, float elasticity)
        : t_(&t), kind_(kind) {
        // Swings out and back, weaker each time, the last one back to the start.
        const int n = std::max(2, static_cast<int>(static_cast<float>(std::max(1, vibrato)) * duration));
        elasticity = math::Clamp01(elasticity);
        float strength = glm::length(punch);
        const float decay = strength / static_cast<float>(n);
        // With vibrato 10, duration 0.5, a punch of length 1 and elasticity 1, n is 5 and decay
        // 0.2: the swings along the punch are 1, -0.8, 0.6, -0.4 and the closing 0. Elasticity 0.5
        // halves only the opposite ones, to -0.4 and -0.2.
        for (int i = 0; i < n - 1; ++i) {
            if (i == 0)
                swings_.push_back(punch);
            else if (i % 2 == 1)
                swings_.push_back(-ClampLength(punch, strength * elasticity));
            else
                swings_.push_back(ClampLength(punch, strength));
            strength -= decay;
        }
        swings_.push_back(Vector3(0));
    }

  private:
    // Shortens v to the length `most` and keeps its direction; shorter vectors pass unchanged. The
    // test for len > 0 guards the division.
    static Vector3 ClampLength(const Vector3& v, float most) {
        const float len = glm::length(v);
        return len > most && len > 0 ? v * (most / len) : v;
    }
    // Gives every swing an equal share of t and runs the ease anew within each. With five swings,
    // t = 0.3 gives x = 1.5, so i is 1 and the offset lies Evaluate(ease, 0.5) of the way from
    // swing 0 to swing 1.
    Vector3 Offset(float t) const {
        // Arriving gives exactly zero whatever the ease, so the transform ends where it started.
        if (t >= 1) return Vector3(0);
        const float x = t * static_cast<float>(swings_.size());
        // The cap keeps i inside the list should the product round up to its size.
        const size_t i = std::min(static_cast<size_t>(x), swings_.size() - 1);
        const Vector3 previous = i > 0 ? swings_[i - 1] : Vector3(0);
        return previous + (swings_[i] - previous) * Evaluate(ease, x - static_cast<float>(i));
    }
    void Startup() override {
        position_ = t_->localPosition();
        scale_ = t_->localScale();
        rotation_ = t_->localRotation();
        euler_ = t_->localEulerAngles();
    }
    void Set(float t, int64_t) override {
        const Vector3 offset = Offset(t);
        switch (kind_) {
            case Kind::Position:
                t_->SetLocalPosition(position_ + offset);
                break;
            case Kind::Scale:
                t_->SetLocalScale(scale_ + offset);
                break;
            case Kind::Rotation:
                // A zero offset puts back the stored quaternion itself, since a trip through Euler
                // angles can return slightly different numbers.
                if (offset == Vector3(0))
                    t_->SetLocalRotation(rotation_);
                else
                    t_->SetLocalEulerAngles(euler_ + offset);
                break;
        }
    }

    Transform* t_;
    Kind kind_;
    std::vector<Vector3> swings_;
    Vector3 position_{0}, scale_{1}, euler_{0};
    Quaternion rotation_ = math::Identity();
};

// Moves the transform along a path and can turn it to face the way it goes. Set ignores the
// increments, so they do not shift the path.
class PathTween final : public PropertyTween {
  public:
    PathTween(Transform& t, bool world, std::vector<Vector3> waypoints, const PathOptions& options)
        : t_(&t), world_(world), waypoints_(std::move(waypoints)), options_(options) {}

  private:
    // Measured in progress along the path (0..1), not in units of distance.
    static constexpr float kLookAhead = 0.01f;

    // The path has to wait until now because its first point is where the transform stands: two
    // waypoints make a path of three points.
    void Startup() override {
        std::vector<Vector3> points;
        points.reserve(waypoints_.size() + 1);
        points.push_back(world_ ? t_->position() : t_->localPosition());
        points.insert(points.end(), waypoints_.begin(), waypoints_.end());
        path_ = TweenPath(options_.type, std::move(points), options_.resolution);
    }
    void Set(float t, int64_t) override {
        // Unlike a value tween, an ease that overshoots is held at the ends of the path.
        const float e = math::Clamp01(Evaluate(ease, t));
        const Vector3 p = path_.PointAt(e);
        world_ ? t_->SetPosition(p) : t_->SetLocalPosition(p);
        if (!options_.orientToPath) return;
        // Near the end there is no room to look ahead, so the direction is taken from behind: at e
        // = 0.995 it runs from the point at 0.985 to p.
        const Vector3 direction =
            e + kLookAhead <= 1 ? path_.PointAt(e + kLookAhead) - p : p - path_.PointAt(e - kLookAhead);
        // Points that coincide give no direction, so the rotation stays as it was.
        if (glm::length(direction) <= 1e-6f) return;
        const Quaternion q = math::LookRotation(direction);
        world_ ? t_->SetRotation(q) : t_->SetLocalRotation(q);
    }

    Transform* t_;
    bool world_;
    std::vector<Vector3> waypoints_;
    PathOptions options_;
    TweenPath path_;
};

// A negative duration becomes 0. Add comes before the caller gets the handle, so the service's
// defaults go in first and settings such as SetEase replace them. With a null target the tween has
// none, and a search by target does not find it.
Tween Start(std::shared_ptr<detail::TweenCore> core, float duration, Object* target) {
    core->duration = std::max(0.0f, duration);
    TweenService::Current().Add(core);
    if (target) core->SetTarget(Ref<Object>(target));
    return Tween(std::move(core));
}

template <class T>
Tween StartValue(Object* target, float duration, std::function<T()> get, std::function<void(const T&)> set,
                 const T& to) {
    return Start(std::make_shared<ValueTween<T>>(std::move(get), std::move(set), to), duration, target);
}

// A tween of one axis of the position; the other axes stay free for others to move.
Tween MoveAxis(Transform& t, bool world, int axis, float to, float duration) {
    Transform* p = &t;
    return StartValue<float>(
        p, duration, [p, world, axis] { return (world ? p->position() : p->localPosition())[axis]; },
        [p, world, axis](const float& v) {
            // Read afresh at every step: a position kept from the start would undo what others did
            // to the other two axes.
            Vector3 pos = world ? p->position() : p->localPosition();
            pos[axis] = v;
            world ? p->SetPosition(pos) : p->SetLocalPosition(pos);
        },
        to);
}

// FastBeyond360 runs the three angles as plain numbers, while Fast uses quaternions, which hold
// 360 degrees as no turn at all. From z = 0 to z = 270, FastBeyond360 turns 270 degrees forward
// and Fast 90 degrees back. Only FastBeyond360 heeds `relative`, as it is a value tween.
Tween RotateEuler(Transform& t, bool world, const Vector3& euler, float duration, RotateMode mode) {
    Transform* p = &t;
    if (mode == RotateMode::FastBeyond360)
        return StartValue<Vector3>(
            p, duration, [p, world] { return world ? p->eulerAngles() : p->localEulerAngles(); },
            [p, world](const Vector3& e) { world ? p->SetEulerAngles(e) : p->SetLocalEulerAngles(e); },
            euler);
    const Quaternion end = math::Euler(euler);
    return Start(std::make_shared<RotationTween>(t, world, [end](const Transform&) { return end; }), duration,
                 p);
}

// The duration goes in twice: the constructor derives the number of swings from it, and Start sets
// the running time.
Tween Punch(Transform& t, PunchTween::Kind kind, const Vector3& punch, float duration, int vibrato,
            float elasticity) {
    return Start(std::make_shared<PunchTween>(t, kind, punch, duration, vibrato, elasticity), duration, &t);
}

// r, g, b, a become x, y, z, w; ToColor has to keep the same order.
Vector4 ToVector(const Color& c) {
    return {c.r, c.g, c.b, c.a};
}
Color ToColor(const Vector4& v) {
    return {v.x, v.y, v.z, v.w};
}

}  // namespace

namespace detail {

// Colour components are not clamped on the way back, so an overshooting ease can hand the setter
// values beyond the end colour.
template <TweenValue T>
Tween ValueTo(std::function<T()> get, std::function<void(const T&)> set, const T& end, float duration) {
    if constexpr (std::same_as<T, Color>) {
        // Colours run as four components.
        return StartValue<Vector4>(
            nullptr, duration, [get = std::move(get)] { return ToVector(get()); },
            [set = std::move(set)](const Vector4& v) { set(ToColor(v)); }, ToVector(end));
    } else {
        return StartValue<T>(nullptr, duration, std::move(get), std::move(set), end);
    }
}

// The template's body is in this source file, so each type that TweenValue allows needs a line
// here. A type added to the concept alone would compile in callers but fail to link.
template Tween ValueTo<float>(std::function<float()>, std::function<void(const float&)>, const float&, float);
template Tween ValueTo<Vector2>(std::function<Vector2()>, std::function<void(const Vector2&)>, const Vector2&,
                                float);
template Tween ValueTo<Vector3>(std::function<Vector3()>, std::function<void(const Vector3&)>, const Vector3&,
                                float);
template Tween ValueTo<Color>(std::function<Color()>, std::function<void(const Color&)>, const Color&, float);

}  // namespace detail

namespace tweens {

Tween Move(Transform& t, const Vector3& to, float duration) {
    Transform* p = &t;
    return StartValue<Vector3>(
        p, duration, [p] { return p->position(); }, [p](const Vector3& v) { p->SetPosition(v); }, to);
}

Tween LocalMove(Transform& t, const Vector3& to, float duration) {
    Transform* p = &t;
    return StartValue<Vector3>(
        p, duration, [p] { return p->localPosition(); }, [p](const Vector3& v) { p->SetLocalPosition(v); },
        to);
}

// The axis number indexes the vector: 0 is x, 1 is y and 2 is z.
Tween MoveX(Transform& t, float to, float duration) {
    return MoveAxis(t, true, 0, to, duration);
}
Tween MoveY(Transform& t, float to, float duration) {
    return MoveAxis(t, true, 1, to, duration);
}
Tween MoveZ(Transform& t, float to, float duration) {
    return MoveAxis(t, true, 2, to, duration);
}
Tween LocalMoveX(Transform& t, float to, float duration) {
    return MoveAxis(t, false, 0, to, duration);
}
Tween LocalMoveY(Transform& t, float to, float duration) {
    return MoveAxis(t, false, 1, to, duration);
}
Tween LocalMoveZ(Transform& t, float to, float duration) {
    return MoveAxis(t, false, 2, to, duration);
}

Tween Scale(Transform& t, const Vector3& to, float duration) {
    Transform* p = &t;
    return StartValue<Vector3>(
        p, duration, [p] { return p->localScale(); }, [p](const Vector3& v) { p->SetLocalScale(v); }, to);
}

// Puts the same number on all three axes, so 1.1 ends at (1.1, 1.1, 1.1) even from an uneven
// scale.
Tween Scale(Transform& t, float to, float duration) {
    return Scale(t, Vector3(to), duration);
}

Tween Rotate(Transform& t, const Vector3& euler, float duration, RotateMode mode) {
    return RotateEuler(t, true, euler, duration, mode);
}

Tween LocalRotate(Transform& t, const Vector3& euler, float duration, RotateMode mode) {
    return RotateEuler(t, false, euler, duration, mode);
}

// The closure keeps its own copy of the end rotation, so the caller's quaternion need not outlive
// the call.
Tween Rotate(Transform& t, const Quaternion& to, float duration) {
    return Start(std::make_shared<RotationTween>(t, true, [to](const Transform&) { return to; }), duration,
                 &t);
}

Tween LocalRotate(Transform& t, const Quaternion& to, float duration) {
    return Start(std::make_shared<RotationTween>(t, false, [to](const Transform&) { return to; }), duration,
                 &t);
}

Tween LookAt(Transform& t, const Vector3& worldPoint, float duration, const Vector3& up) {
    // Runs in Startup, not here. A point within 1e-6 of the transform gives no direction, so the
    // end is the rotation it already has and nothing turns.
    auto endFor = [worldPoint, up](const Transform& from) {
        const Vector3 d = worldPoint - from.position();
        return glm::length(d) > 1e-6f ? math::LookRotation(d, up) : from.rotation();
    };
    return Start(std::make_shared<RotationTween>(t, true, endFor), duration, &t);
}

Tween AnchorPos(RectTransform& t, const Vector2& to, float duration) {
    RectTransform* p = &t;
    return StartValue<Vector2>(
        p, duration, [p] { return p->anchoredPosition; }, [p](const Vector2& v) { p->anchoredPosition = v; },
        to);
}

Tween SizeDelta(RectTransform& t, const Vector2& to, float duration) {
    RectTransform* p = &t;
    return StartValue<Vector2>(
        p, duration, [p] { return p->sizeDelta; }, [p](const Vector2& v) { p->sizeDelta = v; }, to);
}

// The punch is added to the local position, so its axes are those of the parent.
Tween PunchPosition(Transform& t, const Vector3& punch, float duration, int vibrato, float elasticity) {
    return Punch(t, PunchTween::Kind::Position, punch, duration, vibrato, elasticity);
}

// The punch is added, not multiplied: 0.2 on a scale of 1 swings out to 1.2, and on a scale of 2
// to 2.2.
Tween PunchScale(Transform& t, const Vector3& punch, float duration, int vibrato, float elasticity) {
    return Punch(t, PunchTween::Kind::Scale, punch, duration, vibrato, elasticity);
}

Tween PunchRotation(Transform& t, const Vector3& punch, float duration, int vibrato, float elasticity) {
    return Punch(t, PunchTween::Kind::Rotation, punch, duration, vibrato, elasticity);
}

Tween Path(Transform& t, std::vector<Vector3> waypoints, float duration, PathOptions options) {
    return Start(std::make_shared<PathTween>(t, true, std::move(waypoints), options), duration, &t);
}

// Waypoints are local positions here, and orientToPath then sets the local rotation.
Tween LocalPath(Transform& t, std::vector<Vector3> waypoints, float duration, PathOptions options) {
    return Start(std::make_shared<PathTween>(t, false, std::move(waypoints), options), duration, &t);
}

// Add gives the new core the default ease, so Linear has to be set after it. Otherwise the
// sequence's own ease would bend the timing of the tweens inside.
Sequence NewSequence() {
    auto core = std::make_shared<engine::detail::SequenceCore>();
    TweenService::Current().Add(core);
    core->ease = Ease::Linear;
    return Sequence(core);
}

int32_t KillTweens(const Object& target, bool complete) {
    return TweenService::Current().Kill(target, complete);
}

int32_t KillTweensInChildren(const Transform& root, bool complete) {
    return TweenService::Current().KillInChildren(root, complete);
}

int32_t TweenCount(const Object& target) {
    return TweenService::Current().Count(target);
}

}  // namespace tweens
}  // namespace engine
