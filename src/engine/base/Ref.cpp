/*
 * Keeps the slot table behind object handles. Constructing an Object takes a slot; its destructor,
 * or an earlier ReleaseHandle, returns the slot for reuse under a new generation. ResolveHandle
 * reads the table through handleSlots and handleSlotCount, so both must follow the vector.
 */
#include "engine/base/Ref.h"

#include <vector>

namespace engine {
namespace detail {
namespace {

struct Table {
    std::vector<HandleSlot> slots{HandleSlot{}};  // slot 0 is "none"
    std::vector<uint32_t> free;
    size_t live = 0;
};

// Never destroyed: objects that outlive static destruction may still release their handles.
Table& TheTable() {
    static Table* const table = [] {
        auto* t = new Table;
        handleSlots = t->slots.data();
        handleSlotCount = static_cast<uint32_t>(t->slots.size());
        return t;
    }();
    return *table;
}

}  // namespace

HandleId AcquireHandle(Object* object) {
    Table& t = TheTable();
    uint32_t slot;
    if (!t.free.empty()) {
        slot = t.free.back();
        t.free.pop_back();
    } else {
        slot = static_cast<uint32_t>(t.slots.size());
        t.slots.push_back({});
        // push_back may have moved the storage, and the old pointer would then dangle.
        handleSlots = t.slots.data();
        handleSlotCount = static_cast<uint32_t>(t.slots.size());
    }
    t.slots[slot].object = object;
    ++t.live;
    return {slot, t.slots[slot].generation};
}

void ReleaseHandle(HandleId id) {
    Table& t = TheTable();
    if (id.slot == 0 || id.slot >= t.slots.size()) return;
    HandleSlot& s = t.slots[id.slot];
    // A repeated release stops here, so a slot cannot enter the free list twice.
    if (s.generation != id.generation) return;
    s.object = nullptr;
    ++s.generation;
    if (s.generation == 0) s.generation = 1;
    t.free.push_back(id.slot);
    --t.live;
    ++handleReleases;
}

size_t LiveHandleCount() {
    return TheTable().live;
}

}  // namespace detail

Object::Object() : handle_(detail::AcquireHandle(this)) {}

Object::~Object() {
    ReleaseHandle();
}

void Object::ReleaseHandle() {
    // The destructor calls this again after an earlier release, which then does nothing.
    if (handle_.slot == 0) return;
    detail::ReleaseHandle(handle_);
    handle_ = {};
}

}  // namespace engine
