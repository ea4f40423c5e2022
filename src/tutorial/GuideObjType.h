#pragma once
// The kind of a tutorial step's target: none (a talk step), a page's widget, or a scene object.

#include <cstdint>

#include "engine/base/EnumNames.h"

enum class GuideObjType : int32_t {
    None = -1,
    UIWidget = 0,
    Department = 1,
    HospitalArea = 2,
    Patient = 3,
    Trash = 4,
    Ghost = 5,
    Stretcher = 6,
};

const engine::EnumTable<GuideObjType>& EnumNames(GuideObjType);
