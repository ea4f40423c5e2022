#include "engine/ui/Text.h"

#include <algorithm>

#include "engine/base/Utf8.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/RectLayout.h"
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

// Lines of the text when broken to fit `maxWidth`: after the last space, or before or after a wide
// glyph, or, for a word longer than the line, anywhere.
int WrappedLines(const std::vector<uint32_t>& cps, const std::vector<float>& advances, float maxWidth) {
    int lines = 1;
    float width = 0;
    size_t start = 0;
    size_t breakAfter = SIZE_MAX;  // last index a line may end after
    for (size_t i = 0; i < cps.size(); ++i) {
        if (cps[i] == '\n') {
            ++lines;
            width = 0;
            start = i + 1;
            breakAfter = SIZE_MAX;
            continue;
        }
        if (cps[i] == ' ') {
            // Spaces hang past the edge; a line may end after them.
            width += advances[i];
            breakAfter = i;
            continue;
        }
        if (TextMetrics::IsWide(cps[i]) && i > start) breakAfter = i - 1;
        if (width + advances[i] > maxWidth && i > start) {
            ++lines;
            start = (breakAfter != SIZE_MAX && breakAfter >= start) ? breakAfter + 1 : i;
            width = 0;
            for (size_t k = start; k < i; ++k)
                width += advances[k];
            breakAfter = SIZE_MAX;
        }
        width += advances[i];
        if (TextMetrics::IsWide(cps[i])) breakAfter = i;
    }
    return lines;
}

std::string Encode(uint32_t cp) {
    std::string out;
    AppendUtf8(out, static_cast<char32_t>(cp));
    return out;
}

}  // namespace

Text::Text() : Graphic(GraphicKind::Text) {
    color = Color{0.19607843f, 0.19607843f, 0.19607843f, 1};
}

const std::vector<TextRun>& Text::runs() const {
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

float Text::preferredWidth() const {
    const TextMetrics& metrics = UISystem::Get().textMetrics();
    const TextStyle style{font, fontSize};
    const std::string shown = visibleText();
    float widest = 0;
    size_t start = 0;
    while (start <= shown.size()) {
        size_t end = shown.find('\n', start);
        if (end == std::string::npos) end = shown.size();
        widest =
            std::max(widest, metrics.LineWidth(std::string_view(shown).substr(start, end - start), style));
        start = end + 1;
    }
    return widest;
}

float Text::preferredHeight() const {
    const TextMetrics& metrics = UISystem::Get().textMetrics();
    const TextStyle style{font, fontSize};
    const std::vector<uint32_t> cps = TextMetrics::Decode(visibleText());
    int lines = 1;
    const RectTransform* rt = rectTransform();
    if (horizontalOverflow == HorizontalWrapMode::Wrap && rt) {
        std::vector<float> advances;
        advances.reserve(cps.size());
        for (uint32_t cp : cps)
            advances.push_back(cp == '\n' ? 0 : metrics.LineWidth(Encode(cp), style));
        lines = WrappedLines(cps, advances, RectLayout::GetRect(*rt).width);
    } else {
        lines += static_cast<int>(std::count(cps.begin(), cps.end(), static_cast<uint32_t>('\n')));
    }
    return static_cast<float>(lines) * metrics.LineHeight(style) * lineSpacing;
}

}  // namespace engine
