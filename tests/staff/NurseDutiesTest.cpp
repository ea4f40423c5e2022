// Nurses at work: the pharmacy's medicine run and its shelves, and the clinic nurse's hold on a
// treatment device's workbench, taken and given back however her task ends.

#include "characters/RoleAnimator.h"
#include "hospital/DepartmentMgr.h"
#include "hospital/DepartmentPowerUpData.h"
#include "hospital/RegionMgr.h"
#include "patients/CureDeviceQueueCtrl.h"
#include "patients/Patient.h"
#include "staff/FindMedicineMgr.h"
#include "staff/Nurse_FindMedicineState.h"
#include "staff/Nurse_ThinkState.h"
#include "staff/Nurse_WorkbenchState.h"
#include "staff/Nurse_WorkingState.h"
#include "staff/StaffFixture.h"

namespace {

// Both nurses serve the same department and get the same event, so the counter number 2 in its
// argument is what tells them apart.
TEST_F(StaffTest, APharmacyNurseFetchesMedicineForHerOwnCounterOnlyAndHandsItOverOnce) {
    Nurse& first = MakeNurse(DepartmentType::Pharmacy, RoleType::PharmacyNurse, 1);
    Nurse& second = MakeNurse(DepartmentType::Pharmacy, RoleType::PharmacyNurse, 2);
    Waiting(*pharmacyDesk);  // keeps both at their posts
    // Fixed stamina makes the cost readable at the end: 150 - 5 = 145 for the nurse who went, 150
    // for the one who stayed.
    Data(second).Physical(150);
    Data(first).Physical(150);
    QEventSystem::SendEvent(GameEvent::BuyMedicine, {engine::Value(2)});
    EXPECT_TRUE(Is<Nurse_FindMedicineState>(second));
    EXPECT_TRUE(Is<Nurse_WorkingState>(first)) << "another counter's customer";
    EXPECT_TRUE(second.IsWorking()) << "a customer waiting at her counter sees her at work";
    const double asked = Now();
    ASSERT_TRUE(StepUntil([&] { return !IndexesOf(GameEvent::GiveMedicine).empty(); }, 30))
        << Current(second);
    // A lower bound, because the measured time runs from the event to the handover and may hold
    // more than the search itself.
    EXPECT_GE(Now() - asked, Nurse_FindMedicineState::SearchTime()) << "the search lasts its time";
    EXPECT_EQ(IndexesOf(GameEvent::GiveMedicine), std::vector<int32_t>{2});
    ASSERT_TRUE(StepUntil([&] { return Is<Nurse_WorkingState>(second); }, 7));
    // One more second at the post gives a second handover the time to show up; it would turn the
    // recorded list into {2, 2}.
    StepSeconds(1);
    EXPECT_EQ(IndexesOf(GameEvent::GiveMedicine), std::vector<int32_t>{2}) << "handed over once";
    EXPECT_EQ(Data(second).Physical(), 145) << "the duty costs its energy";
    EXPECT_EQ(Data(first).Physical(), 150);
}

// The rotation is seen from outside, through the shelves it returns, first with one shelf
// unusable, then with all of them, then with an empty list.
TEST_F(StaffTest, ShelvesAreHandedOutInRotationSkippingUnusableOnes) {
    Points();
    // A shelf of a closed area is not usable.
    engine::GameObject& closedArea = engine::GameObject::Create("closed area");
    closedArea.SetActive(false);
    // A shelf names its area by number, so the closed object is registered under 9 before the
    // shelf is moved there.
    RegionMgr::GetInstance().regionObjs.Set(9, engine::Ref<engine::GameObject>(&closedArea));
    shelves[1]->region = 9;
    FindMedicineMgr& mgr = FindMedicineMgr::GetInstance();
    std::vector<RoleEventBehaviour*> given;
    // Four draws go round twice: 0, past 1 to 2, then back to 0 and 2. Two draws would not show
    // that the rotation wraps.
    for (int i = 0; i < 4; ++i)
        given.push_back(mgr.GetFindMedicine());
    EXPECT_EQ(given, (std::vector<RoleEventBehaviour*>{shelves[0], shelves[2], shelves[0], shelves[2]}));
    // With shelf 1 already there, all three are now in the closed area. Which one comes back is
    // left open; it just must not be null.
    shelves[0]->region = shelves[2]->region = 9;
    EXPECT_NE(mgr.GetFindMedicine(), nullptr) << "none usable: the last looked at all the same";
    // An empty list is the case where null is expected, as there is no last shelf to fall back on.
    mgr.findMedicineBehaviours.clear();
    EXPECT_EQ(mgr.GetFindMedicine(), nullptr);
}

// The hold has two sides, the index the nurse carries and the controller's answer for the device.
// TakeBench sets it up, and Held reads the device's side, so a test can check that both are
// released.
class WorkbenchTest : public StaffTest {
  protected:
    // The value is also printed as a number in the failure trace, 0 for OwnCureFinishes up to 4
    // for Recycled, so reordering changes what a trace means.
    enum class Ends { OwnCureFinishes, NotesPutAway, NobodyUnderCure, CalledToRest, Recycled };

    // A clinic nurse drawn to the device's workbench (only device 0 has a workbench point).
    Nurse& TakeBench(int32_t device, bool patientUnderCure) {
        Nurse& nurse = MakeNurse(DepartmentType::Poor, RoleType::Nurse, 1);
        Waiting(*poorDesk);
        // The patient stays in the department's cure list after this call; a caller that takes a
        // bench again has to clear the list first.
        if (patientUnderCure) {
            auto& patient = engine::GameObject::Create("under cure").AddComponent<Patient>();
            DepartmentMgr::GetInstance().AddCurePatient(DepartmentType::Poor, patient);
        }
        // The device number is the same in both events and the department differs, so a nurse who
        // matched on the number alone would leave her post here.
        QEventSystem::SendEvent(GameEvent::PatientMoveCurePos,
                                {engine::Value(DepartmentType::Pharmacy), engine::Value(device)});
        EXPECT_TRUE(Is<Nurse_WorkingState>(nurse)) << "another department's device";
        QEventSystem::SendEvent(GameEvent::PatientMoveCurePos,
                                {engine::Value(DepartmentType::Poor), engine::Value(device)});
        EXPECT_TRUE(Is<Nurse_WorkbenchState>(nurse));
        // 0 is a real device and thus a real hold; -1 is the value for holding none.
        EXPECT_EQ(Data(nurse).NurseWorkbenchIndex(), device) << "she holds the device's workbench";
        StepFrames(1);
        return nurse;
    }
    // The handlers run inside SendEvent, so a caller can check the nurse straight after this
    // without stepping a frame.
    static void CureFinish(int32_t device) {
        QEventSystem::SendEvent(GameEvent::PatientCureFinish,
                                {engine::Value(DepartmentType::Poor), engine::Value(device)});
    }
    static bool Held(int32_t device) {
        return CureDeviceQueueCtrl::GetInstance().IsUseingWorkbench(DepartmentType::Poor, device);
    }
};

// Each round takes the bench, ends the task in one way and checks both sides of the hold. The
// rounds share one world, so a round has to clear its nurse, its patient and the recorded events
// before the next begins.
TEST_F(WorkbenchTest, TheHoldIsGivenBackHoweverTheTaskEnds) {
    // Each way is a life of its own nurse.
    for (const Ends ends : {Ends::OwnCureFinishes, Ends::NotesPutAway, Ends::NobodyUnderCure,
                            Ends::CalledToRest, Ends::Recycled}) {
        SCOPED_TRACE(static_cast<int>(ends));
        events().clear();
        // Device 5 has no workbench point, so there she takes notes where she stands; the other
        // endings use device 0 and its point.
        const int32_t device = ends == Ends::NotesPutAway ? 5 : 0;
        Nurse& nurse = TakeBench(device, ends != Ends::NobodyUnderCure);
        switch (ends) {
            case Ends::OwnCureFinishes:
                // Waiting for the device to be in operation makes the finish reach a nurse in the
                // middle of her work, not one still on her way.
                ASSERT_TRUE(StepUntil(
                    [&] {
                        return dynamic_cast<Nurse_WorkbenchState*>(
                                   nurse.GetRoleAI()->RootState()->GetCurrentState())
                            ->IsPlaying();
                    },
                    10))
                    << "she operates the device";
                // A finish for device 1 must not end the hold on 0, and two seconds are enough for
                // a wrong release to show.
                CureFinish(1);
                StepSeconds(2);
                EXPECT_EQ(Data(nurse).NurseWorkbenchIndex(), 0) << "another device finished: she stays";
                CureFinish(0);
                EXPECT_EQ(Data(nurse).NurseWorkbenchIndex(), -1);
                break;
            case Ends::NotesPutAway:
                StepSeconds(1);
                EXPECT_EQ(Data(nurse).NurseWorkbenchIndex(), 5) << "taking notes in place";
                // This finish names device 0 while she holds 5, so her return to the post does not
                // rest on a finish for her own device.
                CureFinish(0);
                break;
            // Nothing is sent here: with no patient in the cure list she has to give the bench up
            // by herself within the wait below.
            case Ends::NobodyUnderCure:
                break;
            case Ends::CalledToRest:
                // The lounge is opened before the reset, so that rest is open to her when she
                // decides anew.
                OpenLounge({&nurse});
                Brain(nurse).ForceToReset();
                StepSeconds(1.1);
                EXPECT_TRUE(Brain(nurse).IsRestState());
                break;
            case Ends::Recycled:
                nurse.Recycle();
                break;
        }
        // A resting nurse is not at her post and a recycled one is out of play, so the wait for
        // the post covers the other three endings.
        if (ends != Ends::CalledToRest && ends != Ends::Recycled) {
            ASSERT_TRUE(StepUntil([&] { return Is<Nurse_WorkingState>(nurse); }, 15)) << Current(nurse);
        }
        // Both sides are asked, since clearing the nurse's index alone would leave the device
        // marked as taken.
        EXPECT_EQ(Data(nurse).NurseWorkbenchIndex(), -1) << "the nurse no longer holds it";
        EXPECT_FALSE(Held(device)) << "the device draws a nurse again";
        if (ends != Ends::Recycled) nurse.Recycle();
        // The patient added by TakeBench would otherwise still be under cure in the
        // NobodyUnderCure round, which follows two rounds that add one.
        DepartmentMgr::GetInstance().departmentCureRole.Clear();
        StepFrames(1);
    }
}

}  // namespace

namespace {

// The rows run in order on the same two nurses, so each expected stage and stamina builds on the
// rows before it.
TEST_F(StaffTest, StayNursesTakeNotesOnlyForTheirOwnBedOrMachineAndPayForEachFinishedStay) {
    Nurse& ward = MakeNurse(DepartmentType::Ward, RoleType::WardNurse, 2);
    Nurse& recovery = MakeNurse(DepartmentType::Recovery, RoleType::RecoveryNurse, 1);
    Data(ward).Physical(100);
    Data(recovery).Physical(100);
    struct Case {
        GameEvent key;
        int32_t index;
        Nurse* nurse;
        RoleAnimatorState stage;
        int32_t physical;
    };
    // For the ward nurse at post 2: a start at 1 leaves her idle, a start at 2 brings out the
    // notebook, a finish at 1 leaves it out, and a finish at 2 puts it away and costs 5, from 100
    // to 95.
    const Case cases[] = {
        {GameEvent::StartWard, 1, &ward, RoleAnimatorState::Ani_Idle, 100},
        {GameEvent::StartWard, 2, &ward, RoleAnimatorState::Ani_Notebook, 100},
        {GameEvent::WardFinish, 1, &ward, RoleAnimatorState::Ani_Notebook, 100},
        {GameEvent::WardFinish, 2, &ward, RoleAnimatorState::Ani_InPocket, 95},
        {GameEvent::StartRecovery, 2, &recovery, RoleAnimatorState::Ani_Idle, 100},
        {GameEvent::StartRecovery, 1, &recovery, RoleAnimatorState::Ani_Notebook, 100},
        {GameEvent::RecoveryFinish, 1, &recovery, RoleAnimatorState::Ani_InPocket, 95},
    };
    for (const Case& c : cases) {
        QEventSystem::SendEvent(c.key, {engine::Value(c.index)});
        EXPECT_EQ(c.nurse->GetAnimator()->RoleAnimatorState(), c.stage)
            << engine::ToString(c.key) << " " << c.index << " to post " << c.nurse->Type();
        EXPECT_EQ(Data(*c.nurse).Physical(), c.physical) << engine::ToString(c.key) << " " << c.index;
        EXPECT_TRUE(Is<Nurse_WorkingState>(*c.nurse)) << "notes are taken at the post";
    }
    Data(ward).Physical(14);
    QEventSystem::SendEvent(GameEvent::WardFinish, {engine::Value(2)});
    EXPECT_TRUE(Is<Nurse_WorkingState>(ward)) << "the lounge has no room: she keeps working";
    // The finish before has spent stamina, so it is set back to 14; the open lounge is then the
    // one difference between the two tries, and 14 - 5 = 9 sends her to rest.
    Data(ward).Physical(14);
    Brain(ward).loungeOpen = true;
    QEventSystem::SendEvent(GameEvent::WardFinish, {engine::Value(2)});
    EXPECT_TRUE(Brain(ward).IsRestState()) << "tired out at 9 after a finished stay";
}

// The event carries a department and a staff member, and both must match hers.
TEST_F(StaffTest, TheReceptionistPlaysTheAdmissionTalkOnlyForHerOwnPatients) {
    Nurse& nurse = MakeNurse(DepartmentType::Reception, RoleType::Reception, 1);
    RoleBase& other = engine::GameObject::Create("other").AddComponent<RoleBase>();
    struct Case {
        GameEvent key;
        DepartmentType department;
        RoleBase* staff;
        RoleAnimatorState stage;
    };
    // The order matters: two mismatched starts leave her idle, the matching one begins the talk, a
    // finish for the other staff member must not cut it short, and her own finish ends it.
    const Case cases[] = {
        {GameEvent::PatientStartReception, DepartmentType::Reception, &other, RoleAnimatorState::Ani_Idle},
        {GameEvent::PatientStartReception, DepartmentType::Poor, &nurse, RoleAnimatorState::Ani_Idle},
        {GameEvent::PatientStartReception, DepartmentType::Reception, &nurse, RoleAnimatorState::Ani_JieDai},
        {GameEvent::PatientStartReceptionFinish, DepartmentType::Reception, &other,
         RoleAnimatorState::Ani_JieDai},
        {GameEvent::PatientStartReceptionFinish, DepartmentType::Reception, &nurse,
         RoleAnimatorState::Ani_Idle},
    };
    // Starting stamina is drawn at random, so it is compared with her own value from before the
    // events.
    const int32_t physical = Data(nurse).Physical();
    for (const Case& c : cases) {
        QEventSystem::SendEvent(c.key, {engine::Value(c.department), engine::Value(c.staff)});
        EXPECT_EQ(nurse.GetAnimator()->RoleAnimatorState(), c.stage)
            << engine::ToString(c.key) << " of " << engine::ToString(c.department);
    }
    EXPECT_EQ(Data(nurse).Physical(), physical) << "admissions cost no stamina";
}

}  // namespace

namespace {

TEST_F(StaffTest, PharmacyBonusesShortenTheSearchButNeverBelowASecond) {
    struct Case {
        float cureSpeed;
        float pharmaSpeed;
        float seconds;
    };
    // This refers to the shared bonus data, and SearchTime reads it when called. Each row
    // overwrites both entries, so nothing carries over from the row before.
    DepartmentPowerUpData& pharmacy =
        PowerUpMgr::GetInstance().GetDepartmentPowerUpData(DepartmentType::Pharmacy);
    // The seconds are 8 plus both bonuses, at least 1: 8 - 2 - 1.5 = 4.5, 8 - 4 - 3 = 1, and 8 - 4
    // - 6 = -2 is raised to 1. A positive bonus lengthens the search, 8 + 1 = 9.
    for (const Case c :
         {Case{0, 0, 8}, Case{-2, -1.5f, 4.5f}, Case{-4, -3, 1}, Case{-4, -6, 1}, Case{1, 0, 9}}) {
        pharmacy.PowerUpDataDic[PowerUpType::AddCureSpeed] = c.cureSpeed;
        pharmacy.PowerUpDataDic[PowerUpType::AddPharmaSpeed] = c.pharmaSpeed;
        EXPECT_FLOAT_EQ(Nurse_FindMedicineState::SearchTime(), c.seconds)
            << c.cureSpeed << " and " << c.pharmaSpeed;
    }
}

TEST_F(StaffTest, StaminaStartsBetweenAHundredAndTwoHundredPlusTheLoungeBonusRoundedUp) {
    PowerUpMgr::GetInstance()
        .GetDepartmentPowerUpData(DepartmentType::Lounge)
        .PowerUpDataDic[PowerUpType::AddStaffPhysical] = 2.2f;
    Nurse& nurse = MakeNurse(DepartmentType::Poor, RoleType::Nurse, 1);
    // Both start outside the possible range, so the first draw replaces them.
    int32_t lowest = 1000;
    int32_t highest = 0;
    // The checks ask for the exact ends, 100 + 2.2 rounded up to 103 and 200 + 2.2 rounded up to
    // 203, so both have to turn up among these draws.
    for (int i = 0; i < 400; ++i) {
        Data(nurse).ResetPhysical();
        lowest = std::min(lowest, Data(nurse).Physical());
        highest = std::max(highest, Data(nurse).Physical());
    }
    EXPECT_EQ(lowest, 103);
    EXPECT_EQ(highest, 203);
}

}  // namespace
