#pragma once
// The keys of touches on the hospital scene on the event bus.

#include <cstdint>

#include "engine/base/EnumNames.h"

enum class SceneEvent : int32_t {
    ClickDown = 10000,
    ClickUp = 10001,
    MoveScene = 10002,
    ScaleScene = 10003,
};

const engine::EnumTable<SceneEvent>& EnumNames(SceneEvent);
