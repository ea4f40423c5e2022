#pragma once
// The sound clips; a value plays the clip "Audio/" followed by its name.

#include <cstdint>

#include "engine/base/EnumNames.h"

enum class SoundName : int32_t {
    bgm01 = 0,
    bgm02 = 1,
    bgm03 = 2,
    burp = 3,
    button = 4,
    button02 = 5,
    buygun = 6,
    car = 7,
    collectcoin = 8,
    death_man = 9,
    death_woman = 10,
    eat = 11,
    fitin = 12,
    ghost = 13,
    hammerground = 14,
    levelup = 15,
    lose = 16,
    mapcoin = 17,
    merge_gun = 18,
    merge_gun02 = 19,
    right = 20,
    swordswing = 21,
    toliet_flush = 22,
    ui_get_reward = 23,
    unlock_gun = 24,
    win = 25,
    wind = 26,
    wrong = 27,
};

const engine::EnumTable<SoundName>& EnumNames(SoundName);
