#pragma once
// A slider: a value between minValue and maxValue (whole numbers when asked), set by code or by
// pressing and dragging along it. The fill rectangle (or a filled image on it) and the handle
// follow the value; onValueChanged runs when the value changes.

#include "engine/base/EnumNames.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Listeners.h"
#include "engine/ui/Selectable.h"

namespace engine {

template <class T>
class Fields;
class Image;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };
const EnumTable<SliderDirection>& EnumNames(SliderDirection);

class Slider final : public Selectable, public IDragHandler, public IInitializePotentialDragHandler {
  public:
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    SliderDirection direction = SliderDirection::LeftToRight;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    Listeners<float> onValueChanged;

    float value() const;
    // Clamped to the range (rounded for whole numbers); listeners run when it changed.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    // The value as a fraction of the range; 0 for an empty range.
    float normalizedValue() const;
    void SetNormalizedValue(float value);

    // Places the fill and the handle for the current value.
    void UpdateVisuals();

    void Start() override;
    void OnPointerDown(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnInitializePotentialDrag(PointerEventData& eventData) override;

    static void Describe(Fields<Slider>& f);

  private:
    void Set(float value, bool notify);
    float ClampValue(float value) const;
    bool MayDrag(const PointerEventData& eventData) const;
    void UpdateDrag(const PointerEventData& eventData);
    int axis() const;
    bool reversed() const;

    float value_ = 0;
    Vector2 offset_{0, 0};
    // The fill's first image, once found, and the fill it was found on: a bar set every frame
    // does not search the fill's components each time.
    Ref<Image> fillImage_;
    Ref<RectTransform> fillImageOn_;
};

}  // namespace engine
