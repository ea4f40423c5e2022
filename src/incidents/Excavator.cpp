/*
 * Sets up a pooled machine and owns its digging effect. RegisterComponent attaches the AI, data
 * and animator, Init stores the area and starting point that the driving state later reads, and
 * the digging state switches the effect on and off. Recycle stops the states before the effect is
 * given back.
 */
#include "incidents/Excavator.h"

#include "characters/RoleEventBehaviour.h"
#include "characters/RoleOwnComponent.h"
#include "core/EffectName.h"
#include "core/ResourceMgr.h"
#include "engine/base/Math.h"
#include "incidents/ExcavatorAI.h"
#include "incidents/ExcavatorAnimator.h"
#include "incidents/WorkerData.h"

void Excavator::Init(int32_t id, int32_t configID, int32_t regionID,
                     RoleEventBehaviour* createEventBehaviour) {
    RoleBase::Init(id, configID);
    if (ExcavatorData* data = excavatorData.Get()) {
        data->regionID = regionID;
        data->index = createEventBehaviour ? createEventBehaviour->Index() : 0;
        // The starting point counts as the current target, so the first drive is drawn against it.
        // A null point is accepted and leaves index 0.
        data->moveTargetEventBehaviour = engine::Ref<RoleEventBehaviour>(createEventBehaviour);
    }
    // The machine's model is made at its own size, not at the people's scale of 2.
    transform().SetLocalScale(engine::Vector3(1, 1, 1));
}

ExcavatorData* Excavator::GetExcavatorData() const {
    return excavatorData.Get();
}

ExcavatorAI* Excavator::GetExcavatorAI() const {
    return excavatorAi.Get();
}

void Excavator::RegisterComponent() {
    engine::GameObject& obj = gameObject();
    excavatorAi = engine::Ref<ExcavatorAI>(&RoleOwnComponent<RoleAI, ExcavatorAI>(obj));
    excavatorData = engine::Ref<ExcavatorData>(&RoleOwnComponent<RoleData, ExcavatorData>(obj));
    // The base's references point at the same components as the typed ones, so shared role code
    // and excavator code work on one AI and one data object.
    roleAi = engine::Ref<RoleAI>(excavatorAi.Get());
    roleData = engine::Ref<RoleData>(excavatorData.Get());
    roleAnimator = engine::Ref<RoleAnimator>(&RoleOwnComponent<RoleAnimator, ExcavatorAnimator>(obj));
    RoleBase::RegisterComponent();
}

void Excavator::Recycle() {
    // Leaving the digging state drops its pending effect timer, which could otherwise call
    // PlayerEffect and load a new effect after this one was recycled.
    if (ExcavatorAI* ai = excavatorAi.Get()) ai->ChangeRecycle();
    RecycleProp(digEffect);
    RoleBase::Recycle();
}

engine::GameObject* Excavator::DigEffect() {
    if (!digEffect) {
        engine::GameObject* effect = ResourceMgr::GetInstance().LoadEffect(EffectName::Fx_Wj);
        // A failed load leaves digEffect empty, so the next call tries again.
        if (!effect) return nullptr;
        engine::Transform& t = effect->transform();
        t.SetParent(&transform(), false);
        t.SetLocalPosition(engine::Vector3(0, 0, 4));
        t.SetLocalRotation(engine::math::Identity());
        t.SetLocalScale(engine::Vector3(1, 1, 1));
        digEffect = ObjRef(effect);
    }
    return digEffect.Get();
}

void Excavator::PlayerEffect() {
    if (engine::GameObject* effect = DigEffect()) effect->SetActive(true);
}

void Excavator::HideEffect() {
    // Reads the field rather than calling DigEffect(), so hiding never loads an effect just to
    // switch it off.
    if (engine::GameObject* effect = digEffect.Get()) effect->SetActive(false);
}
