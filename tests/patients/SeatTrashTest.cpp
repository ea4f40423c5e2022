// A patient on a public seat and a patient throwing litter: how long a sit lasts, what a desk's
// call does to it, when litter lands and what becomes of a litter spot nobody littered.

#include <gtest/gtest.h>

#include "incidents/TrashMgr.h"
#include "patients/MiscStateFixture.h"

namespace {

class SeatTrashTest : public MiscStateTest {
  protected:
    static bool Sitting(RoleBase& r) {
        return State<Patient_SeatState>(r).RootSeatState().IsCurrentState<Patient_Seat_SeatingState>();
    }
    static bool Throwing(RoleBase& r) {
        return State<Patient_TrashState>(r).RootTrashState().IsCurrentState<Patient_DropTrashState>();
    }
    // The patient thinking when the finished sit was announced.
    static RoleBase*& Sitter() {
        static RoleBase* role = nullptr;
        return role;
    }
    static bool& ThinkingAtFinish() {
        static bool thinking = false;
        return thinking;
    }
    static void OnFinishSitting(int32_t key, const QEventSystem::Args& args) {
        ThinkingAtFinish() = Sitter() && Thinking(*Sitter());
        Record(key, args);
    }
};

TEST_F(SeatTrashTest, ASitLastsFiveSecondsFromTheSeatAndIsAnnouncedAfterThinkingAgain) {
    GameSceneEventTarget& points = Points({{SceneEventType::PublicSit, {4, 0, 0}}});
    QEventSystem::RegisterEvent(GameEvent::FinishSitting, &SeatTrashTest::OnFinishSitting);
    RoleBase& patient = Character(1, {0, 0, 0});
    Sitter() = &patient;
    Change<Patient_SeatState>(patient);
    ASSERT_TRUE(StepUntil([&] { return Sitting(patient); }, 10)) << "never reached the seat";
    EXPECT_TRUE(points.CanUseSeat.empty()) << "the seat is held while sitting";
    const double sat = Now();
    ASSERT_TRUE(StepUntil([&] { return !EventsOf(GameEvent::FinishSitting).empty(); }, 8));
    // The sit starts one frame after the seat is reached (a state enters on the next frame).
    EXPECT_NEAR(Now() - sat, 5.0, 1.5 / 60);
    EXPECT_TRUE(ThinkingAtFinish()) << "the finished sit is announced after the return to thinking";
    EXPECT_EQ(Brain(patient).thinks, 1);
    EXPECT_EQ(points.CanUseSeat.size(), 1u) << "the seat is given back";
    EXPECT_EQ(patient.GetRoleData()->SeatEventBehaviour(), nullptr);
    Sitter() = nullptr;
}

// Without a free seat the patient thinks again at once; one still holding a seat sits on.
TEST_F(SeatTrashTest, ASeatIsTakenOnlyWhenThePatientHoldsNone) {
    struct Case {
        const char* name;
        bool holdsSeat;
    };
    const Case cases[] = {{"no free seat", false}, {"already holding a seat", true}};
    int32_t id = 1;
    for (const Case& c : cases) {
        events().clear();
        GameSceneEventTarget& points = Points({{SceneEventType::PublicSit, {4, 0, 0}}});
        Watch({GameEvent::FinishSitting});
        RoleBase& patient = Character(id++, {0, 0, 0});
        RoleEventBehaviour* seat = points.GetUseSeat();
        if (c.holdsSeat) patient.GetRoleData()->SeatEventBehaviour(seat);
        Change<Patient_SeatState>(patient);
        StepSeconds(6);
        EXPECT_EQ(Thinking(patient), !c.holdsSeat) << c.name;
        EXPECT_EQ(Brain(patient).thinks, c.holdsSeat ? 0 : 1) << c.name;
        EXPECT_EQ(patient.GetRoleData()->SeatEventBehaviour(), c.holdsSeat ? seat : nullptr) << c.name;
        EXPECT_TRUE(EventsOf(GameEvent::FinishSitting).empty()) << c.name;
        patient.Recycle();
        engine::DestroyImmediate(&points.gameObject());
        QEventSystem::UnRegisterEvent(GameEvent::FinishSitting, &MiscStateTest::Record);
    }
}

// The desk's line calls the patient on its way to the seat or on it: the seat goes back, the
// patient goes to talk at its desk and the sit is never announced. The desk has no doctor, so the
// talk turns the patient away to the far exit.
TEST_F(SeatTrashTest, APatientCalledByItsDeskGivesTheSeatBackWithoutAFinishedSit) {
    struct Case {
        const char* name;
        bool waitForSeat;
    };
    const Case cases[] = {{"walking to the seat", false}, {"sitting", true}};
    int32_t id = 1;
    for (const Case& c : cases) {
        events().clear();
        GameSceneEventTarget& points = Points({{SceneEventType::PublicSit, {6, 0, 0}},
                                               {SceneEventType::stroll, {-6, 0, 0}},
                                               {SceneEventType::recycle, {28, 0, 0}}});
        Watch({GameEvent::FinishSitting});
        RoleEventBehaviour* desk = First(points, SceneEventType::stroll);
        desk->SetDepartmentType(DepartmentType::Poor);
        RoleBase& patient = Character(id++, {0, 0, 0});
        patient.GetRoleData()->RoleEventBehaviourList.emplace_back(desk);
        patient.GetRoleData()->RoleEventBehaviourList.emplace_back(First(points, SceneEventType::recycle));
        Change<Patient_SeatState>(patient);
        if (c.waitForSeat)
            ASSERT_TRUE(StepUntil([&] { return Sitting(patient); }, 10)) << c.name;
        else
            StepFrames(10);
        State<Patient_SeatState>(patient).CallQueueIndex();
        StepFrames(2);
        EXPECT_TRUE(Brain(patient).WentThrough<Patient_TalkState>()) << c.name;
        EXPECT_EQ(State<Patient_TalkState>(patient).TalkEventBehaviour(), desk) << c.name;
        EXPECT_EQ(points.CanUseSeat.size(), 1u) << c.name << ": the seat is given back";
        EXPECT_TRUE(points.UseingSeat.empty()) << c.name;
        StepSeconds(6);
        EXPECT_TRUE(EventsOf(GameEvent::FinishSitting).empty()) << c.name << ": a cut sit was announced";
        EXPECT_EQ(Brain(patient).thinks, 0) << c.name;
        patient.Recycle();
        engine::DestroyImmediate(&points.gameObject());
        QEventSystem::UnRegisterEvent(GameEvent::FinishSitting, &MiscStateTest::Record);
    }
}

// The litter lands when the throw ends; a patient still throwing then walks on to its route
// point, one taken away earlier still drops its litter but stays where it was sent.
TEST_F(SeatTrashTest, LitterLandsWhenTheThrowEnds) {
    struct Case {
        const char* name;
        bool leaveWhileThrowing;
    };
    const Case cases[] = {{"throwing to the end", false}, {"taken away while throwing", true}};
    int32_t id = 1;
    for (const Case& c : cases) {
        events().clear();
        GameSceneEventTarget& points =
            Points({{SceneEventType::Trash, {4, 0, 0}}, {SceneEventType::stroll, {-6, 0, 0}}});
        Watch({GameEvent::DropTrash});
        RoleEventBehaviour* desk = First(points, SceneEventType::stroll);
        RoleBase& patient = Character(id++, {0, 0, 0});
        patient.GetRoleData()->RoleEventBehaviourList.emplace_back(desk);
        patient.GetRoleData()->TrashEventBehaviour(points.GetUseTrash());
        Change<Patient_TrashState>(patient);
        ASSERT_TRUE(StepUntil([&] { return Throwing(patient); }, 10)) << c.name << ": never reached the spot";
        StepFrames(2);
        EXPECT_TRUE(EventsOf(GameEvent::DropTrash).empty()) << c.name << ": landed before the throw ended";
        if (c.leaveWhileThrowing) Change<Misc_ThinkState>(patient);
        ASSERT_TRUE(StepUntil([&] { return !EventsOf(GameEvent::DropTrash).empty(); }, 5)) << c.name;
        EXPECT_EQ(EventsOf(GameEvent::DropTrash).size(), 1u) << c.name;
        if (c.leaveWhileThrowing) {
            EXPECT_TRUE(Thinking(patient)) << c.name << ": moved on after being taken away";
        } else {
            EXPECT_TRUE(Is<Patient_MovingState>(patient)) << c.name << ": did not walk on along its route";
        }
        EXPECT_EQ(patient.GetRoleData()->TrashEventBehaviour(), nullptr) << c.name;
        patient.Recycle();
        engine::DestroyImmediate(&points.gameObject());
        QEventSystem::UnRegisterEvent(GameEvent::DropTrash, &MiscStateTest::Record);
    }
}

// A throw at a spot that already holds litter lands nothing, so it costs the hospital nothing.
TEST_F(SeatTrashTest, AThrowAtASpotAlreadyLitteredDropsNothing) {
    GameSceneEventTarget& points =
        Points({{SceneEventType::Trash, {4, 0, 0}}, {SceneEventType::stroll, {-6, 0, 0}}});
    Watch({GameEvent::DropTrash});
    RoleBase& patient = Character(1, {0, 0, 0});
    patient.GetRoleData()->RoleEventBehaviourList.emplace_back(First(points, SceneEventType::stroll));
    RoleEventBehaviour* spot = points.GetUseTrash();
    ASSERT_NE(spot, nullptr);
    ASSERT_NE(TrashMgr::GetInstance().DropTrash(nullptr, *spot), nullptr);
    patient.GetRoleData()->TrashEventBehaviour(spot);
    Change<Patient_TrashState>(patient);
    ASSERT_TRUE(StepUntil([&] { return Throwing(patient); }, 10)) << "never reached the spot";
    ASSERT_TRUE(StepUntil([&] { return Is<Patient_MovingState>(patient); }, 5)) << "never walked on";
    EXPECT_TRUE(EventsOf(GameEvent::DropTrash).empty()) << "litter counted that never landed";
    patient.Recycle();
    TrashMgr::GetInstance().Clear();
    engine::DestroyImmediate(&points.gameObject());
    QEventSystem::UnRegisterEvent(GameEvent::DropTrash, &MiscStateTest::Record);
}

// A spot reserved for a patient that never throws its litter there goes back to the free spots.
TEST_F(SeatTrashTest, ALitterSpotNobodyLitteredIsFreedAgain) {
    struct Case {
        const char* name;
        void (*leave)(RoleBase&);
    };
    const Case cases[] = {
        {"called away on its way", [](RoleBase& r) { Change<Misc_ThinkState>(r); }},
        {"recycled on its way", [](RoleBase& r) { r.Recycle(); }},
    };
    int32_t id = 1;
    for (const Case& c : cases) {
        GameSceneEventTarget& points = Points({{SceneEventType::Trash, {8, 0, 0}}});
        RoleBase& patient = Character(id++, {0, 0, 0});
        RoleEventBehaviour* spot = points.GetUseTrash();
        ASSERT_NE(spot, nullptr);
        patient.GetRoleData()->TrashEventBehaviour(spot);
        Change<Patient_TrashState>(patient);
        StepFrames(10);
        ASSERT_FALSE(points.IsHaveTrash()) << c.name << ": the spot is reserved while walking";
        c.leave(patient);
        StepFrames(1);
        EXPECT_EQ(points.CanUseTrash.size(), 1u) << c.name << ": the reserved spot stayed taken";
        EXPECT_TRUE(points.UseingTrash.empty()) << c.name;
        EXPECT_EQ(patient.GetRoleData()->TrashEventBehaviour(), nullptr) << c.name;
        if (patient.gameObject().activeSelf()) patient.Recycle();
        engine::DestroyImmediate(&points.gameObject());
    }
}

}  // namespace
