/*
 * Turns hex text into bytes and bytes back into hex text, so that tests can state binary data
 * readably and compare it as strings.
 */
#pragma once
// Byte helpers shared by the codec tests.

#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace codec_test {

// "06 00 61" -> {0x06, 0x00, 0x61}
inline std::vector<uint8_t> Hex(std::string_view text) {
    std::vector<uint8_t> out;
    std::istringstream in{std::string(text)};
    std::string byte;
    // Extraction skips runs of whitespace, so callers may put wider gaps between fields.
    while (in >> byte)
        out.push_back(static_cast<uint8_t>(std::stoul(byte, nullptr, 16)));
    return out;
}

inline std::string ToHex(const std::vector<uint8_t>& bytes) {
    static const char* digits = "0123456789ABCDEF";
    std::string out;
    for (uint8_t b : bytes) {
        if (!out.empty()) out += ' ';
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out;
}

}  // namespace codec_test
