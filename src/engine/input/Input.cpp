/*
 * Turns queued pointer, touch and wheel events into the state the game reads during a frame. The
 * injection methods only append to the queue; OnPlatformEvents first ages the previous frame's
 * state in BeginFrame, then hands events to Apply in order until one is refused. Touch 0 and mouse
 * button 0 are driven by the same events, so their state changes together.
 */
#include "engine/input/Input.h"

#include <algorithm>

namespace engine {

const EnumTable<TouchPhase>& EnumNames(TouchPhase) {
    static const EnumTable<TouchPhase> table("TouchPhase", {{TouchPhase::Began, "Began"},
                                                            {TouchPhase::Moved, "Moved"},
                                                            {TouchPhase::Stationary, "Stationary"},
                                                            {TouchPhase::Ended, "Ended"},
                                                            {TouchPhase::Canceled, "Canceled"}});
    return table;
}

Input& Input::Get() {
    return Engine::Current().Service<Input>();
}

const Touch& Input::GetTouch(int index) const {
    // Shared by all calls with a bad index, so callers can read the result without a check;
    // fingerId -1 tells it apart.
    static const Touch none{-1, {0, 0}, {0, 0}, TouchPhase::Canceled, 0};
    if (index < 0 || index >= touchCount()) return none;
    return touches_[static_cast<size_t>(index)];
}

bool Input::GetMouseButton(int button) const {
    return button >= 0 && button < kMouseButtons && held_[static_cast<size_t>(button)];
}
bool Input::GetMouseButtonDown(int button) const {
    return button >= 0 && button < kMouseButtons && down_[static_cast<size_t>(button)];
}
bool Input::GetMouseButtonUp(int button) const {
    return button >= 0 && button < kMouseButtons && up_[static_cast<size_t>(button)];
}

void Input::PointerDown(Vector2 p) {
    queue_.push_back({Kind::Down, 0, p});
}
void Input::PointerMove(Vector2 p) {
    queue_.push_back({Kind::Move, 0, p});
}
void Input::PointerUp(Vector2 p) {
    queue_.push_back({Kind::Up, 0, p});
}
// The id -1 belongs to no finger, and Apply handles the wheel before it looks at ids.
void Input::Wheel(Vector2 delta) {
    queue_.push_back({Kind::Wheel, -1, delta});
}
void Input::TouchDown(int32_t id, Vector2 p) {
    queue_.push_back({Kind::Down, id, p});
}
void Input::TouchMove(int32_t id, Vector2 p) {
    queue_.push_back({Kind::Move, id, p});
}
void Input::TouchUp(int32_t id, Vector2 p) {
    queue_.push_back({Kind::Up, id, p});
}
void Input::TouchCancel(int32_t id) {
    queue_.push_back({Kind::Cancel, id, {0, 0}});
}

// A press and release queued together take two frames: the first applies the press and refuses the
// release, the second ages the touch to Stationary and then ends it.
void Input::OnPlatformEvents() {
    // Has to come before Apply, which refuses events by the phases still set; without the ageing a
    // waiting event would never get through.
    BeginFrame();
    size_t applied = 0;
    // Stops at the first refusal instead of skipping it, so events of different fingers keep their
    // order.
    while (applied < queue_.size() && Apply(queue_[applied]))
        ++applied;
    queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(applied));
}

void Input::BeginFrame() {
    // Finished touches go before the others are reset, since the reset to Stationary would bring
    // them back to life.
    std::erase_if(touches_, [](const Touch& t) {
        return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled;
    });
    for (Touch& t : touches_) {
        t.phase = TouchPhase::Stationary;
        t.deltaPosition = {0, 0};
    }
    down_.fill(false);
    up_.fill(false);
    scrollDelta_ = {0, 0};
}

Touch* Input::Find(int32_t fingerId) {
    for (Touch& t : touches_)
        if (t.fingerId == fingerId) return &t;
    return nullptr;
}

bool Input::ChangedThisFrame(int32_t fingerId) const {
    for (const Touch& t : touches_)
        if (t.fingerId == fingerId)
            return t.phase == TouchPhase::Began || t.phase == TouchPhase::Ended ||
                   t.phase == TouchPhase::Canceled;
    return false;
}

bool Input::Apply(const Event& e) {
    if (e.kind == Kind::Wheel) {
        scrollDelta_ += e.value;
        return true;
    }
    // Without this wait, a new press in the frame of a release would find the ended touch and turn
    // it into a move, and the game would miss the Ended phase.
    if (ChangedThisFrame(e.fingerId)) return false;
    if (e.fingerId == 0 && (down_[0] || up_[0]) && e.kind != Kind::Move) return false;

    const bool mouse = e.fingerId == 0;
    Touch* touch = Find(e.fingerId);
    if (mouse) {
        mousePosition_ = e.value;
        mousePlaced_ = true;
    }
    switch (e.kind) {
        case Kind::Down:
            if (touch) {  // a lost release: the finger is still down, so this is a move
                touch->deltaPosition += e.value - touch->position;
                touch->position = e.value;
                touch->phase = TouchPhase::Moved;
            } else {
                touches_.push_back({e.fingerId, e.value, {0, 0}, TouchPhase::Began, 1});
            }
            // After a lost release the button is still held, so no second down edge is raised.
            if (mouse && !held_[0]) {
                held_[0] = true;
                down_[0] = true;
            }
            break;
        case Kind::Move:
            if (touch && touch->position != e.value) {
                // Deltas add up within the frame: from x = 0, moves to 10 and then 25 give 10 + 15
                // = 25.
                touch->deltaPosition += e.value - touch->position;
                touch->position = e.value;
                touch->phase = TouchPhase::Moved;
            }
            break;
        case Kind::Up:
        case Kind::Cancel:
            if (touch) {
                if (e.kind == Kind::Up) {
                    // The last stretch up to the release point counts as movement of the Ended
                    // frame.
                    touch->deltaPosition += e.value - touch->position;
                    touch->position = e.value;
                }
                touch->phase = e.kind == Kind::Up ? TouchPhase::Ended : TouchPhase::Canceled;
            }
            if (mouse && held_[0]) {
                held_[0] = false;
                up_[0] = true;
            }
            break;
        case Kind::Wheel:
            break;
    }
    return true;
}

}  // namespace engine
