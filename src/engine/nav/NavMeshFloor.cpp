/*
 * Turns a floor piece's box or points into a world outline, and keeps the piece in the current
 * mesh's floor list while it is enabled. Joining and leaving the list both mark the mesh dirty.
 */
#include "engine/nav/NavMeshFloor.h"

#include "engine/assets/ComponentTypes.h"
#include "engine/nav/NavMesh.h"
#include "engine/scene/Transform.h"

namespace engine {

void NavMeshFloor::RegisterType() {
    ComponentTypes::Register<NavMeshFloor>("NavMeshFloor", [](Fields<NavMeshFloor>& f) {
        f.Add("area", &NavMeshFloor::area);
        f.Add("size", &NavMeshFloor::size);
        f.Add("points", &NavMeshFloor::points);
    });
}

std::vector<Vector3> NavMeshFloor::WorldOutline() const {
    std::vector<Vector2> local = points;
    if (local.empty()) {
        // Size (4, 2) gives h = (2, 1) and corners (-2, -1), (2, -1), (2, 1), (-2, 1), in order
        // around the box.
        const Vector2 h = size * 0.5f;
        local = {{-h.x, -h.y}, {h.x, -h.y}, {h.x, h.y}, {-h.x, h.y}};
    }
    std::vector<Vector3> world;
    world.reserve(local.size());
    for (const Vector2& p : local)
        world.push_back(transform().TransformPoint(Vector3(p.x, 0, p.y)));
    return world;
}

void NavMeshFloor::OnEnable() {
    NavMesh& mesh = NavMesh::Current();
    mesh.floors_.emplace_back(this);
    mesh.MarkDirty();
}

void NavMeshFloor::OnDisable() {
    // Without a NavMesh service there is no list to leave, so nothing is done.
    if (NavMesh* mesh = Engine::Current().FindService<NavMesh>()) {
        NavMesh::Forget(mesh->floors_, *this);
        mesh->MarkDirty();
    }
}

}  // namespace engine
