#pragma once
// Running the game in a window, and screenshots. A window run steps the engine about 60 times a
// second until the window is closed (the game's quit hooks run through the application's quit
// event), the frame limit is reached or a quit signal arrives (the caller then quits). Unless a size
// is given, the window is the largest portrait window of the screen's shape that fits the usable
// area of the display it opens on. A screenshot steps the
// engine and draws the last frame into an offscreen surface with the software renderer, with or without a
// display, and writes a PNG.

#include <cstdint>
#include <functional>
#include <string>

namespace engine {
class Engine;
}

namespace engine::sdl {

struct WindowOptions {
    int32_t width = 0;  // inner size; 0 (either side): fitted to the display
    int32_t height = 0;
    std::string title = "Hospital";
    int64_t maxFrames = 0;  // 0: until the window is closed
    bool vsync = true;
    bool debugPoints = false;  // the plan shows the interaction points
    // The player pressed Esc (or a back key); run under the engine's guard.
    std::function<void()> onBack;
};

// Whether SDL's video answers with a driver that shows windows; otherwise why not.
struct VideoCheck {
    bool usable = false;
    std::string problem;
};

struct ScreenshotOptions {
    int64_t frames = 5;  // frames stepped; the last one is drawn (0: the current state)
    int32_t width = 1080;
    int32_t height = 1920;
    bool debugPoints = false;  // the plan shows the interaction points
};

// Whether a window can be shown: an X11 or Wayland display is set and SDL is not asked for its
// offscreen or dummy video driver.
bool HasDisplay();
// SDL's video, started for as long as the object lives, and which driver answered: a display
// variable whose server is not there makes SDL fall back to its offscreen driver, where a window
// is never seen. Started once, it is checked once and the window run uses it as it is.
class Video {
  public:
    Video();
    ~Video();
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;

    const VideoCheck& check() const { return check_; }

  private:
    bool started_ = false;
    VideoCheck check_;
};
// 0 after the window was closed or the frames ran; 1 when no window could be opened (logged).
int RunWindow(Engine& engine, const Video& video, const WindowOptions& options = {});
// As above, with the video started for the run.
int RunWindow(Engine& engine, const WindowOptions& options = {});
// False (logged) when the picture could not be made or written, or a quit signal stopped the
// frames before it.
bool RenderScreenshot(Engine& engine, const std::string& path, const ScreenshotOptions& options = {});

}  // namespace engine::sdl
