#pragma once
// Base of the red-dot rules: each kind of marker has one handler that knows when to show it.

#include <span>

#include "engine/base/Ref.h"
#include "engine/scene/GameObject.h"

class RedDotHandler {
  public:
    // The markers of one kind; a destroyed one tests as none.
    using RedDots = std::span<const engine::Ref<engine::GameObject>>;

    virtual ~RedDotHandler() = default;

    // Shows or hides the markers. Every kind but Event gets its one bound marker.
    virtual void UpdateRedDot(RedDots redDots) = 0;
    // Whether the kind's condition holds.
    virtual bool GetResult() const { return false; }

  protected:
    // Shows the first marker exactly when `shown`; nothing when it is gone.
    static void ShowFirst(RedDots redDots, bool shown);
};
