/*
 * Measures a path once, when it is built, and then finds points by distance along it. The
 * constructor walks the segments and records the running length at each sample; PointAt searches
 * those samples for the wanted distance and turns it back into a segment and a u for SegmentPoint.
 * Samples must stay in order of distance for that search.
 */
#include "engine/time/TweenPath.h"

#include <algorithm>

namespace engine {

const EnumTable<PathType>& EnumNames(PathType) {
    static const EnumTable<PathType> table("PathType", {
                                                           {PathType::Linear, "Linear"},
                                                           {PathType::CatmullRom, "CatmullRom"},
                                                       });
    return table;
}

TweenPath::TweenPath(PathType type, std::vector<Vector3> points, int resolution)
    : type_(type), points_(std::move(points)) {
    // Leaves samples_ empty, so Length() is 0 and PointAt gives the single point, or the zero
    // vector when there is none.
    if (points_.size() < 2) return;
    // A straight segment is measured exactly by its two ends, so one step is enough.
    const int steps = type_ == PathType::Linear ? 1 : std::max(1, resolution);
    float distance = 0;
    Vector3 previous = points_.front();
    samples_.push_back({0, 0, 0});
    for (size_t s = 0; s + 1 < points_.size(); ++s) {
        for (int i = 1; i <= steps; ++i) {
            const float u = static_cast<float>(i) / static_cast<float>(steps);
            const Vector3 p = SegmentPoint(s, u);
            distance += glm::length(p - previous);
            previous = p;
            samples_.push_back({distance, s, u});
        }
    }
}

Vector3 TweenPath::SegmentPoint(size_t s, float u) const {
    const Vector3& p1 = points_[s];
    const Vector3& p2 = points_[s + 1];
    if (type_ == PathType::Linear) return p1 + (p2 - p1) * u;
    // The curve's ends continue straight: the missing neighbours are mirrored.
    const Vector3 p0 = s > 0 ? points_[s - 1] : p1 * 2.0f - p2;
    const Vector3 p3 = s + 2 < points_.size() ? points_[s + 2] : p2 * 2.0f - p1;
    const float u2 = u * u, u3 = u2 * u;
    // Gives p1 at u = 0 and p2 at u = 1, so neighbouring segments meet at their shared waypoint.
    return 0.5f * (2.0f * p1 + (p2 - p0) * u + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * u2 +
                   (3.0f * p1 - p0 - 3.0f * p2 + p3) * u3);
}

Vector3 TweenPath::PointAt(float percent) const {
    if (points_.empty()) return Vector3(0);
    if (samples_.empty() || percent <= 0) return points_.front();
    if (percent >= 1) return points_.back();
    const float total = Length();
    // All samples lie on one spot, so there is no distance to divide up.
    if (total <= 0) return points_.front();
    const float d = percent * total;
    auto hi = std::lower_bound(samples_.begin(), samples_.end(), d,
                               [](const Sample& s, float value) { return s.distance < value; });
    if (hi == samples_.begin()) return points_.front();
    if (hi == samples_.end()) return points_.back();
    const Sample& b = *hi;
    const Sample& a = *(hi - 1);
    const float span = b.distance - a.distance;
    const float k = span > 0 ? (d - a.distance) / span : 0.0f;
    // Samples of one segment share it; the first sample of a segment starts at u = 0 of it.
    const float ua = a.segment == b.segment ? a.u : 0.0f;
    // For a straight path through 0, 3 and 4 on one axis, 0.875 asks for distance 3.5. That falls
    // between the samples at 3 and 4, which belong to different segments, so ua is 0, k is 0.5 and
    // the result is the middle of segment 1.
    return SegmentPoint(b.segment, ua + (b.u - ua) * k);
}

}  // namespace engine
