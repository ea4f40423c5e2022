#include "engine/ui/Selectable.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UISystem.h"

namespace engine {

const EnumTable<Transition>& EnumNames(Transition) {
    static const EnumTable<Transition> table(
        "Transition", {{Transition::None, "None"}, {Transition::ColorTint, "ColorTint"}});
    return table;
}

const EnumTable<SelectionState>& EnumNames(SelectionState) {
    static const EnumTable<SelectionState> table("SelectionState",
                                                 {{SelectionState::Normal, "Normal"},
                                                  {SelectionState::Highlighted, "Highlighted"},
                                                  {SelectionState::Pressed, "Pressed"},
                                                  {SelectionState::Selected, "Selected"},
                                                  {SelectionState::Disabled, "Disabled"}});
    return table;
}

bool Selectable::IsInteractable() const {
    if (!interactable) return false;
    for (const Transform* t = &transform(); t; t = t->parent()) {
        bool stop = false;
        const auto& components = t->gameObject().components();
        for (size_t i = 1; i < components.size(); ++i) {  // [0] is the transform
            const auto* ui = dynamic_cast<const UIBehaviour*>(components[i].get());
            if (!ui || !(ui->parts() & kCanvasGroup) || !ui->Alive()) continue;
            const auto* g = static_cast<const CanvasGroup*>(ui);
            if (g->enabled() && !g->interactable) return false;
            if (g->ignoreParentGroups) stop = true;
        }
        if (stop) break;
    }
    return true;
}

SelectionState Selectable::currentSelectionState() const {
    if (!IsInteractable()) return SelectionState::Disabled;
    if (IsActive() && isPointerDown_ && isPointerInside_) return SelectionState::Pressed;
    if (hasSelection_) return SelectionState::Selected;
    if (isPointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

Color Selectable::TransitionColor() const {
    if (transition != Transition::ColorTint) return Color{};
    Color c;
    switch (currentSelectionState()) {
        case SelectionState::Normal:
            c = normalColor;
            break;
        case SelectionState::Highlighted:
            c = highlightedColor;
            break;
        case SelectionState::Pressed:
            c = pressedColor;
            break;
        case SelectionState::Selected:
            c = selectedColor;
            break;
        case SelectionState::Disabled:
            c = disabledColor;
            break;
    }
    return {c.r * colorMultiplier, c.g * colorMultiplier, c.b * colorMultiplier, c.a * colorMultiplier};
}

void Selectable::ApplyTransition() {
    if (Graphic* g = targetGraphic.Get()) g->SetTint(TransitionColor());
}

void Selectable::Select() {
    EventSystem::Get().SetSelectedGameObject(&gameObject());
}

void Selectable::Awake() {
    if (!targetGraphic) targetGraphic = gameObject().GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    if (registered_) return;
    UISystem::Get().AddSelectable(*this);
    registered_ = true;
}

void Selectable::OnDisable() {
    isPointerDown_ = false;
    isPointerInside_ = false;
    hasSelection_ = false;
    if (Graphic* g = targetGraphic.Get()) g->SetTint(Color{});
    Unregister();
}

void Selectable::OnDestroy() {
    Unregister();
}

void Selectable::Unregister() {
    if (!registered_) return;
    registered_ = false;
    if (Engine::HasCurrent())
        if (UISystem* ui = Engine::Current().FindService<UISystem>()) ui->RemoveSelectable(*this);
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left) return;
    if (IsInteractable()) EventSystem::Get().SetSelectedGameObject(&gameObject());
    isPointerDown_ = true;
}

void Selectable::OnPointerUp(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left) return;
    isPointerDown_ = false;
}

void Selectable::OnPointerEnter(PointerEventData&) {
    isPointerInside_ = true;
}

void Selectable::OnPointerExit(PointerEventData&) {
    isPointerInside_ = false;
}

void Selectable::OnSelect(BaseEventData&) {
    hasSelection_ = true;
}

void Selectable::OnDeselect(BaseEventData&) {
    hasSelection_ = false;
}

}  // namespace engine
