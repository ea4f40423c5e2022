// The police on the authored hospital: the officer a deadly fight calls drives in, arrests the
// prisoner, walks back and drives away; an errand whose walks keep failing is given up.
#include "incidents/PoliceFixture.h"

#include "characters/RoleEventBehaviour.h"
#include "characters/RoleNavMeshAgent.h"
#include "characters/Role_FightState.h"
#include "core/CSUtils.h"
#include "incidents/CarWheelCtrl.h"
#include "incidents/Police_CatchState.h"
#include "incidents/Police_GetDownCar.h"
#include "incidents/Police_GetOnCar.h"
#include "incidents/Police_MovingState.h"
#include "incidents/Police_RecycleState.h"
#include "patients/Patient_CaughtState.h"
#include "patients/Patient_OnKillState.h"
#include "patients/Patient_RecycleState.h"

namespace {

TEST_F(PoliceTest, TheOfficerDrivesInArrestsThePrisonerAndDrivesAway) {
    OpenHospital();
    Patient* prisoner = Prisoner();
    ASSERT_NE(prisoner, nullptr);
    FightMgr& fights = FightMgr::GetInstance();
    ASSERT_TRUE(fights.IsPrisoner(prisoner));
    Police* police = Officer();
    ASSERT_NE(police, nullptr) << "the result calls one officer";
    const engine::ObjectLife officer = engine::ObjectLife::Of(police);
    engine::GameObject* car = police->CarObj();
    ASSERT_NE(car, nullptr) << "he comes by car";
    EXPECT_EQ(police->PoliceData()->patientCarState, PatientCarState::GetOn);
    ASSERT_NE(police->CarWheel(), nullptr);
    EXPECT_TRUE(police->CarWheel()->IsRunning()) << "the wheels spin as he drives in";
    const auto& route = police->PoliceData()->RoleEventBehaviourList;
    ASSERT_EQ(route.size(), 4u);
    EXPECT_EQ(route[0].Get(), route[1].Get()) << "he gets out and back in at one parking place";
    RoleEventBehaviour* parking = route[0].Get();
    EXPECT_EQ(parking->GetSceneEventType(), SceneEventType::PoliceParking);

    ASSERT_TRUE(StepUntil([] { return OfficerIn<Police_CatchState>(); }, 90)) << "he parks and gets out";
    EXPECT_EQ(police->PoliceData()->patientCarState, PatientCarState::GetDown);
    EXPECT_NE(car->transform().parent(), &police->transform()) << "the car stays parked";
    EXPECT_FALSE(police->CarWheel()->IsRunning()) << "its wheels still";
    EXPECT_LT(CSUtils::NavMeshDistance(car->transform().position(), parking->Pos()), 1.0f);

    ASSERT_TRUE(StepUntil([&] { return prisoner->GetRoleAI()->IsCurrentState<Patient_CaughtState>(); }, 90))
        << "he reaches the prisoner";
    EXPECT_TRUE(OfficerIn<Police_MovingState>()) << "and leads him back to the car";
    ASSERT_TRUE(StepUntil([] { return OfficerIn<Police_GetOnCar>(); }, 90)) << "he walks back to the car";
    StepFrames(1);
    EXPECT_EQ(car->transform().parent(), &police->transform()) << "he sits in his car again";
    EXPECT_TRUE(police->CarWheel()->IsRunning());
    StepSeconds(0.25);
    EXPECT_TRUE(OfficerIn<Police_GetOnCar>()) << "he drives off only after a pause in the car";

    ASSERT_TRUE(StepUntil([&] { return !officer.Alive() && !Officer(); }, 120))
        << "he drives to the car exit and is recycled";
    EXPECT_FALSE(car->activeSelf()) << "the car went back to its pool";
    EXPECT_TRUE(StepUntil([&] { return !fights.IsPrisoner(prisoner); }, 60)) << "the prisoner is led away";
    EXPECT_TRUE(fights.IsCanFight());
    EXPECT_EQ(LogLines("did not reach the police parking"), 0) << "he walked there himself";
}

// A walk of the officer that fails is tried again; one that keeps failing ends the errand, and
// the prisoner is let go. An arrested prisoner whose own walk fails leaves with the officer.
// Before, either failure left the prisoner held and fights closed for good.
TEST_F(PoliceTest, AFailedWalkOfTheArrestEndsItAndFightsOpenAgain) {
    OpenHospital();
    struct Case {
        const char* what;
        int32_t officerFailures;
        bool prisonerWalkFails;
        bool arrested;
    };
    for (const Case c :
         {Case{"the officer's walk fails once", 1, false, true},
          Case{"the officer's walk keeps failing", Police_MovingState::MoveRetries + 1, false, false},
          Case{"the prisoner's walk fails", 0, true, true}}) {
        Patient* prisoner = Prisoner();
        ASSERT_NE(prisoner, nullptr) << c.what;
        Police* police = Officer();
        ASSERT_NE(police, nullptr) << c.what;
        const engine::ObjectLife officer = engine::ObjectLife::Of(police);
        const engine::ObjectLife held = engine::ObjectLife::Of(prisoner);
        int32_t stopped = 0;
        const auto walking = [&] {
            return officer.Alive() && OfficerIn<Police_MovingState>() &&
                   police->GetNavMeshAgent()->RootState()->IsCurrentState<RoleNavMeshAgent_MovingState>();
        };
        // Each walk stopped a moment after it set off, as a walk that cannot get through ends.
        while (stopped < c.officerFailures && StepUntil(walking, 5)) {
            StepSeconds(0.5);
            police->GetRoleAI()->StopMove();
            ++stopped;
        }
        ASSERT_EQ(stopped, c.officerFailures) << c.what << ": the officer did not set off again";
        const bool caught =
            StepUntil([&] { return prisoner->GetRoleAI()->IsCurrentState<Patient_CaughtState>(); }, 90);
        EXPECT_EQ(caught, c.arrested) << c.what;
        if (c.prisonerWalkFails) {
            StepSeconds(0.5);
            prisoner->GetRoleAI()->StopMove();
        }
        ASSERT_TRUE(StepUntil([&] { return !officer.Alive() && !Officer(); }, 120))
            << c.what << ": he never left";
        EXPECT_TRUE(StepUntil([&] { return FightMgr::GetInstance().IsCanFight(); }, 60))
            << c.what << ": fights stay closed";
        EXPECT_FALSE(FightMgr::GetInstance().IsPrisoner(prisoner)) << c.what;
        if (c.prisonerWalkFails) {
            EXPECT_TRUE(StepUntil([&] { return !held.Alive(); }, 1))
                << c.what << ": left standing in the car park";
        }
    }
    EXPECT_EQ(LogLines("lets prisoner"), 1) << "only the errand given up lets its prisoner go";
    EXPECT_EQ(LogLines("did not reach the police parking"), 1);
}

// An officer whose errand went wrong after his own prisoner was let go lets nobody else go: the
// prisoner of the next deadly fight waits for the officer called for him. Before, the one giving
// up released whichever prisoner was held, and the second officer found nobody to arrest.
TEST_F(PoliceTest, AnOfficerGivingUpLetsOnlyHisOwnPrisonerGo) {
    OpenHospital();
    FightMgr& fights = FightMgr::GetInstance();
    Patient* first = Prisoner();
    ASSERT_NE(first, nullptr);
    Police* police = Officer();
    ASSERT_NE(police, nullptr);
    const engine::ObjectLife officer = engine::ObjectLife::Of(police);
    ASSERT_TRUE(StepUntil([] { return OfficerIn<Police_CatchState>(); }, 90));
    StepSeconds(1);  // far enough from his car that a walk back stopped at once fails
    ASSERT_TRUE(OfficerIn<Police_CatchState>()) << "he reached the prisoner too soon";
    Patient* second = RoleMgr::GetInstance().ClickCreatePatient();
    ASSERT_NE(second, nullptr);
    fights.RemovePrisoner(first);  // let go, as after the chase limit
    QEventSystem::SendEvent(GameEvent::FightResult, {engine::Value(second), engine::Value()});
    ASSERT_TRUE(fights.IsPrisoner(second));

    int32_t stopped = 0;
    const auto walking = [&] {
        return officer.Alive() && police->GetRoleAI()->IsCurrentState<Police_MovingState>() &&
               police->GetNavMeshAgent()->RootState()->IsCurrentState<RoleNavMeshAgent_MovingState>();
    };
    while (stopped <= Police_MovingState::MoveRetries && StepUntil(walking, 5)) {
        StepFrames(1);
        police->GetRoleAI()->StopMove();
        ++stopped;
    }
    ASSERT_EQ(stopped, Police_MovingState::MoveRetries + 1) << "he did not set off again";
    ASSERT_TRUE(StepUntil([&] { return !officer.Alive(); }, 1)) << "he did not give up";
    EXPECT_TRUE(fights.IsPrisoner(second)) << "the next fight's prisoner was let go by the wrong officer";
    EXPECT_EQ(LogLines("lets prisoner"), 0);
}

int32_t s_fightResults = 0;
bool s_deadly = false;
// The pair of the first deadly fight: other patients of the hospital may fight too, and ours may
// be paired with them.
engine::Ref<RoleBase> s_winner, s_loser;
void OnFightResult(int32_t, const QEventSystem::Args& args) {
    ++s_fightResults;
    if (s_deadly || RoleArg(args, 0) == nullptr) return;
    s_deadly = true;
    s_winner = engine::Ref<RoleBase>(RoleArg(args, 0));
    s_loser = engine::Ref<RoleBase>(RoleArg(args, 1));
}

// Two patients of the authored hospital fight until a fight ends deadly: the loser dies, the
// winner is led away by the officer called for him, and fights open again once he is gone.
TEST_F(PoliceTest, ADeadlyFightBetweenTwoPatientsEndsWithTheWinnerLedAway) {
    OpenHospital();
    FightMgr& fights = FightMgr::GetInstance();
    s_fightResults = 0;
    s_deadly = false;
    QEventSystem::RegisterEvent(GameEvent::FightResult, &OnFightResult);
    for (int32_t attempt = 0; attempt < 8 && !s_deadly; ++attempt) {
        ASSERT_TRUE(StepUntil([&] { return fights.IsCanFight(); }, 70)) << "fights stay closed";
        Patient* a = RoleMgr::GetInstance().ClickCreatePatient();
        Patient* b = RoleMgr::GetInstance().ClickCreatePatient();
        ASSERT_TRUE(a && b);
        StepSeconds(2);
        const int32_t results = s_fightResults;
        for (Patient* p : {a, b})
            p->GetRoleAI()->RootState()->ChangeState<Role_FightState>();
        ASSERT_TRUE(StepUntil([&] { return s_fightResults > results; }, 90))
            << "the pair never fought to the end";
    }
    QEventSystem::UnRegisterEvent(GameEvent::FightResult, &OnFightResult);
    ASSERT_TRUE(s_deadly) << "no fight of eight ended deadly";
    RoleBase* winner = s_winner.Get();
    RoleBase* loser = s_loser.Get();
    ASSERT_TRUE(winner && loser);
    StepFrames(1);
    EXPECT_TRUE(loser->GetRoleAI()->IsCurrentState<Patient_OnKillState>() ||
                loser->GetRoleAI()->IsCurrentState<Patient_RecycleState>())
        << "the one named second dies";
    EXPECT_TRUE(fights.IsPrisoner(winner));
    ASSERT_NE(Officer(), nullptr) << "an officer is called";
    EXPECT_FALSE(fights.IsCanFight()) << "no fight while a prisoner waits";
    ASSERT_TRUE(StepUntil([&] { return !fights.IsPrisoner(winner); }, 180))
        << "the prisoner is never led away";
    EXPECT_TRUE(StepUntil([] { return !Officer(); }, 120)) << "the officer stays";
    // Open again: free for a fight, or already holding one that other patients started.
    EXPECT_TRUE(StepUntil([&] { return fights.IsCanFight() || !fights.FightInfos().empty(); }, 60));
}

}  // namespace
