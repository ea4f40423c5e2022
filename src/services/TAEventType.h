#pragma once
// The analytics event names, and the common property keys every event carries.

#include <cstdint>

#include "engine/base/EnumNames.h"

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

const engine::EnumTable<TAEventType>& EnumNames(TAEventType);

enum class CommonEventType : int32_t {
    language = 0,
    PlayerMoney = 1,
    RunTime = 2,
};

const engine::EnumTable<CommonEventType>& EnumNames(CommonEventType);
