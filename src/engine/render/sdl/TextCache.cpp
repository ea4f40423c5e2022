#include "engine/render/sdl/TextCache.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstring>

#include "engine/base/Log.h"

namespace engine::sdl {

TextCache::~TextCache() {
    Clear();
}

void TextCache::Release(Entry& entry) {
    if (entry.texture) SDL_DestroyTexture(entry.texture);
    entry.texture = nullptr;
}

void TextCache::Clear() {
    for (auto& [key, entry] : entries_)
        Release(entry);
    entries_.clear();
}

const TextCache::Entry& TextCache::Get(std::string_view text, FontKey font) {
    const uint32_t packed = font.Packed();
    key_.assign(reinterpret_cast<const char*>(&packed), sizeof packed);
    key_.append(text);
    auto [it, inserted] = entries_.try_emplace(key_);
    Entry& entry = it->second;
    entry.lastUsed = frame_;
    if (!inserted) return entry;

    ++rasterized_;
    if (text.find_first_not_of(' ') == std::string_view::npos) return entry;
    TTF_Font* ttf = fonts_.Font(font);
    if (!ttf) return entry;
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

void TextCache::EndFrame() {
    const int64_t oldest = entries_.size() > kMaxEntries ? frame_ : frame_ - kKeepFrames;
    for (auto it = entries_.begin(); it != entries_.end();) {
        if (it->second.lastUsed < oldest) {
            Release(it->second);
            it = entries_.erase(it);
        } else {
            ++it;
        }
    }
    ++frame_;
}

}  // namespace engine::sdl
