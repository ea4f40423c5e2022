/*
 * Turns pointer input and code writes into one stored value and mirrors it in the anchors of the
 * fill and the handle. A press or drag passes MayDrag, UpdateDrag converts the screen point to a
 * fraction of the track, and SetNormalizedValue hands it through SetValue to Set, which clamps,
 * stores, redraws and notifies in that order. OnPointerDown has to come before OnDrag, because it
 * records the offset_ that UpdateDrag subtracts. Loading bypasses Set, so it places the visuals
 * without running listeners.
 */
#include "engine/ui/Slider.h"

#include <algorithm>

#include "engine/assets/ComponentTypes.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/RectTransformUtility.h"

namespace engine {

const EnumTable<SliderDirection>& EnumNames(SliderDirection) {
    static const EnumTable<SliderDirection> table("SliderDirection",
                                                  {{SliderDirection::LeftToRight, "LeftToRight"},
                                                   {SliderDirection::RightToLeft, "RightToLeft"},
                                                   {SliderDirection::BottomToTop, "BottomToTop"},
                                                   {SliderDirection::TopToBottom, "TopToBottom"}});
    return table;
}

namespace {

// Null for an empty reference, a rect without a parent, and a parent that is a plain transform.
RectTransform* ParentRect(const Ref<RectTransform>& r) {
    RectTransform* rt = r.Get();
    return rt ? dynamic_cast<RectTransform*>(rt->parent()) : nullptr;
}

}  // namespace

float Slider::ClampValue(float v) const {
    // The bounds are sorted first because std::clamp is undefined when low exceeds high; a slider
    // set up as 10 to 0 still clamps to 0..10.
    v = std::clamp(v, std::min(minValue, maxValue), std::max(minValue, maxValue));
    if (wholeNumbers) v = static_cast<float>(math::RoundToInt(v));
    return v;
}

float Slider::value() const {
    // Rounded on reading too: wholeNumbers is a plain field and may be switched on after a
    // fraction was stored.
    return wholeNumbers ? static_cast<float>(math::RoundToInt(value_)) : value_;
}

void Slider::SetValue(float v) {
    Set(v, true);
}

void Slider::SetValueWithoutNotify(float v) {
    Set(v, false);
}

void Slider::Set(float input, bool notify) {
    const float v = ClampValue(input);
    // Compared after clamping, so dragging on past an end is silent: at 1 in a 0..1 range, an
    // input of 1.5 becomes 1 and stops here.
    if (value_ == v) return;
    value_ = v;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(v);
}

float Slider::normalizedValue() const {
    if (math::Approximately(minValue, maxValue)) return 0;
    return math::InverseLerp(minValue, maxValue, value());
}

void Slider::SetNormalizedValue(float v) {
    SetValue(math::Lerp(minValue, maxValue, v));
}

int Slider::axis() const {
    return direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft ? 0 : 1;
}

bool Slider::reversed() const {
    return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
}

void Slider::UpdateVisuals() {
    const float nv = normalizedValue();
    const int a = axis();
    if (RectTransform* fill = fillRect.Get()) {
        // Starting from a full stretch keeps the cross axis spanning the parent and clears what
        // another direction set before.
        Vector2 anchorMin{0, 0}, anchorMax{1, 1};
        // A live image found before is still the fill's first one: components are only appended.
        Image* image = fillImageOn_.Get() == fill ? fillImage_.Get() : nullptr;
        // A search that found nothing is repeated next time, so an image added later is picked up.
        if (!image) {
            image = fill->gameObject().GetComponent<Image>();
            fillImage_ = Ref<Image>(image);
            fillImageOn_ = Ref<RectTransform>(fill);
        }
        // A filled image shows the value by itself and keeps full anchors. Otherwise the anchors
        // shrink: at 0.3 the fill spans 0 to 0.3, or 0.7 to 1 when reversed.
        if (image && image->type == ImageType::Filled)
            image->fillAmount = nv;
        else if (reversed())
            anchorMin[a] = 1 - nv;
        else
            anchorMax[a] = nv;
        fill->anchorMin = anchorMin;
        fill->anchorMax = anchorMax;
    }
    if (RectTransform* handle = handleRect.Get()) {
        Vector2 anchorMin{0, 0}, anchorMax{1, 1};
        // Both anchors meet at one point along the axis, so the value moves the handle without
        // stretching it.
        anchorMin[a] = anchorMax[a] = reversed() ? 1 - nv : nv;
        handle->anchorMin = anchorMin;
        handle->anchorMax = anchorMax;
    }
}

void Slider::Start() {
    UpdateVisuals();
}

bool Slider::MayDrag(const PointerEventData& eventData) const {
    // Asked again for each drag event, so a slider disabled in mid-drag stops following.
    return IsActive() && IsInteractable() && eventData.button == PointerButton::Left;
}

void Slider::UpdateDrag(const PointerEventData& eventData) {
    RectTransform* clickRect = ParentRect(handleRect);
    if (!clickRect) clickRect = ParentRect(fillRect);
    if (!clickRect) return;
    const Rect r = RectLayout::GetRect(*clickRect);
    const int a = axis();
    // A track without length would make the division below meaningless.
    if (r.size()[a] <= 0) return;
    const auto local = RectTransformUtility::ScreenPointToLocalPointInRectangle(
        *clickRect, eventData.position, eventData.pressEventCamera());
    if (!local) return;
    // Measured from the rectangle's corner: with the track starting at -100 and 200 long, a local
    // -40 with no offset gives 60, hence 0.3, or 0.7 when reversed.
    const Vector2 cursor = *local - r.position() - offset_;
    const float v = math::Clamp01(cursor[a] / r.size()[a]);
    SetNormalizedValue(reversed() ? 1 - v : v);
}

void Slider::OnPointerDown(PointerEventData& eventData) {
    if (!MayDrag(eventData)) return;
    Selectable::OnPointerDown(eventData);
    // Cleared for each accepted press, or a press on the track would inherit the last grab's
    // offset.
    offset_ = {0, 0};
    RectTransform* handle = handleRect.Get();
    const Vector2 pressed = eventData.pointerPressRaycast.screenPosition;
    Camera* cam = eventData.pressEventCamera();
    if (handle && ParentRect(handleRect) &&
        RectTransformUtility::RectangleContainsScreenPoint(*handle, pressed, cam)) {
        // Grabbing the handle keeps it where it was grabbed.
        if (const auto local =
                RectTransformUtility::ScreenPointToLocalPointInRectangle(*handle, pressed, cam))
            offset_ = *local;
    } else {
        // A press off the handle moves the value there at once, without waiting for a drag.
        UpdateDrag(eventData);
    }
}

void Slider::OnDrag(PointerEventData& eventData) {
    if (!MayDrag(eventData)) return;
    UpdateDrag(eventData);
}

void Slider::OnInitializePotentialDrag(PointerEventData& eventData) {
    eventData.useDragThreshold = false;
}

void Slider::Describe(Fields<Slider>& f) {
    f.Add("fillRect", &Slider::fillRect)
        .Add("handleRect", &Slider::handleRect)
        .Add("direction", &Slider::direction)
        .Add("minValue", &Slider::minValue)
        .Add("maxValue", &Slider::maxValue)
        .Add("wholeNumbers", &Slider::wholeNumbers)
        .Add("value", &Slider::value_)
        .OnDeserialized([](Slider& s) {
            s.value_ = s.ClampValue(s.value_);
            s.UpdateVisuals();
        });
}

}  // namespace engine
