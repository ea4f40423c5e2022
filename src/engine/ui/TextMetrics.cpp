/*
 * Decodes UTF-8 and estimates text sizes from the font size alone, ignoring font name, bold and
 * italic. LineWidth sums Advance over the decoded text, so an overridden Advance changes it too.
 */
#include "engine/ui/TextMetrics.h"

namespace engine {

std::vector<uint32_t> TextMetrics::Decode(std::string_view s) {
    std::vector<uint32_t> out;
    // Each code point uses at least one byte, so the byte count is enough room.
    out.reserve(s.size());
    for (size_t i = 0; i < s.size();) {
        const auto b = static_cast<unsigned char>(s[i]);
        int extra = b < 0x80 ? 0 : (b >> 5) == 0x6 ? 1 : (b >> 4) == 0xE ? 2 : (b >> 3) == 0x1E ? 3 : -1;
        uint32_t cp = extra == 0 ? b : extra == 1 ? (b & 0x1F) : extra == 2 ? (b & 0x0F) : (b & 0x07);
        // The last continuation byte must lie inside the string, which keeps the loop below in
        // bounds.
        bool ok = extra >= 0 && i + static_cast<size_t>(extra) < s.size();
        for (int k = 1; ok && k <= extra; ++k) {
            const auto c = static_cast<unsigned char>(s[i + static_cast<size_t>(k)]);
            if ((c & 0xC0) != 0x80) ok = false;
            cp = (cp << 6) | (c & 0x3F);
        }
        if (!ok) {
            out.push_back(0xFFFD);
            // Only one byte is skipped, so valid text after a broken sequence survives: E3 81 41
            // gives U+FFFD twice, then 'A'.
            ++i;
            continue;
        }
        out.push_back(cp);
        i += static_cast<size_t>(extra) + 1;
    }
    return out;
}

bool TextMetrics::IsWide(uint32_t cp) {
    return (cp >= 0x1100 && cp <= 0x115F) || (cp >= 0x2E80 && cp <= 0xA4CF) ||
           (cp >= 0xAC00 && cp <= 0xD7A3) || (cp >= 0xF900 && cp <= 0xFAFF) ||
           (cp >= 0xFE30 && cp <= 0xFE4F) || (cp >= 0xFF00 && cp <= 0xFF60) ||
           (cp >= 0xFFE0 && cp <= 0xFFE6) || (cp >= 0x20000 && cp <= 0x3FFFD);
}

float TextMetrics::Advance(uint32_t cp, const TextStyle& style) const {
    // At size 20 a Latin letter advances 10 and a wide character 20.
    return (IsWide(cp) ? 1.0f : 0.5f) * static_cast<float>(style.fontSize);
}

float TextMetrics::LineWidth(std::string_view utf8, const TextStyle& style) const {
    float width = 0;
    for (uint32_t cp : Decode(utf8))
        if (cp != '\n' && cp != '\r') width += Advance(cp, style);
    return width;
}

float TextMetrics::LineHeight(const TextStyle& style) const {
    return 1.2f * static_cast<float>(style.fontSize);
}

}  // namespace engine
