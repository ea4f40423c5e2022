// A clinic's doctor at his seat (diagnosis talk, cure cost, leaving and being called back) and the
// Frog clinic's cure doctor (the kiss and its heart).

#include <algorithm>

#include "characters/RoleAnimator.h"
#include "characters/Role_DrinkingState.h"
#include "data/GlobalConfig.h"
#include "staff/CureDoctor.h"
#include "staff/CureDoctorAI.h"
#include "staff/CureDoctor_CureState.h"
#include "staff/CureDoctor_ThinkState.h"
#include "staff/CureDoctor_WorkingState.h"
#include "staff/Doctor.h"
#include "staff/DoctorAI.h"
#include "staff/DoctorData.h"
#include "staff/Doctor_ThinkState.h"
#include "staff/Doctor_WorkingState.h"
#include "staff/StaffFixture.h"
#include "staff/Staff_RestState.h"

namespace {

// Adds a second clinic for the cure doctor to the points StaffTest already has. The two pointers
// refer to points held by world, so the fixture never deletes them.
class DoctorTest : public StaffTest {
  protected:
    DoctorTest() {
        // The cure point and the cure doctor's seat both carry device index 1, the index
        // HireCureDoctor passes on. The cure point hangs under the desk.
        frogDesk = &world.Add(Kind::talk, DepartmentType::Frog, {-12, 0, -6});
        frogCure = &world.Add(Kind::Cure, DepartmentType::Frog, {-12, 0, -9}, 1);
        frogCure->transform().SetParent(&frogDesk->transform(), true);
        world.Add(Kind::CureDoctorSit, DepartmentType::Frog, {-10, 0, -9}, 1);
    }

    // Throws when the registry gives no doctor, because gtest's ASSERT macros cannot be used in a
    // function that returns a value. The two frames let his brain settle, so tests start with him
    // seated and working.
    Doctor& HireDoctor() {
        Points();
        auto* doctor = dynamic_cast<Doctor*>(RoleMgr::GetInstance().CreatStaff(
            DepartmentType::Poor, Row(DepartmentType::Poor, RoleType::Doctor, 1)));
        if (!doctor) throw std::runtime_error("no doctor");
        StepFrames(2);
        return *doctor;
    }
    CureDoctor& HireCureDoctor() {
        Points();
        CureDoctor* doctor = RoleMgr::GetInstance().CreateCureDoctor(DepartmentType::Frog, 1);
        if (!doctor) throw std::runtime_error("no cure doctor");
        StepFrames(2);
        return *doctor;
    }
    static RoleAnimatorState Stage(RoleBase& role) { return role.GetAnimator()->Stage(); }
    static void Send(GameEvent key, QEventSystem::Args args) {
        QEventSystem::SendEvent(key, std::move(args));
    }
    // Only active children of the cure point count, so a heart that is hidden rather than
    // destroyed no longer adds to the result.
    int32_t Hearts() const {
        int32_t count = 0;
        for (const engine::Transform* child : frogCure->transform().children())
            if (child->gameObject().activeSelf()) ++count;
        return count;
    }

    RoleEventBehaviour* frogDesk = nullptr;
    RoleEventBehaviour* frogCure = nullptr;
};

TEST_F(DoctorTest, TheRegistryGivesEachKindOfDoctorItsOwnBrainSeatedAtItsSeat) {
    Doctor& doctor = HireDoctor();
    CureDoctor& cureDoctor = HireCureDoctor();
    ASSERT_NE(dynamic_cast<DoctorAI*>(doctor.GetRoleAI()), nullptr);
    ASSERT_NE(dynamic_cast<CureDoctorAI*>(cureDoctor.GetRoleAI()), nullptr);
    EXPECT_TRUE(Is<Doctor_WorkingState>(doctor)) << Current(doctor);
    EXPECT_TRUE(Is<CureDoctor_WorkingState>(cureDoctor)) << Current(cureDoctor);
    EXPECT_EQ(Stage(doctor), RoleAnimatorState::Ani_DefaultSit);
    EXPECT_EQ(Stage(cureDoctor), RoleAnimatorState::Ani_DefaultSit);
    // A desk doctor serves no single device and reports -1, while the cure doctor keeps the index
    // it was created with.
    EXPECT_EQ(doctor.DoctorData()->CureDeviceIndex(), -1);
    EXPECT_EQ(cureDoctor.CureDeviceIndex(), 1);
    EXPECT_EQ(cureDoctor.RoleType(), RoleType::CureDoctor);
    EXPECT_EQ(cureDoctor.Type(), cureDoctor.GetID());
}

TEST_F(DoctorTest, OnlyATalkOfHisOwnClinicWithOneArgumentMovesTheSeatedDoctor) {
    Doctor& doctor = HireDoctor();
    const int32_t stamina = Data(doctor).Physical();
    const std::vector<RoleAnimatorState> talk = {RoleAnimatorState::Ani_DoctorSitTalk,
                                                 RoleAnimatorState::Ani_DoctorSitNote,
                                                 RoleAnimatorState::Ani_DoctorSitDoubt};
    struct Case {
        QEventSystem::Args args;
        bool talks;
    };
    // The last row names the right clinic but has one argument too many, so it tells a check of
    // the argument count apart from a check of the clinic alone.
    const Case cases[] = {
        {{engine::Value(DepartmentType::Poor)}, true},
        {{engine::Value(DepartmentType::Pharmacy)}, false},
        {{}, false},
        {{engine::Value(DepartmentType::Poor), engine::Value(1)}, false},
    };
    for (const Case& c : cases) {
        Send(GameEvent::PatientStartTalk, c.args);
        const bool talking = std::ranges::find(talk, Stage(doctor)) != talk.end();
        EXPECT_EQ(talking, c.talks) << c.args.size();
        // The finish goes out with the same arguments as the start. In the ignored rows it must
        // leave him sitting as he was; in the first row it ends the talk, so the next case starts
        // from the default seat again.
        Send(GameEvent::PatientStartTalkFinish, c.args);
        EXPECT_EQ(Stage(doctor), RoleAnimatorState::Ani_DefaultSit);
    }
    // Each talk draws its stage afresh: over many talks every one of the three shows up.
    std::vector<RoleAnimatorState> seen;
    // With three equally likely stages, the chance that one stays unseen in 60 draws is about 3 *
    // (2/3)^60, far below one in a billion. Any stage outside the three would be collected too and
    // push the size to 4.
    for (int32_t i = 0; i < 60; ++i) {
        Send(GameEvent::PatientStartTalk, {engine::Value(DepartmentType::Poor)});
        if (std::ranges::find(seen, Stage(doctor)) == seen.end()) seen.push_back(Stage(doctor));
    }
    EXPECT_EQ(seen.size(), talk.size());
    EXPECT_EQ(Data(doctor).Physical(), stamina) << "talks cost nothing";
}

TEST_F(DoctorTest, CuresOfHisClinicTireTheDoctorOnlyWhileHeIsAtHisDesk) {
    Doctor& doctor = HireDoctor();
    const int32_t cost = Config::GlobalConfig::getInstace().Rest_enery_cure;
    const int32_t start = Data(doctor).Physical();
    // Devices 0 and 2 of his own clinic each cost him once and the Pharmacy cure costs nothing,
    // which leaves start - 2 * cost.
    Send(GameEvent::PatientCureFinish, {engine::Value(DepartmentType::Poor), engine::Value(0)});
    Send(GameEvent::PatientCureFinish, {engine::Value(DepartmentType::Poor), engine::Value(2)});
    Send(GameEvent::PatientCureFinish, {engine::Value(DepartmentType::Pharmacy), engine::Value(0)});
    EXPECT_EQ(Data(doctor).Physical(), start - 2 * cost) << "every device of his own clinic counts";

    // The same event that cost stamina above is sent again, so the only difference is the state he
    // is in.
    Change<Role_DrinkingState>(doctor);
    StepFrames(1);
    Send(GameEvent::PatientCureFinish, {engine::Value(DepartmentType::Poor), engine::Value(0)});
    EXPECT_EQ(Data(doctor).Physical(), start - 2 * cost) << "away from his desk: " << Current(doctor);
}

TEST_F(DoctorTest, AnIdleDoctorLeavesHisSeatAndAQueueCallBringsHimBackUnlessHeRests) {
    Doctor& doctor = HireDoctor();
    // HireDoctor has already stepped two frames, so 3.9 s stays just short of the 4 s check. The
    // next wait allows up to 1.8 s more for him to leave.
    StepSeconds(3.9);
    EXPECT_TRUE(Is<Doctor_WorkingState>(doctor)) << "checks no sooner than 4 s";
    EXPECT_TRUE(StepUntil([&] { return !Is<Doctor_WorkingState>(doctor); }, 1.8)) << Current(doctor);

    // Which idle state he picked above is left to chance, so a known one is forced before the
    // call.
    Change<Role_DrinkingState>(doctor);
    StepFrames(1);
    RoleMgr::GetInstance().DepartmentQueueCallNurseOrDoctor(DepartmentType::Poor, 7);
    // Read before his next roll, which may choose a drink again.
    EXPECT_FALSE(Is<Role_DrinkingState>(doctor)) << "any post's call reaches him: " << Current(doctor);
    StepFrames(1);
    Waiting(*poorDesk);
    EXPECT_TRUE(StepUntil([&] { return Is<Doctor_WorkingState>(doctor); }, 10)) << Current(doctor);

    // The lounge has to be open first: with no point to hand out, a rest ends at once and the last
    // check would fail for the wrong reason.
    OpenLounge();
    Change<Staff_RestState>(doctor);
    StepFrames(1);
    RoleMgr::GetInstance().DepartmentQueueCallNurseOrDoctor(DepartmentType::Poor, -1);
    StepFrames(1);
    EXPECT_TRUE(Is<Staff_RestState>(doctor));
}

TEST_F(DoctorTest, TheCureDoctorKissesOnlyFromItsSeatAndTheHeartKeepsItsOwnTime) {
    CureDoctor& doctor = HireCureDoctor();
    OpenLounge();
    Change<Staff_RestState>(doctor);
    StepFrames(1);
    // StartCure is called while it rests and must neither break the rest nor be kept for later.
    doctor.StartCure();
    StepFrames(1);
    EXPECT_TRUE(Is<Staff_RestState>(doctor)) << "away, it misses the kiss: " << Current(doctor);

    Change<CureDoctor_WorkingState>(doctor);
    StepFrames(1);
    doctor.StartCure();
    StepFrames(1);
    ASSERT_TRUE(Is<CureDoctor_CureState>(doctor)) << Current(doctor);
    EXPECT_TRUE(doctor.IsWorking());
    EXPECT_EQ(Stage(doctor), RoleAnimatorState::Ani_KISS);
    // The same kind of call brings a drinking doctor back to work, so this shows that the cure
    // state is exempt.
    RoleMgr::GetInstance().DepartmentQueueCallNurseOrDoctor(DepartmentType::Frog, -1);
    StepFrames(1);
    EXPECT_TRUE(Is<CureDoctor_CureState>(doctor)) << "a queue call leaves the cure alone";

    // The clock is read two frames after StartCure, so the measured times come out slightly short.
    // The 0.05 s tolerance has to absorb that as well as the frame in which the heart appears.
    const double kissed = Now();
    EXPECT_EQ(Hearts(), 0);
    ASSERT_TRUE(StepUntil([&] { return Hearts() == 1; }, 1));
    EXPECT_NEAR(Now() - kissed, 0.3, 0.05) << "the heart shows 0.3 s into the kiss";
    // Both times count from the kiss and not from the heart, hence 0.3 + 1 = 1.3 s.
    ASSERT_TRUE(StepUntil([&] { return Hearts() == 0; }, 2));
    EXPECT_NEAR(Now() - kissed, 0.3 + 1, 0.05) << "and lasts 1 s";
    EXPECT_TRUE(StepUntil([&] { return Is<CureDoctor_WorkingState>(doctor); }, 10)) << Current(doctor);
}

TEST_F(DoctorTest, ACureDoctorOutsideTheFrogClinicGoesStraightBackToWork) {
    CureDoctor& doctor = HireCureDoctor();
    // The doctor was created for the Frog clinic and seated there; only the department in its data
    // changes, which is what the cure has to look at.
    doctor.DoctorData()->BelongDepartmentType(DepartmentType::Poor);
    doctor.StartCure();
    StepFrames(2);
    EXPECT_TRUE(Is<CureDoctor_WorkingState>(doctor)) << Current(doctor);
    EXPECT_NE(Stage(doctor), RoleAnimatorState::Ani_KISS);
}

}  // namespace
