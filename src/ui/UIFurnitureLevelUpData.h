#pragma once
// One entry of the furniture level-up page's list: a furniture type of the department (its
// owned level, at least 1) or a staff type (FurnitureLevel -1, with the staff id in its slot or
// the level-1 id when nobody is hired). Its cell sends a copy with every selection.

#include <cstdint>

#include "characters/RoleType.h"

struct UIFurnitureLevelUpData {
    int32_t FurnitureType = 0;
    int32_t FurnitureLevel = 0;
    ::RoleType RoleType = ::RoleType::Unkonwn;
    int32_t StaffID = 0;

    bool IsStaff() const { return FurnitureLevel == -1; }
    friend bool operator==(const UIFurnitureLevelUpData&, const UIFurnitureLevelUpData&) = default;
};
