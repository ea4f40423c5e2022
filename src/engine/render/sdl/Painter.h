#pragma once
// Plain shapes on an SDL renderer, in window pixels: convex polygons, thick lines and outlines,
// circles, rectangles and tinted textures, all alpha-blended, inside an optional clip rectangle.

#include <cstdint>
#include <optional>
#include <span>
#include <unordered_map>
#include <vector>

#include <SDL.h>

#include "engine/base/Math.h"

namespace engine::sdl {

class Painter {
  public:
    explicit Painter(SDL_Renderer* renderer);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    SDL_Renderer* renderer() const { return renderer_; }
    static SDL_Color ToSdl(Color c);

    void Clear(Color c);
    // Nothing is drawn outside the rectangle; none: the whole output. An empty rectangle hides all.
    void SetClip(std::optional<SDL_Rect> clip);

    void FillRect(float x, float y, float w, float h, Color c);
    // A convex polygon (fan from the first point).
    void FillPolygon(std::span<const Vector2> points, Color c);
    void FillTriangles(std::span<const Vector2> points, Color c);  // every three points
    void Line(Vector2 a, Vector2 b, float thickness, Color c);
    void Outline(std::span<const Vector2> points, float thickness, Color c);  // closed
    // Discs up to kMaxDisc pixels across are cached textures (far cheaper than triangles in the
    // software renderer).
    void FillCircle(Vector2 center, float radius, Color c);
    void Circle(Vector2 center, float radius, float thickness, Color c);
    void Texture(SDL_Texture* texture, float x, float y, float w, float h, Color tint);
    // The texture stretched over any quad (turned or mirrored pictures); corners in the order of the
    // texture's top-left, top-right, bottom-right and bottom-left.
    void TextureQuad(SDL_Texture* texture, std::span<const Vector2, 4> corners, Color tint);

  private:
    // Sets the draw colour and the blend mode it needs; returns the colour.
    SDL_Color Use(Color c);
    static bool IsUprightRectangle(std::span<const Vector2> points);
    void Flush();
    static int Segments(float radius);

    static constexpr int kMaxDisc = 160;  // diameter in pixels
    static constexpr size_t kMaxDiscs = 512;
    // A disc of that diameter and colour with a soft edge, made on first use: copied unscaled and
    // untinted, the software renderer draws it on its fast path.
    SDL_Texture* Disc(int diameter, SDL_Color color);
    void ClearDiscs();

    SDL_Renderer* renderer_;
    std::unordered_map<uint64_t, SDL_Texture*> discs_;
    SDL_BlendMode blendMode_ = SDL_BLENDMODE_BLEND;
    std::vector<SDL_Vertex> vertices_;
    std::vector<Vector2> points_;
};

}  // namespace engine::sdl
