/*
 * Looks layers up by name or index in one small fixed table, matching names exactly, and combines
 * named layers into a bit mask.
 */
#include "engine/physics/LayerMask.h"

#include <array>
#include <utility>

namespace engine {

namespace {

// The layers of the hospital: the engine's built-in ones, then the game's own.
constexpr std::array<std::pair<int32_t, std::string_view>, 11> kLayers{{
    {0, "Default"},
    {1, "TransparentFX"},
    {2, "Ignore Raycast"},
    {4, "Water"},
    {5, "UI"},
    {8, "Role"},
    {9, "Money"},
    {10, "Department"},
    {11, "DoorBox"},
    {12, "Ghost"},
    {13, "CameraLook"},
}};

}  // namespace

int32_t LayerMask::NameToLayer(std::string_view name) {
    for (const auto& [layer, layerName] : kLayers)
        if (layerName == name) return layer;
    // MaskOf turns this -1 into 0, which is how GetMask passes over unknown names.
    return -1;
}

std::string_view LayerMask::LayerToName(int32_t layer) {
    for (const auto& [index, layerName] : kLayers)
        if (index == layer) return layerName;
    return {};
}

// "Water" (4) and "UI" (5) give 16 | 32 = 48; an empty list gives 0, which matches no layer.
int32_t LayerMask::GetMask(std::initializer_list<std::string_view> names) {
    int32_t mask = 0;
    for (std::string_view name : names)
        mask |= MaskOf(NameToLayer(name));
    return mask;
}

}  // namespace engine
