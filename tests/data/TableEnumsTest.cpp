/*
 * Checks the enum name tables that translate between members, numbers and text. One generic helper
 * walks a table and tests both directions of the translation, and the member totals passed to it
 * reveal an entry that was added or lost. The remaining tests pin chosen numbers and spellings,
 * because integers stored in data are cast straight to these enums and a renumbered member would
 * silently change their meaning.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>

#include "characters/RoleAnimatorState.h"
#include "characters/RoleSex.h"
#include "characters/RoleType.h"
#include "core/ItemType.h"
#include "engine/base/EnumNames.h"
#include "hospital/DepartmentType.h"
#include "hospital/PowerUpType.h"
#include "incidents/GameEventType.h"
#include "progression/MissionType.h"
#include "progression/MissionsSubType.h"
#include "progression/RandMissionType.h"
#include "progression/TrophyType.h"
#include "services/LogEventType.h"
#include "ui/SpeakerMsgType.h"

namespace {

// Every member has a distinct value and name, and its name parses back to it.
template <class E>
void ExpectConsistent(size_t members) {
    const auto& table = engine::NamesOf<E>();
    // Sets drop repeats, so two members sharing a value or a name leave a set smaller than the
    // member count. Comparing the sizes afterwards finds the repeat without comparing entries in
    // pairs.
    std::set<int64_t> values;
    std::set<std::string> names;
    for (const auto& [value, name] : table.Entries()) {
        values.insert(static_cast<int64_t>(value));
        names.insert(std::string(name));
        EXPECT_EQ(engine::ParseEnum<E>(name), value) << table.TypeName() << "::" << name;
        EXPECT_EQ(engine::ToString(value), name);
    }
    EXPECT_EQ(table.Entries().size(), members) << table.TypeName();
    EXPECT_EQ(values.size(), members) << table.TypeName() << " repeats a value";
    EXPECT_EQ(names.size(), members) << table.TypeName() << " repeats a name";
}

// The totals are written by hand, so adding a member to one of these enums means raising its
// number here as well as adding its name.
TEST(TableEnumsTest, NameTablesAreComplete) {
    ExpectConsistent<DepartmentType>(21);
    ExpectConsistent<PowerUpType>(45);
    ExpectConsistent<RoleType>(25);
    ExpectConsistent<RoleSex>(4);
    ExpectConsistent<RoleAnimatorState>(80);
    ExpectConsistent<MissionType>(4);
    ExpectConsistent<MissionsSubType>(32);
    ExpectConsistent<RandMissionType>(8);
    ExpectConsistent<TrophyType>(24);
    ExpectConsistent<GameEventType>(9);
    ExpectConsistent<SpeakerMsgType>(12);
    ExpectConsistent<LogEventType>(10);
    ExpectConsistent<ItemType>(11);
}

// NULL is a macro in C++ and cannot name a member, so the members end in an underscore while their
// text form stays "NULL". The number behind it differs by enum: 102, -1 and 79 here.
TEST(TableEnumsTest, KeywordMembersKeepTheirSpellingInNames) {
    EXPECT_EQ(engine::ToString(RoleType::NULL_), "NULL");
    EXPECT_EQ(engine::ParseEnum<RoleType>("NULL"), RoleType::NULL_);
    EXPECT_EQ(static_cast<int32_t>(RoleType::NULL_), 102);
    EXPECT_EQ(engine::ToString(PowerUpType::NULL_), "NULL");
    EXPECT_EQ(static_cast<int32_t>(PowerUpType::NULL_), -1);
    EXPECT_EQ(static_cast<int32_t>(RoleAnimatorState::NULL_), 79);
    // The C++ spelling is not accepted as text; an unknown name gives nullopt, not a default
    // member.
    EXPECT_EQ(engine::ParseEnum<RoleType>("NULL_"), std::nullopt);
}

// Goes from number to name, the direction needed when a table row is read. The names must match
// letter for letter, including unusual spellings such as "Unkown" and "Hornor".
TEST(TableEnumsTest, ValuesTheTablesStore) {
    EXPECT_EQ(engine::ToString(static_cast<DepartmentType>(50)), "ToolRoom");
    EXPECT_EQ(engine::ToString(static_cast<DepartmentType>(0)), "Unkown");
    EXPECT_EQ(engine::ToString(static_cast<RoleType>(20)), "RealCleaners");
    EXPECT_EQ(engine::ToString(static_cast<RoleAnimatorState>(61)), "Ani_BaseSleep");
    EXPECT_EQ(engine::ToString(static_cast<RoleAnimatorState>(46)), "Ani_Cooking");
    EXPECT_EQ(engine::ToString(static_cast<PowerUpType>(108)), "ShowDataAddPharmaSpeed");
    EXPECT_EQ(engine::ToString(static_cast<PowerUpType>(36)), "36")
        << "a kind without a member is its number";
    EXPECT_EQ(engine::ToString(static_cast<TrophyType>(123)), "ClickCarAward");
    EXPECT_EQ(engine::ToString(static_cast<MissionsSubType>(999)), "CompleteAll");
    EXPECT_EQ(engine::ToString(static_cast<SpeakerMsgType>(20)), "UpgradeRoles");
    EXPECT_EQ(engine::ToString(static_cast<ItemType>(102)), "Hornor");
    EXPECT_EQ(engine::ToString(static_cast<RoleSex>(-1)), "Null");
}

}  // namespace
