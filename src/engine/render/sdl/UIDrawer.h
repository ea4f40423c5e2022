#pragma once
// Draws the UI kit's draw list as it stands after the canvas pass: every graphic in order, inside its
// clip rectangle (scroll views, masks), in its colour (graphic colour x selectable tint x group
// alpha). An image whose sprite has a glyph in the sprite glyph table is drawn as that glyph (fitted,
// centred, in the selectable's tint and the image's alpha) over the glyph's background in the image's
// colour. Other images are filled with their sprite's colour from the atlas (a stable colour from the
// sprite's name when the atlas lacks it), whole, filled in part or kept to the sprite's aspect; texts
// are laid out in their rectangles with their rich-text runs, over their outlines; buttons and other
// selectables get an edge that shows their state (thicker when pressed, grey when disabled), drop-downs an
// arrow. An image with a hole-mask material is darkened around its hole.

#include <optional>
#include <vector>

#include <SDL.h>

#include "engine/base/Math.h"
#include "engine/render/sdl/GlyphDrawer.h"
#include "engine/render/sdl/Painter.h"
#include "engine/render/sdl/SpriteGlyphs.h"
#include "engine/render/sdl/TextCache.h"
#include "engine/render/sdl/TextDrawer.h"
#include "engine/render/sdl/Viewport.h"
#include "engine/ui/UISystem.h"

namespace engine {
class Image;
class RawImage;
class Text;
}  // namespace engine

namespace engine::sdl {

class UIDrawer {
  public:
    // A glyph with a background is drawn this much of the picture's size, so that the background
    // shows around it.
    static constexpr float kGlyphInset = 0.78f;

    UIDrawer(Painter& painter, TextDrawer& text, TextCache& cache, const SpriteGlyphs& glyphs)
        : painter_(painter), text_(text), glyphs_(glyphs), glyphDrawer_(painter, cache, text.fonts()) {}

    void Draw(const std::vector<UISystem::DrawEntry>& drawList, const Viewport& viewport);
    size_t drawn() const { return drawn_; }

  private:
    // The entry's corners in window pixels: bottom-left, top-left, top-right, bottom-right.
    struct Quad {
        Vector2 p[4];
        // A point of the rectangle from fractions of its width and height (0, 0 = bottom-left).
        Vector2 At(float u, float v) const { return p[0] + (p[3] - p[0]) * u + (p[1] - p[0]) * v; }
        bool axisAligned() const;
    };

    // The part of the rectangle an image's picture takes (kept to the sprite's aspect when asked).
    struct Region {
        float u0 = 0, v0 = 0, u1 = 1, v1 = 1;
    };

    Vector2 ToWindow(const UISystem::DrawEntry& entry, const Vector3& world) const;
    std::optional<SDL_Rect> ClipOf(const UISystem::DrawEntry& entry) const;
    void FillPart(const Quad& quad, float u0, float v0, float u1, float v1, Color color);
    static Region RegionOf(const Image& image, const UISystem::DrawEntry& entry);
    // An image with a hole-mask material: the darkened picture with its hole. False for other images.
    bool DrawHoleMask(const Image& image, const UISystem::DrawEntry& entry, const Quad& quad);
    void DrawImage(const Image& image, const UISystem::DrawEntry& entry, const Quad& quad, Color color);
    // False when the glyph cannot be drawn (its emoji is not in a font): the image is then drawn as
    // before. `face` and `outline` say how to draw a selectable's edge around it.
    bool DrawGlyph(const SpriteGlyph& glyph, const Image& image, const UISystem::DrawEntry& entry,
                   const Quad& quad, Color& face, bool& outline);
    void DrawRadial(const Image& image, const UISystem::DrawEntry& entry, const Quad& quad, Color color);
    void DrawText(const Text& text, const UISystem::DrawEntry& entry, const Quad& quad);
    void DrawSelectableLook(const Graphic& graphic, const UISystem::DrawEntry& entry, const Quad& quad,
                            Color face);

    Painter& painter_;
    TextDrawer& text_;
    const SpriteGlyphs& glyphs_;
    GlyphDrawer glyphDrawer_;
    const Viewport* viewport_ = nullptr;
    SDL_Rect screen_{0, 0, 0, 0};
    size_t drawn_ = 0;
    std::vector<Vector2> points_;
};

}  // namespace engine::sdl
