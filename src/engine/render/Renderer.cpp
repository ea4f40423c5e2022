/*
 * Keeps a renderer's materials and, slot by slot, whether each is its own copy, so that a shared
 * material is copied at most once before it is handed out for changing.
 */
#include "engine/render/Renderer.h"

namespace engine {

void Renderer::sharedMaterials(std::vector<std::shared_ptr<Material>> materials) {
    materials_ = std::move(materials);
    // A copy handed back here counts as shared again, so the next material() copies it anew.
    own_.assign(materials_.size(), false);
}

std::shared_ptr<Material> Renderer::sharedMaterial() const {
    return materials_.empty() ? nullptr : materials_.front();
}

void Renderer::sharedMaterial(std::shared_ptr<Material> material) {
    // Describe exposes materials_ without own_, so the lengths may differ until this line.
    own_.resize(materials_.size(), false);
    if (materials_.empty()) {
        materials_.push_back(std::move(material));
        own_.push_back(false);
        return;
    }
    materials_.front() = std::move(material);
    own_.front() = false;
}

void Renderer::MakeOwn(size_t slot) {
    own_.resize(materials_.size(), false);
    if (own_[slot] || !materials_[slot]) return;
    auto copy = std::make_shared<Material>(*materials_[slot]);
    copy->name(copy->name() + " (Instance)");
    materials_[slot] = std::move(copy);
    own_[slot] = true;
}

std::shared_ptr<Material> Renderer::material() {
    if (materials_.empty()) return nullptr;
    MakeOwn(0);
    return materials_.front();
}

const std::vector<std::shared_ptr<Material>>& Renderer::materials() {
    for (size_t i = 0; i < materials_.size(); ++i)
        MakeOwn(i);
    return materials_;
}

}  // namespace engine
