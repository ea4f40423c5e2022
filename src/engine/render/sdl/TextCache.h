#pragma once
// Rasterised texts: one white texture per piece of text, font and pixel size, tinted when drawn, so
// that a text that does not change is rasterised once; and emoji, made at size steps an eighth of
// an octave apart (the emoji font has one bitmap size, scaled down here with an area filter, which
// the renderer's own scaling is not; the renderer only scales the last few percent). Textures not
// used for a while are dropped at the end of a frame; the emoji as the font draws them are kept
// for the cache's life (the glyph table bounds how many there are).

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/render/sdl/FontLibrary.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine::sdl {

class TextCache {
  public:
    static constexpr int64_t kKeepFrames = 120;
    static constexpr size_t kMaxEntries = 4096;
    static constexpr float kEmojiStepsPerOctave = 8;

    struct Entry {
        SDL_Texture* texture = nullptr;  // nullptr: nothing to draw (blank text, missing font)
        int32_t width = 0;
        int32_t height = 0;
        int64_t lastUsed = 0;
    };

    TextCache(SDL_Renderer* renderer, const FontLibrary& fonts) : renderer_(renderer), fonts_(fonts) {}
    ~TextCache();
    TextCache(const TextCache&) = delete;
    TextCache& operator=(const TextCache&) = delete;

    // The texture of the text in that font (its size in pixels), rasterised on first use.
    const Entry& Get(std::string_view text, FontKey font);
    // The emoji fitted into a box of that size in pixels, keeping its aspect: the entry gives the
    // size to draw it at, its texture is that of the size step just above, made on first use. No
    // texture when the emoji font is missing or lacks the emoji.
    Entry Emoji(std::string_view emoji, int32_t boxWidth, int32_t boxHeight);
    // Drops what was not used in the last kKeepFrames frames (all but this frame's when over
    // kMaxEntries), then starts the next frame.
    void EndFrame();
    void Clear();

    int64_t rasterized() const { return rasterized_; }
    size_t size() const { return entries_.size(); }
    size_t emojiCount() const { return emoji_.size(); }
    int64_t strikesMade() const { return strikesMade_; }

  private:
    // An emoji as the font draws it, cropped to its visible pixels: premultiplied RGBA floats.
    struct Strike {
        std::vector<float> rgba;
        int32_t width = 0;
        int32_t height = 0;
    };

    void Release(Entry& entry);
    const Strike& StrikeOf(std::string_view emoji);
    void Make(Entry& entry, const Strike& strike, float longest);
    void DropUnused(std::unordered_map<std::string, Entry>& map, int64_t oldest);

    SDL_Renderer* renderer_;
    const FontLibrary& fonts_;
    std::unordered_map<std::string, Entry> entries_;
    std::unordered_map<std::string, Entry> emoji_;
    std::unordered_map<std::string, Strike> strikes_;
    std::string key_;
    int64_t frame_ = 0;
    int64_t rasterized_ = 0;
    int64_t strikesMade_ = 0;
};

}  // namespace engine::sdl
