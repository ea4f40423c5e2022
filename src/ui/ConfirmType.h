#pragma once
// The answer of a confirmation dialog.

#include <cstdint>

#include "engine/base/EnumNames.h"

enum class ConfirmType : int32_t {
    Invalid = -1,
    OK = 0,
    Cancel = 1,
    Close = 2,
};

const engine::EnumTable<ConfirmType>& EnumNames(ConfirmType);
