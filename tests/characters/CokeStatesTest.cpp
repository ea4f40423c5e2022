// The vending machine: the line, the purchase and its coin, drinking, the can thrown away, and
// what a character gives up when it leaves early.
#include <gtest/gtest.h>

#include "characters/FacilityStateFixture.h"
#include "hospital/PowerUpMgr.h"

namespace {

// Sends characters through Role_CokeState in a lobby with one machine, one seat and one rubbish
// bin, and follows the can from NoHave to Have, Drunk and back to NoHave. A purchase takes the
// buyer out of the line and throws a coin, while FinishDrinkCoKe comes later, once the can has
// been thrown away. Tests that loop over cases build a lobby for each and destroy it afterwards,
// so lines and points do not carry over. Characters that should merely occupy a place are put in
// the line directly, without entering the state.
class CokeStatesTest : public FacilityStateTest {
  protected:
    const engine::Vector3 machineAt{4, 0, 0};

    GameSceneEventTarget& Lobby() {
        return Points({{SceneEventType::buyCoke, machineAt},
                       {SceneEventType::PublicSit, {-6, 0, 2}},
                       {SceneEventType::TrashBox, {0, 0, 5}}});
    }
    static RoleEventBehaviour* Machine(GameSceneEventTarget& points) {
        // The lobby has a single machine, so the front of the list is that one. Calling this
        // without a buyCoke point is not allowed for.
        return points.GetSceneEventPos(SceneEventType::buyCoke)->front().Get();
    }
    static RoleCokeStateType Can(RoleBase& role) { return role.GetRoleData()->RoleCokeState(); }
    // Waiting in line is a state inside Role_CokeState, so it can be seen only through this inner
    // machine.
    static FSMState& Inner(RoleBase& role) { return State<Role_CokeState>(role).RootCokeState(); }
};

TEST_F(CokeStatesTest, APurchasePaysTheMachineAndEndsWithOneEventAfterTheCanIsThrownAway) {
    GameSceneEventTarget& points = Lobby();
    RoleBase& role = Character(1, {0, 0, 0});
    // The player's gold need not be zero at the start, so the payment is measured as a difference.
    const int32_t goldBefore = PlayerMgr::GetInstance().Gold();
    Change<Role_CokeState>(role);
    ASSERT_TRUE(StepUntil([&] { return Can(role) == RoleCokeStateType::Have; }, 30)) << "never bought";
    EXPECT_EQ(Coins(), std::vector<int32_t>{50}) << "Machine_income with no bonus";
    EXPECT_EQ(points.CokeQueueCount(Machine(points)), 0) << "the buyer left the line";
    EXPECT_TRUE(role.CokeObj()->activeSelf()) << "the can is shown in the hand";
    EXPECT_TRUE(EventsOf(GameEvent::FinishDrinkCoKe).empty()) << "not before the can is thrown away";

    // Waiting for Drunk separately proves that the can passes through that stage before the
    // character goes back to thinking.
    ASSERT_TRUE(StepUntil([&] { return Can(role) == RoleCokeStateType::Drunk; }, 30));
    ASSERT_TRUE(StepUntil([&] { return Thinking(role); }, 30));
    EXPECT_EQ(EventsOf(GameEvent::FinishDrinkCoKe).size(), 1u);
    EXPECT_EQ(Can(role), RoleCokeStateType::NoHave);
    EXPECT_FALSE(role.CokeObj()->activeSelf());
    // Ten more seconds let the coin collect itself and would show a second event if the finish
    // were raised twice.
    StepSeconds(10);
    EXPECT_EQ(EventsOf(GameEvent::FinishDrinkCoKe).size(), 1u) << "raised once";
    EXPECT_TRUE(Coins().empty()) << "the untapped coin collected itself";
    EXPECT_EQ(PlayerMgr::GetInstance().Gold() - goldBefore, 50) << "one coin paid, once";
}

TEST_F(CokeStatesTest, TheMachinesBonusAddsToTheCoinAndACoinBelowOneIsNotThrown) {
    struct Case {
        float bonus;
        std::vector<int32_t> coins;
    };
    // The base price is 50. A bonus of 10.7 gives 60.7, cut to a coin of 60. A bonus of -49.5
    // leaves 0.5 and -80 leaves -30, both below one, so no coin is thrown.
    const Case cases[] = {{10.7f, {60}}, {-49.5f, {}}, {-80, {}}};
    int32_t id = 1;
    for (const Case& c : cases) {
        GameSceneEventTarget& points = Lobby();
        // Earlier bonuses are removed first, otherwise the second case would start from the first
        // one's 10.7.
        PowerUpMgr::GetInstance().Clear();
        PowerUpMgr::GetInstance().SetDepartmentPowerUp(DepartmentType::DeanOffice, PowerUpType::AddMachinePay,
                                                       c.bonus);
        RoleBase& role = Character(id++, {0, 0, 0});
        Change<Role_CokeState>(role);
        // The purchase goes through in all three cases: a missing coin does not keep the character
        // from getting its can.
        ASSERT_TRUE(StepUntil([&] { return Can(role) == RoleCokeStateType::Have; }, 30)) << c.bonus;
        EXPECT_EQ(Coins(), c.coins) << "bonus " << c.bonus;
        role.Recycle();
        // Coins still lying about are switched off, so the next case sees just its own.
        for (engine::Transform* coin : GameMgr::GetInstance().MoneyParent().transform().children())
            coin->gameObject().SetActive(false);
        engine::DestroyImmediate(&points.gameObject());
    }
}

TEST_F(CokeStatesTest, WithFourInLineAtEveryMachineOrNoMachineANewcomerThinksAgain) {
    GameSceneEventTarget& points = Lobby();
    RoleEventBehaviour* machine = Machine(points);
    std::vector<RoleBase*> line;
    for (int32_t id = 1; id <= 4; ++id) {
        line.push_back(&Character(id, {static_cast<float>(id) - 6, 0, -3}));
        Brain(*line.back()).forwardLineCalls = false;  // they keep their places without buying
        // Added to the line directly, without Role_CokeState, so the four stay there and nothing
        // but the newcomer's own decision is tested.
        points.QueueAddRole(*machine, *line.back());
    }
    RoleBase& newcomer = Character(9, {0, 0, 0});
    Change<Role_CokeState>(newcomer);
    StepFrames(3);
    EXPECT_TRUE(Thinking(newcomer));
    EXPECT_EQ(Brain(newcomer).thinks, 1);
    // Turned away before joining: a place taken and then given up could disturb those behind it.
    EXPECT_FALSE(points.IsHaveQueue(*machine, newcomer));

    // The room is made before the state is entered again, because the newcomer decides on entry
    // whether a line can take it.
    points.QueueRemoveRole(machine, *line.back());  // three in line: there is room
    Change<Role_CokeState>(newcomer);
    StepFrames(3);
    EXPECT_TRUE(Is<Role_CokeState>(newcomer));
    // Places count from zero, so index 3 is the fourth and last place.
    EXPECT_EQ(points.GetRoleIndex(*machine, newcomer), 3);

    // Destroying the points takes the machine away, which covers a hospital that has none.
    engine::DestroyImmediate(&points.gameObject());
    RoleBase& other = Character(10, {0, 0, 0});
    Change<Role_CokeState>(other);
    StepFrames(3);
    EXPECT_TRUE(Thinking(other)) << "no machine at all";
}

// The second in line waits, grows impatient every 4 s, and buys once first: told by the line
// when the first leaves it, or, without that call, at its next impatience tick.
TEST_F(CokeStatesTest, ASecondInLineWaitsAndBuysOnceFirstWithOrWithoutTheLinesCall) {
    for (const bool call : {true, false}) {
        GameSceneEventTarget& points = Lobby();
        RoleEventBehaviour* machine = Machine(points);
        RoleBase& first = Character(1, {3, 0, -2});
        RoleBase& second = Character(2, {-2, 0, 0});
        // With forwarding off, the character is not told that the line moved and has to find out
        // from its own impatience tick.
        Brain(second).forwardLineCalls = call;
        points.QueueAddRole(*machine, first);  // stands first without buying
        Change<Role_CokeState>(second);
        // The character first has to walk up. Its waiting starts on arrival, so the line is left
        // untouched until then.
        ASSERT_TRUE(StepUntil([&] { return Inner(second).IsCurrentState<Role_Coke_WaitState>(); }, 30))
            << call;
        EXPECT_EQ(points.GetRoleIndex(*machine, second), 1);

        const double since = Now();
        points.QueueRemoveRole(machine, first);
        ASSERT_TRUE(StepUntil([&] { return Can(second) == RoleCokeStateType::Have; }, 30)) << call;
        // The two bounds separate the two ways of learning about the free place: a prompt reaction
        // to the call, or a delay until the next 4 s tick.
        if (call) {
            EXPECT_LT(Now() - since, 4.5) << "the call sends it to buy before any impatience tick";
        } else {
            EXPECT_GT(Now() - since, 0.5) << "only the impatience tick finds it first";
        }
        second.Recycle();
        first.Recycle();
        engine::DestroyImmediate(&points.gameObject());
    }
}

// Leaving while in line or holding a can: the place in line and the can are given up, and no
// event is raised.
TEST_F(CokeStatesTest, LeavingEarlyGivesUpThePlaceInLineAndTheCan) {
    struct Case {
        const char* how;
        bool holdingCan;
        // A plain function pointer is enough, because the lambdas in the table capture nothing and
        // get the character as their argument.
        void (*leave)(RoleBase& role);
    };
    const Case cases[] = {
        {"walk to the machine cut off", false, [](RoleBase& role) { role.GetRoleAI()->StopMove(); }},
        {"sent to think in line", false, [](RoleBase& role) { Change<Facility_ThinkState>(role); }},
        {"recycled in line", false, [](RoleBase& role) { role.Recycle(); }},
        {"sent to think with a can", true, [](RoleBase& role) { Change<Facility_ThinkState>(role); }},
        {"walk off with the can cut off", true, [](RoleBase& role) { role.GetRoleAI()->StopMove(); }},
        {"recycled with a can", true, [](RoleBase& role) { role.Recycle(); }},
    };
    int32_t id = 1;
    for (const Case& c : cases) {
        GameSceneEventTarget& points = Lobby();
        RoleBase& role = Character(id++, {-3, 0, 0});
        Change<Role_CokeState>(role);
        // Cases with a can first run the whole purchase, so the character leaves on its way to
        // drink. The others leave while heading for the machine, with a place in line already
        // taken.
        if (c.holdingCan) {
            ASSERT_TRUE(StepUntil([&] { return Can(role) == RoleCokeStateType::Have; }, 30)) << c.how;
        }
        StepFrames(10);  // walking
        ASSERT_TRUE(Is<Role_CokeState>(role)) << c.how;
        c.leave(role);
        StepFrames(2);
        // A recycled character is inactive and may keep its last state, so either condition counts
        // as having left.
        EXPECT_TRUE(!role.gameObject().activeSelf() || !Is<Role_CokeState>(role)) << c.how;
        EXPECT_EQ(points.CokeQueueCount(Machine(points)), 0) << c.how;
        EXPECT_EQ(Can(role), RoleCokeStateType::NoHave) << c.how;
        // A character that never bought may have no can object at all, so that is asked before
        // looking at whether it is shown.
        EXPECT_TRUE(role.CokeObjIsNull() || !role.CokeObj()->activeSelf()) << c.how;
        // 15 s would bring out an event from a drinking or throwing step that was still pending
        // when the character left.
        StepSeconds(15);
        EXPECT_TRUE(EventsOf(GameEvent::FinishDrinkCoKe).empty()) << c.how;
        // Two of the cases have recycled the character already, and doing it twice is avoided by
        // checking that it is active.
        if (role.gameObject().activeSelf()) role.Recycle();
        engine::DestroyImmediate(&points.gameObject());
    }
}

}  // namespace
