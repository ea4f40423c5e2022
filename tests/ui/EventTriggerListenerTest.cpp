// The touch relay: pointer events reach its handlers; a press held past half a second is a long
// press, delivered once and swallowing the click.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/InputSimulator.h"
#include "engine/ui/UiFixture.h"
#include "ui/EventTriggerListener.h"

namespace {

using engine::GameObject;
using engine::Vector2;

// The handlers write short "event:object" lines into `events`, so a test can compare the whole
// sequence, including what did not happen. The base fixture supplies the pointer input and the
// clock.
class EventTriggerListenerTest : public ui_test::UiTest {
  protected:
    EventTriggerListenerTest() {
        engine::Canvas& canvas = NewCanvas("root");
        target = &NewImage("panel", canvas, {300, 300}).gameObject();
        // The object has no relay yet, so this first Get creates it; later calls return the same
        // one.
        relay = &EventTriggerListener::Get(*target);
        // Builds one recording handler per event name. It allows for a null object, since a
        // release over empty space reports none.
        const auto note = [this](const char* what) {
            return [this, what](GameObject* o) {
                events.push_back(std::string(what) + ":" + (o ? o->name() : "none"));
            };
        };
        relay->onDown = note("down");
        relay->onUp = note("up");
        relay->onClick = note("click");
        relay->onLongTouch = [this](GameObject* o) {
            events.push_back("long:" + o->name());
            // Stored relative to the press, so the test can check the delay whatever the clock
            // showed at the start.
            longAt = engine::Time::GameTime() - pressedAt;
        };
    }
    // The frame step delivers the press before the time is read, so `pressedAt` is the clock after
    // the relay has seen it.
    void PressDown(Vector2 at) {
        input().PointerDown(at);
        StepFrames(1);
        pressedAt = engine::Time::GameTime();
    }

    static constexpr Vector2 kOn{540, 960};
    // 760 units from kOn, far outside the 300-unit panel.
    static constexpr Vector2 kOff{540, 200};
    GameObject* target = nullptr;
    EventTriggerListener* relay = nullptr;
    std::vector<std::string> events;
    double pressedAt = 0;
    // Negative until a long press arrives, so the check against 0.5 fails if none was delivered.
    double longAt = -1;
};

TEST_F(EventTriggerListenerTest, GetKeepsOneRelayPerObject) {
    EXPECT_EQ(&EventTriggerListener::Get(*target), relay);
}

TEST_F(EventTriggerListenerTest, HeldPressFiresLongTouchOnceAndSwallowsTheClick) {
    PressDown(kOn);
    // 0.6 s passes the half-second mark, so the long press comes while the pointer is still down.
    // The release is still reported; just the click is dropped.
    StepSeconds(0.6);
    input().PointerUp(kOn);
    StepFrames(1);
    EXPECT_EQ(events, (std::vector<std::string>{"down:panel", "long:panel", "up:panel"}));
    EXPECT_NEAR(longAt, 0.5, 0.04);

    // The next press starts afresh: a short tap clicks.
    events.clear();
    StepFrames(2);
    Tap(kOn);
    EXPECT_EQ(events, (std::vector<std::string>{"down:panel", "up:panel", "click:panel"}));
}

TEST_F(EventTriggerListenerTest, LeavingTheObjectBeforeHalfASecondCancelsTheLongPress) {
    PressDown(kOn);
    StepSeconds(0.3);
    MoveTo(kOn, kOff, 2);
    // In total the press lasts more than 0.9 s, so a timer that kept running after the pointer
    // left would have fired by now.
    StepSeconds(0.6);
    input().PointerUp(kOff);
    StepFrames(1);
    // Released away from the panel: nothing is under the pointer.
    EXPECT_EQ(events, (std::vector<std::string>{"down:panel", "up:none"}));
}

TEST_F(EventTriggerListenerTest, DragHandlersReceiveThePointerData) {
    std::vector<Vector2> deltas;
    int begun = 0;
    int ended = 0;
    // These handlers capture locals of the test, so the events they serve have to come before it
    // ends.
    relay->onBeginDrag = [&](engine::PointerEventData&) { ++begun; };
    relay->onDrag = [&](engine::PointerEventData& e) { deltas.push_back(e.delta); };
    relay->onEndDrag = [&](engine::PointerEventData&) { ++ended; };
    relay->onLongTouch = nullptr;  // unset handlers are simply skipped

    PressDown(kOn);
    // 60 units in 3 moves gives 20 per move, the delta expected in the last drag event.
    MoveTo(kOn, kOn + Vector2(0, 60), 3);
    input().PointerUp(kOn + Vector2(0, 60));
    StepFrames(1);
    EXPECT_EQ(begun, 1);
    EXPECT_EQ(ended, 1);
    // Has to be an ASSERT: calling back() on an empty vector would be undefined.
    ASSERT_FALSE(deltas.empty());
    EXPECT_EQ(deltas.back(), Vector2(0, 20));
    EXPECT_EQ(std::count(events.begin(), events.end(), "click:panel"), 0) << "a drag does not click";
}

}  // namespace
