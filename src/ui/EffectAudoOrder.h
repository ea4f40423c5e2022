#pragma once
// On particle and trail effects placed inside the interface: draws them just above the canvas
// they sit in (canvas order + adjustmentOrder + 1).

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TrailRenderer.h"
#include "engine/scene/Component.h"

class EffectAudoOrder final : public engine::Component {
  public:
    // Template type "EffectAudoOrder" (field "adjustmentOrder").
    static void RegisterComponentType();
    std::string_view TypeName() const override { return "EffectAudoOrder"; }

    void Start() override;
    // Enabled again after the renderers were collected: SetOrder on the next frame.
    void OnEnable() override;

    void SetOrder();
    void SetAdjustSortingOrder(int32_t num);

    std::vector<engine::Ref<engine::TrailRenderer>> trailRenderer;
    std::vector<engine::Ref<engine::ParticleSystem>> particleSystem;
    int32_t adjustmentOrder = 0;

  private:
    bool m_collected = false;
};
