#pragma once
// The country codes the game recognises, as the device reports them; a code matches a member when
// it equals the member's name exactly. MAC and MO are traditional-Chinese codes but not supported.

#include <cstdint>

#include "engine/base/EnumNames.h"

enum class SupportedContryCode : int32_t { CHN, CN, MYS, MY, SGP, SG, TWN, TW, HKG, HK, JPN, JP, KOR, KR };
const engine::EnumTable<SupportedContryCode>& EnumNames(SupportedContryCode);

enum class ChineseSimplifiedCountryCode : int32_t { CHN, CN, MYS, MY, SGP, SG };
const engine::EnumTable<ChineseSimplifiedCountryCode>& EnumNames(ChineseSimplifiedCountryCode);

enum class ChineseTraditionalCountryCode : int32_t { TWN, TW, HKG, HK, MAC, MO };
const engine::EnumTable<ChineseTraditionalCountryCode>& EnumNames(ChineseTraditionalCountryCode);

// Where the player is, as far as the game cares.
enum class LocalAreaType : int32_t { unknown = 0, China = 1, Other = 2 };
const engine::EnumTable<LocalAreaType>& EnumNames(LocalAreaType);
