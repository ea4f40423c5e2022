// The character configuration index: the patient groups, the kind of a new clinic patient (the hidden
// kind from the 51st patient on, more likely once in the book), other characters, model paths and the
// collection book's order.
#include <gtest/gtest.h>

#include <algorithm>
#include <stdexcept>

#include "core/CSUtils.h"
#include "core/PlayerMgr.h"
#include "data/PatientConfig.h"
#include "data/RoleConfigDataMgr.h"
#include "data/index/IndexFixture.h"
#include "engine/base/Log.h"
#include "engine/base/Random.h"

namespace {

using namespace index_test;
using enum DepartmentType;
using Ids = std::vector<int32_t>;

// Checks RoleConfigDataMgr's patient, doctor and model lookups against fixed ids from the
// configuration tables. The helpers prepare what the choice of a clinic patient depends on: the
// per-clinic counters and the book sit in PlayerMgr's data, and the random draw comes from the
// shared generator. A test therefore sets that state first and asks the manager afterwards. The
// state carries over from one ask to the next within a test, so a test that needs a blank player
// several times has to destroy the singletons itself.
class RoleConfigDataMgrTest : public IndexTest {
  protected:
    static RoleConfigDataMgr& Roles() { return RoleConfigDataMgr::GetInstance(); }

    // Overwrites the counter of one clinic and leaves the others alone. The counters may still be
    // unset on a fresh player, so they are created before the first write.
    static void SetCreatedPatients(DepartmentType clinic, int32_t count) {
        auto& created = PlayerMgr::GetInstance().GetData().achieve.departCreate;
        if (!created) created.emplace();
        created->Set(clinic, count);
    }
    // Ids pile up over several calls, because an existing book is kept and only added to.
    static void PutInBook(int32_t id) {
        auto& book = PlayerMgr::GetInstance().GetData().IllustrateData;
        if (!book) book.emplace();
        book->IllustrateHashSet.Add(id);
    }
    // Moves the shared generator to a state whose next draw from 1 to 100 is the given one.
    static void NextDrawIs(int32_t draw) {
        // Each round copies the generator, draws once and compares. On a match the copy is put
        // back, so the code under test draws the same number again; on a miss the generator stays
        // one draw further on and the search continues. The wanted draw must lie between 1 and
        // 100, or the loop never ends, and nothing else may draw before the tested call.
        for (;;) {
            const engine::Random before = engine::SharedRandom();
            if (CSUtils::RandomInt(1, 100) == draw) {
                engine::SharedRandom() = before;
                return;
            }
        }
    }
};

TEST_F(RoleConfigDataMgrTest, PatientTableIsGrouped) {
    const RoleConfigDataMgr& roles = Roles();
    EXPECT_EQ(roles.DepartmentPatientConfigIDs.At(Poor), (Ids{100018, 100019, 100045, 100046}));
    EXPECT_EQ(roles.DepartmentPatientConfigIDs.At(Phone), (Ids{100020, 100021}));
    EXPECT_EQ(roles.DepartmentPatientConfigIDs.At(Zombie), (Ids{100032, 100033, 100053, 100054}));
    EXPECT_EQ(roles.DepartmentPatientConfigIDs.Count(), 8u);
    // The special kinds follow the clinic's number: clinic 1 has 100034 and clinic 8 has 100041.
    for (int32_t clinic = 1; clinic <= 8; ++clinic)
        EXPECT_EQ(roles.DepartmentSpecialPatientConfigID.At(static_cast<DepartmentType>(clinic)),
                  100033 + clinic);
    EXPECT_EQ(roles.NormalPatientConfigIDs.At(RoleSex::Man),
              (Ids{100002, 100010, 100011, 100012, 100013, 100014, 100015}));
    EXPECT_EQ(roles.NormalPatientConfigIDs.At(RoleSex::Woman),
              (Ids{100003, 100004, 100005, 100006, 100007, 100008, 100009}));
    EXPECT_EQ(roles.PatientGownConfigIDs.At(RoleSex::Man), Ids{100016});
    EXPECT_EQ(roles.PatientGownConfigIDs.At(RoleSex::Woman), Ids{100017});
    EXPECT_EQ(roles.GetPatientGhostID(), 100042);
    EXPECT_EQ(roles.GetSpyID(), 100043);
    EXPECT_EQ(roles.GetDeathGodID(), 100044);
    EXPECT_EQ(roles.GetPatientGownConfigID(RoleSex::Woman), 100017);
    EXPECT_EQ(roles.GetNormalPatientConfigID(RoleSex::Unisex), -1);

    EXPECT_EQ(roles.PatientConfigIDs.size(),
              static_cast<size_t>(Config::PatientConfig::getInstace().GetRowNum()));
    // The list is the run 100018 to 100041 (24 ids, positions 0 to 23) followed by 100045 to
    // 100054 (10 ids, positions 24 to 33). The ghost, the spy and the death god, 100042 to 100044,
    // are left out, hence the jump between positions 23 and 24.
    ASSERT_EQ(roles.GetAbnormalPatientConfigCount(), 34);
    EXPECT_EQ(roles.GetAbnormalPatientConfigID(0), "100018");
    EXPECT_EQ(roles.GetAbnormalPatientConfigID(23), "100041");
    EXPECT_EQ(roles.GetAbnormalPatientConfigID(24), "100045");
    EXPECT_EQ(roles.GetAbnormalPatientConfigID(33), "100054");
    EXPECT_THROW(roles.GetAbnormalPatientConfigID(34), std::out_of_range);
}

TEST_F(RoleConfigDataMgrTest, KindOfANewClinicPatient) {
    const RoleConfigDataMgr& roles = Roles();
    // The choice is repeated because it can be random; a wrong candidate could slip through a
    // single ask. Twenty asks also stay below the 51st patient, where the hidden kind would start
    // to interfere.
    for (int32_t i = 0; i < 20; ++i)
        EXPECT_EQ(roles.GetDepartmentPatientConfigID(Poor, RoleSex::Woman), 100019);
    EXPECT_EQ(roles.GetDepartmentPatientConfigID(Phone, RoleSex::Unisex), -1);
    EXPECT_EQ(roles.GetDepartmentPatientConfigID(Unkown, RoleSex::Null), -1);
    EXPECT_EQ(roles.GetDepartmentPatientConfigID(DeanOffice, RoleSex::Null), -1);
    const Ids greenHat{100028, 100029, 100039};
    for (int32_t i = 0; i < 20; ++i) {
        const int32_t id = roles.GetDepartmentPatientConfigID(GreenHat, RoleSex::Null);
        EXPECT_NE(std::find(greenHat.begin(), greenHat.end(), id), greenHat.end()) << id;
    }
    // No counters were set up in this test, so the asks above must have created both the container
    // and the GreenHat entry.
    EXPECT_TRUE(PlayerMgr::GetInstance().GetData().achieve.departCreate->ContainsKey(GreenHat))
        << "asking adds the clinic's counter";
}

TEST_F(RoleConfigDataMgrTest, HiddenKindComesWithTheRateOfTheBookState) {
    // The rows sit on both sides of each limit: 50 against 51 created patients, draw 2 against 3
    // without the book entry, and draw 19 against 20 with it.
    struct Draw {
        int32_t created;
        bool inBook;
        int32_t draw;
        bool hidden;
    };
    // clang-format off
    const Draw draws[] = {
        {50, false, 1, false}, {50, true, 1, false},
        {51, false, 1, true},  {51, false, 2, true},  {51, false, 3, false},
        {51, true, 19, true},  {51, true, 20, false}, {900, true, 1, true},
    };
    // clang-format on
    for (const Draw& c : draws) {
        SetCreatedPatients(Poor, c.created);
        if (c.inBook) PutInBook(100034);
        // Comes last before the ask, so that no other draw can use up the prepared one.
        NextDrawIs(c.draw);
        const int32_t id = Roles().GetDepartmentPatientConfigID(Poor, RoleSex::Null);
        EXPECT_EQ(id == 100034, c.hidden)
            << c.created << " created, in book " << c.inBook << ", draw " << c.draw << ": got " << id;
        // Without this the book entry of the second row would still be there in the fifth, where
        // draw 3 must not give the hidden kind. The manager is fetched anew in each round for the
        // same reason: a reference from before this call would be stale.
        Strake::Common::SingletonRegistry::DestroyAll();
    }
}

TEST_F(RoleConfigDataMgrTest, OtherCharactersAndNames) {
    const RoleConfigDataMgr& roles = Roles();
    EXPECT_EQ(roles.GetCureDoctorID(Frog), 300001);
    EXPECT_EQ(roles.GetCureDoctorID(Poor), -1);
    EXPECT_EQ(roles.GetCureDoctorID(Unkown), 300002) << "the first row of type 0 is the police officer";
    EXPECT_EQ(roles.GetOtherRoleID(RoleType::Police), 300002);
    EXPECT_EQ(roles.GetOtherRoleID(RoleType::Excavator), 300004);
    EXPECT_EQ(roles.GetOtherRoleID(RoleType::Doctor), -1);
    EXPECT_EQ(roles.GetStaffRoleName(0), "");
    EXPECT_NE(roles.GetStaffRoleName(220), "");
    EXPECT_NE(roles.GetDepartmentPatientName(Poor), "");
    EXPECT_EQ(roles.GetDepartmentPatientName(DeanOffice), "");
}

TEST_F(RoleConfigDataMgrTest, ModelPaths) {
    const RoleConfigDataMgr& roles = Roles();
    EXPECT_EQ(roles.ConfigIDToResPath(100042, RoleType::Ghost), "Prefab/Role/Npc_GuiHun");
    EXPECT_EQ(roles.ConfigIDToResPath(100030, RoleType::Patient), "Prefab/Role/Npc_QingWa_01");
    EXPECT_EQ(roles.ConfigIDToResPath(300004, RoleType::Excavator), "Prefab/Role/Excavator");
    EXPECT_EQ(roles.ConfigIDToResPath(300001, RoleType::CureDoctor), "Prefab/Role/Npc_35");
    const auto levelOne = roles.ConfigIDToResPath(220, RoleType::Doctor);
    // Two missing paths would also compare equal, so the first one must exist before the
    // comparison means anything.
    ASSERT_TRUE(levelOne.has_value());
    EXPECT_EQ(roles.ConfigIDToResPath(225, RoleType::Doctor), levelOne)
        << "every level wears the level-1 model";
    EXPECT_TRUE(roles.ConfigIDToResPath(10001, RoleType::Ambulance).has_value());

    // An unknown id is reported in the log and gives no path, whereas the roles in the loop below
    // throw whatever the id's table says.
    EXPECT_EQ(roles.ConfigIDToResPath(99999, RoleType::Patient), std::nullopt);
    ExpectError("id = 99999");
    EXPECT_EQ(roles.ConfigIDToResPath(99998, RoleType::Nurse), std::nullopt);
    ExpectError("staffCell id = 99998");
    for (const RoleType role : {RoleType::PharmacyNurse, RoleType::RecoveryNurse, RoleType::WardNurse,
                                RoleType::AwardCar, RoleType::Unkonwn})
        EXPECT_THROW(roles.ConfigIDToResPath(510, role), std::out_of_range) << engine::ToString(role);
}

TEST_F(RoleConfigDataMgrTest, BookOrderPutsCollectedKindsFirstThenClinics) {
    PutInBook(100052);
    PutInBook(100020);
    // The book is filled before the list is sorted, since sorting reads it. The ids went in as
    // 100052, then 100020, yet come out the other way round, so the order of collecting does not
    // count.
    RoleConfigDataMgr& roles = Roles();
    roles.ResortAbnormalPatientList();
    const auto& keys = roles.AbnormalPatientConfigIDs;
    ASSERT_EQ(keys.size(), 34u);
    EXPECT_EQ(keys[0], "100020");
    EXPECT_EQ(keys[1], "100052");
    const auto& table = Config::PatientConfig::getInstace();
    // Positions 0 and 1 hold the collected kinds and may break the clinic order. The first pair
    // compared is therefore 2 and 3; equal clinics are fine, as a clinic has several kinds.
    for (size_t i = 3; i < keys.size(); ++i)
        EXPECT_LE(table.getCell(keys[i - 1])->type(), table.getCell(keys[i])->type()) << "at " << i;
}

}  // namespace
