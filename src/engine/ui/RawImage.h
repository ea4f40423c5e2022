#pragma once
// A picture that is not from an atlas: a named texture, or what a camera rendered into a texture.

#include <optional>
#include <string>

#include "engine/camera/Camera.h"
#include "engine/ui/Graphic.h"

namespace engine {

class RawImage final : public Graphic {
  public:
    RawImage() : Graphic(GraphicKind::RawImage) {}

    std::string texture;
    std::optional<RenderTexture> renderTexture;
};

}  // namespace engine
