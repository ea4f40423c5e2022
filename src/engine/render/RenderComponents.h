#pragma once
// Registers the renderer and effect components with the component registry, so that templates
// carry them: "MeshRenderer", "SkinnedMeshRenderer", "TrailRenderer" (fields "sortingOrder",
// "materials"), "ParticleSystem" (those and "duration", "loop", "playOnAwake"), "MeshFilter"
// ("mesh", "size") and "TextMesh" ("text", "color", "characterSize", "fontSize").

namespace engine {

void RegisterRenderComponents();

}  // namespace engine
