/*
 * Numbers the tutorials. The values matter beyond this enum: events may carry a guide as a plain
 * integer, which GuideMgr casts back, so renumbering would make such an event name another guide.
 */
#pragma once
// The tutorials. Finish is never set; it counts as no guide running.

#include <cstdint>

#include "engine/base/EnumNames.h"

enum class GuideType : int32_t {
    None = -1,
    WelcomeNew = 0,
    CleanTrash = 1,
    CuredFirstPatient = 2,
    RecruitNurse = 3,
    RandMission = 4,
    ClickAwardCar = 5,
    UpgradeReception = 6,
    UnlockDepartCasualty = 7,
    UnlockDepartLounge = 8,
    DepartBuyBigSofa = 9,
    UnlockHospitalArea = 10,
    HighRankBuff = 11,
    LowRankDeBuff = 12,
    CatchGhost = 13,
    FixEquipment = 14,
    RecruitCleaner = 15,
    UpgradeDepart = 16,
    UnlockDepartFrog = 17,
    UnlockDepartWard = 18,
    NewDiseases = 19,
    HidePatient = 20,
    Finish = 999,
};

const engine::EnumTable<GuideType>& EnumNames(GuideType);
