/*
 * Calls that a state defers through its RoleStateTool must run only while that state is current,
 * in the visit that made them, and while its machine and its character's life last. DeferAll makes
 * one of each kind of call, CallAll invokes the held ones by hand, and StepFrames lets the timed
 * ones come due. The calls write to one journal, so a test compares it with an exact list, or with
 * an empty one where nothing may run.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "characters/FSMState.h"
#include "characters/RoleAI.h"
#include "characters/RoleStateTool.h"
#include "engine/scene/GameObject.h"
#include "support/EngineFixture.h"

namespace {

// A state whose tool defers what the test asks, each call writing its name to the journal.
class ToolState : public StateBase {
  public:
    ToolState(RoleAI& ai, std::vector<std::string>& journal) : tool(*this, ai), journal(journal) {}
    void Enter() override {
        // Entering and leaving both start a new visit, so a call kept from an earlier stay is
        // stale even when the same state is entered again.
        tool.NewVisit();
        StateBase::Enter();
    }
    void Exit() override {
        tool.NewVisit();
        StateBase::Exit();
    }
    RoleStateTool::Action Note(std::string what) {
        return [this, what] { journal.push_back(what); };
    }

    RoleStateTool tool;
    std::vector<std::string>& journal;
};
// Two types with the same body, because the machine finds and changes states by type.
struct Idle_State : ToolState {
    using ToolState::ToolState;
};
struct Busy_State : ToolState {
    using ToolState::ToolState;
};

class RoleStateToolTest : public testing_support::EngineTest {
  protected:
    RoleStateToolTest() {
        machine->AddState(std::make_unique<Idle_State>(ai, journal))
            .AddState(std::make_unique<Busy_State>(ai, journal));
        machine->UniRxAddObj(&body);
        machine->ChangeState<Idle_State>();
        // A frame passes first, so an Enter that waits for the next frame cannot start a new visit
        // after a test has made its calls.
        StepFrames(1);
    }
    ToolState& idle() { return *machine->GetState<Idle_State>(); }
    // Every kind of deferred call the tool makes, each telling what ran and how.
    void DeferAll(const std::string& tag) {
        walkEnds.clear();
        actions.clear();
        RoleStateTool& tool = idle().tool;
        walkEnds.push_back(tool.IfArrived(idle().Note(tag + " arrived")));
        walkEnds.push_back(tool.OnWalkEnd([this, tag](bool arrived) {
            journal.push_back(tag + (arrived ? " walk end, arrived" : " walk end, stopped"));
        }));
        actions.push_back(tool.IfCurrent(idle().Note(tag + " if current")));
        tool.After(0.05, idle().Note(tag + " after"));
        ticks = tool.Every(0.05, idle().Note(tag + " tick"));
        tool.NextFrame(idle().Note(tag + " next frame"));
    }
    void CallAll() {
        for (const auto& end : walkEnds) {
            end(true);
            end(false);
        }
        for (const auto& action : actions)
            action();
    }

    // Declaration order matters: ai is added to body, and the states in machine hold references to
    // ai and journal, so both must be built before it and outlive it.
    std::vector<std::string> journal;
    engine::GameObject& body = engine::GameObject::Create("patient");
    RoleAI& ai = body.AddComponent<RoleAI>();
    std::unique_ptr<FSMState> machine = std::make_unique<FSMState>();
    std::vector<RoleStateTool::WalkEnd> walkEnds;
    std::vector<RoleStateTool::Action> actions;
    engine::Subscription ticks;
};

TEST_F(RoleStateToolTest, DeferredCallsActOnlyWhileTheirStateIsCurrentInTheirVisit) {
    DeferAll("first");
    CallAll();
    // Four frames reach 0.05 s but not the second tick at 0.1 s, hence a single tick in the list.
    StepFrames(4);
    ticks.Dispose();
    EXPECT_EQ(journal, (std::vector<std::string>{"first arrived", "first walk end, arrived",
                                                 "first walk end, stopped", "first if current",
                                                 "first next frame", "first after", "first tick"}));
    journal.clear();

    // Left: nothing made in that visit acts, neither while another state is current nor once
    // this one is current again.
    DeferAll("left");
    machine->ChangeState<Busy_State>();
    StepFrames(4);
    CallAll();
    machine->ChangeState<Idle_State>();
    StepFrames(4);
    CallAll();
    ticks.Dispose();
    EXPECT_EQ(journal, std::vector<std::string>{});
}

TEST_F(RoleStateToolTest, DeferredCallsEndWithTheMachineAndWithTheLife) {
    DeferAll("machine gone");
    // The states die here while walkEnds and actions live on; a call that still ran would use a
    // destroyed state.
    machine.reset();
    CallAll();
    StepFrames(4);
    EXPECT_EQ(journal, std::vector<std::string>{});

    machine = std::make_unique<FSMState>();
    machine->AddState(std::make_unique<Idle_State>(ai, journal));
    machine->ChangeState<Idle_State>();
    StepFrames(1);
    DeferAll("last life");
    // The machine and its current state stay as they are, so only the end of the life can silence
    // these calls.
    body.BeginNewLife();
    CallAll();
    StepFrames(4);
    EXPECT_EQ(journal, std::vector<std::string>{});
}

}  // namespace
