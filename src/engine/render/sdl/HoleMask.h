#pragma once
// A darkened area with one clear hole, a rectangle or a circle (a tutorial's highlight): the area
// outside the hole is filled once, in pieces that never overlap, so a translucent colour darkens
// evenly. Window pixels throughout.

#include <SDL.h>

#include "engine/base/Math.h"
#include "engine/render/sdl/Painter.h"

namespace engine::sdl {

struct HoleMask {
    enum class Shape { Rect, Circle };
    Shape shape = Shape::Rect;
    Vector2 center{0, 0};
    Vector2 halfSize{0, 0};  // a rectangle's
    float radius = 0;        // a circle's
};

// Fills `area` but the hole with `color`; a hole of no size leaves the whole area darkened.
void FillAroundHole(Painter& painter, const SDL_Rect& area, const HoleMask& hole, Color color);

}  // namespace engine::sdl
