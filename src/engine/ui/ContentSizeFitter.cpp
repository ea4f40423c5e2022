/*
 * Sets a rectangle's width and height from its own layout sizes while it is registered with the UI
 * system as a layout controller, with registered_ keeping each registration matched by one
 * removal.
 */
#include "engine/ui/ContentSizeFitter.h"

#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/UISystem.h"

namespace engine {

// The argument's value is unused; its type picks the overload.
const EnumTable<FitMode>& EnumNames(FitMode) {
    static const EnumTable<FitMode> table("FitMode", {{FitMode::Unconstrained, "Unconstrained"},
                                                      {FitMode::MinSize, "MinSize"},
                                                      {FitMode::PreferredSize, "PreferredSize"}});
    return table;
}

void ContentSizeFitter::Fit(int axis) {
    const FitMode fit = axis == 0 ? horizontalFit : verticalFit;
    RectTransform* rt = rectTransform();
    if (fit == FitMode::Unconstrained || !rt) return;
    const float size = fit == FitMode::MinSize ? LayoutUtility::GetMinSize(*rt, axis)
                                               : LayoutUtility::GetPreferredSize(*rt, axis);
    RectLayout::SetSizeWithCurrentAnchors(*rt, axis == 0 ? RectAxis::Horizontal : RectAxis::Vertical, size);
}

void ContentSizeFitter::OnEnable() {
    if (registered_) return;
    UISystem::Get().AddLayoutController(*this);
    registered_ = true;
}

void ContentSizeFitter::OnDisable() {
    if (!registered_) return;
    registered_ = false;
    // The UI system is looked up without being required: with no current engine or no such
    // service, there is no registration left to undo.
    if (Engine::HasCurrent())
        if (UISystem* ui = Engine::Current().FindService<UISystem>()) ui->RemoveLayoutController(*this);
}

void ContentSizeFitter::OnDestroy() {
    OnDisable();
}

}  // namespace engine
