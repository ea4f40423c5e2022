#pragma once
// What the event system hands to handlers: the hit under a pointer and the state of a pointer from
// its press to its release. Objects are held by Ref, so a destroyed one reads as none.

#include <cstdint>
#include <vector>

#include "engine/base/EnumNames.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/camera/Camera.h"
#include "engine/scene/GameObject.h"

namespace engine {

class Graphic;

// One graphic under a screen point.
struct RaycastResult {
    Ref<GameObject> gameObject;
    Ref<Graphic> graphic;
    Ref<Camera> eventCamera;  // none for overlay canvases
    int32_t sortingOrder = 0;
    int32_t depth = 0;  // place in the draw order
    Vector2 screenPosition{0, 0};

    bool isValid() const { return gameObject != nullptr; }
};

class BaseEventData {
  public:
    virtual ~BaseEventData() = default;
    // The selected object of select, deselect and update-selected events.
    Ref<GameObject> selectedObject;
    bool used = false;
    void Use() { used = true; }
};

enum class PointerButton { Left, Right, Middle };
const EnumTable<PointerButton>& EnumNames(PointerButton);

class PointerEventData : public BaseEventData {
  public:
    // Touches: the finger id. Mouse: kMouseId.
    static constexpr int32_t kMouseId = -1;

    int32_t pointerId = kMouseId;
    PointerButton button = PointerButton::Left;
    Vector2 position{0, 0};  // screen pixels, origin bottom-left
    Vector2 delta{0, 0};     // movement since the last frame
    Vector2 pressPosition{0, 0};
    Vector2 scrollDelta{0, 0};

    Ref<GameObject> pointerEnter;     // the object under the pointer
    Ref<GameObject> pointerPress;     // the object that took the press (down or click handler)
    Ref<GameObject> rawPointerPress;  // the object hit at the press, handler or not
    Ref<GameObject> pointerDrag;      // the drag handler found at the press
    RaycastResult pointerCurrentRaycast;
    RaycastResult pointerPressRaycast;
    std::vector<Ref<GameObject>> hovered;  // every object the pointer is inside, innermost first

    bool eligibleForClick = false;
    bool dragging = false;
    bool useDragThreshold = true;  // a potential-drag handler may turn it off
    int32_t clickCount = 0;        // taps in quick succession (the touch's tap count)
    double clickTime = 0;          // unscaled seconds of the press

    bool IsPointerMoving() const { return delta.x != 0 || delta.y != 0; }
    bool IsScrolling() const { return scrollDelta.x != 0 || scrollDelta.y != 0; }
    Camera* enterEventCamera() const { return pointerCurrentRaycast.eventCamera.Get(); }
    Camera* pressEventCamera() const { return pointerPressRaycast.eventCamera.Get(); }
};

}  // namespace engine
