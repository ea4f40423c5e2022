/*
 * Carries each finger's state from frame to frame and turns changes in it into handler calls.
 * Every frame OnPlatformEvents first updates the selected object, then takes each touch through
 * hit test, press or release, hover and drag, and deals with the mouse last. pointers_ holds the
 * fingers that are down, while overUi_ holds the answers for this frame's queries. Handlers may
 * destroy or disable objects, so objects are kept as references and looked up again between many
 * of the calls.
 */
#include "engine/ui/EventSystem.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/scene/Time.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UISystem.h"

namespace engine {

const EnumTable<PointerButton>& EnumNames(PointerButton) {
    static const EnumTable<PointerButton> table(
        "PointerButton",
        {{PointerButton::Left, "Left"}, {PointerButton::Right, "Right"}, {PointerButton::Middle, "Middle"}});
    return table;
}

namespace {

// The component as a handler of this kind, or null when it is another kind, no longer alive, or
// not active and enabled. A null component is accepted: the cast yields null and the test stops
// before c is used.
template <class H>
H* HandlerIn(Component* c) {
    auto* h = dynamic_cast<H*>(c);
    if (!h || !c->Alive() || !c->isActiveAndEnabled()) return nullptr;
    return h;
}

template <class H>
bool CanHandle(const GameObject& go) {
    for (const auto& c : go.components())
        if (HandlerIn<H>(c.get())) return true;
    return false;
}

// The object or the nearest one above it with a handler of this kind.
template <class H>
GameObject* GetEventHandler(GameObject* go) {
    for (Transform* t = go ? &go->transform() : nullptr; t; t = t->parent())
        if (CanHandle<H>(t->gameObject())) return &t->gameObject();
    return nullptr;
}

// Calls every handler of this kind on the object; true when there was one. Each call is guarded:
// an exception in one handler is reported and the others still run.
template <class H, class Call>
bool Execute(GameObject* go, Call&& call) {
    if (!go) return false;
    // Targets are gathered before any call, since a handler may add or remove components. Each is
    // checked again just before its turn, so one that an earlier handler destroyed or disabled is
    // skipped.
    std::vector<Ref<Component>> targets;
    for (const auto& c : go->components())
        if (HandlerIn<H>(c.get())) targets.emplace_back(c.get());
    for (const Ref<Component>& target : targets)
        if (H* h = HandlerIn<H>(target.Get())) Engine::Current().Guard("UI event", [&] { call(*h); });
    return !targets.empty();
}

// Execute on the nearest object (this one or above) with a handler; returns that object.
template <class H, class Call>
GameObject* ExecuteHierarchy(GameObject* go, Call&& call) {
    GameObject* handler = GetEventHandler<H>(go);
    if (handler) Execute<H>(handler, call);
    return handler;
}

// The nearest object that is above both, where each counts as above itself: for a button and a
// label inside it, the button. Null when either is null or they share no ancestor.
GameObject* FindCommonRoot(GameObject* a, GameObject* b) {
    if (!a || !b) return nullptr;
    for (Transform* ta = &a->transform(); ta; ta = ta->parent())
        for (Transform* tb = &b->transform(); tb; tb = tb->parent())
            if (ta == tb) return &ta->gameObject();
    return nullptr;
}

}  // namespace

EventSystem& EventSystem::Get() {
    return Engine::Current().Service<EventSystem>();
}

EventSystem* EventSystem::current() {
    return Engine::HasCurrent() ? Engine::Current().FindService<EventSystem>() : nullptr;
}

bool EventSystem::IsPointerOverGameObject(int32_t pointerId) const {
    auto it = overUi_.find(pointerId);
    return it != overUi_.end() && it->second;
}

// The returned address holds while the finger's entry exists: adding other fingers does not move
// map entries, and release or a vanished touch erases this one.
const PointerEventData* EventSystem::GetPointerData(int32_t pointerId) const {
    auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : &it->second;
}

std::vector<RaycastResult> EventSystem::RaycastAll(Vector2 screenPoint) {
    std::vector<RaycastResult> results;
    UISystem& system = ui();
    const auto& list = system.hitList();
    // The list is in draw order, so walking it backwards meets the topmost graphic first. The
    // index is tested before it is decremented, so it never wraps below zero and an empty list is
    // skipped.
    for (size_t i = list.size(); i-- > 0;) {
        const UISystem::DrawEntry& e = list[i];
        // The rectangle test goes first, so the walk through the filters above a graphic is made
        // only for those under the point.
        if (!system.HitsRect(e, screenPoint)) continue;
        Graphic* g = e.graphic.Get();
        if (!g || !g->raycastTarget) continue;
        if (!g->Raycast(screenPoint, e.eventCamera.Get())) continue;
        results.push_back({&g->gameObject(), g, e.eventCamera, e.sortingOrder, g->depth(), screenPoint});
    }
    return results;
}

// Applies the same tests in the same order as RaycastAll but stops at the first hit; a change to
// one belongs in both.
RaycastResult EventSystem::RaycastFirst(Vector2 screenPoint) {
    UISystem& system = ui();
    const auto& list = system.hitList();
    for (size_t i = list.size(); i-- > 0;) {
        const UISystem::DrawEntry& e = list[i];
        if (!system.HitsRect(e, screenPoint)) continue;
        Graphic* g = e.graphic.Get();
        if (!g || !g->raycastTarget) continue;
        if (!g->Raycast(screenPoint, e.eventCamera.Get())) continue;
        return {&g->gameObject(), g, e.eventCamera, e.sortingOrder, g->depth(), screenPoint};
    }
    return {};
}

UISystem& EventSystem::ui() {
    if (!ui_) ui_ = &UISystem::Get();
    return *ui_;
}

void EventSystem::SetSelectedGameObject(GameObject* selected) {
    // Select and deselect handlers run inside this method; one that tries to change the selection
    // is refused here, which keeps the two events from nesting.
    if (selecting_) {
        log::Error("'{}' cannot be selected while another selection is being made",
                   selected ? selected->name() : std::string("none"));
        return;
    }
    if (selected == selected_.Get()) return;
    selecting_ = true;
    BaseEventData data;
    if (GameObject* old = selected_.Get()) {
        data.selectedObject = old;
        Execute<IDeselectHandler>(old, [&](IDeselectHandler& h) { h.OnDeselect(data); });
    }
    // The old object is still the current one during its OnDeselect; the new one already is during
    // its OnSelect.
    selected_ = selected;
    if (selected) {
        data.selectedObject = selected;
        Execute<ISelectHandler>(selected, [&](ISelectHandler& h) { h.OnSelect(data); });
    }
    selecting_ = false;
}

void EventSystem::OnPlatformEvents() {
    Input& input = Input::Get();
    const std::vector<Touch> touches = input.touches();
    const bool scrolling = input.mouseScrollDelta() != Vector2(0, 0);
    if (!touches.empty() || scrolling) ui().EnsureLayout();

    // Finger entries outlive the release until the next frame starts, so queries made in the frame
    // a finger lifts still find one.
    std::erase_if(overUi_, [](const auto& e) { return e.first != PointerEventData::kMouseId; });
    if (GameObject* selected = selected_.Get()) {
        BaseEventData data;
        data.selectedObject = selected;
        Execute<IUpdateSelectedHandler>(selected,
                                        [&](IUpdateSelectedHandler& h) { h.OnUpdateSelected(data); });
    }
    for (const Touch& touch : touches)
        ProcessTouch(touch);
    // Pointers whose touch went away without a release.
    std::erase_if(pointers_, [&](const auto& e) {
        return std::none_of(touches.begin(), touches.end(),
                            [&](const Touch& t) { return t.fingerId == e.first; });
    });
    ProcessMouse();
}

void EventSystem::ProcessTouch(const Touch& touch) {
    const bool pressed = touch.phase == TouchPhase::Began;
    const bool cancelled = touch.phase == TouchPhase::Canceled;
    const bool released = touch.phase == TouchPhase::Ended || cancelled;
    auto [it, created] = pointers_.try_emplace(touch.fingerId);
    PointerEventData& data = it->second;
    // A new record starts at the finger's own position, so a touch first seen after its Began
    // phase gets a zero delta, not its distance from the origin.
    if (created) {
        data.pointerId = touch.fingerId;
        data.position = touch.position;
    }
    // Taken before the stored position is overwritten: from (100, 200) to (104, 203) gives (4, 3).
    data.delta = pressed ? Vector2(0, 0) : touch.position - data.position;
    data.position = touch.position;
    data.button = PointerButton::Left;
    data.scrollDelta = {0, 0};
    if (pressed) data.clickCount = touch.tapCount;
    data.pointerCurrentRaycast = RaycastFirst(data.position);
    overUi_[touch.fingerId] = data.pointerCurrentRaycast.isValid();

    ProcessPress(data, pressed, released, cancelled);
    // ProcessPress has already sent the last drag and the exits, so a lifted finger skips the
    // steps below.
    if (released) {
        pointers_.erase(it);
        return;
    }
    ProcessMove(data);
    ProcessDrag(data);
}

void EventSystem::ProcessPress(PointerEventData& data, bool pressed, bool released, bool cancelled) {
    GameObject* over = data.pointerCurrentRaycast.gameObject.Get();
    if (pressed) {
        data.eligibleForClick = true;
        data.delta = {0, 0};
        data.dragging = false;
        data.useDragThreshold = true;
        data.pressPosition = data.position;
        data.pointerPressRaycast = data.pointerCurrentRaycast;
        data.clickTime = Time::UnscaledTime();
        // Done before the down handlers run, so a component that selects itself on the press is
        // not deselected again.
        DeselectIfSelectionChanged(over);
        if (data.pointerEnter.Get() != over) HandlePointerExitAndEnter(data, over);
        GameObject* pressedGo = ExecuteHierarchy<IPointerDownHandler>(
            over, [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
        // An object that handles only clicks still becomes the pressed one, or its click could not
        // match on release.
        if (!pressedGo) pressedGo = GetEventHandler<IPointerClickHandler>(over);
        data.pointerPress = pressedGo;
        data.rawPointerPress = over;
        // Looked up apart from the press, so with a button inside a draggable list the button can
        // take the press and the list the drag.
        data.pointerDrag = GetEventHandler<IDragHandler>(over);
        if (GameObject* drag = data.pointerDrag.Get())
            Execute<IInitializePotentialDragHandler>(
                drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(data); });
    }
    if (released) {
        GameObject* drag = data.pointerDrag.Get();
        if (drag && data.dragging) {
            // The last move of the finger before it lifted.
            if (data.IsPointerMoving()) Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(data); });
            Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(data); });
        }
        GameObject* pressedGo = data.pointerPress.Get();
        Execute<IPointerUpHandler>(pressedGo, [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
        // The click needs the nearest click handler under the release point to be the very object
        // that took the press. Lifting over a button's label still counts, as the search climbs to
        // the button. An object that took the press but has no click handler gets no click, even
        // if one above it has.
        GameObject* clickHandler =
            GetEventHandler<IPointerClickHandler>(data.pointerCurrentRaycast.gameObject.Get());
        if (!cancelled && pressedGo && pressedGo == clickHandler && data.eligibleForClick)
            Execute<IPointerClickHandler>(pressedGo,
                                          [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
        data.eligibleForClick = false;
        data.pointerPress = nullptr;
        data.rawPointerPress = nullptr;
        data.dragging = false;
        data.pointerDrag = nullptr;
        HandlePointerExitAndEnter(data, nullptr);
    }
}

void EventSystem::ProcessMove(PointerEventData& data) {
    HandlePointerExitAndEnter(data, data.pointerCurrentRaycast.gameObject.Get());
}

void EventSystem::ProcessDrag(PointerEventData& data) {
    GameObject* drag = data.pointerDrag.Get();
    if (!data.IsPointerMoving() || !drag) return;
    if (!data.dragging) {
        // Measured from the press, not from the last frame, so slow movement adds up. Squares are
        // compared: with a threshold of 10, a move of (6, 8) gives 100 and starts the drag, while
        // (6, 7) gives 85 and does not.
        const Vector2 moved = data.position - data.pressPosition;
        const float threshold = static_cast<float>(pixelDragThreshold);
        if (!data.useDragThreshold || glm::dot(moved, moved) >= threshold * threshold) {
            Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(data); });
            data.dragging = true;
        }
    }
    if (data.dragging) {
        // From here the release is no click, even back over the pressed object. The frame that
        // begins a drag also sends its first OnDrag.
        data.eligibleForClick = false;
        // Read again because a begin-drag handler may have destroyed the object or changed
        // pointerDrag.
        if (GameObject* still = data.pointerDrag.Get())
            Execute<IDragHandler>(still, [&](IDragHandler& h) { h.OnDrag(data); });
    }
}

void EventSystem::ProcessMouse() {
    Input& input = Input::Get();
    const Vector2 mouse = input.mousePosition();
    const Vector2 scroll = input.mouseScrollDelta();
    // No pointer event has placed the mouse: there is no mouse to be over anything, and nothing to
    // hit-test each frame.
    if (!input.mousePlaced() && scroll == Vector2(0, 0)) {
        overUi_[PointerEventData::kMouseId] = false;
        return;
    }
    const RaycastResult hit = RaycastFirst(mouse);
    overUi_[PointerEventData::kMouseId] = hit.isValid();
    if (scroll == Vector2(0, 0)) return;
    // Made for this one event; the mouse leaves no press, hover or drag state behind here.
    PointerEventData data;
    data.pointerId = PointerEventData::kMouseId;
    data.position = mouse;
    data.scrollDelta = scroll;
    data.pointerCurrentRaycast = hit;
    ExecuteHierarchy<IScrollHandler>(hit.gameObject.Get(), [&](IScrollHandler& h) { h.OnScroll(data); });
}

// Moves the hover to the target, or ends it when the target is null. Objects above both old and
// new get neither event: going from one button to another in the same panel exits the first and
// enters the second, and the panel hears nothing.
void EventSystem::HandlePointerExitAndEnter(PointerEventData& data, GameObject* target) {
    GameObject* entered = data.pointerEnter.Get();
    if (!target || !entered) {
        // The entered object may also be null because it was destroyed; its surviving ancestors
        // are still in this list and get their exit here. A copy is walked because handlers
        // receive the data and could change the list.
        const std::vector<Ref<GameObject>> hovered = data.hovered;
        for (const Ref<GameObject>& h : hovered)
            Execute<IPointerExitHandler>(h.Get(), [&](IPointerExitHandler& x) { x.OnPointerExit(data); });
        data.hovered.clear();
        if (!target) {
            data.pointerEnter = nullptr;
            return;
        }
    }
    if (entered == target && target) return;
    GameObject* common = FindCommonRoot(entered, target);
    if (entered) {
        for (Transform* t = &entered->transform(); t; t = t->parent()) {
            if (common && &common->transform() == t) break;
            GameObject* go = &t->gameObject();
            Execute<IPointerExitHandler>(go, [&](IPointerExitHandler& x) { x.OnPointerExit(data); });
            std::erase_if(data.hovered, [go](const Ref<GameObject>& h) { return h.Get() == go; });
        }
    }
    data.pointerEnter = target;
    for (Transform* t = &target->transform(); t; t = t->parent()) {
        if (common && &common->transform() == t) break;
        GameObject* go = &t->gameObject();
        Execute<IPointerEnterHandler>(go, [&](IPointerEnterHandler& x) { x.OnPointerEnter(data); });
        data.hovered.emplace_back(go);
    }
}

// Keeps the selection only if the nearest select handler at or above the pressed object is the
// selected object. A press on nothing, or on something that cannot be selected, clears it; the new
// object is not selected here.
void EventSystem::DeselectIfSelectionChanged(GameObject* over) {
    if (GetEventHandler<ISelectHandler>(over) != selected_.Get()) SetSelectedGameObject(nullptr);
}

}  // namespace engine
