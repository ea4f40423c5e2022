#pragma once
// Draws laid-out texts with the rasterised-text cache: each piece at its pixel size, on the line's
// baseline, tinted with its colour.

#include <cstddef>
#include <string_view>

#include "engine/base/Math.h"
#include "engine/render/sdl/FontLibrary.h"
#include "engine/render/sdl/Painter.h"
#include "engine/render/sdl/TextCache.h"
#include "engine/render/sdl/TextLayout.h"

namespace engine::sdl {

class TextDrawer {
  public:
    TextDrawer(Painter& painter, TextCache& cache, const FontLibrary& fonts)
        : painter_(painter), cache_(cache), fonts_(fonts) {}

    // The first `lines` lines of the block, its top-left corner at `origin` (window pixels), `scale`
    // window pixels per layout unit; each line placed in a box `boxWidth` units wide at `align`
    // (0 left, 0.5 centre, 1 right). `alpha` multiplies every colour's alpha.
    void Draw(const TextBlock& block, size_t lines, Vector2 origin, float scale, float boxWidth, float align,
              float alpha = 1);
    // The same lines in one colour (rich-text colours left out) at each corner of `distance` layout
    // units (x right, y up), at least a pixel off each way: an outline to draw before the text.
    void DrawOutline(const TextBlock& block, size_t lines, Vector2 origin, float scale, float boxWidth,
                     float align, Vector2 distance, Color color);
    // One label centred on a window point, its font size in window pixels.
    void Label(std::string_view text, Vector2 center, float pixelSize, Color color);
    // The window size of that label.
    Vector2 Measure(std::string_view text, float pixelSize) const;

    const FontLibrary& fonts() const { return fonts_; }

  private:
    // Every piece tinted with its own colour, or with `solid` when given, shifted by `shift` pixels.
    void DrawPieces(const TextBlock& block, size_t lines, Vector2 origin, float scale, float boxWidth,
                    float align, float alpha, const Color* solid, Vector2 shift);

    Painter& painter_;
    TextCache& cache_;
    const FontLibrary& fonts_;
};

}  // namespace engine::sdl
