// Sweepers: the think roll, stamina that goes below zero without sending them to rest mid-task,
// the broom brought back before anything else, floor wiping, and the bonuses on sweeping time and
// walking speed.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "characters/Role_ChatState.h"
#include "characters/Role_CokeState.h"
#include "characters/Role_DrinkingState.h"
#include "characters/Role_ToiletState.h"
#include "characters/Role_WashState.h"
#include "data/GlobalConfig.h"
#include "engine/nav/NavMeshAgent.h"
#include "hospital/PowerUpType.h"
#include "staff/Nurse_WorkingState.h"
#include "staff/RealCleaner.h"
#include "staff/RealCleanerAI.h"
#include "staff/RealCleanerData.h"
#include "staff/RealCleanerNavMeshAgent.h"
#include "staff/RealCleaner_MovingState.h"
#include "staff/RealCleaner_SweepState.h"
#include "staff/RealCleaner_ThinkState.h"
#include "staff/RealCleaner_WipeState.h"
#include "staff/StaffFixture.h"
#include "staff/Staff_RestState.h"

namespace {

// The sweeper's brain with a lounge the test opens, and its decisions held back when the test
// asks (it stays where it is instead of thinking).
class SweeperLoungeBrain : public RealCleanerAI {
  public:
    // Closed by default, so a test that wants rest sets loungeOpen as well as calling
    // OpenLounge().
    bool LoungeHasRoom() const override { return loungeOpen; }
    // While thoughts are held the call returns without changing state, so the sweeper stays in
    // whatever state the test put it.
    void ChangeThink() override {
        if (!holdThoughts) RealCleanerAI::ChangeThink();
    }
    bool loungeOpen = false;
    bool holdThoughts = false;
};

// Adds to the staff fixture a recorded WipeFinish event and a sweeper with the test's brain, its
// tool point and one floor spot.
class RealCleanerTest : public StaffTest {
  protected:
    // The handler is registered for the life of one test and removed in the destructor, so
    // finishes are not recorded twice when the next test registers it again.
    RealCleanerTest() { QEventSystem::RegisterEvent(GameEvent::WipeFinish, &StaffTest::Record); }
    ~RealCleanerTest() override { QEventSystem::UnRegisterEvent(GameEvent::WipeFinish, &StaffTest::Record); }

    // A sweeper of post 1 on the tool point, started: thinking a frame later.
    // withPoints false: a floor without tool point and without floor spots to wipe.
    RealCleaner& MakeSweeper(bool withPoints = true) {
        // The two points lie 4 apart, so a walk between them can be told from standing still.
        if (withPoints) {
            tool = &world.Add(Kind::CleanerTool, DepartmentType::ToolRoom, {-2, 0, 4});
            wipe = &world.Add(Kind::CleanerWipe, DepartmentType::Toilet, {2, 0, 4});
        }
        Points();
        // The model is found in two steps, from post to config row and from row to resource path;
        // a missing path and a failed load both end in the exception below.
        const int32_t row = Row(DepartmentType::Toilet, RoleType::RealCleaners, 1);
        const auto path = RoleConfigDataMgr::GetInstance().ConfigIDToResPath(row, RoleType::RealCleaners);
        engine::GameObject* obj =
            path ? ResourceMgr::GetInstance().LoadPrefabFromRes<engine::GameObject>(*path) : nullptr;
        if (!obj) throw std::runtime_error("no sweeper model");
        // The brain goes on before Init and StartAI, so the role starts with this one. Components
        // are added just where absent, so an object that already has them does not get a second.
        if (!obj->GetComponent<SweeperLoungeBrain>()) obj->AddComponent<SweeperLoungeBrain>();
        RealCleaner* sweeper = obj->GetComponent<RealCleaner>();
        if (!sweeper) sweeper = &obj->AddComponent<RealCleaner>();
        sweeper->Init(++made, row, DepartmentType::Toilet);
        // Without a tool point it starts at the same place, so the two kinds of floor differ in
        // their points and not in where the sweeper stands.
        sweeper->transform().SetPosition(tool ? tool->Pos() : engine::Vector3(-2, 0, 4));
        sweeper->StartAI();
        return *sweeper;
    }
    // Holds for sweepers from MakeSweeper, which puts this brain on them; the cast result is used
    // directly.
    static SweeperLoungeBrain& SweeperBrain(RealCleaner& sweeper) {
        return *dynamic_cast<SweeperLoungeBrain*>(sweeper.GetRoleAI());
    }
    static int32_t WipesFinished() { return static_cast<int32_t>(IndexesOf(GameEvent::WipeFinish).size()); }

    // Both stay null when MakeSweeper is called without points.
    RoleEventBehaviour* tool = nullptr;
    RoleEventBehaviour* wipe = nullptr;
};

// The rows test both ends of each band. Bands are 12 rolls wide from 0, so 11 is still a coke and
// 12 a chat; the last one runs from 84 to 100.
TEST_F(RealCleanerTest, ARollPicksTheBreakOfItsBandAndARefusedBreakIsDrawnAgain) {
    RealCleaner& sweeper = MakeSweeper();
    StepFrames(1);
    struct Case {
        int32_t roll;
        bool taken;
        std::string state;
    };
    // The restaurant is closed and nobody can be scolded on this floor.
    const std::vector<Case> cases = {
        {0, true, StateBase::ClassName<Role_CokeState>()},
        {11, true, StateBase::ClassName<Role_CokeState>()},
        {12, true, StateBase::ClassName<Role_ChatState>()},
        {23, true, StateBase::ClassName<Role_ChatState>()},
        {24, true, StateBase::ClassName<Role_ToiletState>()},
        {35, true, StateBase::ClassName<Role_ToiletState>()},
        {36, true, StateBase::ClassName<Role_WashState>()},
        {47, true, StateBase::ClassName<Role_WashState>()},
        {48, true, StateBase::ClassName<RealCleaner_WipeState>()},
        {59, true, StateBase::ClassName<RealCleaner_WipeState>()},
        {60, false, ""},
        {71, false, ""},
        {72, false, ""},
        {83, false, ""},
        {84, true, StateBase::ClassName<Role_DrinkingState>()},
        {100, true, StateBase::ClassName<Role_DrinkingState>()},
    };
    // No frame is stepped between choice and check, so the state seen is the one the roll chose
    // and not something that followed it.
    for (const Case& c : cases) {
        Change<RealCleaner_ThinkState>(sweeper);
        // Far above the stamina at which a sweeper rests, so tiredness cannot interfere with the
        // roll.
        Data(sweeper).Physical(150);
        // A spot left over from an earlier row must not carry into this one.
        sweeper.RealCleanerData()->WipeTargetEventBehaviour(nullptr);
        auto* think = sweeper.GetRoleAI()->RootState()->GetState<RealCleaner_ThinkState>();
        const std::string before = Current(sweeper);
        EXPECT_EQ(think->ChooseBreak(c.roll), c.taken) << "roll " << c.roll;
        // A refused roll has to leave the state as it was; the caller can then draw again.
        EXPECT_EQ(Current(sweeper), c.taken ? c.state : before) << "roll " << c.roll;
    }
}

// Charging and resting are separate: SubtractPhysical lowers the value and reports false, and the
// next decision is what looks at it.
TEST_F(RealCleanerTest, StaminaGoesBelowZeroWithoutRestUntilTheNextDecision) {
    RealCleaner& sweeper = MakeSweeper();
    StepFrames(1);
    SweeperLoungeBrain& brain = SweeperBrain(sweeper);
    // The lounge is open during the charges too, so staying at the wash is not owed to a lack of
    // room.
    OpenLounge();
    brain.loungeOpen = true;
    Change<Role_WashState>(sweeper);
    Data(sweeper).Physical(15);
    // Each piece costs 10: 15 goes to 5, then -5, then -15, with no stop at zero.
    for (int32_t piece = 0; piece < 3; ++piece)
        EXPECT_FALSE(brain.SubtractPhysical(Config::GlobalConfig::getInstace().Rest_enery_trash));
    EXPECT_EQ(Data(sweeper).Physical(), -15);
    EXPECT_TRUE(Is<Role_WashState>(sweeper)) << "a charge never sends a sweeper to rest";
    brain.ChangeThink();
    // ChangeThink only starts the decision; the frames let it be made.
    StepFrames(2);
    EXPECT_TRUE(Is<Staff_RestState>(sweeper))
        << "tired at its next decision with the lounge open: " << Current(sweeper);
}

TEST_F(RealCleanerTest, AnIdleSweeperRestsAtTwentyNineStaminaNotAbove) {
    RealCleaner& sweeper = MakeSweeper();
    StepFrames(1);
    OpenLounge();
    SweeperBrain(sweeper).loungeOpen = true;
    FSMState& root = *sweeper.GetRoleAI()->RootState();
    // 29 and 30 are the two sides of the limit, and -5 shows that stamina below zero still counts
    // as tired.
    for (const auto& [stamina, rests] : {std::pair{29, true}, std::pair{30, false}, std::pair{-5, true}}) {
        Data(sweeper).Physical(stamina);
        std::vector<std::string> changes;
        // The changes are recorded because the sweeper may have moved on by the end of the frame:
        // entry 0 is the change to thinking, entry 1 the decision it led to.
        root.SetChangeStateAction([&](const std::string& name) { changes.push_back(name); });
        Change<RealCleaner_ThinkState>(sweeper);
        StepFrames(1);
        // The callback refers to the list of this round, so it is removed before the list goes out
        // of scope, and before the ASSERT that may leave the test early.
        root.SetChangeStateAction({});
        ASSERT_GE(changes.size(), 2u) << "stamina " << stamina << ": no decision";
        EXPECT_EQ(changes[1] == StateBase::ClassName<Staff_RestState>(), rests)
            << "stamina " << stamina << ": " << changes[1];
    }
}

TEST_F(RealCleanerTest, StartsByThinkingAndIsAlwaysASweeper) {
    RealCleaner& sweeper = MakeSweeper();
    EXPECT_EQ(sweeper.RoleType(), RoleType::RealCleaners);
    // Before its first state the sweeper reports "none", so the wait asks for a real state that is
    // not the post.
    EXPECT_TRUE(
        StepUntil([&] { return !Is<Nurse_WorkingState>(sweeper) && Current(sweeper) != "none"; }, 1.0));
    EXPECT_FALSE(Is<Nurse_WorkingState>(sweeper));
    EXPECT_FALSE(sweeper.RealCleanerData()->IsHaveBesom());
}

TEST_F(RealCleanerTest, ABroomInHandIsBroughtBackBeforeAnythingElse) {
    RealCleaner& sweeper = MakeSweeper();
    StepFrames(1);
    // Puts broom and dustpan in hand together and sets the flag that the next decision looks at.
    sweeper.ShowBesom(true);
    ASSERT_NE(sweeper.BesomObj(), nullptr);
    ASSERT_NE(sweeper.DustpanObj(), nullptr);
    EXPECT_TRUE(sweeper.RealCleanerData()->IsHaveBesom());
    // Moved away from the tool point, so that bringing the tools back takes a real walk; the
    // distance check at the end relies on this.
    sweeper.transform().SetPosition(wipe->Pos());
    Change<Role_WashState>(sweeper);
    sweeper.GetRoleAI()->ChangeThink();
    StepFrames(2);
    ASSERT_TRUE(Is<RealCleaner_SweepState>(sweeper)) << Current(sweeper);
    auto* sweep = sweeper.GetRoleAI()->RootState()->GetState<RealCleaner_SweepState>();
    // The sweep state runs a state machine of its own, and with no litter to sweep it has to go to
    // the return of the tools.
    EXPECT_TRUE(sweep->RootSweepState()->IsCurrentState<RealCleaner_BackBesomState>());
    EXPECT_TRUE(StepUntil([&] { return !sweeper.RealCleanerData()->IsHaveBesom(); }, 20.0))
        << "the broom is still in hand; now " << Current(sweeper);
    EXPECT_EQ(sweeper.BesomObj(), nullptr);
    EXPECT_EQ(sweeper.DustpanObj(), nullptr);
    EXPECT_TRUE(StepUntil([&] { return !Is<RealCleaner_SweepState>(sweeper); }, 1.0))
        << "back to thinking once the tools are returned";
    EXPECT_LT(engine::math::Distance(sweeper.transform().position(), tool->Pos()), 1.0f);
}

// The floor spot stands in as a litter spot that is held but has no litter on it.
TEST_F(RealCleanerTest, ALitterSpotFoundEmptyIsReleasedWithoutAStaminaCharge) {
    RealCleaner& sweeper = MakeSweeper();
    StepFrames(1);
    RealCleanerData& data = *sweeper.RealCleanerData();
    // Held spot, broom in hand, swept away by the player before the sweeper got there.
    sweeper.ShowBesom(true);
    data.CleanerTrashEventBehaviour(wipe);
    // Above the resting limit of 30, and a known value, so a charge would show.
    data.Physical(40);
    Change<RealCleaner_SweepState>(sweeper);
    StepFrames(1);
    ASSERT_TRUE(Is<RealCleaner_SweepState>(sweeper)) << Current(sweeper);
    FSMState& nested =
        *sweeper.GetRoleAI()->RootState()->GetState<RealCleaner_SweepState>()->RootSweepState();
    // Puts the nested machine straight into sweeping, skipping the walk, so the empty spot is
    // found at once.
    nested.ChangeState<RealCleaner_SweepingState>();
    StepFrames(2);
    EXPECT_EQ(data.CleanerTrashEventBehaviour(), nullptr) << "the spot is released";
    EXPECT_EQ(data.Physical(), 40) << "nothing swept, nothing charged";
    EXPECT_TRUE(nested.IsCurrentState<RealCleaner_BackBesomState>()) << "no litter left: tools go back";
}

// Leaving from outside must end the nested machine as well, and that end must not in turn move the
// outer machine on to thinking.
TEST_F(RealCleanerTest, LeavingTheSweepFreesTheSpotButKeepsTheBroom) {
    RealCleaner& sweeper = MakeSweeper();
    StepFrames(1);
    RealCleanerData& data = *sweeper.RealCleanerData();
    sweeper.ShowBesom(true);
    data.CleanerTrashEventBehaviour(wipe);
    Change<RealCleaner_SweepState>(sweeper);
    StepFrames(1);
    // A walk with nowhere to go stays put: whatever follows shows up as a change.
    data.MoveTargetEventBehaviour(nullptr);
    Change<RealCleaner_MovingState>(sweeper);
    StepFrames(2);
    // The spot is freed so that it is not kept by a sweeper who has left, while the broom stays in
    // hand for a later decision to bring back.
    EXPECT_EQ(data.CleanerTrashEventBehaviour(), nullptr);
    EXPECT_TRUE(data.IsHaveBesom());
    EXPECT_TRUE(Is<RealCleaner_MovingState>(sweeper))
        << "the nested end must not send it to think: " << Current(sweeper);
    EXPECT_TRUE(sweeper.GetRoleAI()
                    ->RootState()
                    ->GetState<RealCleaner_SweepState>()
                    ->RootSweepState()
                    ->IsCurrentState<RealCleaner_SweepExitState>());
}

// Covers both missing points in turn: the tools must still leave its hands, and a wipe with no
// spot must neither walk nor count.
TEST_F(RealCleanerTest, WithoutToolPointOrFloorSpotNothingIsStuckAndNoWipeIsCounted) {
    RealCleaner& sweeper = MakeSweeper(false);
    StepFrames(1);
    sweeper.ShowBesom(true);
    Change<RealCleaner_SweepState>(sweeper);
    EXPECT_TRUE(StepUntil([&] { return !sweeper.RealCleanerData()->IsHaveBesom(); }, 10.0))
        << "the tools are given back where it stands; now " << Current(sweeper);
    Change<RealCleaner_WipeState>(sweeper);
    StepFrames(2);
    EXPECT_FALSE(Is<RealCleaner_MovingState>(sweeper)) << "no spot to walk to";
    EXPECT_EQ(WipesFinished(), 0);
}

TEST_F(RealCleanerTest, EachWipeSendsOneFinishAndForgetsItsSpot) {
    RealCleaner& sweeper = MakeSweeper();
    StepFrames(1);
    SweeperLoungeBrain& brain = SweeperBrain(sweeper);
    // The second round shows that a spot forgotten after one wipe can be drawn again. The count
    // runs on, so round 2 waits for a total of 2.
    for (int32_t round = 1; round <= 2; ++round) {
        // The round before ended with thoughts held back, which would carry into this one.
        brain.holdThoughts = false;
        Change<RealCleaner_WipeState>(sweeper);
        StepFrames(1);
        EXPECT_EQ(sweeper.RealCleanerData()->WipeTargetEventBehaviour(), wipe);
        // The wipe state first picks a spot and hands over to walking; the wiping itself comes
        // after the arrival.
        EXPECT_TRUE(Is<RealCleaner_MovingState>(sweeper)) << Current(sweeper);
        ASSERT_TRUE(StepUntil([&] { return WipesFinished() == round; }, 20.0))
            << "round " << round << ", now " << Current(sweeper);
        EXPECT_EQ(sweeper.RealCleanerData()->WipeTargetEventBehaviour(), nullptr);
        EXPECT_FALSE(Is<RealCleaner_WipeState>(sweeper));
        // No decision from here on: a roll could choose another wipe.
        brain.holdThoughts = true;
        Change<Role_WashState>(sweeper);
        // Time for a late second finish to arrive, which would raise the count above the round.
        StepSeconds(3);
        EXPECT_EQ(WipesFinished(), round) << "one wipe, one finish";
    }
}

// A wipe cut short still counts, once: the cleanliness it raises does not hang on the clip's end.
TEST_F(RealCleanerTest, AWipeCutShortSendsOneFinishAndForgetsItsSpot) {
    RealCleaner& sweeper = MakeSweeper();
    StepFrames(1);
    Change<RealCleaner_WipeState>(sweeper);
    // The sweeper walks to the spot first, so this waits for the wipe state with the spot still
    // held.
    ASSERT_TRUE(StepUntil(
        [&] {
            return Is<RealCleaner_WipeState>(sweeper) &&
                   sweeper.RealCleanerData()->WipeTargetEventBehaviour() == wipe;
        },
        20.0))
        << Current(sweeper);
    StepFrames(2);  // the wipe's clip has begun
    // Nothing is counted yet, so the one finish seen after the change of state comes from the cut.
    ASSERT_EQ(WipesFinished(), 0);
    // Its next decision is held back: a think after the wash may draw another wipe.
    SweeperBrain(sweeper).holdThoughts = true;
    // The checks follow without a frame in between: the finish is sent and the spot forgotten
    // while the state is being left.
    Change<Role_WashState>(sweeper);
    EXPECT_EQ(WipesFinished(), 1) << "the wipe cut short sent no finish";
    EXPECT_EQ(sweeper.RealCleanerData()->WipeTargetEventBehaviour(), nullptr);
    StepSeconds(5);
    EXPECT_EQ(WipesFinished(), 1) << "the cut clip's end counted the wipe again";
}

// Seconds are 5.1 less the bonus in percent, at least 1, and playback is 5.1 divided by the
// seconds. Bonus 50 gives 2.55 and 2. Bonus 100 would give 0 seconds, but the floor keeps it at 1
// and the playback at 5.1.
TEST_F(RealCleanerTest, SweepingTimeAndClipSpeedFollowTheToolRoomBonus) {
    struct Case {
        float bonus;
        float seconds;
        float playback;
    };
    const std::vector<Case> cases = {
        {0, 5.1f, 1}, {50, 2.55f, 2}, {80, 1.02f, 5}, {80.4f, 1, 5.1f}, {100, 1, 5.1f},
    };
    for (const Case& c : cases) {
        // The tolerance is tight enough to see the floor at work: 80.4 gives 0.9996 before it,
        // 0.0004 away from the expected 1.
        EXPECT_NEAR(RealCleaner_SweepingState::SweepSeconds(c.bonus), c.seconds, 1e-4) << "bonus " << c.bonus;
        EXPECT_NEAR(RealCleaner_SweepingState::PlaybackSpeed(c.bonus), c.playback, 1e-3)
            << "bonus " << c.bonus;
    }
}

TEST_F(RealCleanerTest, WalkingSpeedFollowsTheBonusAndItsChanges) {
    struct Case {
        float bonus;
        float speed;
        float acceleration;
    };
    // Speed is 2 raised by the bonus in percent, at most 5, and acceleration is ten times the
    // speed. 50 gives 3 and 30, 150 just reaches 5, and 400 would give 10 but is held at 5.
    for (const Case& c : std::vector<Case>{{0, 2, 20}, {50, 3, 30}, {150, 5, 50}, {400, 5, 50}}) {
        EXPECT_FLOAT_EQ(RealCleanerNavMeshAgent::Speed(c.bonus), c.speed) << "bonus " << c.bonus;
        EXPECT_FLOAT_EQ(RealCleanerNavMeshAgent::Acceleration(c.bonus), c.acceleration)
            << "bonus " << c.bonus;
    }
    RealCleaner& sweeper = MakeSweeper();
    StepFrames(2);
    engine::NavMeshAgent* agent = sweeper.CleanerNavMeshAgent()->NavMeshAgent();
    ASSERT_NE(agent, nullptr);
    EXPECT_FLOAT_EQ(agent->speed(), 2);
    // The bonus is stored before the events are sent, so a handler that reacted to the wrong event
    // could already pick up 50 and the speed would show 3.
    PowerUpMgr::GetInstance().SetDepartmentPowerUp(DepartmentType::ToolRoom, PowerUpType::AddCleanerMoveSpeed,
                                                   50);
    // Another room's or another kind's bonus leaves the walk alone.
    QEventSystem::SendEvent(GameEvent::UpdateDepartmentPowerUp,
                            {engine::Value(DepartmentType::Toilet),
                             engine::Value(PowerUpType::AddCleanerMoveSpeed), engine::Value(50.0f)});
    // Each of the two events differs from the right one in a single argument, first the room and
    // then the kind, so both have to be compared.
    QEventSystem::SendEvent(GameEvent::UpdateDepartmentPowerUp,
                            {engine::Value(DepartmentType::ToolRoom),
                             engine::Value(PowerUpType::AddCleanerSweepSpeed), engine::Value(50.0f)});
    EXPECT_FLOAT_EQ(agent->speed(), 2);
    // Room and kind both match now, and the walking agent takes the new speed within the call: 2
    // raised by 50 percent is 3.
    QEventSystem::SendEvent(GameEvent::UpdateDepartmentPowerUp,
                            {engine::Value(DepartmentType::ToolRoom),
                             engine::Value(PowerUpType::AddCleanerMoveSpeed), engine::Value(50.0f)});
    EXPECT_FLOAT_EQ(agent->speed(), 3);
    EXPECT_FLOAT_EQ(agent->acceleration(), 30);
}

}  // namespace
