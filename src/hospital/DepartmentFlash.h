#pragma once
// Makes a highlight copy of a piece of furniture blink: the "_Transparency" of the first material
// of each of its material arrays runs 0.4 -> 0.9 and back for as long as the copy exists. The
// materials are shared, so every highlight of one kind blinks together.

#include <memory>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/Component.h"

class DepartmentFlash : public engine::Component {
  public:
    static constexpr float kFrom = 0.4f;
    static constexpr float kTo = 0.9f;
    static constexpr float kSeconds = 0.7f;

    void Awake() override;
    void Start() override;

    std::vector<engine::Ref<engine::MeshRenderer>> meshRenderers;
    engine::Ref<engine::SkinnedMeshRenderer> skinnedMeshRenderer;
    std::vector<std::vector<std::shared_ptr<engine::Material>>> materials;
};
