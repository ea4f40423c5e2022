#pragma once
// The touch relay: turns the engine's pointer, selection and drag events on its object into plain
// handlers, and detects a long press (held longer than _durationThreshold seconds of play time).
// An event whose handler is not set does nothing.

#include <functional>

#include "engine/scene/Component.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/PointerEventData.h"

class EventTriggerListener final : public engine::Component,
                                   public engine::IPointerClickHandler,
                                   public engine::IPointerDownHandler,
                                   public engine::IPointerEnterHandler,
                                   public engine::IPointerExitHandler,
                                   public engine::IPointerUpHandler,
                                   public engine::ISelectHandler,
                                   public engine::IUpdateSelectedHandler,
                                   public engine::IBeginDragHandler,
                                   public engine::IDragHandler,
                                   public engine::IEndDragHandler {
  public:
    using ObjectHandler = std::function<void(engine::GameObject*)>;
    using DragHandler = std::function<void(engine::PointerEventData&)>;

    // The relay on that object, added when there is none.
    static EventTriggerListener& Get(engine::GameObject& object);
    static void RegisterComponentType();

    ObjectHandler onClick;
    ObjectHandler onDown;
    ObjectHandler onEnter;
    ObjectHandler onExit;
    ObjectHandler onUp;
    ObjectHandler onSelect;
    ObjectHandler onUpdateSelect;
    ObjectHandler onLongTouch;
    DragHandler onBeginDrag;
    DragHandler onDrag;
    DragHandler onEndDrag;

    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;
    void OnSelect(engine::BaseEventData& eventData) override;
    void OnUpdateSelected(engine::BaseEventData& eventData) override;
    void OnBeginDrag(engine::PointerEventData& eventData) override;
    void OnDrag(engine::PointerEventData& eventData) override;
    void OnEndDrag(engine::PointerEventData& eventData) override;
    void Update() override;

    std::string_view TypeName() const override { return "EventTriggerListener"; }

  private:
    float _durationThreshold = 0.5f;
    bool _isPointerDown = false;
    bool _longPressTriggered = false;
    float _timePressStarted = 0;
};
