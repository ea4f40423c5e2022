/*
 * Gives layout groups their list of children, their stored totals and the arithmetic that turns an
 * alignment and a distance from the top left into anchored positions. The horizontal input step
 * rebuilds the list, and derived groups then measure, store totals and place from it. Enabling
 * registers the group with the UI system, and disabling or destroying removes it.
 */
#include "engine/ui/LayoutGroup.h"

#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutUtility.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/UISystem.h"

namespace engine {

void LayoutGroup::CalculateLayoutInputHorizontal() {
    rectChildren_.clear();
    RectTransform* rt = rectTransform();
    if (!rt) return;
    for (Transform* child : rt->children()) {
        // The static_cast below is valid only for rect transforms, so other children are skipped
        // first.
        if (!child->isRect()) continue;
        auto* rect = static_cast<RectTransform*>(child);
        if (!rect->gameObject().activeSelf() || LayoutUtility::IgnoresLayout(*rect)) continue;
        rectChildren_.push_back(rect);
    }
}

Vector2 LayoutGroup::ownSize() const {
    const RectTransform* rt = rectTransform();
    return rt ? RectLayout::GetRect(*rt).size() : Vector2(0, 0);
}

// Reads the anchor value as a cell of a 3 by 3 table stored row by row: value 5 gives 1 on x (5 %
// 3 = 2) and 0.5 on y (5 / 3 = 1).
float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    const int a = static_cast<int>(childAlignment.value());
    return axis == 0 ? static_cast<float>(a % 3) * 0.5f : static_cast<float>(a / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding, float available) const {
    const float required = requiredSpaceWithoutPadding +
                           static_cast<float>(axis == 0 ? padding->horizontal() : padding->vertical());
    // Negative when the content is too long; alignments above 0 then move its start back past the
    // padding. With padding 10 on both sides, content 100 and 200 available, the surplus is 80 and
    // centred content starts at 50.
    const float surplus = available - required;
    return static_cast<float>(axis == 0 ? padding->left : padding->top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis) {
    totalMin_[axis] = totalMin;
    totalPreferred_[axis] = totalPreferred;
    totalFlexible_[axis] = totalFlexible;
}

// Uses the child's current sizeDelta, so that must be final before the call.
void LayoutGroup::SetChildAlongAxis(RectTransform& rect, int axis, float pos) {
    rect.anchorMin = {0, 1};
    rect.anchorMax = {0, 1};
    rect.anchoredPosition.Set(axis, axis == 0 ? pos + rect.sizeDelta[axis] * rect.pivot[axis]
                                              : -pos - rect.sizeDelta[axis] * (1 - rect.pivot[axis]));
}

void LayoutGroup::SetChildAlongAxis(RectTransform& rect, int axis, float pos, float size) {
    rect.anchorMin = {0, 1};
    rect.anchorMax = {0, 1};
    rect.sizeDelta.Set(axis, size);
    // The anchored position locates the pivot, and y grows upward, hence the signs. With pos 10,
    // size 40 and pivot 0.25, x is 10 + 10 = 20 and y is -10 - 30 = -40.
    rect.anchoredPosition.Set(
        axis, axis == 0 ? pos + size * rect.pivot[axis] : -pos - size * (1 - rect.pivot[axis]));
}

void LayoutGroup::OnEnable() {
    if (registered_) return;
    UISystem::Get().AddLayoutController(*this);
    registered_ = true;
}

void LayoutGroup::OnDisable() {
    if (!registered_) return;
    registered_ = false;
    // The list holds raw pointers to children, so none are kept while the group is out of the
    // layout.
    rectChildren_.clear();
    // Looks the UI system up without assuming that it or the engine still exists, as this can run
    // during shutdown.
    if (Engine::HasCurrent())
        if (UISystem* ui = Engine::Current().FindService<UISystem>()) ui->RemoveLayoutController(*this);
}

void LayoutGroup::OnDestroy() {
    // Has no effect if the group was already disabled, because registered_ is then false.
    OnDisable();
}

}  // namespace engine
