#pragma once
// The fonts of the window backend: DejaVu Sans for Latin, Greek and Cyrillic text, WenQuanYi Micro
// Hei for Chinese, Japanese and Korean, each opened once per size and style. Every code point is
// drawn with the first face that has it (the CJK face first for wide glyphs). Advances, glyph
// presence and opened fonts are cached. Texts name fonts the backend does not have; they are drawn
// with these faces (logged once per name; the game's art fonts under "Font/" once for all, as
// information). Sprites are drawn with a colour emoji font when there is one (a bitmap font of one
// size, scaled by whoever draws its glyphs).

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

struct _TTF_Font;

namespace engine::sdl {

enum class Face : uint8_t { Latin, Cjk };

struct FontKey {
    Face face = Face::Latin;
    bool bold = false;
    bool italic = false;
    int32_t size = 14;  // pixels (or canvas units when measuring)

    uint32_t Packed() const {
        return (static_cast<uint32_t>(size) << 3) | (face == Face::Cjk ? 4u : 0u) | (bold ? 2u : 0u) |
               (italic ? 1u : 0u);
    }
};

class FontLibrary {
  public:
    static constexpr int32_t kMaxSize = 512;
    static constexpr const char* kEmojiFile = "/usr/share/fonts/truetype/noto/NotoColorEmoji.ttf";
    // The emoji font's only bitmap size; it opens at no other.
    static constexpr int32_t kEmojiStrike = 109;
    // Where the game's own (art) fonts are named from.
    static constexpr std::string_view kArtFontFolder = "Font/";

    // Without the emoji font (one information line) sprites stay colour blocks.
    explicit FontLibrary(std::string emojiFile = kEmojiFile);
    ~FontLibrary();
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;

    // At least one face could be opened.
    bool available() const { return hasLatin_ || hasCjk_; }
    Face FaceFor(uint32_t codePoint) const;
    // The opened font, or nullptr when its face is missing. Sizes are clamped to 1 .. kMaxSize.
    _TTF_Font* Font(FontKey key) const;
    float Advance(FontKey key, uint32_t codePoint) const;
    // Distance between lines: the larger of the two faces', so that it does not depend on the text.
    float LineSkip(int32_t size) const;
    float Ascent(FontKey key) const;
    bool hasEmoji() const { return hasEmoji_; }
    // The emoji font, opened on first use; nullptr without it.
    _TTF_Font* EmojiFont() const;
    // Logs once per font name that the backend does not have (once for all art fonts).
    void CheckFontName(std::string_view name) const;
    size_t openFonts() const { return fonts_.size(); }

  private:
    bool Provides(Face face, uint32_t codePoint) const;

    bool ttf_ = false;
    bool hasLatin_ = false;
    bool hasCjk_ = false;
    std::string emojiFile_;
    mutable bool hasEmoji_ = false;
    mutable _TTF_Font* emoji_ = nullptr;
    mutable std::unordered_map<uint32_t, _TTF_Font*> fonts_;
    mutable std::unordered_map<uint64_t, float> advances_;
    mutable std::unordered_map<uint32_t, Face> faces_;
    mutable std::unordered_map<uint32_t, float> lineSkips_;
    struct NameHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    mutable std::unordered_set<std::string, NameHash, std::equal_to<>> warned_;
    mutable bool artFontNoted_ = false;
};

}  // namespace engine::sdl
