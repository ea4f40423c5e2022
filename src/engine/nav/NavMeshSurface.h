#pragma once
// Declares one navigation agent type of the scene ("role", "car") and how its mesh is built: the
// agent radius the floor is shrunk by along holes and edges, and the cell size of the build
// (0: chosen from the radius, see ChosenCellSize).
// Agent type ids are given in the order the types are first seen and never change.

#include <string>
#include <string_view>

#include "engine/scene/Component.h"

namespace engine {

class NavMeshSurface final : public Component {
  public:
    static void RegisterType();

    std::string agentTypeName = "Humanoid";
    float agentRadius = 0.5f;
    float agentHeight = 2.0f;
    float cellSize = 0.0f;

    void OnEnable() override;
    void OnDisable() override;
    std::string_view TypeName() const override { return "NavMeshSurface"; }
};

}  // namespace engine
