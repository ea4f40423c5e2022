#pragma once
// The trigger volumes of the trigger tests in square cells of the ground plane (x, z), by the
// world box of their kept shape, so that a moving body looks only at the volumes near it instead
// of at every collider. The cells cover the volumes filed so far and grow with them; a volume
// spanning very many cells (a whole floor, say), or far beyond the others, is listed apart and
// offered to every query. The grid keeps pointers only: the physics takes a collider out before
// it stops taking part.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/base/Math.h"
#include "engine/physics/Collider.h"

namespace engine {

class TriggerGrid {
  public:
    // Rooms and doors are a few metres across: a body meets one to four cells.
    static constexpr float kCellSize = 4.0f;
    // Above this many cells a volume is offered to every query instead.
    static constexpr int64_t kMaxCells = 64;
    // The cells never cover more than this (some 1.6 km across): farther volumes are listed apart.
    static constexpr int64_t kMaxGridCells = 1 << 18;

    // Files the collider under the cells its box covers (moving it when it was filed already).
    void Insert(Collider& collider, const Vector3& lo, const Vector3& hi);
    void Remove(Collider& collider);
    // Calls visit(Collider&) once for each filed collider whose cells the box touches (and for
    // every one listed apart), in no fixed order. The visit must not file or remove colliders.
    template <class Visit>
    void ForEachNear(const Vector3& lo, const Vector3& hi, Visit&& visit);

  private:
    using Range = Collider::GridRange;
    static Range RangeOf(const Vector3& lo, const Vector3& hi);
    // Makes the cells cover the range too; false when they would grow too large.
    bool Cover(const Range& r);
    std::vector<Collider*>& Cell(int32_t x, int32_t z) {
        return cells_[static_cast<size_t>(z - z0_) * static_cast<size_t>(w_) + static_cast<size_t>(x - x0_)];
    }
    void AddToCells(Collider& c);

    int32_t x0_ = 0, z0_ = 0, w_ = 0, h_ = 0;  // the cells covered
    std::vector<std::vector<Collider*>> cells_;
    std::vector<Collider*> filed_;  // in cells
    std::vector<Collider*> apart_;  // offered to every query
    uint64_t query_ = 0;
};

template <class Visit>
void TriggerGrid::ForEachNear(const Vector3& lo, const Vector3& hi, Visit&& visit) {
    for (Collider* c : apart_)
        visit(*c);
    const Range r = RangeOf(lo, hi);
    if (r.large) {
        for (Collider* c : filed_)
            visit(*c);
        return;
    }
    const int32_t x0 = std::max(r.x0, x0_), x1 = std::min(r.x1, x0_ + w_ - 1);
    const int32_t z0 = std::max(r.z0, z0_), z1 = std::min(r.z1, z0_ + h_ - 1);
    if (x0 > x1 || z0 > z1) return;
    if (x0 == x1 && z0 == z1) {
        for (Collider* c : Cell(x0, z0))
            visit(*c);
        return;
    }
    // A volume over several of the cells is offered once.
    ++query_;
    for (int32_t z = z0; z <= z1; ++z)
        for (int32_t x = x0; x <= x1; ++x)
            for (Collider* c : Cell(x, z)) {
                if (c->gridSeen_ == query_) continue;
                c->gridSeen_ = query_;
                visit(*c);
            }
}

}  // namespace engine
