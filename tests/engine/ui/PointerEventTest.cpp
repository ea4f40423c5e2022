/*
 * Feeds presses, moves and touches to the input and checks which objects receive which pointer
 * events and in what order. Recorder components write what reaches them into one shared log, which
 * the fixture empties before each test and the tests compare with a full expected sequence. Input
 * takes effect only when a frame is stepped, so a test queues an event, steps, and then looks at
 * the log, the selection or the state of a button.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventHandlers.h"
#include "engine/ui/UiFixture.h"

namespace {

using engine::GameObject;
using engine::PointerEventData;
using engine::Vector2;

// One list shared by all recorders, so that events of different objects appear in the order they
// happened. It is static and outlives a test, which is why the fixture has to clear it.
std::vector<std::string>& Log() {
    static std::vector<std::string> log;
    return log;
}

// Records the pointer events of its object as "<object>:<event>".
class Recorder : public engine::Component,
                 public engine::IPointerEnterHandler,
                 public engine::IPointerExitHandler,
                 public engine::IPointerDownHandler,
                 public engine::IPointerUpHandler,
                 public engine::IPointerClickHandler {
  public:
    void OnPointerEnter(PointerEventData&) override { Note("enter"); }
    void OnPointerExit(PointerEventData&) override { Note("exit"); }
    void OnPointerDown(PointerEventData&) override { Note("down"); }
    void OnPointerUp(PointerEventData&) override { Note("up"); }
    void OnPointerClick(PointerEventData&) override { Note("click"); }

  protected:
    // The object's name is read when the event arrives, giving entries such as "a:down".
    void Note(const char* what) { Log().push_back(gameObject().name() + ":" + what); }
};

// Kept apart from Recorder because having drag handlers changes what an object receives: past the
// threshold it gets drag events and the release no longer clicks.
class DragRecorder final : public Recorder,
                           public engine::IBeginDragHandler,
                           public engine::IDragHandler,
                           public engine::IEndDragHandler {
  public:
    void OnBeginDrag(PointerEventData&) override { Note("beginDrag"); }
    void OnDrag(PointerEventData& e) override {
        Note("drag");
        lastDelta = e.delta;
    }
    void OnEndDrag(PointerEventData&) override { Note("endDrag"); }
    Vector2 lastDelta{0, 0};
};

class PointerEventTest : public ui_test::UiTest {
  protected:
    PointerEventTest() {
        Log().clear();
        engine::Canvas& canvas = NewCanvas("root");
        a = &NewImage("a", canvas, {200, 200}, {-300, 0}).gameObject();
        b = &NewImage("b", canvas, {200, 200}, {300, 0}).gameObject();
    }
    // The images stand 300 to the left and right of the screen's centre at (540, 960). Being 200
    // wide, a covers x from 140 to 340 and b from 740 to 940.
    static constexpr Vector2 kOnA{240, 960};
    static constexpr Vector2 kOnB{840, 960};
    GameObject* a = nullptr;
    GameObject* b = nullptr;
};

TEST_F(PointerEventTest, ATapGoesDownUpAndClicks) {
    a->AddComponent<Recorder>();
    Tap(kOnA);
    EXPECT_EQ(Log(), (std::vector<std::string>{"a:enter", "a:down", "a:up", "a:click", "a:exit"}));
}

TEST_F(PointerEventTest, ADragBeginsPastTheThresholdAndEndsBeforeTheReleaseWithoutAClick) {
    auto& drag = a->AddComponent<DragRecorder>();
    input().PointerDown(kOnA);
    StepFrames(1);
    MoveTo(kOnA, kOnA + Vector2(0, 6), 1);  // under the 10-pixel threshold
    EXPECT_EQ(Log(), (std::vector<std::string>{"a:enter", "a:down"}));
    // Two steps of 12 pixels reach 18 and then 30 from the press. The first passes the threshold
    // and gives both beginDrag and a drag, the second only a drag, and its delta is the 12 of that
    // step rather than the whole way.
    MoveTo(kOnA + Vector2(0, 6), kOnA + Vector2(0, 30), 2);
    EXPECT_EQ(drag.lastDelta, Vector2(0, 12));
    // The release is still over a, whose edge is 100 from its centre, so it is the drag and not
    // the place of the release that prevents the click.
    input().PointerUp(kOnA + Vector2(0, 30));
    StepFrames(1);
    EXPECT_EQ(Log(), (std::vector<std::string>{"a:enter", "a:down", "a:beginDrag", "a:drag", "a:drag",
                                               "a:endDrag", "a:up", "a:exit"}));
}

TEST_F(PointerEventTest, AReleaseElsewhereGoesUpOnThePressedObjectWithoutAClick) {
    a->AddComponent<Recorder>();
    b->AddComponent<Recorder>();
    input().PointerDown(kOnA);
    StepFrames(1);
    // The steps land at x = 440, 640 and 840. The first is already outside a and the last is
    // inside b, hence one exit and one enter before the release.
    MoveTo(kOnA, kOnB, 3);
    input().PointerUp(kOnB);
    StepFrames(1);
    EXPECT_EQ(Log(), (std::vector<std::string>{"a:enter", "a:down", "a:exit", "b:enter", "a:up", "b:exit"}));

    // A cancelled touch never clicks either.
    Log().clear();
    input().TouchDown(0, kOnA);
    StepFrames(1);
    // The touch ends over the object it pressed, where a normal release would click. The cancel
    // still sends up and exit, so the object isn't left pressed.
    input().TouchCancel(0);
    StepFrames(1);
    EXPECT_EQ(Log(), (std::vector<std::string>{"a:enter", "a:down", "a:up", "a:exit"}));
}

TEST_F(PointerEventTest, HandlersAboveTheHitObjectReceiveWhatItDoesNotHandle) {
    // A click on a child without handlers reaches its parent; enter and exit reach every object the
    // pointer is inside.
    a->AddComponent<Recorder>();
    // The recorder is disabled, so the child is hit but counts as having no handler. The expected
    // log has no "child:" entries for that reason.
    NewImage("child", *a, {50, 50}).gameObject().AddComponent<Recorder>().SetEnabled(false);
    Tap(kOnA);
    EXPECT_EQ(Log(), (std::vector<std::string>{"a:enter", "a:down", "a:up", "a:click", "a:exit"}));
}

TEST_F(PointerEventTest, ThePointerIsOverTheInterfaceOnlyAboveAGraphic) {
    auto& events = engine::EventSystem::Get();
    input().PointerDown(kOnA);
    StepFrames(1);
    EXPECT_TRUE(events.IsPointerOverGameObject(0));
    input().PointerUp(kOnA);
    StepFrames(1);
    EXPECT_TRUE(events.IsPointerOverGameObject(0)) << "the release frame still counts";
    StepFrames(1);
    EXPECT_FALSE(events.IsPointerOverGameObject(0)) << "no touch";

    // This point is far below both images, which cover y from 860 to 1060.
    input().PointerDown({540, 100});
    StepFrames(1);
    EXPECT_FALSE(events.IsPointerOverGameObject(0)) << "empty screen";
    EXPECT_FALSE(events.IsPointerOverGameObject()) << "the mouse stands there too";
    input().PointerUp({540, 100});
    StepFrames(1);
}

TEST_F(PointerEventTest, AMouseNoEventPlacedIsOverNothingUntilOneDoes) {
    auto& events = engine::EventSystem::Get();
    // The image is now centred on (0, 0), so a mouse that merely defaulted to that position would
    // wrongly count as being over it.
    RectOf(*a).anchoredPosition = Vector2(-540, -960);  // over the screen's origin
    StepFrames(2);
    EXPECT_FALSE(events.IsPointerOverGameObject()) << "no mouse was placed";
    input().PointerMove({0, 0});
    StepFrames(1);
    EXPECT_TRUE(events.IsPointerOverGameObject()) << "placed at the origin, over a";
    StepFrames(1);
    EXPECT_TRUE(events.IsPointerOverGameObject()) << "it stays there";
}

TEST_F(PointerEventTest, ButtonsClickWhenInteractableAndTakeTheSelection) {
    auto& button = a->AddComponent<engine::Button>();
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });
    auto& events = engine::EventSystem::Get();

    input().PointerDown(kOnA);
    StepFrames(1);
    EXPECT_EQ(button.currentSelectionState(), engine::SelectionState::Pressed);
    // The state changes with the event, while the tint is read after a rebuild.
    ui().Rebuild();
    EXPECT_EQ(button.targetGraphic->tint(), button.pressedColor) << "the pressed look";
    input().PointerUp(kOnA);
    StepFrames(1);
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(events.currentSelectedGameObject(), a);

    Tap({540, 100});
    EXPECT_EQ(events.currentSelectedGameObject(), nullptr) << "a press elsewhere deselects";

    button.interactable = false;
    Tap(kOnA);
    auto& group = a->AddComponent<engine::CanvasGroup>();
    // The button's own flag is set back before the group's is cleared, so the second tap tests the
    // group alone.
    button.interactable = true;
    group.interactable = false;
    Tap(kOnA);
    EXPECT_EQ(clicks, 1) << "neither a disabled button nor one in a disabled group clicks";
    EXPECT_EQ(button.currentSelectionState(), engine::SelectionState::Disabled);
}

// The button and the recorder sit on the same object, so both handle the same click. The exception
// from the button's listener must keep neither the recorder from its click nor the object from the
// exit that follows.
TEST_F(PointerEventTest, AThrowingHandlerIsReportedAndTheEventsGoOn) {
    auto& button = a->AddComponent<engine::Button>();
    button.onClick.AddListener([] { throw std::runtime_error("broken handler"); });
    a->AddComponent<Recorder>();
    Tap(kOnA);
    // The error has been reported during the tap, and this call states that the test expects it.
    ExpectError("broken handler");
    EXPECT_EQ(Log().back(), "a:exit");
    EXPECT_NE(std::find(Log().begin(), Log().end(), "a:click"), Log().end());
}

}  // namespace
