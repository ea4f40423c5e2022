#pragma once
// The latest entries of a record that would otherwise grow for the whole run: at most a fixed
// number are kept, and a new entry pushes the oldest out. Read like a sequence, oldest first.

#include <cstddef>
#include <deque>
#include <utility>

namespace engine {

template <class T>
class History {
  public:
    explicit History(size_t capacity) : capacity_(capacity > 0 ? capacity : 1) {}

    void push_back(T entry) {
        if (entries_.size() == capacity_) entries_.pop_front();
        entries_.push_back(std::move(entry));
    }
    void clear() { entries_.clear(); }

    size_t capacity() const { return capacity_; }
    size_t size() const { return entries_.size(); }
    bool empty() const { return entries_.empty(); }
    const T& operator[](size_t i) const { return entries_[i]; }
    const T& front() const { return entries_.front(); }
    const T& back() const { return entries_.back(); }
    auto begin() const { return entries_.begin(); }
    auto end() const { return entries_.end(); }
    auto rbegin() const { return entries_.rbegin(); }
    auto rend() const { return entries_.rend(); }

  private:
    size_t capacity_;
    std::deque<T> entries_;
};

}  // namespace engine
