#include "engine/render/sdl/TextDrawer.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace engine::sdl {

void TextDrawer::Draw(const TextBlock& block, size_t lines, Vector2 origin, float scale, float boxWidth,
                      float align, float alpha) {
    lines = std::min(lines, block.lines.size());
    for (size_t i = 0; i < lines; ++i) {
        const TextLine& line = block.lines[i];
        const float left = origin.x + (boxWidth - line.width) * align * scale;
        const float baseline = origin.y + (line.top + line.ascent) * scale;
        for (const TextPiece& piece : line.pieces) {
            FontKey raster = piece.font;
            raster.size = static_cast<int32_t>(std::lround(static_cast<float>(piece.font.size) * scale));
            if (raster.size < 1) continue;
            raster.size = std::min(raster.size, FontLibrary::kMaxSize);
            const TextCache::Entry& entry = cache_.Get(piece.text, raster);
            if (!entry.texture) continue;
            Color c = piece.color;
            c.a *= alpha;
            painter_.Texture(entry.texture, std::round(left + piece.x * scale),
                             std::round(baseline - fonts_.Ascent(raster)), static_cast<float>(entry.width),
                             static_cast<float>(entry.height), c);
        }
    }
}

Vector2 TextDrawer::Measure(std::string_view text, float pixelSize) const {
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
    Draw(block, block.lines.size(), center - Vector2(block.width, block.height) * 0.5f, 1, block.width, 0.5f);
}

}  // namespace engine::sdl
