#pragma once
// Base of everything a canvas draws (images, raw images, texts): a colour, whether it can be hit
// under a pointer, and an optional material. The canvas pass records where it stands in the draw
// order; a selectable tints it for its pressed and disabled looks.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/base/Math.h"
#include "engine/ui/UIBehaviour.h"
#include "engine/ui/UIMaterial.h"

namespace engine {

class Camera;
class Canvas;

// What a graphic is, for the backends that draw each kind its own way (no cast per graphic).
enum class GraphicKind : uint8_t { Image, Text, RawImage };

class Graphic : public UIBehaviour {
  public:
    GraphicKind kind() const { return kind_; }

    Color color;
    bool raycastTarget = true;
    // None: drawn with the default material.
    std::shared_ptr<UIMaterial> material;
    // The material's name as a template gives it (a material of that name is made after reading).
    std::string materialName;

    // The nearest enabled canvas on this object or above it; nullptr off a canvas.
    Canvas* canvas() const;
    // Place in the last draw order; -1 when it was not drawn.
    int32_t depth() const;
    // The transition colour of the selectable that targets it (white otherwise).
    Color tint() const { return tint_; }
    void SetTint(Color tint) { tint_ = tint; }
    // The shader the backend draws it with.
    std::string_view shaderName() const { return material ? material->shader : UIMaterial::kDefaultShader; }

    // Whether a hit at the screen point counts: asks the raycast filters on this object and
    // every object above it, up to the first canvas that overrides sorting.
    virtual bool Raycast(Vector2 screenPoint, const Camera* eventCamera);

    // Template reading is done (the registry's after-read hook).
    virtual void AfterRead();

  protected:
    explicit Graphic(GraphicKind kind) : UIBehaviour(kGraphic), kind_(kind) {}

  private:
    friend class UISystem;
    GraphicKind kind_;
    int32_t depth_ = -1;
    int64_t drawnIn_ = -1;  // the numbering (by its count) that `depth_` belongs to
    Color tint_;
};

}  // namespace engine
