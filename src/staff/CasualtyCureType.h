#pragma once
// How the emergency nurse treats a patient on an emergency bed: an injection or the defibrillator.

#include <cstdint>

#include "engine/base/EnumNames.h"

enum class CasualtyCureType : int32_t {
    Injection = 0,
    ICD = 1,
};

const engine::EnumTable<CasualtyCureType>& EnumNames(CasualtyCureType);
