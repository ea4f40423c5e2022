/*
 * Places laid-out text in the window and sends it to the painter as tinted textures. Draw and
 * DrawOutline both end in DrawPieces, which converts layout units to window pixels and fetches
 * each piece from the text cache at its final pixel size. Label and Measure lay out a plain string
 * themselves, with the same size and wrapping, so a measured size matches the drawn label.
 */
#include "engine/render/sdl/TextDrawer.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace engine::sdl {

void TextDrawer::Draw(const TextBlock& block, size_t lines, Vector2 origin, float scale, float boxWidth,
                      float align, float alpha) {
    DrawPieces(block, lines, origin, scale, boxWidth, align, alpha, nullptr, {0, 0});
}

void TextDrawer::DrawOutline(const TextBlock& block, size_t lines, Vector2 origin, float scale,
                             float boxWidth, float align, Vector2 distance, Color color) {
    // Whole pixels, so that a thin outline is not rounded away under a small scale.
    const auto pixels = [scale](float units) {
        // A distance of 1 at scale 0.4 rounds to 0 and is raised to 1 pixel; copysign then puts
        // the direction back. An axis set to exactly 0 stays unshifted.
        if (units == 0) return 0.0f;
        return std::copysign(std::max(1.0f, std::round(std::fabs(units) * scale)), units);
    };
    const float dx = pixels(distance.x);
    const float dy = -pixels(distance.y);  // window y runs down
    for (const Vector2 shift : {Vector2(dx, dy), Vector2(dx, -dy), Vector2(-dx, dy), Vector2(-dx, -dy)})
        DrawPieces(block, lines, origin, scale, boxWidth, align, 1, &color, shift);
}

void TextDrawer::DrawPieces(const TextBlock& block, size_t lines, Vector2 origin, float scale, float boxWidth,
                            float align, float alpha, const Color* solid, Vector2 shift) {
    lines = std::min(lines, block.lines.size());
    for (size_t i = 0; i < lines; ++i) {
        const TextLine& line = block.lines[i];
        // The free space is shared out in layout units and then scaled: a 60-unit line in a
        // 100-unit box at align 0.5 and scale 2 starts 40 pixels in.
        const float left = origin.x + (boxWidth - line.width) * align * scale;
        const float baseline = origin.y + (line.top + line.ascent) * scale;
        for (const TextPiece& piece : line.pieces) {
            FontKey raster = piece.font;
            // The font is rasterised at the scaled size instead of stretching a texture, which
            // keeps text sharp. Pieces that round to less than one pixel are skipped, and sizes
            // above kMaxSize are drawn at kMaxSize.
            raster.size = static_cast<int32_t>(std::lround(static_cast<float>(piece.font.size) * scale));
            if (raster.size < 1) continue;
            raster.size = std::min(raster.size, FontLibrary::kMaxSize);
            const TextCache::Entry& entry = cache_.Get(piece.text, raster);
            if (!entry.texture) continue;
            Color c = solid ? *solid : piece.color;
            c.a *= alpha;
            // The texture's top lies one ascent above the baseline, so pieces of different sizes
            // stand on the same line. Rounding happens before the shift, so outline copies keep
            // their exact whole-pixel distance from the text.
            painter_.Texture(entry.texture, std::round(left + piece.x * scale) + shift.x,
                             std::round(baseline - fonts_.Ascent(raster)) + shift.y,
                             static_cast<float>(entry.width), static_cast<float>(entry.height), c);
        }
    }
}

Vector2 TextDrawer::Measure(std::string_view text, float pixelSize) const {
    // Label has the same guard, so what measures as zero is also not drawn.
    if (text.empty() || pixelSize < 1) return {0, 0};
    std::vector<TextRun> runs(1);
    runs[0].text = std::string(text);
    TextLayout::Settings settings;
    settings.fontSize = static_cast<int32_t>(std::lround(pixelSize));
    const TextBlock block = TextLayout::Layout(runs, settings, fonts_);
    return {block.width, block.height};
}

void TextDrawer::Label(std::string_view text, Vector2 center, float pixelSize, Color color) {
    if (text.empty() || pixelSize < 1) return;
    std::vector<TextRun> runs(1);
    runs[0].text = std::string(text);
    TextLayout::Settings settings;
    settings.fontSize = static_cast<int32_t>(std::lround(pixelSize));
    settings.color = color;
    const TextBlock block = TextLayout::Layout(runs, settings, fonts_);
    // Half the block's size is taken off the centre to get the top-left corner. The layout is
    // already in window pixels, hence scale 1; the block's width as the box with align 0.5 centres
    // shorter lines under the widest.
    Draw(block, block.lines.size(), center - Vector2(block.width, block.height) * 0.5f, 1, block.width, 0.5f);
}

}  // namespace engine::sdl
