/*
 * Forwards engine events to single-slot handlers and times presses across frames. A pointer down
 * starts the clock, Update compares it with the threshold, and a release or an exit stops it. Once
 * a long press has fired, clicks are swallowed until the next pointer down.
 */
#include "ui/EventTriggerListener.h"

#include "engine/assets/ComponentTypes.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"

namespace {

float PlayTime() {
    return static_cast<float>(engine::Time::GameTime());
}

void Relay(const EventTriggerListener::ObjectHandler& handler, engine::GameObject* object) {
    if (handler) handler(object);
}

void Relay(const EventTriggerListener::DragHandler& handler, engine::PointerEventData& eventData) {
    if (handler) handler(eventData);
}

}  // namespace

// Reuses an existing relay, so handlers set through an earlier call stay in place unless the
// caller assigns the same slot again.
EventTriggerListener& EventTriggerListener::Get(engine::GameObject& object) {
    if (EventTriggerListener* relay = object.GetComponent<EventTriggerListener>()) return *relay;
    return object.AddComponent<EventTriggerListener>();
}

void EventTriggerListener::RegisterComponentType() {
    engine::ComponentTypes::Register<EventTriggerListener>("EventTriggerListener");
}

void EventTriggerListener::OnPointerDown(engine::PointerEventData& eventData) {
    // The handler gets the object named by the event's pointerEnter, not this relay's own object
    // as onLongTouch does.
    Relay(onDown, eventData.pointerEnter.Get());
    _timePressStarted = PlayTime();
    _isPointerDown = true;
    _longPressTriggered = false;
}

void EventTriggerListener::OnPointerUp(engine::PointerEventData& eventData) {
    Relay(onUp, eventData.pointerEnter.Get());
    _isPointerDown = false;
}

void EventTriggerListener::OnPointerExit(engine::PointerEventData& eventData) {
    Relay(onExit, eventData.pointerEnter.Get());
    // Leaving the object ends the timing; coming back without a new pointer down does not resume
    // it.
    _isPointerDown = false;
}

void EventTriggerListener::OnPointerEnter(engine::PointerEventData& eventData) {
    Relay(onEnter, eventData.pointerEnter.Get());
}

void EventTriggerListener::OnPointerClick(engine::PointerEventData& eventData) {
    // OnPointerUp leaves this flag set, so a click reported after the release of a long press is
    // still recognised and dropped.
    if (_longPressTriggered) return;
    Relay(onClick, eventData.pointerEnter.Get());
}

void EventTriggerListener::OnSelect(engine::BaseEventData& eventData) {
    Relay(onSelect, eventData.selectedObject.Get());
}

void EventTriggerListener::OnUpdateSelected(engine::BaseEventData&) {
    Relay(onUpdateSelect, &gameObject());
}

void EventTriggerListener::OnBeginDrag(engine::PointerEventData& eventData) {
    Relay(onBeginDrag, eventData);
}

void EventTriggerListener::OnDrag(engine::PointerEventData& eventData) {
    Relay(onDrag, eventData);
}

void EventTriggerListener::OnEndDrag(engine::PointerEventData& eventData) {
    Relay(onEndDrag, eventData);
}

void EventTriggerListener::Update() {
    // Without an onLongTouch handler the flag is never raised, so a long hold still counts as a
    // click.
    if (!onLongTouch || !_isPointerDown || _longPressTriggered) return;
    // Strictly greater: pressed at 10.0, a frame at 10.5 does not fire yet, one at 10.6 does.
    if (PlayTime() - _timePressStarted > _durationThreshold) {
        // Raised before the call, so the handler runs once per press.
        _longPressTriggered = true;
        onLongTouch(&gameObject());
    }
}
