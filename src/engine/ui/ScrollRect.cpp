/*
 * Moves the content by changing its anchored position, always measuring in the viewport's space.
 * ComputeBounds gives both rectangles there, and CalculateOffset tells how far the content must
 * shift to cover the view again; dragging, the wheel and the late update all build on these two.
 * Drag and wheel events move the content at once, while LateUpdate adds the spring or the glide,
 * samples the drag's velocity, and compares the result with the last snapshot to decide whether
 * listeners run. The snapshot must be renewed after the velocity is sampled, since both use the
 * previous position.
 */
#include "engine/ui/ScrollRect.h"

#include <cmath>
#include <limits>

#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

const EnumTable<MovementType>& EnumNames(MovementType) {
    static const EnumTable<MovementType> table("MovementType", {{MovementType::Unrestricted, "Unrestricted"},
                                                                {MovementType::Elastic, "Elastic"},
                                                                {MovementType::Clamped, "Clamped"}});
    return table;
}

namespace {

// Critically damped approach of `target`, as a spring that never overshoots.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    // Keeps omega finite when the elasticity is zero.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // A cheap approximation of e to the power of -x that stays between 0 and 1 for any positive x.
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float originalTo = target;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // Both sides agree when the step has reached or passed the target, so it stops exactly there
    // with zero velocity. The division needs a deltaTime above zero, which LateUpdate checks
    // first.
    if ((originalTo - current > 0.0f) == (output > originalTo)) {
        output = originalTo;
        velocity = (output - originalTo) / deltaTime;
    }
    return output;
}

// How far content dragged `overStretching` past its bounds is shown to go: less and less.
float RubberDelta(float overStretching, float viewSize) {
    // Also guards the division below. The result approaches viewSize but never reaches it: 100
    // past the edge of a view of 100 shows as (1 - 1 / 1.55) * 100, about 35.5.
    if (viewSize <= 0) return 0;
    return (1 - 1 / (std::abs(overStretching) * 0.55f / viewSize + 1)) * viewSize *
           (overStretching < 0 ? -1.0f : 1.0f);
}

}  // namespace

RectTransform* ScrollRect::viewRect() const {
    if (RectTransform* v = viewport.Get()) return v;
    return rectTransform();
}

namespace {

// False for infinity and for NaN, either of which would otherwise spread into the content's
// position.
bool Finite(const Rect& r) {
    return std::isfinite(r.x) && std::isfinite(r.y) && std::isfinite(r.width) && std::isfinite(r.height);
}

}  // namespace

bool ScrollRect::Finite(const Bounds& b) {
    return ::engine::Finite(b.view) && ::engine::Finite(b.content);
}

// Without a view both rectangles keep their defaults; without content the content counts as the
// view itself, so nothing is out of bounds.
ScrollRect::Bounds ScrollRect::ComputeBounds() const {
    Bounds b;
    RectTransform* view = viewRect();
    RectTransform* c = content.Get();
    if (!view) return b;
    RectLayout::Sync(*view);
    b.view = RectLayout::GetRect(*view);
    if (!c) {
        b.content = b.view;
        return b;
    }
    Vector3 corners[4];
    RectLayout::GetWorldCorners(*c, corners);
    const glm::mat4 toView = view->worldToLocalMatrix();
    // Starting from the opposite extremes lets the first corner replace both. The box is aligned
    // to the view's axes, so rotated content is measured by its enclosing box.
    Vector2 lo{std::numeric_limits<float>::max()}, hi{std::numeric_limits<float>::lowest()};
    for (const Vector3& corner : corners) {
        const Vector2 p(toView * glm::vec4(corner, 1.0f));
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    Vector2 size = hi - lo;
    Vector2 center = (lo + hi) * 0.5f;
    // Content smaller than the view counts as filling it, placed by its pivot.
    const Vector2 excess = b.view.size() - size;
    // The padding goes on the side away from the pivot. Content from 0 to 60 with pivot 0 in a
    // view from 0 to 100 has its centre moved from 30 to 50 and counts as 0 to 100.
    for (int a = 0; a < 2; ++a) {
        if (excess[a] > 0) {
            center[a] -= excess[a] * (c->pivot[a] - 0.5f);
            size[a] = b.view.size()[a];
        }
    }
    b.content = {center.x - size.x * 0.5f, center.y - size.y * 0.5f, size.x, size.y};
    return b;
}

// The shift that brings the content, once moved by delta, back over the view; zero where it
// already covers it or the axis does not scroll. With a view of 0 to 100 and content of 0 to 300
// moved by 20, the left edge stands at 20 and the offset is -20. Gaps up to 0.001 are ignored so
// rounding does not start a correction.
Vector2 ScrollRect::CalculateOffset(const Bounds& b, Vector2 delta) const {
    Vector2 offset{0, 0};
    if (movementType == MovementType::Unrestricted) return offset;
    const Vector2 min = b.content.min() + delta;
    const Vector2 max = b.content.max() + delta;
    if (horizontal) {
        const float maxOffset = b.view.xMax() - max.x;
        const float minOffset = b.view.xMin() - min.x;
        if (minOffset < -0.001f)
            offset.x = minOffset;
        else if (maxOffset > 0.001f)
            offset.x = maxOffset;
    }
    if (vertical) {
        const float maxOffset = b.view.yMax() - max.y;
        const float minOffset = b.view.yMin() - min.y;
        if (maxOffset > 0.001f)
            offset.y = maxOffset;
        else if (minOffset < -0.001f)
            offset.y = minOffset;
    }
    return offset;
}

// An axis that does not scroll keeps its present value, whatever the caller computed for it.
void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* c = content.Get();
    if (!c) return;
    if (!horizontal) position.x = c->anchoredPosition.x;
    if (!vertical) position.y = c->anchoredPosition.y;
    if (position != c->anchoredPosition) c->anchoredPosition = position;
}

float ScrollRect::NormalizedOnAxis(int axis) const {
    const Bounds b = ComputeBounds();
    const float contentSize = b.content.size()[axis];
    const float viewSize = b.view.size()[axis];
    // Nothing is hidden here, so the division below would be by zero or by a negative size; the
    // answer is just one end or the other.
    if (contentSize <= viewSize || math::Approximately(contentSize, viewSize))
        return b.view.min()[axis] > b.content.min()[axis] ? 1.0f : 0.0f;
    // A view from 0 to 100 over content from -50 to 250 gives 50 / 200 = 0.25. Content pulled past
    // an edge gives values below 0 or above 1.
    return (b.view.min()[axis] - b.content.min()[axis]) / (contentSize - viewSize);
}

// The inverse of NormalizedOnAxis: finds where the content's lower edge should be and moves the
// anchored position by the difference. The value is not clamped. Shifts up to 0.01 are dropped,
// and a real one stops the axis so an earlier glide does not carry the content off again.
void ScrollRect::SetNormalizedOnAxis(float value, int axis) {
    RectTransform* c = content.Get();
    if (!c) return;
    const Bounds b = ComputeBounds();
    const float hidden = b.content.size()[axis] - b.view.size()[axis];
    const float contentMin = b.view.min()[axis] - value * hidden;
    const float anchored = c->anchoredPosition[axis] + contentMin - b.content.min()[axis];
    if (std::abs(c->anchoredPosition[axis] - anchored) > 0.01f) {
        c->anchoredPosition.Set(axis, anchored);
        velocity_[axis] = 0;
    }
}

Vector2 ScrollRect::normalizedPosition() const {
    return {horizontalNormalizedPosition(), verticalNormalizedPosition()};
}
void ScrollRect::SetNormalizedPosition(Vector2 value) {
    SetNormalizedOnAxis(value.x, 0);
    SetNormalizedOnAxis(value.y, 1);
}
float ScrollRect::horizontalNormalizedPosition() const {
    return NormalizedOnAxis(0);
}
void ScrollRect::SetHorizontalNormalizedPosition(float value) {
    SetNormalizedOnAxis(value, 0);
}
float ScrollRect::verticalNormalizedPosition() const {
    return NormalizedOnAxis(1);
}
void ScrollRect::SetVerticalNormalizedPosition(float value) {
    SetNormalizedOnAxis(value, 1);
}

void ScrollRect::UpdatePrevData(const Bounds& b) {
    if (RectTransform* c = content.Get()) prevPosition_ = c->anchoredPosition;
    prevView_ = b.view;
    prevContent_ = b.content;
    hasPrev_ = true;
}

void ScrollRect::OnEnable() {
    // The first late update after enabling then only takes a snapshot, without calling the
    // listeners.
    hasPrev_ = false;
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    scrolling_ = false;
    velocity_ = {0, 0};
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.Get();
    if (!c) return;
    const float dt = Time::UnscaledDeltaTime();
    const Bounds b = ComputeBounds();
    // A view scaled to nothing (a page popping in) has no local space to measure in.
    if (!Finite(b)) return;
    Vector2 offset = CalculateOffset(b, {0, 0});
    // Without elapsed time there is no motion, and both the spring and the drag velocity divide by
    // dt.
    if (dt > 0) {
        if (!dragging_ && (offset != Vector2(0, 0) || velocity_ != Vector2(0, 0))) {
            Vector2 position = c->anchoredPosition;
            for (int a = 0; a < 2; ++a) {
                if (movementType == MovementType::Elastic && offset[a] != 0) {
                    float speed = velocity_[a];
                    // After a wheel event the pull back is three times slower, 0.3 instead of 0.1
                    // with the default elasticity.
                    const float smoothTime = scrolling_ ? elasticity * 3 : elasticity;
                    position[a] = SmoothDamp(c->anchoredPosition[a], c->anchoredPosition[a] + offset[a],
                                             speed, smoothTime, dt);
                    // Decay alone would approach zero without reaching it; cutting off speeds
                    // below 1 lets the motion end.
                    if (std::abs(speed) < 1) speed = 0;
                    velocity_[a] = speed;
                } else if (inertia) {
                    // The power makes the decay independent of the frame rate: at 0.135, half a
                    // second keeps about 0.37 of the speed, in however many steps.
                    velocity_[a] *= std::pow(decelerationRate, dt);
                    if (std::abs(velocity_[a]) < 1) velocity_[a] = 0;
                    position[a] += velocity_[a] * dt;
                } else {
                    velocity_[a] = 0;
                }
            }
            // The bounds were measured before the move, so the planned step is passed as the
            // delta.
            if (movementType == MovementType::Clamped)
                position += CalculateOffset(b, position - c->anchoredPosition);
            SetContentAnchoredPosition(position);
        }
        if (dragging_ && inertia) {
            const Vector2 newVelocity = (c->anchoredPosition - prevPosition_) / dt;
            // Blends in a share of the new speed, 20% at dt = 0.02, so one jerky frame does not
            // decide the glide after release.
            velocity_ = glm::mix(velocity_, newVelocity, std::min(1.0f, dt * 10));
        }
    }
    // Measured again because the content may have moved above.
    const Bounds now = ComputeBounds();
    if (!hasPrev_) {
        UpdatePrevData(now);
    } else if (now.view != prevView_ || now.content != prevContent_ || c->anchoredPosition != prevPosition_) {
        // The snapshot comes before the listeners, so a move made by a listener is noticed in the
        // next late update.
        UpdatePrevData(now);
        onValueChanged.Invoke(normalizedPosition());
    }
    scrolling_ = false;
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left) return;
    // Pressing on gliding content stops it, even if no drag follows.
    velocity_ = {0, 0};
}

// Notes the cursor in the view's space and the content's position; OnDrag computes from these two
// for the whole drag.
void ScrollRect::OnBeginDrag(PointerEventData& eventData) {
    RectTransform* view = viewRect();
    if (eventData.button != PointerButton::Left || !IsActive() || !dragEnabled || !content || !view) return;
    pointerStartLocalCursor_ = {0, 0};
    if (const auto local = RectTransformUtility::ScreenPointToLocalPointInRectangle(
            *view, eventData.position, eventData.pressEventCamera()))
        pointerStartLocalCursor_ = *local;
    contentStartPosition_ = content->anchoredPosition;
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& eventData) {
    RectTransform* view = viewRect();
    // Switching dragEnabled off during a drag ends it at the next drag event.
    if (!dragEnabled) dragging_ = false;
    if (!dragging_ || eventData.button != PointerButton::Left || !IsActive() || !content || !view) return;
    const auto local = RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, eventData.position,
                                                                                eventData.pressEventCamera());
    if (!local) return;
    const Bounds b = ComputeBounds();
    // Counted from the start of the drag, not from the last event, so corrections at the edges do
    // not pile up and the content stays with the cursor.
    Vector2 position = contentStartPosition_ + (*local - pointerStartLocalCursor_);
    const Vector2 offset = CalculateOffset(b, position - content->anchoredPosition);
    position += offset;
    if (movementType == MovementType::Elastic) {
        // The offset has already put the content back at the edge; this lets it out again by the
        // damped amount. Pulled 100 too far right in a view of 100, offset is -100 and the content
        // ends about 35.5 past the edge.
        if (offset.x != 0) position.x -= RubberDelta(offset.x, b.view.width);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, b.view.height);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left) return;
    // The velocity stays, so the late update can glide on from it.
    dragging_ = false;
}

void ScrollRect::OnScroll(PointerEventData& eventData) {
    if (!IsActive() || !dragEnabled || !content) return;
    Vector2 delta = eventData.scrollDelta;
    // Wheel up moves the content down.
    delta.y *= -1;
    if (vertical && !horizontal) {
        // With a single scrolling axis the stronger wheel direction drives it, so a sideways wheel
        // also scrolls a vertical list.
        if (std::abs(delta.x) > std::abs(delta.y)) delta.y = delta.x;
        delta.x = 0;
    }
    if (horizontal && !vertical) {
        if (std::abs(delta.y) > std::abs(delta.x)) delta.x = delta.y;
        delta.y = 0;
    }
    if (eventData.IsScrolling()) scrolling_ = true;
    Vector2 position = content->anchoredPosition + delta * scrollSensitivity;
    // Other movement types may pass the edge here; for elastic content the late update then pulls
    // it back.
    if (movementType == MovementType::Clamped)
        position += CalculateOffset(ComputeBounds(), position - content->anchoredPosition);
    SetContentAnchoredPosition(position);
}

}  // namespace engine
