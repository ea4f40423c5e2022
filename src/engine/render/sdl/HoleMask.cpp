#include "engine/render/sdl/HoleMask.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace engine::sdl {

namespace {

// The area outside an upright box, in four bands: above, below, and left and right of it.
void FillAroundBox(Painter& painter, const SDL_Rect& area, float x0, float y0, float x1, float y1,
                   Color color) {
    const float ax0 = static_cast<float>(area.x), ay0 = static_cast<float>(area.y);
    const float ax1 = ax0 + static_cast<float>(area.w), ay1 = ay0 + static_cast<float>(area.h);
    x0 = std::clamp(x0, ax0, ax1);
    x1 = std::clamp(x1, ax0, ax1);
    y0 = std::clamp(y0, ay0, ay1);
    y1 = std::clamp(y1, ay0, ay1);
    if (y0 > ay0) painter.FillRect(ax0, ay0, ax1 - ax0, y0 - ay0, color);
    if (ay1 > y1) painter.FillRect(ax0, y1, ax1 - ax0, ay1 - y1, color);
    if (y1 > y0) {
        if (x0 > ax0) painter.FillRect(ax0, y0, x0 - ax0, y1 - y0, color);
        if (ax1 > x1) painter.FillRect(x1, y0, ax1 - x1, y1 - y0, color);
    }
}

// Between the circle and the square around it: each arc segment joined to the square's edge along
// the same two rays. The segments start at the square's corners, so no piece crosses a corner.
void FillCircleCorners(Painter& painter, Vector2 c, float r, Color color) {
    const int quarter = std::clamp(static_cast<int>(r / 6.0f), 4, 48);
    const int n = quarter * 4;
    std::vector<Vector2> triangles;
    triangles.reserve(static_cast<size_t>(n) * 6);
    auto onSquare = [&](float angle) {
        const Vector2 d(std::cos(angle), std::sin(angle));
        const float scale = r / std::max(std::abs(d.x), std::abs(d.y));
        return c + d * scale;
    };
    constexpr float kPi = 3.14159265358979f;
    for (int i = 0; i < n; ++i) {
        const float a0 = kPi / 4 + 2 * kPi * static_cast<float>(i) / static_cast<float>(n);
        const float a1 = kPi / 4 + 2 * kPi * static_cast<float>(i + 1) / static_cast<float>(n);
        const Vector2 p0 = c + Vector2(std::cos(a0), std::sin(a0)) * r;
        const Vector2 p1 = c + Vector2(std::cos(a1), std::sin(a1)) * r;
        const Vector2 q0 = onSquare(a0), q1 = onSquare(a1);
        triangles.insert(triangles.end(), {p0, q0, q1, p0, q1, p1});
    }
    painter.FillTriangles(triangles, color);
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
    FillAroundBox(painter, area, hole.center.x - r, hole.center.y - r, hole.center.x + r, hole.center.y + r,
                  color);
    if (r > 0) FillCircleCorners(painter, hole.center, r, color);
}

}  // namespace engine::sdl
