/*
 * Checks when a skeleton animation reports completion and how it handles missing names and data.
 * The fixture builds one head and records the name of each completed animation; the tests set
 * animations on track 0, step time and compare that record. The record keeps growing through a
 * test, so later expectations include earlier completions unless it is cleared.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/anim/AnimComponents.h"
#include "engine/anim/AnimationLibrary.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "support/EngineFixture.h"

namespace {

using engine::SkeletonAnimation;
using engine::TrackEntry;
using engine::log::Level;

// Counts captured log lines of exactly this level that contain the text, so a test can tell one
// report from a repeated one.
size_t LinesWith(Level level, std::string_view text) {
    const auto& lines = engine::log::Captured();
    return static_cast<size_t>(std::count_if(lines.begin(), lines.end(), [&](const engine::log::Line& l) {
        return l.level == level && l.text.find(text) != std::string::npos;
    }));
}

class SkeletonAnimationTest : public testing_support::EngineTest {
  protected:
    SkeletonAnimationTest() {
        engine::RegisterAnimComponents();
        head_ = &engine::GameObject::Create("head").AddComponent<SkeletonAnimation>();
        head_->skeletonData(engine::AnimationLibrary::Get().LoadSkeletonData("Test/Anim/Head"));
        // Registered once on the state, this handler hears completions of whatever animation is
        // set later. It captures this and copies the name out of the entry.
        head_->state().AddComplete([this](const TrackEntry& e) { completed_.push_back(e.animationName); });
    }
    SkeletonAnimation* head_ = nullptr;
    std::vector<std::string> completed_;
};

TEST_F(SkeletonAnimationTest, AOneShotCompletesOnceAndALoopAtEveryCycle) {
    ASSERT_NE(head_->state().SetAnimation(0, "shuohua_01", false), nullptr);
    // The two steps bracket the end: nothing at 1.1 s, one completion by 3.1 s, although a loop
    // would have completed again by then.
    StepSeconds(1.1);
    EXPECT_TRUE(completed_.empty());
    StepSeconds(2.0);
    EXPECT_EQ(completed_, std::vector<std::string>{"shuohua_01"});

    completed_.clear();
    head_->state().SetAnimation(0, "Idle", true);
    // Two reports in 4.1 s put one Idle cycle at roughly 2 s.
    StepSeconds(4.1);
    EXPECT_EQ(completed_, (std::vector<std::string>{"Idle", "Idle"}));
    EXPECT_EQ(head_->state().GetCurrent(0)->animationName, "Idle");
}

TEST_F(SkeletonAnimationTest, AHandlerThatReplacesTheAnimationEndsTheOldOnesReports) {
    // A talk line, then idling, as the dialogue head does.
    head_->state().AddComplete([this](const TrackEntry& e) {
        // Replaces the entry from inside its own completion callback. The line was set to loop, so
        // without the replacement it would report again during the next 2 s.
        if (e.animationName == "shuohua_01") head_->state().SetAnimation(0, "Idle", true);
    });
    head_->state().SetAnimation(0, "shuohua_01", true);
    StepSeconds(1.25);
    EXPECT_EQ(completed_, std::vector<std::string>{"shuohua_01"});
    EXPECT_EQ(head_->state().GetCurrent(0)->animationName, "Idle");
    StepSeconds(2.0);
    EXPECT_EQ(completed_, (std::vector<std::string>{"shuohua_01", "Idle"}));

    head_->timeScale(0);
    // Five seconds would otherwise cover at least two more Idle cycles, so an unchanged count
    // shows that time stood still.
    StepSeconds(5.0);
    EXPECT_EQ(completed_.size(), 2u) << "time scale 0 holds the head";
}

TEST_F(SkeletonAnimationTest, MissingAnimationsAndDataAreLoggedOnce) {
    head_->state().SetAnimation(0, "Idle", true);
    EXPECT_EQ(head_->state().SetAnimation(0, "dance", false), nullptr);
    // Asking again for the same missing name still returns null but adds no second log line.
    EXPECT_EQ(head_->state().SetAnimation(0, "dance", false), nullptr);
    ExpectError("has no animation 'dance'");
    EXPECT_EQ(LinesWith(Level::Error, "has no animation 'dance'"), 1u);
    EXPECT_EQ(head_->state().GetCurrent(0)->animationName, "Idle") << "what played goes on";

    auto& library = engine::AnimationLibrary::Get();
    EXPECT_EQ(library.LoadSkeletonData("Test/Anim/NoSuchHead"), nullptr);
    EXPECT_EQ(library.LoadSkeletonData("Test/Anim/NoSuchHead"), nullptr);
    ExpectError("'Test/Anim/NoSuchHead' not found");
    EXPECT_EQ(LinesWith(Level::Error, "'Test/Anim/NoSuchHead' not found"), 1u);
    // With no data, setting an animation returns null and the error names the data '(none)'.
    // Stepping two frames afterwards checks that the head can still be updated in that state.
    head_->skeletonData(nullptr);
    ExpectError("skeleton data '(none)' has no animation 'Idle'");
    EXPECT_EQ(head_->state().SetAnimation(0, "Idle", false), nullptr);
    StepFrames(2);
}

}  // namespace
