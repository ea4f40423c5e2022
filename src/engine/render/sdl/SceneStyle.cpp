/*
 * Turns names and room states into the plan's colours, texts and icon keys. Fixed tables are
 * searched by exact name first; an unlisted area gets a blend, and an unlisted kind gives nullopt
 * so that the caller picks its own fallback, usually a colour hashed from the name. The functions
 * keep no state, so equal input gives equal output in each frame and run.
 */
#include "engine/render/sdl/SceneStyle.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <utility>

#include "engine/render/sdl/SpriteGlyphs.h"

namespace engine::sdl {

namespace {

// Areas not listed here go through the blend in AreaColor.
constexpr std::array<std::pair<std::string_view, Color>, 2> kAreas{{
    {"Walkable", SceneStyle::kWalkable},
    {"Not Walkable", SceneStyle::kNotWalkable},
}};

// The hospital plan's surfaces and fittings. Areas still to open are drawn by their state: closed
// (dark), offered (light, inviting) and being built (striped orange).
constexpr std::array<std::pair<std::string_view, Color>, 16> kKinds{{
    {"area_ground", {0.64f, 0.76f, 0.52f, 1}},
    {"road", {0.30f, 0.31f, 0.34f, 1}},
    {"pavement", {0.74f, 0.73f, 0.70f, 1}},
    {"room_floor", {0.93f, 0.91f, 0.85f, 1}},
    {"room_plot", {0.55f, 0.50f, 0.42f, 1}},
    {"plot_closed", {0.36f, 0.36f, 0.40f, 1}},
    {"plot_offered", {0.80f, 0.86f, 0.62f, 1}},
    {"plot_building", {0.86f, 0.58f, 0.25f, 1}},
    {"door_leaf", {0.55f, 0.38f, 0.22f, 1}},
    {"lock_board", {0.85f, 0.20f, 0.20f, 1}},
    {"device_cover", {0.50f, 0.50f, 0.55f, 1}},
    {"reception_counter", {0.62f, 0.42f, 0.28f, 1}},
    {"bench", {0.60f, 0.45f, 0.30f, 1}},
    {"vending_machine", {0.85f, 0.25f, 0.30f, 1}},
    {"water_dispenser", {0.45f, 0.70f, 0.95f, 1}},
    {"litter_bin", {0.35f, 0.45f, 0.35f, 1}},
}};

// 32-bit FNV-1a, relying on unsigned wraparound. The cast keeps bytes above 127 from being
// sign-extended, so the hash does not depend on whether char is signed; std::hash would not
// promise equal values across libraries.
uint32_t Fnv1a(std::string_view s) {
    uint32_t h = 2166136261u;
    for (char c : s) {
        h ^= static_cast<unsigned char>(c);
        h *= 16777619u;
    }
    return h;
}

// Expects a hue in degrees from 0 up, with s and v from 0 to 1. Hue 120, s 0.5 and v 0.8 give c
// 0.4, x 0 and m 0.4, hence the green (0.4, 0.8, 0.4).
Color FromHsv(float hue, float s, float v) {
    const float c = v * s;
    const float h = hue / 60.0f;
    const float x = c * (1 - std::abs(std::fmod(h, 2.0f) - 1));
    float r = 0, g = 0, b = 0;
    switch (static_cast<int>(h) % 6) {
        case 0:
            r = c, g = x;
            break;
        case 1:
            r = x, g = c;
            break;
        case 2:
            g = c, b = x;
            break;
        case 3:
            g = x, b = c;
            break;
        case 4:
            r = x, b = c;
            break;
        default:
            r = c, b = x;
            break;
    }
    const float m = v - c;
    return {r + m, g + m, b + m, 1};
}

}  // namespace

// Hue, saturation and value draw on different bits of the hash. Saturation stays within 0.45 to
// 0.69 and value within 0.75 to 0.94, so no name comes out grey or very dark.
Color SceneStyle::NameColor(std::string_view name) {
    const uint32_t h = Fnv1a(name);
    const float hue = static_cast<float>(h % 360);
    const float saturation = 0.45f + static_cast<float>((h >> 9) % 25) / 100.0f;
    const float value = 0.75f + static_cast<float>((h >> 17) % 20) / 100.0f;
    return FromHsv(hue, saturation, value);
}

std::optional<Color> SceneStyle::KindColor(std::string_view meshName) {
    for (const auto& [name, color] : kKinds)
        if (name == meshName) return color;
    return std::nullopt;
}

std::string SceneStyle::GlyphName(std::string_view kind) {
    return "scene." + std::string(kind);
}

const SpriteGlyph* SceneStyle::GlyphFor(const SpriteGlyphs& table, std::string_view kind) {
    if (kind.empty()) return nullptr;
    const SpriteGlyph* glyph = table.Find(GlyphName(kind));
    // An entry of kind None is treated like a missing one, so callers have just null to test.
    return glyph && glyph->kind != SpriteGlyph::Kind::None ? glyph : nullptr;
}

std::string_view SceneStyle::StateName(RoomState state) {
    switch (state) {
        case RoomState::Open:
            return "Open";
        case RoomState::Locked:
            return "Locked";
        case RoomState::CanUnLock:
            return "CanUnLock";
        case RoomState::Building:
            return "Building";
    }
    // Reached for a value outside the enumerators, which then reads as open.
    return "Open";
}

std::string_view SceneStyle::StateSuffix(RoomState state) {
    switch (state) {
        case RoomState::Open:
            return {};
        case RoomState::Locked:
            return kLockedSuffix;
        case RoomState::CanUnLock:
            return kCanUnLockSuffix;
        case RoomState::Building:
            return kBuildingSuffix;
    }
    return {};
}

Color SceneStyle::AreaColor(std::string_view area) {
    for (const auto& [name, color] : kAreas)
        if (name == area) return color;
    return Mix(kWalkable, NameColor(area), kOtherAreaBlend);
}

// The clone mark goes first, as its closing bracket would stop the trimming: "Bench_02(Clone)"
// becomes "Bench_02", then "Bench". A name of digits alone ends up empty. The result is a view
// into the caller's string and lives no longer than that.
std::string_view SceneStyle::KindOf(std::string_view name) {
    if (const size_t clone = name.find("(Clone)"); clone != std::string_view::npos)
        name = name.substr(0, clone);
    while (!name.empty()) {
        const char c = name.back();
        if ((c >= '0' && c <= '9') || c == '_' || c == ' ' || c == '-')
            name.remove_suffix(1);
        else
            break;
    }
    return name;
}

// Alpha is kept, and the clamp lets a factor above 1 brighten without leaving the range: 0.8 times
// 1.5 gives 1.
Color SceneStyle::Scale(Color c, float f) {
    return {std::clamp(c.r * f, 0.0f, 1.0f), std::clamp(c.g * f, 0.0f, 1.0f), std::clamp(c.b * f, 0.0f, 1.0f),
            c.a};
}

// t is not clamped: 0 gives a, 1 gives b, and alpha is blended as well.
Color SceneStyle::Mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Color SceneStyle::Multiply(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

}  // namespace engine::sdl
