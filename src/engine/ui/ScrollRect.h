#pragma once
// A scroll view: its content moves inside its viewport, dragged or scrolled, horizontally and/or
// vertically, held inside the viewport (clamped), pulled back softly (elastic) or free; it glides
// on after a drag (inertia). onValueChanged runs, in the late update, whenever the content or the
// bounds moved, with the normalized position (0 = left / bottom, 1 = right / top).
// With dragEnabled off, drags and the wheel leave the content alone (code still moves it).

#include "engine/base/EnumNames.h"
#include "engine/scene/Transform.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Listeners.h"
#include "engine/ui/Rect.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

enum class MovementType { Unrestricted, Elastic, Clamped };
const EnumTable<MovementType>& EnumNames(MovementType);

class ScrollRect final : public UIBehaviour,
                         public IInitializePotentialDragHandler,
                         public IBeginDragHandler,
                         public IDragHandler,
                         public IEndDragHandler,
                         public IScrollHandler {
  public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // none: the scroll view's own rectangle
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;  // velocity kept after one second
    float scrollSensitivity = 1;
    bool dragEnabled = true;
    Listeners<Vector2> onValueChanged;

    RectTransform* viewRect() const;
    Vector2 velocity() const { return velocity_; }
    void SetVelocity(Vector2 v) { velocity_ = v; }
    void StopMovement() { velocity_ = {0, 0}; }
    bool dragging() const { return dragging_; }

    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 value);
    float horizontalNormalizedPosition() const;
    void SetHorizontalNormalizedPosition(float value);
    float verticalNormalizedPosition() const;
    void SetVerticalNormalizedPosition(float value);

    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

    void OnInitializePotentialDrag(PointerEventData& eventData) override;
    void OnBeginDrag(PointerEventData& eventData) override;
    void OnDrag(PointerEventData& eventData) override;
    void OnEndDrag(PointerEventData& eventData) override;
    void OnScroll(PointerEventData& eventData) override;

  private:
    struct Bounds {
        Rect view;
        Rect content;
    };
    // The viewport's rectangle and the content's, both in the viewport's space.
    Bounds ComputeBounds() const;
    static bool Finite(const Bounds& b);
    Vector2 CalculateOffset(const Bounds& b, Vector2 delta) const;
    void SetContentAnchoredPosition(Vector2 position);
    float NormalizedOnAxis(int axis) const;
    void SetNormalizedOnAxis(float value, int axis);
    void UpdatePrevData(const Bounds& b);

    Vector2 velocity_{0, 0};
    bool dragging_ = false;
    bool scrolling_ = false;
    Vector2 pointerStartLocalCursor_{0, 0};
    Vector2 contentStartPosition_{0, 0};
    Vector2 prevPosition_{0, 0};
    Rect prevView_;
    Rect prevContent_;
    bool hasPrev_ = false;
};

}  // namespace engine
