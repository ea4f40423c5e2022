#pragma once
// An ordered list of scene nodes (the roots of a scene, the children of a transform) in which every
// member knows its slot: appending and removing are O(1), and the holes that removals leave are
// closed the next time the order is read, so a run of removals costs one pass.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

// `Slot` is the member of T that holds its position in the list it belongs to.
template <class T, size_t T::*Slot>
class SiblingList {
  public:
    static constexpr size_t kNone = SIZE_MAX;

    size_t size() const { return items_.size() - holes_; }
    bool empty() const { return size() == 0; }
    // Slots held, holes included.
    size_t footprint() const { return items_.size(); }

    bool Contains(const T& item) const {
        const size_t slot = item.*Slot;
        return slot < items_.size() && items_[slot] == &item;
    }

    // The members in order, without holes.
    const std::vector<T*>& items() const {
        Compact();
        return items_;
    }
    T* at(size_t index) const { return items()[index]; }
    // Position among the members; kNone when not a member.
    size_t IndexOf(const T& item) const {
        if (!Contains(item)) return kNone;
        Compact();
        return item.*Slot;
    }

    void PushBack(T& item) {
        // A list nobody reads (a pool's parking parent) would keep every hole for good: close them
        // once they are half of it, which keeps appending O(1) amortised.
        if (holes_ > 16 && holes_ * 2 > items_.size()) Compact();
        item.*Slot = items_.size();
        items_.push_back(&item);
    }
    // At `index` among the members (clamped to the end); the members after it move up by one.
    void Insert(size_t index, T& item) {
        Compact();
        index = std::min(index, items_.size());
        items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(index), &item);
        Renumber(index);
    }
    // No-op when not a member.
    void Remove(T& item) {
        if (!Contains(item)) return;
        const size_t slot = item.*Slot;
        item.*Slot = kNone;
        if (slot + 1 == items_.size()) {
            items_.pop_back();
            return;
        }
        items_[slot] = nullptr;
        ++holes_;
    }

  private:
    void Compact() const {
        if (holes_ == 0) return;
        size_t out = 0;
        for (T* item : items_) {
            if (!item) continue;
            item->*Slot = out;
            items_[out++] = item;
        }
        items_.resize(out);
        holes_ = 0;
    }
    void Renumber(size_t from) const {
        for (size_t i = from; i < items_.size(); ++i)
            items_[i]->*Slot = i;
    }

    // Reads close the holes, so the order is mutable state of a const list.
    mutable std::vector<T*> items_;
    mutable size_t holes_ = 0;
};

}  // namespace engine
