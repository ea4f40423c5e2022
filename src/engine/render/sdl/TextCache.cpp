/*
 * Turns texts and emoji into SDL textures and keeps them between frames. Get builds a key from the
 * font and the text and rasterises on a miss. Emoji goes through two stores: StrikeOf holds the
 * cropped float picture of an emoji, and Make resamples it into a texture per size step. Both
 * lookups stamp their entry with the current frame number, which EndFrame compares to decide what
 * to drop before it advances the number. The cache owns its textures, so callers must not destroy
 * them or hold them past EndFrame or Clear.
 */
#include "engine/render/sdl/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/base/Log.h"
#include "engine/ui/TextMetrics.h"

namespace engine::sdl {

namespace {

// One source sample and its share of a destination sample. The weights of one destination sample
// add up to 1, so flat areas keep their value.
struct ResampleTap {
    int32_t index;
    float weight;
};

// Along one axis: the source samples each destination sample is made of. Shrinking averages the
// source pixels a destination pixel covers (no pixel skipped, so thin lines and edges survive);
// growing interpolates between the two nearest.
std::vector<std::vector<ResampleTap>> ResampleTaps(int32_t from, int32_t to) {
    // Both sizes must be at least 1: `to` divides the step, and from - 1 is the upper bound of the
    // clamps.
    std::vector<std::vector<ResampleTap>> taps(static_cast<size_t>(to));
    const float step = static_cast<float>(from) / static_cast<float>(to);
    for (int32_t x = 0; x < to; ++x) {
        auto& out = taps[static_cast<size_t>(x)];
        if (step >= 1) {
            // The destination sample covers the source span [a, b). Shrinking 5 to 2 gives a step
            // of 2.5: sample 0 covers 0 to 2.5 and takes pixels 0, 1 and 2 with weights 0.4, 0.4
            // and 0.2.
            const float a = static_cast<float>(x) * step, b = a + step;
            for (auto i = static_cast<int32_t>(a); i < from && static_cast<float>(i) < b; ++i) {
                const float overlap =
                    std::min(b, static_cast<float>(i + 1)) - std::max(a, static_cast<float>(i));
                if (overlap > 0) out.push_back({i, overlap / step});
            }
        } else {
            // The half-pixel terms line up pixel centres rather than left edges. Growing 2 to 4,
            // sample 1 lies at 1.5 * 0.5 - 0.5 = 0.25, so it takes 0.75 of pixel 0 and 0.25 of
            // pixel 1.
            const float c = (static_cast<float>(x) + 0.5f) * step - 0.5f;
            const float base = std::floor(c);
            const float f = c - base;
            const auto i = static_cast<int32_t>(base);
            // At the borders a neighbour falls outside and is clamped to the edge pixel. Both taps
            // may then name the same pixel, and their weights still add up to 1.
            out.push_back({std::clamp(i, 0, from - 1), 1 - f});
            out.push_back({std::clamp(i + 1, 0, from - 1), f});
        }
    }
    return taps;
}

// Premultiplied RGBA floats, `width` x `height`, to `toWidth` x `toHeight`.
std::vector<float> ResampleRgba(const std::vector<float>& src, int32_t width, int32_t height, int32_t toWidth,
                                int32_t toHeight) {
    // The two axes are independent, so the picture is resampled along x into `wide` (new width,
    // old height) and then along y. That costs the taps of a row plus those of a column per pixel,
    // not their product.
    const auto columns = ResampleTaps(width, toWidth);
    const auto rows = ResampleTaps(height, toHeight);
    std::vector<float> wide(static_cast<size_t>(toWidth * height) * 4, 0.0f);
    for (int32_t y = 0; y < height; ++y)
        for (int32_t x = 0; x < toWidth; ++x) {
            float* out = &wide[static_cast<size_t>(y * toWidth + x) * 4];
            for (const ResampleTap& t : columns[static_cast<size_t>(x)]) {
                const float* in = &src[static_cast<size_t>(y * width + t.index) * 4];
                for (int k = 0; k < 4; ++k)
                    out[k] += in[k] * t.weight;
            }
        }
    std::vector<float> dst(static_cast<size_t>(toWidth * toHeight) * 4, 0.0f);
    for (int32_t y = 0; y < toHeight; ++y)
        for (const ResampleTap& t : rows[static_cast<size_t>(y)])
            for (int32_t x = 0; x < toWidth; ++x) {
                const float* in = &wide[static_cast<size_t>(t.index * toWidth + x) * 4];
                float* out = &dst[static_cast<size_t>(y * toWidth + x) * 4];
                for (int k = 0; k < 4; ++k)
                    out[k] += in[k] * t.weight;
            }
    return dst;
}

// The clamp comes before the conversion because dividing the alpha back out can land slightly
// above 1, which would wrap round in a byte.
Uint8 ToByte(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

// SDL frees a renderer's textures along with the renderer, so the cache has to be destroyed while
// its renderer still exists.
TextCache::~TextCache() {
    Clear();
}

void TextCache::Release(Entry& entry) {
    if (entry.texture) SDL_DestroyTexture(entry.texture);
    entry.texture = nullptr;
}

// Empties the three stores but leaves the frame number and the counters running. Afterwards
// everything is made again on demand.
void TextCache::Clear() {
    for (auto* map : {&entries_, &emoji_}) {
        for (auto& [key, entry] : *map)
            Release(entry);
        map->clear();
    }
    strikes_.clear();
}

// The reference points into the map. Adding other texts does not move it, but EndFrame or Clear
// may end it.
const TextCache::Entry& TextCache::Get(std::string_view text, FontKey font) {
    const uint32_t packed = font.Packed();
    // The font goes first as a fixed number of raw bytes, so font and text cannot run into each
    // other. key_ is a member so that a lookup can reuse its buffer.
    key_.assign(reinterpret_cast<const char*>(&packed), sizeof packed);
    key_.append(text);
    auto [it, inserted] = entries_.try_emplace(key_);
    Entry& entry = it->second;
    entry.lastUsed = frame_;
    // A failed or blank text is a hit too: its entry without a texture is returned and not tried
    // again until it is dropped.
    if (!inserted) return entry;

    ++rasterized_;
    // Empty and all-space texts have nothing visible, so they keep the null texture and zero size.
    // They still count in rasterized_.
    if (text.find_first_not_of(' ') == std::string_view::npos) return entry;
    TTF_Font* ttf = fonts_.Font(font);
    if (!ttf) return entry;
    // SDL_ttf needs a terminated string, which a view does not promise.
    const std::string owned(text);
    SDL_Surface* surface = TTF_RenderUTF8_Blended(ttf, owned.c_str(), SDL_Color{255, 255, 255, 255});
    if (!surface) {
        log::Warning("fonts: cannot draw a text: {}", TTF_GetError());
        return entry;
    }
    entry.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    entry.width = surface->w;
    entry.height = surface->h;
    SDL_FreeSurface(surface);
    if (entry.texture) SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
    return entry;
}

// The entry is stored before anything is drawn, so an emoji that cannot be drawn leaves an empty
// strike behind and is not tried again until Clear. Callers recognise it by its empty rgba.
const TextCache::Strike& TextCache::StrikeOf(std::string_view emoji) {
    auto [it, inserted] = strikes_.try_emplace(std::string(emoji));
    Strike& strike = it->second;
    if (!inserted) return strike;
    ++strikesMade_;

    TTF_Font* font = fonts_.EmojiFont();
    const std::vector<uint32_t> cps = TextMetrics::Decode(emoji);
    // Checks the first code point alone; the ones after it in a sequence may be joiners or
    // modifiers.
    if (!font || cps.empty() || !TTF_GlyphIsProvided32(font, cps.front())) return strike;
    SDL_Surface* drawn = TTF_RenderUTF8_Blended(font, it->first.c_str(), SDL_Color{255, 255, 255, 255});
    if (!drawn) {
        log::Warning("fonts: cannot draw the emoji '{}': {}", emoji, TTF_GetError());
        return strike;
    }
    // RGBA32 puts red, green, blue and alpha in that byte order on any machine, which the p[0] to
    // p[3] reads below rely on.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(drawn, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(drawn);
    if (!rgba) return strike;
    // The font leaves room around the picture: only its visible pixels are fitted to a box.
    const auto* pixels = static_cast<const Uint8*>(rgba->pixels);
    // Rows are stepped by pitch, since SDL may pad them beyond width * 4 bytes.
    const auto at = [&](int32_t x, int32_t y) { return pixels + y * rgba->pitch + x * 4; };
    // The box starts inside out, so the first visible pixel sets all four sides. A picture with
    // none leaves x1 at -1 and the strike empty.
    int32_t x0 = rgba->w, y0 = rgba->h, x1 = -1, y1 = -1;
    for (int32_t y = 0; y < rgba->h; ++y)
        for (int32_t x = 0; x < rgba->w; ++x)
            if (at(x, y)[3] > 0) {
                x0 = std::min(x0, x), x1 = std::max(x1, x);
                y0 = std::min(y0, y), y1 = std::max(y1, y);
            }
    if (x1 >= x0) {
        strike.width = x1 - x0 + 1;
        strike.height = y1 - y0 + 1;
        strike.rgba.resize(static_cast<size_t>(strike.width * strike.height) * 4);
        float* out = strike.rgba.data();
        for (int32_t y = y0; y <= y1; ++y)
            for (int32_t x = x0; x <= x1; ++x, out += 4) {
                const Uint8* p = at(x, y);
                // Colours are multiplied by alpha before any averaging; otherwise the colours of
                // invisible pixels would bleed into the resampled edges.
                const float a = static_cast<float>(p[3]) / 255.0f;
                for (int k = 0; k < 3; ++k)
                    out[k] = static_cast<float>(p[k]) / 255.0f * a;
                out[3] = a;
            }
    }
    SDL_FreeSurface(rgba);
    return strike;
}

// Returns a copy, because the drawn size belongs to this call while the texture is shared by all
// sizes within the same step.
TextCache::Entry TextCache::Emoji(std::string_view emoji, int32_t boxWidth, int32_t boxHeight) {
    boxWidth = std::max(boxWidth, 1);
    boxHeight = std::max(boxHeight, 1);
    const Strike& strike = StrikeOf(emoji);
    if (strike.rgba.empty()) return {};
    const float sw = static_cast<float>(strike.width), sh = static_cast<float>(strike.height);
    const float scale = std::min(static_cast<float>(boxWidth) / sw, static_cast<float>(boxHeight) / sh);
    Entry fitted;
    // A 136 x 128 strike in a 40 x 40 box has scale 0.294 and becomes 40 x 38. The clamp keeps a
    // very thin emoji at least a pixel wide and rounding inside the box.
    fitted.width = std::clamp(static_cast<int32_t>(std::lround(sw * scale)), 1, boxWidth);
    fitted.height = std::clamp(static_cast<int32_t>(std::lround(sh * scale)), 1, boxHeight);

    // Made at the next size step up and scaled down when drawn, so a zoom or a page scaling in
    // reuses a few pictures instead of resampling one per frame.
    const float longest = std::max(1.0f, std::max(sw, sh) * scale);
    // For a longest side of 40, log2 is 5.32, times 8 is 42.6, so the level is 43 and the
    // texture's longest side 2^(43/8), about 41. The small subtraction keeps an exact step such as
    // 64 (level 48) from slipping to the next through float error.
    const auto level = static_cast<int32_t>(std::ceil(std::log2(longest) * kEmojiStepsPerOctave - 1e-4f));
    key_.assign(emoji);
    // The zero byte separates the emoji from the level, which matters for emoji that contain
    // digits.
    key_ += '\0';
    key_ += std::to_string(level);
    auto [it, inserted] = emoji_.try_emplace(key_);
    Entry& entry = it->second;
    entry.lastUsed = frame_;
    if (inserted) Make(entry, strike, std::exp2(static_cast<float>(level) / kEmojiStepsPerOctave));
    fitted.texture = entry.texture;
    fitted.lastUsed = entry.lastUsed;
    return fitted;
}

// Scales the strike so that its longer side is `longest` pixels. The entry's size is set last, so
// it stays zero when no texture can be created.
void TextCache::Make(Entry& entry, const Strike& strike, float longest) {
    ++rasterized_;
    const float sw = static_cast<float>(strike.width), sh = static_cast<float>(strike.height);
    const float scale = longest / std::max(sw, sh);
    const int32_t w = std::max(1, static_cast<int32_t>(std::lround(sw * scale)));
    const int32_t h = std::max(1, static_cast<int32_t>(std::lround(sh * scale)));
    const std::vector<float> fitted = ResampleRgba(strike.rgba, strike.width, strike.height, w, h);
    std::vector<Uint32> argb(static_cast<size_t>(w * h));
    for (size_t i = 0; i < argb.size(); ++i) {
        const float* p = &fitted[i * 4];
        const float a = p[3];
        // SDL's blend mode multiplies by alpha itself, so it is divided out again here.
        // Premultiplied red 0.5 at alpha 0.5 becomes red 255, alpha 128. Nearly transparent pixels
        // become black instead of dividing by almost nothing.
        const float unpremultiply = a > 1e-6f ? 1 / a : 0;
        argb[i] = (static_cast<Uint32>(ToByte(a)) << 24) |
                  (static_cast<Uint32>(ToByte(p[0] * unpremultiply)) << 16) |
                  (static_cast<Uint32>(ToByte(p[1] * unpremultiply)) << 8) | ToByte(p[2] * unpremultiply);
    }
    entry.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, w, h);
    if (!entry.texture) return;
    SDL_UpdateTexture(entry.texture, nullptr, argb.data(), w * 4);
    SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
    entry.width = w;
    entry.height = h;
}

// The texture must be released before the erase, since Entry does not free it itself.
void TextCache::DropUnused(std::unordered_map<std::string, Entry>& map, int64_t oldest) {
    for (auto it = map.begin(); it != map.end();) {
        if (it->second.lastUsed < oldest) {
            Release(it->second);
            it = map.erase(it);
        } else {
            ++it;
        }
    }
}

void TextCache::EndFrame() {
    // At frame 200 an entry last used in frame 80 stays and one from frame 79 goes. Above
    // kMaxEntries just this frame's entries stay, so a single busy frame may still exceed the
    // limit. Each map is judged by its own size.
    const auto oldest = [this](size_t size) { return size > kMaxEntries ? frame_ : frame_ - kKeepFrames; };
    DropUnused(entries_, oldest(entries_.size()));
    DropUnused(emoji_, oldest(emoji_.size()));
    ++frame_;
}

}  // namespace engine::sdl
