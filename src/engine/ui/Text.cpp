/*
 * Splits a label into styled runs, measures them as wrapped lines and searches for the font size
 * that fits the box. Measure is the centre: runs() supplies the text, MeasureGlyphs flattens it
 * into glyph arrays, WrapText breaks those into lines, and the extent is summed line by line. The
 * preferred sizes call it once at fontSize, while shownFontSize may call it many times. The runs
 * and the fitted size sit in mutable caches checked against the current fields, so const methods
 * write them.
 */
#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/scene/GameObject.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/TextWrap.h"
#include "engine/ui/UISystem.h"

namespace engine {

const EnumTable<HorizontalWrapMode>& EnumNames(HorizontalWrapMode) {
    static const EnumTable<HorizontalWrapMode> table(
        "HorizontalWrapMode",
        {{HorizontalWrapMode::Wrap, "Wrap"}, {HorizontalWrapMode::Overflow, "Overflow"}});
    return table;
}

const EnumTable<VerticalWrapMode>& EnumNames(VerticalWrapMode) {
    static const EnumTable<VerticalWrapMode> table(
        "VerticalWrapMode",
        {{VerticalWrapMode::Truncate, "Truncate"}, {VerticalWrapMode::Overflow, "Overflow"}});
    return table;
}

namespace {

// The glyphs of the runs, shaped by the rule the window backend draws with.
struct MeasuredGlyphs {
    // Parallel arrays: one index means the same glyph in all three, and the line ranges from
    // WrapText index them too.
    std::vector<uint32_t> codePoints;
    std::vector<float> advances;
    std::vector<int32_t> sizes;
};

MeasuredGlyphs MeasureGlyphs(const std::vector<TextRun>& runs, std::string_view font, int32_t fontSize,
                             const TextMetrics& metrics) {
    MeasuredGlyphs g;
    for (const TextRun& run : runs) {
        // A run's own size wins over the size being tried, so best fit does not shrink text sized
        // by markup.
        const TextStyle style{font, run.size.value_or(fontSize), run.bold, run.italic};
        for (uint32_t cp : TextMetrics::Decode(run.text)) {
            // This may rewrite cp, a tab becoming a space, so the advance has to be looked up
            // afterwards.
            if (!ShapeCodePoint(cp)) continue;
            g.codePoints.push_back(cp);
            g.advances.push_back(cp == '\n' ? 0 : metrics.Advance(cp, style));
            g.sizes.push_back(style.fontSize);
        }
    }
    return g;
}

}  // namespace

Text::Text() : Graphic(GraphicKind::Text) {
    color = Color{0.19607843f, 0.19607843f, 0.19607843f, 1};
}

const std::vector<TextRun>& Text::runs() const {
    // The returned reference points into the cache; a call after the text or the switch changed
    // rewrites what it refers to.
    if (cache_.valid && cache_.source == text && cache_.rich == supportRichText) return cache_.runs;
    cache_.source = text;
    cache_.rich = supportRichText;
    cache_.valid = true;
    std::optional<std::vector<TextRun>> parsed;
    if (supportRichText) parsed = ParseRichText(text);
    if (parsed) {
        cache_.runs = std::move(*parsed);
    } else {
        cache_.runs.clear();
        // Empty text taken as written yields no runs, not one empty run.
        if (!text.empty()) {
            TextRun plain;
            plain.text = text;
            cache_.runs.push_back(std::move(plain));
        }
    }
    return cache_.runs;
}

std::string Text::visibleText() const {
    std::string out;
    for (const TextRun& run : runs())
        out += run.text;
    return out;
}

Text::Extent Text::Measure(int32_t size, bool wrap, float width) const {
    const TextMetrics& metrics = UISystem::Get().textMetrics();
    const MeasuredGlyphs g = MeasureGlyphs(runs(), font, size, metrics);
    const WrappedText wrapped = WrapText(g.codePoints, g.advances, wrap, width);
    Extent extent;
    extent.lines = wrapped.lines.size();
    extent.splitWord = wrapped.splitWord;
    for (const WrappedLine& line : wrapped.lines) {
        // Starting at the label's size gives an empty line its height and keeps small runs from
        // lowering a line: at size 14, a run of 10 leaves 14 and a run of 30 raises it to 30.
        int32_t tallest = size;
        float x = 0, visible = 0;
        for (size_t i = line.begin; i < line.end; ++i) {
            tallest = std::max(tallest, g.sizes[i]);
            x += g.advances[i];
            // Spaces move x but not the visible width, so two letters and two trailing spaces of 7
            // units each measure 14, not 28.
            if (g.codePoints[i] != ' ') visible = x;
        }
        extent.width = std::max(extent.width, visible);
        extent.height += metrics.LineHeight(TextStyle{font, tallest}) * lineSpacing;
    }
    return extent;
}

int32_t Text::shownFontSize() const {
    const RectTransform* rt = rectTransform();
    if (!resizeTextForBestFit || !rt) return fontSize;
    const Rect box = RectLayout::GetRect(*rt);
    const bool wrap = horizontalOverflow == HorizontalWrapMode::Wrap;
    const bool cut = verticalOverflow == VerticalWrapMode::Truncate;
    // With neither wrapping nor cutting nothing can fail to fit, and an empty box gives nothing to
    // fit to.
    if ((!wrap && !cut) || box.width <= 0 || box.height <= 0) return fontSize;
    const TextMetrics* metrics = &UISystem::Get().textMetrics();
    // The metrics' address is part of the key, so replacing the metrics object forces a new
    // search.
    if (fitKey_ && FitKeyMatches(*fitKey_, box, metrics)) return fitSize_;
    const auto fits = [&](int32_t size) {
        const Extent e = Measure(size, wrap, box.width);
        // With a box 48 high and cutting on, lines totalling 48.4 still fit and 48.6 do not.
        return !(wrap && e.splitWord) && !(cut && e.height > box.height + kCutSlack);
    };
    // A smaller size never fits worse: the largest size that fits is searched by halves, the
    // minimum taken when none does.
    const int32_t smallest = std::max(1, std::min<int32_t>(fontSize, resizeTextMinSize));
    int32_t size = fontSize;
    // A minimum above fontSize was lowered to it, so size 14 with minimum 20 skips the search and
    // stays 14.
    if (size > smallest && !fits(size)) {
        int32_t low = smallest, high = size;  // low: taken at worst; high: does not fit
        // For 40 down to 20 where 32 is the largest that fits: 30 fits, 35 fails, 32 fits, 33
        // fails, leaving 32.
        while (high - low > 1) {
            const int32_t mid = low + (high - low) / 2;
            (fits(mid) ? low : high) = mid;
        }
        size = low;
    }
    // The values follow the member order of FitKey, so a new field must be added in both places
    // and in FitKeyMatches.
    fitKey_ = FitKey{text,      supportRichText, font,        fontSize,           resizeTextMinSize,
                     box.width, box.height,      lineSpacing, horizontalOverflow, verticalOverflow,
                     metrics};
    fitSize_ = size;
    return size;
}

bool Text::FitKeyMatches(const FitKey& key, const Rect& box, const TextMetrics* metrics) const {
    return key.source == text && key.rich == supportRichText && key.font == font &&
           key.fontSize == fontSize && key.minSize == resizeTextMinSize && key.width == box.width &&
           key.height == box.height && key.lineSpacing == lineSpacing &&
           key.horizontal == horizontalOverflow && key.vertical == verticalOverflow && key.metrics == metrics;
}

float Text::preferredWidth() const {
    // Without wrapping only written newlines break lines, and the width argument goes unused.
    return Measure(fontSize, false, 0).width;
}

float Text::preferredHeight() const {
    const RectTransform* rt = rectTransform();
    // Wrapping uses the rectangle's present width, so the width has to be settled before this
    // height means anything.
    const bool wrap = horizontalOverflow == HorizontalWrapMode::Wrap && rt;
    return Measure(fontSize, wrap, wrap ? RectLayout::GetRect(*rt).width : 0).height;
}

}  // namespace engine
