#pragma once
// The trigger volumes of the trigger tests in square cells of the ground plane (x, z), by the
// world box of their kept shape, so that a moving body looks only at the volumes near it instead
// of at every collider. The cells cover the volumes filed so far and grow with them; a volume
// spanning very many cells (a whole floor, say), or far beyond the others, is listed apart and
// offered to every query. Each cell keeps its volumes' boxes beside them, so that a query tests
// the boxes without reaching into the colliders. The grid keeps pointers only: the physics takes
// a collider out before it stops taking part.

#include <algorithm>
#include <cstdint>
#include <vector>

#include "engine/base/Math.h"
#include "engine/physics/Collider.h"

namespace engine {

// Whether the boxes [lo, hi] and [l, h] touch (faces touching count).
inline bool BoxesTouch(const Vector3& lo, const Vector3& hi, const Vector3& l, const Vector3& h) {
    return lo.x <= h.x && l.x <= hi.x && lo.y <= h.y && l.y <= hi.y && lo.z <= h.z && l.z <= hi.z;
}

class TriggerGrid {
  public:
    // Rooms and doors are a few metres across: a body meets one to four cells.
    static constexpr float kCellSize = 4.0f;
    // Above this many cells a volume is offered to every query instead.
    static constexpr int64_t kMaxCells = 64;
    // The cells never cover more than this (some 1.6 km across): farther volumes are listed apart.
    static constexpr int64_t kMaxGridCells = 1 << 18;

    // Files the collider under the cells its box covers (moving it when it was filed already).
    // `fills`: the volume is exactly its box (a box collider turned only by quarter turns).
    void Insert(Collider& collider, const Vector3& lo, const Vector3& hi, bool fills);
    void Remove(Collider& collider);
    // A filed volume: its box, whether it is exactly that box, and the first cell it is filed under.
    struct Entry {
        Vector3 lo, hi;
        int32_t x0, z0;
        Collider* collider;
        bool fills;
        bool Touches(const Vector3& l, const Vector3& h) const { return BoxesTouch(lo, hi, l, h); }
    };
    // Calls visit(const Entry&) once for each filed volume whose box touches the box [lo, hi]
    // (faces touching count), in no fixed order. The visit must not file or remove colliders.
    template <class Visit>
    void ForEachTouching(const Vector3& lo, const Vector3& hi, Visit&& visit) const;

    // The cell a coordinate lies in (the grid of bodies numbers its cells alike).
    static int32_t CellOf(float v) {
        // Far-away boxes share the outermost cells rather than overflow the cell numbers.
        constexpr float kCellLimit = 1 << 30;
        const float cell = std::clamp(v * (1.0f / kCellSize), -kCellLimit, kCellLimit);
        const auto truncated = static_cast<int32_t>(cell);  // floor, without a call into the library
        return static_cast<float>(truncated) > cell ? truncated - 1 : truncated;
    }

  private:
    using Range = Collider::GridRange;
    static Range RangeOf(const Vector3& lo, const Vector3& hi) {
        Range r{CellOf(lo.x), CellOf(lo.z), CellOf(hi.x), CellOf(hi.z), false};
        r.large = (int64_t{r.x1} - r.x0 + 1) * (int64_t{r.z1} - r.z0 + 1) > kMaxCells;
        return r;
    }
    // Makes the cells cover the range too; false when they would grow too large.
    bool Cover(const Range& r);
    std::vector<Entry>& Cell(int32_t x, int32_t z) {
        return cells_[static_cast<size_t>(z - z0_) * static_cast<size_t>(w_) + static_cast<size_t>(x - x0_)];
    }
    const std::vector<Entry>& Cell(int32_t x, int32_t z) const {
        return cells_[static_cast<size_t>(z - z0_) * static_cast<size_t>(w_) + static_cast<size_t>(x - x0_)];
    }
    void AddToCells(const Entry& e, const Range& r);

    int32_t x0_ = 0, z0_ = 0, w_ = 0, h_ = 0;  // the cells covered
    std::vector<std::vector<Entry>> cells_;
    std::vector<Entry> filed_;  // in cells
    std::vector<Entry> apart_;  // offered to every query
};

template <class Visit>
void TriggerGrid::ForEachTouching(const Vector3& lo, const Vector3& hi, Visit&& visit) const {
    for (const Entry& e : apart_)
        if (e.Touches(lo, hi)) visit(e);
    const Range r = RangeOf(lo, hi);
    if (r.large) {
        for (const Entry& e : filed_)
            if (e.Touches(lo, hi)) visit(e);
        return;
    }
    const int32_t x0 = std::max(r.x0, x0_), x1 = std::min(r.x1, x0_ + w_ - 1);
    const int32_t z0 = std::max(r.z0, z0_), z1 = std::min(r.z1, z0_ + h_ - 1);
    if (x0 > x1 || z0 > z1) return;
    // A volume over several of the queried cells is met in each: it is taken only in the first
    // cell (lowest x and z) the query and the volume share.
    for (int32_t z = z0; z <= z1; ++z)
        for (int32_t x = x0; x <= x1; ++x)
            for (const Entry& e : Cell(x, z))
                if ((x == x0 || x == e.x0) && (z == z0 || z == e.z0) && e.Touches(lo, hi)) visit(e);
}

}  // namespace engine
