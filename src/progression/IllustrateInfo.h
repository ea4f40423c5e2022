#pragma once
// What a collection-book card shows: handed to the card pages as their page data.

#include <cstdint>
#include <string>

#include "characters/RoleSex.h"
#include "characters/RoleType.h"

struct IllustrateInfo {
    std::string TitleText;      // language key of the name
    std::string InfoText;       // language key of the description
    std::string IconPath;       // furniture-atlas sprite shown without a model
    std::string ModelConfigID;  // id whose model is shown; blank for none
    ::RoleType RoleType = ::RoleType::Unkonwn;
    ::RoleSex RoleSex = static_cast<::RoleSex>(0);
    int32_t StaffConfigID = 0;
};
