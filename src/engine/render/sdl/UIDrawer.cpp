/*
 * Paints the UI's draw list in order, as flat shapes, glyphs and text. For each visible entry Draw
 * converts the corners to window pixels, sets the clip and branches on the kind of graphic, then
 * adds the edge that marks a selectable. Quads keep their corners in the order bottom-left,
 * top-left, top-right, bottom-right, and the drawing methods address them by fractions, u from the
 * left and v from the bottom. Draw stores the viewport and the screen rectangle first, and the
 * conversion and clipping methods depend on both.
 */
#include "engine/render/sdl/UIDrawer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "engine/camera/Camera.h"
#include "engine/render/sdl/HoleMask.h"
#include "engine/render/sdl/SceneStyle.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Outline.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextWrap.h"

namespace engine::sdl {

namespace {

// A clockwise fill covers the same angles but starts at start + range and runs back.
struct RadialSpec {
    Vector2 center;  // fractions of the rectangle
    float start;     // degrees, anticlockwise from the right
    float range;
};

// Per fill method and origin: where the sweep turns around and the angles it covers.
constexpr std::array<RadialSpec, 4> kRadial90{{
    {{0, 0}, 0, 90},    // bottom-left
    {{0, 1}, 270, 90},  // top-left
    {{1, 1}, 180, 90},  // top-right
    {{1, 0}, 90, 90},   // bottom-right
}};
// Indexed by the fill origin, so the order of the rows matters. The pivot is the middle of a side
// and the half circle opens into the rectangle.
constexpr std::array<RadialSpec, 4> kRadial180{{
    {{0.5f, 0}, 0, 180},    // bottom
    {{0, 0.5f}, -90, 180},  // left
    {{0.5f, 1}, 180, 180},  // top
    {{1, 0.5f}, 90, 180},   // right
}};
// The origin changes just the starting angle here; the pivot stays in the centre.
constexpr std::array<RadialSpec, 4> kRadial360{{
    {{0.5f, 0.5f}, -90, 360},  // bottom
    {{0.5f, 0.5f}, 0, 360},    // right
    {{0.5f, 0.5f}, 90, 360},   // top
    {{0.5f, 0.5f}, 180, 360},  // left
}};

// Shared by both axes, for left, centre, right and for top, middle, bottom.
constexpr float kHorizontalAlign[3] = {0, 0.5f, 1};

// Anchors are numbered row by row, three to a row: value 5 is column 2 and row 1, so it aligns
// right (1) and middle (0.5). This and VerticalAlign need values from 0 to 8.
float HorizontalAlign(TextAnchor a) {
    return kHorizontalAlign[static_cast<int>(a) % 3];
}
float VerticalAlign(TextAnchor a) {
    return kHorizontalAlign[static_cast<int>(a) / 3];
}

// Searches the graphic's own object and then its direct parent, no further up. The selectable has
// to name this very graphic as its target, so a label inside a button whose target is the button's
// image gets no edge of its own.
const Selectable* SelectableFor(const Graphic& graphic) {
    const GameObject* objects[2] = {&graphic.gameObject(), nullptr};
    if (const Transform* parent = graphic.transform().parent()) objects[1] = &parent->gameObject();
    for (const GameObject* go : objects) {
        if (!go) continue;
        for (const auto& c : go->components()) {
            const UIBehaviour* ui = UIBehaviour::Of(c.get());
            // The parts flag is what makes the static_cast below valid, so it has to be tested
            // first.
            if (!ui || !(ui->parts() & UIBehaviour::kSelectable) || !ui->Alive()) continue;
            const auto* s = static_cast<const Selectable*>(ui);
            if (s->enabled() && s->targetGraphic.Get() == &graphic) return s;
        }
    }
    return nullptr;
}

// The sprite the image shows: code may set a sprite without its template name.
std::string_view SpriteNameOf(const Image& image) {
    // The view points into the sprite's or the image's own string and must not outlive a change to
    // it.
    return image.sprite ? std::string_view(image.sprite->name) : std::string_view(image.spriteName);
}

// Takes the sprite's own colour first, then one derived from the name, and white when there is
// neither.
Color SpriteColor(const Image& image) {
    if (image.sprite) return image.sprite->color;
    if (!image.spriteName.empty()) return SceneStyle::NameColor(image.spriteName);
    return Color{1, 1, 1, 1};
}

}  // namespace

// Tests the left and the bottom edge, which is enough for a rectangle. Window y runs down, so the
// bottom corner must have the larger y. A mirrored quad fails the test and is drawn as a polygon.
bool UIDrawer::Quad::axisAligned() const {
    return std::abs(p[0].x - p[1].x) < 0.01f && std::abs(p[0].y - p[3].y) < 0.01f && p[3].x >= p[0].x &&
           p[0].y >= p[1].y;
}

Vector2 UIDrawer::ToWindow(const UISystem::DrawEntry& entry, const Vector3& world) const {
    // Without an event camera the world x and y are used as screen coordinates directly.
    if (const Camera* camera = entry.eventCamera.Get()) {
        const Vector3 s = camera->WorldToScreenPoint(world);
        return viewport_->ToWindow({s.x, s.y});
    }
    return viewport_->ToWindow({world.x, world.y});
}

std::optional<SDL_Rect> UIDrawer::ClipOf(const UISystem::DrawEntry& entry) const {
    if (!entry.clip) return screen_;
    // The clip has just x and y; the depth of the entry's first corner lets a camera project it.
    const float z = entry.corners[0].z;
    const Vector2 a = ToWindow(entry, {entry.clip->xMin(), entry.clip->yMin(), z});
    const Vector2 b = ToWindow(entry, {entry.clip->xMax(), entry.clip->yMax(), z});
    // Each edge is rounded on its own and the size taken from the results, so two clips that share
    // an edge meet without a gap: 10.4 to 20.6 becomes 10 to 21, width 11. Flooring after adding a
    // half rounds halves the same way on both sides of zero.
    const int x0 = static_cast<int>(std::floor(std::min(a.x, b.x) + 0.5f));
    const int x1 = static_cast<int>(std::floor(std::max(a.x, b.x) + 0.5f));
    const int y0 = static_cast<int>(std::floor(std::min(a.y, b.y) + 0.5f));
    const int y1 = static_cast<int>(std::floor(std::max(a.y, b.y) + 0.5f));
    SDL_Rect clip{x0, y0, x1 - x0, y1 - y0};
    SDL_Rect out{0, 0, 0, 0};
    // No overlap gives an empty rectangle, not an empty optional, which is what Draw passes to
    // SetClip when it has finished.
    if (!SDL_IntersectRect(&clip, &screen_, &out)) return SDL_Rect{0, 0, 0, 0};
    return out;
}

void UIDrawer::Draw(const std::vector<UISystem::DrawEntry>& drawList, const Viewport& viewport) {
    // Must come before the first ToWindow call. The viewport is borrowed, not copied.
    viewport_ = &viewport;
    screen_ = SDL_Rect{
        static_cast<int>(std::lround(viewport.left)), static_cast<int>(std::lround(viewport.top)),
        static_cast<int>(std::lround(viewport.width())), static_cast<int>(std::lround(viewport.height()))};
    drawn_ = 0;
    for (const UISystem::DrawEntry& entry : drawList) {
        const Graphic* graphic = entry.graphic.Get();
        // The graphic is held by a handle that may no longer lead to an object; hidden and fully
        // transparent entries are passed over and not counted.
        if (!graphic || !entry.visible || entry.color.a <= 0) continue;
        Quad quad;
        for (int i = 0; i < 4; ++i)
            quad.p[i] = ToWindow(entry, entry.corners[i]);
        painter_.SetClip(ClipOf(entry));
        // The colour the edge is derived from later. Image cases replace it with what they fill
        // with; a text keeps the entry's colour.
        Color face = entry.color;
        switch (graphic->kind()) {
            case GraphicKind::Image: {
                const auto& image = static_cast<const Image&>(*graphic);
                // A mask is handled completely here, even when nothing of it shows. `continue`
                // leaves the switch for the next entry, past the common end of the loop, so drawn_
                // is counted here.
                if (DrawHoleMask(image, entry, quad)) {
                    ++drawn_;
                    continue;
                }
                bool outline = true;
                const SpriteGlyph* glyph = glyphs_.Find(SpriteNameOf(image));
                // DrawGlyph reports false before it paints anything, so the plain block can take
                // over without leftovers below it.
                if (!glyph || !DrawGlyph(*glyph, image, entry, quad, face, outline)) {
                    face = SceneStyle::Multiply(entry.color, SpriteColor(image));
                    DrawImage(image, entry, quad, face);
                }
                // A glyph without background has no box to edge, so the selectable look is
                // skipped.
                if (!outline) {
                    ++drawn_;
                    continue;
                }
                break;
            }
            case GraphicKind::Text:
                DrawText(static_cast<const Text&>(*graphic), entry, quad);
                break;
            case GraphicKind::RawImage: {
                const auto& raw = static_cast<const RawImage&>(*graphic);
                const Color base =
                    raw.texture.empty() ? Color{0.5f, 0.5f, 0.55f, 1} : SceneStyle::NameColor(raw.texture);
                face = SceneStyle::Multiply(entry.color, base);
                FillPart(quad, 0, 0, 1, 1, face);
                break;
            }
        }
        DrawSelectableLook(*graphic, entry, quad, face);
        ++drawn_;
    }
    // Takes the last entry's clip off again, so that it does not affect what is drawn next.
    painter_.SetClip(std::nullopt);
}

// Returns true when the image has one of the two hole shaders, which tells Draw not to paint it as
// a normal image, whether or not a pixel was filled.
bool UIDrawer::DrawHoleMask(const Image& image, const UISystem::DrawEntry& entry, const Quad& quad) {
    if (!image.material) return false;
    const UIMaterial& material = *image.material;
    const bool rect = material.shader == UIMaterial::kRectHoleShader;
    if (!rect && material.shader != UIMaterial::kCircleHoleShader) return false;
    // The hole is given in the root canvas's own coordinates.
    const Canvas* canvas = image.canvas();
    if (!canvas) return true;
    const Transform& root = canvas->rootCanvas().transform();
    const Vector4 c = material.GetVector("_Center");
    // Going through the root's transform and the entry's camera gives the hole the same scale and
    // position as the rest of the canvas.
    auto toWindow = [&](float x, float y) { return ToWindow(entry, root.TransformPoint({x, y, 0})); };
    HoleMask hole;
    hole.center = toWindow(c.x, c.y);
    if (rect) {
        // A centre of (100, 50) with sliders 40 and 30 gives the corner (140, 80). Its window
        // offset has a negative y, as window y runs down, hence the abs below.
        const Vector2 corner =
            toWindow(c.x + material.GetFloat("_SliderX"), c.y + material.GetFloat("_SliderY"));
        hole.halfSize = glm::abs(corner - hole.center);
    } else {
        hole.shape = HoleMask::Shape::Circle;
        // Converts a point on the circle instead of the length itself, so the radius picks up the
        // canvas scale, measured along the root's x axis.
        hole.radius = glm::length(toWindow(c.x + material.GetFloat("_Slider"), c.y) - hole.center);
    }
    // The picture's own rectangle, inside its clip.
    float x0 = quad.p[0].x, x1 = quad.p[0].x, y0 = quad.p[0].y, y1 = quad.p[0].y;
    // A rotated picture is taken by its bounding box, since clips are upright rectangles.
    for (const Vector2& p : quad.p) {
        x0 = std::min(x0, p.x), x1 = std::max(x1, p.x), y0 = std::min(y0, p.y), y1 = std::max(y1, p.y);
    }
    const SDL_Rect own{static_cast<int>(std::lround(x0)), static_cast<int>(std::lround(y0)),
                       static_cast<int>(std::lround(x1 - x0)), static_cast<int>(std::lround(y1 - y0))};
    SDL_Rect area{0, 0, 0, 0};
    const SDL_Rect clip = ClipOf(entry).value_or(screen_);
    if (!SDL_IntersectRect(&own, &clip, &area)) return true;
    // Narrows the clip to the picture; the next entry sets its own.
    painter_.SetClip(area);
    FillAroundHole(painter_, area, hole, SceneStyle::Multiply(entry.color, SpriteColor(image)));
    return true;
}

void UIDrawer::FillPart(const Quad& quad, float u0, float v0, float u1, float v1, Color color) {
    // An empty or reversed part draws nothing, so callers may pass a zero fill.
    if (u1 <= u0 || v1 <= v0) return;
    if (quad.axisAligned()) {
        const Vector2 a = quad.At(u0, v1);  // top-left
        const Vector2 b = quad.At(u1, v0);  // bottom-right
        painter_.FillRect(a.x, a.y, b.x - a.x, b.y - a.y, color);
        return;
    }
    // Corners go round the edge in order, as the outline of a polygon requires.
    const Vector2 corners[4] = {quad.At(u0, v0), quad.At(u0, v1), quad.At(u1, v1), quad.At(u1, v0)};
    painter_.FillPolygon(corners, color);
}

// The part of the rectangle the picture takes up, in fractions. Just simple and filled images with
// a known sprite size keep their aspect; the size checks also keep the divisions below away from
// zero.
UIDrawer::Region UIDrawer::RegionOf(const Image& image, const UISystem::DrawEntry& entry) {
    Region r;
    const bool whole = image.type == ImageType::Simple || image.type == ImageType::Filled;
    if (whole && image.preserveAspect && image.sprite && image.sprite->size.x > 0 &&
        image.sprite->size.y > 0 && entry.rect.width > 0 && entry.rect.height > 0) {
        const float rectAspect = entry.rect.width / entry.rect.height;
        const float spriteAspect = image.sprite->size.x / image.sprite->size.y;
        if (spriteAspect > rectAspect) {
            // A 200 x 100 sprite in a square has aspect 2 against 1, so h is 0.5 and the picture
            // spans v from 0.25 to 0.75. A narrower sprite gets the same treatment along u.
            const float h = rectAspect / spriteAspect;
            r.v0 = (1 - h) * 0.5f;
            r.v1 = r.v0 + h;
        } else {
            const float w = spriteAspect / rectAspect;
            r.u0 = (1 - w) * 0.5f;
            r.u1 = r.u0 + w;
        }
    }
    return r;
}

bool UIDrawer::DrawGlyph(const SpriteGlyph& glyph, const Image& image, const UISystem::DrawEntry& entry,
                         const Quad& quad, Color& face, bool& outline) {
    if (!glyphDrawer_.CanDraw(glyph)) return false;
    const Region r = RegionOf(image, entry);
    const Vector2 topLeft = quad.At(r.u0, r.v1), topRight = quad.At(r.u1, r.v1);
    const Vector2 bottomLeft = quad.At(r.u0, r.v0);
    // Lengths are taken along the quad's edges in the window, so they hold for a rotated image
    // too.
    const float width = glm::length(topRight - topLeft), height = glm::length(bottomLeft - topLeft);
    // With a background the glyph is fitted to a size multiplied by kGlyphInset; without one it
    // takes the whole region.
    const float inset = glyph.background ? kGlyphInset : 1.0f;
    const GlyphDrawer::Picture picture = glyphDrawer_.Fit(glyph, width * inset, height * inset);
    // An emoji the font lacks: the sprite stays a block rather than an empty background.
    if (glyph.kind == SpriteGlyph::Kind::Emoji && !picture.texture) return false;

    outline = glyph.background.has_value();
    if (glyph.background) {
        // The caller gets this colour back through `face` and derives the selectable's edge from
        // it.
        face = SceneStyle::Multiply(entry.color, *glyph.background);
        DrawImage(image, entry, quad, face);
    }
    // A filled image at zero shows no glyph. At any other amount the glyph is drawn whole, and
    // just the background follows the fill.
    if (image.type == ImageType::Filled && image.fillAmount <= 0) return true;
    // The glyph keeps its own colours: only the selectable's tint and the image's alpha reach it.
    Color tint = image.tint();
    tint.a = entry.color.a;
    const Vector2 center = quad.At((r.u0 + r.u1) * 0.5f, (r.v0 + r.v1) * 0.5f);
    // Upright images need no direction. Otherwise the edges divided by their lengths give unit
    // vectors along the glyph's right and down; the size tests keep that division from running on
    // zero.
    if (quad.axisAligned() || width <= 0 || height <= 0)
        glyphDrawer_.Place(picture, center, tint);
    else
        glyphDrawer_.Place(picture, center, tint, (topRight - topLeft) / width,
                           (bottomLeft - topLeft) / height);
    return true;
}

void UIDrawer::DrawImage(const Image& image, const UISystem::DrawEntry& entry, const Quad& quad,
                         Color color) {
    const Region region = RegionOf(image, entry);
    const float u0 = region.u0, v0 = region.v0, u1 = region.u1, v1 = region.v1;
    if (image.type != ImageType::Filled) {
        FillPart(quad, u0, v0, u1, v1, color);
        return;
    }
    // Clamped, so amounts outside 0 to 1 behave as empty or full.
    const float f = std::clamp(image.fillAmount, 0.0f, 1.0f);
    if (f <= 0) return;
    switch (image.fillMethod) {
        case FillMethod::Horizontal:
            // Origin 1 fills from the right: at 0.25 over a full region the part runs from u 0.75
            // to 1. Other values fill from the left.
            if (image.fillOrigin == 1)
                FillPart(quad, u1 - (u1 - u0) * f, v0, u1, v1, color);
            else
                FillPart(quad, u0, v0, u0 + (u1 - u0) * f, v1, color);
            return;
        case FillMethod::Vertical:
            // Origin 1 fills from the top, other values from the bottom.
            if (image.fillOrigin == 1)
                FillPart(quad, u0, v1 - (v1 - v0) * f, u1, v1, color);
            else
                FillPart(quad, u0, v0, u1, v0 + (v1 - v0) * f, color);
            return;
        default:
            // A full radial fill is simply the region, so no sweep is built.
            if (f >= 1) {
                FillPart(quad, u0, v0, u1, v1, color);
                return;
            }
            // The region becomes a quad of its own in the same corner order, so DrawRadial can
            // treat it as a complete rectangle.
            Quad inner;
            inner.p[0] = quad.At(u0, v0);
            inner.p[1] = quad.At(u0, v1);
            inner.p[2] = quad.At(u1, v1);
            inner.p[3] = quad.At(u1, v0);
            DrawRadial(image, entry, inner, color);
    }
}

// Builds a polygon from the pivot and the points where rays at successive angles meet the
// rectangle's border.
void UIDrawer::DrawRadial(const Image& image, const UISystem::DrawEntry& entry, const Quad& quad,
                          Color color) {
    // Clamped because it indexes tables of four rows.
    const size_t origin = static_cast<size_t>(std::clamp(image.fillOrigin, 0, 3));
    const RadialSpec spec = image.fillMethod == FillMethod::Radial90    ? kRadial90[origin]
                            : image.fillMethod == FillMethod::Radial180 ? kRadial180[origin]
                                                                        : kRadial360[origin];
    // Angles are measured on the rectangle's own proportions, not on the unit square.
    const float w = std::max(entry.rect.width, 1e-3f);
    const float h = std::max(entry.rect.height, 1e-3f);
    const Vector2 c(spec.center.x * w, spec.center.y * h);
    const float sweep = spec.range * std::clamp(image.fillAmount, 0.0f, 1.0f);
    // Clockwise from the top (start 90, range 360) begins at 450, the same ray as 90, and counts
    // down; a quarter fill ends at 360, which points right.
    const float from = image.fillClockwise ? spec.start + spec.range : spec.start;
    const float sign = image.fillClockwise ? -1.0f : 1.0f;
    // At most 4 degrees between rays: a sweep of 90 takes 23 steps and 24 border points.
    const int steps = std::max(2, static_cast<int>(std::ceil(sweep / 4.0f)));
    points_.clear();
    points_.push_back(quad.At(spec.center.x, spec.center.y));
    for (int i = 0; i <= steps; ++i) {
        const float a =
            (from + sign * sweep * static_cast<float>(i) / static_cast<float>(steps)) * math::kDeg2Rad;
        const Vector2 d(std::cos(a), std::sin(a));
        // The distance to the border is the smallest of those to the sides the ray faces. From the
        // centre of a 200 x 100 rectangle, angle 0 gives t = 100 and the point (200, 50), which is
        // u 1, v 0.5.
        float t = std::numeric_limits<float>::infinity();
        // The thresholds do more than avoid a division by zero. The cosine of 90 degrees comes out
        // as a tiny negative float; with the pivot on the left side that would give t = 0 and pull
        // the point back onto the pivot.
        if (d.x > 1e-6f) t = std::min(t, (w - c.x) / d.x);
        if (d.x < -1e-6f) t = std::min(t, -c.x / d.x);
        if (d.y > 1e-6f) t = std::min(t, (h - c.y) / d.y);
        if (d.y < -1e-6f) t = std::min(t, -c.y / d.y);
        const Vector2 p = c + d * t;
        points_.push_back(quad.At(p.x / w, p.y / h));
    }
    painter_.FillPolygon(points_, color);
}

void UIDrawer::DrawText(const Text& text, const UISystem::DrawEntry& entry, const Quad& quad) {
    const Rect& rect = entry.rect;
    // One positive side is enough, as the scale below can be taken from either.
    if (rect.height <= 0 && rect.width <= 0) return;
    text_.fonts().CheckFontName(text.font);
    TextLayout::Settings settings;
    settings.fontSize = text.shownFontSize();
    settings.color = entry.color;
    settings.wrap = text.horizontalOverflow == HorizontalWrapMode::Wrap;
    settings.width = rect.width;
    settings.lineSpacing = text.lineSpacing;
    // Rich-text colours replace the text's colour but keep the tint and the groups' alpha.
    const Color tint = text.tint();
    // The entry's alpha is divided by the text's own alpha and tint, which leaves the groups'
    // share, and the tint is put back. With text alpha 0.5, tint 1 and entry alpha 0.25, a
    // coloured run is multiplied by 0.5. A zero product gives 0 instead of a division by zero.
    const float own = text.color.a * tint.a;
    settings.runTint = {tint.r, tint.g, tint.b, own > 0 ? entry.color.a / own * tint.a : 0};
    const TextBlock block = TextLayout::Layout(text.runs(), settings, text_.fonts());
    if (block.lines.empty()) return;

    size_t lines = block.lines.size();
    // Drops whole lines from the end until the last one fits, but keeps the first even if it is
    // too tall itself.
    if (text.verticalOverflow == VerticalWrapMode::Truncate)
        while (lines > 1 &&
               block.lines[lines - 1].top + block.lines[lines - 1].height > rect.height + kCutSlack)
            --lines;
    const float height = block.lines[lines - 1].top + block.lines[lines - 1].height;
    // Window pixels per layout unit: a rectangle 30 high shown 60 pixels tall gives 2. A rectangle
    // without height is measured along its bottom edge.
    const float scale = rect.height > 0 ? glm::length(quad.p[1] - quad.p[0]) / rect.height
                                        : glm::length(quad.p[3] - quad.p[0]) / rect.width;
    // A 40-unit text in a 100-unit rectangle starts 30 down when anchored in the middle. A text
    // taller than its rectangle gets a negative offset there and sticks out equally at both ends.
    const float offset = (rect.height - height) * VerticalAlign(text.alignment);
    const Vector2 origin = quad.p[1] + Vector2(0, offset * scale);
    const float align = HorizontalAlign(text.alignment);
    // Outlines come before the text, which then covers their inner part. They fade with the
    // entry's alpha.
    Outline::ForEachOn(text.gameObject(), [&](const Outline& outline) {
        Color c = outline.effectColor;
        c.a *= entry.color.a;
        text_.DrawOutline(block, lines, origin, scale, rect.width, align, outline.effectDistance, c);
    });
    text_.Draw(block, lines, origin, scale, rect.width, align);
}

// Draws the edge that shows a selectable's state, with an arrow for dropdowns. Graphics that are
// no selectable's target are left as they are.
void UIDrawer::DrawSelectableLook(const Graphic& graphic, const UISystem::DrawEntry& entry, const Quad& quad,
                                  Color face) {
    const Selectable* selectable = SelectableFor(graphic);
    if (!selectable) return;
    const SelectionState state = selectable->currentSelectionState();
    // The thickness follows the viewport but its unit never falls below a pixel. At scale 1 the
    // unit is 2, giving an edge of 4 pixels, or 10 when pressed.
    const float unit = std::max(1.0f, viewport_->scale * 2);
    float thickness = unit * 2;
    Color edge = SceneStyle::Scale(face, 0.55f);
    if (state == SelectionState::Pressed) {
        thickness = unit * 5;
        edge = SceneStyle::Scale(face, 0.3f);
    } else if (state == SelectionState::Disabled) {
        edge = Color{0.5f, 0.5f, 0.5f, 0.8f * face.a};
    }
    painter_.Outline(quad.p, thickness, edge);
    if (selectable->parts() & UIBehaviour::kDropdown) {
        const float w = entry.rect.width, h = entry.rect.height;
        // The arrow's size is turned into fractions by dividing by both sides, so neither may be
        // zero.
        if (w <= 0 || h <= 0) return;
        // In a 200 x 40 rectangle the size is min(12, 20) = 12, so cx is 182 / 200 = 0.91 and the
        // arrow spans u 0.88 to 0.94. With v running up, the third point is the lowest and the
        // arrow points down.
        const float size = std::min(h * 0.3f, w * 0.1f);
        const float cx = (w - size * 1.5f) / w, cy = 0.5f;
        const float du = size / w, dv = size / h;
        const Vector2 arrow[3] = {quad.At(cx - du * 0.5f, cy + dv * 0.35f),
                                  quad.At(cx + du * 0.5f, cy + dv * 0.35f), quad.At(cx, cy - dv * 0.35f)};
        painter_.FillTriangles(arrow, edge);
    }
}

}  // namespace engine::sdl
