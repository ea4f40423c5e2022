#pragma once
// An animator controller: parameters with their defaults, clips, and layers of states. A state
// plays one clip and is entered, from whatever state its layer is in, as soon as all of its
// conditions hold ("when": parameter = value) and the current state's do not.
//
// File form (assets/Anim/<name>.json):
//   { "parameters": { "Action": 0, "Open": false },
//     "clips": [ { "name": "Npc_02_Walk", "length": 0.8, "loop": true,
//                  "events": [ { "time": 0.4, "function": "AnimatorOverCall", "int": 100 } ] } ],
//     "layers": [ { "name": "Base Layer", "default": "Idle",
//                   "states": [ { "name": "Idle", "clip": "Npc_02_Idle", "when": { "Action": 1 } },
//                               { "name": "Walk", "clip": "Npc_02_Walk", "speed": 1.5,
//                                 "when": { "Action": 2 } } ] } ] }
// A controller of one layer may give "states" and "default" at the top instead of "layers".
// The default state is the first one unless "default" names another.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/anim/AnimationClip.h"
#include "engine/assets/FieldCodec.h"
#include "engine/base/Dictionary.h"

namespace engine {

struct AnimatorCondition {
    std::string parameter;
    int32_t value = 0;  // bools are 0 and 1
};

struct AnimatorState {
    std::string name;
    int32_t shortNameHash = 0;
    int32_t fullPathHash = 0;             // of "<layer>.<state>"
    std::shared_ptr<AnimationClip> clip;  // none: the state plays nothing
    float speed = 1;
    std::vector<AnimatorCondition> conditions;  // none: entered only as the default state
};

struct AnimatorControllerLayer {
    std::string name;
    std::vector<AnimatorState> states;
    int defaultState = 0;  // -1 when the layer has no state
    // When every state with conditions has exactly one, all on the same parameter (a layer driven
    // by one "Action" number): that parameter, and the first state for each value, by value.
    // Otherwise `selector` is empty and the states are searched in order.
    std::string selector;
    std::vector<std::pair<int32_t, int>> firstStateByValue;
};

class RuntimeAnimatorController {
  public:
    // Bad entries are logged as "<source>: <JSON path>: <what>" and left out.
    static std::shared_ptr<RuntimeAnimatorController> Parse(const Json& json, std::string path,
                                                            const std::string& source);

    // The load path ("Anim/Npc_02"); its last part is the name.
    const std::string& path() const { return path_; }
    std::string_view name() const;
    // Every clip, in file order.
    const std::vector<std::shared_ptr<AnimationClip>>& animationClips() const { return clips_; }
    std::shared_ptr<AnimationClip> FindClip(std::string_view name) const;
    const std::vector<AnimatorControllerLayer>& layers() const { return layers_; }
    const Dictionary<std::string, int32_t>& parameters() const { return parameters_; }

  private:
    friend class ControllerParser;
    std::string path_;
    Dictionary<std::string, int32_t> parameters_;
    std::vector<std::shared_ptr<AnimationClip>> clips_;
    std::vector<AnimatorControllerLayer> layers_;
};

}  // namespace engine
