/*
 * Files trigger volumes under the ground cells their boxes cover, with a master list of the same
 * entries beside the cells. Insert works out a cell range, has Cover grow the grid if needed, then
 * updates the entries in place or removes and files them anew. The collider itself stores its
 * range, list slot and filed flag, and Remove relies on these to find its entries.
 */
#include "engine/physics/TriggerGrid.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {
int64_t CellCount(int64_t x0, int64_t z0, int64_t x1, int64_t z1) {
    return (x1 - x0 + 1) * (z1 - z0 + 1);
}
}  // namespace

bool TriggerGrid::Cover(const Range& r) {
    if (w_ > 0 && r.x0 >= x0_ && r.z0 >= z0_ && r.x1 < x0_ + w_ && r.z1 < z0_ + h_) return true;
    // The new rectangle is the union of the old one and the range: with x cells 0 to 3 covered, a
    // range at x 5 gives 0 to 5, so w_ becomes 6. On false nothing has changed.
    const int64_t x0 = w_ > 0 ? std::min(r.x0, x0_) : r.x0, z0 = w_ > 0 ? std::min(r.z0, z0_) : r.z0;
    const int64_t x1 = w_ > 0 ? std::max<int64_t>(r.x1, x0_ + w_ - 1) : r.x1;
    const int64_t z1 = w_ > 0 ? std::max<int64_t>(r.z1, z0_ + h_ - 1) : r.z1;
    if (CellCount(x0, z0, x1, z1) > kMaxGridCells) return false;
    x0_ = static_cast<int32_t>(x0);
    z0_ = static_cast<int32_t>(z0);
    w_ = static_cast<int32_t>(x1 - x0 + 1);
    h_ = static_cast<int32_t>(z1 - z0 + 1);
    // A cell's index depends on x0_, z0_ and w_, so the cells are emptied and refilled from
    // filed_.
    cells_.assign(static_cast<size_t>(w_) * static_cast<size_t>(h_), {});
    for (const Entry& e : filed_)
        AddToCells(e, e.collider->gridRange_);
    return true;
}

void TriggerGrid::AddToCells(const Entry& e, const Range& r) {
    for (int32_t z = r.z0; z <= r.z1; ++z)
        for (int32_t x = r.x0; x <= r.x1; ++x)
            Cell(x, z).push_back(e);
}

void TriggerGrid::Insert(Collider& collider, const Vector3& lo, const Vector3& hi, bool fills) {
    Range r = RangeOf(lo, hi);
    if (!r.large && !Cover(r)) r.large = true;
    const Range& was = collider.gridRange_;
    if (collider.gridFiled_ && r.large == was.large && r.x0 == was.x0 && r.z0 == was.z0 && r.x1 == was.x1 &&
        r.z1 == was.z1) {
        // Under the same cells (a walking ghost's scare, mostly): its entries are brought up to date
        // where they are.
        const auto update = [&](Entry& e) {
            e.lo = lo;
            e.hi = hi;
            e.fills = fills;
        };
        // The list entry must stay current too: Cover copies it into the new cells when the grid
        // grows.
        update((r.large ? apart_ : filed_)[collider.gridSlot_]);
        if (r.large) return;
        for (int32_t z = r.z0; z <= r.z1; ++z)
            for (int32_t x = r.x0; x <= r.x1; ++x)
                for (Entry& e : Cell(x, z))
                    if (e.collider == &collider) {
                        update(e);
                        break;
                    }
        return;
    }
    // Remove reads the old range from the collider, so it must run before gridRange_ is
    // overwritten.
    Remove(collider);
    collider.gridRange_ = r;
    collider.gridFiled_ = true;
    const Entry e{lo, hi, r.x0, r.z0, &collider, fills};
    std::vector<Entry>& list = r.large ? apart_ : filed_;
    collider.gridSlot_ = list.size();
    list.push_back(e);
    if (!r.large) AddToCells(e, r);
}

void TriggerGrid::Remove(Collider& collider) {
    if (!collider.gridFiled_) return;
    collider.gridFiled_ = false;
    const auto of = [&](const Entry& e) { return e.collider == &collider; };
    const Range& r = collider.gridRange_;
    // Out of the list by its place (the last entry takes it): bodies are filed again as they walk.
    std::vector<Entry>& list = r.large ? apart_ : filed_;
    list[collider.gridSlot_] = list.back();
    // The entry moved into the gap learns its new slot; if the removed one was last, nothing
    // changes.
    list[collider.gridSlot_].collider->gridSlot_ = collider.gridSlot_;
    list.pop_back();
    if (r.large) return;
    for (int32_t z = r.z0; z <= r.z1; ++z)
        for (int32_t x = r.x0; x <= r.x1; ++x)
            std::erase_if(Cell(x, z), of);
}

}  // namespace engine
