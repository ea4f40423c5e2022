#pragma once
// The kinds of character. Cleaners are the handymen, RealCleaners the sweepers; NULL means no kind.

#include <cstdint>

#include "engine/base/EnumNames.h"

enum class RoleType : int32_t {
    Unkonwn = 0,
    Doctor = 1,
    Nurse = 2,
    Cleaners = 3,
    Reception = 4,
    PharmacyNurse = 5,
    RecoveryNurse = 6,
    WardNurse = 7,
    CureDoctor = 8,
    Patient = 10,
    Ghost = 11,
    Cook = 12,
    Waiter = 13,
    Dean = 14,
    Spy = 15,
    Death = 16,
    Ambulance = 17,
    Stretcher = 18,
    CasualtyNurse = 19,
    RealCleaners = 20,
    Police = 21,
    AwardCar = 99,
    Worker = 100,
    Excavator = 101,
    NULL_ = 102,
};

const engine::EnumTable<RoleType>& EnumNames(RoleType);
