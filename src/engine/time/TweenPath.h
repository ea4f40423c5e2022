#pragma once
// A path through waypoints for path tweens, straight or as a Catmull-Rom curve through every
// point, walked at constant speed: PointAt(0.5) is halfway along its length.

#include <cstddef>
#include <vector>

#include "engine/base/EnumNames.h"
#include "engine/base/Math.h"

namespace engine {

enum class PathType { Linear, CatmullRom };
const EnumTable<PathType>& EnumNames(PathType);

class TweenPath {
  public:
    TweenPath() = default;
    // `resolution`: samples per segment used to measure the length (at least 1).
    TweenPath(PathType type, std::vector<Vector3> points, int resolution);

    // The point at `percent` (clamped to [0, 1]) of the length; exactly the first and last points
    // at 0 and 1.
    Vector3 PointAt(float percent) const;
    float Length() const { return samples_.empty() ? 0.0f : samples_.back().distance; }

  private:
    struct Sample {
        float distance;  // from the first point
        size_t segment;
        float u;  // in the segment, 0..1
    };
    Vector3 SegmentPoint(size_t segment, float u) const;

    PathType type_ = PathType::CatmullRom;
    std::vector<Vector3> points_;
    std::vector<Sample> samples_;
};

}  // namespace engine
