#pragma once
// The form of a confirmation dialog: with OK and cancel buttons, or a notice with OK only.

#include <cstdint>

#include "engine/base/EnumNames.h"

enum class UIConfirmType : int32_t {
    ConfirmCancel = 0,
    ConfirmTips = 1,
};

const engine::EnumTable<UIConfirmType>& EnumNames(UIConfirmType);
