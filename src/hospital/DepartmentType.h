#pragma once
// The departments (rooms) of the hospital; 1 to 19 are treatment clinics, -1 keys the hospital-wide totals.

#include <cstdint>

#include "engine/base/EnumNames.h"

enum class DepartmentType : int32_t {
    All = -1,
    Unkown = 0,
    Poor = 1,
    Phone = 2,
    OCD = 3,
    CosPlay = 4,
    BigHead = 5,
    GreenHat = 6,
    Frog = 7,
    Zombie = 8,
    Reception = 20,
    Recovery = 30,
    Ward = 31,
    Pharmacy = 32,
    ToolRoom = 50,
    Toilet = 51,
    Lounge = 52,
    Dining = 53,
    Casualty = 54,
    GuardRoom = 55,
    DeanOffice = 99,
};

const engine::EnumTable<DepartmentType>& EnumNames(DepartmentType);
