#include "engine/render/sdl/HoleMask.h"

#include <algorithm>
#include <cmath>

namespace engine::sdl {

namespace {

// Whole pixels, so that the pieces meet without a seam or an overlap.
struct Box {
    int x0, y0, x1, y1;
};

void Fill(Painter& painter, int x0, int y0, int x1, int y1, Color color) {
    if (x1 > x0 && y1 > y0)
        painter.FillRect(static_cast<float>(x0), static_cast<float>(y0), static_cast<float>(x1 - x0),
                         static_cast<float>(y1 - y0), color);
}

// The area outside an upright box, in four bands: above, below, and left and right of it. Returns
// the box as kept inside the area.
Box FillAroundBox(Painter& painter, const SDL_Rect& area, float x0, float y0, float x1, float y1,
                  Color color) {
    const int ax0 = area.x, ay0 = area.y, ax1 = area.x + area.w, ay1 = area.y + area.h;
    auto px = [](float v, int lo, int hi) { return std::clamp(static_cast<int>(std::lround(v)), lo, hi); };
    const Box b{px(x0, ax0, ax1), px(y0, ay0, ay1), px(x1, ax0, ax1), px(y1, ay0, ay1)};
    Fill(painter, ax0, ay0, ax1, b.y0, color);
    Fill(painter, ax0, b.y1, ax1, ay1, color);
    Fill(painter, ax0, b.y0, b.x0, b.y1, color);
    Fill(painter, b.x1, b.y0, ax1, b.y1, color);
    return b;
}

// Inside the box around the circle, row by row: each pixel row darkened left and right of the
// circle's chord through the row's middle.
void FillCircleCorners(Painter& painter, const Box& box, Vector2 c, float r, Color color) {
    for (int y = box.y0; y < box.y1; ++y) {
        const float dy = static_cast<float>(y) + 0.5f - c.y;
        if (std::abs(dy) >= r) {
            Fill(painter, box.x0, y, box.x1, y + 1, color);
            continue;
        }
        const float half = std::sqrt(r * r - dy * dy);
        const int left = std::clamp(static_cast<int>(std::lround(c.x - half)), box.x0, box.x1);
        const int right = std::clamp(static_cast<int>(std::lround(c.x + half)), box.x0, box.x1);
        Fill(painter, box.x0, y, left, y + 1, color);
        Fill(painter, right, y, box.x1, y + 1, color);
    }
}

}  // namespace

void FillAroundHole(Painter& painter, const SDL_Rect& area, const HoleMask& hole, Color color) {
    if (hole.shape == HoleMask::Shape::Rect) {
        const Vector2 h = glm::abs(hole.halfSize);
        FillAroundBox(painter, area, hole.center.x - h.x, hole.center.y - h.y, hole.center.x + h.x,
                      hole.center.y + h.y, color);
        return;
    }
    const float r = std::abs(hole.radius);
    const Box box = FillAroundBox(painter, area, hole.center.x - r, hole.center.y - r, hole.center.x + r,
                                  hole.center.y + r, color);
    if (r > 0) FillCircleCorners(painter, box, hole.center, r, color);
}

}  // namespace engine::sdl
