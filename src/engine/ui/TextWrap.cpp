#include "engine/ui/TextWrap.h"

#include <algorithm>

#include "engine/ui/TextMetrics.h"

namespace engine {

namespace {

constexpr size_t kNoBreak = SIZE_MAX;

// Sorted, for binary search. Besides the punctuation, the Japanese marks that may not start a line
// either: small kana, the long-vowel mark and the iteration marks.
constexpr uint32_t kClosing[] = {
    0x21,   0x25,   0x29,   0x2C,   0x2E,   0x3A,   0x3B,   0x3F,   0x5D,   0x7D,   0xBB,   0x2019,
    0x201D, 0x2025, 0x2026, 0x203A, 0x203C, 0x2047, 0x2048, 0x2049, 0x3001, 0x3002, 0x3005, 0x3009,
    0x300B, 0x300D, 0x300F, 0x3011, 0x3015, 0x3017, 0x3019, 0x301B, 0x301F, 0x303B, 0x3041, 0x3043,
    0x3045, 0x3047, 0x3049, 0x3063, 0x3083, 0x3085, 0x3087, 0x308E, 0x3095, 0x3096, 0x309D, 0x309E,
    0x30A1, 0x30A3, 0x30A5, 0x30A7, 0x30A9, 0x30C3, 0x30E3, 0x30E5, 0x30E7, 0x30EE, 0x30F5, 0x30F6,
    0x30FB, 0x30FC, 0x30FD, 0x30FE, 0xFF01, 0xFF05, 0xFF09, 0xFF0C, 0xFF0E, 0xFF1A, 0xFF1B, 0xFF1F,
    0xFF3D, 0xFF5D, 0xFF60, 0xFF61, 0xFF63, 0xFF64, 0xFF65,
};
constexpr uint32_t kOpening[] = {
    0x28,   0x5B,   0x7B,   0xAB,   0x2018, 0x201C, 0x2039, 0x3008, 0x300A, 0x300C, 0x300E,
    0x3010, 0x3014, 0x3016, 0x3018, 0x301A, 0x301D, 0xFF08, 0xFF3B, 0xFF5B, 0xFF5F, 0xFF62,
};
static_assert(std::ranges::is_sorted(kClosing) && std::ranges::is_sorted(kOpening));

bool IsHangul(uint32_t cp) {
    return (cp >= 0x1100 && cp <= 0x11FF) || (cp >= 0x3130 && cp <= 0x318F) ||
           (cp >= 0xA960 && cp <= 0xA97F) || (cp >= 0xAC00 && cp <= 0xD7FF);
}

bool IsSmallKatakanaExtension(uint32_t cp) {
    return cp >= 0x31F0 && cp <= 0x31FF;
}

// Where a line that overflows at `at` breaks when no break was allowed since `start`: as late as
// the punctuation rule allows, else right at `at`.
size_t ForcedBreak(std::span<const uint32_t> cps, size_t start, size_t at) {
    for (size_t p = at; p > start; --p) {
        const uint32_t cp = cps[p];
        if (cp != ' ' && !text_wrap::IsClosingPunctuation(cp) && !text_wrap::IsOpeningPunctuation(cps[p - 1]))
            return p;
    }
    return at;
}

}  // namespace

namespace text_wrap {

bool BreaksBetweenCharacters(uint32_t cp) {
    return TextMetrics::IsWide(cp) && !IsHangul(cp);
}

bool IsClosingPunctuation(uint32_t cp) {
    return std::ranges::binary_search(kClosing, cp) || IsSmallKatakanaExtension(cp);
}

bool IsOpeningPunctuation(uint32_t cp) {
    return std::ranges::binary_search(kOpening, cp);
}

bool CanBreakBetween(uint32_t previous, uint32_t next) {
    if (next == ' ' || next == '\n' || IsClosingPunctuation(next) || IsOpeningPunctuation(previous))
        return false;
    return previous == ' ' || BreaksBetweenCharacters(previous) || BreaksBetweenCharacters(next);
}

}  // namespace text_wrap

WrappedText WrapText(std::span<const uint32_t> cps, std::span<const float> advances, bool wrap,
                     float maxWidth) {
    WrappedText out;
    size_t start = 0;
    float width = 0;
    size_t lastBreak = kNoBreak;  // the latest glyph of this line a new line may start with
    for (size_t i = 0; i < cps.size();) {
        const uint32_t cp = cps[i];
        if (cp == '\n') {
            out.lines.push_back({start, i});
            start = ++i;
            width = 0;
            lastBreak = kNoBreak;
            continue;
        }
        if (cp == ' ') {
            width += advances[i++];
            continue;
        }
        if (i > start && text_wrap::CanBreakBetween(cps[i - 1], cp)) lastBreak = i;
        if (wrap && i > start && width + advances[i] > maxWidth) {
            size_t next = lastBreak;
            if (next == kNoBreak) {
                next = ForcedBreak(cps, start, i);
                out.splitWord = true;
            }
            out.lines.push_back({start, next});
            // The new line is measured afresh from its first glyph.
            start = i = next;
            width = 0;
            lastBreak = kNoBreak;
            continue;
        }
        width += advances[i++];
    }
    out.lines.push_back({start, cps.size()});
    return out;
}

}  // namespace engine
