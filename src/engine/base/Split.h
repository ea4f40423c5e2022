#pragma once
// A text cut at every separator, empty parts kept ("a,,b" gives three parts, "" one).

#include <string>
#include <string_view>
#include <vector>

namespace engine {

inline std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    for (;;) {
        const size_t at = text.find(separator);
        parts.emplace_back(text.substr(0, at));
        if (at == std::string_view::npos) return parts;
        text.remove_prefix(at + 1);
    }
}

}  // namespace engine
