/*
 * Sorts the trail and particle renderers below this object against the canvas above it. The first
 * SetOrder that finds a parent canvas collects the renderers, and later calls reuse those lists,
 * so effects added afterwards are not picked up. Start makes the first pass; enabling and offset
 * changes apply the order again.
 */
#include "ui/EffectAudoOrder.h"

#include "engine/assets/ComponentTypes.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Scheduler.h"
#include "engine/ui/Canvas.h"

void EffectAudoOrder::RegisterComponentType() {
    engine::ComponentTypes::Register<EffectAudoOrder>(
        "EffectAudoOrder", [](engine::Fields<EffectAudoOrder>& f) {
            f.Add("adjustmentOrder", &EffectAudoOrder::adjustmentOrder);
        });
}

void EffectAudoOrder::Start() {
    SetOrder();
}

void EffectAudoOrder::OnEnable() {
    // Until something was collected there is no order to restore; Start makes that first pass.
    if (!m_collected) return;
    const engine::Ref<EffectAudoOrder> self(this);
    engine::Scheduler::Get().NextFrame(
        [self] {
            if (self) self->SetOrder();
        },
        {.owner = engine::Ref<engine::GameObject>(&gameObject())});
}

void EffectAudoOrder::SetOrder() {
    const engine::Canvas* canvas = gameObject().GetComponentInParent<engine::Canvas>();
    if (!canvas) return;
    if (!m_collected) {
        // Set only once a canvas was found, so a call without one leaves the collecting to a later
        // call.
        m_collected = true;
        for (auto* trail : gameObject().GetComponentsInChildren<engine::TrailRenderer>(true))
            trailRenderer.emplace_back(trail);
        for (auto* particles : gameObject().GetComponentsInChildren<engine::ParticleSystem>(true))
            particleSystem.emplace_back(particles);
    }
    // With a canvas order of 10 and an adjustmentOrder of 2, the effects get 13.
    const int32_t order = canvas->renderSortingOrder() + adjustmentOrder + 1;
    for (const auto& trail : trailRenderer)
        if (trail) trail->sortingOrder(order);
    for (const auto& particles : particleSystem)
        if (particles) particles->sortingOrder(order);
}

void EffectAudoOrder::SetAdjustSortingOrder(int32_t num) {
    adjustmentOrder = num;
    SetOrder();
}
