#pragma once
// Draws the mesh of its object's MeshFilter.

#include "engine/render/Renderer.h"

namespace engine {

class MeshRenderer final : public Renderer {};

}  // namespace engine
