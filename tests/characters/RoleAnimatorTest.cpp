/*
 * Checks how a stage request becomes an Action value on the animator and when the caller's
 * callback runs. SetStage writes the integer, and the callback then completes from whichever comes
 * first: the end of the clip or a fallback timer at 5.5 s. The tests replace, slow down,
 * deactivate or recycle the character between those two moments, and read the result from lists of
 * times that Note fills. The later tests cover the stage table, the hand props, the two-step
 * sleeping turns and the events placed on the clips.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "characters/AnimatorExtend.h"
#include "characters/CharacterFixture.h"
#include "core/PoolMgr.h"
#include "engine/anim/AnimationClip.h"
#include "engine/scene/Time.h"

namespace {

using Stage = RoleAnimatorState;

class RoleAnimatorTest : public CharacterTest {
  protected:
    // The animator is taken from the role, which works because role is declared before it and
    // members are initialised in declaration order.
    RoleAnimatorTest() : role(Spawn(1)), animator(*role.GetAnimator()) {}

    // Records when (in game seconds since the test began) a callback ran.
    std::function<void()> Note(std::vector<double>& at) {
        // The list is captured by reference, so it has to outlive every pending callback. The
        // tests keep it as a local and do all their stepping before it goes out of scope.
        return [this, &at] { at.push_back(Now()); };
    }
    double Now() { return engine::Time::GameTime() - start; }
    int32_t Action() const { return animator.Animator()->GetInteger("Action"); }

    RoleBase& role;
    RoleAnimator& animator;
    double start = engine::Time::GameTime();
};

TEST_F(RoleAnimatorTest, CallbackRunsOnceAtTheEndOfItsClip) {
    ASSERT_NE(animator.Animator(), nullptr) << "the role template carries an animator";
    std::vector<double> doubt;
    animator.SetStage(Stage::Ani_Doubt, Note(doubt));
    EXPECT_EQ(Action(), 9);
    StepSeconds(1.9);
    EXPECT_TRUE(doubt.empty()) << "the doubt clip lasts 2 s";
    // This reaches 9.9 s in all: past further ends of the 2 s clip, should it loop, and past the
    // 5.5 s timer. A callback not dropped after its first run would show up as a second entry.
    StepSeconds(8);
    ASSERT_EQ(doubt.size(), 1u) << "neither a later loop nor the 5.5 s timer runs it again";
    EXPECT_NEAR(doubt[0], 2.0, 0.05);
}

TEST_F(RoleAnimatorTest, ASupersededCallbackRunsOnlyFromItsOwnTimer) {
    std::vector<double> first;
    std::vector<double> second;
    animator.SetStage(Stage::Ani_Doubt, Note(first));
    // The second request takes over the clip-end listener at once, before any time has passed. The
    // first callback is not lost, though: its own timer still runs and delivers it at 5.5 s.
    animator.SetStage(Stage::Ani_Talk, Note(second));
    StepSeconds(7);
    ASSERT_EQ(second.size(), 1u);
    EXPECT_NEAR(second[0], 2.0, 0.05) << "the talk clip's end";
    ASSERT_EQ(first.size(), 1u);
    EXPECT_NEAR(first[0], 5.5, 0.05) << "the first request's fallback";
}

TEST_F(RoleAnimatorTest, AWriteWithoutCallbackDropsTheListenerButNotTheTimer) {
    std::vector<double> doubt;
    animator.SetStage(Stage::Ani_Doubt, Note(doubt));
    // Writes the value that is already there, 9, with an empty callback. The doubt clip goes on
    // playing, so what is missing at 2 s is only the listener.
    AnimatorExtend::SetInteger(animator.Animator(), "Action", 9, {});
    StepSeconds(7);
    ASSERT_EQ(doubt.size(), 1u);
    EXPECT_NEAR(doubt[0], 5.5, 0.05) << "the clip end no longer completes it";
}

TEST_F(RoleAnimatorTest, AClipLongerThanTheFallbackCompletesAtFiveAndAHalfSeconds) {
    std::vector<double> doubt;
    animator.SetStage(Stage::Ani_Doubt, Note(doubt));
    animator.SetSpeed(0.1f);  // the 2 s clip now takes 20 s
    // 25 s covers the slowed clip's end at 20 s as well, which must not run the callback a second
    // time after the timer has done so.
    StepSeconds(25);
    ASSERT_EQ(doubt.size(), 1u);
    EXPECT_NEAR(doubt[0], 5.5, 0.05);
}

TEST_F(RoleAnimatorTest, AnInactiveObjectAtTheFallbackDropsTheCallbackForGood) {
    std::vector<double> doubt;
    animator.SetStage(Stage::Ani_Doubt, Note(doubt));
    // The object is inactive when the timer fires at 5.5 s and active again from 6 s. Stepping on
    // to 12 s shows that the callback is not merely postponed.
    role.gameObject().SetActive(false);
    StepSeconds(6);
    role.gameObject().SetActive(true);
    StepSeconds(6);
    EXPECT_TRUE(doubt.empty());
}

TEST_F(RoleAnimatorTest, NoCallbackOfOneLifeReachesTheNext) {
    std::vector<double> doubt;
    animator.SetStage(Stage::Ani_Doubt, Note(doubt));
    StepSeconds(0.5);
    // At 0.5 s both the clip-end listener and the timer are still pending, so recycling has to
    // cancel the two of them.
    PoolMgr::GetInstance().Recycle(&role.transform());
    RoleBase& again = Spawn(2);
    ASSERT_EQ(&again, &role);
    // The same clip plays in the new life, written past the callback machinery.
    again.GetAnimator()->Animator()->SetInteger("Action", 9);
    // Long enough for the new life's clip to end (2 s) and for the old timer to come due (5 s from
    // here).
    StepSeconds(8);
    EXPECT_TRUE(doubt.empty()) << "neither the clip end nor the fallback of the last life";
}

TEST_F(RoleAnimatorTest, StagesWriteTheirActionValues) {
    const std::vector<std::pair<Stage, int32_t>> cases = {
        {Stage::Ani_Move, 2},
        {Stage::Ani_Idle, 1},
        {Stage::Ani_Talk, 23},
        {Stage::Ani_DefaultSit, 10},
        {Stage::Ani_CloseDoor, 32},
        {Stage::Ani_Wipe, 42},
        {Stage::Ani_Fix, 48},
        {Stage::Ani_Eat, 89},
        {Stage::Ani_SitCallPhone, 95},
        {Stage::Ani_Fuck, 97},
        {Stage::Ani_DoctorSitNote, 101},
        {Stage::Ani_Catch, 71},
        {Stage::NULL_, -1},
    };
    for (const auto& [stage, value] : cases) {
        animator.SetStage(stage);
        EXPECT_EQ(Action(), value) << engine::ToString(stage);
        EXPECT_EQ(animator.RoleAnimatorState(), stage);
    }
    // Sitting may write either of two values, so it is checked apart from the table of fixed ones.
    animator.SetStage(Stage::Ani_Sit);
    EXPECT_TRUE(Action() == 10 || Action() == 11);
}

TEST_F(RoleAnimatorTest, AStageTheBaseTableLeavesAloneStillRecordsAndHidesProps) {
    animator.SetStage(Stage::Ani_Eat);
    EXPECT_TRUE(role.GetRoleData()->IsHaveSpoon()) << "eating leaves the spoon shown";
    animator.SetStage(Stage::Ani_Eat);
    EXPECT_TRUE(role.GetRoleData()->IsHaveSpoon());
    std::vector<double> cure;
    // Action keeps the 89 of the eating stage because this stage has no value of its own. The
    // stage is recorded all the same, and the spoon goes since the character no longer eats.
    animator.SetStage(Stage::Ani_Cure, Note(cure));
    EXPECT_EQ(Action(), 89) << "nothing written";
    EXPECT_EQ(animator.RoleAnimatorState(), Stage::Ani_Cure);
    EXPECT_FALSE(role.GetRoleData()->IsHaveSpoon());
    StepSeconds(7);
    EXPECT_TRUE(cure.empty()) << "a stage that writes nothing never runs its callback";
}

TEST_F(RoleAnimatorTest, SleepingTurnsPlayTheirTurnClipFirst) {
    animator.SetStage(Stage::Ani_SleepSide);
    EXPECT_EQ(Action(), 59) << "from another stage straight onto the side";
    std::vector<double> side;
    // What is written depends on the recorded stage: coming from the side, 57 is played first and
    // 59 follows when that clip is over.
    animator.SetStage(Stage::Ani_SleepSide, Note(side));
    EXPECT_EQ(Action(), 57) << "already on the side: the turn first";
    StepSeconds(6);
    EXPECT_EQ(Action(), 59);
    EXPECT_EQ(side.size(), 1u) << "the caller's callback follows the side clip";

    std::vector<double> back;
    animator.SetStage(Stage::Ani_Sleep, Note(back));
    EXPECT_EQ(Action(), 58) << "off the side: the turn back first";
    StepSeconds(6);
    EXPECT_EQ(Action(), 53);

    // A later stage cancels the second half.
    animator.SetStage(Stage::Ani_SleepSide);
    // Coming off the side, this starts the turn back (58) with 53 to follow. Idle arrives before
    // the turn ends, so the pending 53 must not overwrite its 1.
    animator.SetStage(Stage::Ani_Sleep);
    animator.SetStage(Stage::Ani_Idle);
    StepSeconds(6);
    EXPECT_EQ(Action(), 1);
}

TEST_F(RoleAnimatorTest, EndEventsAreAddedOncePerClip) {
    // Three stage changes on two characters give the end events several chances to be added. A
    // clip carrying two of them would report its end twice.
    animator.SetStage(Stage::Ani_Doubt);
    RoleBase& other = Spawn(2);
    other.GetAnimator()->SetStage(Stage::Ani_Talk);
    animator.SetStage(Stage::Ani_Talk);
    for (const auto& clip : animator.Animator()->runtimeAnimatorController()->animationClips()) {
        const auto& events = clip->events();
        EXPECT_EQ(std::count_if(events.begin(), events.end(),
                                [](const engine::AnimationEvent& e) { return e.functionName == "OverCall"; }),
                  1)
            << clip->name();
    }
    const auto walk = animator.Animator()->runtimeAnimatorController()->FindClip("Npc_02_Walk");
    ASSERT_TRUE(walk);
    // Relies on the end event being the last one on the clip. Its parameter is the Action value
    // the clip belongs to, 2 for Ani_Move.
    EXPECT_EQ(walk->events().back().intParameter, 2) << "the walk clip reports the walk value";
}

}  // namespace
