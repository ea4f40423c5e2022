/*
 * Plays tween sequences frame by frame and checks when their steps start, end and call back.
 * Events are noted with the number of the frame they happened in, and a time in the sequence turns
 * into a frame by multiplying by 60, so 0.25 s is frame 15. A sequence is put together before the
 * first frame is stepped; from then on its own clock moves the nested tweens.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/time/Tweens.h"
#include "support/EngineFixture.h"

namespace {

using engine::Ease;
using engine::GameObject;
using engine::LoopType;
using engine::Sequence;
using engine::Transform;
using engine::Tween;
using engine::Vector3;
namespace tweens = engine::tweens;

using Events = std::vector<std::string>;

// Frames are 1/60 s: 15 frames make 0.25 s.
class SequenceTest : public testing_support::EngineTest {
  protected:
    std::function<void()> Note(const std::string& what) {
        // The frame count is read when the callback runs, not when it is made.
        return [this, what] { events.push_back(what + "@" + std::to_string(engine::Time::FrameCount())); };
    }
    Tween Counter(float duration, const std::string& name) {
        return tweens::Value(0.0f, 1.0f, duration, [](float) {})
            .OnStart(Note(name + " start"))
            .OnComplete(Note(name + " end"));
    }
    Events events;
};

TEST_F(SequenceTest, AppendJoinInsertIntervalAndCallbacksPlayInTimelineOrder) {
    Sequence s = tweens::NewSequence();
    // A and B both start at 0, so the interval begins where B ends, at 0.5 s, and "last" lands at
    // 0.75 s, in frame 45. The inserted items sit at absolute times and end before that, so the
    // duration stays 0.75 s.
    s.Append(Counter(0.25f, "A"))
        .Join(Counter(0.5f, "B"))
        .AppendInterval(0.25f)
        .AppendCallback(Note("last"))
        .Insert(0.25f, Counter(0.25f, "C"))
        .InsertCallback(0.1f, Note("early"));
    s.OnStart(Note("seq start")).OnComplete(Note("seq end"));
    EXPECT_FLOAT_EQ(s.Duration(), 0.75f);
    StepFrames(60);
    EXPECT_EQ(events, (Events{"seq start@1", "A start@1", "B start@1", "early@6", "A end@15", "C start@15",
                              "B end@30", "C end@30", "last@45", "seq end@45"}));
}

TEST_F(SequenceTest, EachStepStartsFromWhereTheLastOneEnded) {
    // The press animation of a button already scaled to 1.2: to 1.32, then to 1.08, then back.
    Transform& button = GameObject::Create("button").transform();
    const Vector3 rest(1.2f);
    button.SetLocalScale(rest);
    std::vector<Vector3> seen;
    auto record = [&] { seen.push_back(button.localScale()); };
    Sequence s = tweens::NewSequence();
    s.Append(tweens::Scale(button, rest * 1.1f, 0.07f).SetEase(Ease::InSine).OnComplete(record))
        .Append(tweens::Scale(button, rest * 0.9f, 0.07f).SetEase(Ease::InSine).OnComplete(record));
    s.OnComplete([&] { button.SetLocalScale(rest); });
    EXPECT_EQ(tweens::KillTweens(button), 0) << "tweens inside a sequence go with their sequence";
    // Eight frames are 0.133 s, just short of the two steps' 0.14 s; the ninth ends the sequence,
    // whose own callback then sets the scale back after the last step has been recorded.
    StepFrames(8);
    EXPECT_TRUE(s.IsActive());
    StepFrames(1);  // 0.15 s
    EXPECT_EQ(seen, (std::vector<Vector3>{rest * 1.1f, rest * 0.9f}));
    EXPECT_EQ(button.localScale(), rest);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, RestartLoopsRewindAndYoyoPlaysBack) {
    Transform& text = GameObject::Create("text").transform();
    Transform& dot = GameObject::Create("dot").transform();
    int passes = 0;
    int completed = 0;
    Sequence roll = tweens::NewSequence();
    roll.Append(tweens::LocalMoveX(text, -10, 0.25f).SetEase(Ease::Linear))
        .AppendCallback([&] { ++passes; })
        .SetLoops(3)
        .OnComplete([&] { ++completed; });
    int yoyoCalls = 0;
    Sequence yoyo = tweens::NewSequence();
    yoyo.Append(tweens::LocalMoveY(dot, 4, 0.25f).SetEase(Ease::Linear))
        .AppendCallback([&] { ++yoyoCalls; })
        .SetLoops(2, LoopType::Yoyo);

    StepFrames(20);  // a third into the second loop
    // Frame 20 is 5 of 15 frames into the second loop: the restarted move has gone a third of the
    // way to -10, the reversed one has a third of its 4 units behind it, leaving 8/3.
    EXPECT_NEAR(text.localPosition().x, -10.0f / 3, 1e-3f) << "a new loop starts again from the start value";
    EXPECT_NEAR(dot.localPosition().y, 8.0f / 3, 1e-3f) << "the second yoyo loop runs back";
    StepFrames(25);
    EXPECT_EQ(passes, 3);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(text.localPosition().x, -10);
    EXPECT_EQ(dot.localPosition().y, 0);
    EXPECT_EQ(yoyoCalls, 1)
        << "a callback at the turn runs once, not again as the play head leaves it backwards";
}

TEST_F(SequenceTest, EndlessSequenceKilledWhereItStands) {
    Transform& dot = GameObject::Create("dot").transform();
    int completed = 0;
    Sequence shake = tweens::NewSequence();
    shake.Append(tweens::Scale(dot, 1.25f, 0.15f).SetEase(Ease::Linear).OnComplete([&] { ++completed; }))
        .Append(tweens::Scale(dot, 1, 0.1f).SetEase(Ease::Linear))
        .AppendInterval(0.2f)
        .Append(tweens::LocalRotate(dot, {0, 0, 30}, 0.1f).SetEase(Ease::Linear))
        .SetLoops(-1);
    // One loop lasts 0.55 s, so 10.1 s are 18 loops and 0.2 s: half way through the step from 1.25
    // back to 1. The kill therefore finds a scale strictly between the two.
    StepFrames(60 * 10 + 6);
    EXPECT_TRUE(shake.IsPlaying());
    EXPECT_GT(completed, 10) << "nested tweens complete once per loop";
    const Vector3 scale = dot.localScale();
    EXPECT_GT(scale.x, 1.0f);
    shake.Kill();
    StepFrames(10);
    EXPECT_EQ(dot.localScale(), scale);
}

TEST_F(SequenceTest, DestroyedTargetInsideASequenceIsSkippedAndTheSequenceCompletes) {
    GameObject& go = GameObject::Create("button");
    int touched = 0;
    bool completed = false;
    Sequence s = tweens::NewSequence();
    s.Append(tweens::Scale(go.transform(), 2, 0.1f).OnUpdate([&] { ++touched; }))
        .Append(tweens::Scale(go.transform(), 1, 0.1f).OnUpdate([&] { ++touched; }))
        .OnComplete([&] { completed = true; });
    StepFrames(3);
    const int before = touched;
    engine::Destroy(&go);
    // 15 frames in all are 0.25 s, beyond the 0.2 s both steps take, so the sequence runs out its
    // full time although neither step has a target left.
    StepFrames(12);
    EXPECT_EQ(touched, before);
    EXPECT_TRUE(completed) << "the sequence's own completion is not bound to the button";
}

TEST_F(SequenceTest, RestartedSequencePlaysAgainFromItsStart) {
    Transform& t = GameObject::Create("panel").transform();
    Sequence s = tweens::NewSequence();
    // Without auto-kill switched off the sequence would be killed on completion, and the later
    // restart would have nothing to rewind.
    s.InsertCallback(0, Note("begin")).Append(tweens::LocalMoveX(t, 5, 0.25f)).SetAutoKill(false);
    StepFrames(20);
    EXPECT_EQ(t.localPosition().x, 5);
    EXPECT_TRUE(s.IsComplete());
    s.Restart();
    EXPECT_EQ(t.localPosition().x, 0) << "restart rewinds the sequence's tweens";
    StepFrames(15);
    EXPECT_EQ(t.localPosition().x, 5);
    EXPECT_EQ(events, (Events{"begin@1", "begin@21"}));
}

TEST_F(SequenceTest, PrependIntervalAndChangesAfterTheStart) {
    Sequence s = tweens::NewSequence();
    s.Append(Counter(0.25f, "A")).PrependInterval(0.25f);
    EXPECT_FLOAT_EQ(s.Duration(), 0.5f);
    StepFrames(1);
    // The first frame has started the sequence, even though A waits for the prepended 0.25 s until
    // frame 15; the late append brings a warning.
    s.Append(tweens::Value(0.0f, 1.0f, 0.25f, [](float) {}));
    EXPECT_TRUE(engine::log::Contains(engine::log::Level::Warning, "cannot change once it has started"));
    StepFrames(40);
    EXPECT_EQ(events, (Events{"A start@15", "A end@30"}));
}

}  // namespace
