#pragma once
// The colours and sizes the window backend draws with. There is no art: floors, rooms and markers
// are plain shapes; what has a name and no colour of its own gets a stable colour from its name.

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Math.h"

namespace engine::sdl {

struct SpriteGlyph;
class SpriteGlyphs;

// A serialized field of a scene component, named as the scene files name them.
struct SceneField {
    std::string_view componentType;
    std::string_view field;
};

// What a room shows until it opens, read from its models (see SceneDrawer).
enum class RoomState { Open, Locked, CanUnLock, Building };

struct SceneStyle {
    static constexpr Color kBackground{0.13f, 0.14f, 0.16f, 1};
    static constexpr Color kLetterbox{0, 0, 0, 1};
    static constexpr Color kWalkable{0.82f, 0.80f, 0.74f, 1};
    static constexpr Color kNotWalkable{0.33f, 0.33f, 0.36f, 1};
    static constexpr float kOtherAreaBlend = 0.35f;  // other areas: the walkable colour towards their own
    static constexpr float kRoomFillAlpha = 0.30f;
    static constexpr float kRoomOutline = 3;  // window pixels
    static constexpr Color kCoin{1.0f, 0.80f, 0.15f, 1};
    static constexpr Color kLitter{0.45f, 0.32f, 0.18f, 1};
    static constexpr Color kGhost{0.80f, 0.78f, 1.0f, 0.55f};
    static constexpr Color kEffect{1.0f, 0.95f, 0.55f, 0.9f};
    static constexpr Color kMarkerOutline{0.08f, 0.08f, 0.10f, 1};
    static constexpr Color kDebugText{0.2f, 1.0f, 0.3f, 1};
    // World units.
    static constexpr float kCharacterRadius = 0.35f;
    static constexpr float kCoinRadius = 0.25f;
    static constexpr float kGhostRadius = 0.45f;
    static constexpr float kLitterHalfSize = 0.2f;
    static constexpr float kEffectRadius = 0.6f;
    static constexpr float kPointRadius = 0.15f;  // the debug view's interaction points
    // Window pixels.
    static constexpr float kMinMarkerRadius = 3;
    static constexpr float kRoomLabelSize = 26;  // screen pixels at the reference resolution

    static constexpr float kRoomGlyphSize = 90;     // screen pixels at the reference resolution
    static constexpr float kMinGlyphBox = 9;        // window pixels: smaller shapes keep no icon
    static constexpr float kPlotGlyphShare = 0.3f;  // of an area plot's smaller side

    static constexpr std::string_view kLockedSuffix = " (locked)";
    static constexpr std::string_view kCanUnLockSuffix = " (for sale)";
    static constexpr std::string_view kBuildingSuffix = " (building)";

    // The scene's names the plan reads: a room's kind, and the interaction points the debug view
    // shows (by their event type).
    static constexpr SceneField kRoomKind{"DepartmentBehaviour", "_departmentType"};
    static constexpr SceneField kInteractionPoints{"RoleEventBehaviour", "sceneEventType"};
    // The effect a room that can be opened shows over its locked model.
    static constexpr std::string_view kCanUnLockEffect = "Fx_UnLock_1";
    static constexpr float kBoxLabelSize = 11;    // window pixels, furniture and device names
    static constexpr float kMinLabelledBox = 28;  // window pixels: smaller boxes go unnamed

    // A stable colour for a name: its hue from a hash, moderately saturated and bright.
    static Color NameColor(std::string_view name);
    // The colour of a plan surface or fitting by its mesh name (grounds, roads, room floors, area
    // plots by state, doors, lock boards ...), or none for furniture, which keeps its name colour.
    static std::optional<Color> KindColor(std::string_view meshName);
    // The icon of a scene kind in the sprite glyph table (its line "scene.<kind>"), or none: a
    // furniture, device, character or car by its mesh name, a room by "room.<department>", a room
    // not open yet by "state.<state>".
    static const SpriteGlyph* GlyphFor(const SpriteGlyphs& table, std::string_view kind);
    static std::string GlyphName(std::string_view kind);
    static std::string_view StateName(RoomState state);
    // What is written after a room's name in that state.
    static std::string_view StateSuffix(RoomState state);
    // The floor colour of a navigation area.
    static Color AreaColor(std::string_view area);
    // The kind of a character from its object's name: without "(Clone)", trailing digits and
    // separators ("Npc_HuShi_01 (Clone)" is "Npc_HuShi").
    static std::string_view KindOf(std::string_view objectName);
    static Color Scale(Color c, float factor);  // rgb only
    static Color Mix(Color a, Color b, float t);
    static Color Multiply(Color a, Color b);
};

}  // namespace engine::sdl
