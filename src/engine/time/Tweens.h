#pragma once
// Making tweens. Transform tweens take the transform as their target, so KillTweens(transform)
// stops them and they are dropped when the transform's object is destroyed. Value tweens have no
// target unless one is set.
//   tweens::Scale(t, 1.1f, 0.07f).SetEase(Ease::InSine).OnComplete([] { ... });
//   tweens::Value(0.0f, 1.0f, 0.2f, [](float v) { ... });
//   tweens::NewSequence().Append(a).Join(b).AppendInterval(0.5f).SetLoops(-1);
// SetRelative applies to moves, scales, anchored positions, sizes and values.

#include <concepts>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/base/EnumNames.h"
#include "engine/base/Math.h"
#include "engine/scene/Transform.h"
#include "engine/time/Sequence.h"
#include "engine/time/Tween.h"
#include "engine/time/TweenPath.h"

namespace engine {

enum class RotateMode {
    Fast,           // the shortest way to the end rotation
    FastBeyond360,  // the Euler angles run to the end angles, so (0, 0, 360) turns once about z
};
const EnumTable<RotateMode>& EnumNames(RotateMode);

struct PathOptions {
    PathType type = PathType::CatmullRom;
    int resolution = 10;        // samples per segment for constant speed
    bool orientToPath = false;  // the transform looks along the path
};

// The kinds of values that value tweens run.
template <class T>
concept TweenValue =
    std::same_as<T, float> || std::same_as<T, Vector2> || std::same_as<T, Vector3> || std::same_as<T, Color>;

namespace detail {
template <TweenValue T>
Tween ValueTo(std::function<T()> get, std::function<void(const T&)> set, const T& end, float duration);
}

namespace tweens {

// Position, world or local, all axes or one.
Tween Move(Transform& t, const Vector3& to, float duration);
Tween LocalMove(Transform& t, const Vector3& to, float duration);
Tween MoveX(Transform& t, float to, float duration);
Tween MoveY(Transform& t, float to, float duration);
Tween MoveZ(Transform& t, float to, float duration);
Tween LocalMoveX(Transform& t, float to, float duration);
Tween LocalMoveY(Transform& t, float to, float duration);
Tween LocalMoveZ(Transform& t, float to, float duration);
// Local scale.
Tween Scale(Transform& t, const Vector3& to, float duration);
Tween Scale(Transform& t, float to, float duration);
// Rotation to Euler angles (degrees) or to a rotation (the shortest way).
Tween Rotate(Transform& t, const Vector3& euler, float duration, RotateMode mode = RotateMode::Fast);
Tween LocalRotate(Transform& t, const Vector3& euler, float duration, RotateMode mode = RotateMode::Fast);
Tween Rotate(Transform& t, const Quaternion& to, float duration);
Tween LocalRotate(Transform& t, const Quaternion& to, float duration);
// Turns the transform to look at a world point (taken where the transform stands when it starts).
Tween LookAt(Transform& t, const Vector3& worldPoint, float duration, const Vector3& up = math::Up());
// Layout of objects on a canvas.
Tween AnchorPos(RectTransform& t, const Vector2& to, float duration);
Tween SizeDelta(RectTransform& t, const Vector2& to, float duration);
// A punch: swings by `punch` and back, `vibrato` swings a second, each opposite swing scaled by
// `elasticity` (0..1), weaker every time; ends where it started.
Tween PunchPosition(Transform& t, const Vector3& punch, float duration, int vibrato = 10,
                    float elasticity = 1);
Tween PunchScale(Transform& t, const Vector3& punch, float duration, int vibrato = 10, float elasticity = 1);
// Local Euler angles.
Tween PunchRotation(Transform& t, const Vector3& punch, float duration, int vibrato = 10,
                    float elasticity = 1);
// Through the waypoints from where the transform stands when it starts.
Tween Path(Transform& t, std::vector<Vector3> waypoints, float duration, PathOptions options = {});
Tween LocalPath(Transform& t, std::vector<Vector3> waypoints, float duration, PathOptions options = {});

// From what `get` returns when it starts to `end`, handing every step to `set`.
template <TweenValue T, class Get, class Set>
Tween To(Get&& get, Set&& set, const T& end, float duration) {
    return engine::detail::ValueTo<T>(std::function<T()>(std::forward<Get>(get)),
                                      std::function<void(const T&)>(std::forward<Set>(set)), end, duration);
}

// From `from` to `to`, handing every step to `onUpdate`.
template <TweenValue T, class F>
Tween Value(const T& from, const T& to, float duration, F&& onUpdate) {
    return To([from] { return from; }, std::forward<F>(onUpdate), to, duration);
}

Sequence NewSequence();

// Running tweens whose target is `target`, stopped where they stand (OnComplete does not run), or
// first completed with `complete`. Tweens inside sequences go with their sequence. Returns how many.
int32_t KillTweens(const Object& target, bool complete = false);
// The same for the transform and, depth first, every transform below it.
int32_t KillTweensInChildren(const Transform& root, bool complete = false);
int32_t TweenCount(const Object& target);

}  // namespace tweens
}  // namespace engine
