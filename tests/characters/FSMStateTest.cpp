#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "characters/FSMState.h"
#include "engine/scene/GameObject.h"
#include "support/EngineFixture.h"

namespace {

using Journal = std::vector<std::string>;

// Writes "enter X" / "exit X" with whether the machine reported X as current at that moment.
class JournalState : public StateBase {
  public:
    explicit JournalState(Journal& journal) : journal(journal) {}
    void Enter() override {
        StateBase::Enter();
        journal.push_back("enter " + Short());
    }
    void Exit() override {
        StateBase::Exit();
        journal.push_back("exit " + Short() + (IsCurrentState() ? " (current)" : ""));
    }
    std::string Short() const { return StateName().substr(StateName().rfind(':') + 1); }
    Journal& journal;
};
struct Walk_State : JournalState {
    using JournalState::JournalState;
};
struct Talk_State : JournalState {
    using JournalState::JournalState;
};
// Keyed by its own name, not its base's.
struct Talk_LoudState final : Talk_State {
    using Talk_State::Talk_State;
};

class FSMStateTest : public testing_support::EngineTest {
  protected:
    FSMStateTest() {
        machine.AddState(std::make_unique<Walk_State>(journal))
            .AddState(std::make_unique<Talk_State>(journal))
            .AddState(std::make_unique<Talk_LoudState>(journal));
        machine.UniRxAddObj(&owner);
    }
    Journal Take() { return std::exchange(journal, {}); }

    Journal journal;
    engine::GameObject& owner = engine::GameObject::Create("brain");
    FSMState machine;
};

TEST_F(FSMStateTest, ExitRunsAtOnceAndEnterNextFrameOnlyIfStillCurrent) {
    machine.ChangeState<Walk_State>();
    EXPECT_TRUE(machine.IsCurrentState<Walk_State>());
    EXPECT_EQ(Take(), Journal{}) << "Enter waits for the next frame";
    StepFrames(1);
    EXPECT_EQ(Take(), Journal{"enter Walk_State"});

    // Two changes in one frame: the first target is exited without ever being entered.
    machine.ChangeState<Talk_State>();
    machine.ChangeState<Walk_State>();
    EXPECT_EQ(Take(), (Journal{"exit Walk_State (current)", "exit Talk_State (current)"}));
    StepFrames(1);
    EXPECT_EQ(Take(), Journal{"enter Walk_State"});
    EXPECT_EQ(machine.GetLaseState()->StateName(), StateBase::ClassName<Talk_State>());
}

TEST_F(FSMStateTest, ChangingToTheCurrentStateEntersAgainWithoutExit) {
    machine.ChangeState<Walk_State>();
    machine.ChangeState<Walk_State>();
    StepFrames(1);
    EXPECT_EQ(Take(), (Journal{"enter Walk_State", "enter Walk_State"}));
    machine.ChangeState<Walk_State>();
    StepFrames(1);
    EXPECT_EQ(Take(), Journal{"enter Walk_State"});
}

TEST_F(FSMStateTest, ExactClassDecidesTheCurrentState) {
    EXPECT_FALSE(machine.IsCurrentState<Walk_State>()) << "no state before the first change";
    machine.ChangeState<Talk_LoudState>();
    EXPECT_TRUE(machine.IsCurrentState<Talk_LoudState>());
    EXPECT_FALSE(machine.IsCurrentState<Talk_State>()) << "a derived state is not its base";
    EXPECT_EQ(machine.GetState<Talk_State>()->StateName(), StateBase::ClassName<Talk_State>());
    EXPECT_EQ(machine.StateCount(), 3);
}

TEST_F(FSMStateTest, BackLastStateReturnsToTheStateLeft) {
    ExpectError("lastState == null");
    machine.BackLastState();
    EXPECT_EQ(machine.GetCurrentState(), nullptr);

    machine.ChangeState<Walk_State>();
    machine.ChangeState<Talk_State>();
    machine.BackLastState();
    EXPECT_TRUE(machine.IsCurrentState<Walk_State>());
    machine.BackLastState();
    EXPECT_TRUE(machine.IsCurrentState<Talk_State>()) << "going back twice returns where the first went from";
}

TEST_F(FSMStateTest, FaultsAreLoggedAndLeaveTheMachineUsable) {
    ExpectError(" 状态已存在 ");
    ExpectError("but it is not in the list of children.");
    ExpectError(" 不存在");
    auto second = std::make_unique<Walk_State>(journal);
    const StateBase* refused = second.get();
    machine.AddState(std::move(second));
    EXPECT_NE(machine.GetState<Walk_State>(), refused) << "the first registration stays";

    machine.ChangeState<Walk_State>();
    StepFrames(1);
    Take();
    // Removing the current state's class leaves it running; changing to it is then refused.
    EXPECT_TRUE(machine.RemoveState(StateBase::ClassName<Walk_State>()));
    EXPECT_FALSE(machine.RemoveState(StateBase::ClassName<Walk_State>()));
    EXPECT_TRUE(machine.IsCurrentState<Walk_State>());
    machine.ChangeState<Walk_State>();
    EXPECT_TRUE(machine.IsCurrentState<Walk_State>());
    EXPECT_EQ(machine.GetState<Walk_State>(), nullptr);
    StepFrames(1);
    EXPECT_EQ(Take(), Journal{}) << "a refused change neither exits nor enters";
}

TEST_F(FSMStateTest, PendingEnterBelongsToTheOwnersLifeAndTheMachine) {
    machine.ChangeState<Walk_State>();
    owner.BeginNewLife();  // the pooled owner went back and came out again
    StepFrames(1);
    EXPECT_EQ(Take(), Journal{});

    machine.ChangeState<Talk_State>();
    engine::DestroyImmediate(&owner);
    StepFrames(1);
    EXPECT_EQ(Take(), (Journal{"exit Walk_State (current)"}));

    // A machine dropped with a change pending (a brain's new life) never enters.
    Journal other;
    {
        FSMState dropped;
        dropped.AddState(std::make_unique<Walk_State>(other));
        dropped.ChangeState<Walk_State>();
    }
    StepFrames(1);
    EXPECT_EQ(other, Journal{});
}

TEST_F(FSMStateTest, ObserversAndClearState) {
    std::vector<std::string> changes;
    std::vector<std::string> debug;
    machine.SetChangeStateAction([&](const std::string& name) { changes.push_back(name); });
    machine.DebugInfo = [&](const std::string& text) { debug.push_back(text); };
    machine.ChangeState<Walk_State>();
    machine.ChangeState<Talk_State>();
    EXPECT_EQ(changes, (std::vector<std::string>{StateBase::ClassName<Walk_State>(),
                                                 StateBase::ClassName<Talk_State>()}));
    EXPECT_EQ(debug.back(), "FSMState " + StateBase::ClassName<Talk_State>() +
                                "  lastState = " + StateBase::ClassName<Walk_State>());
    Take();
    machine.ClearState();
    EXPECT_EQ(Take(), Journal{"exit Talk_State (current)"});
    EXPECT_EQ(machine.StateCount(), 0);
}

// A character's machine is cleared when its life ends; its object may stay a little longer (a
// camera gliding off it). The Enter still pending for the state it had just changed to does not
// run on the emptied machine (it would ask for states the machine no longer holds).
TEST_F(FSMStateTest, AClearedMachineEntersNothingPending) {
    machine.ChangeState<Walk_State>();
    StepFrames(1);
    machine.ChangeState<Talk_State>();
    Take();
    machine.ClearState();
    EXPECT_EQ(Take(), Journal{"exit Talk_State (current)"});
    StepFrames(2);
    EXPECT_EQ(Take(), Journal{}) << "the pending Enter ran on the cleared machine";
}

// A state's exit at the clear (or a callback of the life just ended) may still ask for a state:
// the character's life is over, so nothing changes and nothing is reported. A machine that was
// never cleared still reports a state it does not hold.
struct Leave_State : JournalState {
    using JournalState::JournalState;
    void Exit() override {
        JournalState::Exit();
        GetFSMState()->ChangeState<Walk_State>();
    }
};

TEST_F(FSMStateTest, AClearedMachineDropsChangesQuietly) {
    machine.AddState(std::make_unique<Leave_State>(journal));
    machine.ChangeState<Leave_State>();
    StepFrames(1);
    Take();
    machine.ClearState();
    EXPECT_EQ(Take(), Journal{"exit Leave_State (current)"});
    machine.ChangeState<Talk_State>();
    StepFrames(2);
    EXPECT_EQ(Take(), Journal{});

    machine.AddState(std::make_unique<Walk_State>(journal));
    ExpectError("but it is not in the list of children.");
    machine.ChangeState<Talk_State>();
}

}  // namespace
