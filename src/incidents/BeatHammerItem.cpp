/*
 * Loads the hammer model below this component and lets the model's animation drive the rest.
 * Enabling the component starts ShowHammer, which registers HammerCallBack for the clip's events
 * and AnimatorFinish for its end. The two callbacks are read only when their event arrives, so
 * they can still be set after the component is enabled. AnimatorFinish returns the model to the
 * pool and destroys the whole game object, so an item serves for one blow.
 */
#include "incidents/BeatHammerItem.h"

#include "characters/AnimatorCallBack.h"
#include "characters/AnimatorExtend.h"
#include "core/EffectName.h"
#include "core/GameMgr.h"
#include "core/ResourceMgr.h"
#include "core/SoundMgr.h"
#include "engine/time/Scheduler.h"
#include "services/ShakePhone.h"

void BeatHammerItem::ShowHammer() {
    // A second enable while a model is held does nothing, so there are never two hammers under one
    // item.
    if (effectHammer) return;
    engine::GameObject* model = ResourceMgr::GetInstance().LoadEffect(EffectName::QiChui);
    if (!model) return;
    engine::Transform& t = model->transform();
    t.SetParent(&transform(), false);
    t.SetLocalPosition(engine::Vector3(0, 1, 0));
    t.SetLocalScale(engine::Vector3(1, 1, 1));
    effectHammer = engine::Ref<engine::GameObject>(model);
    engine::Animator* animator = model->GetComponentInChildren<engine::Animator>(true);
    hammerAnimator = engine::Ref<engine::Animator>(animator);
    const engine::Ref<BeatHammerItem> self(this);
    // Without an animator the hammer would never end: it goes at once, having struck nothing.
    if (!animator) {
        AnimatorFinish();
        return;
    }
    AnimatorExtend::SetInteger(animator, "Action", 0, [self] {
        if (BeatHammerItem* hammer = self.Get()) hammer->AnimatorFinish();
    });
    AnimatorCallBack::RegisterAnimatorCallBack(*animator, [self](int32_t value) {
        if (BeatHammerItem* hammer = self.Get()) hammer->HammerCallBack(value);
    });
}

void BeatHammerItem::HammerCallBack(int32_t value) {
    if (value == BeatEvent) {
        if (m_beatingCallback) {
            // The strike runs from a copy, so a callback that replaces m_beatingCallback does not
            // destroy the function being run.
            const auto strike = m_beatingCallback;
            strike();
        }
        return;
    }
    if (value != GroundEvent) return;
    if (engine::GameObject* dust = ResourceMgr::GetInstance().LoadEffect(EffectName::Fx_ChuiJi)) {
        engine::Transform& t = dust->transform();
        t.SetParent(&GameMgr::GetInstance().MoneyParent().transform(), false);
        // The dust hangs under the money parent, not the hammer, so it outlasts this item. Its
        // world position is set after the parent, which puts it where the hammer stands.
        t.SetPosition(transform().position());
        t.SetLocalScale(engine::Vector3(1, 1, 1));
        const engine::Ref<engine::GameObject> placed(dust);
        engine::Scheduler::Get().After(GroundEffectSeconds,
                                       [placed] { ResourceMgr::GetInstance().Recycle(placed.Get(), false); },
                                       {.owner = placed});
    }
    ShakePhone::ShakeLight();
    if (SoundMgr* sound = SoundMgr::Inst()) sound->PlaySound("hammerground", false);
    if (m_beatGroundCallback) {
        const auto ground = m_beatGroundCallback;
        ground();
    }
}

void BeatHammerItem::AnimatorFinish() {
    // The pooled model gets its action reset before it is recycled, while the animator is still at
    // hand.
    if (engine::Animator* animator = hammerAnimator.Get()) animator->SetInteger("Action", -1);
    if (engine::GameObject* model = effectHammer.Get()) ResourceMgr::GetInstance().Recycle(model, false);
    effectHammer = nullptr;
    hammerAnimator = nullptr;
    engine::Destroy(&gameObject());
}
