// Patients ended by incidents: killed by the reaper or in a fight, led away by the police, and
// talked to by the spy.

#include <gtest/gtest.h>

#include "core/PoolMgr.h"
#include "engine/base/Math.h"
#include "incidents/FightMgr.h"
#include "patients/MiscStateFixture.h"

namespace {

// The tests put a patient straight into the incident's state, so no reaper or police officer has
// to act first.
class IncidentStatesTest : public MiscStateTest {
  protected:
    // The flag is set on the state object before the change, so it is already there when the state
    // is entered.
    static void Kill(RoleBase& r, bool playAni) {
        State<Patient_OnKillState>(r).SetIsPlayAni(playAni);
        Change<Patient_OnKillState>(r);
    }
    // The death effects shown and not yet back in their pool.
    static size_t DieEffects() {
        size_t shown = 0;
        // Only the pool object's direct children are looked at, and an inactive one counts as
        // returned. Without a pool object the count is 0.
        engine::GameObject* pool = PoolMgr::GetInstance().GetPoolGameObject();
        if (!pool) return 0;
        for (engine::Transform* t : pool->transform().children())
            if (t->gameObject().activeSelf() && t->gameObject().name().starts_with("Fx_Die")) ++shown;
        return shown;
    }
};

// The reaper's victim plays its death first; a fight's loser falls at once. Both leave a ghost
// where they fell and are no treatment result.
TEST_F(IncidentStatesTest, AKilledPatientLeavesAGhostWhereItFell) {
    struct Case {
        const char* name;
        bool playAni;
    };
    const Case cases[] = {{"killed by the reaper", true}, {"lost a fight", false}};
    int32_t id = 1;
    for (const Case& c : cases) {
        events().clear();
        Watch({GameEvent::CreateGhost, GameEvent::CurePatient});
        // Uses id before Character takes it with id++: the first patient falls at x = 2, the
        // second at x = 4, so a ghost at the first place would fail the second round.
        const engine::Vector3 at{2.0f * static_cast<float>(id), 0, 1};
        RoleBase& patient = Character(id++, at);
        Kill(patient, c.playAni);
        StepFrames(1);
        // A played death must outlast this first frame, with no ghost yet. The fixture's animator
        // ends the death clip after 1 s, well inside the 5 s limit; without the clip one frame has
        // to be enough.
        if (c.playAni) {
            EXPECT_TRUE(Is<Patient_OnKillState>(patient)) << c.name << ": vanished before its death played";
            EXPECT_TRUE(EventsOf(GameEvent::CreateGhost).empty()) << c.name;
            ASSERT_TRUE(StepUntil([&] { return !Is<Patient_OnKillState>(patient); }, 5)) << c.name;
        }
        EXPECT_TRUE(Is<Patient_RecycleState>(patient)) << c.name;
        const auto ghosts = EventsOf(GameEvent::CreateGhost);
        ASSERT_EQ(ghosts.size(), 1u) << c.name << ": no ghost rose";
        const RoleBase* ghost = ghosts[0].args[0].AsRef<RoleBase>().Get();
        ASSERT_NE(ghost, nullptr) << c.name;
        EXPECT_LT(glm::distance(ghost->transform().position(), at), 0.01f) << c.name;
        EXPECT_EQ(DieEffects(), 1u) << c.name;
        // The effect must be gone 1.1 s later, which also lets the next round expect exactly one
        // again.
        StepSeconds(1.1);
        EXPECT_EQ(DieEffects(), 0u) << c.name << ": the death effect stayed out";
        EXPECT_TRUE(EventsOf(GameEvent::CurePatient).empty()) << c.name;
        // Taken off here so that the next round's Watch does not register the same handler on top
        // of this one.
        QEventSystem::UnRegisterEvent(GameEvent::CreateGhost, &MiscStateTest::Record);
        QEventSystem::UnRegisterEvent(GameEvent::CurePatient, &MiscStateTest::Record);
    }
}

TEST_F(IncidentStatesTest, APatientKilledOnASeatGivesItBack) {
    GameSceneEventTarget& points = Points({{SceneEventType::PublicSit, {3, 0, 0}}});
    RoleBase& patient = Character(1, {0, 0, 0});
    Change<Patient_SeatState>(patient);
    ASSERT_TRUE(StepUntil(
        [&] {
            return State<Patient_SeatState>(patient)
                .RootSeatState()
                .IsCurrentState<Patient_Seat_SeatingState>();
        },
        10));
    // The scene has a single seat, so an empty free list shows that this patient holds it; without
    // this check the count of 1 after the kill would prove nothing.
    ASSERT_TRUE(points.CanUseSeat.empty());
    Kill(patient, false);
    StepFrames(1);
    EXPECT_EQ(points.CanUseSeat.size(), 1u) << "the dead patient's seat stayed taken";
    EXPECT_EQ(patient.GetRoleData()->SeatEventBehaviour(), nullptr);
}

// A prisoner walks to the police parking and is released there; without a police parking it
// stays where it is, still a prisoner.
TEST_F(IncidentStatesTest, APrisonerIsLedToThePoliceParkingAndLeaves) {
    struct Case {
        const char* name;
        bool parking;
    };
    const Case cases[] = {{"with a police parking", true}, {"without one", false}};
    int32_t id = 1;
    for (const Case& c : cases) {
        // The second round keeps a point at the same place and changes only its type, so the
        // missing parking is the sole difference in the scene.
        GameSceneEventTarget& points =
            Points({{c.parking ? SceneEventType::PoliceParking : SceneEventType::stroll, {5, 0, 0}}});
        RoleBase& patient = Character(id++, {0, 0, 0});
        // Marked and checked before the walk, as the later check that the patient is no prisoner
        // could otherwise pass without any release.
        FightMgr::GetInstance().FinishFight(7, &patient);
        ASSERT_TRUE(FightMgr::GetInstance().IsPrisoner(&patient));
        Change<Patient_CaughtState>(patient);
        // Without a parking this steps through the full 10 s and returns false, so staying put is
        // tested over time.
        const bool left = StepUntil([&] { return Is<Patient_RecycleState>(patient); }, 10);
        EXPECT_EQ(left, c.parking) << c.name;
        EXPECT_EQ(FightMgr::GetInstance().IsPrisoner(&patient), !c.parking) << c.name;
        if (c.parking) {
            EXPECT_LT(glm::distance(patient.transform().position(), engine::Vector3(5, 0, 0)), 1.5f)
                << c.name;
        } else {
            EXPECT_TRUE(Is<Patient_CaughtState>(patient)) << c.name;
        }
        // The second round ends with the patient still a prisoner, so the manager is cleared as
        // well. The points go at once, before the next round builds its own registry.
        FightMgr::GetInstance().Clear();
        patient.Recycle();
        engine::DestroyImmediate(&points.gameObject());
    }
}

TEST_F(IncidentStatesTest, APersuadedPatientStopsAndFacesTheSpy) {
    Points({{SceneEventType::stroll, {8, 0, 0}}});
    RoleBase& patient = Character(1, {0, 0, 0});
    RoleBase& spy = Character(2, {0, 0, -3});
    // Sets the patient walking along +x with the spy off to its side, so both the stop and the
    // turn have to come from the persuasion.
    patient.GetRoleAI()->Move({8, 0, 0}, {1, 0, 0}, {}, false, -1);
    StepFrames(10);
    patient.GetRoleData()->ChatRole(&spy);
    Change<Patient_PersuadeState>(patient);
    StepFrames(3);
    // Taken after three frames, which leaves the patient a moment to halt; from here it may drift
    // less than 0.05 in a second.
    const engine::Vector3 stoppedAt = patient.transform().position();
    StepSeconds(1);
    EXPECT_LT(glm::distance(patient.transform().position(), stoppedAt), 0.05f) << "walked on while persuaded";
    const engine::Vector3 facing = patient.transform().forward();
    const engine::Vector3 toSpy = spy.transform().position() - stoppedAt;
    // Height is dropped and both vectors have length 1, so the dot product is the cosine of the
    // angle between them: above 0.99 means within about 8 degrees.
    EXPECT_GT(glm::dot(glm::normalize(engine::Vector3(facing.x, 0, facing.z)),
                       glm::normalize(engine::Vector3(toSpy.x, 0, toSpy.z))),
              0.99f)
        << "does not face the spy";
    EXPECT_TRUE(Is<Patient_PersuadeState>(patient));
}

}  // namespace
