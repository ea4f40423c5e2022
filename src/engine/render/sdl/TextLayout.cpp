#include "engine/render/sdl/TextLayout.h"

#include <algorithm>

#include "engine/base/Utf8.h"
#include "engine/ui/TextMetrics.h"
#include "engine/ui/TextWrap.h"

namespace engine::sdl {

namespace {

struct Glyph {
    uint32_t cp;
    FontKey font;
    Color color;
    float advance;
};

bool SameStyle(const Glyph& a, const Glyph& b) {
    return a.font.Packed() == b.font.Packed() && a.color == b.color;
}

std::vector<Glyph> Shape(const std::vector<TextRun>& runs, const TextLayout::Settings& s,
                         const FontLibrary& fonts) {
    std::vector<Glyph> glyphs;
    for (const TextRun& run : runs) {
        const int32_t size = run.size.value_or(s.fontSize);
        const Color color = run.color ? Color{run.color->r * s.runTint.r, run.color->g * s.runTint.g,
                                              run.color->b * s.runTint.b, run.color->a * s.runTint.a}
                                      : s.color;
        for (uint32_t cp : TextMetrics::Decode(run.text)) {
            if (cp == '\r') continue;
            if (cp == '\t') cp = ' ';
            const FontKey key{fonts.FaceFor(cp), run.bold, run.italic, size};
            glyphs.push_back({cp, key, color, cp == '\n' ? 0.0f : fonts.Advance(key, cp)});
        }
    }
    return glyphs;
}

// Line ranges [begin, end) of the glyphs, broken by the rule the UI kit measures with.
std::vector<WrappedLine> BreakLines(const std::vector<Glyph>& g, bool wrap, float maxWidth) {
    std::vector<uint32_t> codePoints;
    std::vector<float> advances;
    codePoints.reserve(g.size());
    advances.reserve(g.size());
    for (const Glyph& glyph : g) {
        codePoints.push_back(glyph.cp);
        advances.push_back(glyph.advance);
    }
    return WrapText(codePoints, advances, wrap, maxWidth).lines;
}

TextLine MakeLine(const std::vector<Glyph>& g, size_t begin, size_t end, const TextLayout::Settings& s,
                  const FontLibrary& fonts) {
    TextLine line;
    int32_t tallest = s.fontSize;
    float x = 0;
    size_t visibleEnd = end;
    while (visibleEnd > begin && g[visibleEnd - 1].cp == ' ')
        --visibleEnd;
    for (size_t i = begin; i < end; ++i) {
        if (line.pieces.empty() || !SameStyle(g[i], g[i - 1])) {
            TextPiece piece;
            piece.font = g[i].font;
            piece.color = g[i].color;
            piece.x = x;
            piece.ascent = fonts.Ascent(g[i].font);
            line.ascent = std::max(line.ascent, piece.ascent);
            tallest = std::max(tallest, g[i].font.size);
            line.pieces.push_back(std::move(piece));
        }
        AppendUtf8(line.pieces.back().text, static_cast<char32_t>(g[i].cp));
        x += g[i].advance;
        if (i + 1 == visibleEnd) line.width = x;
    }
    if (line.ascent == 0) line.ascent = fonts.Ascent(FontKey{Face::Latin, false, false, s.fontSize});
    line.height = fonts.LineSkip(tallest) * s.lineSpacing;
    return line;
}

}  // namespace

TextBlock TextLayout::Layout(const std::vector<TextRun>& runs, const Settings& settings,
                             const FontLibrary& fonts) {
    TextBlock block;
    const std::vector<Glyph> glyphs = Shape(runs, settings, fonts);
    if (glyphs.empty()) return block;
    for (const auto& [begin, end] : BreakLines(glyphs, settings.wrap, settings.width)) {
        TextLine line = MakeLine(glyphs, begin, end, settings, fonts);
        line.top = block.height;
        block.height += line.height;
        block.width = std::max(block.width, line.width);
        block.lines.push_back(std::move(line));
    }
    return block;
}

}  // namespace engine::sdl
