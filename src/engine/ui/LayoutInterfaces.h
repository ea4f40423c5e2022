#pragma once
// What takes part in automatic layout. A layout element reports its minimum, preferred and flexible
// size on each axis (a negative value: it has no say on that property); a controller sets sizes
// and places. The layout pass computes horizontal inputs bottom-up and sets widths top-down, then
// does the same for heights, so that a height may depend on a width (wrapped text).

#include <cstdint>

namespace engine {

class ILayoutElement {
  public:
    virtual ~ILayoutElement() = default;
    virtual void CalculateLayoutInputHorizontal() {}
    virtual void CalculateLayoutInputVertical() {}
    virtual float minWidth() const = 0;
    virtual float preferredWidth() const = 0;
    virtual float flexibleWidth() const = 0;
    virtual float minHeight() const = 0;
    virtual float preferredHeight() const = 0;
    virtual float flexibleHeight() const = 0;
    // The element with the highest priority on an object wins; equal priorities take the largest.
    virtual int32_t layoutPriority() const { return 0; }
};

class ILayoutController {
  public:
    virtual ~ILayoutController() = default;
    virtual void SetLayoutHorizontal() = 0;
    virtual void SetLayoutVertical() = 0;
};

}  // namespace engine
