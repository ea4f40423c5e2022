#pragma once
// Lays a text out in lines: its styled runs split by face, broken to the width by the rule the UI
// kit counts lines with (TextWrap), each line as pieces of one font and colour at their offsets.
// Units are those of the font sizes given (canvas units for UI texts).

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/Math.h"
#include "engine/render/sdl/FontLibrary.h"
#include "engine/ui/RichText.h"

namespace engine::sdl {

struct TextPiece {
    std::string text;
    FontKey font;
    Color color;
    float x = 0;  // from the line's left edge
    float ascent = 0;
};

struct TextLine {
    std::vector<TextPiece> pieces;
    float width = 0;  // without the spaces it ends with
    float height = 0;
    float ascent = 0;
    float top = 0;  // from the block's top
};

struct TextBlock {
    std::vector<TextLine> lines;
    float width = 0;
    float height = 0;
};

class TextLayout {
  public:
    struct Settings {
        int32_t fontSize = 14;
        Color color;
        Color runTint;  // multiplies the colours that rich-text runs set
        bool wrap = false;
        float width = 0;  // the line width to wrap to
        float lineSpacing = 1;
    };

    static TextBlock Layout(const std::vector<TextRun>& runs, const Settings& settings,
                            const FontLibrary& fonts);
};

}  // namespace engine::sdl
