#include "engine/render/sdl/GlyphDrawer.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/render/sdl/SceneStyle.h"
#include "engine/ui/TextMetrics.h"

namespace engine::sdl {

bool GlyphDrawer::CanDraw(const SpriteGlyph& glyph) const {
    return glyph.kind != SpriteGlyph::Kind::Emoji || fonts_.hasEmoji();
}

GlyphDrawer::Picture GlyphDrawer::Fit(const SpriteGlyph& glyph, float boxWidth, float boxHeight) {
    Picture picture;
    // Refusing boxes under one pixel keeps the rounded sizes asked of the cache at 1 or more.
    if (boxWidth < 1 || boxHeight < 1 || !CanDraw(glyph)) return picture;
    if (glyph.kind == SpriteGlyph::Kind::Emoji) {
        const TextCache::Entry e = cache_.Emoji(glyph.glyph, static_cast<int32_t>(std::lround(boxWidth)),
                                                static_cast<int32_t>(std::lround(boxHeight)));
        picture.texture = e.texture;
        picture.width = static_cast<float>(e.width);
        picture.height = static_cast<float>(e.height);
    } else if (glyph.kind == SpriteGlyph::Kind::Text) {
        // The first code point chooses the face for the whole text, so the text must not be empty.
        // A box 60 high asks for font size 50.
        const std::vector<uint32_t> cps = TextMetrics::Decode(glyph.glyph);
        // A line of text is about 1.2 font sizes high.
        const FontKey key{fonts_.FaceFor(cps.front()), true, false,
                          std::clamp(static_cast<int32_t>(boxHeight / 1.2f), 1, FontLibrary::kMaxSize)};
        const TextCache::Entry& e = cache_.Get(glyph.glyph, key);
        if (e.texture && e.width > 0 && e.height > 0) {
            // Only shrinks, with proportions kept: a 200 x 50 text in a 100 x 60 box gets min(1,
            // 0.5, 1.2) = 0.5 and becomes 100 x 25.
            const float fit = std::min(
                {1.0f, boxWidth / static_cast<float>(e.width), boxHeight / static_cast<float>(e.height)});
            picture.texture = e.texture;
            picture.width = static_cast<float>(e.width) * fit;
            picture.height = static_cast<float>(e.height) * fit;
            picture.color = glyph.textColor;
        }
    }
    return picture;
}

void GlyphDrawer::Place(const Picture& picture, Vector2 center, Color tint, Vector2 right, Vector2 down) {
    if (!picture.texture) return;
    const Color color = SceneStyle::Multiply(tint, picture.color);
    const float w = picture.width, h = picture.height;
    if (right == Vector2(1, 0) && down == Vector2(0, 1)) {
        // Whole pixels: an emoji made at its size step is only scaled the last few percent.
        painter_.Texture(picture.texture, std::round(center.x - w * 0.5f), std::round(center.y - h * 0.5f), w,
                         h, color);
        return;
    }
    // Half the size along each axis, so the corners lie around the centre, starting top left, then
    // top right, bottom right and bottom left as the picture sees them. The lengths of right and
    // down scale the picture too.
    const Vector2 across = right * (w * 0.5f), along = down * (h * 0.5f);
    const Vector2 corners[4] = {center - across - along, center + across - along, center + across + along,
                                center - across + along};
    painter_.TextureQuad(picture.texture, corners, color);
}

bool GlyphDrawer::Draw(const SpriteGlyph& glyph, Vector2 center, float boxWidth, float boxHeight,
                       Color tint) {
    const Picture picture = Fit(glyph, boxWidth, boxHeight);
    Place(picture, center, tint);
    return picture.texture != nullptr;
}

}  // namespace engine::sdl
