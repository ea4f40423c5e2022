/*
 * Resolves an image's sprite from its atlas and sprite names and reports the sprite's size to
 * layout. Names read from data are resolved in AfterRead through the same SetSprite that callers
 * use at run time. Whatever the lookup gives, the names are kept, and the optional sprite tells
 * the other methods whether there is a size to use.
 */
#include "engine/ui/Image.h"

#include <fmt/format.h>

#include "engine/assets/Assets.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/UISystem.h"

namespace engine {

const EnumTable<ImageType>& EnumNames(ImageType) {
    static const EnumTable<ImageType> table("ImageType", {{ImageType::Simple, "Simple"},
                                                          {ImageType::Sliced, "Sliced"},
                                                          {ImageType::Tiled, "Tiled"},
                                                          {ImageType::Filled, "Filled"}});
    return table;
}

const EnumTable<FillMethod>& EnumNames(FillMethod) {
    static const EnumTable<FillMethod> table("FillMethod", {{FillMethod::Horizontal, "Horizontal"},
                                                            {FillMethod::Vertical, "Vertical"},
                                                            {FillMethod::Radial90, "Radial90"},
                                                            {FillMethod::Radial180, "Radial180"},
                                                            {FillMethod::Radial360, "Radial360"}});
    return table;
}

bool Image::SetSprite(std::string_view atlasPathView, std::string_view nameView) {
    // Copies first: the views may point into the very members assigned here.
    const std::string atlasPath(atlasPathView);
    const std::string name(nameView);
    atlas = atlasPath;
    spriteName = name;
    // Dropped before the lookup, so each failing return below leaves no sprite instead of the
    // previous one.
    sprite.reset();
    SetLayoutDirty();  // its preferred size is the sprite's
    std::shared_ptr<const SpriteAtlas> loaded;
    if (!atlasPath.empty()) loaded = Engine::Current().Service<Assets>().LoadAtlas(atlasPath);
    if (!loaded) {
        // The key given to WarnOnce includes the sprite name, so different missing names are
        // reported separately.
        if (atlasPath.empty())
            UISystem::Get().WarnOnce(fmt::format("sprite:/{}", name),
                                     fmt::format("sprite '{}' names no atlas", name));
        return false;  // a missing atlas is logged by the asset loader
    }
    const Sprite* found = loaded->Find(name);
    if (!found) {
        UISystem::Get().WarnOnce(fmt::format("sprite:{}/{}", atlasPath, name),
                                 fmt::format("atlas '{}' has no sprite '{}'", atlasPath, name));
        return false;
    }
    // Stores a copy, because the pointer came from the atlas and the local reference to that atlas
    // ends with this call.
    sprite = *found;
    return true;
}

// Does nothing without a sprite or a rect transform. The maximum anchor is moved onto the minimum
// first, since sizeDelta is the full size only when the anchors coincide.
void Image::SetNativeSize() {
    RectTransform* rt = rectTransform();
    if (!sprite || !rt) return;
    rt->anchorMax = rt->anchorMin;
    rt->sizeDelta = sprite->size;
}

void Image::AfterRead() {
    Graphic::AfterRead();
    // An image with no sprite name skips the lookup and its warning. The result is ignored, as a
    // failed lookup already leaves the image without a sprite.
    if (!spriteName.empty()) SetSprite(atlas, spriteName);
}

// Sliced and tiled images ask for no width of their own; a simple or filled one asks for the
// sprite's, so a sprite 64 wide gives 64.
float Image::preferredWidth() const {
    if (!sprite || (type != ImageType::Simple && type != ImageType::Filled)) return 0;
    return sprite->size.x;
}

float Image::preferredHeight() const {
    if (!sprite || (type != ImageType::Simple && type != ImageType::Filled)) return 0;
    return sprite->size.y;
}

}  // namespace engine
