// The construction crew of an area's build: who comes, what each does with its tools and points,
// and that nothing of it stays behind once the build ends.
#include <gtest/gtest.h>

#include <set>
#include <utility>

#include "engine/base/Math.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "hospital/RegionDataMgr.h"
#include "incidents/CrewFixture.h"
#include "incidents/Excavator_MovingState.h"
#include "incidents/Excavator_WorkingState.h"
#include "incidents/Worker_ChainsawState.h"
#include "incidents/Worker_MovingState.h"
#include "incidents/Worker_WorkingState.h"

namespace {

// The raw crew pointers are taken once at the start and used to the end. Crew() is empty after the
// build, so they are the only way left to look at the members, which are switched off in their
// pools and not destroyed.
TEST_F(CrewTest, ABuildBringsOneMemberPerPointGroupAndItsEndSendsThemAllBackToTheirPools) {
    StartBuild();
    const std::vector<Worker*> workers = CrewOf<Worker>();
    const std::vector<Excavator*> excavators = CrewOf<Excavator>();
    ASSERT_EQ(workers.size(), 2u) << "area 2 has two groups of worker points";
    ASSERT_EQ(excavators.size(), 1u) << "and one group of excavator points";
    EXPECT_EQ(excavators[0]->transform().localScale().x, 1.0f) << "the machine keeps its own size";
    EXPECT_EQ(workers[0]->transform().localScale().x, 2.0f);
    for (Worker* worker : workers) {
        EXPECT_EQ(worker->GetWorkerData()->regionID, kArea);
        EXPECT_EQ(worker->RoleType(), RoleType::Worker);
    }
    EXPECT_EQ(excavators[0]->RoleType(), RoleType::Excavator);

    // A minute of work: the crew goes through its activities and nothing goes wrong.
    std::set<std::string> seen;
    // States are sampled once a second, so a state that begins and ends between two samples is not
    // seen. The check below therefore asks for at least four names, not an exact list.
    for (int second = 0; second < 60; ++second) {
        StepSeconds(1);
        for (const auto& member : Crew())
            if (member != nullptr) seen.insert(StateOf(*member));
    }
    EXPECT_TRUE(seen.count("Excavator_WorkingState"));
    EXPECT_GE(seen.size(), 4u) << "workers pick tools and walks";

    // Counted references, because a worker's Hammer() is null once the build has ended and the
    // tools could not be reached through it.
    std::vector<engine::Ref<engine::GameObject>> tools;
    // What a minute of drawn activities leaves in a worker's hands varies, so a hammer is put
    // there outright; each member then surely has something to give up.
    for (Worker* worker : workers) {
        worker->ShowHammer(true);
        tools.emplace_back(worker->Hammer());
    }
    excavators[0]->PlayerEffect();
    tools.emplace_back(excavators[0]->DigEffectObj());

    // The build ends.
    RegionDataMgr::GetInstance().UnLockSpeedUp(kArea, 24 * 60 * 60);
    StepSeconds(1.5);
    ASSERT_EQ(RegionMgr::GetInstance().GetRegionState(kArea), RegionState::Unlock);
    EXPECT_TRUE(Crew().empty());
    for (Worker* worker : workers) {
        EXPECT_FALSE(worker->gameObject().activeSelf()) << "the worker went back to its pool";
        EXPECT_FALSE(worker->IsHaveTool());
        EXPECT_EQ(worker->Hammer(), nullptr);
    }
    for (const auto& tool : tools) {
        ASSERT_NE(tool, nullptr);
        EXPECT_FALSE(tool->activeSelf()) << tool->name() << " stayed on the site";
        // A tool is checked against all three members, not just the one that held it, since going
        // inactive alone would not show that it was detached.
        EXPECT_FALSE(tool->transform().IsChildOf(workers[0]->transform()) ||
                     tool->transform().IsChildOf(workers[1]->transform()) ||
                     tool->transform().IsChildOf(excavators[0]->transform()))
            << tool->name() << " is still carried by a crew member in its pool";
    }
    // A minute later nothing of the last lives has acted.
    StepSeconds(60);
    for (Worker* worker : workers)
        EXPECT_FALSE(worker->gameObject().activeSelf());
}

TEST_F(CrewTest, AWorkerPicksByItsWeightsAndHandsTheHammerBackBeforeTakingTheChainsaw) {
    StartBuild();
    Worker* worker = CrewOf<Worker>().at(0);
    FSMState* brain = worker->GetWorkerAI()->RootState();
    const Worker_WorkingState& working = *brain->GetState<Worker_WorkingState>();
    EXPECT_EQ(working.MaxNum, 340);
    using enum RoleAnimatorState;
    // Both ends of each band are drawn. The upper ends 60, 160, 260 and 340 are the running sums
    // of the weights 60, 100, 100 and 80, the last being MaxNum. A draw equal to a sum still
    // belongs to that band, so 60 is smoking and 61 the chainsaw.
    const std::pair<int32_t, RoleAnimatorState> draws[] = {
        {0, Ani_WorkerSmoking},    {60, Ani_WorkerSmoking},   {61, Ani_WorkerChainsaw},
        {160, Ani_WorkerChainsaw}, {161, Ani_WorkerBuilding}, {260, Ani_WorkerBuilding},
        {261, Ani_Move},           {340, Ani_Move},
    };
    for (const auto& [draw, stage] : draws)
        EXPECT_EQ(working.Choose(draw), stage) << "draw " << draw;

    // The hammer has to be in hand before the state changes, as it is what makes the chainsaw
    // state open with the hand-back.
    worker->ShowHammer(true);
    brain->ChangeState<Worker_ChainsawState>();
    StepFrames(1);
    EXPECT_EQ(StageOf(*worker), RoleAnimatorState::Ani_WorkerGiveBack);
    EXPECT_TRUE(worker->GetWorkerData()->isHaveHammer) << "the hammer goes at the end of the hand-back";

    // Waiting for the take to begin catches the moment between the tools: the hammer is gone and
    // the chainsaw not yet held, so IsHaveTool is false.
    ASSERT_TRUE(StepUntil([&] { return StageOf(*worker) == RoleAnimatorState::Ani_WorkerTake; }, 6));
    EXPECT_FALSE(worker->IsHaveTool());
    EXPECT_EQ(worker->Hammer(), nullptr);
    ASSERT_TRUE(StepUntil([&] { return StageOf(*worker) == RoleAnimatorState::Ani_WorkerChainsaw; }, 6));
    EXPECT_TRUE(worker->GetWorkerData()->isHaveChainsaw);
    ASSERT_NE(worker->Chainsaw(), nullptr);
    EXPECT_TRUE(worker->Chainsaw()->activeInHierarchy());

    // Choosing the chainsaw again (the next choice is made in the frame the sawing ends) keeps
    // it and saws on at once.
    StepSeconds(1);
    // No frame runs between the two changes, as when a choice is made within one frame. A chainsaw
    // handed back or fetched anew would show as another stage after the next frame.
    brain->ChangeState<Worker_WorkingState>();
    brain->ChangeState<Worker_ChainsawState>();
    StepFrames(1);
    EXPECT_EQ(StageOf(*worker), RoleAnimatorState::Ani_WorkerChainsaw);
    EXPECT_TRUE(worker->GetWorkerData()->isHaveChainsaw);
    // Sawing lasts 6 to 9 s.
    StepSeconds(5.5);
    // About 5.5 s into the second sawing is still under the shortest length of 6 s. The 4 s
    // allowed next reach about 9.5 s, just past the longest of 9 s.
    EXPECT_TRUE(worker->GetWorkerAI()->IsCurrentState<Worker_ChainsawState>());
    EXPECT_TRUE(StepUntil([&] { return !worker->GetWorkerAI()->IsCurrentState<Worker_ChainsawState>(); }, 4));
}

TEST_F(CrewTest, WorkersWalkBetweenTheirPointsAndAWorkerOnASinglePointStays) {
    StartBuild();
    for (Worker* worker : CrewOf<Worker>()) {
        WorkerData* data = worker->GetWorkerData();
        const auto* points = RegionMgr::GetInstance().RegionBuildingWorkerDic.Find(kArea)->Find(data->index);
        ASSERT_NE(points, nullptr);
        std::vector<RoleEventBehaviour*> targets;
        for (int walk = 0; walk < 3; ++walk) {
            // The walk is forced, so the test does not depend on the worker drawing it. The frame
            // after it lets the walk be entered before the wait asks whether it is over.
            worker->GetWorkerAI()->RootState()->ChangeState<Worker_MovingState>();
            StepFrames(1);
            ASSERT_TRUE(
                StepUntil([&] { return !worker->GetWorkerAI()->IsCurrentState<Worker_MovingState>(); }, 20))
                << "walk " << walk << " of the worker of group " << data->index << " never ended";
            // The target stays set after the walk ends, so it is read here as the point just
            // walked to.
            targets.push_back(data->moveTargetEventBehaviour.Get());
        }
        if (points->size() == 1) {
            // With one point in the group, all three walks must name that same point.
            EXPECT_EQ(targets, std::vector<RoleEventBehaviour*>(3, points->front().Get()));
            continue;
        }
        EXPECT_NE(targets[0], targets[1]) << "back and forth between the two points";
        EXPECT_EQ(targets[0], targets[2]);
        EXPECT_LT(engine::math::Distance(worker->transform().position(), targets[2]->Pos()), 0.5f)
            << "the worker stands at its point";
    }
}

TEST_F(CrewTest, AnExcavatorTipsItsDrawnNumberOfLoadsWithTheEffectFromEachDigToItsTip) {
    StartBuild();
    Excavator* excavator = CrewOf<Excavator>().at(0);
    ExcavatorAI* brain = excavator->GetExcavatorAI();
    brain->RootState()->ChangeState<Excavator_WorkingState>();
    StepFrames(1);
    // Read once work has been entered and kept, to be compared with the tips counted over this one
    // spell of work.
    const int32_t loads = brain->RootState()->GetState<Excavator_WorkingState>()->workMaxNum;
    ASSERT_TRUE(loads == 2 || loads == 3);
    RoleEventBehaviour* start = excavator->GetExcavatorData()->moveTargetEventBehaviour.Get();

    int32_t tips = 0;
    bool wasTipping = false;
    bool effectWhileDigging = false;
    bool effectAfterTip = false;
    // The first dig follows no tip, so its start is taken as now; later digs restart the clock on
    // their first frame after a tip.
    double digStarted = engine::Time::GameTime();
    // Ends when the excavator leaves for its next point, or after 1800 frames (30 s), which the
    // assertion after the loop tells apart.
    for (int frame = 0; frame < 60 * 30 && !brain->IsCurrentState<Excavator_MovingState>(); ++frame) {
        StepFrames(1);
        const RoleAnimatorState stage = StageOf(*excavator);
        const engine::GameObject* effect = excavator->DigEffectObj();
        const bool shown = effect && effect->activeSelf();
        // Must come before the timing check, or a new dig would be measured from the start of the
        // previous one.
        if (stage == RoleAnimatorState::Ani_Dig && wasTipping) digStarted = engine::Time::GameTime();
        if (stage == RoleAnimatorState::Ani_Dig && shown) {
            effectWhileDigging = true;
            // The 0.01 s of slack is less than a frame of 1/60 s: 78 frames make 1.3 s, while 77
            // make 1.283 s and fail.
            EXPECT_GE(engine::Time::GameTime() - digStarted, 1.29) << "the effect shows 1.3 s into the dig";
        }
        if (stage == RoleAnimatorState::Ani_Dig && wasTipping && shown) effectAfterTip = true;
        // Only the change into tipping counts, so a tip lasting many frames is one load.
        // wasTipping must be updated last, as the lines above need the previous frame's stage.
        if (stage == RoleAnimatorState::Ani_Topple && !wasTipping) ++tips;
        wasTipping = stage == RoleAnimatorState::Ani_Topple;
    }
    ASSERT_TRUE(brain->IsCurrentState<Excavator_MovingState>()) << "it never moved on";
    StepFrames(1);  // the move is entered
    EXPECT_EQ(tips, loads);
    EXPECT_TRUE(effectWhileDigging);
    EXPECT_FALSE(effectAfterTip) << "the effect goes when the tip ends";
    // The new target is compared only after the extra frame, once the move has been entered.
    EXPECT_NE(excavator->GetExcavatorData()->moveTargetEventBehaviour.Get(), start)
        << "it drives to the other point of its group";
}

}  // namespace
