/*
 * Pins the patient and role tables to known content, so that a changed, lost or repeated row shows
 * up as a failed test. The tests read the shared table instances and change nothing, so they can
 * run in any order. Some walk all rows to check rules that tie columns together, others compare
 * single rows field by field. Enum columns are stored as plain integers, which is why the expected
 * enum values are cast before comparing.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <set>
#include <string>

#include "characters/RoleSex.h"
#include "characters/RoleType.h"
#include "data/OtherRoleConfig.h"
#include "data/PatientConfig.h"
#include "engine/base/EnumNames.h"
#include "hospital/DepartmentType.h"

namespace {

TEST(CharacterTablesTest, PatientKeysRunWithoutGaps) {
    const auto& patients = Config::PatientConfig::getInstace();
    EXPECT_EQ(patients.GetRowNum(), 53);
    const auto keys = patients.GetKeys();
    ASSERT_EQ(keys.size(), 53u);
    // The index gives the key: row 0 is 100002 and row 52, the last of 53, is 100054. Comparing by
    // position checks the order too.
    for (size_t i = 0; i < keys.size(); ++i)
        EXPECT_EQ(keys[i], std::to_string(100002 + i));
    // The ids just outside both ends, 100001 and 100055, must have no row.
    EXPECT_EQ(patients.getCell(100001), nullptr);
    EXPECT_EQ(patients.getCell(100055), nullptr);
}

TEST(CharacterTablesTest, EveryClinicHasOneHiddenKind) {
    // Counts hidden rows under their clinic's type number; a clinic without one gets no entry at
    // all.
    std::map<int32_t, int32_t> hiddenPerClinic;
    std::set<std::string> models, icons;
    for (const auto& [key, cell] : Config::PatientConfig::getInstace().AllData) {
        // insert reports false in second when the value is already there, which is how a repeat is
        // found.
        EXPECT_TRUE(models.insert(cell->model()).second) << "model repeated in " << key;
        // An empty portrait may occur in several rows, so only filled ones have to be unique.
        if (!cell->icon().empty()) {
            EXPECT_TRUE(icons.insert(cell->icon()).second) << "portrait repeated in " << key;
        }
        // Type 0 belongs to no clinic: such a row is never hidden and has no name, and the clinic
        // rules below are skipped for it.
        if (cell->type() == 0) {
            EXPECT_EQ(cell->hide(), -1) << key;
            EXPECT_EQ(cell->name(), "") << key;
            continue;
        }
        EXPECT_EQ(cell->patientType(), 0) << key;
        // The flag is 1 or -1, not 1 or 0, and a row that is not hidden carries -1 as its first
        // rate as well.
        if (cell->hide() == 1) {
            ++hiddenPerClinic[cell->type()];
            EXPECT_FLOAT_EQ(cell->hide_rate_0(), 0.03f) << key;
            EXPECT_FLOAT_EQ(cell->hide_rate_1(), 0.2f) << key;
        } else {
            EXPECT_EQ(cell->hide(), -1) << key;
            EXPECT_FLOAT_EQ(cell->hide_rate_0(), -1.0f) << key;
        }
    }
    // Comparing whole maps catches both errors at once: a clinic with no hidden row lacks its key,
    // and one with two shows a 2.
    EXPECT_EQ(hiddenPerClinic,
              (std::map<int32_t, int32_t>{{1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 1}, {7, 1}, {8, 1}}));
}

TEST(CharacterTablesTest, VisitorsAndGoldenRows) {
    const auto& patients = Config::PatientConfig::getInstace();
    const auto ghost = patients.getCell(100042);
    EXPECT_EQ(ghost->patientType(), 3);
    EXPECT_EQ(ghost->model(), "Npc_GuiHun");
    EXPECT_EQ(ghost->sexType(), static_cast<int32_t>(RoleSex::Null));
    // A speed of -1 is stored as it stands, in contrast to the real speeds 0.7 and 2.0 checked
    // below.
    EXPECT_FLOAT_EQ(ghost->speed(), -1.0f);
    EXPECT_FLOAT_EQ(patients.getCell(100043)->speed(), 0.7f) << "the spy walks slowly";
    EXPECT_EQ(patients.getCell(100044)->model(), "Npc_SiShen");

    const auto greenHatHidden = patients.getCell(100039);
    EXPECT_EQ(greenHatHidden->type(), static_cast<int32_t>(DepartmentType::GreenHat));
    EXPECT_EQ(greenHatHidden->icon(), "rarepatient05");
    const auto frog = patients.getCell(100052);
    EXPECT_EQ(frog->model(), "Npc_QingWa_05");
    EXPECT_EQ(frog->desc(), "h_patient_desc_07_04");
    EXPECT_EQ(frog->sexType(), static_cast<int32_t>(RoleSex::Woman));
    EXPECT_FLOAT_EQ(frog->speed(), 2.0f);
    EXPECT_EQ(patients.getCell(100016)->patientType(), 2);
    EXPECT_EQ(patients.getCell(100016)->model(), "Npc_BingHao_04");
}

TEST(CharacterTablesTest, OtherRoles) {
    const auto& roles = Config::OtherRoleConfig::getInstace();
    EXPECT_EQ(roles.GetRowNum(), 4);
    EXPECT_EQ(roles.GetKeys(), (std::vector<std::string>{"300001", "300002", "300003", "300004"}));
    // Only the first role is tied to a department; the other three must hold the number of Unkown.
    const struct {
        int32_t key;
        RoleType role;
        const char* model;
        DepartmentType department;
    } cases[] = {
        {300001, RoleType::CureDoctor, "Npc_35", DepartmentType::Frog},
        {300002, RoleType::Police, "Npc_36", DepartmentType::Unkown},
        {300003, RoleType::Worker, "Npc_GongRen", DepartmentType::Unkown},
        {300004, RoleType::Excavator, "Excavator", DepartmentType::Unkown},
    };
    for (const auto& c : cases) {
        const auto cell = roles.getCell(c.key);
        // A missing row ends the test here, before the lines below would read through a null
        // pointer.
        ASSERT_NE(cell, nullptr) << c.key;
        EXPECT_EQ(cell->roletype(), static_cast<int32_t>(c.role)) << c.key;
        EXPECT_EQ(cell->model(), c.model) << c.key;
        EXPECT_EQ(cell->type(), static_cast<int32_t>(c.department)) << c.key;
    }
}

}  // namespace
