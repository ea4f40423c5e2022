/*
 * Supplies the names of the scene loading modes from one table built on first use.
 */
#include "core/LoadSceneType.h"

namespace Game {

const engine::EnumTable<LoadSceneType>& EnumNames(LoadSceneType) {
    using enum LoadSceneType;
    static const engine::EnumTable<LoadSceneType> table{
        "LoadSceneType", {{Direct, "Direct"}, {LoadingScene, "LoadingScene"}, {LoadingBar, "LoadingBar"}}};
    return table;
}

}  // namespace Game
