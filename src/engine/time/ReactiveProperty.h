#pragma once
// A value cell that tells its listeners when its value changes. Setting the value it already
// holds tells nobody; subscribing does not call back with the current value. Listeners run in
// the order they subscribed; one that subscribes while the cell is notifying hears the next
// change, one that is disposed meanwhile is skipped. An exception from a listener reaches the
// code that set the value.

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "engine/time/Subscription.h"

namespace engine {

template <class T>
class ReactiveProperty {
  public:
    using Listener = std::function<void(const T&)>;

    ReactiveProperty() : ReactiveProperty(T{}) {}
    explicit ReactiveProperty(T value) : core_(std::make_shared<Core>()) { core_->value = std::move(value); }
    ReactiveProperty(const ReactiveProperty&) = delete;
    ReactiveProperty& operator=(const ReactiveProperty&) = delete;

    const T& Value() const { return core_->value; }
    void Value(T value) {
        if (core_->value == value) return;
        core_->value = std::move(value);
        Notify();
    }

    Subscription Subscribe(Listener listener) {
        auto entry = std::make_shared<Entry>(Entry{std::move(listener)});
        core_->entries.push_back(entry);
        std::weak_ptr<Core> weakCore = core_;
        std::weak_ptr<Entry> weakEntry = entry;
        return Subscription::FromAction([weakCore, weakEntry] {
            auto e = weakEntry.lock();
            if (!e) return;
            e->active = false;
            if (auto core = weakCore.lock()) std::erase(core->entries, e);
        });
    }

  private:
    struct Entry {
        Listener listener;
        bool active = true;
    };
    struct Core {
        T value{};
        std::vector<std::shared_ptr<Entry>> entries;
    };

    void Notify() {
        // Copies: listeners may set the value again, subscribe, dispose or destroy this cell.
        const std::shared_ptr<Core> core = core_;
        const T value = core->value;
        const std::vector<std::shared_ptr<Entry>> entries = core->entries;
        for (const auto& e : entries)
            if (e->active && e->listener) e->listener(value);
    }

    std::shared_ptr<Core> core_;
};

}  // namespace engine
