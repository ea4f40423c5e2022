#pragma once
// The colours and sizes the window backend draws with. There is no art: floors, rooms and markers
// are plain shapes; what has a name and no colour of its own gets a stable colour from its name.

#include <optional>
#include <string_view>

#include "engine/base/Math.h"

namespace engine::sdl {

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

    static constexpr std::string_view kLockedSuffix = " (locked)";
    static constexpr float kBoxLabelSize = 11;    // window pixels, furniture and device names
    static constexpr float kMinLabelledBox = 28;  // window pixels: smaller boxes go unnamed

    // A stable colour for a name: its hue from a hash, moderately saturated and bright.
    static Color NameColor(std::string_view name);
    // The colour of a plan surface or fitting by its mesh name (grounds, roads, room floors, area
    // plots by state, doors, lock boards ...), or none for furniture, which keeps its name colour.
    static std::optional<Color> KindColor(std::string_view meshName);
    // The icon drawn on a room's or a furniture's shape, or empty: the hook for the sprite glyph
    // table, which has no scene entries yet.
    static std::string_view GlyphFor(std::string_view meshName);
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
