#pragma once
// A text label: the text as written (rich-text tags kept), its font, size, colour, alignment,
// wrapping and line spacing. runs() gives the text split into styled runs for drawing; the
// preferred size is measured with the engine's text metrics, lines broken by the shared rule
// (TextWrap). A text too big for its box is drawn smaller (shownFontSize).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/EnumNames.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInput.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/Rect.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextAnchor.h"
#include "engine/ui/TextMetrics.h"

namespace engine {

enum class HorizontalWrapMode { Wrap, Overflow };
const EnumTable<HorizontalWrapMode>& EnumNames(HorizontalWrapMode);
enum class VerticalWrapMode { Truncate, Overflow };
const EnumTable<VerticalWrapMode>& EnumNames(VerticalWrapMode);

class Text final : public Graphic, public ILayoutElement {
  public:
    Text();

    // Writing the text, its size or its markup switch lays the label out again.
    TextString text{*this};
    std::string font;  // empty: the backend's default font
    LayoutInput<int32_t> fontSize{*this, 14};
    TextAnchor alignment = TextAnchor::UpperLeft;
    HorizontalWrapMode horizontalOverflow = HorizontalWrapMode::Wrap;
    VerticalWrapMode verticalOverflow = VerticalWrapMode::Truncate;
    float lineSpacing = 1;
    LayoutInput<bool> supportRichText{*this, true};
    // Best fit: a text that does not fit its box (a word split, or lines below its bottom) is drawn
    // at the largest size from fontSize down to resizeTextMinSize at which it fits; at the minimum
    // it wraps and is cut as usual. On by default, since no label should lose its end to a longer
    // translation. It never grows a text, and layout sizes stay those of fontSize.
    bool resizeTextForBestFit = true;
    int32_t resizeTextMinSize = 20;

    // The text in styled runs: parsed markup when rich text is on and the markup is sound,
    // otherwise one run of the text as written.
    const std::vector<TextRun>& runs() const;
    // What is shown, without markup.
    std::string visibleText() const;

    // The size the text is drawn at: fontSize, or the best fit for its box.
    int32_t shownFontSize() const;

    // Width of the longest line; height of the lines wrapped to the current width.
    float preferredWidth() const override;
    float preferredHeight() const override;
    const ILayoutElement* AsLayoutElement() const override { return this; }

    float minWidth() const override { return 0; }
    float flexibleWidth() const override { return -1; }
    float minHeight() const override { return 0; }
    float flexibleHeight() const override { return -1; }

    // The text laid out at a font size (rich-text sizes kept) and, with `wrap`, broken to `width`.
    struct Extent {
        float width = 0;   // of the widest line, spaces at its end left out
        float height = 0;  // of all lines
        size_t lines = 0;
        bool splitWord = false;
    };
    Extent Measure(int32_t size, bool wrap, float width) const;

  private:
    // What the best fit depends on, and the size found for it.
    struct FitKey {
        std::string source;
        bool rich = true;
        std::string font;
        int32_t fontSize = 0;
        int32_t minSize = 0;
        float width = 0;
        float height = 0;
        float lineSpacing = 0;
        HorizontalWrapMode horizontal = HorizontalWrapMode::Wrap;
        VerticalWrapMode vertical = VerticalWrapMode::Truncate;
        const TextMetrics* metrics = nullptr;
    };
    // Compared in place: no key is built unless the size is searched again.
    bool FitKeyMatches(const FitKey& key, const Rect& box, const TextMetrics* metrics) const;
    mutable std::optional<FitKey> fitKey_;
    mutable int32_t fitSize_ = 0;

    struct Cache {
        std::string source;
        bool rich = true;
        bool valid = false;
        std::vector<TextRun> runs;
    };
    mutable Cache cache_;
};

}  // namespace engine
