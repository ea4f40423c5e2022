#pragma once
// Timer subscriptions bound to a scene object's lifetime: counted, ended together, and ended when
// the object is destroyed. Added to the object on first use.

#include <vector>

#include "engine/scene/Component.h"
#include "engine/time/Subscription.h"

namespace engine {
class GameObject;
}

class ObjectTimers final : public engine::Component {
  public:
    // The object's timers; added when it has none yet.
    static ObjectTimers& Of(engine::GameObject& obj);
    // The object's timers when it has any component for them; nullptr otherwise.
    static ObjectTimers* Find(const engine::GameObject& obj);

    void Add(engine::Subscription subscription);
    // Subscriptions still running.
    int Count() const;
    void DisposeAll();

    void OnDestroy() override { DisposeAll(); }

  private:
    std::vector<engine::Subscription> subscriptions_;
};
