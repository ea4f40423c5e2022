// Patients that wait for something outside them: the tutorial patient, a patient held by the
// ghost-catching tutorial, and an emergency patient on the stretcher and the emergency bed.

#include <gtest/gtest.h>

#include "characters/RoleMgr.h"
#include "core/GameMgr.h"
#include "hospital/DepartmentDataMgr.h"
#include "hospital/PowerUpMgr.h"
#include "patients/MiscStateFixture.h"
#include "patients/PatientMoneyItem.h"
#include "staff/CasualtyCureType.h"
#include "support/GuideTestAccess.h"
#include "tutorial/GuideMgr.h"

namespace {

// Patients are put into a waiting state by hand, the bus events that should free them are sent,
// and the resulting state, animation and coins are checked. Each wait is tested from both sides:
// the patient must stay put while the condition holds and move on once it ends. The helpers read
// and write shared singletons such as the tutorial manager, the power-ups and the money parent, so
// the looping tests recycle each patient before the next case.
class TutorialWaitTest : public MiscStateTest {
  protected:
    // Type None with step -1 stands for no tutorial running; the ghost tutorial test uses that
    // pair to end a tutorial and to clean up.
    static void Guide(GuideType type, int32_t step) { GuideMgrTestAccess::Run(type, step); }
    // Counts over the animator's whole recorded history, so the number only grows within a test.
    // Callers compare running totals: 1 after the injection, 2 after the defibrillator.
    static size_t Shakes(RoleBase& r) {
        const auto& stages = Animator(r).stages;
        return static_cast<size_t>(std::count(stages.begin(), stages.end(), RoleAnimatorState::Ani_ICDShake));
    }
    // The coins thrown so far, by value.
    static std::vector<int32_t> Coins() {
        std::vector<int32_t> coins;
        // Children without a PatientMoneyItem and switched-off coins are left out. The values come
        // in child order, which the pay test relies on when it cuts off the coins that were there
        // before.
        for (engine::Transform* t : GameMgr::GetInstance().MoneyParent().transform().children())
            if (const auto* item = t->gameObject().GetComponent<PatientMoneyItem>();
                item && t->gameObject().activeSelf())
                coins.push_back(item->Money());
        return coins;
    }
    // The emergency room pays this much per treatment.
    static void CasualtyPay(float pay) {
        // The last argument of the setter is a change, not a new total. With a basic pay of 10, a
        // bonus of 2 and a wanted pay of 2.5, it passes -9.5: the bonus becomes -7.5 and the room
        // pays 2.5. Reading the present bonus first lets the helper be called again for each case.
        const float basic =
            DepartmentDataMgr::GetInstance().GetDepartmentBasicPayMoney(DepartmentType::Casualty);
        PowerUpMgr& bonuses = PowerUpMgr::GetInstance();
        const float bonus =
            bonuses.GetDepartmentPowerUp(DepartmentType::Casualty, PowerUpType::AddCasualtyPay);
        bonuses.SetDepartmentPowerUp(DepartmentType::Casualty, PowerUpType::AddCasualtyPay,
                                     pay - basic - bonus);
        // Confirms that the change landed on the wanted pay; the tolerance covers float rounding
        // in the subtraction.
        ASSERT_NEAR(DepartmentDataMgr::GetInstance().GetDepartmentPayMoney(DepartmentType::Casualty), pay,
                    1e-3);
    }
    static void Send(GameEvent key, std::vector<engine::Value> args) {
        QEventSystem::SendEvent(key, std::move(args));
    }
};

TEST_F(TutorialWaitTest, TheTutorialPatientsWaitUntilTheTutorialLetsThemGo) {
    // Watching starts before the patients change state, so events sent on entry are recorded too.
    Watch({GameEvent::GuidePatientGetDownWait});
    RoleBase& first = Character(1, {0, 0, 0});
    RoleBase& second = Character(2, {2, 0, 0});
    Change<Patient_GuideWaitState>(first);
    Change<Patient_GuideWaitState>(second);
    // Two seconds pass, yet exactly two events are expected: one from each patient, not repeated
    // while it waits, in the order the patients began waiting.
    StepSeconds(2);
    const auto waits = EventsOf(GameEvent::GuidePatientGetDownWait);
    ASSERT_EQ(waits.size(), 2u);
    EXPECT_EQ(waits[0].args[0].AsRef<RoleBase>().Get(), &first);
    EXPECT_TRUE(Is<Patient_GuideWaitState>(first));
    Send(GameEvent::GuidePatientGetDownWaitFinish, {});
    EXPECT_TRUE(Is<Patient_MovingState>(first)) << "the release names nobody: every waiting patient walks on";
    EXPECT_TRUE(Is<Patient_MovingState>(second));
}

// A diagnosed patient waits while the ghost-catching tutorial is at step 0; the next check after
// that changes sends it to its treatment, once.
TEST_F(TutorialWaitTest, TheGhostTutorialHoldsAPatientOnlyBeforeItsFirstStep) {
    // A case with heldAtFirst false leaves release null; the loop calls release only for held
    // patients.
    struct Case {
        const char* name;
        GuideType type;
        int32_t step;
        bool heldAtFirst;
        void (*release)();
    };
    const Case cases[] = {
        {"no tutorial", GuideType::None, -1, false, nullptr},
        {"another tutorial at step 0", GuideType::WelcomeNew, 0, false, nullptr},
        {"ghost tutorial at step 1", GuideType::CatchGhost, 1, false, nullptr},
        {"ghost tutorial reaches step 1", GuideType::CatchGhost, 0, true,
         [] { Guide(GuideType::CatchGhost, 1); }},
        {"ghost tutorial ends", GuideType::CatchGhost, 0, true, [] { Guide(GuideType::None, -1); }},
        {"another tutorial runs", GuideType::CatchGhost, 0, true, [] { Guide(GuideType::CleanTrash, 0); }},
        {"ghost tutorial releases its patients", GuideType::CatchGhost, 0, true,
         [] { Send(GameEvent::GuideGhostWaitFinish, {}); }},
    };
    int32_t id = 1;
    for (const Case& c : cases) {
        // The tutorial is set before the patient enters the state, because a patient that is not
        // held must already be cured after the single frame below.
        Guide(c.type, c.step);
        RoleBase& patient = Character(id++, {0, 0, 0});
        Change<Patient_WaitGhostGuideState>(patient);
        StepFrames(1);
        if (c.heldAtFirst) {
            StepSeconds(3);
            EXPECT_EQ(Brain(patient).cures, 0) << c.name << ": not held";
            EXPECT_TRUE(Is<Patient_WaitGhostGuideState>(patient)) << c.name;
            c.release();
            // The release need not act at once: a little over one second gives the state's next
            // check time to see the change.
            StepSeconds(1.05);
        }
        EXPECT_EQ(Brain(patient).cures, 1) << c.name;
        // A state that went on checking after sending its patient off would raise the count to 2
        // here.
        StepSeconds(2);
        EXPECT_EQ(Brain(patient).cures, 1) << c.name << ": sent to treatment again";
        patient.Recycle();
    }
    // The tutorial manager is shared, so the last case's tutorial is ended here.
    Guide(GuideType::None, -1);
}

// Only the emergency events that name the lying patient move it.
TEST_F(TutorialWaitTest, EmergencyEventsForAnotherPatientAreIgnored) {
    // The bed stands away from both patients, so the later distance check proves that the cured
    // patient was moved to it.
    Points({{SceneEventType::CasualtyCure, {6, 0, 2}}});
    RoleEventBehaviour* bed = First(*GameSceneEventTarget::GetInstance(), SceneEventType::CasualtyCure);
    RoleBase& patient = Character(1, {0, 0, 0});
    RoleBase& other = Character(2, {2, 0, 0});
    Change<Patient_Stretcher_LieDown_State>(patient);
    StepFrames(1);
    const auto& lying = State<Patient_Stretcher_LieDown_State>(patient);
    EXPECT_TRUE(lying.IsWaitBed());

    // These are the same three events that move the patient further down, in the same order but
    // naming the other patient. Only the name can therefore be the reason that nothing happens.
    Send(GameEvent::StretcherPutPatient, {engine::Value(&other)});
    Send(GameEvent::CasualtyCureICD, {engine::Value(&other), engine::Value(CasualtyCureType::Injection)});
    Send(GameEvent::CasualtyCureFinish, {engine::Value(&other), engine::Value(bed)});
    StepSeconds(2);
    EXPECT_TRUE(lying.IsWaitBed()) << "laid down by another patient's stretcher";
    EXPECT_EQ(Shakes(patient), 0u) << "shook for another patient's treatment";
    EXPECT_TRUE(Is<Patient_Stretcher_LieDown_State>(patient)) << "cured by another patient's treatment";

    Send(GameEvent::StretcherPutPatient, {engine::Value(&patient)});
    EXPECT_FALSE(lying.IsWaitBed());
    Send(GameEvent::CasualtyCureICD, {engine::Value(&patient), engine::Value(CasualtyCureType::Injection)});
    EXPECT_EQ(Shakes(patient), 1u) << "an injection shakes at once";
    StepSeconds(1.2);
    Send(GameEvent::CasualtyCureICD, {engine::Value(&patient), engine::Value(CasualtyCureType::ICD)});
    // 1.4 s and then 0.15 s bracket the 1.5 s delay: the total is still 1 at 1.4 s and must be 2
    // at 1.55 s.
    StepSeconds(1.4);
    EXPECT_EQ(Shakes(patient), 1u) << "the defibrillator shook too early";
    StepSeconds(0.15);
    EXPECT_EQ(Shakes(patient), 2u) << "the defibrillator shakes 1.5 s later";
    StepSeconds(1.2);
    EXPECT_EQ(Animator(patient).stages.back(), RoleAnimatorState::Ani_BaseSleep) << "lies back after shaking";

    // No time is stepped before the distance check, so the patient must be put at the bed while
    // the event is being handled.
    Send(GameEvent::CasualtyCureFinish, {engine::Value(&patient), engine::Value(bed)});
    EXPECT_LT(glm::distance(patient.transform().position(), bed->transform().position()), 0.01f);
    // 0.9 s and then 0.2 s bracket the one-second rest: still lying at 0.9 s, up at 1.1 s.
    StepSeconds(0.9);
    EXPECT_TRUE(Is<Patient_Stretcher_LieDown_State>(patient)) << "got up before its second was over";
    StepSeconds(0.2);
    EXPECT_TRUE(Thinking(patient)) << "does not walk on one second after its cure";
}

// The cured emergency patient pays the room's pay rounded up; nothing is thrown for no pay.
TEST_F(TutorialWaitTest, AnEmergencyPatientPaysTheRoomsPayRoundedUp) {
    struct Case {
        float pay;
        std::vector<int32_t> coins;
    };
    // 0.2 separates rounding up from rounding to nearest, which would give 0 and throw nothing.
    const Case cases[] = {{0.0f, {}}, {0.2f, {1}}, {2.5f, {3}}};
    int32_t id = 1;
    for (const Case& c : cases) {
        CasualtyPay(c.pay);
        // Each case builds its own bed and destroys it at the end, so First cannot return one left
        // by an earlier case.
        GameSceneEventTarget& points = Points({{SceneEventType::CasualtyCure, {4, 0, 0}}});
        RoleEventBehaviour* bed = First(points, SceneEventType::CasualtyCure);
        RoleBase& patient = Character(id++, {0, 0, 0});
        Change<Patient_Stretcher_LieDown_State>(patient);
        StepFrames(1);
        // Coins of earlier cases may still lie under the money parent, so they are counted first
        // and cut off the front of the later list. This needs new coins to be added after the old
        // ones.
        const std::vector<int32_t> before = Coins();
        Send(GameEvent::CasualtyCureFinish, {engine::Value(&patient), engine::Value(bed)});
        std::vector<int32_t> thrown = Coins();
        thrown.erase(thrown.begin(), thrown.begin() + static_cast<std::ptrdiff_t>(before.size()));
        EXPECT_EQ(thrown, c.coins) << "pay " << c.pay;
        // Lets the patient's one-second rest after its cure run out before it is recycled.
        StepSeconds(1.1);
        patient.Recycle();
        engine::DestroyImmediate(&points.gameObject());
    }
}

// The tutorial's ambulance may come without a free bed; its stretcher then goes back to its pool
// without laying the patient down. The patient does not vanish with it: it keeps lying and
// waiting for a bed, and is laid down when a stretcher puts it on one.
TEST_F(TutorialWaitTest, AStretcherPatientWithoutABedWaitsForOne) {
    RoleBase& patient = Character(1, {0, 0, 0});
    engine::GameObject& stretcher = engine::GameObject::Create("Stretcher");
    stretcher.transform().SetPosition({3, 0, 1});
    // Parenting without keeping the world position and then zeroing the local one puts the patient
    // exactly at the stretcher's place, (3, 0, 1), which is checked again after the stretcher has
    // gone.
    patient.transform().SetParent(&stretcher.transform(), false);
    patient.transform().SetLocalPosition({0, 0, 0});
    Change<Patient_Stretcher_LieDown_State>(patient);
    StepFrames(1);
    // A child of a switched-off object is inactive in the hierarchy as well, so the patient stays
    // visible only if it is moved to another parent.
    stretcher.SetActive(false);
    Send(GameEvent::AmbulanceOut, {});
    // Five seconds show that the wait has no short time limit.
    StepSeconds(5);
    EXPECT_TRUE(patient.gameObject().activeInHierarchy()) << "left with the stretcher";
    EXPECT_EQ(patient.transform().parent(), &RoleMgr::GetInstance().GetRoleParent().transform());
    EXPECT_LT(glm::distance(patient.transform().position(), engine::Vector3(3, 0, 1)), 0.01f);
    EXPECT_TRUE(Is<Patient_Stretcher_LieDown_State>(patient)) << "gave up its ride";
    EXPECT_TRUE(State<Patient_Stretcher_LieDown_State>(patient).IsWaitBed());
    // The same event as in the normal ride must still work after the patient has changed parents.
    Send(GameEvent::StretcherPutPatient, {engine::Value(&patient)});
    EXPECT_FALSE(State<Patient_Stretcher_LieDown_State>(patient).IsWaitBed());
}

}  // namespace
