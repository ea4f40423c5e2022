#pragma once
// Touches and the primary pointer, as the game reads them each frame. The window backend and tests
// inject events (queued); they are applied at the start of the next frame, in the platform-events
// phase, before every other service and before any game update.
//
// Screen positions are pixels with the origin at the bottom-left corner.
//
// Phases: a touch is Began on the frame it goes down, Moved on a frame its position changed,
// Stationary otherwise, Ended (or Canceled) on the frame it lifts, and gone the frame after.
// Every Began and Ended is seen for one whole frame: an event for a finger (or the mouse button)
// that already began or ended this frame waits, with everything queued after it, for the next one.
// Moves within one frame are merged (their deltas add up).

#include <array>
#include <cstdint>
#include <vector>

#include "engine/base/EnumNames.h"
#include "engine/base/Math.h"
#include "engine/scene/Engine.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };
const EnumTable<TouchPhase>& EnumNames(TouchPhase);

struct Touch {
    int32_t fingerId = 0;
    Vector2 position{0, 0};
    Vector2 deltaPosition{0, 0};
    TouchPhase phase = TouchPhase::Began;
    int32_t tapCount = 1;
};

class Input final : public EngineService {
  public:
    static constexpr int kMouseButtons = 3;

    // The running engine's input.
    static Input& Get();

    ServiceOrder Order() const override { return ServiceOrder::Input; }
    void OnPlatformEvents() override;

    int touchCount() const { return static_cast<int>(touches_.size()); }
    // Touch by index (0 .. touchCount - 1); an index out of range gives an empty Canceled touch.
    const Touch& GetTouch(int index) const;
    const std::vector<Touch>& touches() const { return touches_; }
    bool GetMouseButton(int button) const;
    bool GetMouseButtonDown(int button) const;
    bool GetMouseButtonUp(int button) const;
    Vector2 mousePosition() const { return mousePosition_; }
    // Whether any pointer event has placed the mouse yet (a phone, or a run without input, has none).
    bool mousePlaced() const { return mousePlaced_; }
    Vector2 mouseScrollDelta() const { return scrollDelta_; }

    // Injection. The pointer is touch 0 and mouse button 0 together; a move without a press only
    // moves the mouse position.
    void PointerDown(Vector2 screenPos);
    void PointerMove(Vector2 screenPos);
    void PointerUp(Vector2 screenPos);
    void Wheel(Vector2 delta);
    // Fingers by id (a pinch's second finger); finger 0 is the pointer.
    void TouchDown(int32_t fingerId, Vector2 screenPos);
    void TouchMove(int32_t fingerId, Vector2 screenPos);
    void TouchUp(int32_t fingerId, Vector2 screenPos);
    void TouchCancel(int32_t fingerId);

    size_t queuedEvents() const { return queue_.size(); }

  private:
    enum class Kind { Down, Move, Up, Cancel, Wheel };
    struct Event {
        Kind kind;
        int32_t fingerId;  // finger 0 also drives mouse button 0 and the mouse position; -1: none
        Vector2 value;
    };

    void BeginFrame();
    // False when the event must wait for the next frame.
    bool Apply(const Event& e);
    Touch* Find(int32_t fingerId);
    bool ChangedThisFrame(int32_t fingerId) const;

    std::vector<Touch> touches_;
    std::vector<Event> queue_;
    std::array<bool, kMouseButtons> held_{};
    std::array<bool, kMouseButtons> down_{};
    std::array<bool, kMouseButtons> up_{};
    Vector2 mousePosition_{0, 0};
    bool mousePlaced_ = false;
    Vector2 scrollDelta_{0, 0};
};

}  // namespace engine
