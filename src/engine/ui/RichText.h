#pragma once
// Rich-text markup of texts: <color=#rrggbb> or <color=#rrggbbaa> (also #rgb, #rgba), <b>, <i> and
// <size=n>, closed in reverse order by </color>, </b>, </i>, </size>. A '<' that does not open one of
// these tags is an ordinary character. Text with a bad tag (a wrong value, a closing tag that does
// not match, a tag left open) is not markup at all: ParseRichText gives none and it reads as plain.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"

namespace engine {

// A stretch of text drawn in one style; unset members take the text's own.
struct TextRun {
    std::string text;
    std::optional<Color> color;
    bool bold = false;
    bool italic = false;
    std::optional<int32_t> size;
    friend bool operator==(const TextRun&, const TextRun&) = default;
};

std::optional<std::vector<TextRun>> ParseRichText(std::string_view text);
// "#rgb", "#rgba", "#rrggbb" or "#rrggbbaa".
std::optional<Color> ParseHtmlColor(std::string_view text);

}  // namespace engine
