#pragma once
// An outline around the graphic of its object: the window draws the text once more in effectColor
// at each corner of effectDistance (x right, y up, in layout units) before the text itself. Its
// colour's alpha is multiplied by the text's own. Only texts are drawn with it.

#include "engine/base/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

class Outline final : public UIBehaviour {
  public:
    Outline() : UIBehaviour(kMeshEffect) {}

    Color effectColor{0, 0, 0, 0.5f};
    Vector2 effectDistance{1, -1};

    // Calls f(const Outline&) for every enabled outline of the object, in component order.
    template <class F>
    static void ForEachOn(const GameObject& go, F&& f) {
        const auto& components = go.components();
        for (size_t i = 1; i < components.size(); ++i) {  // [0] is the transform
            const UIBehaviour* ui = UIBehaviour::Of(components[i].get());
            if (ui && (ui->parts() & kMeshEffect) && ui->isActiveAndEnabled())
                f(static_cast<const Outline&>(*ui));
        }
    }
};

}  // namespace engine
