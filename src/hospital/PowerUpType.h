#pragma once
// Kinds of bonus that furniture, staff and unlocked departments give; 100 to 108 are display codes only.
// Tables may carry kind ids that have no member (36): keep such ids as plain numbers.

#include <cstdint>

#include "engine/base/EnumNames.h"

enum class PowerUpType : int32_t {
    NULL_ = -1,
    AddHappy = 1,
    AddCureSpeed = 2,
    AddDepartmentPay = 3,
    AddAllDepartmentPay = 4,
    SubtractFail = 5,
    AddClean = 6,
    SubtractDeviceError = 7,
    AddMachinePay = 8,
    AddRoleSpeed = 9,
    AddTriageSpeed = 10,
    SubtractTrash = 11,
    SubtractTrashPatientOut = 12,
    AddCleanerSweepSpeed = 13,
    AddCleanerFixSpeed = 14,
    AddCleanerMoveSpeed = 15,
    AddGhostCount = 16,
    AddTrashMoney = 17,
    AddAllCureSpeed = 18,
    AddCookSpeed = 19,
    AddWaiterMoveSpeed = 20,
    AddEatSpeed = 21,
    AddDiningPay = 22,
    AddRestSpeed = 23,
    AddStaffPhysical = 24,
    AddPharmacyPay = 25,
    AddPharmaSpeed = 26,
    AddCasualtyRoleSpeed = 27,
    AddCasualtyCureSpeed = 28,
    AddCasualtyPay = 29,
    AddSecurityATK = 30,
    AddSecurityMediation = 31,
    SubtractFightDie = 32,
    AddSecurityMove = 33,
    StaffRestAddComment = 34,
    StaffRestAddMoney = 35,
    ShowDataAddRoleSpeed = 100,
    ShowDataAddTriageSpeed = 101,
    ShowDataAddCureSpeed = 102,
    ShowDataAddAllCureSpeed = 103,
    ShowDataAddCasualtyRoleSpeed = 104,
    ShowDataAddCasualtyCureSpeed = 105,
    ShowDataAddEatSpeed = 106,
    ShowDataAddRestSpeed = 107,
    ShowDataAddPharmaSpeed = 108,
};

const engine::EnumTable<PowerUpType>& EnumNames(PowerUpType);
