#pragma once
// Base of the widgets that take input (buttons, sliders, drop-downs): whether it is interactable,
// its state (normal, highlighted, pressed, selected, disabled) from the pointer and the selection,
// and the colour that state tints its target graphic with.

#include "engine/base/EnumNames.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/UIBehaviour.h"

#include <cstdint>
#include <vector>

namespace engine {

class CanvasGroup;

enum class Transition { None, ColorTint };
const EnumTable<Transition>& EnumNames(Transition);
enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };
const EnumTable<SelectionState>& EnumNames(SelectionState);

class Selectable : public UIBehaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
  public:
    bool interactable = true;
    Transition transition = Transition::ColorTint;
    // The graphic it tints; the graphic on its own object when a template leaves it out.
    Ref<Graphic> targetGraphic;
    Color normalColor{1, 1, 1, 1};
    Color highlightedColor{0.9607843f, 0.9607843f, 0.9607843f, 1};
    Color pressedColor{0.7843137f, 0.7843137f, 0.7843137f, 1};
    Color selectedColor{0.9607843f, 0.9607843f, 0.9607843f, 1};
    Color disabledColor{0.7843137f, 0.7843137f, 0.7843137f, 0.5019608f};
    float colorMultiplier = 1;

    // Interactable, and no canvas group above it (up to one that ignores its parents) forbids it.
    bool IsInteractable() const;
    SelectionState currentSelectionState() const;
    bool isPointerDown() const { return isPointerDown_; }
    bool isPointerInside() const { return isPointerInside_; }
    bool hasSelection() const { return hasSelection_; }
    // The tint of the current state (white without a colour transition).
    Color TransitionColor() const;
    // Pushes the tint to the target graphic (the canvas pass does it for every selectable).
    void ApplyTransition();
    // Makes it the event system's selected object.
    void Select();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

    void OnPointerDown(PointerEventData& eventData) override;
    void OnPointerUp(PointerEventData& eventData) override;
    void OnPointerEnter(PointerEventData& eventData) override;
    void OnPointerExit(PointerEventData& eventData) override;
    void OnSelect(BaseEventData& eventData) override;
    void OnDeselect(BaseEventData& eventData) override;

  protected:
    explicit Selectable(uint32_t parts = 0) : UIBehaviour(kSelectable | parts) {}

  private:
    void Unregister();
    // The canvas groups above it, innermost first, found again when a change mark on the way up
    // (a reparent, a group added, enabled or disabled) or a canvas pass since says it may be stale.
    struct GroupAbove {
        Ref<CanvasGroup> group;
        int32_t level;  // 0: on its own object, 1: on the parent ...
    };
    const std::vector<GroupAbove>& GroupsAbove() const;

    mutable std::vector<GroupAbove> groupsAbove_;
    mutable int64_t groupsPass_ = -1;

    bool isPointerDown_ = false;
    bool isPointerInside_ = false;
    bool hasSelection_ = false;
    bool registered_ = false;
};

}  // namespace engine
