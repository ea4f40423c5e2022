/*
 * Checks how queued pointer, touch and wheel events turn into the per-frame state that game
 * components read. A test queues events, steps frames, and then compares what a logging component
 * recorded in its Update with the expected sequence. Queued events reach the log only through a
 * step, so the order of queueing and stepping decides the result.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/input/InputSimulator.h"
#include "engine/scene/GameObject.h"
#include "support/EngineFixture.h"

namespace {

using engine::Input;
using engine::TouchPhase;
using engine::Vector2;

// What a game component sees in its Update, one line per frame: touches as "id:phase" and the
// mouse button's down / held / up flags.
struct InputLog : engine::Component {
    std::vector<std::string> frames;
    std::vector<Vector2> deltas;
    void Update() override {
        const Input& in = Input::Get();
        std::string line;
        for (const engine::Touch& t : in.touches())
            line += std::to_string(t.fingerId) + ":" + engine::ToString(t.phase) + " ";
        // Three fixed places, so "DH-" is the frame of a press, "-H-" a held button, "--U" the
        // release and "---" no button activity.
        line += std::string(in.GetMouseButtonDown(0) ? "D" : "-") + (in.GetMouseButton(0) ? "H" : "-") +
                (in.GetMouseButtonUp(0) ? "U" : "-");
        frames.push_back(line);
        // Frames without a touch add nothing here, so an index into deltas matches one into frames
        // only until the first touchless frame.
        if (in.touchCount() > 0) deltas.push_back(in.GetTouch(0).deltaPosition);
    }
};

using Frames = std::vector<std::string>;

class InputFrames : public testing_support::EngineTest {
  protected:
    // The scene owns the component and the fixture keeps just a reference, so the log object must
    // stay alive for the whole test.
    InputFrames() : log(engine::GameObject::Create("log").AddComponent<InputLog>()) {}
    Input& input() { return Input::Get(); }
    InputLog& log;
};

TEST_F(InputFrames, PhasesFollowThePointerFrameByFrame) {
    input().PointerDown({100, 200});
    StepFrames(2);
    input().PointerMove({110, 190});
    StepFrames(1);
    input().PointerMove({110, 190});  // no change: stationary
    StepFrames(1);
    input().PointerUp({120, 190});
    StepFrames(2);
    EXPECT_EQ(log.frames, (Frames{"0:Began DH-", "0:Stationary -H-", "0:Moved -H-", "0:Stationary -H-",
                                  "0:Ended --U", "---"}));
    // Five entries for six frames, as the last has no touch. The release carries its own movement:
    // from x = 110 to 120 gives (10, 0).
    EXPECT_EQ(log.deltas, (std::vector<Vector2>{{0, 0}, {0, 0}, {10, -10}, {0, 0}, {10, 0}}));
    EXPECT_EQ(input().mousePosition(), Vector2(120, 190));
    EXPECT_EQ(input().touchCount(), 0);
    EXPECT_EQ(input().GetTouch(0).fingerId, -1);  // out of range: an empty touch
}

TEST_F(InputFrames, EventsQueuedTogetherAreEachSeenForAFrame) {
    // A quick click within one frame still shows its press, then its release (with the moves).
    input().PointerDown({5, 5});
    input().PointerMove({6, 5});
    input().PointerMove({8, 5});
    input().PointerUp({8, 5});
    input().PointerDown({50, 50});
    // Five events take three frames: the press, the two moves with the release, and the second
    // press. The fourth frame finds the queue empty and the finger resting.
    StepFrames(4);
    EXPECT_EQ(log.frames, (Frames{"0:Began DH-", "0:Ended --U", "0:Began DH-", "0:Stationary -H-"}));
    EXPECT_EQ(log.deltas[1], Vector2(3, 0));  // the moves merged into the release
    EXPECT_EQ(input().queuedEvents(), 0u);
}

TEST_F(InputFrames, WheelHoverSecondFingerAndCancel) {
    input().Wheel({0, 1});
    input().Wheel({0, 2});
    input().PointerMove({30, 40});  // hover: the mouse moves, no touch
    StepFrames(1);
    // Wheel events queued for the same frame add up, 1 + 2 = 3, and the sum is gone one frame
    // later.
    EXPECT_EQ(input().mouseScrollDelta(), Vector2(0, 3));
    EXPECT_EQ(input().mousePosition(), Vector2(30, 40));
    EXPECT_EQ(input().touchCount(), 0);
    StepFrames(1);
    EXPECT_EQ(input().mouseScrollDelta(), Vector2(0, 0));

    input().TouchDown(1, {10, 10});
    StepFrames(1);
    EXPECT_EQ(log.frames.back(), "1:Began ---");  // only finger 0 is the mouse
    input().TouchCancel(1);
    // A cancelled touch is still reported for one frame, hence the second step before the log
    // shows it gone.
    StepFrames(2);
    EXPECT_EQ(log.frames[log.frames.size() - 2], "1:Canceled ---");
    EXPECT_EQ(log.frames.back(), "---");
}

TEST_F(InputFrames, SimulatedGestures) {
    engine::InputSimulator sim;
    // The simulator steps the frames itself, so no StepFrames call follows a gesture.
    sim.Tap({10, 10});
    EXPECT_EQ(log.frames, (Frames{"0:Began DH-", "0:Ended --U"}));

    log.frames.clear();
    log.deltas.clear();
    // Three moves over 300 pixels make 100 each; with the press and the release that is five
    // frames.
    sim.Drag({0, 0}, {300, 0}, 3);
    EXPECT_EQ(log.frames,
              (Frames{"0:Began DH-", "0:Moved -H-", "0:Moved -H-", "0:Moved -H-", "0:Ended --U"}));
    EXPECT_EQ(log.deltas[1], Vector2(100, 0));
    EXPECT_EQ(input().mousePosition(), Vector2(300, 0));

    log.frames.clear();
    const double start = engine().time().unscaledTime;
    sim.Press({5, 5}, 0.5);
    EXPECT_GE(engine().time().unscaledTime - start, 0.5);
    EXPECT_EQ(log.frames.front(), "0:Began DH-");
    EXPECT_EQ(log.frames[log.frames.size() - 2], "0:Stationary -H-");
    EXPECT_EQ(log.frames.back(), "0:Ended --U");

    log.frames.clear();
    std::vector<float> spans;
    struct Span : engine::Component {
        std::vector<float>* out;
        void Update() override {
            const Input& in = Input::Get();
            // A touch in its Ended phase still counts, so the release frame is measured too.
            if (in.touchCount() == 2)
                out->push_back(glm::distance(in.GetTouch(0).position, in.GetTouch(1).position));
        }
    };
    // Update writes through this pointer unchecked, so it must be set before the next frame steps.
    engine::GameObject::Create("span").AddComponent<Span>().out = &spans;
    sim.Pinch({500, 500}, 100, 400, 3);
    // The press shows 100, three moves add (400 - 100) / 3 = 100 each, and the release repeats
    // 400.
    EXPECT_EQ(spans, (std::vector<float>{100, 200, 300, 400, 400}));
    EXPECT_EQ(log.frames.back(), "0:Ended 1:Ended --U");
}

}  // namespace
