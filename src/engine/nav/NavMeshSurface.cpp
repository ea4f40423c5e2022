/*
 * Keeps a surface in the current mesh's surface list while it is enabled, marking the mesh dirty
 * on both changes so that it takes in the new set of surfaces.
 */
#include "engine/nav/NavMeshSurface.h"

#include "engine/assets/ComponentTypes.h"
#include "engine/nav/NavMesh.h"

namespace engine {

void NavMeshSurface::RegisterType() {
    ComponentTypes::Register<NavMeshSurface>("NavMeshSurface", [](Fields<NavMeshSurface>& f) {
        f.Add("agentTypeName", &NavMeshSurface::agentTypeName);
        f.Add("agentRadius", &NavMeshSurface::agentRadius);
        f.Add("agentHeight", &NavMeshSurface::agentHeight);
        f.Add("cellSize", &NavMeshSurface::cellSize);
    });
}

void NavMeshSurface::OnEnable() {
    NavMesh& mesh = NavMesh::Current();
    mesh.surfaces_.emplace_back(this);
    mesh.MarkDirty();
}

void NavMeshSurface::OnDisable() {
    // Looks the service up instead of using Current, since it may be absent; then there is no list
    // to clean.
    if (NavMesh* mesh = Engine::Current().FindService<NavMesh>()) {
        NavMesh::Forget(mesh->surfaces_, *this);
        mesh->MarkDirty();
    }
}

}  // namespace engine
