#include "engine/render/sdl/SdlApp.h"

#include <SDL.h>

#include <cstdlib>
#include <string_view>

#include "engine/base/Log.h"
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

}  // namespace

bool HasDisplay() {
    if (const char* driver = std::getenv("SDL_VIDEODRIVER")) {
        const std::string_view d(driver);
        if (d == "offscreen" || d == "dummy") return false;
    }
    return IsSet("DISPLAY") || IsSet("WAYLAND_DISPLAY");
}

int RunWindow(Engine& engine, const WindowOptions& options) {
    SdlBackend& backend = engine.Service<SdlBackend>();
    RenderTarget::WindowSettings settings;
    settings.width = options.width;
    settings.height = options.height;
    settings.title = options.title;
    settings.vsync = options.vsync;
    if (!backend.AttachWindow(settings)) return 1;
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    int64_t frames = 0;
    while (!engine.quitRequested() && !QuitSignals::Requested()) {
        const uint64_t start = SDL_GetPerformanceCounter();
        engine.Step();
        if (options.maxFrames > 0 && ++frames >= options.maxFrames) break;
        const double spent = static_cast<double>(SDL_GetPerformanceCounter() - start) / frequency;
        if (spent < kFrameSeconds) SDL_Delay(static_cast<Uint32>((kFrameSeconds - spent) * 1000.0));
    }
    backend.Detach();
    return 0;
}

bool RenderScreenshot(Engine& engine, const std::string& path, const ScreenshotOptions& options) {
    SdlBackend& backend = engine.Service<SdlBackend>();
    if (!backend.AttachOffscreen(options.width, options.height)) return false;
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
