#include <gtest/gtest.h>

#include <SDL.h>
#include <signal.h>

#include <cstdlib>
#include <string_view>

#include "engine/platform/QuitSignals.h"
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
    bool clicked = false;
    bool quitHookRan = false;
    int frame = 0;
    void Update() override {
        ++frame;
        auto& backend = engine::sdl::SdlBackend::Get();
        const engine::Vector2 p = backend.viewport().ToWindow({540, 960}) / backend.target()->PixelRatio();
        SDL_Event e{};
        if (frame == 3 || frame == 6) {
            e.type = frame == 3 ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
            e.button.button = SDL_BUTTON_LEFT;
            e.button.windowID = SDL_GetWindowID(backend.target()->window());
            e.button.x = static_cast<int>(p.x);
            e.button.y = static_cast<int>(p.y);
            SDL_PushEvent(&e);
        }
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
        if (++frame != 3) return;
        SDL_Window* w = engine::sdl::SdlBackend::Get().target()->window();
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

bool DisplayRequired() {
    const char* v = std::getenv("HOSPITAL_REQUIRE_DISPLAY");
    return v && std::string_view(v) == "1";
}

class SdlWindow : public testing_support::EngineTest {};

// Sends the process a SIGTERM in its third frame.
struct SignalSender : engine::Component {
    int frame = 0;
    void Update() override {
        if (++frame == 3) raise(SIGTERM);
    }
};

TEST_F(SdlWindow, OpensTakesAClickAndClosesThroughTheQuitPath) {
    if (!engine::sdl::HasDisplay()) {
        if (DisplayRequired()) FAIL() << "no display under xvfb-run";
        GTEST_SKIP() << "no display (the xvfb ctest runs this)";
    }
    auto& canvasObject = engine::GameObject::Create("Canvas", nullptr, true);
    canvasObject.AddComponent<engine::Canvas>();
    auto& buttonObject = engine::GameObject::Create("Button", &canvasObject.transform(), true);
    buttonObject.rectTransform()->sizeDelta = {400, 200};
    buttonObject.AddComponent<engine::Image>();
    auto& button = buttonObject.AddComponent<engine::Button>();
    auto& user = engine::GameObject::Create("User").AddComponent<SimulatedUser>();
    button.onClick.AddListener([&user] { user.clicked = true; });

    engine::sdl::WindowOptions options;
    options.maxFrames = 300;
    options.vsync = false;
    const int result = engine::sdl::RunWindow(engine(), options);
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
    options.onBack = [&] {
        ++backPresses;
        engine().Post(engine::AppEvent::Quit);
    };
    const int result = engine::sdl::RunWindow(engine(), options);
    if (result != 0 && !DisplayRequired()) GTEST_SKIP() << "the display did not give a window";
    ASSERT_EQ(result, 0);

    const SDL_Rect& u = probe.usable;
    const SDL_Rect& w = probe.window;
    ASSERT_GT(u.w, 0);
    EXPECT_GE(w.x, u.x);
    EXPECT_GE(w.y, u.y);
    EXPECT_LE(w.x + w.w, u.x + u.w) << "the window's right edge is on the screen";
    EXPECT_LE(w.y + w.h, u.y + u.h) << "the window's bottom edge is on the screen";
    EXPECT_EQ(w.w * 16, w.h * 9) << w.w << "x" << w.h << " is portrait 9:16";
    EXPECT_GE(w.h, u.h * 8 / 10) << "the window uses most of the screen's height";
    EXPECT_TRUE(probe.resizable);
    EXPECT_EQ(backPresses, 1);
    EXPECT_LT(probe.frame, 300) << "Esc's handler closed the window through the quit path";
}

// The loop ends at the signal's frame; the caller then quits through the quit path, which saves.
TEST_F(SdlWindow, AQuitSignalEndsTheLoop) {
    if (!engine::sdl::HasDisplay()) {
        if (DisplayRequired()) FAIL() << "no display under xvfb-run";
        GTEST_SKIP() << "no display (the xvfb ctest runs this)";
    }
    engine::QuitSignals::Install();
    auto& sender = engine::GameObject::Create("Sender").AddComponent<SignalSender>();

    engine::sdl::WindowOptions options;
    options.maxFrames = 600;
    options.vsync = false;
    const int result = engine::sdl::RunWindow(engine(), options);
    const int received = engine::QuitSignals::Received();
    engine::QuitSignals::Reset();
    if (result != 0 && !DisplayRequired()) GTEST_SKIP() << "the display did not give a window";
    ASSERT_EQ(result, 0);
    EXPECT_EQ(received, SIGTERM);
    EXPECT_EQ(sender.frame, 3) << "the window went on after the signal";
    EXPECT_FALSE(engine::sdl::SdlBackend::Get().attached()) << "the window is still open";
}

}  // namespace
