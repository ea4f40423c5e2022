/*
 * Places children in equal cells in two stages driven by the layout pass. The two input steps
 * report how much room the grid asks for, and the two set steps write to the children. Width is
 * settled before height, because without a constraint the number of rows depends on how many
 * columns fit the group's current width. The horizontal set step only sizes the children, and the
 * vertical one works out the grid and positions them on both axes.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/scene/Transform.h"

namespace engine {

// The unnamed argument only selects the overload by enum type. The table is a function static,
// built on the first call and shared by later ones.
const EnumTable<GridCorner>& EnumNames(GridCorner) {
    static const EnumTable<GridCorner> table("GridCorner", {{GridCorner::UpperLeft, "UpperLeft"},
                                                            {GridCorner::UpperRight, "UpperRight"},
                                                            {GridCorner::LowerLeft, "LowerLeft"},
                                                            {GridCorner::LowerRight, "LowerRight"}});
    return table;
}

const EnumTable<GridAxis>& EnumNames(GridAxis) {
    static const EnumTable<GridAxis> table(
        "GridAxis", {{GridAxis::Horizontal, "Horizontal"}, {GridAxis::Vertical, "Vertical"}});
    return table;
}

const EnumTable<GridConstraint>& EnumNames(GridConstraint) {
    static const EnumTable<GridConstraint> table("GridConstraint",
                                                 {{GridConstraint::Flexible, "Flexible"},
                                                  {GridConstraint::FixedColumnCount, "FixedColumnCount"},
                                                  {GridConstraint::FixedRowCount, "FixedRowCount"}});
    return table;
}

namespace {

// Rounds up, with a small slack so that float noise just above a whole quotient does not add a
// line: 6 by 3 gives 1.999 and so 2, 7 by 3 gives 2.332 and so 3.
int CeilDiv(int count, int per) {
    return per <= 0
               ? count
               : static_cast<int>(std::ceil(static_cast<float>(count) / static_cast<float>(per) - 0.001f));
}

// How many cells of `cell` with `gap` between them fit in `room`; at least one.
int FitCount(float room, float cell, float gap) {
    if (cell + gap <= 0) return INT_MAX;
    // The last cell has no gap after it, so one gap is added to the room before dividing: room
    // 320, cell 100 and gap 10 give 330 / 110 = 3. The slack keeps an exact fit from rounding down
    // to one cell fewer.
    return std::max(1, static_cast<int>(std::floor((room + gap + 0.001f) / (cell + gap))));
}

}  // namespace

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    // Refills rectChildren(), which this and the three later steps read, so it must come before
    // the count.
    LayoutGroup::CalculateLayoutInputHorizontal();
    const int count = static_cast<int>(rectChildren().size());
    const int fixed = std::max(1, constraintCount.value());
    int minColumns = 1;
    // Without a constraint the preferred shape is roughly square: 10 children ask for 4 columns,
    // while the minimum stays at one.
    int preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count))));
    if (constraint == GridConstraint::FixedColumnCount) {
        minColumns = preferredColumns = fixed;
    } else if (constraint == GridConstraint::FixedRowCount) {
        minColumns = preferredColumns = CeilDiv(count, fixed);
    }
    // Each column brings its spacing and the surplus one is taken off: padding 20, cells of 100,
    // spacing 10 and 3 columns give 20 + 330 - 10 = 340.
    const auto width = [&](int columns) {
        return static_cast<float>(padding->horizontal()) +
               (cellSize->x + spacing->x) * static_cast<float>(columns) - spacing->x;
    };
    SetLayoutInputForAxis(width(minColumns), width(preferredColumns), -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    const int count = static_cast<int>(rectChildren().size());
    const int fixed = std::max(1, constraintCount.value());
    int minRows;
    if (constraint == GridConstraint::FixedColumnCount) {
        minRows = CeilDiv(count, fixed);
    } else if (constraint == GridConstraint::FixedRowCount) {
        // The fixed number of rows is reserved even when there are too few children to fill them.
        minRows = fixed;
    } else {
        // Reads the group's present width, so the horizontal set step must already have given it
        // its final one. If 3 columns fit, 10 children need 4 rows.
        const int columns =
            FitCount(ownSize().x - static_cast<float>(padding->horizontal()), cellSize->x, spacing->x);
        minRows = static_cast<int>(std::ceil(static_cast<float>(count) / static_cast<float>(columns)));
    }
    const float height = static_cast<float>(padding->vertical()) +
                         (cellSize->y + spacing->y) * static_cast<float>(minRows) - spacing->y;
    SetLayoutInputForAxis(height, height, -1, 1);
}

void GridLayoutGroup::SetLayoutHorizontal() {
    SetCellsAlongAxis(0);
}

void GridLayoutGroup::SetLayoutVertical() {
    SetCellsAlongAxis(1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    const std::vector<RectTransform*>& children = rectChildren();
    const int count = static_cast<int>(children.size());
    if (axis == 0) {
        // Sizes first; places once both sizes are known.
        for (RectTransform* child : children) {
            // With both anchors on the parent's top left corner, sizeDelta is the child's whole
            // size and not an addition to a stretched span.
            child->anchorMin = {0, 1};
            child->anchorMax = {0, 1};
            child->sizeDelta = cellSize;
        }
        return;
    }
    // The clamps below use count as their upper bound, which must not fall under the lower bound
    // of 1.
    if (count == 0) return;
    const Vector2 size = ownSize();
    const int fixed = std::max(1, constraintCount.value());
    int cellCountX = 1;
    int cellCountY = 1;
    if (constraint == GridConstraint::FixedColumnCount) {
        cellCountX = fixed;
        if (count > cellCountX) cellCountY = count / cellCountX + (count % cellCountX > 0 ? 1 : 0);
    } else if (constraint == GridConstraint::FixedRowCount) {
        cellCountY = fixed;
        if (count > cellCountY) cellCountX = count / cellCountY + (count % cellCountY > 0 ? 1 : 0);
    } else {
        cellCountX = FitCount(size.x - static_cast<float>(padding->horizontal()), cellSize->x, spacing->x);
        cellCountY = FitCount(size.y - static_cast<float>(padding->vertical()), cellSize->y, spacing->y);
    }

    // Relies on the order of GridCorner: odd values are the right corners, and values from 2 up
    // are the lower ones.
    const int cornerX = static_cast<int>(startCorner.value()) % 2;
    const int cornerY = static_cast<int>(startCorner.value()) / 2;
    int cellsPerMainAxis, actualX, actualY;
    if (startAxis == GridAxis::Horizontal) {
        cellsPerMainAxis = cellCountX;
        // Counts only the columns and rows in use, so that alignment works on the occupied block:
        // with room for 5 columns but 3 children, the block is 3 wide.
        actualX = std::clamp(cellCountX, 1, count);
        actualY = std::clamp(cellCountY, 1, CeilDiv(count, cellsPerMainAxis) + 0);
    } else {
        cellsPerMainAxis = cellCountY;
        actualY = std::clamp(cellCountY, 1, count);
        actualX = std::clamp(cellCountX, 1, CeilDiv(count, cellsPerMainAxis) + 0);
    }
    // Padding is left out because GetStartOffset adds it. Three columns of 100 with spacing 10
    // need 320.
    const Vector2 required{
        static_cast<float>(actualX) * cellSize->x + static_cast<float>(actualX - 1) * spacing->x,
        static_cast<float>(actualY) * cellSize->y + static_cast<float>(actualY - 1) * spacing->y};
    const Vector2 start{GetStartOffset(0, required.x, size.x), GetStartOffset(1, required.y, size.y)};
    for (int i = 0; i < count; ++i) {
        int x, y;
        if (startAxis == GridAxis::Horizontal) {
            // The main axis takes the remainder and the other axis the quotient: with 3 cells per
            // row, child 4 lands at x 1, y 1.
            x = i % cellsPerMainAxis;
            y = i / cellsPerMainAxis;
        } else {
            x = i / cellsPerMainAxis;
            y = i % cellsPerMainAxis;
        }
        // Mirrors the index within the occupied block, so filling begins at the far side: of 3
        // columns, x 0 becomes 2.
        if (cornerX == 1) x = actualX - 1 - x;
        if (cornerY == 1) y = actualY - 1 - y;
        SetChildAlongAxis(*children[static_cast<size_t>(i)], 0,
                          start.x + (cellSize->x + spacing->x) * static_cast<float>(x), cellSize->x);
        SetChildAlongAxis(*children[static_cast<size_t>(i)], 1,
                          start.y + (cellSize->y + spacing->y) * static_cast<float>(y), cellSize->y);
    }
}

}  // namespace engine
