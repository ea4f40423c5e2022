#pragma once
// Draws the scene as the main camera sees it, as a plan of plain shapes, in this order: the walkable
// floor (navigation floor pieces), surfaces (mesh renderers of negative sorting order: grounds,
// roads, room floors, area plots by state with the icon of their state), walls ("Not Walkable"
// pieces), rooms (box colliders on the "Department" layer: a tinted fill, an outline, the icon of
// its department or of its state, and the text of the room's child "Label", else its name, with its
// state while it is not open), furniture and devices (mesh renderers: a box of the mesh's size with
// the icon of its kind, and the text of its child "Label" where the shape holds it and no room's
// name or another label lies there: never the object's own name), coins ("Money" layer), litter, ghosts
// ("Ghost" layer), characters (navigation agents and character controllers: a disc in the colour of their
// kind with the icon of their kind and a tick where they face), effects that play (particle
// systems: a star) and 3D texts. Icons are the sprite glyph table's "scene." lines; a kind without
// one keeps the plain shape.
//
// A room's state is what its models show: open while its open model (the child named as the room)
// shows or it has no locked model ("<room>_lock"); otherwise it can be opened while the can-unlock
// effect shows under the locked model, is being built while nothing shows under the locked model
// (the lock sign's parts are hidden during a build), and is locked while the sign shows.
//
// What is inactive, on a layer the camera does not draw, or has its renderer disabled is not
// drawn; a marker whose object has renderers none of which is enabled is hidden. The boxes of the
// renderers inside a character, coin or ghost are not drawn: the marker stands for them.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/render/sdl/GlyphDrawer.h"
#include "engine/render/sdl/Painter.h"
#include "engine/render/sdl/SceneStyle.h"
#include "engine/render/sdl/SpriteGlyphs.h"
#include "engine/render/sdl/TextDrawer.h"
#include "engine/render/sdl/Viewport.h"

namespace engine {
class BoxCollider;
class Camera;
class Component;
class GameObject;
class MeshFilter;
class NavMeshFloor;
class ParticleSystem;
class Renderer;
class SceneManager;
class TextMesh;
class Transform;
}  // namespace engine

namespace engine::sdl {

class SceneDrawer {
  public:
    struct Counts {
        size_t floors = 0;
        size_t rooms = 0;
        size_t boxes = 0;
        size_t characters = 0;
        size_t markers = 0;  // coins, litter and ghosts
        size_t effects = 0;
        size_t texts = 0;
        size_t labels = 0;  // named furniture and devices
        size_t points = 0;  // the debug view's points
        size_t glyphs = 0;  // icons drawn on rooms, plots, furniture and markers
    };

    // The debug view of interaction points: objects carrying a component registered as
    // `componentType` are drawn as small diamonds, coloured and named by the value of their
    // `kindField`. Off (points hidden) unless set.
    struct PointView {
        std::string componentType;
        std::string kindField;
    };

    SceneDrawer(Painter& painter, TextDrawer& text, TextCache& cache, const FontLibrary& fonts,
                const SpriteGlyphs& table)
        : painter_(painter), text_(text), glyphs_(painter, cache, fonts), table_(table) {}

    void SetPointView(std::optional<PointView> view) { pointView_ = std::move(view); }
    // The game's interaction points, by their event type.
    static PointView InteractionPoints() {
        return {std::string(SceneStyle::kInteractionPoints.componentType),
                std::string(SceneStyle::kInteractionPoints.field)};
    }

    // The state of a room (an object with a box collider on the "Department" layer) from its models.
    static RoomState StateOf(const GameObject& room);
    // The department of a room, as its scene file names it; empty when it has none.
    static std::string KindOf(const GameObject& room);

    void Draw(SceneManager& scenes, const Viewport& viewport);
    // What the last Draw drew.
    const Counts& counts() const { return counts_; }

  private:
    enum class MarkerKind { Character, Coin, Litter, Ghost };
    struct Marker {
        const GameObject* object;
        MarkerKind kind;
        float radius;  // world units
        const SpriteGlyph* glyph = nullptr;
    };
    struct Box {
        const Renderer* renderer;
        const MeshFilter* filter;
        const TextMesh* label;  // the object's child "Label": a name for people
    };
    // A text on the plan, in window pixels: room names first, then the furniture labels that fit.
    struct TextArea {
        Vector2 lo, hi;
        bool Overlaps(const TextArea& other) const {
            return lo.x < other.hi.x && other.lo.x < hi.x && lo.y < other.hi.y && other.lo.y < hi.y;
        }
    };
    struct PendingLabel {
        const TextMesh* label;
        Vector2 center;
        float size;
        Color color;
        TextArea area;
    };
    struct Room {
        const BoxCollider* box;
        const TextMesh* label;  // its child "Label", looked up once a frame
    };

    void Collect(const GameObject& go, bool insideMarker);
    Vector2 Project(const Vector3& world) const;
    float PixelsPerUnit(const Vector3& world) const;
    bool ProjectOutline(const std::vector<Vector3>& world);

    void DrawFloors(bool walls);
    void DrawRooms(bool labels);
    void DrawBoxes(bool surfaces);
    void LabelBox(const Box& box, std::string_view kind, Color color);
    // The furniture labels that overlap no room name and no label before them.
    void DrawBoxLabels();
    void LabelSurface(std::string_view kind);
    static const TextMesh* RoomLabel(const GameObject& room);
    // A room's name or a furniture label, drawn by its owner and not again as a 3D text.
    bool IsRoomLabel(const TextMesh& text) const;
    const SpriteGlyph* MarkerGlyph(const GameObject& go) const;
    // Draws the icon fitted into a box of window pixels; false when there is none or it is too small.
    bool DrawGlyph(const SpriteGlyph* glyph, Vector2 center, float width, float height);
    void DrawMarkers();
    void DrawPoints();
    void DrawEffects();
    void DrawTexts();

    Painter& painter_;
    TextDrawer& text_;
    GlyphDrawer glyphs_;
    const SpriteGlyphs& table_;
    const Camera* camera_ = nullptr;
    const Viewport* viewport_ = nullptr;
    int32_t cullingMask_ = -1;
    int32_t departmentLayer_ = -1;
    int32_t moneyLayer_ = -1;
    int32_t ghostLayer_ = -1;
    Counts counts_;

    std::vector<const NavMeshFloor*> floors_;
    std::vector<Room> rooms_;
    std::vector<Box> boxes_;
    std::vector<PendingLabel> boxLabels_;
    std::vector<TextArea> textAreas_;  // texts placed so far this frame
    std::vector<Marker> markers_;
    std::vector<const ParticleSystem*> effects_;
    std::vector<const TextMesh*> texts_;
    std::optional<PointView> pointView_;
    std::vector<const Component*> points_;
    std::vector<Vector3> world_;
    std::vector<Vector2> window_;
};

}  // namespace engine::sdl
