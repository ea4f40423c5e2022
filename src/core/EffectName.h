#pragma once
// The pooled effects; the template of a value lies at "Effects/" followed by its name.

#include <cstdint>

#include "engine/base/EnumNames.h"

enum class EffectName : int32_t {
    effect_Star = 0,
    effectTreasure_Plural = 1,
    Fx_ZhiLiao = 2,
    Fx_Money = 3,
    Fx_MoneyPickup = 4,
    Fx_Place = 5,
    Fx_Love = 6,
    Fx_Clean = 7,
    Fx_Yan = 8,
    Fx_HeiYan = 9,
    Fx_XiuLi = 10,
    Fx_Ui_GetBuffStar_01 = 11,
    Fx_Ui_GetBuffStar_02 = 12,
    Fx_Die = 13,
    Fx_Angry = 14,
    Fx_XuanYun = 15,
    Fx_ChuiJi = 16,
    Fx_UnLock = 17,
    Fx_UnLock_1 = 18,
    Fx_UnLock_2 = 19,
    Fx_UnLock_3 = 20,
    Fx_Wj = 21,
    QiChui = 22,
};

const engine::EnumTable<EffectName>& EnumNames(EffectName);
