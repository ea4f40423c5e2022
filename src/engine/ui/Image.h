#pragma once
// A picture: a sprite of an atlas (or a plain rectangle of its colour without one), drawn whole,
// sliced, tiled or partly filled.

#include <optional>
#include <string>
#include <string_view>

#include "engine/assets/SpriteAtlas.h"
#include "engine/base/EnumNames.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInterfaces.h"

namespace engine {

enum class ImageType { Simple, Sliced, Tiled, Filled };
const EnumTable<ImageType>& EnumNames(ImageType);
enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
const EnumTable<FillMethod>& EnumNames(FillMethod);

class Image final : public Graphic, public ILayoutElement {
  public:
    Image() : Graphic(GraphicKind::Image) {}

    std::optional<Sprite> sprite;
    ImageType type = ImageType::Simple;
    bool preserveAspect = false;
    FillMethod fillMethod = FillMethod::Radial360;
    float fillAmount = 1;  // 0 .. 1, for filled images
    int32_t fillOrigin = 0;
    bool fillClockwise = true;

    // The sprite as a template names it: the atlas load path ("UIAtlas/main") and the sprite.
    std::string atlas;
    std::string spriteName;

    // Sets the sprite from an atlas of the assets; a missing atlas or sprite leaves none (logged
    // once per name). True when found.
    bool SetSprite(std::string_view atlasPath, std::string_view name);
    // Sizes the rectangle to the sprite's size (anchors brought together).
    void SetNativeSize();

    void AfterRead() override;

    const ILayoutElement* AsLayoutElement() const override { return this; }

    float minWidth() const override { return 0; }
    float preferredWidth() const override;
    float flexibleWidth() const override { return -1; }
    float minHeight() const override { return 0; }
    float preferredHeight() const override;
    float flexibleHeight() const override { return -1; }
};

}  // namespace engine
