#pragma once
// Lays its children out in a grid of equal cells, filling rows (or columns) from a start corner;
// the number of columns or rows may be fixed, otherwise as many as fit.

#include "engine/base/EnumNames.h"
#include "engine/ui/LayoutGroup.h"

namespace engine {

enum class GridCorner { UpperLeft, UpperRight, LowerLeft, LowerRight };
const EnumTable<GridCorner>& EnumNames(GridCorner);
enum class GridAxis { Horizontal, Vertical };
const EnumTable<GridAxis>& EnumNames(GridAxis);
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };
const EnumTable<GridConstraint>& EnumNames(GridConstraint);

class GridLayoutGroup final : public LayoutGroup {
  public:
    LayoutInput<GridCorner> startCorner{*this, GridCorner::UpperLeft};
    LayoutInput<GridAxis> startAxis{*this, GridAxis::Horizontal};
    LayoutInput<Vector2> cellSize{*this, {100, 100}};
    LayoutInput<Vector2> spacing{*this, {0, 0}};
    LayoutInput<GridConstraint> constraint{*this, GridConstraint::Flexible};
    LayoutInput<int32_t> constraintCount{*this, 2};

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

  private:
    void SetCellsAlongAxis(int axis);
};

}  // namespace engine
