#pragma once
// Where a timed offer's button is in its animation on the main screen.

#include <cstdint>

#include "engine/base/EnumNames.h"

enum class EventBtnState : int32_t {
    Show = 0,
    ShowMoving = 1,
    Hide = 2,
    HideScale = 3,
    NULL_ = 4,
};

const engine::EnumTable<EventBtnState>& EnumNames(EventBtnState);
