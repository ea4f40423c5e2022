/*
 * Measures and places children in a line, with one routine for each job serving rows and columns
 * alike. On the stacking axis sizes add up and spare room is shared out; on the cross axis the
 * largest child decides and each child is fitted on its own. The placing routine reads the totals
 * that the measuring routine stored for the same axis, so measuring must come first. Both get
 * child sizes from the same helper, which keeps the totals and the placed sizes in step.
 */
#include "engine/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "engine/ui/LayoutUtility.h"

namespace engine {

// A child whose size is not controlled counts as rigid: its current sizeDelta serves as both
// minimum and preferred. Force expand then raises flexibility to at least 1, even for such a
// child, while a child already at 3 stays at 3.
void HorizontalOrVerticalLayoutGroup::GetChildSizes(RectTransform& child, int axis, bool controlSize,
                                                    bool forceExpand, float& min, float& preferred,
                                                    float& flexible) const {
    if (!controlSize) {
        min = child.sizeDelta[axis];
        preferred = min;
        flexible = 0;
    } else {
        const LayoutUtility::Sizes sizes = LayoutUtility::GetSizes(child, axis);
        min = sizes.min;
        preferred = sizes.preferred;
        flexible = sizes.flexible;
    }
    if (forceExpand) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    const float combinedPadding = static_cast<float>(axis == 0 ? padding->horizontal() : padding->vertical());
    const bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
    const bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float totalMin = combinedPadding;
    float totalPreferred = combinedPadding;
    float totalFlexible = 0;
    // True when the axis crosses the stacking direction: y for a row, x for a column.
    const bool alongOtherAxis = isVertical ^ (axis == 1);
    for (RectTransform* child : rectChildren()) {
        float min, preferred, flexible;
        GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
        if (alongOtherAxis) {
            totalMin = std::max(min + combinedPadding, totalMin);
            totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            // Spacing is added per child and the extra one removed after the loop: padding 20,
            // widths 50 and 70 and spacing 10 give 20 + 60 + 80 - 10 = 150.
            totalMin += min + spacing;
            totalPreferred += preferred + spacing;
            totalFlexible += flexible;
        }
    }
    // An empty group added no spacing, so subtracting here would push its size below its padding.
    if (!alongOtherAxis && !rectChildren().empty()) {
        totalMin -= spacing;
        totalPreferred -= spacing;
    }
    // Keeps preferred from falling below minimum, which a child with a larger minimum than
    // preferred size could cause.
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    const float size = ownSize()[axis];
    const bool controlSize = axis == 0 ? childControlWidth : childControlHeight;
    const bool forceExpand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    const float alignment = GetAlignmentOnAxis(axis);
    const bool alongOtherAxis = isVertical ^ (axis == 1);
    if (alongOtherAxis) {
        const float innerSize =
            size - static_cast<float>(axis == 0 ? padding->horizontal() : padding->vertical());
        for (RectTransform* child : rectChildren()) {
            float min, preferred, flexible;
            GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
            // A flexible child fills the inner size, others stop at preferred, and neither goes
            // under its minimum. With size 100, inner size 80, minimum 20 and preferred 50, the
            // result is 80 if flexible and 50 if not. The inner max keeps the clamp's upper bound
            // from dropping below its lower one.
            const float required = std::clamp(innerSize, min, std::max(min, flexible > 0 ? size : preferred));
            const float startOffset = GetStartOffset(axis, required, size);
            if (controlSize) {
                SetChildAlongAxis(*child, axis, startOffset, required);
            } else {
                // The child keeps its own size and is aligned inside its slot: a 50 child in an 80
                // slot at alignment 0.5 moves in by 15.
                const float offsetInCell = (required - child->sizeDelta[axis]) * alignment;
                SetChildAlongAxis(*child, axis, startOffset + offsetInCell);
            }
        }
        return;
    }

    const float combinedPadding = static_cast<float>(axis == 0 ? padding->horizontal() : padding->vertical());
    float pos = static_cast<float>(axis == 0 ? padding->left : padding->top);
    float itemFlexibleMultiplier = 0;
    const float surplus = size - GetTotalPreferredSize(axis);
    if (surplus > 0) {
        // With nothing flexible the whole line shifts by the alignment; padding is subtracted
        // because GetStartOffset adds it back. Otherwise the surplus is split per unit of
        // flexibility: size 300, preferred 200 and total flexibility 4 give 25 a unit.
        if (GetTotalFlexibleSize(axis) == 0)
            pos = GetStartOffset(axis, GetTotalPreferredSize(axis) - combinedPadding, size);
        else if (GetTotalFlexibleSize(axis) > 0)
            itemFlexibleMultiplier = surplus / GetTotalFlexibleSize(axis);
    }
    // How far the group has got from its minimum to its preferred size: 150 between 100 and 200
    // gives 0.5. It stays 0 when the two are equal, which would divide by zero.
    float minMaxLerp = 0;
    if (GetTotalMinSize(axis) != GetTotalPreferredSize(axis))
        minMaxLerp = math::Clamp01((size - GetTotalMinSize(axis)) /
                                   (GetTotalPreferredSize(axis) - GetTotalMinSize(axis)));
    for (RectTransform* child : rectChildren()) {
        float min, preferred, flexible;
        GetChildSizes(*child, axis, controlSize, forceExpand, min, preferred, flexible);
        // At 0.5, a child with minimum 40 and preferred 80 gets 60. The flexible part is nonzero
        // only when the group is larger than its preferred size.
        const float childSize = math::Lerp(min, preferred, minMaxLerp) + flexible * itemFlexibleMultiplier;
        if (controlSize) {
            SetChildAlongAxis(*child, axis, pos, childSize);
        } else {
            const float offsetInCell = (childSize - child->sizeDelta[axis]) * alignment;
            SetChildAlongAxis(*child, axis, pos + offsetInCell);
        }
        // Advances by the slot, not by the child's own size, so an uncontrolled child still takes
        // up its full share.
        pos += childSize + spacing;
    }
}

}  // namespace engine
