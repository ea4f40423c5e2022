#pragma once
// Base of the UI components. Each says which parts of the canvas pass it takes part in, and the
// roles it plays (raycast filter, layout element, layout controller), so that the pass and the hit
// tests read a component's role without a cast.

#include <cstdint>

#include "engine/scene/Component.h"

namespace engine {

class ICanvasRaycastFilter;
class ILayoutController;
class ILayoutElement;
class RectTransform;

class UIBehaviour : public Component {
  public:
    // The family tag of every UI behaviour on Component.
    static constexpr uint32_t kFamilyTag = 0x5549;  // "UI"

    enum Part : uint32_t {
        kGraphic = 1u << 0,
        kCanvas = 1u << 1,
        kCanvasGroup = 1u << 2,
        kClip = 1u << 3,              // Mask and RectMask2D: clip what lies below them
        kLayoutGroup = 1u << 4,       // sets the size and place of its children
        kLayoutSelfFitter = 1u << 5,  // sets its own size
        kMask = 1u << 6,              // the clip that may hide its own graphic
        kSelectable = 1u << 7,
        kLayoutElement = 1u << 8,  // the LayoutElement component (ignoreLayout, overrides)
        kDropdown = 1u << 9,
        kCanvasScaler = 1u << 10,
        kMeshEffect = 1u << 11,  // changes how its object's graphic is drawn (Outline)
    };

    // The UI behaviour a component is, or nullptr.
    static UIBehaviour* Of(Component* c) {
        return c && c->familyTag() == kFamilyTag ? static_cast<UIBehaviour*>(c) : nullptr;
    }
    static const UIBehaviour* Of(const Component* c) {
        return c && c->familyTag() == kFamilyTag ? static_cast<const UIBehaviour*>(c) : nullptr;
    }

    // Enabled and on an active object.
    bool IsActive() const { return isActiveAndEnabled(); }
    uint32_t parts() const { return parts_; }
    // The object's rect transform; nullptr on an object without one.
    RectTransform* rectTransform() const;

    // Its roles, nullptr for the roles it does not play.
    virtual ICanvasRaycastFilter* AsRaycastFilter() { return nullptr; }
    virtual const ILayoutElement* AsLayoutElement() const { return nullptr; }
    virtual ILayoutController* AsLayoutController() { return nullptr; }

    // Marks its object for the next layout pass (a setting that changes sizes was written).
    void SetLayoutDirty() const;

  protected:
    explicit UIBehaviour(uint32_t parts = 0) : Component(kFamilyTag), parts_(parts) {}

  private:
    uint32_t parts_;
};

}  // namespace engine
