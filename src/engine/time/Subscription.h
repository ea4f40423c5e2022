#pragma once
// Handles to running timers, streams, routines and value-cell listeners. Disposing a handle
// stops what it stands for; copies of a handle share one state, and Dispose is idempotent.
// Handles do not dispose when they go out of scope: what they stand for runs on until it is
// disposed, completes or its owner object is destroyed.

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

namespace detail {
// What a Subscription points at: a table of states, the handle naming its entry by id. Tables
// of many short-lived entries (the scheduler's timers) share one object instead of one each.
class DisposeTarget {
  public:
    virtual ~DisposeTarget() = default;
    virtual bool EntryDisposed(uint64_t id) const = 0;
    virtual void DisposeEntry(uint64_t id) = 0;
};

// A single shared state behind a Subscription. Derived by what a handle stands for.
class Disposable : public DisposeTarget {
  public:
    bool disposed() const { return disposed_; }
    // True the first time; runs OnDisposed once.
    bool Dispose();

  protected:
    virtual void OnDisposed() {}

  private:
    bool EntryDisposed(uint64_t) const final { return disposed_; }
    void DisposeEntry(uint64_t) final { Dispose(); }

    bool disposed_ = false;
};
}  // namespace detail

class Subscription {
  public:
    // An empty handle: already disposed.
    Subscription() = default;
    explicit Subscription(std::shared_ptr<detail::Disposable> state) : target_(std::move(state)) {}
    // Entry `id` of a table of states.
    Subscription(std::shared_ptr<detail::DisposeTarget> table, uint64_t id)
        : target_(std::move(table)), id_(id) {}
    // A handle that runs `onDispose` the first time it is disposed.
    static Subscription FromAction(std::function<void()> onDispose);

    void Dispose() const;
    // True once disposed, completed, or dropped with its owner (and for an empty handle).
    bool IsDisposed() const { return !target_ || target_->EntryDisposed(id_); }

  private:
    std::shared_ptr<detail::DisposeTarget> target_;
    uint64_t id_ = 0;
};

// Disposes many handles at once. Once disposed, anything added is disposed at once.
// The group also disposes what it holds when it is destroyed.
class SubscriptionGroup {
  public:
    SubscriptionGroup() = default;
    ~SubscriptionGroup() { Dispose(); }
    SubscriptionGroup(const SubscriptionGroup&) = delete;
    SubscriptionGroup& operator=(const SubscriptionGroup&) = delete;
    SubscriptionGroup(SubscriptionGroup&& other) noexcept;
    SubscriptionGroup& operator=(SubscriptionGroup&& other) noexcept;

    void Add(Subscription subscription);
    void Dispose();
    bool IsDisposed() const { return disposed_; }

  private:
    std::vector<Subscription> items_;
    size_t pruneAt_ = 16;
    bool disposed_ = false;
};

}  // namespace engine
