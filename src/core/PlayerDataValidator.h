#pragma once
// Checks a save record read back from the store: it is outside input. A member out of its range
// (a negative count, an unknown hospital, an enumeration value without a member, an end time
// outside the calendar) goes back to its new-record value, a level beyond the level table becomes
// its highest level, a negative currency none, and an
// entry that cannot stand (a mission that is not in the mission table, a furniture level below 1)
// is left out; each is logged as a warning. A department record of a department that the hospital
// does not have is left out, and one whose ConfigID names another row is given its own row's key;
// so is the record of an area.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/PlayerData.h"

class PlayerDataValidator {
  public:
    struct Limits {
        int32_t maxLevel = 1;          // the level table's row count
        int32_t maxTreasureLevel = 1;  // the timed treasure's step count
        std::function<bool(int32_t)> isHospital;
        std::function<bool(const std::string&)> isMission;
        // The key of the department's row in a hospital; none when the hospital has no such department.
        std::function<std::optional<std::string>(int32_t hospital, DepartmentType)> departmentRow;
        // The key of the area's row in a hospital; none when the hospital has no such area.
        std::function<std::optional<std::string>(int32_t hospital, int32_t area)> regionRow;

        // The limits of the game-data tables.
        static Limits FromTables();
    };

    // The number of members put right.
    static int Validate(PlayerData& data, const Limits& limits);
};
