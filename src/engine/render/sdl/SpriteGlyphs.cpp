#include "engine/render/sdl/SpriteGlyphs.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "engine/base/Log.h"
#include "engine/ui/TextMetrics.h"

namespace engine::sdl {

namespace {

constexpr uint32_t kReplacement = 0xFFFD;

struct GlyphToken {
    std::string text;
    bool quoted = false;
};

bool IsBlank(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

// Fields apart by blanks; a field in double quotes may hold blanks. False: an unclosed quote.
bool SplitGlyphLine(std::string_view line, std::vector<GlyphToken>& out) {
    out.clear();
    size_t i = 0;
    while (i < line.size()) {
        if (IsBlank(line[i])) {
            ++i;
            continue;
        }
        GlyphToken token;
        if (line[i] == '"') {
            const size_t close = line.find('"', i + 1);
            if (close == std::string_view::npos) return false;
            token.text = std::string(line.substr(i + 1, close - i - 1));
            token.quoted = true;
            i = close + 1;
        } else {
            const size_t start = i;
            while (i < line.size() && !IsBlank(line[i]))
                ++i;
            token.text = std::string(line.substr(start, i - start));
        }
        out.push_back(std::move(token));
    }
    return true;
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// #rrggbb or #rrggbbaa.
std::optional<Color> ParseHexColor(std::string_view s) {
    if ((s.size() != 7 && s.size() != 9) || s[0] != '#') return std::nullopt;
    float channels[4] = {1, 1, 1, 1};
    for (size_t c = 0; c * 2 + 1 < s.size(); ++c) {
        const int hi = HexDigit(s[1 + c * 2]), lo = HexDigit(s[2 + c * 2]);
        if (hi < 0 || lo < 0) return std::nullopt;
        channels[c] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

// Empty when the glyph is good, else what is wrong with it.
std::string CheckGlyph(const GlyphToken& token, SpriteGlyph& glyph) {
    if (!token.quoted && token.text == "-") return {};
    const std::vector<uint32_t> cps = TextMetrics::Decode(token.text);
    if (cps.empty()) return "the glyph is empty (write - for none)";
    if (std::find(cps.begin(), cps.end(), kReplacement) != cps.end()) return "the glyph is not valid UTF-8";
    if (token.quoted) {
        if (cps.size() > SpriteGlyphs::kMaxTextCodePoints)
            return "the text glyph is longer than " + std::to_string(SpriteGlyphs::kMaxTextCodePoints) +
                   " characters";
        glyph.kind = SpriteGlyph::Kind::Text;
    } else {
        if (cps.front() < 0x80) return "a text glyph is written in double quotes";
        if (cps.size() > SpriteGlyphs::kMaxEmojiCodePoints) return "the emoji is too long";
        glyph.kind = SpriteGlyph::Kind::Emoji;
    }
    glyph.glyph = token.text;
    return {};
}

// Empty when the line is good (the entry filled in), else what is wrong with it.
std::string ParseGlyphLine(const std::vector<GlyphToken>& fields, SpriteGlyphs::Entry& entry) {
    if (fields.size() < 3) return "expected a name, a glyph and a background";
    if (fields.size() > 4) return "more than four fields";
    const GlyphToken& name = fields[0];
    if (name.quoted || name.text.empty()) return "the sprite name is missing";
    const size_t star = name.text.find('*');
    if (star != std::string::npos && star + 1 != name.text.size())
        return "'*' may only end a name (a prefix)";
    entry.pattern = name.text;
    if (std::string bad = CheckGlyph(fields[1], entry.glyph); !bad.empty()) return bad;
    if (fields[2].text != "none") {
        entry.glyph.background = ParseHexColor(fields[2].text);
        if (fields[2].quoted || !entry.glyph.background)
            return "the background '" + fields[2].text + "' is not #rrggbb, #rrggbbaa or none";
    }
    if (fields.size() == 4) {
        if (entry.glyph.kind != SpriteGlyph::Kind::Text) return "only a text glyph has a text colour";
        const std::optional<Color> color = ParseHexColor(fields[3].text);
        if (!color) return "the text colour '" + fields[3].text + "' is not #rrggbb or #rrggbbaa";
        entry.glyph.textColor = *color;
    }
    if (entry.glyph.kind == SpriteGlyph::Kind::None && !entry.glyph.background)
        return "neither a glyph nor a background";
    return {};
}

bool PatternCovers(std::string_view earlier, std::string_view later) {
    if (!earlier.ends_with('*')) return earlier == later;
    earlier.remove_suffix(1);
    return later.starts_with(earlier);
}

}  // namespace

SpriteGlyphs SpriteGlyphs::Parse(std::string_view text, std::string_view source) {
    SpriteGlyphs table;
    std::vector<GlyphToken> fields;
    int32_t number = 0;
    size_t start = 0;
    while (start <= text.size()) {
        const size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++number;
        const size_t first = line.find_first_not_of(" \t\r");
        if (first == std::string_view::npos || line[first] == '#') continue;

        Entry entry;
        entry.line = number;
        std::string bad = SplitGlyphLine(line, fields) ? ParseGlyphLine(fields, entry) : "an unclosed quote";
        // A line that an earlier one always wins over would never be used: most likely a slip.
        if (bad.empty())
            for (const Entry& earlier : table.entries_)
                if (PatternCovers(earlier.pattern, entry.pattern)) {
                    bad = "'" + earlier.pattern + "' on line " + std::to_string(earlier.line) +
                          " already matches every name this line does";
                    break;
                }
        if (!bad.empty()) {
            log::Error("{}:{}: {}; line left out", source, number, bad);
            continue;
        }
        const size_t index = table.entries_.size();
        if (entry.pattern.ends_with('*'))
            table.prefixes_.push_back(index);
        else
            table.exact_.emplace(entry.pattern, index);
        table.entries_.push_back(std::move(entry));
    }
    return table;
}

SpriteGlyphs SpriteGlyphs::Load(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        log::Warning("sprite glyphs: cannot read '{}'; sprites are drawn as colour blocks", file);
        return {};
    }
    std::ostringstream text;
    text << in.rdbuf();
    return Parse(text.str(), file);
}

const SpriteGlyph* SpriteGlyphs::Find(std::string_view name) const {
    if (name.empty()) return nullptr;
    size_t best = entries_.size();
    if (auto it = exact_.find(name); it != exact_.end()) best = it->second;
    for (size_t index : prefixes_) {
        if (index >= best) break;
        std::string_view prefix = entries_[index].pattern;
        prefix.remove_suffix(1);
        if (name.starts_with(prefix)) {
            best = index;
            break;
        }
    }
    return best < entries_.size() ? &entries_[best].glyph : nullptr;
}

}  // namespace engine::sdl
