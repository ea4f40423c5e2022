/*
 * Declares the analytics vocabulary as scoped enums, each followed by the EnumNames overload that
 * turns it into strings. The enum type carries the meaning: the property enums each count from 0,
 * so equal numbers in two of them are unrelated. An enumerator added here also needs a row in its
 * table in the source file.
 */
#pragma once
// The analytics event names, the common property keys every event carries, and the property keys
// of each event.

#include <cstdint>

#include "engine/base/EnumNames.h"

// Values are written out, so moving a line does not renumber the events.
enum class TAEventType : int32_t {
    register_ = 0,
    start_loading = 1,
    get_diamond = 2,
    diamond = 3,
    signIn = 4,
    offlineReward = 5,
    onlineReward = 6,
    recruit_doctor = 7,
    recruit_nurse = 8,
    unlock_depart = 9,
    upgrade_depart = 10,
    unlock_furniture = 11,
    upgrade_furniture = 12,
    recruit_staff = 13,
    upgrade_staff = 14,
    order_init = 15,
    order_finish = 16,
    start_guide = 17,
    finish_guide = 18,
    start_video = 19,
    end_video = 20,
    bounce_video = 21,
    mission_today = 22,
    mission_week = 23,
    mission_tresure_today = 24,
    mission_tresure_week = 25,
    randMission_reward = 26,
    trophy_unlock = 27,
    trophy_reward = 28,
    levelup = 29,
    levelup_reward = 30,
};

// Declared in the same namespace as its enum, so an unqualified call from a template in another
// namespace finds it by argument-dependent lookup.
const engine::EnumTable<TAEventType>& EnumNames(TAEventType);

// Scoped, like the others, so short names such as language do not spill into every file that
// includes this header.
enum class CommonEventType : int32_t {
    language = 0,
    PlayerMoney = 1,
    RunTime = 2,
};

const engine::EnumTable<CommonEventType>& EnumNames(CommonEventType);

// Property keys of the events, by event. DiamondEventType's buy_Wheel, get_SignInReward,
// get_SlotGetReward and get_VIP_Login are values (what diamonds came from or went to), not keys.

enum class DiamondEventType : int32_t {
    // Keys are 0 to 2, 4 and 5, while 3 and 6 to 8 are values, so a numeric range cannot separate
    // the two groups.
    diamond_name = 0,
    diamond_mount = 1,
    left_diamond_mount = 2,
    buy_Wheel = 3,
    get_diamond_name = 4,
    get_diamond_mount = 5,
    get_SignInReward = 6,
    get_SlotGetReward = 7,
    get_VIP_Login = 8,
};
const engine::EnumTable<DiamondEventType>& EnumNames(DiamondEventType);

enum class PayEventType : int32_t {
    order_id = 0,
    pay_amount = 1,
    is_first_pay = 2,
    item_id = 3,
};
const engine::EnumTable<PayEventType>& EnumNames(PayEventType);

enum class RecruitEventType : int32_t {
    department = 0,
    staffId = 1,
    level = 2,
};
const engine::EnumTable<RecruitEventType>& EnumNames(RecruitEventType);

// Differs from RecruitEventType only in the middle key, furnitureType in place of staffId.
enum class DepartmentEventDataType : int32_t {
    department = 0,
    furnitureType = 1,
    level = 2,
};
const engine::EnumTable<DepartmentEventDataType>& EnumNames(DepartmentEventDataType);

enum class MissionEventType : int32_t {
    taskID = 0,
    boxID = 1,
};
const engine::EnumTable<MissionEventType>& EnumNames(MissionEventType);

enum class TrophyEventType : int32_t {
    trophy = 0,
    level = 1,
};
const engine::EnumTable<TrophyEventType>& EnumNames(TrophyEventType);

enum class GuideEventType : int32_t {
    guideid = 0,
    guide_duration = 1,
};
const engine::EnumTable<GuideEventType>& EnumNames(GuideEventType);

enum class LevelUpEventType : int32_t {
    level = 0,
};
const engine::EnumTable<LevelUpEventType>& EnumNames(LevelUpEventType);

enum class RandMissionEventType : int32_t {
    missionType = 0,
};
const engine::EnumTable<RandMissionEventType>& EnumNames(RandMissionEventType);

enum class SignInEventType : int32_t {
    signin_days = 0,
};
const engine::EnumTable<SignInEventType>& EnumNames(SignInEventType);

enum class UnlockDepartEventType : int32_t {
    department = 0,
};
const engine::EnumTable<UnlockDepartEventType>& EnumNames(UnlockDepartEventType);

// Extends the department key of UnlockDepartEventType with the piece of furniture.
enum class UpgradeDepartEventType : int32_t {
    department = 0,
    furnitrue_id = 1,
};
const engine::EnumTable<UpgradeDepartEventType>& EnumNames(UpgradeDepartEventType);
