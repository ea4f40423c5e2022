// The sprite atlases hold every sprite the tables and the code name in them: a name missing from
// its atlas leaves an image with no sprite, drawn as nothing the player can tell apart.

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "core/AtlasType.h"
#include "core/CSUtils.h"
#include "core/CoreFixture.h"
#include "core/MiniMapIconType.h"
#include "core/ResourceMgr.h"
#include "data/DepartmentConfig.h"
#include "data/EventConfig.h"
#include "data/HospitalDataConfig.h"
#include "data/ItemConfig.h"
#include "data/MissionsConfig.h"
#include "data/MissionsRandomConfig.h"
#include "data/PatientConfig.h"
#include "data/PowerConfig.h"
#include "data/RegionConfig.h"
#include "data/TopInfoConfig.h"
#include "data/tables/Cure_2ciyuanConfig.h"
#include "data/tables/Cure_bigheadConfig.h"
#include "data/tables/Cure_frogConfig.h"
#include "data/tables/Cure_poorConfig.h"
#include "data/tables/Cure_zombieConfig.h"
#include "data/tables/Function_directorConfig.h"
#include "data/tables/Function_frontdeskConfig.h"
#include "data/tables/Function_restConfig.h"
#include "data/tables/Function_securityConfig.h"
#include "data/tables/Function_toiletConfig.h"
#include "data/tables/Function_toolConfig.h"
#include "data/tables/Income_emergencyConfig.h"
#include "data/tables/Income_pharmacyConfig.h"
#include "data/tables/Income_rehabConfig.h"
#include "data/tables/Income_restaurantConfig.h"
#include "data/tables/Income_wardConfig.h"
#include "data/tables/StaffConfig.h"
#include "data/tables/TrophyConfig.h"

namespace {

// The non-empty sprite names of one column of a table.
template <class Table, class Column>
void AddColumn(std::set<std::string>& names, Column column) {
    // The keys come from the table itself, so getCell can be dereferenced without a check for a
    // row that does not exist.
    const Table& table = Table::getInstace();
    // An empty cell means the row names no sprite and is skipped. The set drops repeats, so a
    // sprite named by ten rows is looked up once and reported once.
    for (const std::string& key : table.GetKeys())
        if (const std::string& name = column(*table.getCell(key)); !name.empty()) names.insert(name);
}

// Folds over the comma, one AddColumn call per table in the order given. The generic lambda is
// instantiated anew for each row type, so a table listed here must have an img() column that can
// be returned as a string reference.
template <class... Tables>
void AddFurnitureImages(std::set<std::string>& names) {
    (AddColumn<Tables>(names, [](const auto& row) -> const std::string& { return row.img(); }), ...);
}

// The emoji the characters show, by number, and the icons of their state bars.
constexpr int kEmojiIds[] = {1, 8, 11, 12, 14, 15, 16, 18, 23};
// These names come from two lists kept by hand, not from a table: a sprite added to the
// characters' emoji or bars is checked once it is entered here as well.
constexpr const char* kStateBarSprites[] = {"h_state_energy",   "h_state_barenergy", "h_state_clean",
                                            "h_state_barclean", "h_state_mood",      "h_state_barmood",
                                            "h_state_food",     "h_state_barfood"};

// Turns the lookups into one text, so that a single comparison with "" reports all absent sprites
// of an atlas together instead of stopping at the first.
class AtlasContentsTest : public CoreTest {
  protected:
    // The names the atlas lacks, apart by ", ".
    std::string Missing(AtlasType type, const std::set<std::string>& names) {
        const auto atlas = ResourceMgr::GetInstance().GetAtlas(type);
        // An atlas that did not load gives a non-empty text, which fails the caller's comparison
        // with "" and avoids looking into a null atlas.
        if (!atlas) return "the whole atlas";
        std::string missing;
        // The set is sorted, so the message has a stable order: an atlas without "b" and "a" gives
        // "a, b".
        for (const std::string& name : names)
            if (!atlas->Find(name)) missing += (missing.empty() ? "" : ", ") + name;
        return missing;
    }
};

// Works in two steps: first a set of expected names is gathered for each atlas from table columns,
// fixed lists and enum names, then the loop at the end holds every set against its loaded atlas.
TEST_F(AtlasContentsTest, EverySpriteTheTablesAndTheCodeNameIsInItsAtlas) {
    struct Atlas {
        AtlasType type;
        std::set<std::string> names;
    };
    // The sets are moved in once filled, so a name added to one of the local sets after its
    // push_back would not be checked.
    std::vector<Atlas> atlases;

    Atlas item{AtlasType::item, {}};
    AddColumn<Config::ItemConfig>(item.names,
                                  [](const auto& row) -> const std::string& { return row.icon(); });
    AddColumn<Config::EventConfig>(item.names,
                                   [](const auto& row) -> const std::string& { return row.icon(); });
    // An event row names two sprites in separate columns, and AddColumn reads one column per call,
    // so the table is walked twice.
    AddColumn<Config::EventConfig>(
        item.names, [](const auto& row) -> const std::string& { return row.eventButtonIcon(); });
    atlases.push_back(std::move(item));

    // Six tables and all the furniture tables share this one set. The column differs between them:
    // icon(), task_icon() or img().
    Atlas trophy{AtlasType::trophy, {}};
    AddColumn<Config::TrophyConfig>(trophy.names,
                                    [](const auto& row) -> const std::string& { return row.icon(); });
    AddColumn<Config::MissionsConfig>(trophy.names,
                                      [](const auto& row) -> const std::string& { return row.task_icon(); });
    AddColumn<Config::MissionsRandomConfig>(
        trophy.names, [](const auto& row) -> const std::string& { return row.task_icon(); });
    AddColumn<Config::TopInfoConfig>(trophy.names,
                                     [](const auto& row) -> const std::string& { return row.icon(); });
    // A department's two sprites live in different atlases: its icon() is looked for here, its
    // img() in the furniture atlas below.
    AddColumn<Config::DepartmentConfig>(trophy.names,
                                        [](const auto& row) -> const std::string& { return row.icon(); });
    AddColumn<Config::StaffConfig>(trophy.names,
                                   [](const auto& row) -> const std::string& { return row.img(); });
    // The tables are given as template arguments because nothing in the call lets them be deduced.
    // A new furniture table has to be added to this list to be covered.
    AddFurnitureImages<Config::Cure_2ciyuanConfig, Config::Cure_bigheadConfig, Config::Cure_frogConfig,
                       Config::Cure_poorConfig, Config::Cure_zombieConfig, Config::Function_directorConfig,
                       Config::Function_frontdeskConfig, Config::Function_restConfig,
                       Config::Function_securityConfig, Config::Function_toiletConfig,
                       Config::Function_toolConfig, Config::Income_emergencyConfig,
                       Config::Income_pharmacyConfig, Config::Income_rehabConfig,
                       Config::Income_restaurantConfig, Config::Income_wardConfig>(trophy.names);
    atlases.push_back(std::move(trophy));

    Atlas roles{AtlasType::roles, {}};
    AddColumn<Config::PatientConfig>(roles.names,
                                     [](const auto& row) -> const std::string& { return row.icon(); });
    atlases.push_back(std::move(roles));

    Atlas emoji{AtlasType::emoji, {}};
    for (const char* name : kStateBarSprites)
        emoji.names.insert(name);
    // The list holds plain numbers; the sprite name is put together here, with the number made
    // into text by IntToTwoLengthString.
    for (const int id : kEmojiIds)
        emoji.names.insert("emoji" + CSUtils::IntToTwoLengthString(id));
    atlases.push_back(std::move(emoji));

    Atlas mapIcons{AtlasType::mapicon, {}};
    // The enumerators' names are themselves the sprite names, so adding or renaming one in either
    // enum changes what the atlas must hold, with no edit here.
    for (const auto& [type, name] : EnumNames(MiniMapIconType{}).Entries())
        mapIcons.names.insert(std::string(name));
    for (const auto& [type, name] : EnumNames(MiniMapIconBgType{}).Entries())
        mapIcons.names.insert(std::string(name));
    atlases.push_back(std::move(mapIcons));

    atlases.push_back({AtlasType::framebox, {"map_lock02"}});

    // The bonus kinds' icons and overlays on the upgrade, unlock and overview pages.
    Atlas main{AtlasType::main, {}};
    // Both columns of a power row go into the same set, so icons and small icons are looked for in
    // one atlas.
    AddColumn<Config::PowerConfig>(main.names,
                                   [](const auto& row) -> const std::string& { return row.icon(); });
    AddColumn<Config::PowerConfig>(main.names,
                                   [](const auto& row) -> const std::string& { return row.miniicon(); });
    atlases.push_back(std::move(main));

    // The departments' pictures (overview rows), the areas' (unlock page) and the hospitals' (maps).
    Atlas furniture{AtlasType::furniture, {}};
    AddColumn<Config::DepartmentConfig>(furniture.names,
                                        [](const auto& row) -> const std::string& { return row.img(); });
    AddColumn<Config::RegionConfig>(furniture.names,
                                    [](const auto& row) -> const std::string& { return row.icon(); });
    AddColumn<Config::HospitalDataConfig>(furniture.names,
                                          [](const auto& row) -> const std::string& { return row.icon(); });
    atlases.push_back(std::move(furniture));

    // The checks are EXPECT, not ASSERT, so a failing atlas does not hide the results of those
    // after it.
    for (const Atlas& atlas : atlases) {
        // With no names to look up, Missing would return "" for a loaded atlas and the test would
        // pass without checking anything. This catches a table that came up empty.
        EXPECT_FALSE(atlas.names.empty()) << engine::ToString(atlas.type);
        EXPECT_EQ(Missing(atlas.type, atlas.names), "")
            << "missing from the atlas " << engine::ToString(atlas.type);
    }
}

}  // namespace
