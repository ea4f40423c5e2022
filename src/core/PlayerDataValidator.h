#pragma once
// Checks a save record read back from the store: it is outside input. A member out of its range
// (a negative count, an unknown hospital, an enumeration value without a member, an end time
// outside the calendar) goes back to its new-record value, a level beyond the level table becomes
// its highest level, a negative currency none, and an
// entry that cannot stand (a mission that is not in the mission table or not of its list, a
// mission repeated in its list, a furniture level below 1) is left out; each is logged as a warning. A
// department record of a department that the hospital does not have is left out, and one whose ConfigID names
// another row is given its own row's key; so is the record of an area.
//
// What the hospital tables allow is kept to: a furniture level stops at its type's top level,
// furniture a room does not have, staff of another slot or room and devices beyond the room's are
// left out, a build ends no later than its build time from now, and a boost or a cool-down lasts
// no longer from now than it can. A hospital's department or area map that is empty, or missing
// while the hospital was played, is filled with the records the start-up makes.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "core/PlayerData.h"
#include "data/FurnitureDataMgr.h"

class PlayerDataValidator {
  public:
    // Farther ahead than any run of boosts bought one after the other reaches.
    static constexpr int64_t kMaxBoostLeadTicks = engine::TimeSpan::TicksPerDay;
    // Unix seconds of the last second of year 9999, the calendar's end.
    static constexpr int64_t kMaxUnixSeconds = 253'402'300'799;

    struct Limits {
        int32_t maxLevel = 1;          // the level table's row count
        int32_t maxTreasureLevel = 1;  // the timed treasure's step count
        // The list (daily 1, weekly 2) of a mission id; 0 for an id that is no mission.
        std::function<int32_t(const std::string&)> missionList;

        struct Department {
            std::string row;                           // the row's key
            int64_t buildSeconds = 0;                  // its build time, rounded up
            std::optional<FurnitureLimits> furniture;  // none: furniture and devices go unchecked
        };
        struct Region {
            std::string row;
            int64_t buildSeconds = 0;
        };
        struct Hospital {
            bool hasScene = false;                                       // the game can play it
            engine::Dictionary<DepartmentType, Department> departments;  // in table order
            engine::Dictionary<int32_t, Region> regions;                 // by area number, in table order
        };
        // The staff slot a staff id belongs in.
        struct Staff {
            int32_t hospital = 0;
            DepartmentType department = DepartmentType::Unkown;
            RoleType role = RoleType::Unkonwn;
            int32_t slot = 0;
        };
        // None: only the ranges are checked, not the records against the tables.
        std::optional<engine::Dictionary<int32_t, Hospital>> hospitals;
        engine::Dictionary<int32_t, Staff> staff;  // by staff id
        int64_t spyCoolDownTicks = 0;
        int64_t deathCoolDownTicks = 0;

        // The limits of the game-data tables.
        static Limits FromTables();
    };

    // The number of members put right.
    static int Validate(PlayerData& data, const Limits& limits);
};
