#pragma once
// The mesh of an object, drawn by its MeshRenderer. There is no geometry: a mesh is a name and the
// size of the box the backend draws for it.

#include <string>

#include "engine/assets/ComponentTypes.h"
#include "engine/base/Math.h"
#include "engine/scene/Component.h"

namespace engine {

struct Mesh {
    std::string name;
    Vector3 size{1, 1, 1};
};

class MeshFilter final : public Component {
  public:
    Mesh sharedMesh() const { return Mesh{meshName_, meshSize_}; }
    void sharedMesh(const Mesh& mesh) {
        meshName_ = mesh.name;
        meshSize_ = mesh.size;
    }

    static void Describe(Fields<MeshFilter>& fields) {
        fields.Add("mesh", &MeshFilter::meshName_).Add("size", &MeshFilter::meshSize_);
    }

  private:
    std::string meshName_;
    Vector3 meshSize_{1, 1, 1};
};

}  // namespace engine
