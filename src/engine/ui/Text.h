#pragma once
// A text label: the text as written (rich-text tags kept), its font, size, colour, alignment,
// wrapping and line spacing. runs() gives the text split into styled runs for drawing; the
// preferred size is measured with the engine's text metrics.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/EnumNames.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutInput.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/RichText.h"
#include "engine/ui/TextAnchor.h"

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

    // The text in styled runs: parsed markup when rich text is on and the markup is sound,
    // otherwise one run of the text as written.
    const std::vector<TextRun>& runs() const;
    // What is shown, without markup.
    std::string visibleText() const;

    // Width of the longest line; height of the lines wrapped to the current width.
    float preferredWidth() const override;
    float preferredHeight() const override;
    const ILayoutElement* AsLayoutElement() const override { return this; }

    float minWidth() const override { return 0; }
    float flexibleWidth() const override { return -1; }
    float minHeight() const override { return 0; }
    float flexibleHeight() const override { return -1; }

  private:
    struct Cache {
        std::string source;
        bool rich = true;
        bool valid = false;
        std::vector<TextRun> runs;
    };
    mutable Cache cache_;
};

}  // namespace engine
