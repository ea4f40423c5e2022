/*
 * Turns styled runs into positioned lines in three steps. Shape flattens the runs into parallel
 * arrays of code points, advances and styles; WrapText splits these into index ranges; MakeLine
 * turns each range into pieces that share a font and colour. Layout stacks the lines from the top
 * and adds up the block's size.
 */
#include "engine/render/sdl/TextLayout.h"

#include <algorithm>

#include "engine/base/Utf8.h"
#include "engine/ui/TextMetrics.h"
#include "engine/ui/TextWrap.h"

namespace engine::sdl {

namespace {

// The glyphs of a text, code points and advances apart so that the line breaking reads them as
// they are.
struct Shaped {
    // Decides where one piece ends and the next begins: any difference in packed font or colour
    // starts a new piece.
    struct Style {
        FontKey font;
        Color color;
        friend bool operator==(const Style& a, const Style& b) {
            return a.font.Packed() == b.font.Packed() && a.color == b.color;
        }
    };
    // The three arrays run in step, one entry per kept code point; the line ranges index all of
    // them.
    std::vector<uint32_t> codePoints;
    std::vector<float> advances;
    std::vector<Style> styles;
};

Shaped Shape(const std::vector<TextRun>& runs, const TextLayout::Settings& s, const FontLibrary& fonts) {
    Shaped g;
    for (const TextRun& run : runs) {
        const int32_t size = run.size.value_or(s.fontSize);
        // A run's own colour is multiplied by runTint, while a run without one takes the settings'
        // colour as it is.
        const Color color = run.color ? Color{run.color->r * s.runTint.r, run.color->g * s.runTint.g,
                                              run.color->b * s.runTint.b, run.color->a * s.runTint.a}
                                      : s.color;
        for (uint32_t cp : TextMetrics::Decode(run.text)) {
            if (!ShapeCodePoint(cp)) continue;
            const FontKey key{fonts.FaceFor(cp), run.bold, run.italic, size};
            g.codePoints.push_back(cp);
            // A line break stays in the arrays, where the line breaking can see it, but takes no
            // width.
            g.advances.push_back(cp == '\n' ? 0.0f : fonts.Advance(key, cp));
            g.styles.push_back({key, color});
        }
    }
    return g;
}

TextLine MakeLine(const Shaped& g, size_t begin, size_t end, const TextLayout::Settings& s,
                  const FontLibrary& fonts) {
    TextLine line;
    // Starts at the settings' size, so a larger run makes the line taller and a smaller one does
    // not shrink it.
    int32_t tallest = s.fontSize;
    float x = 0;
    size_t visibleEnd = end;
    // Trailing spaces stay in the text but not in the width, so they do not push aligned text
    // aside. Advances 5, 5, 3, 3 for two letters and two spaces give a width of 10. A line of
    // spaces keeps width 0.
    while (visibleEnd > begin && g.codePoints[visibleEnd - 1] == ' ')
        --visibleEnd;
    for (size_t i = begin; i < end; ++i) {
        const Shaped::Style& style = g.styles[i];
        // The empty check must come first: it covers the line's first glyph, where i - 1 would
        // belong to the line before or lie outside the array.
        if (line.pieces.empty() || !(style == g.styles[i - 1])) {
            TextPiece piece;
            piece.font = style.font;
            piece.color = style.color;
            piece.x = x;
            piece.ascent = fonts.Ascent(style.font);
            line.ascent = std::max(line.ascent, piece.ascent);
            tallest = std::max(tallest, style.font.size);
            line.pieces.push_back(std::move(piece));
        }
        AppendUtf8(line.pieces.back().text, static_cast<char32_t>(g.codePoints[i]));
        x += g.advances[i];
        if (i + 1 == visibleEnd) line.width = x;
    }
    // A line without pieces still needs a baseline and takes that of the Latin face at the
    // settings' size.
    if (line.ascent == 0) line.ascent = fonts.Ascent(FontKey{Face::Latin, false, false, s.fontSize});
    line.height = fonts.LineSkip(tallest) * s.lineSpacing;
    return line;
}

}  // namespace

TextBlock TextLayout::Layout(const std::vector<TextRun>& runs, const Settings& settings,
                             const FontLibrary& fonts) {
    TextBlock block;
    const Shaped glyphs = Shape(runs, settings, fonts);
    if (glyphs.codePoints.empty()) return block;
    // Lines broken by the rule the UI kit measures with.
    for (const auto& [begin, end] :
         WrapText(glyphs.codePoints, glyphs.advances, settings.wrap, settings.width).lines) {
        TextLine line = MakeLine(glyphs, begin, end, settings, fonts);
        line.top = block.height;
        block.height += line.height;
        block.width = std::max(block.width, line.width);
        block.lines.push_back(std::move(line));
    }
    return block;
}

}  // namespace engine::sdl
