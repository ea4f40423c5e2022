// The furniture index: built over every furniture table at start-up (which empties the tables), then
// rows, next levels, level counts, type order and cure devices answered from the copy, and neutral
// answers for what it does not hold.
#include <gtest/gtest.h>

#include <stdexcept>

#include "core/PlayerMgr.h"
#include "data/FurnitureDataMgr.h"
#include "data/index/IndexFixture.h"
#include "engine/base/Log.h"
#include "hospital/DepartmentMgr.h"
#include "hospital/PowerUpType.h"

namespace {

using namespace index_test;
using enum DepartmentType;

// Gives the tests one way to reach the index, so that the creation order in Index() holds
// whichever test runs.
class FurnitureDataMgrTest : public IndexTest {
  protected:
    FurnitureDataMgr& Index() {
        DepartmentMgr::GetInstance();  // start-up creates it first
        return FurnitureDataMgr::GetInstance();
    }
};

// Walks the expected tables and checks both sides of the copy: the index must hold each row, and
// the source table must have given its rows up.
TEST_F(FurnitureDataMgrTest, StartUpCopiesEveryTableAndEmptiesIt) {
    FurnitureDataMgr& index = Index();
    EXPECT_TRUE(engine::log::Contains(engine::log::Level::Info, "InitConfig"));
    int32_t total = 0;
    for (const FurnitureTableCase& table : FurnitureTables()) {
        const std::string name = engine::ToString(table.department);
        // The answer is a pointer into the index, null when the department has no rows, so the
        // check has to be fatal before the loop below dereferences it.
        const auto* data = index.GetDepartmentAllFurnitureDataCells(table.department);
        ASSERT_NE(data, nullptr) << name << " was not indexed";
        // The copy is nested, type first and then level, so a table's row count is the sum of the
        // level counts of its types.
        int32_t rows = 0;
        for (const auto& [type, levels] : *data)
            rows += static_cast<int32_t>(levels.Count());
        EXPECT_EQ(rows, table.rows) << name;
        EXPECT_EQ(index.FurnitureConfigAllTypes(table.department).size(), static_cast<size_t>(table.types))
            << name;
        EXPECT_TRUE(table.keys().empty()) << name << "'s table still holds rows";
        EXPECT_FALSE(table.hasFirstRow()) << name;
        // The row count outlives the rows: it still reports the original size after the keys are
        // gone.
        EXPECT_EQ(table.rowNum(), table.rows) << name << " forgot its row count";
        total += rows;
    }
    EXPECT_EQ(total, 4494);
}

TEST_F(FurnitureDataMgrTest, RowsAndNextLevels) {
    FurnitureDataMgr& index = Index();
    // A default-constructed cell is the "not found" answer. Lookups return cells by value, so
    // callers recognise a miss by comparing with it, not by a null check.
    const FurnitureDataCell none;

    const FurnitureDataCell first = index.GetDepartmentFurnitureLevelupCell(Poor, 1, 1);
    EXPECT_EQ(first.model(), "keshi01_03a");
    EXPECT_EQ(first.img(), "kq_lvup_main");
    EXPECT_EQ(first.money(), 0.0f);
    EXPECT_EQ(index.GetNextLevelCell(Poor, 1, 0), first) << "level 0 leads to level 1";

    const FurnitureDataCell second = index.GetNextLevelCell(Poor, 1, 1);
    EXPECT_EQ(second.level(), 2);
    EXPECT_EQ(second.type01(), static_cast<int32_t>(PowerUpType::SubtractFail));
    // Exact float comparison works because the expected literal is rounded to float too. The price
    // of level 12 below is a whole number under 2^24, so float holds it without loss.
    EXPECT_EQ(second.mount01(), -0.1f);
    EXPECT_EQ(second.type02(), static_cast<int32_t>(PowerUpType::SubtractDeviceError));
    EXPECT_EQ(second.money(), 6000.0f);
    EXPECT_EQ(index.GetDepartmentFurnitureLevelupCell(Poor, 1, 12).money(), 1591812.0f);

    const FurnitureDataCell cabinet = index.GetDepartmentFurnitureLevelupCell(Poor, 6, 1);
    EXPECT_EQ(cabinet.name(), "h_furniture_08");
    EXPECT_EQ(cabinet.type01(), static_cast<int32_t>(PowerUpType::AddDepartmentPay));
    EXPECT_EQ(cabinet.mount01(), 7.0f);
    EXPECT_EQ(cabinet.money(), 3000.0f);

    // Levels of type 1 run from 1 to 12, so 13 misses directly and the step from 12 misses as
    // well. INT32_MAX has no successor in int32_t, yet it must give the same empty cell.
    EXPECT_EQ(index.GetDepartmentFurnitureLevelupCell(Poor, 1, 13), none) << "above the top level";
    EXPECT_EQ(index.GetNextLevelCell(Poor, 1, 12), none) << "next of the top level";
    EXPECT_EQ(index.GetNextLevelCell(Poor, 1, INT32_MAX), none);
    EXPECT_EQ(index.GetDepartmentFurnitureLevelupCell(Frog, 11, 1), none) << "Frog has no type 11";

    EXPECT_EQ(index.GetDepartmentFurnitureName(Poor, 1, 13), "");
    EXPECT_NE(index.GetDepartmentFurnitureName(Poor, 1, 1), "");
}

TEST_F(FurnitureDataMgrTest, LevelCountsAndPresence) {
    FurnitureDataMgr& index = Index();
    // Expected number of levels for one furniture type. A type the department lacks, or a
    // department without rows, counts 0 instead of failing.
    struct MaxLevel {
        DepartmentType department;
        int32_t type;
        int32_t levels;
    };
    for (const MaxLevel& c : {MaxLevel{Poor, 1, 12},
                              {Ward, 27, 12},
                              {Ward, 28, 5},
                              {Toilet, 26, 5},
                              {Toilet, 27, 12},
                              {Frog, 11, 0},
                              {Zombie, 14, 0},
                              {Poor, 30, 0},
                              {Phone, 1, 0}})
        EXPECT_EQ(index.GetDepartmentFurnitureMaxLevel(c.department, c.type), c.levels)
            << engine::ToString(c.department) << " type " << c.type;

    // Puts the two presence queries side by side, because they read the same arguments
    // differently. IsHaveData wants an exact type and level, so -1 finds nothing.
    // IsHaveDepartmentFurniture takes -1 as "any": Toilet with 27 and -1 is present because type
    // 27 has levels, while 31 and -1 is not. Type 0 is also answered as present, even with level
    // 7.
    struct Presence {
        DepartmentType department;
        int32_t type, level;
        bool haveData, haveFurniture;
    };
    // clang-format off
    for (const Presence& c : {Presence{Toilet, -1, -1, false, true},
                              {Toilet, 0, 7, false, true},
                              {Toilet, 27, -1, false, true},
                              {Toilet, 31, -1, false, false},
                              {Toilet, 1, 5, true, true},
                              {Toilet, 1, 6, false, false},
                              {Phone, -1, -1, false, false}}) {
        // clang-format on
        EXPECT_EQ(index.IsHaveData(c.department, c.type, c.level), c.haveData)
            << engine::ToString(c.department) << " " << c.type << "/" << c.level;
        EXPECT_EQ(index.IsHaveDepartmentFurniture(c.department, c.type, c.level), c.haveFurniture)
            << engine::ToString(c.department) << " " << c.type << "/" << c.level;
    }
}

TEST_F(FurnitureDataMgrTest, TypesKeepTableOrderAndFirstLevelsFollowIt) {
    FurnitureDataMgr& index = Index();
    // The second argument is a zero-based position in the type list, not a type. Position 9 holds
    // type 10, and because 11 is absent, position 10 holds 12. The list ends at position 24, so 25
    // and negative positions give -1.
    EXPECT_EQ(index.GetFurnitureConfigType(Frog, 9), 10);
    EXPECT_EQ(index.GetFurnitureConfigType(Frog, 10), 12) << "type 11 is missing from the Frog list";
    EXPECT_EQ(index.GetFurnitureConfigType(Frog, 24), 26);
    EXPECT_EQ(index.GetFurnitureConfigType(Frog, 25), -1);
    EXPECT_EQ(index.GetFurnitureConfigType(Frog, -1), -1);

    // The two lists run in parallel: entry i of the first-level cells belongs to entry i of the
    // type list. The size check is fatal because the loop indexes both.
    const std::vector<FurnitureDataCell> firsts = index.GetDepartmentFurnitureFirstConfigID(Zombie);
    const std::vector<int32_t>& types = index.FurnitureConfigAllTypes(Zombie);
    ASSERT_EQ(firsts.size(), types.size());
    for (size_t i = 0; i < firsts.size(); ++i) {
        EXPECT_EQ(firsts[i].type(), types[i]);
        EXPECT_EQ(firsts[i].level(), 1);
    }
    // Comparing addresses shows that the getter returns a reference into the index, under hospital
    // 1, so callers see the stored list and must not expect a private one.
    EXPECT_EQ(&index.FurnitureConfigAllTypes(Zombie), &index.FurnitureConfigTypeDic.At(1).At(Zombie))
        << "the list itself, not a copy";
}

TEST_F(FurnitureDataMgrTest, CureDevicesAreTheClinicsFirstThreeTypes) {
    FurnitureDataMgr& index = Index();
    for (const DepartmentType clinic : {Poor, CosPlay, BigHead, Frog, Zombie}) {
        // The result is a position, not a yes or no: type 1 gives 0, type 3 gives 2 and a miss
        // gives -1. Treating it as a boolean would read the first device as absent and a miss as
        // present.
        for (int32_t type = 1; type <= 3; ++type)
            EXPECT_EQ(index.IsTypeCureDevice(clinic, type), type - 1)
                << engine::ToString(clinic) << " " << type;
        EXPECT_EQ(index.IsTypeCureDevice(clinic, 4), -1) << engine::ToString(clinic);
    }
    for (const FurnitureTableCase& table : FurnitureTables()) {
        // Departments numbered below 20 are left out here; the clinics among them are covered by
        // the loop above.
        if (static_cast<int32_t>(table.department) < 20) continue;
        EXPECT_TRUE(index.CureDeviceFurnitureTypes.At(1).At(table.department).empty())
            << engine::ToString(table.department) << " has no cure device";
    }
}

TEST_F(FurnitureDataMgrTest, DepartmentsWithoutTablesAnswerNeutrally) {
    FurnitureDataMgr& index = Index();
    for (const DepartmentType department : {Unkown, All, Phone, OCD, GreenHat}) {
        const std::string name = engine::ToString(department);
        // An entry exists even for a department without rows, so the presence of the key does not
        // mean there is data. The getters below must still answer with empty values, -1 or null.
        ASSERT_TRUE(index.FurnitureConfigDataDic.At(1).ContainsKey(department)) << name << " has an entry";
        EXPECT_FALSE(index.IsHaveData(department, 1, 1)) << name;
        EXPECT_FALSE(index.IsHaveDepartmentFurniture(department, -1, -1)) << name;
        EXPECT_EQ(index.GetDepartmentFurnitureLevelupCell(department, 1, 1), FurnitureDataCell{}) << name;
        EXPECT_EQ(index.GetNextLevelCell(department, 1, 0), FurnitureDataCell{}) << name;
        EXPECT_EQ(index.GetDepartmentFurnitureMaxLevel(department, 1), 0) << name;
        EXPECT_EQ(index.GetFurnitureConfigType(department, 0), -1) << name;
        EXPECT_EQ(index.IsTypeCureDevice(department, 1), -1) << name;
        EXPECT_TRUE(index.FurnitureConfigAllTypes(department).empty()) << name;
        EXPECT_TRUE(index.GetDepartmentFurnitureFirstConfigID(department).empty()) << name;
        EXPECT_EQ(index.GetDepartmentAllFurnitureDataCells(department), nullptr) << name;
        EXPECT_EQ(index.GetDepartmentFurnitureName(department, 1, 1), "") << name;
    }

    // Only the hospital current at start-up is indexed.
    PlayerMgr::GetInstance().GetData().CurrentHospitalID = 2;
    // Lookups follow the current hospital at the time of the call. Poor has rows under hospital 1,
    // but after the switch the same query looks under 2 and finds nothing.
    EXPECT_FALSE(index.IsHaveData(Poor, 1, 1));
    EXPECT_EQ(index.GetFurnitureConfigType(Poor, 0), -1);
}

TEST_F(FurnitureDataMgrTest, CopyingRefusesUnknownDepartmentsAndSecondCopies) {
    FurnitureDataMgr& index = Index();
    // Three outcomes are told apart: an unknown value throws, a known department without a table
    // gives an empty optional, and a repeated copy throws. std::out_of_range derives from
    // std::logic_error, so the narrower type matters on this first check.
    EXPECT_THROW(index.GetDepartmentFurnitureData(static_cast<DepartmentType>(9)), std::out_of_range);
    EXPECT_FALSE(index.GetDepartmentFurnitureData(GreenHat).has_value());
    EXPECT_THROW(index.GetDepartmentFurnitureData(Poor), std::logic_error) << "Poor is indexed already";
}

using DepartmentMgrTest = IndexTest;

// Needs the department manager alone, so it uses the base fixture and never creates the furniture
// index.
TEST_F(DepartmentMgrTest, EveryDepartmentRowIsFiledUnderItsType) {
    DepartmentMgr& departments = DepartmentMgr::GetInstance();
    ASSERT_NE(departments.GetDepartmentSceneInfoCell(Poor), nullptr);
    EXPECT_EQ(departments.GetDepartmentSceneInfoCell(Poor)->cureDevice(),
              "keshi01_03a,keshi01_03b,keshi01_03c");
    EXPECT_NE(departments.GetDepartmentSceneInfoCell(Phone), nullptr)
        << "rows of the second hospital count too";
    // A department without a row gives null, and the lookup is also expected to report an error
    // that mentions it.
    EXPECT_EQ(departments.GetDepartmentSceneInfoCell(GreenHat), nullptr);
    ExpectError("GreenHat");
}

}  // namespace
