// The emergency nurse: binding to a patient on a bed, the treatment's length and shaking, going
// from one waiting patient to the next, and her tools.

#include <typeinfo>

#include "characters/RoleAnimator.h"
#include "characters/RoleNavMeshAgent.h"
#include "engine/base/Random.h"
#include "engine/nav/NavMeshAgent.h"
#include "staff/CasualtyFixture.h"
#include "staff/CasualtyNurse.h"
#include "staff/CasualtyNurseAI.h"
#include "staff/CasualtyNurse_CureState.h"
#include "staff/CasualtyNurse_WorkingState.h"
#include "staff/Nurse_ThinkState.h"

namespace {

// Puts a hired emergency nurse into the emergency room. The patients are plain characters, so the
// tests play their part by hand: claim a bed, report the patient as lying and give the bed back
// after the cure.
class CasualtyNurseTest : public CasualtyTest {
  protected:
    CasualtyNurse& Hire() {
        // The cast checks that the staff row really produced the emergency class. Another kind of
        // nurse gives null and ends the test with the throw below.
        auto* nurse = dynamic_cast<CasualtyNurse*>(RoleMgr::GetInstance().CreatStaff(
            DepartmentType::Casualty, Row(DepartmentType::Casualty, RoleType::CasualtyNurse, 1)));
        if (!nurse) throw std::runtime_error("no emergency nurse");
        // Gives her brain time to start and enter its first state.
        StepFrames(2);
        return *nurse;
    }
    // The two tools have a clip each, so either counts. The clip is read and not the state,
    // because CasualtyNurse_CureState also covers fetching the tool and walking to the bed.
    static bool Treating(CasualtyNurse& nurse) {
        const RoleAnimatorState stage = nurse.GetAnimator()->Stage();
        return stage == RoleAnimatorState::Ani_Cure || stage == RoleAnimatorState::Ani_CureICD;
    }
};

TEST_F(CasualtyNurseTest, OneNurseTreatsTwoWaitingPatientsInTurnWithoutGoingBackToHerPost) {
    // Under this seed she takes the defibrillator first and the injector second.
    engine::SharedRandom().Seed(7);
    OpenEmergencyRoom(true);
    // The value is added in seconds: 15 - 0.3 = 14.7, the length checked below. Taken as a share
    // it would give 15 x 0.7 = 10.5.
    PowerUpMgr::GetInstance().SetDepartmentPowerUp(DepartmentType::Casualty,
                                                   PowerUpType::AddCasualtyCureSpeed, -0.3f);
    // Also adds her post and the tool point, so it has to come before she is hired.
    Beds(2);
    CasualtyNurse& nurse = Hire();
    ASSERT_TRUE(Is<CasualtyNurse_WorkingState>(nurse)) << "a new emergency nurse starts at her post";
    Patient& first = Plain<Patient>("first");
    Patient& second = Plain<Patient>("second");
    ASSERT_NE(Mgr().GetCasualtyCureEvent(&first), nullptr);
    ASSERT_NE(Mgr().GetCasualtyCureEvent(&second), nullptr);
    StepSeconds(1);
    EXPECT_TRUE(Is<CasualtyNurse_WorkingState>(nurse)) << "beds claimed but nobody lies on them yet";

    // Both lie down in the same frame, so the order of treatment comes from the table and not from
    // the waiting time.
    Mgr().SetPatientWaitNurse(&first);
    Mgr().SetPatientWaitNurse(&second);
    // Half a second for her to notice, and a little slack for the frame in which it happens.
    EXPECT_TRUE(StepUntil([&] { return Is<CasualtyNurse_CureState>(nurse); }, 0.55))
        << "a patient laid on a bed is taken within half a second";
    EXPECT_EQ(StageOf(first), CasualtyMgr::CasualtyCureState::WaitCure);
    EXPECT_EQ(StageOf(second), CasualtyMgr::CasualtyCureState::WaitNurse) << "one patient per nurse";

    for (Patient* patient : {&first, &second}) {
        SCOPED_TRACE(patient->gameObject().name());
        // Leaves only the events of this patient to be counted.
        events().clear();
        // In the second round the clip of the first treatment may still be playing. Without this
        // wait the next condition would hold at once, on the wrong patient.
        ASSERT_TRUE(StepUntil([&] { return !Treating(nurse); }, 1)) << "the last treatment is over";
        bool leftTreatment = false;
        ASSERT_TRUE(StepUntil(
            [&] {
                // Remembers a single frame outside the treatment state, which the check after the
                // loop could not see any more.
                leftTreatment |= !Is<CasualtyNurse_CureState>(nurse);
                return Treating(nurse);
            },
            30))
            << "she fetches a tool and reaches the bed";
        EXPECT_FALSE(leftTreatment) << "from one patient to the next she stays in her treatment";
        EXPECT_TRUE(nurse.IsHaveTool());
        EXPECT_EQ(StageOf(*patient), CasualtyMgr::CasualtyCureState::CureIng);
        // The clock starts on the frame her clip begins, so fetching the tool and the walk are not
        // part of the measured length.
        const double start = Now();
        const auto shakes = EventsOf(GameEvent::CasualtyCureICD);
        // Follows the tool she really holds, because the two shake the patient in different ways.
        if (nurse.IsHaveICD()) {
            ASSERT_EQ(shakes.size(), 1u) << "the defibrillator shakes the patient at once";
            EXPECT_EQ(shakes[0]->args[1].AsEnum<CasualtyCureType>(), CasualtyCureType::ICD);
        } else {
            EXPECT_TRUE(shakes.empty()) << "the injector shakes only at its clip's pricks";
            // Three clip events are sent by hand and two shakes come out, so the handler picks out
            // the pricks by their number.
            nurse.AnimatorCall(100);
            nurse.AnimatorCall(7);
            nurse.AnimatorCall(200);
            const auto pricks = EventsOf(GameEvent::CasualtyCureICD);
            ASSERT_EQ(pricks.size(), 2u) << "one shake per prick, other events ignored";
            EXPECT_EQ(pricks[1]->args[1].AsEnum<CasualtyCureType>(), CasualtyCureType::Injection);
        }
        ASSERT_TRUE(StepUntil([&] { return !EventsOf(GameEvent::CasualtyCureFinish).empty(); }, 20));
        EXPECT_NEAR(Now() - start, 14.7, 0.05) << "15 s less the room's 0.3 s bonus";
        EXPECT_EQ(EventsOf(GameEvent::CasualtyCureFinish)[0]->args[0].AsRef<Patient>().Get(), patient);
        // Done in the patient's place. It frees the bed and unbinds the nurse, so that she can
        // take the next one.
        Mgr().RecycleCasualtyCureEvent(patient);
    }
    EXPECT_TRUE(StepUntil([&] { return Is<Nurse_ThinkState>(nurse); }, 30))
        << "with nobody left waiting she brings the tool back and goes to think";
    EXPECT_FALSE(nurse.IsHaveTool());
}

TEST_F(CasualtyNurseTest, HoldingAToolRaisesHerSpeedAndPuttingItAwayRestoresIt) {
    OpenEmergencyRoom(true);
    Beds(1);
    CasualtyNurse& nurse = Hire();
    const engine::NavMeshAgent* agent = nurse.GetNavMeshAgent()->NavMeshAgent();
    ASSERT_NE(agent, nullptr);
    struct Case {
        const char* name;
        bool icd;
    };
    for (const Case c : {Case{"defibrillator", true}, Case{"injector", false}}) {
        SCOPED_TRACE(c.name);
        if (c.icd)
            nurse.ShowICDObj(true);
        else
            nurse.SetInjectorState(InjectorState::IDLE, {});
        EXPECT_EQ(nurse.IsHaveICD(), c.icd);
        EXPECT_EQ(nurse.IsHaveInjector(), !c.icd);
        // Either tool raises her speed from 2 to 4 and her acceleration from 20 to 50. The normal
        // values are checked at the end of a round, so the second tool starts from restored ones.
        EXPECT_FLOAT_EQ(agent->speed(), 4);
        EXPECT_FLOAT_EQ(agent->acceleration(), 50);
        // Both are put away whichever was taken, so hiding a tool she does not hold must not upset
        // the restored values.
        nurse.ShowICDObj(false);
        nurse.ShowInjector(false);
        EXPECT_FALSE(nurse.IsHaveTool());
        EXPECT_FLOAT_EQ(agent->speed(), 2);
        EXPECT_FLOAT_EQ(agent->acceleration(), 20);
    }
    // The draws stand at the ends and on both sides of the border: 0 and 50 give the injector, 51
    // and 100 the defibrillator.
    for (const auto& [r, icd] : {std::pair{0, false}, {50, false}, {51, true}, {100, true}})
        EXPECT_EQ(CasualtyNurse_Cure_GetToToolState::IsICDDraw(r), icd) << "draw " << r;
}

TEST_F(CasualtyNurseTest, WithNoPatientInTheRoomSheLeavesHerPostToThink) {
    OpenEmergencyRoom(true);
    Beds(1);
    CasualtyNurse& nurse = Hire();
    // Accepts whatever state comes after her post, since thinking may already have led her on
    // within the stepped frame.
    EXPECT_TRUE(StepUntil(
        [&] { return Is<Nurse_ThinkState>(nurse) || !Is<CasualtyNurse_WorkingState>(nurse); }, 3.6));
    Patient& patient = Plain<Patient>("patient");
    // The bed is claimed but nobody is reported as lying on it, so she is called to her post
    // without a treatment to start.
    ASSERT_NE(Mgr().GetCasualtyCureEvent(&patient), nullptr);
    EXPECT_TRUE(StepUntil([&] { return Is<CasualtyNurse_WorkingState>(nurse); }, 20))
        << "a claimed bed calls her back to her post";
}

TEST_F(CasualtyNurseTest, AModelSharedWithAnotherKindKeepsEachKindsBrainDataAndAnimator) {
    OpenEmergencyRoom(true);
    Beds(1);
    CasualtyNurse& emergency = Hire();
    engine::GameObject& model = emergency.gameObject();
    emergency.Recycle();
    // Destroys the component and keeps the model. The next kind's Init must not take over a brain,
    // data or animator left on it by this one.
    engine::Destroy(&emergency);
    Nurse& ward = model.AddComponent<Nurse>();
    ward.Init(++made, Row(DepartmentType::Ward, RoleType::WardNurse, 1), DepartmentType::Ward);
    // typeid compares the exact class. A dynamic_cast would let the emergency brain through,
    // because it is a NurseAI as well.
    EXPECT_EQ(typeid(*ward.GetRoleAI()), typeid(NurseAI)) << "a ward nurse does not run the emergency brain";
    EXPECT_EQ(typeid(*ward.GetRoleData()), typeid(NurseData));
    EXPECT_EQ(typeid(*ward.GetAnimator()), typeid(RoleAnimator));

    engine::Destroy(&ward);
    CasualtyNurse& again = model.AddComponent<CasualtyNurse>();
    again.Init(++made, Row(DepartmentType::Casualty, RoleType::CasualtyNurse, 1), DepartmentType::Casualty);
    EXPECT_EQ(typeid(*again.GetRoleAI()), typeid(CasualtyNurseAI));
    // The emergency brain itself counts as a NurseAI, so 1 is right. With 2 the ward nurse's brain
    // would still be on the model.
    EXPECT_EQ(model.GetComponents<NurseAI>().size(), 1u) << "the plain brain is gone";
    EXPECT_EQ(model.GetComponents<RoleAnimator>().size(), 1u);
    EXPECT_NE(again.GetCasualtyNurseData(), nullptr);
}

}  // namespace
