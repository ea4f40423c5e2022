/*
 * Reads a JSON list into sprites and files each one's position in the list under its name, which
 * is how Find gets from a name to a sprite. A bad entry is skipped and a bad document gives an
 * empty atlas, so Parse returns an atlas in either case.
 */
#include "engine/assets/SpriteAtlas.h"

#include "engine/base/Log.h"

namespace engine {

std::shared_ptr<SpriteAtlas> SpriteAtlas::Parse(const Json& json, std::string name,
                                                const std::string& source) {
    auto atlas = std::make_shared<SpriteAtlas>();
    atlas->name_ = std::move(name);
    auto list = json.is_object() ? json.find("sprites") : json.end();
    if (!json.is_object() || list == json.end() || !list->is_array()) {
        log::Error("{}: /sprites: an array of sprites is expected", source);
        return atlas;
    }
    // The codecs take a context, but those for strings, vectors and colours do not use it.
    ReadContext none(false);
    for (size_t i = 0; i < list->size(); ++i) {
        const Json& entry = (*list)[i];
        Sprite sprite;
        // Size and colour may be absent and then keep their defaults; one that is present but
        // malformed rejects the entire entry.
        const bool ok =
            entry.is_object() && entry.contains("name") &&
            FieldCodec<std::string>::Read(entry["name"], sprite.name, none) &&
            (!entry.contains("size") || FieldCodec<Vector2>::Read(entry["size"], sprite.size, none)) &&
            (!entry.contains("color") || FieldCodec<Color>::Read(entry["color"], sprite.color, none));
        if (!ok) {
            log::Error(
                "{}: /sprites/{}: a sprite needs a \"name\", a \"size\" [w, h] and a \"color\" [r, g, b, a]",
                source, i);
            continue;
        }
        if (atlas->index_.count(sprite.name)) {
            log::Error("{}: /sprites/{}: sprite '{}' is listed twice", source, i, sprite.name);
            continue;
        }
        // The list's size before the push is the new sprite's position, and the name is copied
        // before the sprite is moved.
        atlas->index_.emplace(sprite.name, atlas->sprites_.size());
        atlas->sprites_.push_back(std::move(sprite));
    }
    return atlas;
}

const Sprite* SpriteAtlas::Find(std::string_view name) const {
    auto it = index_.find(std::string(name));
    return it == index_.end() ? nullptr : &sprites_[it->second];
}

}  // namespace engine
