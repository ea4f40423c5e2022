/*
 * Maps each kind of reward item to its name for code that handles enums generically.
 */
#include "core/ItemType.h"

// The parameter's value is unused; its type selects this overload among the EnumNames functions.
const engine::EnumTable<ItemType>& EnumNames(ItemType) {
    using enum ItemType;
    // Built on the first call and shared from then on, so its address is the same for each caller
    // and can identify the enum.
    static const engine::EnumTable<ItemType> table{"ItemType",
                                                   {{Invalid, "Invalid"},
                                                    {CureReward, "CureReward"},
                                                    {Diamond, "Diamond"},
                                                    {Hornor, "Hornor"},
                                                    {RecuitCoin, "RecuitCoin"},
                                                    {BasicDoctorPack, "BasicDoctorPack"},
                                                    {NormalDoctorPack, "NormalDoctorPack"},
                                                    {AdvancedDoctorPack, "AdvancedDoctorPack"},
                                                    {NormalPatient, "NormalPatient"},
                                                    {VipPatient, "VipPatient"},
                                                    {GoldMoney, "GoldMoney"}}};
    return table;
}
