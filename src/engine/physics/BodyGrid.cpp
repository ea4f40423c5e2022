/*
 * Files each body in one list and keeps its list and slot on the body itself, so that refiling and
 * removal need no search.
 */
#include "engine/physics/BodyGrid.h"

namespace engine {

void BodyGrid::Insert(Collider& body, const Vector3& lo, const Vector3& hi) {
    const Vector3 centre = (lo + hi) * 0.5f;
    const Vector3 reach = glm::max(hi - centre, centre - lo);
    // A box from x = 0 to 7 reaches 3.5, above kReach, and goes apart; its cell is then 0, 0
    // without calling CellOf.
    const bool apart = !(reach.x <= kReach && reach.z <= kReach);  // NaN too
    const int32_t x = apart ? 0 : CellOf(centre.x), z = apart ? 0 : CellOf(centre.z);
    const uint32_t list = apart ? kApart : ListOf(x, z);
    if (body.gridFiled_ && body.bodyList_ == list) {
        Entry& e = lists_[list][body.gridSlot_];
        if (e.x == x && e.z == z) {
            e.lo = lo;
            e.hi = hi;
            return;
        }
    }
    Remove(body);
    body.gridFiled_ = true;
    body.bodyList_ = list;
    body.gridSlot_ = lists_[list].size();
    lists_[list].push_back({lo, hi, x, z, &body});
}

void BodyGrid::Remove(Collider& body) {
    if (!body.gridFiled_) return;
    body.gridFiled_ = false;
    // Out of its list by its place (the last entry takes it).
    std::vector<Entry>& list = lists_[body.bodyList_];
    // The moved entry's body must learn its new slot before the pop. When the body is itself last,
    // this copies the entry onto itself.
    list[body.gridSlot_] = list.back();
    list[body.gridSlot_].body->gridSlot_ = body.gridSlot_;
    list.pop_back();
}

}  // namespace engine
