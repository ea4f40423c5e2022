/*
 * Pairs the scene-touch keys with their names in one table, built on the first call; the unnamed
 * argument only selects the overload for this enum.
 */
#include "core/SceneEvent.h"

const engine::EnumTable<SceneEvent>& EnumNames(SceneEvent) {
    using enum SceneEvent;
    static const engine::EnumTable<SceneEvent> table{"SceneEvent",
                                                     {{ClickDown, "ClickDown"},
                                                      {ClickUp, "ClickUp"},
                                                      {MoveScene, "MoveScene"},
                                                      {ScaleScene, "ScaleScene"}}};
    return table;
}
