/*
 * Keeps three flags, set by pointer and selection events, and works out the state and its tint
 * from them whenever asked, so no stored state can fall out of step. Interactability is also asked
 * afresh, over a cached list of the canvas groups above. Enabling registers the widget with the UI
 * system, and disabling or destroying takes it out again.
 */
#include "engine/ui/Selectable.h"

#include <climits>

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
    int32_t lastLevel = INT32_MAX;  // a group that ignores its parents ends the walk after its object
    for (const GroupAbove& above : GroupsAbove()) {
        const CanvasGroup* g = above.group.Get();
        // Groups on the same object as one that ignores its parents still count. If that one is at
        // level 1, lastLevel is 1: another group at level 1 is checked, and one at level 2 ends
        // the walk.
        if (above.level > lastLevel) break;
        if (!g) continue;
        if (g->enabled() && !g->interactable) return false;
        if (g->ignoreParentGroups) lastLevel = above.level;
    }
    return true;
}

const std::vector<Selectable::GroupAbove>& Selectable::GroupsAbove() const {
    // Without an engine the pass is -1, which counts as stale, so the list is then rebuilt on each
    // call.
    const int64_t pass = Engine::HasCurrent() ? UISystem::Get().rebuilds() : -1;
    bool stale = pass != groupsPass_ || pass < 0;
    // Even a fresh pass number is not enough: one changed transform on the way to the root forces
    // a rebuild.
    for (const Transform* t = &transform(); t && !stale; t = t->parent())
        stale = t->changed();
    if (!stale) return groupsAbove_;
    groupsPass_ = pass;
    groupsAbove_.clear();
    int32_t level = 0;
    for (const Transform* t = &transform(); t; t = t->parent(), ++level)
        for (const auto& c : t->gameObject().components()) {
            // The parts bit tells that the component is a CanvasGroup, which the static_cast below
            // relies on.
            UIBehaviour* ui = UIBehaviour::Of(c.get());
            if (ui && (ui->parts() & kCanvasGroup) && ui->Alive())
                groupsAbove_.push_back({Ref<CanvasGroup>(static_cast<CanvasGroup*>(ui)), level});
        }
    return groupsAbove_;
}

// The order of the tests is the priority. A press shows only while the pointer is also inside, so
// dragging off a held widget falls back to selected or normal, and returning shows it pressed
// again.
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
    // The multiplier scales alpha as well, and nothing is clamped: a multiplier of 2 takes the
    // default disabled alpha from about 0.5 to about 1.
    return {c.r * colorMultiplier, c.g * colorMultiplier, c.b * colorMultiplier, c.a * colorMultiplier};
}

void Selectable::ApplyTransition() {
    if (Graphic* g = targetGraphic.Get()) g->SetTint(TransitionColor());
}

void Selectable::Select() {
    EventSystem::Get().SetSelectedGameObject(&gameObject());
}

void Selectable::Awake() {
    // A graphic that is already set stays; only an empty reference is filled from the object
    // itself.
    if (!targetGraphic) targetGraphic = gameObject().GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    if (registered_) return;
    UISystem::Get().AddSelectable(*this);
    registered_ = true;
}

void Selectable::OnDisable() {
    // Forgets pointer and selection, so a widget enabled again does not come back pressed or
    // highlighted from before.
    isPointerDown_ = false;
    isPointerInside_ = false;
    hasSelection_ = false;
    // Takes the state's tint off the graphic, which may stay visible without this widget.
    if (Graphic* g = targetGraphic.Get()) g->SetTint(Color{});
    Unregister();
}

void Selectable::OnDestroy() {
    // Does nothing if OnDisable has already unregistered it.
    Unregister();
}

void Selectable::Unregister() {
    if (!registered_) return;
    // Cleared before the lookups, so later calls return early even when the engine or the UI
    // system is already gone at shutdown.
    registered_ = false;
    if (Engine::HasCurrent())
        if (UISystem* ui = Engine::Current().FindService<UISystem>()) ui->RemoveSelectable(*this);
}

void Selectable::OnPointerDown(PointerEventData& eventData) {
    if (eventData.button != PointerButton::Left) return;
    if (IsInteractable()) EventSystem::Get().SetSelectedGameObject(&gameObject());
    // The press is noted even when the widget is not interactable; should it become so while held,
    // it shows as pressed.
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
    // Select does not set this flag itself; the state follows once the selection event arrives
    // here.
    hasSelection_ = true;
}

void Selectable::OnDeselect(BaseEventData&) {
    hasSelection_ = false;
}

}  // namespace engine
