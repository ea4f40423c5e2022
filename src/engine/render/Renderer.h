#pragma once
// Base of everything drawn: whether it is drawn (the component's enabled flag), its sorting order
// and its materials. The window backend draws from these; tests read them.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/assets/ComponentTypes.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialCodec.h"
#include "engine/scene/Component.h"

namespace engine {

class Renderer : public Component {
  public:
    int32_t sortingOrder() const { return sortingOrder_; }
    void sortingOrder(int32_t order) { sortingOrder_ = order; }

    // The materials as set: shared with every renderer that uses them. Entries may be none.
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return materials_; }
    void sharedMaterials(std::vector<std::shared_ptr<Material>> materials);
    // The first material, or none.
    std::shared_ptr<Material> sharedMaterial() const;
    // Replaces the first material (adds it when there is none).
    void sharedMaterial(std::shared_ptr<Material> material);

    // This renderer's own copy of the first material ("<name> (Instance)"), made on first use and
    // then kept; none when there is no first material.
    std::shared_ptr<Material> material();
    // Own copies of every material.
    const std::vector<std::shared_ptr<Material>>& materials();

    // The fields every renderer serializes: "sortingOrder", "materials" (paths).
    template <class T>
    static void Describe(Fields<T>& fields) {
        fields.Add("sortingOrder", &Renderer::sortingOrder_).Add("materials", &Renderer::materials_);
    }

  protected:
    Renderer() = default;

  private:
    void MakeOwn(size_t slot);

    int32_t sortingOrder_ = 0;
    std::vector<std::shared_ptr<Material>> materials_;
    std::vector<bool> own_;  // per slot: the material is this renderer's copy
};

}  // namespace engine
