#pragma once
// How much room text takes. The estimate here gives every glyph a fixed advance (half the font
// size, a whole one for wide scripts such as Chinese, Japanese and Korean) and lines 1.2 font sizes
// apart; the window backend replaces it with its fonts' real metrics (UISystem::SetTextMetrics).

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct TextStyle {
    std::string_view font;
    int32_t fontSize = 14;
    bool bold = false;
    bool italic = false;
};

class TextMetrics {
  public:
    virtual ~TextMetrics() = default;
    // How far one glyph moves the pen.
    virtual float Advance(uint32_t codePoint, const TextStyle& style) const;
    // Width of one line: the sum of its glyphs' advances (line breaks count for nothing).
    float LineWidth(std::string_view utf8, const TextStyle& style) const;
    // Distance between two lines at line spacing 1.
    virtual float LineHeight(const TextStyle& style) const;

    // Code points of UTF-8 text; a broken sequence counts as one U+FFFD per byte.
    static std::vector<uint32_t> Decode(std::string_view utf8);
    // Wide glyphs (CJK and the like): a line may break before any of them.
    static bool IsWide(uint32_t codePoint);
};

}  // namespace engine
