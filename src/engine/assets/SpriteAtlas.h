#pragma once
// A sprite atlas: the names of its sprites, each with a size and a colour to draw it with.
// File form (assets/UIAtlas/<name>.json):
//   { "sprites": [ { "name": "h_guide_hand", "size": [64, 64], "color": [1, 0.8, 0.2, 1] } ] }

#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/assets/FieldCodec.h"
#include "engine/base/Math.h"

namespace engine {

struct Sprite {
    std::string name;
    Vector2 size{0, 0};
    Color color;
};

class SpriteAtlas {
  public:
    // Bad entries are logged as "<source>: <JSON path>: <what>" and left out.
    static std::shared_ptr<SpriteAtlas> Parse(const Json& json, std::string name, const std::string& source);

    const std::string& name() const { return name_; }
    const std::vector<Sprite>& sprites() const { return sprites_; }
    // The sprite of that name, or nullptr.
    const Sprite* Find(std::string_view name) const;

  private:
    std::string name_;
    std::vector<Sprite> sprites_;
    std::unordered_map<std::string, size_t> index_;
};

}  // namespace engine
