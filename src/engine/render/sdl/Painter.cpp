/*
 * Draws shapes by setting the colour and blend mode in Use, then either filling a rectangle or
 * collecting triangles in vertices_ that Flush sends as one batch and empties. Small filled
 * circles are copied from a cache of disc textures instead. blendMode_ mirrors the renderer's draw
 * blend mode, so code that changes that mode directly on the renderer would make Use skip a switch
 * it needs. The vertex and point buffers are members so that their memory is reused from shape to
 * shape.
 */
#include "engine/render/sdl/Painter.h"

#include <algorithm>
#include <cmath>

namespace engine::sdl {

namespace {

// Clamping comes first, as a value above 1 would otherwise wrap around in eight bits; 0.5 becomes
// 128.
Uint8 Channel(float v) {
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}

}  // namespace

Painter::Painter(SDL_Renderer* renderer) : renderer_(renderer) {
    // Brings the renderer in line with the initial blendMode_, which Use compares against.
    SDL_SetRenderDrawBlendMode(renderer_, blendMode_);
}

// Destroying an SDL renderer frees its textures too, so the painter must go before its renderer,
// or the cached pointers would dangle here.
Painter::~Painter() {
    ClearDiscs();
}

void Painter::ClearDiscs() {
    for (auto& [key, texture] : discs_)
        if (texture) SDL_DestroyTexture(texture);
    discs_.clear();
}

SDL_Texture* Painter::Disc(int diameter, SDL_Color c) {
    // The diameter fills the upper 32 bits and the colour the lower ones: 10 pixels in opaque red
    // is 0x0000000AFF0000FF. Alpha is part of the key, so each opacity of a colour gets its own
    // texture.
    const uint64_t key = (static_cast<uint64_t>(diameter) << 32) | (static_cast<uint64_t>(c.r) << 24) |
                         (static_cast<uint64_t>(c.g) << 16) | (static_cast<uint64_t>(c.b) << 8) | c.a;
    if (auto it = discs_.find(key); it != discs_.end()) return it->second;
    // A full cache is emptied as a whole, which destroys textures returned earlier; a disc must
    // therefore be drawn before the next one is requested.
    if (discs_.size() >= kMaxDiscs) ClearDiscs();
    std::vector<Uint32> pixels(static_cast<size_t>(diameter * diameter));
    const float r = static_cast<float>(diameter) * 0.5f;
    const Uint32 rgb = (static_cast<Uint32>(c.r) << 16) | (static_cast<Uint32>(c.g) << 8) | c.b;
    for (int y = 0; y < diameter; ++y)
        for (int x = 0; x < diameter; ++x) {
            const float d = std::hypot(static_cast<float>(x) + 0.5f - r, static_cast<float>(y) + 0.5f - r);
            // The edge fades over one pixel: with r = 5, a pixel middle 4.5 from the centre is
            // fully covered, one at 5 is half covered and one at 5.5 is clear.
            const float coverage = std::clamp(r - d + 0.5f, 0.0f, 1.0f);
            const auto a = static_cast<Uint32>(std::lround(coverage * static_cast<float>(c.a)));
            pixels[static_cast<size_t>(y * diameter + x)] = (a << 24) | rgb;
        }
    SDL_Texture* disc =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, diameter, diameter);
    if (disc) {
        SDL_UpdateTexture(disc, nullptr, pixels.data(), diameter * 4);
        SDL_SetTextureBlendMode(disc, SDL_BLENDMODE_BLEND);
    }
    // A failed creation is stored as null too, so it is not tried again until the cache is
    // emptied; FillCircle then draws a polygon.
    discs_.emplace(key, disc);
    return disc;
}

bool Painter::IsUprightRectangle(std::span<const Vector2> p) {
    // Corners in order around the rectangle, each edge horizontal or vertical.
    for (size_t i = 0; i < 4; ++i) {
        const Vector2& a = p[i];
        const Vector2& b = p[(i + 1) % 4];
        // An edge counts as slanted only when it moves by more than 0.01 pixel on both axes, which
        // absorbs rounding in computed corners.
        if (std::abs(a.x - b.x) > 0.01f && std::abs(a.y - b.y) > 0.01f) return false;
    }
    return true;
}

SDL_Color Painter::ToSdl(Color c) {
    return {Channel(c.r), Channel(c.g), Channel(c.b), Channel(c.a)};
}

void Painter::Clear(Color c) {
    const SDL_Color s = ToSdl(c);
    SDL_SetRenderDrawColor(renderer_, s.r, s.g, s.b, s.a);
    SDL_RenderClear(renderer_);
}

SDL_Color Painter::Use(Color c) {
    // Opaque shapes are copied, not blended: the software renderer fills them several times faster.
    const SDL_Color s = ToSdl(c);
    const SDL_BlendMode mode = s.a == 255 ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND;
    // The renderer is told only about changes, so a run of shapes of the same kind costs no extra
    // calls.
    if (mode != blendMode_) {
        SDL_SetRenderDrawBlendMode(renderer_, mode);
        blendMode_ = mode;
    }
    SDL_SetRenderDrawColor(renderer_, s.r, s.g, s.b, s.a);
    return s;
}

void Painter::SetClip(std::optional<SDL_Rect> clip) {
    if (!clip) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    // SDL takes an empty clip rectangle as "no clipping": hide everything with a one-pixel clip
    // outside the output instead.
    if (clip->w <= 0 || clip->h <= 0) clip = SDL_Rect{-2, -2, 1, 1};
    SDL_RenderSetClipRect(renderer_, &*clip);
}

void Painter::FillRect(float x, float y, float w, float h, Color c) {
    if (c.a <= 0 || w <= 0 || h <= 0) return;
    Use(c);
    const SDL_FRect r{x, y, w, h};
    SDL_RenderFillRectF(renderer_, &r);
}

void Painter::Flush() {
    if (!vertices_.empty())
        SDL_RenderGeometry(renderer_, nullptr, vertices_.data(), static_cast<int>(vertices_.size()), nullptr,
                           0);
    vertices_.clear();
}

void Painter::FillTriangles(std::span<const Vector2> points, Color c) {
    if (c.a <= 0) return;
    const SDL_Color s = Use(c);
    // One or two points left over at the end are dropped: seven points make two triangles.
    for (size_t i = 0; i + 2 < points.size(); i += 3)
        for (size_t k = 0; k < 3; ++k)
            vertices_.push_back(SDL_Vertex{{points[i + k].x, points[i + k].y}, s, {0, 0}});
    Flush();
}

void Painter::FillPolygon(std::span<const Vector2> points, Color c) {
    if (c.a <= 0 || points.size() < 3) return;
    if (points.size() == 4 && IsUprightRectangle(points)) {
        // The minimum and maximum make the result independent of the starting corner and of the
        // winding.
        const float x0 = std::min({points[0].x, points[1].x, points[2].x, points[3].x});
        const float y0 = std::min({points[0].y, points[1].y, points[2].y, points[3].y});
        const float x1 = std::max({points[0].x, points[1].x, points[2].x, points[3].x});
        const float y1 = std::max({points[0].y, points[1].y, points[2].y, points[3].y});
        FillRect(x0, y0, x1 - x0, y1 - y0, c);
        return;
    }
    const SDL_Color s = Use(c);
    // Every triangle starts at the first point, so n points give n - 2 triangles; this covers the
    // shape exactly only if it is convex.
    for (size_t i = 1; i + 1 < points.size(); ++i)
        for (const Vector2& p : {points[0], points[i], points[i + 1]})
            vertices_.push_back(SDL_Vertex{{p.x, p.y}, s, {0, 0}});
    Flush();
}

void Painter::Line(Vector2 a, Vector2 b, float thickness, Color c) {
    const Vector2 d = b - a;
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    if (length < 1e-4f || c.a <= 0) return;
    // The direction turned by a quarter and scaled to half the thickness: from (0, 0) to (10, 0)
    // with thickness 4, n is (0, 2) and the band spans y from -2 to 2. The ends are flat, at a and
    // b themselves.
    const Vector2 n = Vector2(-d.y, d.x) / length * (thickness * 0.5f);
    const Vector2 quad[4] = {a + n, b + n, b - n, a - n};
    FillPolygon(quad, c);
}

void Painter::Outline(std::span<const Vector2> points, float thickness, Color c) {
    // Each edge is a band inside the polygon's edge line, so that outlines stay within the shape.
    if (points.size() < 2 || c.a <= 0) return;
    float area = 0;
    for (size_t i = 0; i < points.size(); ++i) {
        const Vector2& p = points[i];
        const Vector2& q = points[(i + 1) % points.size()];
        area += p.x * q.y - q.x * p.y;
    }
    // The sum is twice the signed area, and its sign tells the winding. For (0, 0), (10, 0), (10,
    // 10), (0, 10) it is 200, and the first edge's normal (0, 1) already points inside; the
    // opposite winding needs the normal flipped.
    const float inward = area > 0 ? 1.0f : -1.0f;
    const SDL_Color s = Use(c);
    for (size_t i = 0; i < points.size(); ++i) {
        const Vector2 a = points[i];
        const Vector2 b = points[(i + 1) % points.size()];
        const Vector2 d = b - a;
        const float length = std::sqrt(d.x * d.x + d.y * d.y);
        if (length < 1e-4f) continue;
        const Vector2 n = Vector2(-d.y, d.x) / length * (thickness * inward);
        for (const Vector2& p : {a, b, b + n, a, b + n, a + n})
            vertices_.push_back(SDL_Vertex{{p.x, p.y}, s, {0, 0}});
    }
    Flush();
}

int Painter::Segments(float radius) {
    // More segments for larger circles: radius 10 gives 16, and the cap of 64 is reached at about
    // 70.
    return std::clamp(static_cast<int>(radius * 0.8f) + 8, 8, 64);
}

void Painter::FillCircle(Vector2 center, float radius, Color c) {
    if (radius <= 0 || c.a <= 0) return;
    const int diameter = std::max(1, static_cast<int>(std::lround(radius * 2)));
    if (diameter <= kMaxDisc) {
        if (SDL_Texture* disc = Disc(diameter, ToSdl(c))) {
            const float half = static_cast<float>(diameter) * 0.5f;
            // Rounded to whole pixels at the texture's own size, so the copy needs no scaling: a
            // centre at 20.3 with diameter 10 starts at 15.
            const SDL_FRect dst{std::round(center.x - half), std::round(center.y - half),
                                static_cast<float>(diameter), static_cast<float>(diameter)};
            SDL_RenderCopyF(renderer_, disc, nullptr, &dst);
            return;
        }
    }
    // Reached for discs wider than kMaxDisc or when the texture could not be made.
    const int n = Segments(radius);
    points_.clear();
    for (int i = 0; i < n; ++i) {
        const float a = 2 * math::kPi * static_cast<float>(i) / static_cast<float>(n);
        points_.push_back(center + Vector2(std::cos(a), std::sin(a)) * radius);
    }
    FillPolygon(points_, c);
}

void Painter::Circle(Vector2 center, float radius, float thickness, Color c) {
    if (radius <= 0 || c.a <= 0) return;
    const int n = Segments(radius);
    // The ring grows inwards from the radius; a thickness of the radius or more closes it into a
    // full disc.
    const float inner = std::max(0.0f, radius - thickness);
    const SDL_Color s = Use(c);
    for (int i = 0; i < n; ++i) {
        const float a0 = 2 * math::kPi * static_cast<float>(i) / static_cast<float>(n);
        const float a1 = 2 * math::kPi * static_cast<float>(i + 1) / static_cast<float>(n);
        const Vector2 d0(std::cos(a0), std::sin(a0)), d1(std::cos(a1), std::sin(a1));
        const Vector2 o0 = center + d0 * radius, o1 = center + d1 * radius;
        const Vector2 i0 = center + d0 * inner, i1 = center + d1 * inner;
        for (const Vector2& p : {o0, o1, i1, o0, i1, i0})
            vertices_.push_back(SDL_Vertex{{p.x, p.y}, s, {0, 0}});
    }
    Flush();
}

void Painter::Texture(SDL_Texture* texture, float x, float y, float w, float h, Color tint) {
    if (!texture || tint.a <= 0) return;
    const SDL_Color s = ToSdl(tint);
    // The modulation stays on the texture after the copy, so both calls are made on each draw, or
    // the previous tint would remain.
    SDL_SetTextureColorMod(texture, s.r, s.g, s.b);
    SDL_SetTextureAlphaMod(texture, s.a);
    const SDL_FRect dst{x, y, w, h};
    SDL_RenderCopyF(renderer_, texture, nullptr, &dst);
}

void Painter::TextureQuad(SDL_Texture* texture, std::span<const Vector2, 4> corners, Color tint) {
    if (!texture || tint.a <= 0) return;
    const SDL_Color s = ToSdl(tint);
    constexpr SDL_FPoint kUv[4] = {{0, 0}, {1, 0}, {1, 1}, {0, 1}};
    SDL_Vertex v[4];
    for (size_t i = 0; i < 4; ++i)
        v[i] = SDL_Vertex{{corners[i].x, corners[i].y}, s, kUv[i]};
    // Two triangles that share the diagonal from the top-left to the bottom-right corner.
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    // Here the tint travels in the vertex colours, so whatever modulation Texture left behind is
    // set back to neutral.
    SDL_SetTextureColorMod(texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(texture, 255);
    SDL_RenderGeometry(renderer_, texture, v, 4, indices, 6);
}

}  // namespace engine::sdl
