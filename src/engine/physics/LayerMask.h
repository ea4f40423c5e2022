#pragma once
// Named layers of scene objects (0..31) and the one-bit masks that ray casts and cameras filter by.

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace engine {

class LayerMask {
  public:
    static constexpr int32_t kLayerCount = 32;
    static constexpr int32_t Everything = -1;
    static constexpr int32_t Nothing = 0;
    static constexpr int32_t IgnoreRaycastLayer = 2;
    // What a ray cast tests when no mask is given: every layer but "Ignore Raycast".
    static constexpr int32_t DefaultRaycastLayers = ~(1 << IgnoreRaycastLayer);

    // The layer's index, or -1 for a name no layer has.
    static int32_t NameToLayer(std::string_view name);
    // The layer's name, or empty for an unnamed layer or an index outside 0..31.
    static std::string_view LayerToName(int32_t layer);
    // The mask of the named layers; unknown names add nothing.
    static int32_t GetMask(std::initializer_list<std::string_view> names);
    // The one-bit mask of a layer index; 0 outside 0..31.
    static constexpr int32_t MaskOf(int32_t layer) {
        return layer < 0 || layer >= kLayerCount ? 0
                                                 : static_cast<int32_t>(1u << static_cast<uint32_t>(layer));
    }
    static bool Contains(int32_t mask, int32_t layer) { return (mask & MaskOf(layer)) != 0; }
};

}  // namespace engine
