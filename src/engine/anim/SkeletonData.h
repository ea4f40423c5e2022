#pragma once
// The data of a 2D skeletal animation: its named animations and their durations.
// File form (assets/Anim/Skeleton/<name>.json):
//   { "animations": [ { "name": "Idle", "duration": 2.0 }, { "name": "shuohua_01", "duration": 1.2 } ] }

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/FieldCodec.h"

namespace engine {

class SkeletonData {
  public:
    struct Animation {
        std::string name;
        float duration = 0;
    };

    // Bad entries are logged as "<source>: <JSON path>: <what>" and left out.
    static std::shared_ptr<SkeletonData> Parse(const Json& json, std::string path, const std::string& source);

    const std::string& path() const { return path_; }
    const std::vector<Animation>& animations() const { return animations_; }
    // The animation of that name, or nullptr.
    const Animation* FindAnimation(std::string_view name) const;

  private:
    std::string path_;
    std::vector<Animation> animations_;
};

}  // namespace engine
