/*
 * Keeps a scene object's subscriptions in one list, from which each Add first drops the ended
 * ones, so they don't pile up.
 */
#include "core/ObjectTimers.h"

#include <algorithm>

#include "engine/scene/GameObject.h"

ObjectTimers& ObjectTimers::Of(engine::GameObject& obj) {
    if (ObjectTimers* timers = obj.GetComponent<ObjectTimers>()) return *timers;
    return obj.AddComponent<ObjectTimers>();
}

ObjectTimers* ObjectTimers::Find(const engine::GameObject& obj) {
    return obj.GetComponent<ObjectTimers>();
}

void ObjectTimers::Add(engine::Subscription subscription) {
    std::erase_if(subscriptions_, [](const engine::Subscription& s) { return s.IsDisposed(); });
    subscriptions_.push_back(std::move(subscription));
}

int ObjectTimers::Count() const {
    return static_cast<int>(std::count_if(subscriptions_.begin(), subscriptions_.end(),
                                          [](const engine::Subscription& s) { return !s.IsDisposed(); }));
}

void ObjectTimers::DisposeAll() {
    std::vector<engine::Subscription> ending;
    // The member is emptied before the first Dispose, so code that runs during a Dispose and adds
    // or counts timers can't disturb this loop.
    ending.swap(subscriptions_);
    for (const auto& s : ending)
        s.Dispose();
}
