/*
 * Fills the component registry, pairing each type's name with the function that lists its fields.
 */
#include "engine/render/RenderComponents.h"

#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/render/TrailRenderer.h"

namespace engine {

void RegisterRenderComponents() {
    // Renderers without fields of their own use the base's Describe, instantiated with their own
    // type so that Fields matches it; ParticleSystem::Describe calls the base's itself before
    // adding its fields.
    ComponentTypes::Register<MeshRenderer>("MeshRenderer", &Renderer::Describe<MeshRenderer>);
    ComponentTypes::Register<SkinnedMeshRenderer>("SkinnedMeshRenderer",
                                                  &Renderer::Describe<SkinnedMeshRenderer>);
    ComponentTypes::Register<TrailRenderer>("TrailRenderer", &Renderer::Describe<TrailRenderer>);
    ComponentTypes::Register<ParticleSystem>("ParticleSystem", &ParticleSystem::Describe);
    ComponentTypes::Register<MeshFilter>("MeshFilter", &MeshFilter::Describe);
    ComponentTypes::Register<TextMesh>("TextMesh", &TextMesh::Describe);
}

}  // namespace engine
