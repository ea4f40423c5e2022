/*
 * Pairs the pooled effects with their text in a single table, built on the first call and shared
 * by reference afterwards. The text is more than a label, since it forms the last part of the
 * template's path.
 */
#include "core/EffectName.h"

// The argument only selects this overload; its value is not read, so any EffectName gives the
// whole table.
const engine::EnumTable<EffectName>& EnumNames(EffectName) {
    using enum EffectName;
    // A spelling changed here alone would point to another path: Fx_Money, the coin GameMgr
    // throws, gives "Effects/Fx_Money". The prefixes differ (effect_, Fx_, none for QiChui), so
    // each text must match its template letter for letter.
    static const engine::EnumTable<EffectName> table{"EffectName",
                                                     {{effect_Star, "effect_Star"},
                                                      {effectTreasure_Plural, "effectTreasure_Plural"},
                                                      {Fx_ZhiLiao, "Fx_ZhiLiao"},
                                                      {Fx_Money, "Fx_Money"},
                                                      {Fx_MoneyPickup, "Fx_MoneyPickup"},
                                                      {Fx_Place, "Fx_Place"},
                                                      {Fx_Love, "Fx_Love"},
                                                      {Fx_Clean, "Fx_Clean"},
                                                      {Fx_Yan, "Fx_Yan"},
                                                      {Fx_HeiYan, "Fx_HeiYan"},
                                                      {Fx_XiuLi, "Fx_XiuLi"},
                                                      {Fx_Ui_GetBuffStar_01, "Fx_Ui_GetBuffStar_01"},
                                                      {Fx_Ui_GetBuffStar_02, "Fx_Ui_GetBuffStar_02"},
                                                      {Fx_Die, "Fx_Die"},
                                                      {Fx_Angry, "Fx_Angry"},
                                                      {Fx_XuanYun, "Fx_XuanYun"},
                                                      {Fx_ChuiJi, "Fx_ChuiJi"},
                                                      {Fx_UnLock, "Fx_UnLock"},
                                                      {Fx_UnLock_1, "Fx_UnLock_1"},
                                                      {Fx_UnLock_2, "Fx_UnLock_2"},
                                                      {Fx_UnLock_3, "Fx_UnLock_3"},
                                                      {Fx_Wj, "Fx_Wj"},
                                                      {QiChui, "QiChui"}}};
    return table;
}
