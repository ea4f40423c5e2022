// The staff index: display positions, staff type counts, ids by level and staff type, next levels,
// and the job texts of each role.
#include <gtest/gtest.h>

#include "data/StaffConfigDataMgr.h"
#include "data/index/IndexFixture.h"

namespace {

using namespace index_test;
using enum DepartmentType;
using Role = RoleType;

using StaffConfigDataMgrTest = IndexTest;

// Pins the lookups of StaffConfigDataMgr to fixed ids, counts and text keys. The index leads from
// a department and a position, or from a department, role, level and staff type, to a staff id,
// and from an id on to its card and its next level. The expected ids show the layout behind it: a
// staff type with ten levels takes ten ids in a row, so the id at a display position is that of
// its level 1. The tests read one shared instance, while the job texts and the role of an id come
// from static functions. What counts as "not found" differs by method: 0, -1, a null card or an
// empty list.
TEST_F(StaffConfigDataMgrTest, DisplayPositionsAndStaffTypeCounts) {
    const StaffConfigDataMgr& staff = StaffConfigDataMgr::GetInstance();
    struct Position {
        DepartmentType department;
        int32_t index, id;
    };
    for (const Position& c : {Position{CosPlay, 0, 100},
                              {CosPlay, 1, 110},
                              {CosPlay, 3, 130},
                              {CosPlay, 4, 0},
                              {CosPlay, -1, 0},
                              {Dining, 2, 570},
                              {Dining, 3, 580},
                              {Dining, 5, 600},
                              {Unkown, 1, 10002},
                              {GreenHat, 0, 0}})
        EXPECT_EQ(staff.GetDepartmentRoleIdToIndex(c.department, c.index), c.id)
            << engine::ToString(c.department) << " position " << c.index;

    struct Count {
        DepartmentType department;
        int32_t staffTypes;
    };
    for (const Count& c : {Count{Dining, 6},
                           {Poor, 4},
                           {Toilet, 5},
                           {DeanOffice, 1},
                           {Unkown, 2},
                           {GuardRoom, 1},
                           {GreenHat, 0}})
        EXPECT_EQ(staff.GetDepartmentAllRoleCount(c.department), c.staffTypes)
            << engine::ToString(c.department);
    EXPECT_EQ(staff.GetHospitalAllStaffCount(), 58);
    EXPECT_EQ(staff.GetDepartmentRoleAllType(Dining, Role::Waiter), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_TRUE(staff.GetDepartmentRoleAllType(Dining, Role::Doctor).empty());
}

// Level and staff type both count from 1. In Poor the doctor starts at 220, so level 10 is 220 + 9
// = 229 and level 11 does not exist; the nurses start at 230, so staff type 3 at level 1 is 230 +
// 2 * 10 = 250 and type 4 does not exist.
TEST_F(StaffConfigDataMgrTest, IdsByLevelAndStaffType) {
    const StaffConfigDataMgr& staff = StaffConfigDataMgr::GetInstance();
    struct Id {
        DepartmentType department;
        RoleType role;
        int32_t level, type, id;
    };
    // clang-format off
    for (const Id& c : {Id{Poor, Role::Doctor, 1, 1, 220},
                        {Poor, Role::Doctor, 10, 1, 229},
                        {Poor, Role::Doctor, 11, 1, -1},
                        {Poor, Role::Nurse, 1, -1, 230},   // below 0: the first staff type
                        {Poor, Role::Nurse, 1, 3, 250},
                        {Poor, Role::Nurse, 1, 4, -1},
                        {Poor, Role::Cook, 1, 1, -1},
                        {GuardRoom, Role::Nurse, 1, 1, 10003},
                        {GreenHat, Role::Doctor, 1, 1, -1}}) {
        // clang-format on
        EXPECT_EQ(staff.GetStaffID(c.department, c.role, c.level, c.type), c.id)
            << engine::ToString(c.department) << " " << engine::ToString(c.role) << " level " << c.level
            << " type " << c.type;
        // The card must agree with the id lookup: where the id is -1 there is no card, and
        // otherwise the card carries the level asked for, even when the staff type was given as
        // -1.
        const auto card = staff.GetStaffCell(c.department, c.role, c.level, c.type);
        EXPECT_EQ(card ? card->level() : -1, c.id > 0 ? c.level : -1);
    }
    EXPECT_EQ(staff.GetMaxLevel(GuardRoom, Role::Nurse, 1), 1);
    EXPECT_EQ(staff.GetMaxLevel(Poor, Role::Doctor, 1), 10);
    // A staff type that does not exist has top level 0, not the -1 that the id lookup gives.
    EXPECT_EQ(staff.GetMaxLevel(Poor, Role::Doctor, 2), 0);
    // Stops the test on a missing card, which the next line would otherwise dereference.
    ASSERT_NE(staff.GetFirstStaffCell(Dining, Role::Cook, 2), nullptr);
    EXPECT_EQ(staff.GetFirstStaffCell(Dining, Role::Cook, 2)->level(), 1);
    // A null list of levels is accepted and gives no card.
    EXPECT_EQ(staff.GetLevelStaffConfig(nullptr, 1), nullptr);
    EXPECT_EQ(StaffConfigDataMgr::GetRoleTypeByStaffId(580), Role::Waiter);
    EXPECT_EQ(StaffConfigDataMgr::GetRoleTypeByStaffId(5), Role::Unkonwn);
}

// The next id is not simply the id plus one: 228 leads to 229, but 229 is the doctor's level 10
// and has no successor, although 230 exists as the first nurse. Staff with a single level, such as
// 10003, and the unknown id 5 give -1 as well.
TEST_F(StaffConfigDataMgrTest, NextLevels) {
    const StaffConfigDataMgr& staff = StaffConfigDataMgr::GetInstance();
    struct Next {
        int32_t id, next;
    };
    for (const Next& c :
         {Next{228, 229}, {229, -1}, {220, 221}, {639, -1}, {10001, -1}, {10003, -1}, {5, -1}})
        EXPECT_EQ(staff.GetStaffNextLevelID(c.id), c.next) << "after " << c.id;
    EXPECT_EQ(staff.GetNextLevelStaffCell(229), nullptr);
    ASSERT_NE(staff.GetNextLevelStaffCell(228), nullptr);
    EXPECT_EQ(staff.GetNextLevelStaffCell(228)->level(), 10);
}

TEST_F(StaffConfigDataMgrTest, BuildsOnce) {
    StaffConfigDataMgr& staff = StaffConfigDataMgr::GetInstance();
    // The index is already filled when this runs. Adding the rows again would show up in the staff
    // count or in the doctor's top level, so both are read afterwards.
    staff.InitStaffConfig();
    EXPECT_EQ(staff.GetHospitalAllStaffCount(), 58) << "a second build must add nothing";
    EXPECT_EQ(staff.GetMaxLevel(Poor, Role::Doctor, 1), 10);
}

// Several roles share texts: the ambulance has all three of the doctor's, and the dean has a job
// name of his own but the doctor's title and description. The plain nurse counts as a nurse but
// not as an "other" nurse, while Reception, WardNurse and CasualtyNurse count as both, so code
// that needs only the plain nurse has to ask both questions.
TEST_F(StaffConfigDataMgrTest, JobTextsByRole) {
    struct Job {
        RoleType role;
        const char *job, *title, *desc;
        bool nurse, otherNurse;
    };
    // clang-format off
    for (const Job& c : {Job{Role::Doctor,        "h_staff_text01", "h_dec_desc_03", "h_dec_desc_05", false, false},
                         {Role::Nurse,            "h_staff_text02", "h_dec_desc_04", "h_dec_desc_06", true,  false},
                         {Role::Reception,        "h_staff_text02", "h_dec_desc_04", "h_dec_desc_06", true,  true},
                         {Role::WardNurse,        "h_staff_text02", "h_dec_desc_04", "h_dec_desc_06", true,  true},
                         {Role::CasualtyNurse,    "h_staff_text02", "h_dec_desc_04", "h_dec_desc_06", true,  true},
                         {Role::Cleaners,         "h_name_room14",  "h_dec_desc_17", "h_dec_desc_18", false, false},
                         {Role::RealCleaners,     "h_name_room07",  "h_dec_desc_07", "h_dec_desc_10", false, false},
                         {Role::Cook,             "h_staff_text03", "h_dec_desc_11", "h_dec_desc_14", false, false},
                         {Role::Waiter,           "h_staff_text04", "h_dec_desc_12", "h_dec_desc_15", false, false},
                         {Role::Dean,             "h_staff_text05", "h_dec_desc_03", "h_dec_desc_05", false, false},
                         {Role::Ambulance,        "h_staff_text01", "h_dec_desc_03", "h_dec_desc_05", false, false}}) {
        // clang-format on
        const std::string role = engine::ToString(c.role);
        EXPECT_EQ(StaffConfigDataMgr::GetJob(c.role), c.job) << role;
        EXPECT_EQ(StaffConfigDataMgr::GetJobTitle(c.role), c.title) << role;
        EXPECT_EQ(StaffConfigDataMgr::GetJobDesc(c.role), c.desc) << role;
        EXPECT_EQ(StaffConfigDataMgr::IsNurse(c.role), c.nurse) << role;
        EXPECT_EQ(StaffConfigDataMgr::IsOtherNurse(c.role), c.otherNurse) << role;
    }
}

}  // namespace
