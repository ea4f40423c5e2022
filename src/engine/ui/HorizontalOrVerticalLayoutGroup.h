#pragma once
// A row or a column of children with spacing between them. With child control the group sets the
// children's sizes from their layout sizes (spare room shared by flexibility); with force expand
// every child counts as flexible.

#include "engine/ui/LayoutGroup.h"

namespace engine {

class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
  public:
    LayoutInput<float> spacing{*this, 0};
    LayoutInput<bool> childForceExpandWidth{*this, true};
    LayoutInput<bool> childForceExpandHeight{*this, true};
    LayoutInput<bool> childControlWidth{*this, true};
    LayoutInput<bool> childControlHeight{*this, true};

  protected:
    HorizontalOrVerticalLayoutGroup() = default;
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

  private:
    void GetChildSizes(RectTransform& child, int axis, bool controlSize, bool forceExpand, float& min,
                       float& preferred, float& flexible) const;
};

}  // namespace engine
