/*
 * Holds plain numbers that layout reads through the ILayoutElement getters. The setters all go
 * through one helper that stores a value and marks the layout dirty only on a real change, so a
 * new number takes effect at the next layout pass and not at once.
 */
#pragma once
// Layout sizes set by hand for its object (-1: no say), taking priority over what the object's
// other parts report; or, with ignoreLayout, keeps its object out of its parent group's layout.

#include <cstdint>

#include "engine/ui/LayoutInput.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

// Declared here only because Describe takes it by reference, which needs no full definition.
template <class T>
class Fields;

class LayoutElement final : public UIBehaviour, public ILayoutElement {
  public:
    LayoutElement() : UIBehaviour(kLayoutElement) {}

    // Needs no setter: LayoutInput compares and marks the layout dirty itself when assigned.
    LayoutInput<bool> ignoreLayout{*this, false};

    const ILayoutElement* AsLayoutElement() const override { return this; }

    float minWidth() const override { return minWidth_; }
    float preferredWidth() const override { return preferredWidth_; }
    float flexibleWidth() const override { return flexibleWidth_; }
    float minHeight() const override { return minHeight_; }
    float preferredHeight() const override { return preferredHeight_; }
    float flexibleHeight() const override { return flexibleHeight_; }
    int32_t layoutPriority() const override { return layoutPriority_; }

    void SetMinWidth(float v) { Change(minWidth_, v); }
    void SetPreferredWidth(float v) { Change(preferredWidth_, v); }
    void SetFlexibleWidth(float v) { Change(flexibleWidth_, v); }
    void SetMinHeight(float v) { Change(minHeight_, v); }
    void SetPreferredHeight(float v) { Change(preferredHeight_, v); }
    void SetFlexibleHeight(float v) { Change(flexibleHeight_, v); }
    void SetLayoutPriority(int32_t v) { Change(layoutPriority_, v); }

    static void Describe(Fields<LayoutElement>& f);

  private:
    // Both arguments must have the same type, float or int32_t here. The equality test lets
    // callers set the same value repeatedly without causing a new layout pass.
    template <class V>
    void Change(V& field, V value) {
        if (field == value) return;
        field = value;
        SetLayoutDirty();
    }

    float minWidth_ = -1;
    float preferredWidth_ = -1;
    float flexibleWidth_ = -1;
    float minHeight_ = -1;
    float preferredHeight_ = -1;
    float flexibleHeight_ = -1;
    int32_t layoutPriority_ = 1;
};

}  // namespace engine
