/*
 * Reads the screen size from the running engine's service, or the defaults without one; setting it
 * needs a running engine and keeps both sides at least one pixel.
 */
#include "engine/camera/Screen.h"

#include <algorithm>

namespace engine {

int32_t Screen::width() {
    return Engine::HasCurrent() ? Engine::Current().Service<Screen>().width_ : kDefaultWidth;
}

int32_t Screen::height() {
    return Engine::HasCurrent() ? Engine::Current().Service<Screen>().height_ : kDefaultHeight;
}

void Screen::SetResolution(int32_t width, int32_t height) {
    Screen& screen = Engine::Current().Service<Screen>();
    screen.width_ = std::max(1, width);
    screen.height_ = std::max(1, height);
}

}  // namespace engine
