#pragma once
// The kinds of loudspeaker message; the values are the type column of the message table.

#include <cstdint>

#include "engine/base/EnumNames.h"

enum class SpeakerMsgType : int32_t {
    Unknown = -1,
    NoPatientQueue = 0,
    MissionReward = 3,
    UnlockDepart = 4,
    TrophyReward = 5,
    TooManyTrash = 6,
    UpgradeDepart = 7,
    UpgradeToilet = 8,
    SpyAppearance = 9,
    MachineDamage = 10,
    IllegalParking = 11,
    UpgradeRoles = 20,
};

const engine::EnumTable<SpeakerMsgType>& EnumNames(SpeakerMsgType);
