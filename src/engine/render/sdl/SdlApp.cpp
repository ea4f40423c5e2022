#include "engine/render/sdl/SdlApp.h"

#include <SDL.h>

#include <cstdlib>
#include <string_view>

#include "engine/base/Log.h"
#include "engine/camera/Screen.h"
#include "engine/platform/QuitSignals.h"
#include "engine/render/sdl/PngWriter.h"
#include "engine/render/sdl/SdlBackend.h"
#include "engine/scene/Engine.h"

namespace engine::sdl {

namespace {

constexpr double kFrameSeconds = 1.0 / 60.0;

bool IsSet(const char* name) {
    const char* value = std::getenv(name);
    return value && *value;
}

bool IsHeadlessDriver(std::string_view driver) {
    return driver == "offscreen" || driver == "dummy";
}

// Holds SDL's video for one scope (counted by SDL, so a window opened inside shares it).
// The usable area of the display a centred window opens on (the first one).
WindowRect UsableArea() {
    SDL_Rect r{0, 0, 0, 0};
    if (SDL_GetDisplayUsableBounds(0, &r) != 0 && SDL_GetDisplayBounds(0, &r) != 0) {
        log::Warning("render: the display's size is unknown ({}); a 540x960 window", SDL_GetError());
        return {0, 0, 540, 960 + 80};
    }
    return {r.x, r.y, r.w, r.h};
}

void ShowPoints(SdlBackend& backend, bool show) {
    if (SceneDrawer* scene = backend.sceneDrawer())
        scene->SetPointView(show ? std::optional(SceneDrawer::InteractionPoints()) : std::nullopt);
}

}  // namespace

bool HasDisplay() {
    if (const char* driver = std::getenv("SDL_VIDEODRIVER"); driver && IsHeadlessDriver(driver)) return false;
    return IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY");
}

Video::Video() : started_(SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
    if (!started_) {
        check_ = {false, std::string("SDL's video does not start: ") + SDL_GetError()};
    } else if (const char* driver = SDL_GetCurrentVideoDriver(); !driver) {
        check_ = {false, "SDL's video has no driver"};
    } else if (IsHeadlessDriver(driver)) {
        check_ = {false, std::string("only SDL's '") + driver + "' video driver answers (no display server)"};
    } else {
        check_ = {true, {}};
    }
}

Video::~Video() {
    if (started_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

int RunWindow(Engine& engine, const WindowOptions& options) {
    const Video video;
    return RunWindow(engine, video, options);
}

int RunWindow(Engine& engine, const Video& video, const WindowOptions& options) {
    if (!video.check().usable) {
        log::Error("render: no window: {}", video.check().problem);
        return 1;
    }
    SdlBackend& backend = engine.Service<SdlBackend>();
    RenderTarget::WindowSettings settings;
    if (options.width > 0 && options.height > 0) {
        settings.width = options.width;
        settings.height = options.height;
    } else {
        const WindowRect fitted = FitWindow(UsableArea(), Screen::kDefaultWidth, Screen::kDefaultHeight);
        settings.x = fitted.x;
        settings.y = fitted.y;
        settings.width = fitted.width;
        settings.height = fitted.height;
    }
    settings.title = options.title;
    settings.vsync = options.vsync;
    if (!backend.AttachWindow(settings)) return 1;
    ShowPoints(backend, options.debugPoints);
    backend.input().SetBackHandler(options.onBack);
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    int64_t frames = 0;
    while (!engine.quitRequested() && !QuitSignals::Requested()) {
        const uint64_t start = SDL_GetPerformanceCounter();
        engine.Step();
        if (options.maxFrames > 0 && ++frames >= options.maxFrames) break;
        const double spent = static_cast<double>(SDL_GetPerformanceCounter() - start) / frequency;
        if (spent < kFrameSeconds) SDL_Delay(static_cast<Uint32>((kFrameSeconds - spent) * 1000.0));
    }
    backend.input().SetBackHandler(nullptr);
    backend.Detach();
    return 0;
}

bool RenderScreenshot(Engine& engine, const std::string& path, const ScreenshotOptions& options) {
    SdlBackend& backend = engine.Service<SdlBackend>();
    if (!backend.AttachOffscreen(options.width, options.height)) return false;
    ShowPoints(backend, options.debugPoints);
    backend.SetDrawing(false);
    for (int64_t i = 1; i < options.frames && !engine.quitRequested(); ++i) {
        engine.Step();
        if (QuitSignals::Requested()) {
            log::Warning("screenshot: stopped by {} before its frame; nothing written",
                         QuitSignals::Name(QuitSignals::Received()));
            return false;
        }
    }
    if (options.frames > 0) {
        backend.SetDrawing(true);
        engine.Step();
    } else {
        backend.Draw();
    }
    backend.SetDrawing(false);
    return PngWriter::Write(path, backend.ReadPixels());
}

}  // namespace engine::sdl
