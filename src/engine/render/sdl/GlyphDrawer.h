#pragma once
// Draws the glyph of a sprite (see SpriteGlyphs) fitted into a box of window pixels, centred and
// keeping its aspect: emoji from the emoji font, texts in the bold text face. The background is the
// caller's (an image fills it the way it fills its sprite). For the UI and, by the same rules, for
// whatever else is drawn from sprite names (rooms, furniture, characters).

#include <SDL.h>

#include "engine/base/Math.h"
#include "engine/render/sdl/FontLibrary.h"
#include "engine/render/sdl/Painter.h"
#include "engine/render/sdl/SpriteGlyphs.h"
#include "engine/render/sdl/TextCache.h"

namespace engine::sdl {

class GlyphDrawer {
  public:
    // The glyph ready to draw: its texture and the size it takes in window pixels.
    struct Picture {
        SDL_Texture* texture = nullptr;  // none: nothing to draw
        float width = 0;
        float height = 0;
        Color color{1, 1, 1, 1};  // what the texture is tinted with, before the caller's tint
    };

    GlyphDrawer(Painter& painter, TextCache& cache, const FontLibrary& fonts)
        : painter_(painter), cache_(cache), fonts_(fonts) {}

    // Whether the glyph's emoji can be drawn at all (false without the emoji font).
    bool CanDraw(const SpriteGlyph& glyph) const;
    // The glyph fitted into a box of that size; no texture when there is nothing to draw (no glyph,
    // no font for it, an empty box).
    Picture Fit(const SpriteGlyph& glyph, float boxWidth, float boxHeight);
    // Draws the picture centred on a window point, tinted. `right` and `down` are the directions of
    // the picture's own x and y axes (unit vectors), for turned or mirrored pictures.
    void Place(const Picture& picture, Vector2 center, Color tint, Vector2 right = {1, 0},
               Vector2 down = {0, 1});
    // Fit, then Place; false when there was nothing to draw.
    bool Draw(const SpriteGlyph& glyph, Vector2 center, float boxWidth, float boxHeight, Color tint);

  private:
    Painter& painter_;
    TextCache& cache_;
    const FontLibrary& fonts_;
};

}  // namespace engine::sdl
