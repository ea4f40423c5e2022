/*
 * Runs the engine in a real SDL window and steers it from inside: components placed in the scene
 * count frames in Update and push events or raise a signal, and the window's own loop turns these
 * into clicks, key presses or an end. Each test builds its scene first, then calls RunWindow,
 * which returns when the loop has ended, and only then checks what the components recorded. The
 * frame limit ends a run whose script gets stuck, and the checks afterwards tell that case from a
 * proper close. Without a display the tests skip, unless HOSPITAL_REQUIRE_DISPLAY is 1, which
 * makes them fail instead.
 */
#include <gtest/gtest.h>

#include <SDL.h>
#include <signal.h>

#include <cstdlib>
#include <string_view>
#include <vector>

#include "engine/platform/Platform.h"
#include "engine/platform/QuitSignals.h"
#include "engine/render/sdl/AdOverlay.h"
#include "engine/render/sdl/SdlApp.h"
#include "engine/render/sdl/SdlBackend.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "support/EngineFixture.h"

namespace {

// Plays the user: presses the middle of the window a few frames in, releases it, and closes the
// window once the button has been clicked. Events go through SDL's own queue, as a real click does.
struct SimulatedUser : engine::Component {
    // Set by the listener that the test adds to the button, not by this component.
    bool clicked = false;
    bool quitHookRan = false;
    int frame = 0;
    void Update() override {
        ++frame;
        auto& backend = engine::sdl::SdlBackend::Get();
        // The viewport answers in pixels, while SDL mouse events carry window coordinates, so the
        // point is divided by the pixel ratio. With a ratio of 2, pixel 400 becomes coordinate
        // 200.
        const engine::Vector2 p = backend.viewport().ToWindow({540, 960}) / backend.target()->PixelRatio();
        SDL_Event e{};
        // Press and release lie three frames apart, so the button is seen held down before it is
        // let go.
        if (frame == 3 || frame == 6) {
            e.type = frame == 3 ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.windowID = SDL_GetWindowID(backend.target()->window());
            e.button.x = static_cast<int>(p.x);
            e.button.y = static_cast<int>(p.y);
            SDL_PushEvent(&e);
        }
        // Tested in frame 9 alone. If the click has not arrived by then, no quit is sent, the run
        // goes on to its frame limit and the test's check on the frame count fails.
        if (clicked && frame == 9) {
            e.type = SDL_QUIT;
            SDL_PushEvent(&e);
        }
    }
    void OnApplicationQuit() override { quitHookRan = true; }
};

// Reads the window and the display from inside the running window, then presses Esc.
struct WindowProbe : engine::Component {
    SDL_Rect usable{0, 0, 0, 0};
    SDL_Rect window{0, 0, 0, 0};
    bool resizable = false;
    int frame = 0;
    void Update() override {
        // The counter goes on after the probe has done its work in frame 3, because the test
        // compares it with the frame limit to see that Esc ended the run.
        if (++frame != 3) return;
        SDL_Window* w = engine::sdl::SdlBackend::Get().target()->window();
        // Asks about the display the window is really on, which need not be the first one. The
        // usable area leaves out the space of panels and docks.
        SDL_GetDisplayUsableBounds(SDL_GetWindowDisplayIndex(w), &usable);
        SDL_GetWindowPosition(w, &window.x, &window.y);
        SDL_GetWindowSize(w, &window.w, &window.h);
        resizable = (SDL_GetWindowFlags(w) & SDL_WINDOW_RESIZABLE) != 0;
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.windowID = SDL_GetWindowID(w);
        e.key.keysym.sym = SDLK_ESCAPE;
        e.key.keysym.scancode = SDL_SCANCODE_ESCAPE;
        SDL_PushEvent(&e);
    }
};

// Pushes a left press or release at a screen point through SDL's own queue.
void PushMouse(Uint32 type, engine::Vector2 screen) {
    // Both the viewport and the pixel ratio are read at each call, so the point fits the window as
    // it is now.
    auto& backend = engine::sdl::SdlBackend::Get();
    const engine::Vector2 p = backend.viewport().ToWindow(screen) / backend.target()->PixelRatio();
    SDL_Event e{};
    e.type = type;
    e.button.button = SDL_BUTTON_LEFT;
    e.button.windowID = SDL_GetWindowID(backend.target()->window());
    e.button.x = static_cast<int>(p.x);
    e.button.y = static_cast<int>(p.y);
    // SDL copies the event into its queue, so a local variable is enough.
    SDL_PushEvent(&e);
}

// Watches two rewarded videos in the window: the first, half a second long, to its end while
// clicking the game's button beneath it; the second closed early with the close button. Then it
// clicks the button with no video up, and closes the window.
struct AdViewer : engine::Component {
    static constexpr const char* kUnit = "rewarded-unit";
    static constexpr engine::Vector2 kMiddle{540, 960};
    // The step that Update's switch is waiting at. It only goes up, one at a time through Next,
    // and 12 means that the last step is done.
    int stage = 0;
    // Index into heard for the events that arrive now; the callbacks read it at the time of the
    // event, not when they subscribe.
    int video = 0;
    int frame = 0;
    // Frame of the latest press or release; the release steps count their waiting time from it.
    int pressFrame = 0;
    bool buttonClicked = false;
    // Kept apart from buttonClicked, which is set by a click at any time and would not tell when
    // it happened.
    bool clickedDuringVideo = false;
    std::vector<engine::AdsSdkEvent> heard[2];
    std::vector<engine::Subscription> subscriptions;

    void Update() override {
        ++frame;
        engine::AdsBackend& ads = engine::Platform::Get().ads();
        // Read once per frame, before any step acts, so a step that shows a video is followed by
        // one that sees it in a later frame.
        const bool shown = ads.Showing().has_value();
        using E = engine::AdsSdkEvent;
        // At most one step is taken per frame. A step whose condition does not hold leaves the
        // stage alone and is tried again in the next frame.
        switch (stage) {
            case 0:
                // Subscribed before the ads are initialised and any video is requested, so the
                // first event cannot be missed.
                for (E type : {E::RewardedVideoShown, E::RewardedVideoReceivedReward, E::RewardedVideoClosed})
                    subscriptions.push_back(ads.Subscribe(
                        type, [this](const engine::AdsEvent& e) { heard[video].push_back(e.type); }));
                ads.Initialize({kUnit, false, {}});
                Next();
                break;
            case 1:
                if (ads.IsInitialized()) Request(ads, 0.5f);
                break;
            case 2:
                if (ads.IsRewardedVideoReady(kUnit)) Show(ads);
                break;
            case 3:  // the first video: a click on the game beneath it
                if (shown) Press(SDL_MOUSEBUTTONDOWN, kMiddle);
                break;
            case 4:
                // Holds the button for three frames: pressed in frame 20, it is released in frame
                // 23 at the earliest.
                if (frame >= pressFrame + 3) Press(SDL_MOUSEBUTTONUP, kMiddle);
                break;
            case 5:
                // Copied in every frame of the wait, before the check on the video, so the last
                // copy is made in the first frame with no video up and also catches a click that
                // took effect late.
                clickedDuringVideo = buttonClicked;
                if (!shown) {
                    // Must change before the second request, so that the second video's events
                    // land in heard[1].
                    video = 1;
                    // Thirty seconds is far more than the next steps need, so the video is still
                    // running when its close button is pressed.
                    Request(ads, 30);
                }
                break;
            case 6:
                if (ads.IsRewardedVideoReady(kUnit)) Show(ads);
                break;
            case 7:  // the second video: closed with its button
                // The order of the conditions matters: Showing() holds a value only while a video
                // is up, so shown guards the access. The wait of 0.2 seconds lets the video run a
                // little before it is closed.
                if (shown && ads.Showing()->elapsedSeconds > 0.2f) Press(SDL_MOUSEBUTTONDOWN, CloseButton());
                break;
            case 8:
                if (frame >= pressFrame + 2) Press(SDL_MOUSEBUTTONUP, CloseButton());
                break;
            case 9:  // no video: the click reaches the game
                // The same point as in the first click, so the only difference is that no video
                // lies above the button.
                if (!shown) Press(SDL_MOUSEBUTTONDOWN, kMiddle);
                break;
            case 10:
                if (frame >= pressFrame + 3) Press(SDL_MOUSEBUTTONUP, kMiddle);
                break;
            case 11:
                // Moving on right after the push makes sure the quit event is sent once; later
                // frames fall into the default case.
                if (buttonClicked) {
                    SDL_Event e{};
                    e.type = SDL_QUIT;
                    SDL_PushEvent(&e);
                    Next();
                }
                break;
            default:
                break;
        }
    }
    void Next() { ++stage; }
    void Request(engine::AdsBackend& ads, float seconds) {
        engine::RewardedScript script;
        // The script is set before the request, so that the requested video gets this length.
        script.videoSeconds = seconds;
        ads.SetRewardedScript(script);
        ads.RequestRewardedVideo(kUnit);
        Next();
    }
    void Show(engine::AdsBackend& ads) {
        ads.ShowRewardedVideo(kUnit);
        Next();
    }
    void Press(Uint32 type, engine::Vector2 screen) {
        PushMouse(type, screen);
        pressFrame = frame;
        Next();
    }
    // Worked out from the current viewport at each use, for press and release alike, so it follows
    // the window's size.
    static engine::Vector2 CloseButton() {
        return engine::sdl::AdOverlay::CloseButtonCenter(engine::sdl::SdlBackend::Get().viewport());
    }
};

bool DisplayRequired() {
    // Only the exact value 1 counts. With the variable unset, or set to "true", a missing display
    // leads to a skip.
    const char* v = std::getenv("HOSPITAL_REQUIRE_DISPLAY");
    return v && std::string_view(v) == "1";
}

class SdlWindow : public testing_support::EngineTest {
  protected:
    // A button of that size in the middle of a canvas of its own.
    static engine::Button& AddButton(engine::Vector2 size) {
        auto& canvasObject = engine::GameObject::Create("Canvas", nullptr, true);
        canvasObject.AddComponent<engine::Canvas>();
        auto& buttonObject = engine::GameObject::Create("Button", &canvasObject.transform(), true);
        buttonObject.rectTransform()->sizeDelta = size;
        buttonObject.AddComponent<engine::Image>();
        return buttonObject.AddComponent<engine::Button>();
    }
    // Runs the window for at most that many frames, without vsync.
    int RunFrames(int64_t maxFrames) {
        // With the frame limit a script that never closes the window still ends, and its test
        // fails instead of hanging.
        engine::sdl::WindowOptions options;
        options.maxFrames = maxFrames;
        options.vsync = false;
        return engine::sdl::RunWindow(engine(), options);
    }
};

// Sends the process a SIGTERM in its third frame.
struct SignalSender : engine::Component {
    int frame = 0;
    void Update() override {
        // raise returns only after the signal's handler has run, so the signal is already noted
        // when this frame goes on.
        if (++frame == 3) raise(SIGTERM);
    }
};

TEST_F(SdlWindow, OpensTakesAClickAndClosesThroughTheQuitPath) {
    if (!engine::sdl::HasDisplay()) {
        if (DisplayRequired()) FAIL() << "no display under xvfb-run";
        GTEST_SKIP() << "no display (the xvfb ctest runs this)";
    }
    engine::Button& button = AddButton({400, 200});
    auto& user = engine::GameObject::Create("User").AddComponent<SimulatedUser>();
    button.onClick.AddListener([&user] { user.clicked = true; });

    const int result = RunFrames(300);
    // A display may be announced and still refuse a window. That is a skip on a developer's
    // machine, but a failure where a display is required.
    if (result != 0 && !DisplayRequired()) GTEST_SKIP() << "the display did not give a window";
    ASSERT_EQ(result, 0);
    EXPECT_TRUE(user.clicked) << "the simulated click reached the button";
    EXPECT_TRUE(user.quitHookRan) << "closing ran the quit hooks";
    EXPECT_TRUE(engine().quitRequested());
    EXPECT_LT(user.frame, 300) << "the window closed before the frame limit";
    EXPECT_FALSE(engine::sdl::SdlBackend::Get().attached()) << "the window is gone";
}

TEST_F(SdlWindow, FitsTheDisplaysUsableAreaInPortraitAndEscReachesTheBackButton) {
    if (!engine::sdl::HasDisplay()) {
        if (DisplayRequired()) FAIL() << "no display under xvfb-run";
        GTEST_SKIP() << "no display (the xvfb ctest runs this)";
    }
    auto& probe = engine::GameObject::Create("Probe").AddComponent<WindowProbe>();
    engine::sdl::WindowOptions options;
    options.maxFrames = 300;
    options.vsync = false;
    int backPresses = 0;
    // The handler stands in for the game's back button: it posts Quit, so the run ends early only
    // if Esc gets this far.
    options.onBack = [&] {
        ++backPresses;
        engine().Post(engine::AppEvent::Quit);
    };
    const int result = engine::sdl::RunWindow(engine(), options);
    if (result != 0 && !DisplayRequired()) GTEST_SKIP() << "the display did not give a window";
    ASSERT_EQ(result, 0);

    const SDL_Rect& u = probe.usable;
    const SDL_Rect& w = probe.window;
    // Stops here if the probe never ran or got no area, since comparing against an empty rectangle
    // would mean nothing.
    ASSERT_GT(u.w, 0);
    EXPECT_GE(w.x, u.x);
    EXPECT_GE(w.y, u.y);
    EXPECT_LE(w.x + w.w, u.x + u.w) << "the window's right edge is on the screen";
    EXPECT_LE(w.y + w.h, u.y + u.h) << "the window's bottom edge is on the screen";
    EXPECT_EQ(w.w * 16, w.h * 9) << w.w << "x" << w.h << " is portrait 9:16";
    // A lower bound that leaves room for a title bar and rounding: with 800 usable, at least 640
    // is asked for.
    EXPECT_GE(w.h, u.h * 8 / 10) << "the window uses most of the screen's height";
    EXPECT_TRUE(probe.resizable);
    EXPECT_EQ(backPresses, 1);
    EXPECT_LT(probe.frame, 300) << "Esc's handler closed the window through the quit path";
}

TEST_F(SdlWindow, ARewardedVideoCoversTheGameRunsToItsRewardOrIsClosedEarlyWithTheMouse) {
    if (!engine::sdl::HasDisplay()) {
        if (DisplayRequired()) FAIL() << "no display under xvfb-run";
        GTEST_SKIP() << "no display (the xvfb ctest runs this)";
    }
    // The button is as large as the whole 1080 by 1920 screen, so a click in the middle would hit
    // it if the video did not keep it away.
    engine::Button& button = AddButton({1080, 1920});
    auto& viewer = engine::GameObject::Create("Viewer").AddComponent<AdViewer>();
    button.onClick.AddListener([&viewer] { viewer.buttonClicked = true; });

    const int result = RunFrames(900);
    if (result != 0 && !DisplayRequired()) GTEST_SKIP() << "the display did not give a window";
    ASSERT_EQ(result, 0);
    using E = engine::AdsSdkEvent;
    // Checked first because a lower number names the step that never finished, which explains the
    // failures that would follow.
    EXPECT_EQ(viewer.stage, 12) << "the viewer got stuck";
    // Compares the whole list, so a missing, repeated or misplaced event fails as well.
    EXPECT_EQ(viewer.heard[0],
              (std::vector<E>{E::RewardedVideoShown, E::RewardedVideoReceivedReward, E::RewardedVideoClosed}))
        << "watched to its end";
    EXPECT_EQ(viewer.heard[1], (std::vector<E>{E::RewardedVideoShown, E::RewardedVideoClosed}))
        << "closed early: no reward";
    EXPECT_FALSE(viewer.clickedDuringVideo) << "the click on the video did not reach the game";
    EXPECT_TRUE(viewer.buttonClicked) << "with no video up, the same click does";
}

// The loop ends at the signal's frame; the caller then quits through the quit path, which saves.
TEST_F(SdlWindow, AQuitSignalEndsTheLoop) {
    if (!engine::sdl::HasDisplay()) {
        if (DisplayRequired()) FAIL() << "no display under xvfb-run";
        GTEST_SKIP() << "no display (the xvfb ctest runs this)";
    }
    // Installed before the loop starts; without a handler SIGTERM would end the test process
    // itself.
    engine::QuitSignals::Install();
    auto& sender = engine::GameObject::Create("Sender").AddComponent<SignalSender>();

    engine::sdl::WindowOptions options;
    options.maxFrames = 600;
    options.vsync = false;
    const int result = engine::sdl::RunWindow(engine(), options);
    // The signal is read and then cleared before any skip or failed assertion can leave the test,
    // so it does not carry over to a later window.
    const int received = engine::QuitSignals::Received();
    engine::QuitSignals::Reset();
    if (result != 0 && !DisplayRequired()) GTEST_SKIP() << "the display did not give a window";
    ASSERT_EQ(result, 0);
    EXPECT_EQ(received, SIGTERM);
    // The signal came in frame 3, so a count of 4 would mean that the loop ran one more update
    // after it.
    EXPECT_EQ(sender.frame, 3) << "the window went on after the signal";
    EXPECT_FALSE(engine::sdl::SdlBackend::Get().attached()) << "the window is still open";
}

}  // namespace
