#pragma once
// What the window backend draws for a sprite, there being no art: a glyph (an emoji, or a short
// text) over a background colour, looked up by the sprite's name. The table is game data, one line
// per sprite name or name prefix; the first line that matches a name wins.
//
// File form (assets/UIAtlas/SpriteGlyphs.txt), fields apart by spaces, '#' starts a comment line:
//   <name, or a prefix ending in *>  <glyph>  <background>  [<text colour>]
// where the glyph is an emoji, a text in double quotes ("LV") or - for none, the background is
// #rrggbb, #rrggbbaa or none, and the text colour (text glyphs only, white when left out) is a
// colour of the same form. Bad lines are logged once, when the table is read, and left out.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/base/Math.h"

namespace engine::sdl {

struct SpriteGlyph {
    enum class Kind : uint8_t { None, Emoji, Text };

    Kind kind = Kind::None;
    std::string glyph;                // UTF-8; empty for none
    std::optional<Color> background;  // none: nothing behind the glyph
    Color textColor{1, 1, 1, 1};      // text glyphs only
};

class SpriteGlyphs {
  public:
    // Where the game's table lives under the asset folder.
    static constexpr std::string_view kAssetPath = "UIAtlas/SpriteGlyphs.txt";
    // Longest glyphs, in code points: emoji sequences (skin tones, joined emoji) and short labels.
    static constexpr size_t kMaxEmojiCodePoints = 8;
    static constexpr size_t kMaxTextCodePoints = 4;

    struct Entry {
        std::string pattern;  // a name, or a prefix ending in '*'
        SpriteGlyph glyph;
        int32_t line = 0;
    };

    // Bad lines are logged as "<source>:<line>: <what>" and left out.
    static SpriteGlyphs Parse(std::string_view text, std::string_view source);
    // The table in that file; an empty table (logged) when it cannot be read.
    static SpriteGlyphs Load(const std::string& file);

    // The glyph of the first line matching the sprite's name, or nullptr (then the sprite keeps its
    // plain colour).
    const SpriteGlyph* Find(std::string_view spriteName) const;

    const std::vector<Entry>& entries() const { return entries_; }
    bool empty() const { return entries_.empty(); }

  private:
    // The first line that names a sprite exactly; prefixes are tried in line order and win when they
    // come before it.
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    std::unordered_map<std::string, size_t, NameHash, std::equal_to<>> exact_;
    std::vector<size_t> prefixes_;
    std::vector<Entry> entries_;
};

}  // namespace engine::sdl
