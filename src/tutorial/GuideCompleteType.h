#pragma once
// The input that completes a tutorial step.

#include <cstdint>

#include "engine/base/EnumNames.h"

enum class GuideCompleteType : int32_t { TouchAny = 0, TouchButton = 1, ClickTarget = 2 };

const engine::EnumTable<GuideCompleteType>& EnumNames(GuideCompleteType);
