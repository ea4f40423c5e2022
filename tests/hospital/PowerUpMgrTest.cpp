// Bonus totals per department and hospital-wide: the recomputation bracket and what it announces,
// sums under All, the page previews and their rounding, display numbers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hospital/HospitalRecordFixture.h"

namespace {

class PowerUpMgrTest : public HospitalRecordTest {
  protected:
    // Recomputes the department's totals (twice, from cleared totals) and expects what its
    // furniture rows give when each amount is filed on its own, up to the first nameless row of a
    // piece; answers the number of kinds.
    size_t ExpectFiledOneByOne(DepartmentType department, const std::string& label) {
        const auto spare = static_cast<DepartmentType>(1000);
        const FurnitureDataMgr& furniture = FurnitureDataMgr::GetInstance();
        powerUps().Clear();
        powerUps().UpdataDepartmentPowerUpDatas(department);
        powerUps().UpdataDepartmentPowerUpDatas(department);
        for (const auto& [type, top] : *data().GetDepartmentData(department).FurnitureData)
            for (int32_t level = 1; level <= top; ++level) {
                const FurnitureDataCell row =
                    furniture.GetDepartmentFurnitureLevelupCell(department, type, level);
                if (row.name().find_first_not_of(' ') == std::string::npos) break;
                for (const auto& [k, amount] :
                     {std::pair{row.type01(), row.mount01()}, std::pair{row.type02(), row.mount02()},
                      std::pair{row.type03(), row.mount03()}})
                    if (k >= 1) powerUps().SetDepartmentPowerUp(spare, static_cast<PowerUpType>(k), amount);
            }
        const DepartmentPowerUpData& got = powerUps().GetDepartmentPowerUpData(department);
        const DepartmentPowerUpData& want = powerUps().GetDepartmentPowerUpData(spare);
        auto pairs = [](const auto& dic) {
            std::vector<std::pair<int32_t, double>> out;
            for (const auto& [kind, value] : dic)
                out.emplace_back(static_cast<int32_t>(kind), static_cast<double>(value));
            return out;
        };
        EXPECT_EQ(pairs(got.PowerUpDataDic), pairs(want.PowerUpDataDic))
            << engine::ToString(department) << " at " << label;
        EXPECT_EQ(pairs(got.showPowerUpDataDic), pairs(want.showPowerUpDataDic))
            << engine::ToString(department) << " at " << label;
        return got.PowerUpDataDic.Count();
    }

    // The first furniture type of the department whose level-1 row gives the kind.
    int32_t TypeGiving(DepartmentType department, PowerUpType kind) {
        for (const FurnitureDataCell& row :
             FurnitureDataMgr::GetInstance().GetDepartmentFurnitureFirstConfigID(department))
            for (const int32_t k : {row.type01(), row.type02(), row.type03()})
                if (k == static_cast<int32_t>(kind)) return row.type();
        return -1;
    }
};

TEST_F(PowerUpMgrTest, ARecomputationAnnouncesOnlyTotalsThatMoved) {
    DepartmentPowerUpData totals(DepartmentType::Poor);
    Listen({GameEvent::UpdateDepartmentPowerUp});
    totals.Reset();
    totals.PowerUpDataDic[PowerUpType::AddHappy] = 3.0f;
    totals.PowerUpDataDic[PowerUpType::AddCureSpeed] = -2.0f;
    totals.SendUpdatePowerUp();
    EXPECT_TRUE(events.empty()) << "a first computation announces nothing";

    totals.Reset();
    EXPECT_EQ(totals.cachePowerUpDataDic.Count(), 2u);
    totals.PowerUpDataDic[PowerUpType::AddHappy] = 3.000001f;  // within the tolerance
    totals.PowerUpDataDic[PowerUpType::SubtractFail] = 0.5f;   // new since the reset
    totals.SendUpdatePowerUp();
    EXPECT_EQ(events, (std::vector<std::string>{"UpdateDepartmentPowerUp [Poor, AddCureSpeed, 0]",
                                                "UpdateDepartmentPowerUp [Poor, SubtractFail, 0.5]"}));

    totals.AddPowerUpType(0);
    totals.AddPowerUpType(-1);
    EXPECT_TRUE(totals.allPowerUpType.Empty());
}

// A listener that files totals under many new keys while the announcement runs.
void GrowTheTotals(int32_t, const QEventSystem::Args&) {
    for (int32_t key = 1000; key < 1064; ++key)
        PowerUpMgr::GetInstance().SetDepartmentPowerUp(static_cast<DepartmentType>(key),
                                                       PowerUpType::AddHappy, 1.0f);
}

TEST_F(PowerUpMgrTest, AListenerAddingTotalsDuringTheAnnouncementDoesNotDisturbIt) {
    data().InitDepartmentData();
    const int32_t type = TypeGiving(DepartmentType::Poor, PowerUpType::AddCureSpeed);
    data().BuyDepartmentDevice(DepartmentType::Poor, type);
    QEventSystem::RegisterEvent(GameEvent::UpdateDepartmentPowerUp, &GrowTheTotals);
    Listen({GameEvent::UpdateDepartmentPowerUp});
    data().BuyDepartmentDevice(DepartmentType::Poor, type);
    ASSERT_FALSE(events.empty());
    for (const std::string& line : events)
        EXPECT_EQ(line.rfind("UpdateDepartmentPowerUp [Poor, ", 0), 0u) << line;
}

TEST_F(PowerUpMgrTest, FurnitureLevelsAndStaffAddUpAndBuyingAnnouncesTheChange) {
    data().InitDepartmentData();
    const DepartmentType poor = DepartmentType::Poor;
    const int32_t type = TypeGiving(poor, PowerUpType::AddCureSpeed);
    ASSERT_GT(type, 0);
    FurnitureDataMgr& furniture = FurnitureDataMgr::GetInstance();
    Listen({GameEvent::UpdateDepartmentPowerUp});
    data().BuyDepartmentDevice(poor, type);
    data().BuyDepartmentDevice(poor, type);
    float expected = 0.0f;
    for (int32_t level = 1; level <= 2; ++level) {
        const FurnitureDataCell row = furniture.GetDepartmentFurnitureLevelupCell(poor, type, level);
        for (const auto& [k, amount] :
             {std::pair{row.type01(), row.mount01()}, std::pair{row.type02(), row.mount02()},
              std::pair{row.type03(), row.mount03()}})
            if (k == static_cast<int32_t>(PowerUpType::AddCureSpeed)) expected += amount;
    }
    EXPECT_FLOAT_EQ(powerUps().GetPowerUp(poor, PowerUpType::AddCureSpeed), expected)
        << "a level-2 piece gives its level-1 and level-2 rows";
    EXPECT_LT(expected, 0.0f) << "speed kinds are negative seconds";
    ASSERT_FALSE(events.empty());
    EXPECT_NE(events.back().find("AddCureSpeed"), std::string::npos);
    EXPECT_FLOAT_EQ(powerUps().GetShowPowerUp(poor, PowerUpType::ShowDataAddCureSpeed), 20.0f)
        << "one display step of 10 per contributing level";

    // At the top level a purchase changes nothing and announces nothing.
    for (int32_t i = 0; i < 20; ++i)
        data().BuyDepartmentDevice(poor, type);
    events.clear();
    data().BuyDepartmentDevice(poor, type);
    EXPECT_TRUE(events.empty());
}

TEST_F(PowerUpMgrTest, AllSumsEveryKeyAndTheUnlockBonusIgnoresTheArea) {
    data().InitDepartmentData();
    powerUps().SetDepartmentPowerUp(DepartmentType::DeanOffice, PowerUpType::AddAllDepartmentPay, 5.0f);
    powerUps().SetDepartmentPowerUp(DepartmentType::All, PowerUpType::AddAllDepartmentPay, 2.0f);
    EXPECT_FLOAT_EQ(powerUps().GetDepartmentPowerUp(DepartmentType::All, PowerUpType::AddAllDepartmentPay),
                    7.0f);
    EXPECT_FLOAT_EQ(powerUps().GetDepartmentPowerUp(DepartmentType::Poor, PowerUpType::AddAllDepartmentPay),
                    0.0f);

    const auto row = data().GetDepartmentCell(DepartmentType::Poor);
    player().HospitalAllData().RegionDataDic->Find(row->region())->IsUnLock = false;
    data().SetDepartmentUnlock(DepartmentType::Poor);
    EXPECT_FLOAT_EQ(powerUps().GetDepartmentPowerUp(DepartmentType::All, PowerUpType::AddRoleSpeed),
                    row->powermount())
        << "the clinic's arrival bonus counts hospital-wide as soon as its build ends";
    EXPECT_FLOAT_EQ(
        powerUps().GetDepartmentPowerUpShowData(DepartmentType::Toilet, PowerUpType::AddRoleSpeed),
        powerUps().GetDepartmentPowerUpShowData(DepartmentType::Poor, PowerUpType::AddRoleSpeed));

    // A kind that some level gives has a zero total from the start.
    const auto all = powerUps().GetDepartmentAllPowerUp(DepartmentType::Poor);
    EXPECT_FALSE(all.empty());
    EXPECT_TRUE(powerUps().GetDepartmentAllPowerUp(DepartmentType::Phone).empty());
}

// The totals of every department equal the rows' amounts filed one by one (the same sums, the kinds
// and display counters filed in the order they first came), with its pieces at the first level, at
// mixed levels, at the top, and past the top (the rows end there), recomputed more than once.
TEST_F(PowerUpMgrTest, ARecomputationFilesWhatTheRowsGiveOneByOne) {
    data().InitDepartmentData();
    const FurnitureDataMgr& furniture = FurnitureDataMgr::GetInstance();
    struct Fill {
        const char* name;
        int32_t (*level)(int32_t top, size_t piece);
    };
    const Fill fills[] = {
        {"first level", [](int32_t, size_t) { return 1; }},
        {"mixed levels", [](int32_t top, size_t piece) { return static_cast<int32_t>(piece % 4) * top / 3; }},
        {"top level", [](int32_t top, size_t) { return top; }},
        {"past the top", [](int32_t top, size_t) { return top + 2; }},
    };
    size_t kinds = 0;
    for (const Fill& fill : fills)
        for (const DepartmentType department : data().GetAllDepartmentTypes()) {
            if (!data().HasDepartmentData(department)) continue;
            DepartmentData& owned = data().GetDepartmentData(department);
            if (!owned.FurnitureData) owned.FurnitureData.emplace();
            size_t piece = 0;
            for (const FurnitureDataCell& first : furniture.GetDepartmentFurnitureFirstConfigID(department))
                owned.FurnitureData->Set(
                    first.type(),
                    fill.level(furniture.GetDepartmentFurnitureMaxLevel(department, first.type()), piece++));
            kinds += ExpectFiledOneByOne(department, fill.name);
        }
    EXPECT_GT(kinds, 20u);
}

// Rows made to show the order: speed kinds whose first non-zero amount comes at different levels
// and places, a kind given twice in a row, kinds that change from level to level, and a nameless
// row that ends a piece's levels.
TEST_F(PowerUpMgrTest, ARecomputationKeepsTheOrderOfRowsThatGiveKindsUnevenly) {
    data().InitDepartmentData();
    using enum PowerUpType;
    auto row = [](int32_t type, int32_t level, std::string name, PowerUpType k1, float m1, PowerUpType k2,
                  float m2, PowerUpType k3, float m3) {
        return FurnitureDataCell(type, level, "", "", std::move(name), "", "", static_cast<int32_t>(k1), m1,
                                 static_cast<int32_t>(k2), m2, static_cast<int32_t>(k3), m3, 0);
    };
    const std::vector<FurnitureDataCell> rows = {
        // The same kinds at every level; the third place's kind shows first.
        row(1, 1, "a", AddCureSpeed, 0, AddRoleSpeed, 0, AddTriageSpeed, -1),
        row(1, 2, "a", AddCureSpeed, 0, AddRoleSpeed, -0.5f, AddTriageSpeed, -1),
        row(1, 3, "a", AddCureSpeed, -0.25f, AddRoleSpeed, -0.5f, AddTriageSpeed, 0),
        // One kind in two places.
        row(2, 1, "b", AddEatSpeed, -1, AddEatSpeed, 0.1f, AddHappy, 3),
        row(2, 2, "b", AddEatSpeed, -1, AddEatSpeed, 0.2f, AddHappy, 3),
        // Kinds that change, and none in a place.
        row(3, 1, "c", AddRestSpeed, 0, NULL_, 7, AddHappy, 0.3f),
        row(3, 2, "c", AddPharmaSpeed, -2, AddRestSpeed, -1, AddHappy, 0.7f),
        // A nameless row: the piece gives nothing from there on.
        row(4, 1, "d", AddHappy, 1.1f, NULL_, 0, NULL_, 0),
        row(4, 2, " ", AddHappy, 100, NULL_, 0, NULL_, 0),
        row(4, 3, "d", AddHappy, 100, NULL_, 0, NULL_, 0),
    };
    const DepartmentType poor = DepartmentType::Poor;
    FurnitureDataMgr& furniture = FurnitureDataMgr::GetInstance();
    DepartmentFurnitureData::TypeMap& types =
        *furniture.FurnitureConfigDataDic.At(furniture.HospitalID()).At(poor).FurnitureDatas;
    types.Clear();
    for (const FurnitureDataCell& r : rows)
        types[r.type()].Set(r.level(), r);
    const std::vector<std::vector<std::pair<int32_t, int32_t>>> records = {
        {{1, 3}, {2, 2}, {3, 2}, {4, 3}},
        {{3, 2}, {1, 1}, {4, 1}, {2, 1}},
        {{2, 2}, {1, 2}, {3, 1}},
        {{1, 9}, {3, 0}, {4, 9}},
    };
    for (size_t i = 0; i < records.size(); ++i) {
        DepartmentData& owned = data().GetDepartmentData(poor);
        owned.FurnitureData.emplace();
        for (const auto& [type, level] : records[i])
            owned.FurnitureData->Set(type, level);
        ExpectFiledOneByOne(poor, "record " + std::to_string(i));
    }
}

// A department's unlock bonus counts once hospital-wide, however often its unlock is announced
// (a free department reaches it at its unlock and again in the start-up loop), until a clear.
TEST_F(PowerUpMgrTest, AnUnlockBonusCountsOncePerDepartmentUntilCleared) {
    data().InitDepartmentData();
    const auto row = data().GetDepartmentCell(DepartmentType::Poor);
    ASSERT_GE(row->powertype(), 1);
    const auto kind = static_cast<PowerUpType>(row->powertype());
    data().SetDepartmentUnlock(DepartmentType::Poor);
    powerUps().AddDepartmentUnLockPowerUp(DepartmentType::Poor);
    EXPECT_FLOAT_EQ(powerUps().GetDepartmentPowerUp(DepartmentType::All, kind), row->powermount());

    Start();  // a new start rebuilds the totals: the bonus is there once more, not twice
    powerUps().AddDepartmentUnLockPowerUp(DepartmentType::Poor);
    EXPECT_FLOAT_EQ(powerUps().GetDepartmentPowerUp(DepartmentType::All, kind), row->powermount());
}

TEST_F(PowerUpMgrTest, PreviewsListWhatAPieceOrAStaffLevelGives) {
    data().InitDepartmentData();
    const DepartmentType poor = DepartmentType::Poor;
    const int32_t type = TypeGiving(poor, PowerUpType::AddCureSpeed);
    EXPECT_TRUE(powerUps().GetFurniturePowerUp(poor, type, false, false).empty()) << "not owned";
    const auto next = powerUps().GetFurnitureOnlyNextLevelPowerUp(poor, type);
    PowerUpMgr::PowerUpMap level1;
    PowerUpMgr::AddPowerUpDataDic(
        FurnitureDataMgr::GetInstance().GetDepartmentFurnitureLevelupCell(poor, type, 1), level1);
    const auto firstRow = PowerUpMgr::PowerUpDataDicToList(&level1);
    ASSERT_FALSE(firstRow.empty());
    ASSERT_EQ(next.size(), firstRow.size());
    for (size_t i = 0; i < next.size(); ++i)
        EXPECT_EQ(next[i].PowerUpType, firstRow[i].PowerUpType);

    const StaffConfigDataMgr& staff = StaffConfigDataMgr::GetInstance();
    const int32_t first = staff.GetStaffID(poor, RoleType::Doctor, 1, 1);
    PowerUpMgr::PowerUpMap staffLevel1;
    PowerUpMgr::AddPowerUpDataDic(Config::StaffConfig::getInstace().getCell(first).get(), staffLevel1);
    EXPECT_EQ(powerUps().GetStaffOnlyNextLevelPowerUp(poor, first).size(), staffLevel1.Count())
        << "with nobody hired the next level is the level-1 row";
    const int32_t top = staff.GetMaxLevel(poor, RoleType::Doctor, 1);
    data().SetDepartmentRoleTypeID(poor, RoleType::Doctor, 1,
                                   staff.GetStaffID(poor, RoleType::Doctor, top, 1));
    EXPECT_TRUE(powerUps().GetStaffOnlyNextLevelPowerUp(poor, first).empty()) << "at the top level";
}

TEST_F(PowerUpMgrTest, ListsRoundTiesToEvenAndDisplayNumbersFollowTheKind) {
    PowerUpMgr::PowerUpMap map;
    PowerUpMgr::AddPowerUpData(map, PowerUpType::AddHappy, 0.125f);
    PowerUpMgr::AddPowerUpData(map, PowerUpType::SubtractFail, 0.375f);
    PowerUpMgr::AddPowerUpData(map, static_cast<PowerUpType>(36), 1.0f);  // a kind without a member
    const auto list = PowerUpMgr::PowerUpDataDicToList(&map);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_FLOAT_EQ(list[0].DataNum, 0.12f);
    EXPECT_FLOAT_EQ(list[1].DataNum, 0.38f);
    EXPECT_EQ(static_cast<int32_t>(list[2].PowerUpType), 36);
    EXPECT_TRUE(PowerUpMgr::PowerUpDataDicToList(nullptr).empty());

    EXPECT_FLOAT_EQ(PowerUpMgr::GetDisplayPowerUpNum(PowerUpType::SubtractFail, -0.25f), 25.0f);
    EXPECT_FLOAT_EQ(PowerUpMgr::GetDisplayPowerUpNum(PowerUpType::AddHappy, 3.0f), 3.0f);
    EXPECT_EQ(PowerUpMgr::GetShowPowerUpType(PowerUpType::AddPharmaSpeed),
              PowerUpType::ShowDataAddPharmaSpeed);
    EXPECT_EQ(PowerUpMgr::GetShowPowerUpType(PowerUpType::AddHappy), PowerUpType::AddHappy);
    EXPECT_FLOAT_EQ(PowerUpMgr::GetShowNextAddUp(PowerUpType::AddRoleSpeed, -3.0f), 10.0f);
    EXPECT_FLOAT_EQ(PowerUpMgr::GetShowNextAddUp(PowerUpType::AddHappy, 3.0f), 3.0f);

    const struct {
        PowerUpType kind;
        int32_t base;
    } bases[] = {{PowerUpType::AddHappy, 100},
                 {PowerUpType::AddDepartmentPay, 0},
                 {PowerUpType::AddMachinePay, 50},
                 {PowerUpType::StaffRestAddMoney, 200},
                 {static_cast<PowerUpType>(36), 0}};
    for (const auto& c : bases)
        EXPECT_EQ(PowerUpMgr::GetDefaultPowerUpNum(DepartmentType::Poor, c.kind), c.base)
            << engine::ToString(c.kind);
}

}  // namespace
