/*
 * Gathers the shared materials under a highlight copy in Awake and animates them in Start with one
 * endless linear tween. Skinned meshes are looked for only when there is no mesh renderer.
 */
#include "hospital/DepartmentFlash.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Ease.h"
#include "engine/time/Tweens.h"

void DepartmentFlash::Awake() {
    for (engine::MeshRenderer* renderer : gameObject().GetComponentsInChildren<engine::MeshRenderer>(true))
        meshRenderers.emplace_back(renderer);
    if (!meshRenderers.empty()) {
        for (const auto& renderer : meshRenderers)
            materials.push_back(renderer->sharedMaterials());
    } else if (auto* skinned = gameObject().GetComponentInChildren<engine::SkinnedMeshRenderer>(true)) {
        skinnedMeshRenderer = engine::Ref<engine::SkinnedMeshRenderer>(skinned);
        materials.push_back(skinned->sharedMaterials());
    }
    transform().SetLocalScale({1, 1, 1});
}

// The tween's target is this component, so it goes when the copy is destroyed.
void DepartmentFlash::Start() {
    // Each step looks the component up through this reference and stops short once it is gone,
    // where a captured this could dangle.
    const engine::Ref<DepartmentFlash> self(this);
    // Yoyo runs 0.7 seconds up and 0.7 seconds back, so one blink takes 1.4 seconds.
    engine::tweens::Value(kFrom, kTo, kSeconds,
                          [self](float value) {
                              DepartmentFlash* flash = self.Get();
                              if (!flash) return;
                              for (const auto& array : flash->materials)
                                  if (!array.empty() && array.front())
                                      array.front()->SetFloat("_Transparency", value);
                          })
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Yoyo)
        .SetTarget(engine::Ref<engine::Object>(this));
}
