#pragma once
// Registers the template type names of the engine's own components (colliders, cameras ...), so that
// scenes and templates can carry them. Idempotent; start-up calls it before the first template is
// read.

namespace engine {

void RegisterEngineTypes();

}  // namespace engine
