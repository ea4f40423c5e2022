#pragma once
// Registers the template type names of the engine's own components (colliders, cameras ...), so that
// scenes and templates can carry them. Idempotent; the Assets service calls it when it is created.

namespace engine {

void RegisterBuiltinComponentTypes();

}  // namespace engine
