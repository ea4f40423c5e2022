#include "engine/time/Subscription.h"

#include <algorithm>

namespace engine {

namespace detail {

bool Disposable::Dispose() {
    if (disposed_) return false;
    disposed_ = true;
    OnDisposed();
    return true;
}

namespace {
class ActionDisposable final : public Disposable {
  public:
    explicit ActionDisposable(std::function<void()> action) : action_(std::move(action)) {}

  protected:
    void OnDisposed() override {
        auto action = std::move(action_);
        action_ = nullptr;
        if (action) action();
    }

  private:
    std::function<void()> action_;
};
}  // namespace

}  // namespace detail

Subscription Subscription::FromAction(std::function<void()> onDispose) {
    return Subscription(std::make_shared<detail::ActionDisposable>(std::move(onDispose)));
}

void Subscription::Dispose() const {
    // Keep the state alive while it disposes: the action may drop the last other handle.
    if (auto target = target_) target->DisposeEntry(id_);
}

SubscriptionGroup::SubscriptionGroup(SubscriptionGroup&& other) noexcept
    : items_(std::move(other.items_)), pruneAt_(other.pruneAt_), disposed_(other.disposed_) {
    other.items_.clear();
    other.disposed_ = false;
}

SubscriptionGroup& SubscriptionGroup::operator=(SubscriptionGroup&& other) noexcept {
    if (this == &other) return *this;
    Dispose();
    items_ = std::move(other.items_);
    pruneAt_ = other.pruneAt_;
    disposed_ = other.disposed_;
    other.items_.clear();
    other.disposed_ = false;
    return *this;
}

void SubscriptionGroup::Add(Subscription subscription) {
    if (disposed_) {
        subscription.Dispose();
        return;
    }
    // Groups that collect one-shot timers would otherwise grow for ever.
    if (items_.size() >= pruneAt_) {
        std::erase_if(items_, [](const Subscription& s) { return s.IsDisposed(); });
        pruneAt_ = std::max<size_t>(16, items_.size() * 2);
    }
    items_.push_back(std::move(subscription));
}

void SubscriptionGroup::Dispose() {
    if (disposed_) return;
    disposed_ = true;
    // A disposal may add to this group; it is disposed by then, so the add disposes at once.
    std::vector<Subscription> items;
    items.swap(items_);
    for (const Subscription& s : items)
        s.Dispose();
}

}  // namespace engine
