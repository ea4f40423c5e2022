/*
 * Pins the tables behind the hospital building: departments, regions, bonus kinds, hospitals,
 * litter, scene objects and surgery equipment. A template helper checks the number and order of
 * rows, then the other tests look at rules across rows and at single rows. Rows are found by their
 * own id, while departments are often wanted by type, so a second helper searches for that. The
 * tests only read the shared instances and do not depend on each other.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "data/DepartmentConfig.h"
#include "data/HospitalDataConfig.h"
#include "data/PowerConfig.h"
#include "data/RegionConfig.h"
#include "data/SceneInfoConfig.h"
#include "data/SurgeryEquipConfig.h"
#include "data/TrashbonusConfig.h"
#include "engine/base/EnumNames.h"
#include "hospital/DepartmentType.h"
#include "hospital/PowerUpType.h"

namespace {

// Suits tables whose ids run without gaps: 18 rows from 1000 must give the keys 1000 to 1017 in
// that order.
template <class Table>
void ExpectShape(const char* name, int32_t rowNum, int32_t firstId) {
    std::vector<std::string> expected;
    for (int32_t id = firstId; id < firstId + rowNum; ++id)
        expected.push_back(std::to_string(id));
    // The declared count and the real keys are compared separately, since the count alone would
    // not show a missing or misplaced row.
    EXPECT_EQ(Table::getInstace().GetRowNum(), rowNum) << name;
    EXPECT_EQ(Table::getInstace().GetKeys(), expected) << name;
}

TEST(HospitalTablesTest, RowCountsAndKeyOrder) {
    ExpectShape<Config::DepartmentConfig>("Department", 18, 1000);
    ExpectShape<Config::RegionConfig>("Region", 4, 1001);
    ExpectShape<Config::PowerConfig>("Power", 36, 1);
    ExpectShape<Config::HospitalDataConfig>("HospitalData", 2, 1);
    ExpectShape<Config::TrashbonusConfig>("Trashbonus", 3, 1);
    ExpectShape<Config::SceneInfoConfig>("SceneInfo", 16, 200);
    ExpectShape<Config::SurgeryEquipConfig>("SurgeryEquip", 7, 100);
}

// Walks the rows in table order and returns the first match, or null if the type has no row. The
// pointer is borrowed from the table, so the caller must not delete it.
const Config::DepartmentCell* DepartmentOfType(DepartmentType type) {
    for (const auto& [key, cell] : Config::DepartmentConfig::getInstace().AllData)
        if (cell->type() == static_cast<int32_t>(type)) return cell.get();
    return nullptr;
}

TEST(HospitalTablesTest, DepartmentsHaveOneRowPerKnownType) {
    std::set<int32_t> types;
    for (const auto& [key, cell] : Config::DepartmentConfig::getInstace().AllData) {
        // A cast from any integer compiles, so the number has to be checked against the declared
        // enum values.
        EXPECT_TRUE(engine::IsDefined(static_cast<DepartmentType>(cell->type()))) << key;
        // With no type used twice, the search by type above has at most one answer.
        EXPECT_TRUE(types.insert(cell->type()).second) << "type repeated in row " << key;
        EXPECT_EQ(cell->money_unit(), 0) << key;
        EXPECT_EQ(cell->diamond(), 0) << key;
        EXPECT_EQ(cell->renown(), 0) << key;
    }
    // These three are declared types without a row of their own, so code that looks one up has to
    // be ready for null.
    for (DepartmentType none : {DepartmentType::GreenHat, DepartmentType::Unkown, DepartmentType::All})
        EXPECT_EQ(DepartmentOfType(none), nullptr) << engine::ToString(none);
    // Rows are keyed by ids from 1000 on, so a small number such as a type value finds nothing.
    EXPECT_EQ(Config::DepartmentConfig::getInstace().getCell(6), nullptr);
}

TEST(HospitalTablesTest, DepartmentPricesAndUnlockState) {
    const auto* guard = DepartmentOfType(DepartmentType::GuardRoom);
    ASSERT_NE(guard, nullptr);
    // The price still fits a 32-bit integer, whose limit is 2147483647, but adding two more of the
    // same size would not.
    EXPECT_EQ(guard->money(), 999999999);
    EXPECT_FLOAT_EQ(guard->time(), 999999.0f);
    EXPECT_EQ(guard->powerid(), 30);
    EXPECT_EQ(guard->infotext(), "h_overview_15");

    // Free departments are gathered by name so that a failure prints readable words; the set also
    // makes row order irrelevant.
    std::set<std::string> freeInHospital1;
    for (const auto& [key, cell] : Config::DepartmentConfig::getInstace().AllData)
        if (cell->hospital() == 1 && cell->money() == 0)
            freeInHospital1.insert(engine::ToString(static_cast<DepartmentType>(cell->type())));
    EXPECT_EQ(freeInHospital1, (std::set<std::string>{"CosPlay", "Toilet", "ToolRoom", "Reception"}));

    const auto poor = Config::DepartmentConfig::getInstace().getCell(1000);
    EXPECT_EQ(poor->type(), static_cast<int32_t>(DepartmentType::Poor));
    EXPECT_EQ(poor->region(), 4);
    EXPECT_EQ(poor->ObjName(), "Scene02_fj14");
    EXPECT_EQ(poor->basic_money(), 300);
    EXPECT_EQ(poor->money(), 1560000);
    // Both device columns hold three entries parted by commas, and the first entry of the lock
    // column is "0" where the others hold names.
    EXPECT_EQ(poor->cureDevice(), "keshi01_03a,keshi01_03b,keshi01_03c");
    EXPECT_EQ(poor->cureDevice_lock(), "0,bu_qiongbi_a,bu_qiongbi_b");
    EXPECT_EQ(poor->powertype(), static_cast<int32_t>(PowerUpType::AddRoleSpeed));
    EXPECT_FLOAT_EQ(poor->powermount(), -0.5f);
    EXPECT_FLOAT_EQ(poor->unlockScale(), 1.5f);
    EXPECT_FLOAT_EQ(poor->time(), 360.0f);
    EXPECT_EQ(poor->desc02(), "h_keshi_desc02001");

    const auto pharmacy = Config::DepartmentConfig::getInstace().getCell(1008);
    // The same column can hold plain numbers in place of model names, so its entries cannot be
    // assumed to be names.
    EXPECT_EQ(pharmacy->cureDevice(), "1,1");
    EXPECT_EQ(pharmacy->powertype(), static_cast<int32_t>(PowerUpType::AddAllCureSpeed));
    EXPECT_EQ(pharmacy->powerid(), 25);
    EXPECT_EQ(Config::DepartmentConfig::getInstace().getCell(1012)->ObjName(), "ggqy01");

    for (int32_t key : {1001, 1002})
        EXPECT_EQ(Config::DepartmentConfig::getInstace().getCell(key)->hospital(), 2);
}

TEST(HospitalTablesTest, Regions) {
    const auto& regions = Config::RegionConfig::getInstace();
    const auto first = regions.getCell(1001);
    // Anything below one counts as free, so both 0 and a negative marker would pass.
    EXPECT_LT(first->money(), 1);
    EXPECT_LT(first->diamond(), 1) << "area 1 is unlocked from the start";
    const auto last = regions.getCell(1004);
    EXPECT_EQ(last->region(), 4);
    EXPECT_EQ(last->money(), 1200000);
    EXPECT_EQ(last->lockName(), "quyu02_04_lock");
    EXPECT_EQ(last->canUnLockName(), "quyu04_CanUnLock");
    EXPECT_FLOAT_EQ(last->time(), 540.0f);
    EXPECT_EQ(last->unLockDepartmentNum(), 12);
    EXPECT_EQ(last->UnLockAngles(), 0);
    EXPECT_FLOAT_EQ(last->unlockScale(), 1.7f);
    // The angle differs by region: 0 for the last one above and 90 here.
    EXPECT_EQ(regions.getCell(1002)->UnLockAngles(), 90);
}

TEST(HospitalTablesTest, BonusKindsAreKeyedByPowerUpType) {
    const auto& power = Config::PowerConfig::getInstace();
    // The ids just outside the table, and the far value 100, give null and not a default row.
    for (int32_t id : {100, 0, -1})
        EXPECT_EQ(power.getCell(id), nullptr) << id;
    // Ids 1 to 35 double as PowerUpType values, so a bonus kind can be cast and used as the key.
    for (int32_t id = 1; id <= 35; ++id)
        EXPECT_TRUE(engine::IsDefined(static_cast<PowerUpType>(id))) << id;
    // Row 36 exists but has no enum value, so a walk over all rows meets one id that must not be
    // taken for a PowerUpType.
    ASSERT_NE(power.getCell(36), nullptr);
    EXPECT_FALSE(engine::IsDefined(static_cast<PowerUpType>(36)));
    EXPECT_EQ(power.getCell(36)->icondesc(), "h_icon_desc16");

    const auto allPay = power.getCell(static_cast<int32_t>(PowerUpType::AddAllDepartmentPay));
    EXPECT_EQ(allPay->icon(), "h_fur_money");
    EXPECT_EQ(allPay->miniicon(), "h_fur_icon_all");
    EXPECT_EQ(allPay->priority(), 2);
    EXPECT_EQ(power.getCell(static_cast<int32_t>(PowerUpType::SubtractTrash))->priority(), 15);
}

TEST(HospitalTablesTest, HospitalsLitterAndUnreadTables) {
    const auto one = Config::HospitalDataConfig::getInstace().getCell(1);
    const auto two = Config::HospitalDataConfig::getInstace().getCell(2);
    EXPECT_EQ(one->name01(), "h_hospitalname_01");
    // Both hospitals use the same name text, so the name cannot tell them apart.
    EXPECT_EQ(two->name01(), one->name01());
    EXPECT_EQ(one->unlock_clinic(), 0);
    EXPECT_EQ(two->unlock_clinic(), 12);
    EXPECT_EQ(two->icon(), "map01_area02");
    EXPECT_EQ(two->mission_life_03(), "105");

    // The rates add up to 1000 over all rows, so each reads as parts per thousand; changing one
    // means adjusting another.
    int32_t weights = 0;
    for (const auto& [key, cell] : Config::TrashbonusConfig::getInstace().AllData)
        weights += cell->rate();
    EXPECT_EQ(weights, 1000);
    EXPECT_FLOAT_EQ(Config::TrashbonusConfig::getInstace().getCell(1)->bonus_item01(), 100.0f);
    EXPECT_EQ(Config::TrashbonusConfig::getInstace().getCell(3)->bonus_item02(), 2);

    // One text holds two parts split by a comma, and the first part contains a slash of its own.
    EXPECT_EQ(Config::SceneInfoConfig::getInstace().getCell(210)->ObjName(), "scenes_kj/qiantai01,scenes_kj");
    EXPECT_EQ(Config::SceneInfoConfig::getInstace().getCell(215)->department(), 55);
    // The image is text, so its leading zero counts: "07" and the type 7 in the same row are
    // different kinds of value.
    EXPECT_EQ(Config::SurgeryEquipConfig::getInstace().getCell(106)->img(), "07");
    EXPECT_EQ(Config::SurgeryEquipConfig::getInstace().getCell(106)->type(), 7);
}

}  // namespace
