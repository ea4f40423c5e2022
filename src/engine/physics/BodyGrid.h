#pragma once
// The bodies of the trigger tests in square cells of the ground plane (x, z), so that a moved
// volume looks only at the bodies near it. A body is filed under the one cell that holds the centre
// of its box (a box reaching farther than kReach from its centre is listed apart), so that filing
// it again, as it walks, writes its entry where it is or moves it between two lists. The cells are
// hashed into a fixed number of lists: a query walks the cells its box, grown by kReach, covers and
// takes from each list only the entries of that cell. The grid keeps pointers only: the physics
// takes a body out before it stops taking part.

#include <array>
#include <cstdint>
#include <vector>

#include "engine/base/Math.h"
#include "engine/physics/Collider.h"
#include "engine/physics/TriggerGrid.h"

namespace engine {

class BodyGrid {
  public:
    static constexpr float kCellSize = TriggerGrid::kCellSize;
    // How far a filed box may reach beyond its centre (a walking character's leeway box does).
    static constexpr float kReach = 3.0f;
    // Above this many cells a query walks every list instead.
    static constexpr int64_t kMaxQueryCells = 64;

    // Files the body by its box (moving it when it was filed already).
    void Insert(Collider& body, const Vector3& lo, const Vector3& hi);
    void Remove(Collider& body);
    // Calls visit(Collider*) once for each filed body whose box touches the box [lo, hi] (faces
    // touching count), in no fixed order. The visit must not file or remove bodies.
    template <class Visit>
    void ForEachTouching(const Vector3& lo, const Vector3& hi, Visit&& visit) const;

  private:
    struct Entry {
        Vector3 lo, hi;
        int32_t x, z;  // its cell
        Collider* body;
        bool Touches(const Vector3& l, const Vector3& h) const { return BoxesTouch(lo, hi, l, h); }
    };
    static constexpr uint32_t kLists = 256;
    static constexpr uint32_t kApart = kLists;  // the list of the wide boxes
    static int32_t CellOf(float v) { return TriggerGrid::CellOf(v); }
    static uint32_t ListOf(int32_t x, int32_t z) {
        const uint32_t h = static_cast<uint32_t>(x) * 0x9E3779B1u ^ static_cast<uint32_t>(z) * 0x85EBCA77u;
        return h >> 24;  // kLists lists
    }
    std::array<std::vector<Entry>, kLists + 1> lists_;
};

template <class Visit>
void BodyGrid::ForEachTouching(const Vector3& lo, const Vector3& hi, Visit&& visit) const {
    for (const Entry& e : lists_[kApart])
        if (e.Touches(lo, hi)) visit(e.body);
    // A touching box's centre lies within kReach of the query box (a little more, for rounding).
    constexpr float kGrow = kReach + 0.5f;
    const int32_t x0 = CellOf(lo.x - kGrow), x1 = CellOf(hi.x + kGrow);
    const int32_t z0 = CellOf(lo.z - kGrow), z1 = CellOf(hi.z + kGrow);
    if ((int64_t{x1} - x0 + 1) * (int64_t{z1} - z0 + 1) > kMaxQueryCells) {
        for (uint32_t list = 0; list < kLists; ++list)
            for (const Entry& e : lists_[list])
                if (e.Touches(lo, hi)) visit(e.body);
        return;
    }
    for (int32_t z = z0; z <= z1; ++z)
        for (int32_t x = x0; x <= x1; ++x)
            for (const Entry& e : lists_[ListOf(x, z)])
                if (e.x == x && e.z == z && e.Touches(lo, hi)) visit(e.body);
}

}  // namespace engine
