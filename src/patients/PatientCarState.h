#pragma once
// Where a patient stands with its car: inside it, got out of it, or without one.

#include <cstdint>

#include "engine/base/EnumNames.h"

enum class PatientCarState : int32_t {
    GetOn = 0,
    GetDown = 1,
    Null = 2,
};

const engine::EnumTable<PatientCarState>& EnumNames(PatientCarState);
