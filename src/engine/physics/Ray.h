#pragma once
// A half line: an origin and a unit direction.

#include <cmath>

#include "engine/base/Math.h"

namespace engine {

struct Ray {
    Vector3 origin{0, 0, 0};
    Vector3 direction{0, 0, 1};

    Ray() = default;
    // The direction is normalized; a zero (or not finite) direction is kept as it is, and ray casts
    // with it hit nothing.
    Ray(const Vector3& o, const Vector3& d) : origin(o), direction(d) {
        const float len = glm::length(d);
        if (len > 0 && std::isfinite(len)) direction = d / len;
    }
    Vector3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace engine
