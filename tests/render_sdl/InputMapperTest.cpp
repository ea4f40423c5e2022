/*
 * Feeds hand-made SDL events to the input mapper and checks what the engine then reports as
 * touches, mouse buttons and application events. The small builders fill in an event, Handle takes
 * it, and the fixture's Frame closes the batch and steps the engine, after which the touches can
 * be read. Tests must keep that order, as touches, focus and quitting are checked only after a
 * Frame. The back button is the exception: its handler runs inside Handle.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <stdexcept>

#include "engine/input/Input.h"
#include "engine/render/sdl/InputMapper.h"
#include "engine/scene/GameObject.h"
#include "support/EngineFixture.h"

namespace {

using engine::TouchPhase;
using engine::Vector2;
using engine::sdl::InputMapper;
using engine::sdl::Viewport;

// Coordinates are window pixels counted from the top-left, with y downwards, as SDL reports them.
SDL_Event Button(Uint32 type, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.x = x;
    e.button.y = y;
    return e;
}

// The held-button state stays zero, so a drag has to follow from the press handled earlier.
SDL_Event Motion(int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    return e;
}

// SDL carries the turn twice, as a fraction and as whole notches; the cast cuts 0.5 to 0.
SDL_Event Wheel(float notches, int x, int y) {
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.preciseY = notches;
    e.wheel.y = static_cast<Sint32>(notches);
    e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    e.wheel.mouseX = x;
    e.wheel.mouseY = y;
    return e;
}

SDL_Event WindowEvent(Uint8 what) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = what;
    return e;
}

// SDL sets repeat to non-zero on the key-downs that a held key goes on sending.
SDL_Event Key(SDL_Keycode key, Uint8 repeat = 0) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    e.key.repeat = repeat;
    return e;
}

// Counts only losses of focus; gaining it adds nothing.
struct AppProbe : engine::Component {
    int focusLost = 0;
    int quits = 0;
    void OnApplicationFocus(bool focus) override { focusLost += focus ? 0 : 1; }
    void OnApplicationQuit() override { ++quits; }
};

class InputMapperTest : public testing_support::EngineTest {
  protected:
    // A 540 x 960 window shows the 1080 x 1920 screen at half size; the mapper's frame step runs in
    // the frame, as the backend does it.
    InputMapperTest() { mapper.SetViewport(Viewport::Fit(540, 960, 1080, 1920)); }

    // Call it after the events it should deliver. With no new events it shows what a held or
    // finished touch does next.
    void Frame() {
        mapper.EndOfEvents();
        StepFrames(1);
    }
    engine::Input& input() { return engine::Input::Get(); }
    // Needs two touches present. Fingers that have just lifted still count, for their Ended frame.
    float FingerDistance() {
        return glm::length(input().GetTouch(1).position - input().GetTouch(0).position);
    }

    InputMapper mapper;
};

TEST_F(InputMapperTest, TheLeftButtonIsTouchZeroOnTheGameScreen) {
    // The expected position is that of the pixel's centre at two screen pixels each: 270.5 * 2 =
    // 541, and 1920 - 480.5 * 2 = 959.
    mapper.Handle(Button(SDL_MOUSEBUTTONDOWN, 270, 480));
    Frame();
    ASSERT_EQ(input().touchCount(), 1);
    EXPECT_EQ(input().GetTouch(0).phase, TouchPhase::Began);
    // Window pixel (270, 480) from the top-left is screen pixel (541, 959) from the bottom-left.
    EXPECT_NEAR(input().GetTouch(0).position.x, 541, 0.01);
    EXPECT_NEAR(input().GetTouch(0).position.y, 959, 0.01);
    EXPECT_TRUE(input().GetMouseButtonDown(0));

    mapper.Handle(Motion(300, 400));
    Frame();
    EXPECT_EQ(input().GetTouch(0).phase, TouchPhase::Moved);
    EXPECT_NEAR(input().GetTouch(0).position.x, 601, 0.01);
    EXPECT_NEAR(input().GetTouch(0).position.y, 1119, 0.01);

    Frame();  // held still: a long press goes on
    EXPECT_EQ(input().GetTouch(0).phase, TouchPhase::Stationary);
    EXPECT_TRUE(input().GetMouseButton(0));

    // The lifted touch is still listed for one frame as Ended and is gone in the next.
    mapper.Handle(Button(SDL_MOUSEBUTTONUP, 300, 400));
    Frame();
    EXPECT_EQ(input().GetTouch(0).phase, TouchPhase::Ended);
    EXPECT_TRUE(input().GetMouseButtonUp(0));
    Frame();
    EXPECT_EQ(input().touchCount(), 0);
}

TEST_F(InputMapperTest, APressInTheBarsIsIgnoredAndADragStopsAtTheScreensEdge) {
    // The height sets the scale, 960 / 1920 = 0.5, so the screen is 540 wide and covers window x
    // 130 to 670.
    mapper.SetViewport(Viewport::Fit(800, 960, 1080, 1920));  // bars 130 pixels wide left and right
    mapper.Handle(Button(SDL_MOUSEBUTTONDOWN, 50, 480));
    Frame();
    EXPECT_EQ(input().touchCount(), 0);
    // Ends the ignored press, so that the next one starts with no button down.
    mapper.Handle(Button(SDL_MOUSEBUTTONUP, 50, 480));

    mapper.Handle(Button(SDL_MOUSEBUTTONDOWN, 400, 480));
    Frame();
    ASSERT_EQ(input().touchCount(), 1);
    // Unclamped, this would be (5.5 - 130) * 2 = -249 on the screen.
    mapper.Handle(Motion(5, 480));
    Frame();
    EXPECT_NEAR(input().GetTouch(0).position.x, 0, 0.01) << "held at the screen's left edge";
}

TEST_F(InputMapperTest, TheWheelIsAPinchAroundThePointer) {
    struct Case {
        float notches;
        bool apart;
    };
    for (const Case c : {Case{2, true}, Case{-2, false}}) {
        mapper.Handle(Wheel(c.notches, 270, 480));
        Frame();
        ASSERT_EQ(input().touchCount(), 2);
        EXPECT_EQ(input().GetTouch(0).phase, TouchPhase::Began);
        EXPECT_EQ(input().GetTouch(1).phase, TouchPhase::Began);
        const Vector2 center = (input().GetTouch(0).position + input().GetTouch(1).position) * 0.5f;
        EXPECT_NEAR(center.x, 541, 0.01);
        EXPECT_NEAR(center.y, 959, 0.01);
        const float start = FingerDistance();
        EXPECT_FLOAT_EQ(start, InputMapper::kPinchStartDistance);

        Frame();
        EXPECT_EQ(input().GetTouch(0).phase, TouchPhase::Moved);
        EXPECT_EQ(input().GetTouch(1).phase, TouchPhase::Moved);
        // Compared as two truth values, so one line checks both directions: apart for 2 notches,
        // not apart for -2.
        EXPECT_EQ(FingerDistance() > start, c.apart);
        int frames = 0;
        // The limit of 60 frames turns a pinch that never ends into a failed check instead of an
        // endless loop.
        while (input().touchCount() > 0 && input().GetTouch(0).phase != TouchPhase::Ended && frames < 60) {
            Frame();
            ++frames;
        }
        ASSERT_EQ(input().touchCount(), 2) << "both fingers lift together";
        EXPECT_EQ(input().GetTouch(1).phase, TouchPhase::Ended);
        // The factor applies once per notch, so -2 notches shrink the distance by as much as 2
        // widen it.
        const float expected = start * std::pow(InputMapper::kPinchFactorPerNotch, c.notches);
        EXPECT_NEAR(FingerDistance(), expected, 0.01);
        Frame();
        EXPECT_EQ(input().touchCount(), 0);
        EXPECT_FALSE(mapper.pinching());
    }
}

TEST_F(InputMapperTest, FocusAndCloseAreApplicationEvents) {
    auto& probe = engine::GameObject::Create("probe").AddComponent<AppProbe>();
    mapper.Handle(Button(SDL_MOUSEBUTTONDOWN, 270, 480));
    Frame();
    mapper.Handle(WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST));
    Frame();
    EXPECT_EQ(probe.focusLost, 1);
    EXPECT_EQ(input().GetTouch(0).phase, TouchPhase::Canceled) << "a press cannot outlive the focus";

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    // Handling the event alone must not quit: the request shows only after the next frame, in
    // which components get their quit call.
    mapper.Handle(quit);
    EXPECT_FALSE(engine().quitRequested());
    Frame();
    EXPECT_EQ(probe.quits, 1);
    EXPECT_TRUE(engine().quitRequested());
}

TEST_F(InputMapperTest, EscAndTheBackKeyPressTheBackButtonOncePerPress) {
    int presses = 0;
    // Captures a local by reference while the mapper outlives the test body, so this handler must
    // be replaced before the end, as happens below.
    mapper.SetBackHandler([&presses] { ++presses; });
    struct Case {
        SDL_Event event;
        int presses;
        const char* what;
    };
    const Case cases[] = {
        {Key(SDLK_ESCAPE), 1, "Esc"},
        {Key(SDLK_ESCAPE, 1), 0, "a held Esc repeating"},
        {Key(SDLK_AC_BACK), 1, "the back key"},
        {Key(SDLK_BACKSPACE), 0, "another key"},
    };
    for (const Case& c : cases) {
        presses = 0;
        mapper.Handle(c.event);
        EXPECT_EQ(presses, c.presses) << c.what;
    }

    mapper.SetBackHandler([] { throw std::runtime_error("page gone"); });
    mapper.Handle(Key(SDLK_ESCAPE));
    ExpectError("page gone");  // caught at the boundary: the window goes on
    mapper.SetBackHandler(nullptr);
    // With the handler cleared, Esc must pass without a call.
    mapper.Handle(Key(SDLK_ESCAPE));
}

}  // namespace
