#include "engine/render/sdl/SceneStyle.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <utility>

namespace engine::sdl {

namespace {

constexpr std::array<std::pair<std::string_view, Color>, 2> kAreas{{
    {"Walkable", SceneStyle::kWalkable},
    {"Not Walkable", SceneStyle::kNotWalkable},
}};

uint32_t Fnv1a(std::string_view s) {
    uint32_t h = 2166136261u;
    for (char c : s) {
        h ^= static_cast<unsigned char>(c);
        h *= 16777619u;
    }
    return h;
}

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

Color SceneStyle::NameColor(std::string_view name) {
    const uint32_t h = Fnv1a(name);
    const float hue = static_cast<float>(h % 360);
    const float saturation = 0.45f + static_cast<float>((h >> 9) % 25) / 100.0f;
    const float value = 0.75f + static_cast<float>((h >> 17) % 20) / 100.0f;
    return FromHsv(hue, saturation, value);
}

Color SceneStyle::AreaColor(std::string_view area) {
    for (const auto& [name, color] : kAreas)
        if (name == area) return color;
    return Mix(kWalkable, NameColor(area), kOtherAreaBlend);
}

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

Color SceneStyle::Scale(Color c, float f) {
    return {std::clamp(c.r * f, 0.0f, 1.0f), std::clamp(c.g * f, 0.0f, 1.0f), std::clamp(c.b * f, 0.0f, 1.0f),
            c.a};
}

Color SceneStyle::Mix(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Color SceneStyle::Multiply(Color a, Color b) {
    return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a};
}

}  // namespace engine::sdl
