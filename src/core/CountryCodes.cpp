/*
 * Pairs the members of the country-code and area enums with their text, one table per enum. The
 * EnumNames overloads are told apart by parameter type alone: the value passed is ignored, so any
 * value of an enum fetches the same table. A table is built on the first call and shared by
 * reference for the rest of the run.
 */
#include "core/CountryCodes.h"

const engine::EnumTable<SupportedContryCode>& EnumNames(SupportedContryCode) {
    using enum SupportedContryCode;
    // The two spellings of a place are separate members with separate values: "CHN" stands for 0
    // and "CN" for 1. A member added to the enum needs its pair here too.
    static const engine::EnumTable<SupportedContryCode> table{"SupportedContryCode",
                                                              {{CHN, "CHN"},
                                                               {CN, "CN"},
                                                               {MYS, "MYS"},
                                                               {MY, "MY"},
                                                               {SGP, "SGP"},
                                                               {SG, "SG"},
                                                               {TWN, "TWN"},
                                                               {TW, "TW"},
                                                               {HKG, "HKG"},
                                                               {HK, "HK"},
                                                               {JPN, "JPN"},
                                                               {JP, "JP"},
                                                               {KOR, "KOR"},
                                                               {KR, "KR"}}};
    return table;
}

// The using enum stays inside the function: CHN is also a member of SupportedContryCode, and the
// two would clash at file scope.
const engine::EnumTable<ChineseSimplifiedCountryCode>& EnumNames(ChineseSimplifiedCountryCode) {
    using enum ChineseSimplifiedCountryCode;
    static const engine::EnumTable<ChineseSimplifiedCountryCode> table{
        "ChineseSimplifiedCountryCode",
        {{CHN, "CHN"}, {CN, "CN"}, {MYS, "MYS"}, {MY, "MY"}, {SGP, "SGP"}, {SG, "SG"}}};
    return table;
}

const engine::EnumTable<ChineseTraditionalCountryCode>& EnumNames(ChineseTraditionalCountryCode) {
    using enum ChineseTraditionalCountryCode;
    static const engine::EnumTable<ChineseTraditionalCountryCode> table{
        "ChineseTraditionalCountryCode",
        {{TWN, "TWN"}, {TW, "TW"}, {HKG, "HKG"}, {HK, "HK"}, {MAC, "MAC"}, {MO, "MO"}}};
    return table;
}

const engine::EnumTable<LocalAreaType>& EnumNames(LocalAreaType) {
    using enum LocalAreaType;
    // unknown is 0, so a value-initialised LocalAreaType reads as "unknown".
    static const engine::EnumTable<LocalAreaType> table{
        "LocalAreaType", {{unknown, "unknown"}, {China, "China"}, {Other, "Other"}}};
    return table;
}
