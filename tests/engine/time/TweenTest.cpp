/*
 * Runs single tweens frame by frame on transforms, colours and plain values, and checks where they
 * stand half way, at the end and after being killed, paused or restarted. With frames of 1/60 s
 * the expected values follow from counting: a 0.5 s tween is half done in time after 15 frames and
 * lands in frame 30. Where a test compares exactly, the tween has to set its end value itself and
 * not a rounded sum. Callbacks refer to locals of their test, so the tweens holding them may be
 * stepped only while those exist.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Tweens.h"
#include "support/EngineFixture.h"

namespace {

using engine::Ease;
using engine::GameObject;
using engine::LoopType;
using engine::Transform;
using engine::Tween;
using engine::Vector2;
using engine::Vector3;
namespace tweens = engine::tweens;

// Frames are 1/60 s: 15 frames make 0.25 s, 30 frames 0.5 s.
class TweenTest : public testing_support::EngineTest {
  protected:
    Transform& NewTransform(const std::string& name = "obj", Transform* parent = nullptr) {
        return GameObject::Create(name, parent).transform();
    }
};

TEST(Ease, KnownPointsOfTheCurves) {
    struct Case {
        Ease ease;
        float t;
        float expected;
    };
    // Values outside 0 to 1 belong to the curves: InElastic dips below the start and OutBack
    // overshoots the end, so results are not clamped. The InOutQuint pair shows the symmetry of
    // the in-out curves: 16 * 0.25^5 = 0.015625 at a quarter, and 1 minus that at three quarters.
    const Case cases[] = {
        {Ease::Linear, 0.25f, 0.25f},         {Ease::InSine, 0.5f, 0.29289322f},
        {Ease::OutSine, 0.5f, 0.70710678f},   {Ease::InOutSine, 0.25f, 0.14644661f},
        {Ease::OutQuad, 0.5f, 0.75f},         {Ease::InOutQuint, 0.25f, 0.015625f},
        {Ease::InOutQuint, 0.75f, 0.984375f}, {Ease::InElastic, 0.5f, -0.05288374f},
        {Ease::InElastic, 0.9f, 0.34613985f}, {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::InOutCubic, 0.5f, 0.5f},       {Ease::OutBounce, 1.0f / 2.75f, 1.0f},
    };
    for (const Case& c : cases)
        EXPECT_NEAR(engine::Evaluate(c.ease, c.t), c.expected, 1e-5f)
            << engine::ToString(c.ease) << " at " << c.t;

    // Every curve starts at exactly 0 and lands on exactly 1, so tweens end on their values.
    for (const auto& [ease, name] : engine::NamesOf<Ease>().Entries()) {
        EXPECT_EQ(engine::Evaluate(ease, 0), 0.0f) << name;
        EXPECT_EQ(engine::Evaluate(ease, 1), 1.0f) << name;
    }
}

TEST_F(TweenTest, MovesScalesAndRotationsEndExactlyOnTheirTargets) {
    Transform& parent = NewTransform("parent");
    parent.SetLocalPosition({3, -1, 2});
    parent.SetLocalScale({2, 2, 2});
    Transform& local = NewTransform("local");
    Transform& world = NewTransform("world", &parent);
    Transform& scaled = NewTransform("scaled");
    Transform& turned = NewTransform("turned");
    auto& rect = static_cast<engine::RectTransform&>(GameObject::Create("rect", nullptr, true).transform());

    // Decimals such as 1.1 and 2.3 have no exact float form, so adding up start and difference
    // could end a bit off; the exact comparisons below catch that.
    const Vector3 localEnd{1.1f, 2.3f, -0.7f};
    // Reaching this under the parent means a local position of (world - parent) / 2 on each axis,
    // for x (0.3 - 3) / 2 = -1.35; writing the world value as the local one would miss.
    const Vector3 worldEnd{0.3f, 0.7f, -9.1f};
    const Vector3 scaleEnd{1.32f, 1.08f, 1};
    const engine::Quaternion turnEnd = engine::math::Euler(10, 70, 0);
    tweens::LocalMove(local, localEnd, 0.5f).SetEase(Ease::OutBack);
    tweens::Move(world, worldEnd, 0.5f).SetEase(Ease::InOutQuint);
    tweens::Scale(scaled, scaleEnd, 0.5f).SetEase(Ease::InElastic);
    tweens::Rotate(turned, turnEnd, 0.5f);
    tweens::AnchorPos(rect, {0, -120.5f}, 0.5f);

    StepFrames(15);
    EXPECT_NE(local.localPosition(), localEnd) << "a half-way tween is not at its end yet";
    StepFrames(15);
    EXPECT_EQ(local.localPosition(), localEnd);
    // Set exactly; read back through the parent's matrix.
    EXPECT_NEAR(glm::length(world.position() - worldEnd), 0, 1e-6f)
        << "a world move lands under a scaled parent";
    EXPECT_EQ(scaled.localScale(), scaleEnd);
    EXPECT_EQ(turned.rotation(), turnEnd);
    EXPECT_EQ(rect.anchoredPosition, Vector2(0, -120.5f));
    EXPECT_EQ(tweens::TweenCount(local), 0) << "a completed tween is killed";
}

TEST_F(TweenTest, LinearMoveIsHalfWayAtHalfTime) {
    Transform& t = NewTransform();
    tweens::LocalMoveY(t, 10, 0.5f).SetEase(Ease::Linear);
    t.SetLocalPosition({4, 0, 0});  // before the start: the start value is read at the first step
    StepFrames(15);
    EXPECT_NEAR(t.localPosition().y, 5, 1e-3f);
    EXPECT_EQ(t.localPosition().x, 4) << "a one-axis move leaves the other axes alone";
}

TEST_F(TweenTest, DelayWaitsAndTheStartValueIsReadWhenItEnds) {
    Transform& t = NewTransform();
    int started = 0;
    int completed = 0;
    tweens::LocalMoveX(t, 1, 0.25f)
        .SetDelay(0.25f)
        .SetEase(Ease::Linear)
        .OnStart([&] { ++started; })
        .OnComplete([&] { ++completed; });
    // The delay fills 15 frames, so frame 15 both starts the tween and reads -1 as its start.
    // After 14 more it stands at -1 + 2 * 14/15 = 0.87, within 0.2 of the end, and frame 30
    // completes it.
    StepFrames(14);
    EXPECT_EQ(started, 0);
    t.SetLocalPosition({-1, 0, 0});  // moved during the delay
    StepFrames(1);
    EXPECT_EQ(started, 1);
    EXPECT_NEAR(t.localPosition().x, -1, 1e-3f)
        << "the tween starts from where the object is after the delay";
    StepFrames(14);
    EXPECT_EQ(completed, 0);
    EXPECT_NEAR(t.localPosition().x, 1, 0.2f);
    StepFrames(1);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(t.localPosition().x, 1);
}

TEST_F(TweenTest, LoopsRestartYoyoAndIncrement) {
    struct Case {
        LoopType type;
        int loops;
        float atFrame40;  // 1/3 into the second loop
        float atEnd;
    };
    // Frame 40 is 10 of 30 frames into the second loop. Restart gives 1/3 again, Yoyo runs back to
    // 1 - 1/3, Incremental adds to the first loop's end for 1 + 1/3. A yoyo with an even loop
    // count ends on its start value, with an odd one on its end value.
    const Case cases[] = {
        {LoopType::Restart, 3, 1.0f / 3, 1},
        {LoopType::Yoyo, 3, 2.0f / 3, 1},
        {LoopType::Yoyo, 2, 2.0f / 3, 0},
        {LoopType::Incremental, 3, 4.0f / 3, 3},
    };
    for (const Case& c : cases) {
        float value = -1;
        int completed = 0;
        // The callbacks refer to locals of this pass of the for loop, so the tween has to be
        // finished before the pass ends; the steps below add up to its full 30 * loops frames.
        Tween tween = tweens::Value(0.0f, 1.0f, 0.5f, [&](float v) { value = v; })
                          .SetEase(Ease::Linear)
                          .SetLoops(c.loops, c.type)
                          .OnComplete([&] { ++completed; });
        EXPECT_FLOAT_EQ(tween.Duration(), 0.5f * static_cast<float>(c.loops));
        StepFrames(40);
        EXPECT_NEAR(value, c.atFrame40, 1e-3f) << engine::ToString(c.type) << " x" << c.loops;
        StepFrames(30 * c.loops - 40);
        EXPECT_EQ(value, c.atEnd) << engine::ToString(c.type) << " x" << c.loops;
        EXPECT_EQ(completed, 1);
        EXPECT_FALSE(tween.IsActive());
    }
}

TEST_F(TweenTest, EndlessLoopsNeverComplete) {
    Transform& t = NewTransform();
    int completed = 0;
    Tween bob = tweens::LocalMoveY(t, 38, 0.5f).SetLoops(-1, LoopType::Yoyo).OnComplete([&] { ++completed; });
    StepFrames(600);
    bob.Complete();  // has no end to go to
    EXPECT_EQ(completed, 0);
    EXPECT_TRUE(bob.IsPlaying());
    EXPECT_NEAR(bob.Elapsed(), 10.0f, 1e-3f);
    EXPECT_TRUE(std::isinf(bob.Duration()));
}

TEST_F(TweenTest, UnscaledTweensRunWhileTheTimeScaleIsZero) {
    Transform& t = NewTransform();
    engine().time().timeScale = 0;
    Tween scaled = tweens::LocalMoveX(t, 1, 0.25f);
    Tween unscaled = tweens::Scale(t, 2, 0.25f).SetUpdate(true);
    StepFrames(15);
    EXPECT_EQ(t.localPosition().x, 0) << "game time stands still";
    EXPECT_TRUE(scaled.IsPlaying());
    EXPECT_EQ(t.localScale(), Vector3(2));
    EXPECT_FALSE(unscaled.IsActive());
}

TEST_F(TweenTest, KillStopsWithoutCompletingUnlessAsked) {
    Transform& a = NewTransform("a");
    Transform& b = NewTransform("b");
    int completed = 0;
    int killed = 0;
    Tween ta = tweens::LocalMoveX(a, 1, 0.5f).OnComplete([&] { ++completed; }).OnKill([&] { ++killed; });
    Tween tb = tweens::LocalMoveX(b, 1, 2.0f).OnComplete([&] { ++completed; }).OnKill([&] { ++killed; });
    StepFrames(10);
    const float reached = a.localPosition().x;
    ta.Kill();
    StepFrames(30);
    EXPECT_EQ(a.localPosition().x, reached) << "a killed tween stays where it stood";
    EXPECT_EQ(completed, 0);
    EXPECT_EQ(killed, 1);
    EXPECT_FALSE(ta.IsActive());

    // At 40 of its 120 frames the tween is cut short: the flag moves it to its end value and runs
    // OnComplete, and OnKill runs as well, so both counts go up.
    tb.Kill(true);
    EXPECT_EQ(b.localPosition().x, 1) << "kill with complete jumps to the end";
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(killed, 2);
}

TEST_F(TweenTest, AKilledTweenLetsGoOfItsClosuresInTheFrameItWasKilled) {
    // Killed before the step, by the step of a later tween, and by its own end.
    Transform& t = NewTransform();
    auto held = std::make_shared<int>(0);
    // Each call makes a closure with a reference of its own, so the use count is one for the test
    // plus one for each tween that still holds its callback: 4 once the three are set up.
    const auto holding = [&held] { return [held] {}; };
    Tween early = tweens::LocalMoveX(t, 1, 5.0f).OnComplete(holding());
    Tween before = tweens::LocalMoveX(t, 1, 5.0f).OnComplete(holding());
    Tween ending = tweens::LocalMoveZ(t, 2, 0.25f).OnComplete(holding());
    // The callback runs in frame 30, when the older tween may already have been stepped in that
    // frame, so its closures must still go before the frame is over.
    tweens::LocalMoveY(t, 2, 0.5f).OnComplete([early]() mutable { early.Kill(); });
    StepFrames(1);
    before.Kill();
    StepFrames(1);
    EXPECT_EQ(held.use_count(), 3) << "the ending tween and the one killed later still hold theirs";
    StepFrames(13);
    EXPECT_EQ(held.use_count(), 2) << "a tween that ended in this frame's step let go of its closures";
    StepFrames(15);
    EXPECT_FALSE(early.IsActive());
    EXPECT_EQ(held.use_count(), 1) << "a tween killed by a later one's callback let go of its closures";
}

TEST_F(TweenTest, KillByTargetAndOverChildren) {
    Transform& root = NewTransform("root");
    Transform& child = NewTransform("child", &root);
    Transform& grandchild = NewTransform("grandchild", &child);
    Transform& other = NewTransform("other");
    int completed = 0;
    // Two tweens on each of four objects: killing by target takes 2, and the kill over the
    // children then takes 4, those of child and grandchild, since the root has none left.
    for (Transform* t : {&root, &child, &grandchild, &other}) {
        tweens::LocalMoveX(*t, 1, 0.5f).OnComplete([&] { ++completed; });
        tweens::Scale(*t, 2, 0.5f);
    }
    EXPECT_EQ(tweens::TweenCount(child), 2);
    EXPECT_EQ(tweens::KillTweens(root), 2);
    EXPECT_EQ(tweens::TweenCount(root), 0);
    EXPECT_EQ(tweens::TweenCount(child), 2) << "killing by target leaves the children's tweens";
    EXPECT_EQ(tweens::KillTweensInChildren(root), 4);
    EXPECT_EQ(tweens::TweenCount(grandchild), 0);
    EXPECT_EQ(tweens::TweenCount(other), 2);
    StepFrames(30);
    EXPECT_EQ(completed, 1) << "only the tween of the other object completes";

    tweens::LocalMoveX(child, 5, 0.5f);
    EXPECT_EQ(tweens::KillTweensInChildren(root, true), 1);
    EXPECT_EQ(child.localPosition().x, 5) << "kill with complete puts the child at the end";
}

TEST_F(TweenTest, DestroyedTargetDropsTheTweenWithoutCallbacks) {
    GameObject& go = GameObject::Create("doomed");
    GameObject& owner = GameObject::Create("page");
    Transform& other = NewTransform("other");
    int calls = 0;
    auto count = [&] { ++calls; };
    Tween onTarget = tweens::LocalMoveX(go.transform(), 1, 0.5f).OnComplete(count).OnKill(count);
    // A value tween has no object of its own, so the link ties its lifetime and its callbacks to
    // the page.
    Tween linked =
        tweens::Value(0.0f, 1.0f, 0.5f, [](float) {}).SetLink(&owner).OnComplete(count).OnKill(count);
    StepFrames(5);
    engine::Destroy(&go);
    engine::Destroy(&owner);
    EXPECT_FALSE(onTarget.IsActive()) << "nothing has stepped yet, but the target already tests as none";
    onTarget.Kill(true);  // must not touch the destroyed transform
    StepFrames(60);
    EXPECT_FALSE(onTarget.IsActive());
    EXPECT_FALSE(linked.IsActive());
    EXPECT_EQ(calls, 0) << "callbacks bound to a destroyed object are dropped";
    EXPECT_EQ(tweens::KillTweens(other), 0);
}

TEST_F(TweenTest, ExceptionInOnCompleteIsReportedAndOtherTweensStillStep) {
    std::vector<std::string> reported;
    engine().SetExceptionReporter(
        [&](const std::string& where, const std::exception&) { reported.push_back(where); });
    Transform& a = NewTransform("a");
    Transform& b = NewTransform("b");
    bool secondCompleted = false;
    // OnComplete fails in the same frame in which the other tween ends, so the exception must be
    // caught for each tween; the reporter gets the name of the callback and the exception.
    Tween failing =
        tweens::LocalMoveX(a, 1, 0.25f).OnComplete([] { throw std::runtime_error("sprite missing"); });
    tweens::LocalMoveX(b, 1, 0.25f).OnComplete([&] { secondCompleted = true; });
    StepFrames(15);
    EXPECT_EQ(reported, std::vector<std::string>{"tween OnComplete"});
    ExpectError("sprite missing");
    EXPECT_TRUE(secondCompleted);
    EXPECT_EQ(b.localPosition().x, 1);
    EXPECT_FALSE(failing.IsActive()) << "the failing tween still ends";
}

TEST_F(TweenTest, PauseRestartAndKeptTweens) {
    Transform& t = NewTransform();
    Tween tween = tweens::LocalMoveX(t, 1, 0.25f).SetEase(Ease::Linear).SetAutoKill(false);
    StepFrames(5);
    tween.Pause();
    const float paused = t.localPosition().x;
    StepFrames(30);
    EXPECT_EQ(t.localPosition().x, paused);
    tween.Play();
    // Five frames before the pause and ten after it make up the 15 of the tween; the 30 in between
    // do not count.
    StepFrames(10);
    EXPECT_EQ(t.localPosition().x, 1);
    EXPECT_TRUE(tween.IsActive()) << "without auto-kill a complete tween is kept";
    EXPECT_TRUE(tween.IsComplete());
    EXPECT_FALSE(tween.IsPlaying());

    tween.Restart();
    EXPECT_EQ(t.localPosition().x, 0) << "restart puts the start value back";
    StepFrames(15);
    EXPECT_EQ(t.localPosition().x, 1);
}

TEST_F(TweenTest, RotationModes) {
    Transform& spin = NewTransform("spin");
    Transform& wobble = NewTransform("wobble");
    Transform& looker = NewTransform("looker");
    looker.SetPosition({1, 0, 1});
    // An end of 360 degrees is the same orientation as the start, so a shortest-way rotation would
    // not move at all; this mode turns through the angles instead and stands at 180 half way.
    tweens::LocalRotate(spin, {0, 0, 360}, 0.5f, engine::RotateMode::FastBeyond360).SetEase(Ease::Linear);
    tweens::LocalRotate(wobble, {0, 0, -30}, 0.5f).SetEase(Ease::Linear);
    // From (1, 0, 1) the target lies along (0, 0, -5), so the forward direction has to end as (0,
    // 0, -1).
    tweens::LookAt(looker, {1, 0, -4}, 0.5f);
    StepFrames(15);
    EXPECT_NEAR(spin.localEulerAngles().z, 180, 0.1f) << "beyond 360: a whole turn, half of it by half time";
    EXPECT_NEAR(wobble.localEulerAngles().z, 345, 0.1f) << "fast: the short way to -30 degrees";
    StepFrames(15);
    EXPECT_NEAR(spin.localEulerAngles().z, 0, 0.1f);
    const Vector3 forward = looker.forward();
    EXPECT_NEAR(forward.z, -1, 1e-4f);
}

TEST_F(TweenTest, PunchSwingsAndEndsWhereItStarted) {
    Transform& text = NewTransform("text");
    Transform& shaken = NewTransform("shaken");
    shaken.SetLocalPosition({2, 3, 4});
    float biggest = 1;
    // 0.04 s is only 2.4 frames, so the swing is sampled twice before the tween ends in the third;
    // the peak of more than 1.1 has to show in those samples.
    tweens::PunchScale(text, Vector3(0.2f), 0.04f, 10, 1).OnUpdate([&] {
        biggest = std::max(biggest, text.localScale().x);
    });
    // A pull of 1 upwards from y = 3 has to swing down below 2.5, which only the per-frame minimum
    // shows, since the end is the start again.
    float lowest = 3;
    tweens::PunchPosition(shaken, {0, 1, 0}, 0.5f, 10, 1).OnUpdate([&] {
        lowest = std::min(lowest, shaken.localPosition().y);
    });
    StepFrames(30);
    EXPECT_GT(biggest, 1.1f);
    EXPECT_EQ(text.localScale(), Vector3(1));
    EXPECT_LT(lowest, 2.5f) << "with elasticity 1 it swings back past the start";
    EXPECT_EQ(shaken.localPosition(), Vector3(2, 3, 4));
}

TEST_F(TweenTest, PathGoesThroughEveryPointAtConstantSpeed) {
    Transform& coin = NewTransform("coin");
    Transform& walker = NewTransform("walker");
    const std::vector<Vector3> curve{{1, 2, 0}, {2, 0, 0}, {3, 1, 1}};
    float nearest = 1e9f;
    // The distance is taken once per frame, so the closest sample can miss the waypoint by a
    // little; hence the bound of 0.1 rather than 0.
    tweens::Path(coin, curve, 0.5f).SetEase(Ease::OutSine).OnUpdate([&] {
        nearest = std::min(nearest, glm::length(coin.position() - curve[1]));
    });
    engine::PathOptions straight{engine::PathType::Linear, 1, true};
    // The path begins where the object stands, at the origin, so it has two legs of 3. Constant
    // speed puts the walker at the corner after 15 of 30 frames, and one more is needed before it
    // is on the second leg and turned along it.
    tweens::LocalPath(walker, {{0, 0, 3}, {3, 0, 3}}, 0.5f, straight).SetEase(Ease::Linear);
    StepFrames(15);
    EXPECT_NEAR(walker.localPosition().z, 3, 1e-3f) << "half the length (6) is the corner";
    EXPECT_NEAR(walker.localPosition().x, 0, 1e-3f);
    StepFrames(1);
    EXPECT_NEAR(walker.forward().x, 1, 1e-3f) << "oriented along the second leg";
    StepFrames(14);
    EXPECT_EQ(coin.position(), curve.back());
    EXPECT_LT(nearest, 0.1f) << "a Catmull-Rom path passes through its waypoints";
}

TEST_F(TweenTest, ValueTweensWithGetterSetterAndRelative) {
    engine::Color color{1, 1, 1, 0};
    float width = 10;
    tweens::To([&] { return color; }, [&](const engine::Color& c) { color = c; },
               engine::Color{0, 0, 0, 0.8f}, 0.25f);
    // Relative makes the target an offset from the start value read through the getter: 10 + 5 =
    // 15, and for the toast 100 + 150 = 250. The colour tween has an absolute target.
    tweens::To([&] { return width; }, [&](float w) { width = w; }, 5.0f, 0.25f).SetRelative();
    Transform& toast = NewTransform();
    toast.SetLocalPosition({0, 100, 0});
    tweens::LocalMove(toast, {0, 150, 0}, 0.25f).SetRelative();
    StepFrames(15);
    EXPECT_EQ(color, (engine::Color{0, 0, 0, 0.8f}));
    EXPECT_EQ(width, 15);
    EXPECT_EQ(toast.localPosition(), Vector3(0, 250, 0));
}

}  // namespace
