#pragma once
// Draws the trail an effect leaves behind it.

#include "engine/render/Renderer.h"

namespace engine {

class TrailRenderer final : public Renderer {};

}  // namespace engine
