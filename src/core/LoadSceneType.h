#pragma once
// How the scene loader reaches its target scene.

#include <cstdint>

#include "engine/base/EnumNames.h"

namespace Game {

enum class LoadSceneType : int32_t {
    Direct = 0,        // load the target at once
    LoadingScene = 1,  // pass through the scene "Login" first
    LoadingBar = 2,    // load the target on the next frame and report progress to the progress page
};
const engine::EnumTable<LoadSceneType>& EnumNames(LoadSceneType);

}  // namespace Game
