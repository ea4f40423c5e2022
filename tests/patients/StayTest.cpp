// Stays after a cure: the ward's sleep, the recovery room's run and exercise walk, the pharmacy's
// counters and nurses, the coins they pay, the spots they give back and the pharmacy's gate.
#include <gtest/gtest.h>

#include "characters/RoleTitleMgr.h"
#include "core/CSUtils.h"
#include "engine/physics/CharacterController.h"
#include "engine/scene/Transform.h"
#include "patients/PharmacyPoleCtrl.h"
#include "patients/StayFixture.h"

namespace {

using Ward = Patient_InHospitalState;
using Recovery = Patient_RecoveryState;
using Pharmacy = Patient_PharmacyState;

// Both pointers stay null until OneBed() has run, so a test builds the desk first and only then
// lets a patient arrive at *deskPoint.
class StayWardTest : public StayTest {
  protected:
    // The ward's desk with one bed, whose first child is where the patient lies.
    StayDesk& OneBed() {
        RoleEventBehaviour& desk = Desk(DepartmentType::Ward);
        bed = &Spot(Kind::HospitalBed, DepartmentType::Ward, {12, 0, 4}, 1);
        engine::GameObject& lying = engine::GameObject::Create("lie", &bed->transform());
        // The lying point is half a unit further along z than the bed itself, so z alone tells a
        // patient in bed (4.5) from one standing beside it (4.0).
        lying.transform().SetPosition({12, 0.4f, 4.5f});
        deskPoint = &desk;
        return Fill(desk, {bed}, 1);
    }
    bool Sleeping(RoleBase& role) { return At<Ward, Patient_InHospital_SleepState>(role); }

    RoleEventBehaviour* bed = nullptr;
    RoleEventBehaviour* deskPoint = nullptr;
};

TEST_F(StayWardTest, ASleepLastsEightSecondsLessTheBonusButAtLeastOne) {
    struct Case {
        float bonus;
        double seconds;
    };
    // The expected time is 8 plus the bonus, held at a floor of 1: 8 - 3 gives 5, 8 - 7 gives
    // exactly 1, and 8 - 9.5 would be -1.5 but still gives 1.
    const Case cases[] = {{0, 8}, {-3, 5}, {-7, 1}, {-9.5f, 1}};
    StayDesk& desk = OneBed();
    int32_t id = 2;
    for (const Case& c : cases) {
        PowerUpMgr::GetInstance().SetDepartmentPowerUp(DepartmentType::Ward, PowerUpType::AddCureSpeed,
                                                       c.bonus);
        // Cleared before each arrival, because the checks below read element 0 and compare whole
        // lists; an event from an earlier round would be taken for this patient's.
        events().clear();
        Patient& patient = Arrive<Ward>(id, *deskPoint);
        ASSERT_TRUE(StepUntil([&] { return Sleeping(patient); }, 20)) << "bonus " << c.bonus;
        EXPECT_FALSE(Agent(patient).enabled()) << "a patient lies in bed without its agent";
        EXPECT_NEAR(patient.transform().position().z, 4.5f, 1e-3) << "on the bed's lying point";
        // The clock starts on the frame the sleep step is first seen. The tolerance of 0.05 s is
        // three frames at 60 a second, which leaves room for the step to begin and for the timer
        // to land on a frame.
        const double lay = Now();
        ASSERT_TRUE(StepUntil([&] { return !EventsOf(GameEvent::PatientSleepFinish).empty(); }, 12));
        EXPECT_NEAR(EventsOf(GameEvent::PatientSleepFinish)[0].at - lay, c.seconds, 0.05)
            << "bonus " << c.bonus;
        // Checked on the frame it gets up, before it walks off.
        ASSERT_TRUE(StepUntil([&] { return !EventsOf(GameEvent::WardFinish).empty(); }, 1));
        // The 1 is the bed's index, not the patient's id. Comparing the whole list also fails if
        // the event is raised twice.
        EXPECT_EQ(IndexesOf(GameEvent::StartWard), std::vector<int32_t>{1});
        EXPECT_EQ(IndexesOf(GameEvent::WardFinish), std::vector<int32_t>{1});
        // The desk and its bed are built once for all the rounds, so a bed or a place in line that
        // is not given back here would hold up the next patient as well.
        EXPECT_EQ(desk.FreeSpots(), 1) << "the bed is free again";
        EXPECT_EQ(desk.QueueLength(), 0) << "out of the desk's line";
        EXPECT_TRUE(Agent(patient).enabled()) << "it walks off the bed";
        EXPECT_NEAR(patient.transform().position().z, 4.0f, 1e-3) << "standing at the bed";
        EXPECT_EQ(patient.GetRoleData()->GetCurrent(), exit) << "the route goes on";
        patient.Recycle();
        id += 2;
    }
}

// Getting up moves a patient from the lying point to the bed's side. This checks that the move is
// tied to having lain down, and not simply to leaving the stay.
TEST_F(StayWardTest, APatientCalledAwayBeforeItLiesDownStaysWhereItStands) {
    StayDesk& desk = OneBed();
    Patient& patient = Arrive<Ward>(2, *deskPoint);
    ASSERT_TRUE(StepUntil([&] { return At<Ward, Patient_InHospital_FindBedState>(patient); }, 1));
    StepSeconds(0.5);
    ASSERT_FALSE(Sleeping(patient));
    const engine::Vector3 walking = patient.transform().position();
    // The distance is what gives the next check its force: a wrongful jump to the bed would move
    // the patient by more than 0.5, far over the 0.01 allowed.
    ASSERT_GT(CSUtils::NavMeshDistance(walking, bed->Pos()), 0.5f) << "still on its way to the bed";
    // No frame is stepped between this change and the position check, so any movement seen comes
    // from leaving the state itself and not from walking.
    patient.GetRoleAI()->RootState()->ChangeState<Stay_ThinkState>();
    EXPECT_LT(CSUtils::NavMeshDistance(patient.transform().position(), walking), 0.01f)
        << "a patient that never lay down does not jump onto the bed";
    // The patient was only on its way, yet the bed has to be free as soon as the state is left.
    EXPECT_EQ(desk.FreeSpots(), 1);
}

TEST_F(StayWardTest, TheWardPaysAWholeCoinAndNoneBelowOne) {
    struct Case {
        float pay;
        std::vector<int32_t> coins;
    };
    // The pay is cut down to a whole number, not rounded: 12.9 pays 12 where rounding would pay
    // 13, and 0.9 pays nothing where rounding would pay 1. A pay of exactly 1 is the smallest that
    // throws a coin.
    const Case cases[] = {{12.9f, {12}}, {1, {1}}, {0.9f, {}}};
    OneBed();
    // A bonus of -7 brings the sleep down to its one second minimum, which keeps the three rounds
    // short.
    PowerUpMgr::GetInstance().SetDepartmentPowerUp(DepartmentType::Ward, PowerUpType::AddCureSpeed, -7);
    int32_t id = 2;
    for (const Case& c : cases) {
        SetPay(DepartmentType::Ward, c.pay);
        events().clear();
        // Coins of earlier rounds stay in the list, so only what is added behind them is compared.
        // In the second round the list goes from {12} to {12, 1}, and cutting off the first
        // element leaves {1}. This relies on Coins() still listing the old coins first.
        const std::vector<int32_t> before = Coins();
        Patient& patient = Arrive<Ward>(id, *deskPoint);
        ASSERT_TRUE(StepUntil([&] { return !EventsOf(GameEvent::WardFinish).empty(); }, 20))
            << "pay " << c.pay;
        std::vector<int32_t> thrown = Coins();
        thrown.erase(thrown.begin(), thrown.begin() + static_cast<std::ptrdiff_t>(before.size()));
        EXPECT_EQ(thrown, c.coins) << "pay " << c.pay;
        EXPECT_EQ(patient.GetRoleData()->GetCurrent(), exit) << "the visit ends even without a coin";
        patient.Recycle();
        id += 2;
    }
}

TEST_F(StayWardTest, SleepPosesComeTheFrameAfterLyingDownThenEveryFourSeconds) {
    OneBed();
    // A positive bonus makes the sleep longer: 8 + 10 is 18 s, so the patient is still in bed when
    // the 12.5 s of watching end.
    PowerUpMgr::GetInstance().SetDepartmentPowerUp(DepartmentType::Ward, PowerUpType::AddCureSpeed, 10);
    Patient& patient = Arrive<Ward>(2, *deskPoint);
    // The agent being switched off serves as the sign of lying down, and the frame count taken
    // next is the zero point for the pose frames.
    ASSERT_TRUE(StepUntil([&] { return !Agent(patient).enabled(); }, 20));
    const int64_t lay = engine::Time::FrameCount();
    // Drops what was played on the walk to the bed, so that the record holds sleeping poses alone.
    Animator(patient).played.clear();
    // Long enough for the first pose and three turns of the four second timer, at about 4, 8 and
    // 12 s; a fourth turn at 16 s falls outside.
    StepSeconds(12.5);
    std::vector<RoleAnimatorState> poses;
    std::vector<int64_t> frames;
    for (const auto& p : Animator(patient).played) {
        poses.push_back(p.stage);
        frames.push_back(p.frame - lay);
    }
    using enum RoleAnimatorState;
    // The first two poses are the same on purpose: one is set on lying down, the other by the
    // first turn of the timer. The alternation shows only from the third pose on.
    EXPECT_EQ(poses, (std::vector<RoleAnimatorState>{Ani_Sleep, Ani_Sleep, Ani_SleepSide, Ani_Sleep}));
    ASSERT_EQ(frames.size(), 4u);
    EXPECT_LE(frames[0], 2) << "the first pose without waiting for the timer";
    EXPECT_NEAR(static_cast<double>(frames[1] - frames[0]), 240.0, 2);
    // Measured from the timer's first turn rather than from the pose before, so a small drift in
    // each interval cannot add up unseen: index 2 is due 240 frames after it and index 3 is due
    // 480 after.
    for (size_t i = 1; i < frames.size(); ++i)
        EXPECT_NEAR(static_cast<double>(frames[i] - frames[1]), 240.0 * static_cast<double>(i - 1), 2) << i;
}

// ---- recovery room ----------------------------------------------------------------------------

class StayRecoveryTest : public StayTest {
  protected:
    // The room's desk with a running machine (index 1) and an exercise path (index 2) from (14, 0, 4)
    // to "1" at (14, 0, 12), with a step off "2" at (16, 0, 12) when asked.
    StayDesk& Room(Kind device, bool stepOff = true) {
        // Room() sets both pointers anew. A test that destroys the world has to call it again
        // before it uses either of them.
        deskPoint = &Desk(DepartmentType::Recovery);
        const bool walk = device == Kind::WalkStepStart;
        machine = &Spot(device, DepartmentType::Recovery, {14, 0, 4}, walk ? 2 : 1);
        if (walk) {
            engine::GameObject& end = engine::GameObject::Create("1", &machine->transform());
            end.transform().SetPosition({14, 0, 12});
            if (stepOff)
                engine::GameObject::Create("2", &machine->transform()).transform().SetPosition({16, 0, 12});
        }
        return Fill(*deskPoint, {machine}, 1);
    }
    // True as soon as the event list holds one finish, whoever it belongs to, so a test with
    // several patients clears the list before each arrival.
    static bool Paid() { return !EventsOf(GameEvent::RecoveryFinish).empty(); }

    RoleEventBehaviour* deskPoint = nullptr;
    RoleEventBehaviour* machine = nullptr;
};

TEST_F(StayRecoveryTest, TheExerciseLastsEightSecondsLessTheBonusAtAPaceToMatch) {
    struct Case {
        float bonus;
        double runSeconds;
        float walkSpeed;
    };
    // The path from z 4 to z 12 is 8 units long. With no bonus it takes 8 s at speed 1; with -4 it
    // has to be done in 4 s, hence speed 2.
    const Case cases[] = {{0, 8, 1}, {-4, 4, 2}};
    for (const Case& c : cases) {
        PowerUpMgr::GetInstance().SetDepartmentPowerUp(DepartmentType::Recovery, PowerUpType::AddCureSpeed,
                                                       c.bonus);
        {
            Room(Kind::RunningMachine);
            events().clear();
            Patient& patient = Arrive<Recovery>(1, *deskPoint);
            ASSERT_TRUE(StepUntil([&] { return At<Recovery, Patient_Recovery_Run_State>(patient); }, 20));
            // The run state is entered on arrival but begins on the following frame, so the start
            // time and the start event are read after that frame.
            StepFrames(1);
            const double start = Now();
            EXPECT_EQ(IndexesOf(GameEvent::StartRecovery), std::vector<int32_t>{1});
            ASSERT_TRUE(StepUntil(Paid, 12));
            EXPECT_NEAR(EventsOf(GameEvent::RecoveryFinish)[0].at - start, c.runSeconds, 0.05) << c.bonus;
            EXPECT_EQ(IndexesOf(GameEvent::RecoveryFinish), std::vector<int32_t>{1});
            patient.Recycle();
            // The patient is recycled first, while its desk and machine still exist. Resetting
            // world after the destruction lets the next Room() build afresh instead of holding on
            // to destroyed objects.
            engine::DestroyImmediate(world.root);
            world = {};
        }
        {
            Room(Kind::WalkStepStart);
            events().clear();
            Patient& patient = Arrive<Recovery>(3, *deskPoint);
            ASSERT_TRUE(StepUntil([&] { return At<Recovery, Patient_Recovery_Walk_State>(patient); }, 20));
            StepFrames(2);
            EXPECT_FLOAT_EQ(Agent(patient).speed(), c.walkSpeed) << c.bonus;
            // Acceleration follows the speed at a ratio of 15, giving 15 at speed 1 and 30 at
            // speed 2.
            EXPECT_FLOAT_EQ(Agent(patient).acceleration(), 15 * c.walkSpeed) << c.bonus;
            EXPECT_EQ(IndexesOf(GameEvent::StartRecovery), std::vector<int32_t>{2});
            ASSERT_TRUE(StepUntil(Paid, 30));
            EXPECT_NEAR(patient.transform().position().x, 16, 0.2) << "stepped off at \"2\"";
            // The exercise changed the agent's speed and acceleration, so both are checked after
            // the finish; otherwise the patient would go on along its route at the exercise pace.
            EXPECT_FLOAT_EQ(Agent(patient).speed(), 2) << "the standard pace, not the patient's own";
            EXPECT_FLOAT_EQ(Agent(patient).acceleration(), 20);
            patient.Recycle();
            engine::DestroyImmediate(world.root);
            world = {};
        }
    }
}

TEST_F(StayRecoveryTest, APathWithoutAStepOffEndsAtItsEnd) {
    StayDesk& desk = Room(Kind::WalkStepStart, false);
    Patient& patient = Arrive<Recovery>(1, *deskPoint);
    ASSERT_TRUE(StepUntil(Paid, 30));
    // Arrival counts from a short way off, so any z from 10.95 upwards passes. The x check beside
    // it shows that the patient kept to the line of the path.
    EXPECT_NEAR(patient.transform().position().z, 12, 1.05) << "within a unit of \"1\"";
    EXPECT_NEAR(patient.transform().position().x, 14, 0.3);
    EXPECT_EQ(desk.FreeSpots(), 1);
    EXPECT_EQ(patient.GetRoleData()->GetCurrent(), exit);
}

TEST_F(StayRecoveryTest, ADevicePointOfAnotherKindStopsTheVisitWithAnError) {
    deskPoint = &Desk(DepartmentType::Recovery);
    machine = &Spot(Kind::HospitalBed, DepartmentType::Recovery, {14, 0, 4}, 1);
    Fill(*deskPoint, {machine}, 1);
    // Announced before the patient arrives, because the error is raised during the steps that
    // follow.
    ExpectError("未知的康复事件点HospitalBed");
    Patient& patient = Arrive<Recovery>(1, *deskPoint);
    // Twelve seconds is more than the walk over and a full eight second exercise would need to
    // raise a start event, so the empty list below means that no exercise began.
    StepSeconds(12);
    EXPECT_TRUE((At<Recovery, Patient_Recovery_FindCureState>(patient))) << "it stays where it is";
    EXPECT_TRUE(events().empty());
}

// ---- pharmacy ---------------------------------------------------------------------------------

class StayPharmacyTest : public StayTest {
  protected:
    // The pharmacy's desk, three counters (indexes 1 to 3) of which `usable` are served, and a
    // nurse point for each post.
    StayDesk& Counters(int32_t usable) {
        deskPoint = &Desk(DepartmentType::Pharmacy);
        for (int32_t i = 1; i <= 3; ++i) {
            // The counters stand at x 12, 14 and 16, each with its nurse point two units behind at
            // z 6 and under the same index. The vector is only ever added to, so Counters() is
            // meant to be called once in a test.
            counters.push_back(&Spot(Kind::BuyMedicine, DepartmentType::Pharmacy, {10.0f + 2 * i, 0, 4}, i));
            Spot(Kind::NurseIdle, DepartmentType::Pharmacy, {10.0f + 2 * i, 0, 6}, i);
        }
        // All three counters are handed to the desk whatever `usable` is; the number alone decides
        // how many can be taken.
        return Fill(*deskPoint, counters, usable);
    }
    static bool Buying(RoleBase& role) { return At<Pharmacy, Patient_Pharmacy_BuyState>(role); }

    RoleEventBehaviour* deskPoint = nullptr;
    std::vector<RoleEventBehaviour*> counters;
};

TEST_F(StayPharmacyTest, TheThirdPatientWaitsForACounterAndTakesTheOneFreed) {
    // This pharmacy has no medicine shelves: a nurse asked for medicine says so and stays at her post.
    ExpectError("FindMedicine");
    StayDesk& desk = Counters(2);
    ASSERT_NE(HirePharmacyNurse(1), nullptr);
    ASSERT_NE(HirePharmacyNurse(2), nullptr);
    Patient& first = Arrive<Pharmacy>(1, *deskPoint);
    Patient& second = Arrive<Pharmacy>(3, *deskPoint);
    Patient& third = Arrive<Pharmacy>(5, *deskPoint);
    ASSERT_TRUE(StepUntil([&] { return Buying(first) && Buying(second); }, 20));
    // Gives the third patient time to reach a counter if the desk were to offer one, so that its
    // waiting is a settled state and not just a late start.
    StepSeconds(2);
    EXPECT_TRUE((At<Pharmacy, Patient_Pharmacy_WaitState>(third))) << "no counter for the third in line";
    EXPECT_EQ(IndexesOf(GameEvent::BuyMedicine), (std::vector<int32_t>{1, 2}));

    // Nobody stands at counter 3. If a patient answered to any medicine instead of its own
    // counter's, the first two would leave here.
    Give(3);
    StepSeconds(2);
    EXPECT_TRUE(Buying(first) && Buying(second)) << "another counter's medicine is not theirs";
    Give(1);
    ASSERT_TRUE(StepUntil([&] { return Buying(third); }, 20))
        << "called by the line, it finds the freed counter";
    StepFrames(1);
    // The last 1 is the third patient buying at the counter the first has just left. The frame
    // stepped before it is needed because the purchase begins one frame after its state is
    // entered.
    EXPECT_EQ(IndexesOf(GameEvent::BuyMedicine), (std::vector<int32_t>{1, 2, 1}));
    EXPECT_TRUE(CarriesMedicine(first.transform())) << "the first carries its medicine box";
    EXPECT_EQ(first.GetRoleData()->GetCurrent(), exit) << "the ward is closed: on along the route";
    // Those at a counter still count as in line: the second and third are both buying, and only
    // the first has been taken out.
    EXPECT_EQ(desk.QueueLength(), 2);
}

TEST_F(StayPharmacyTest, APatientAtACounterWithoutItsNurseBuysWithinHalfASecondOfHerReturn) {
    Counters(1);
    Patient& patient = Arrive<Pharmacy>(1, *deskPoint);
    ASSERT_TRUE(StepUntil([&] { return At<Pharmacy, Patient_Pharmacy_WaitNurseState>(patient); }, 20));
    // Six times the half second in which a returning nurse has to be noticed, so the patient is
    // shown to keep waiting through repeated looks and not merely through the first.
    StepSeconds(3);
    EXPECT_TRUE((At<Pharmacy, Patient_Pharmacy_WaitNurseState>(patient)));
    EXPECT_TRUE(events().empty()) << "nobody to ask for medicine";
    ASSERT_NE(HirePharmacyNurse(1), nullptr);
    // The time allowed from here is half a second for the patient to look again, two frames for
    // the nurse and the purchase to begin, and 0.01 s of slack, about 0.54 s together.
    const double back = Now();
    ASSERT_TRUE(StepUntil([&] { return !EventsOf(GameEvent::BuyMedicine).empty(); }, 2));
    // She starts work on the frame after she is hired.
    EXPECT_LE(EventsOf(GameEvent::BuyMedicine)[0].at - back, 0.5 + 2.0 / 60 + 0.01);
}

TEST_F(StayPharmacyTest, ThePharmacyPaysAWholeCoinOnceWhateverTheNurseRepeats) {
    // This pharmacy has no medicine shelves: a nurse asked for medicine says so and stays at her post.
    ExpectError("FindMedicine");
    Counters(1);
    ASSERT_NE(HirePharmacyNurse(1), nullptr);
    SetPay(DepartmentType::Pharmacy, 12.9f);
    Patient& patient = Arrive<Pharmacy>(1, *deskPoint);
    ASSERT_TRUE(StepUntil([&] { return Buying(patient); }, 20));
    StepFrames(1);
    // The two calls come with no frame between them, and the list must still hold one coin of 12,
    // cut down from 12.9, and not two.
    Give(1);
    Give(1);
    StepSeconds(6);
    EXPECT_EQ(Coins(), std::vector<int32_t>{12});
    EXPECT_EQ(patient.GetRoleData()->GetCurrent(), exit);
}

// ---- spots given back -------------------------------------------------------------------------

// However a stay ends, its spot is free for the next patient; a stay left before its end (the
// patient recycled, or called away by something else) pays nothing, ends nothing and takes its
// ring with it.
TEST_F(StayTest, AStaysSpotIsFreeAgainHoweverItsPatientLeaves) {
    // This pharmacy has no medicine shelves: a nurse asked for medicine says so and stays at her post.
    ExpectError("FindMedicine");
    enum class How { Leaves, Recycled, CalledAway };
    struct Case {
        DepartmentType type;
        How how;
    };
    const Case cases[] = {
        {DepartmentType::Ward, How::Leaves},         {DepartmentType::Ward, How::Recycled},
        {DepartmentType::Ward, How::CalledAway},     {DepartmentType::Recovery, How::Leaves},
        {DepartmentType::Recovery, How::Recycled},   {DepartmentType::Recovery, How::CalledAway},
        {DepartmentType::Pharmacy, How::Leaves},     {DepartmentType::Pharmacy, How::Recycled},
        {DepartmentType::Pharmacy, How::CalledAway},
    };
    // With -5 the sleep and the run both last 3 s, so each six second wait below is long enough
    // for a stay to end and pay, or for a timer left behind to show itself.
    PowerUpMgr::GetInstance().SetDepartmentPowerUp(DepartmentType::Ward, PowerUpType::AddCureSpeed, -5);
    PowerUpMgr::GetInstance().SetDepartmentPowerUp(DepartmentType::Recovery, PowerUpType::AddCureSpeed, -5);
    for (const Case& c : cases) {
        // The ending is printed as its number: 0 for Leaves, 1 for Recycled and 2 for CalledAway.
        const std::string what = engine::ToString(c.type) + " " + std::to_string(static_cast<int>(c.how));
        const bool ward = c.type == DepartmentType::Ward;
        const bool pharmacy = c.type == DepartmentType::Pharmacy;
        const Kind kind = ward ? Kind::HospitalBed : pharmacy ? Kind::BuyMedicine : Kind::RunningMachine;
        RoleEventBehaviour& deskPoint = Desk(c.type);
        RoleEventBehaviour& spot = Spot(kind, c.type, {12, 0, 4}, 1);
        // Without a nurse at her post the patient would stay in the waiting state and never reach
        // the buying one that `busy` looks for.
        if (pharmacy) Spot(Kind::NurseIdle, c.type, {12, 0, 6}, 1);
        StayDesk& desk = Fill(deskPoint, {&spot}, 1);
        Nurse* nurse = pharmacy ? HirePharmacyNurse(1) : nullptr;
        if (pharmacy) {
            ASSERT_NE(nurse, nullptr);
        }
        events().clear();
        // The kind of visit is a template argument, fixed when compiling, so the type has to be
        // turned into one of three calls by hand. The same goes for the states in `busy`.
        Patient& patient = ward       ? Arrive<Ward>(2, deskPoint)
                           : pharmacy ? Arrive<Pharmacy>(2, deskPoint)
                                      : Arrive<Recovery>(2, deskPoint);
        // At the spot, busy: sleeping, running, or handed its medicine.
        const auto busy = [&] {
            return ward       ? At<Ward, Patient_InHospital_SleepState>(patient)
                   : pharmacy ? At<Pharmacy, Patient_Pharmacy_BuyState>(patient)
                              : At<Recovery, Patient_Recovery_Run_State>(patient);
        };
        ASSERT_TRUE(StepUntil(busy, 10)) << what;
        StepFrames(2);
        EXPECT_EQ(desk.FreeSpots(), 0) << what;
        // Kept because the ring is looked up by this transform, also after the patient has been
        // recycled.
        engine::Transform* key = &patient.transform();
        if (!pharmacy) {
            EXPECT_NE(RoleTitleMgr::GetInstance().GetRoleTalkTransform(key), nullptr) << what << ": a ring";
        }
        // Handed over before any of the three endings, so the two early ones leave between
        // receiving the medicine and paying. The checks below expect neither a coin nor a box from
        // them.
        if (pharmacy) Give(1);
        switch (c.how) {
            case How::Leaves:
                StepSeconds(6);
                EXPECT_EQ(patient.GetRoleData()->GetCurrent(), exit) << what << ": it has left";
                EXPECT_EQ(Coins().size(), 1u) << what;
                EXPECT_EQ(RoleTitleMgr::GetInstance().GetRoleTalkTransform(key), nullptr)
                    << what << ": ring removed";
                break;
            case How::Recycled:
                patient.Recycle();
                break;
            case How::CalledAway:
                patient.GetRoleAI()->RootState()->ChangeState<Stay_ThinkState>();
                EXPECT_TRUE(Agent(patient).enabled()) << what << ": out of bed, it can walk";
                break;
        }
        // For the two early endings no frame has passed since the patient left, so the spot must
        // be given back by the leaving itself and not by a later update.
        EXPECT_EQ(desk.FreeSpots(), 1) << what;
        if (c.how != How::Leaves) {
            // The ring, unlike the spot, is given one frame to disappear.
            StepFrames(1);
            EXPECT_EQ(RoleTitleMgr::GetInstance().GetRoleTalkTransform(key), nullptr)
                << what << ": no ring left";
            StepSeconds(6);
            EXPECT_TRUE(Coins().empty()) << what << ": a stay left early pays nothing";
            EXPECT_TRUE(EventsOf(GameEvent::WardFinish).empty() &&
                        EventsOf(GameEvent::RecoveryFinish).empty() &&
                        EventsOf(GameEvent::PatientSleepFinish).empty())
                << what;
            EXPECT_FALSE(CarriesMedicine(patient.transform())) << what;
        }
        // A recycle does not put the medicine box away: the next case's life must not start with it.
        patient.ShowMedicineObj(false);
        // In the Recycled case the patient is already inactive here, and it must not be recycled a
        // second time.
        if (patient.gameObject().activeSelf()) patient.Recycle();
        engine::DestroyImmediate(world.root);
        world = {};
        // Each case reads Coins() as its own, expecting exactly one or none, so the coins thrown
        // in this case are switched off before the next begins.
        for (engine::Transform* t : GameMgr::GetInstance().MoneyParent().transform().children())
            t->gameObject().SetActive(false);
        // A pharmacy case hires a nurse of its own, so this one gives up the post before another
        // is hired for index 1.
        if (nurse) nurse->Recycle();
    }
}

TEST_F(StayTest, AStayLeftOnTheFrameItStartsTakesNoSpotAndSendsThePatientNowhere) {
    const DepartmentType types[] = {DepartmentType::Ward, DepartmentType::Recovery, DepartmentType::Pharmacy};
    for (const DepartmentType type : types) {
        const std::string what = engine::ToString(type);
        const Kind kind = type == DepartmentType::Ward       ? Kind::HospitalBed
                          : type == DepartmentType::Pharmacy ? Kind::BuyMedicine
                                                             : Kind::RunningMachine;
        RoleEventBehaviour& deskPoint = Desk(type);
        RoleEventBehaviour& spot = Spot(kind, type, {12, 0, 4}, 1);
        StayDesk& desk = Fill(deskPoint, {&spot}, 1);
        // No nurse is hired in this test, since the patient is called away long before it could
        // reach a counter.
        Patient& patient = type == DepartmentType::Ward       ? Arrive<Ward>(2, deskPoint)
                           : type == DepartmentType::Pharmacy ? Arrive<Pharmacy>(2, deskPoint)
                                                              : Arrive<Recovery>(2, deskPoint);
        // Called away before the first step of the visit has begun.
        patient.GetRoleAI()->RootState()->ChangeState<Stay_ThinkState>();
        const engine::Vector3 from = patient.transform().position();
        // A second of play gives a first step that was still pending the chance to run; if it did,
        // the patient would take the spot or start walking, and one of the two checks below would
        // fail.
        StepSeconds(1);
        EXPECT_EQ(desk.FreeSpots(), 1) << what << ": the spot is free";
        EXPECT_LT(CSUtils::NavMeshDistance(patient.transform().position(), from), 0.01f)
            << what << ": a thinking patient does not walk to the spot";
        patient.Recycle();
        engine::DestroyImmediate(world.root);
        world = {};
    }
}

TEST_F(StayTest, AStayLeftOnTheFrameThePatientReachesItsSpotStartsNoSleepRunOrPurchase) {
    const DepartmentType types[] = {DepartmentType::Ward, DepartmentType::Recovery, DepartmentType::Pharmacy};
    for (const DepartmentType type : types) {
        const std::string what = engine::ToString(type);
        const bool ward = type == DepartmentType::Ward;
        const bool pharmacy = type == DepartmentType::Pharmacy;
        const Kind kind = ward ? Kind::HospitalBed : pharmacy ? Kind::BuyMedicine : Kind::RunningMachine;
        RoleEventBehaviour& deskPoint = Desk(type);
        RoleEventBehaviour& spot = Spot(kind, type, {12, 0, 4}, 1);
        if (pharmacy) Spot(Kind::NurseIdle, type, {12, 0, 6}, 1);
        StayDesk& desk = Fill(deskPoint, {&spot}, 1);
        Nurse* nurse = pharmacy ? HirePharmacyNurse(1) : nullptr;
        events().clear();
        Patient& patient = ward       ? Arrive<Ward>(2, deskPoint)
                           : pharmacy ? Arrive<Pharmacy>(2, deskPoint)
                                      : Arrive<Recovery>(2, deskPoint);
        // The step at the spot is changed to on arrival and begins on the next frame.
        const auto atSpot = [&] {
            return ward       ? At<Ward, Patient_InHospital_SleepState>(patient)
                   : pharmacy ? At<Pharmacy, Patient_Pharmacy_BuyState>(patient)
                              : At<Recovery, Patient_Recovery_Run_State>(patient);
        };
        // Unlike the test of the three endings, no frame is stepped after this. The state has been
        // entered but has not begun, and the call away must land in exactly that gap.
        ASSERT_TRUE(StepUntil(atSpot, 10)) << what;
        patient.GetRoleAI()->RootState()->ChangeState<Stay_ThinkState>();
        // No bonus is set here, so a sleep or run that had started would last 8 s; ten seconds
        // would show its end as well as its beginning.
        StepSeconds(10);
        EXPECT_EQ(desk.FreeSpots(), 1) << what;
        EXPECT_TRUE(events().empty()) << what << ": nothing starts for a patient that has left";
        EXPECT_EQ(RoleTitleMgr::GetInstance().GetRoleTalkTransform(&patient.transform()), nullptr)
            << what << ": no ring";
        EXPECT_TRUE(Agent(patient).enabled()) << what;
        patient.Recycle();
        engine::DestroyImmediate(world.root);
        world = {};
        if (nurse) nurse->Recycle();
    }
}

// ---- the pharmacy's gate ----------------------------------------------------------------------

TEST_F(StayTest, ThePharmacyGateClosesOnlyAfterTheLastBodyHasLeft) {
    engine::GameObject& gate = engine::GameObject::Create("gate");
    gate.transform().SetPosition({20, 0.5f, 0});
    // The gate starts at 30 degrees so that closing can be told from turning to zero: it opens to
    // 90 and has to come back to its own starting angle.
    gate.transform().SetLocalEulerAngles({0, 30, 0});
    auto& pole = gate.AddComponent<PharmacyPoleCtrl>();
    // The component needs a frame to start before its collider can be examined.
    StepFrames(1);
    ASSERT_TRUE(pole.boxCollider);
    EXPECT_TRUE(pole.boxCollider->isTrigger());
    auto body = [](const char* name) -> engine::GameObject& {
        engine::GameObject& go = engine::GameObject::Create(name);
        // The origin is 20 units from the gate, so it serves both as the place where a body begins
        // outside and as the place it is moved to when it leaves.
        go.transform().SetPosition({0, 0, 0});
        go.AddComponent<engine::CharacterController>();
        return go;
    };
    engine::GameObject& a = body("a");
    engine::GameObject& b = body("b");
    // The middle of the collider's bounds is used rather than the gate's own position, so the
    // bodies are inside the trigger even where the box is set off from the gate.
    const engine::Vector3 inside = pole.boxCollider->bounds().center;
    a.transform().SetPosition(inside);
    b.transform().SetPosition(inside);
    // Half a second covers both the trigger noticing the bodies and the pole finishing its turn,
    // as the angle is compared with its end value.
    StepSeconds(0.5);
    EXPECT_TRUE(pole.IsOpen);
    EXPECT_EQ(pole.roleNum, 2);
    const engine::Vector3 open = gate.transform().localEulerAngles();
    EXPECT_NEAR(open.y, 90, 0.5);
    // Only one of the two leaves. The count goes from 2 to 1, and a gate that closed on any exit
    // instead of at zero would fail the next check.
    a.transform().SetPosition({0, 0, 0});
    StepSeconds(0.5);
    EXPECT_TRUE(pole.IsOpen) << "one body is still in the gate";
    b.transform().SetPosition({0, 0, 0});
    StepSeconds(0.5);
    EXPECT_FALSE(pole.IsOpen);
    EXPECT_EQ(pole.roleNum, 0);
    EXPECT_NEAR(gate.transform().localEulerAngles().y, 30, 0.5) << "back to where it started";
}

}  // namespace
