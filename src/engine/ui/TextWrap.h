#pragma once
// Where the lines of a text break: the one rule that the UI kit's measuring and the window
// backend's drawing both follow, so a text is drawn in the lines layout counted for it.
// A line may break after spaces (they hang past the edge) and between two characters when either
// is Chinese or Japanese; Korean, like Latin, breaks only at spaces, so no word is split between
// its syllables. No line starts with closing punctuation or ends with opening punctuation. A word
// longer than the line breaks where it must, still keeping the punctuation rule where it can.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace engine {

// Glyphs [begin, end) of one line; the newline that ends a line belongs to neither line.
struct WrappedLine {
    size_t begin = 0;
    size_t end = 0;
    friend bool operator==(const WrappedLine&, const WrappedLine&) = default;
};

struct WrappedText {
    std::vector<WrappedLine> lines;
    bool splitWord = false;  // some line had to break inside a word
};

// A line more than this many units below its box is cut; one less is kept (rounding of sizes).
inline constexpr float kCutSlack = 0.5f;

// A code point as a glyph of a laid-out text: false for one that is dropped (a carriage return);
// a tab becomes a space. A newline stays, with no width.
inline bool ShapeCodePoint(uint32_t& codePoint) {
    if (codePoint == '\r') return false;
    if (codePoint == '\t') codePoint = ' ';
    return true;
}

// `codePoints` and `advances` describe the same glyphs. With `wrap` off lines break only at
// newlines.
WrappedText WrapText(std::span<const uint32_t> codePoints, std::span<const float> advances, bool wrap,
                     float maxWidth);

namespace text_wrap {
// Chinese and Japanese characters (and their full-width punctuation): a line may break next to them.
bool BreaksBetweenCharacters(uint32_t codePoint);
// 。！？、」.,!? and the like: never the first character of a line.
bool IsClosingPunctuation(uint32_t codePoint);
// 「（([ and the like: never the last character of a line.
bool IsOpeningPunctuation(uint32_t codePoint);
// Whether a line may start with `next` when `previous` stands before it.
bool CanBreakBetween(uint32_t previous, uint32_t next);
}  // namespace text_wrap

}  // namespace engine
