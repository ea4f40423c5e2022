#pragma once
// Draws an animated (skinned) character mesh.

#include "engine/render/Renderer.h"

namespace engine {

class SkinnedMeshRenderer final : public Renderer {};

}  // namespace engine
