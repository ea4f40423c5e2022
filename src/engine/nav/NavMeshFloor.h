#pragma once
// A piece of the walkable floor: a box or a convex outline on the object's local x/z plane, with
// the navigation area it gives ("Walkable", "Not Walkable", "parking" ...). The navigation meshes
// are built from the pieces that are active and enabled; enabling or disabling one rebuilds them
// at their next use. Moving or editing a piece rebuilds only when NavMesh::Build is called.

#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class NavMeshFloor final : public Component {
  public:
    static void RegisterType();

    std::string area = "Walkable";
    Vector2 size{1, 1};           // the box: width along local x, depth along local z, centred on the object
    std::vector<Vector2> points;  // a convex outline (local x, z) used instead of the box

    // The outline in world space (the box's corners, or the points).
    std::vector<Vector3> WorldOutline() const;

    void OnEnable() override;
    void OnDisable() override;
    std::string_view TypeName() const override { return "NavMeshFloor"; }
};

}  // namespace engine
