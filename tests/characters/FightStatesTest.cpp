// Fights: the first to sign up strolls, the second is paired at once, both walk up and fight;
// the result sends them back to thinking or kills the one it names second.
#include <gtest/gtest.h>

#include "characters/SharedStateFixture.h"
#include "core/CSUtils.h"
#include "incidents/FightMgr.h"

namespace {

// Fighters here have a nested machine inside Role_FightState, while FightMgr pairs them and keeps
// the record of the fight. Tests compare the two, together with the opponent stored in each
// fighter's role data, because all three must agree when a fight begins or ends.
class FightStatesTest : public SharedStateTest {
  protected:
    // A fighter without an opponent strolls, so every test needs these points before the first one
    // signs up.
    FightStatesTest() { StrollPoints({{-8, 0, 6}, {8, 0, 6}, {0, 0, 12}}); }
    static FSMState& Fight(RoleBase& role) { return State<Role_FightState>(role).RootFightState(); }
    template <class T>
    static bool In(RoleBase& role) {
        return Fight(role).IsCurrentState<T>();
    }
};

TEST_F(FightStatesTest, TheFirstStrollsTheSecondIsPairedAtOnceBothWalkUpFightAndThink) {
    RoleBase& a = Character(1, {-6, 0, 0});
    RoleBase& b = Character(2, {6, 0, 0});
    Change<Role_FightState>(a);
    StepFrames(3);
    EXPECT_TRUE(In<Role_FightStrollState>(a)) << "no opponent yet";

    Change<Role_FightState>(b);
    // One frame is enough, as the second fighter signs up and is paired in its Enter. The event
    // names them in the order of signing up.
    StepFrames(1);
    const auto starts = EventsOf(GameEvent::StartFight);
    ASSERT_EQ(starts.size(), 1u);
    EXPECT_EQ(RoleArg(starts[0].args, 0), &a);
    EXPECT_EQ(RoleArg(starts[0].args, 1), &b);
    EXPECT_EQ(a.GetRoleData()->FightRole(), &b);
    EXPECT_EQ(b.GetRoleData()->FightRole(), &a);
    StepFrames(2);
    EXPECT_TRUE(In<Role_MovingFightState>(a)) << "the first heard the start";
    EXPECT_TRUE(In<Role_MovingFightState>(b)) << "the second found itself paired";

    // The argument, 15 bouts and the closing delay.
    ASSERT_TRUE(StepUntil([&] { return !EventsOf(GameEvent::FightResult).empty(); }, 50))
        << "both reach the fight";
    // Measured along the navigation mesh, this shows that the two really met before the result was
    // sent.
    EXPECT_LT(CSUtils::NavMeshDistance(a.transform().position(), b.transform().position()), 2.2f);
    // The outcome can differ between runs, so the test reads it from the event. A first argument
    // that is null means a harmless end, after which both think; otherwise the second fighter is
    // the one killed.
    const bool deadly = RoleArg(EventsOf(GameEvent::FightResult)[0].args, 0) != nullptr;
    StepFrames(2);
    EXPECT_TRUE(Thinking(a));
    EXPECT_EQ(Thinking(b), !deadly) << "only the one a deadly fight names second stays down";
    EXPECT_EQ(Brain(a).kills, 0);
    EXPECT_EQ(Brain(b).kills, deadly ? 1 : 0) << "a fight that names nobody kills nobody";
    EXPECT_EQ(a.GetRoleData()->FightRole(), nullptr);

    Change<Role_FightState>(a);
    StepFrames(2);
    EXPECT_TRUE(Thinking(a)) << "within 60 s of the last fight no new one is accepted";
    // One think came from the end of the fight and one from the refusal just now.
    EXPECT_EQ(Brain(a).thinks, 2);
    StepSeconds(60);
    EXPECT_TRUE(FightMgr::GetInstance().IsCanFight());
}

TEST_F(FightStatesTest, TheResultKillsTheFighterItNamesSecondAndSendsAnyOtherToThinking) {
    // The first two flags say where the result names the fighter under test, the last two what
    // must become of it.
    struct Case {
        const char* what;
        bool firstNamed, secondNamed;
        bool killed, thinks;
    };
    for (const Case c : {Case{"deadly end, named first", true, false, false, true},
                         Case{"deadly end, named second", false, true, true, false},
                         Case{"harmless end", false, false, false, true}}) {
        RoleBase& self = Character(1, {0, 0, 0});
        RoleBase& other = Character(2, {1, 0, 0});
        // The opponent is set by hand and never enters a fight state, so FightMgr runs no fight
        // here and the event sent below is the only result.
        self.GetRoleData()->FightRole(&other);
        Change<Role_FightState>(self);
        StepFrames(3);
        // Skips the stroll and the walk. The outer state has to be entered first, and the frame
        // after this lets the fighting state's Enter run before the result is sent.
        Fight(self).ChangeState<Role_FightingState>();
        StepFrames(1);
        ASSERT_TRUE(In<Role_FightingState>(self)) << c.what;
        // For a fighter named second, first becomes the other one and second the fighter itself,
        // so it is killed. Named first, the two swap and it goes on to think. With neither flag
        // both stay null, which is the harmless end.
        RoleBase* first = c.firstNamed ? &self : (c.secondNamed ? &other : nullptr);
        RoleBase* second = c.secondNamed ? &self : (c.firstNamed ? &other : nullptr);
        QEventSystem::SendEvent(GameEvent::FightResult, {engine::Value(first), engine::Value(second)});
        StepFrames(2);
        EXPECT_EQ(Brain(self).kills, c.killed ? 1 : 0) << c.what;
        EXPECT_EQ(Thinking(self), c.thinks) << c.what;
        // A killed fighter does not go back to thinking by itself, so it is taken out of the fight
        // state by force before the manager is cleared for the next case.
        Change<SharedStates_ThinkState>(self);
        FightMgr::GetInstance().Clear();
        StepFrames(1);
    }
}

TEST_F(FightStatesTest, AWaitingFighterWhoseStrollIsCutShortWaitsWhereItStoppedAndLeavesTheListOnExit) {
    RoleBase& a = Character(1, {0, 0, -8});
    Change<Role_FightState>(a);
    StepFrames(3);
    ASSERT_TRUE(In<Role_FightStrollState>(a));
    // Half a second puts the fighter in the middle of its walk, so StopMove ends it before an
    // arrival.
    StepSeconds(0.5);
    a.GetRoleAI()->StopMove();
    const engine::Vector3 stopped = a.transform().position();
    StepSeconds(3);
    EXPECT_TRUE(In<Role_FightStrollState>(a));
    EXPECT_LT(CSUtils::NavMeshDistance(a.transform().position(), stopped), 0.3f)
        << "only an arrival strolls on";

    // Had the first fighter stayed on the waiting list after leaving, the next to sign up would be
    // paired with it at once. The second must find nobody and stroll.
    Change<SharedStates_ThinkState>(a);
    StepFrames(1);
    RoleBase& b = Character(2, {4, 0, 0});
    Change<Role_FightState>(b);
    StepFrames(3);
    EXPECT_TRUE(EventsOf(GameEvent::StartFight).empty()) << "one who left is not paired";
    EXPECT_TRUE(In<Role_FightStrollState>(b));
}

TEST_F(FightStatesTest, NoFightIsAcceptedWhileOneRunsWhileAPrisonerWaitsOrWithinAMinuteOfTheLast) {
    RoleBase& a = Character(1, {0, 0, 0});
    RoleBase& b = Character(2, {1, 0, 0});
    // Works on the manager directly, without any fight state, so every answer below depends on its
    // own record alone.
    FightMgr& fights = FightMgr::GetInstance();
    EXPECT_TRUE(fights.IsCanFight()) << "no fight yet";
    fights.AddFightList(&a);
    EXPECT_TRUE(fights.IsCanFight()) << "one fighter signed up is no fight";
    fights.AddFightList(&b);
    EXPECT_FALSE(fights.IsCanFight()) << "a fight runs";
    // Both fighters have to report ready before the bouts run; the manager then ends the fight on
    // its own.
    fights.ReadyFight(&a);
    fights.ReadyFight(&b);
    // Long enough for the fight to end, yet still within the minute counted from its start. The
    // next 60 s bring the total to 100 and open fighting again.
    StepSeconds(40);
    EXPECT_EQ(a.GetRoleData()->FightRole(), nullptr) << "the fight is over";
    EXPECT_FALSE(fights.IsCanFight()) << "it began less than a minute ago";
    StepSeconds(60);
    EXPECT_TRUE(fights.IsCanFight());
    // The minute has already passed here, so the waiting prisoner is the one thing that can close
    // fighting.
    fights.FinishFight(0, &a);
    EXPECT_TRUE(fights.IsPrisoner(&a));
    EXPECT_FALSE(fights.IsCanFight()) << "a prisoner waits for the police";
    fights.RemovePrisoner(&a);
    EXPECT_TRUE(fights.IsCanFight());
    fights.FinishFight(0, &b);
    // The same id and second number that Character gave it, so just the new life sets it apart
    // from the prisoner.
    b.Init(2, 1002);
    EXPECT_FALSE(fights.IsPrisoner(&b)) << "a pooled patient's next life is no prisoner";
    EXPECT_TRUE(fights.IsCanFight());
}

}  // namespace

namespace {

// A paired fighter that leaves its fight state calls the fight off: its opponent goes back to
// thinking, neither names the other any more, and the next pair fights without waiting a minute.
TEST_F(FightStatesTest, APairedFighterThatLeavesCallsTheFightOffAndFightingReopens) {
    struct Case {
        const char* what;
        bool leavesAtOnce;  // in the very frame it was paired, before the stayer took it in
        bool stayerReady;   // the one who stays already waits at the fight
    };
    int32_t id = 1;
    for (const Case c :
         {Case{"in the frame of the pairing", true, false}, Case{"both still walking up", false, false},
          Case{"the stayer is ready", false, true}}) {
        RoleBase& stayer = Character(id++, {-9, 0, 0});
        RoleBase& leaver = Character(id++, {9, 0, 0});
        // With no speed the two stay 18 units apart and cannot meet, so the fight is not resolved
        // before the leaver goes.
        for (RoleBase* role : {&stayer, &leaver})
            role->GetNavMeshAgent()->SetSpeed(0);
        // The leaver signs up first and waits; the stayer's arrival then makes the pair.
        Change<Role_FightState>(leaver);
        StepFrames(3);
        Change<Role_FightState>(stayer);
        // One frame covers the pairing alone, before the nested states have reacted to it. Three
        // let both begin to walk up.
        StepFrames(c.leavesAtOnce ? 1 : 3);
        ASSERT_EQ(stayer.GetRoleData()->FightRole(), &leaver) << c.what;
        if (c.stayerReady) {
            // Puts the stayer straight into the fight, where it waits for an opponent that will
            // not come.
            Fight(stayer).ChangeState<Role_FightingState>();
            StepFrames(1);
            ASSERT_TRUE(In<Role_FightingState>(stayer)) << c.what;
        }
        Change<SharedStates_ThinkState>(leaver);
        StepFrames(1);
        EXPECT_TRUE(StepUntil([&] { return Thinking(stayer); }, 1)) << c.what << ": the stayer waits forever";
        EXPECT_EQ(stayer.GetRoleData()->FightRole(), nullptr) << c.what;
        EXPECT_EQ(leaver.GetRoleData()->FightRole(), nullptr) << c.what;
        EXPECT_TRUE(FightMgr::GetInstance().IsCanFight()) << c.what << ": fighting stays closed";

        RoleBase& first = Character(id++, {-1, 0, 0});
        RoleBase& second = Character(id++, {1, 0, 0});
        // Recorded events add up over the cases, so the next fight is recognised by a count above
        // this one and not by the list being filled.
        const size_t results = EventsOf(GameEvent::FightResult).size();
        Change<Role_FightState>(first);
        StepFrames(3);
        Change<Role_FightState>(second);
        // The limit of 50 s is below the minute that follows a real fight, so a result within it
        // also shows that the fight called off started no such wait.
        EXPECT_TRUE(StepUntil([&] { return EventsOf(GameEvent::FightResult).size() > results; }, 50))
            << c.what << ": the next pair does not fight";
        StepFrames(2);
        EXPECT_TRUE(Thinking(first)) << c.what;
        // The fight may end either way, so the second fighter is accepted as thinking or as killed
        // exactly once.
        EXPECT_TRUE(Thinking(second) || Brain(second).kills == 1) << c.what;
        // The fight just fought would close fighting for the next case, by its minute or by a
        // prisoner, so the manager's record is wiped.
        FightMgr::GetInstance().Clear();
    }
}

// A pair that can never meet gives up after its approach's bound: both think again, the fight is
// off the record and the next pair fights.
TEST_F(FightStatesTest, APairThatCannotMeetGivesUpAndFightingReopens) {
    RoleBase& a = Character(1, {-9, 0, 0});
    RoleBase& b = Character(2, {9, 0, 0});
    // Standing still 18 units apart, they can leave the approach only through its time limit.
    for (RoleBase* role : {&a, &b})
        role->GetNavMeshAgent()->SetSpeed(0);
    Change<Role_FightState>(a);
    StepFrames(3);
    Change<Role_FightState>(b);
    StepFrames(3);
    ASSERT_TRUE(In<Role_MovingFightState>(a) && In<Role_MovingFightState>(b));
    // Steps to 2 s before the limit and checks that both still walk up, then allows 3 s more. The
    // giving up is thus held to a narrow span around MaxApproachSeconds.
    StepSeconds(Role_MovingFightState::MaxApproachSeconds - 2);
    EXPECT_TRUE(In<Role_MovingFightState>(a) && In<Role_MovingFightState>(b)) << "gave up too soon";
    EXPECT_TRUE(StepUntil([&] { return Thinking(a) && Thinking(b); }, 3)) << "the pair walks up for ever";
    EXPECT_EQ(a.GetRoleData()->FightRole(), nullptr);
    EXPECT_EQ(b.GetRoleData()->FightRole(), nullptr);
    EXPECT_FALSE(FightMgr::GetInstance().IsFighting(&a));
    // A fight that never came to blows must not start the minute's wait either.
    EXPECT_TRUE(FightMgr::GetInstance().IsCanFight()) << "fighting stays closed";
}

}  // namespace
