#pragma once
// Base of the layout groups: padding, the alignment of the children in the group, the children it
// lays out (active rect children not marked to ignore layout) and the group's own layout sizes.
// Groups set their children's anchors, positions and sizes; what they set is overwritten at every
// layout pass.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/assets/FieldCodec.h"
#include "engine/base/Math.h"
#include "engine/ui/LayoutInput.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class RectTransform;

struct RectOffset {
    int32_t left = 0;
    int32_t right = 0;
    int32_t top = 0;
    int32_t bottom = 0;
    int32_t horizontal() const { return left + right; }
    int32_t vertical() const { return top + bottom; }
    friend bool operator==(const RectOffset&, const RectOffset&) = default;
};

// Written as [left, right, top, bottom].
template <>
struct FieldCodec<RectOffset> {
    static std::string Kind() { return "RectOffset [left, right, top, bottom]"; }
    static bool Read(const Json& j, RectOffset& out, ReadContext&) {
        if (!j.is_array() || j.size() != 4) return false;
        for (const Json& e : j)
            if (!e.is_number_integer()) return false;
        out = {j[0].get<int32_t>(), j[1].get<int32_t>(), j[2].get<int32_t>(), j[3].get<int32_t>()};
        return true;
    }
    static Json Write(const RectOffset& o, WriteContext&) {
        return Json::array({o.left, o.right, o.top, o.bottom});
    }
};

class LayoutGroup : public UIBehaviour, public ILayoutElement, public ILayoutController {
  public:
    // Writing a setting lays the group out again.
    LayoutInput<RectOffset> padding{*this, {}};
    LayoutInput<TextAnchor> childAlignment{*this, TextAnchor::UpperLeft};

    // Collects the children to lay out (the layout pass calls it first, bottom-up).
    void CalculateLayoutInputHorizontal() override;

    float minWidth() const override { return totalMin_.x; }
    float preferredWidth() const override { return totalPreferred_.x; }
    float flexibleWidth() const override { return totalFlexible_.x; }
    float minHeight() const override { return totalMin_.y; }
    float preferredHeight() const override { return totalPreferred_.y; }
    float flexibleHeight() const override { return totalFlexible_.y; }

    const ILayoutElement* AsLayoutElement() const override { return this; }
    ILayoutController* AsLayoutController() override { return this; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  protected:
    LayoutGroup() : UIBehaviour(kLayoutGroup) {}

    // Valid during one layout pass only.
    const std::vector<RectTransform*>& rectChildren() const { return rectChildren_; }
    Vector2 ownSize() const;
    float GetAlignmentOnAxis(int axis) const;
    // Where content of this size (padding excluded) starts on the axis, for the alignment, in a
    // group `available` long on that axis.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding, float available) const;
    void SetLayoutInputForAxis(float totalMin, float totalPreferred, float totalFlexible, int axis);
    float GetTotalMinSize(int axis) const { return totalMin_[axis]; }
    float GetTotalPreferredSize(int axis) const { return totalPreferred_[axis]; }
    float GetTotalFlexibleSize(int axis) const { return totalFlexible_[axis]; }
    // Anchors the child to the left (x) or top (y) edge and places it `pos` in from there;
    // with a size, sizes it too.
    static void SetChildAlongAxis(RectTransform& rect, int axis, float pos);
    static void SetChildAlongAxis(RectTransform& rect, int axis, float pos, float size);

  private:
    std::vector<RectTransform*> rectChildren_;
    Vector2 totalMin_{0, 0};
    Vector2 totalPreferred_{0, 0};
    Vector2 totalFlexible_{0, 0};
    bool registered_ = false;
};

}  // namespace engine
