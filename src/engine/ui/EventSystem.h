#pragma once
// Turns the frame's touches into pointer events on UI objects. Each touch (by finger id) is hit-
// tested against the canvases' draw list from the top down; the first graphic that is a raycast
// target and passes the raycast filters above it is under the pointer. Events go to components
// implementing the handler interfaces (see EventHandlers.h) on the object hit or the nearest object
// above it that handles them.
//
// Order for one touch: enter (the objects newly under it, innermost first) and down on the press;
// then, once it has moved the drag threshold with a drag handler found at the press, begin drag and
// drag on every frame it moves; on the release: end drag, up, click (only when released over the
// object that took the press, with no drag, and not for a cancelled touch), then exit.
// The mouse wheel scrolls what lies under the mouse position.
//
// Runs in the platform-events phase, right after the input service.

#include <cstdint>
#include <map>
#include <vector>

#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

class UISystem;

struct Touch;

class EventSystem final : public EngineService {
  public:
    // The running engine's event system, created on first use.
    static EventSystem& Get();
    // The running engine's event system; nullptr when none exists.
    static EventSystem* current();

    ServiceOrder Order() const override { return ServiceOrder::UIEvents; }
    void OnPlatformEvents() override;

    int32_t pixelDragThreshold = 10;

    // Whether the pointer (a finger id, or PointerEventData::kMouseId for the mouse) was over a UI
    // object when this frame's pointer events were processed, the frame it lifts included.
    bool IsPointerOverGameObject(int32_t pointerId = PointerEventData::kMouseId) const;
    // Every graphic hit at the screen point, the topmost first.
    std::vector<RaycastResult> RaycastAll(Vector2 screenPoint);

    GameObject* currentSelectedGameObject() const { return selected_.Get(); }
    // Deselects the current object, then selects this one (none: just deselects).
    void SetSelectedGameObject(GameObject* selected);

    // The state of a pointer that is down, or nullptr.
    const PointerEventData* GetPointerData(int32_t pointerId) const;

  private:
    void ProcessTouch(const Touch& touch);
    void ProcessPress(PointerEventData& data, bool pressed, bool released, bool cancelled);
    void ProcessMove(PointerEventData& data);
    void ProcessDrag(PointerEventData& data);
    void ProcessMouse();
    void HandlePointerExitAndEnter(PointerEventData& data, GameObject* newEnterTarget);
    void DeselectIfSelectionChanged(GameObject* currentOverGo);
    RaycastResult RaycastFirst(Vector2 screenPoint);
    UISystem& ui();

    UISystem* ui_ = nullptr;  // the same engine's, found once
    std::map<int32_t, PointerEventData> pointers_;
    std::map<int32_t, bool> overUi_;  // per pointer, as of this frame
    Ref<GameObject> selected_;
    bool selecting_ = false;
};

}  // namespace engine
