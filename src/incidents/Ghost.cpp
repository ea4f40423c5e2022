/*
 * Equips a ghost with its components, body material, click box, flash and dizzy effect.
 * RegisterComponent finds or adds the parts and notes the body's first colour, which ResetFlash
 * later puts back. SetFlashing starts an endless blink and a timer that ends it; Init and Recycle
 * also clear the flash, so a reused ghost starts in its own colour.
 */
#include "incidents/Ghost.h"

#include "core/EffectName.h"
#include "core/ResourceMgr.h"
#include "data/GlobalConfig.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Tweens.h"
#include "incidents/GhostAI.h"
#include "incidents/GhostAnimator.h"
#include "incidents/GhostData.h"
#include "incidents/GhostNavMeshAgent.h"

namespace {

// Returns the existing component or adds one, and records it in `slot`, so running the
// registration again creates no duplicates.
template <class T>
T& GhostPart(engine::GameObject& obj, engine::Ref<T>& slot) {
    T* found = obj.GetComponent<T>();
    if (!found) found = &obj.AddComponent<T>();
    slot = engine::Ref<T>(found);
    return *found;
}

}  // namespace

void Ghost::Init(int32_t id, int32_t configID, int32_t regionID) {
    Init(id, configID);
    if (::GhostData* data = ghostData.Get()) data->regionID = regionID;
}

void Ghost::Init(int32_t id, int32_t configID) {
    RoleBase::Init(id, configID);
    transform().SetLocalScale(engine::Vector3(0, 0, 0));
    engine::tweens::Scale(transform(), RiseScale, RiseSeconds);
    ResetFlash();
    // The ghost's own object is on layer "Ghost", while its click child goes on layer "Role".
    gameObject().SetLayer(engine::LayerMask::NameToLayer("Ghost"));
    MakeClickObj();
}

void Ghost::MakeClickObj() {
    // Looked up by name first, so a repeated Init reuses the child and merely sets its box again.
    engine::Transform* child = transform().Find(ClickObjName);
    if (!child) {
        engine::GameObject& made = engine::GameObject::Create(ClickObjName, &transform());
        child = &made.transform();
        child->SetLocalPosition(engine::Vector3(0, 0, 0));
        child->SetLocalRotation(engine::math::Identity());
        child->SetLocalScale(engine::Vector3(1, 1, 1));
    }
    engine::GameObject& obj = child->gameObject();
    engine::BoxCollider* box = obj.GetComponent<engine::BoxCollider>();
    if (!box) box = &obj.AddComponent<engine::BoxCollider>();
    box->isTrigger(false);
    box->size(engine::Vector3(0.2f, 0.2f, 0.2f));
    // With a height of 0.2 and its centre at 0.1, the box reaches from 0 to 0.2 above the ghost's
    // origin, in local units.
    box->center(engine::Vector3(0, 0.1f, 0));
    obj.SetLayer(engine::LayerMask::NameToLayer("Role"));
    clickObj = engine::Ref<engine::Transform>(child);
}

void Ghost::RegisterComponent() {
    engine::GameObject& obj = gameObject();
    // Each part is held twice: under its ghost type for this class and under its base type for
    // RoleBase.
    roleAnimator = engine::Ref<RoleAnimator>(&GhostPart(obj, ghostAnimator));
    roleNavMeshAgent = engine::Ref<RoleNavMeshAgent>(&GhostPart(obj, ghostNavMeshAgent));
    roleAi = engine::Ref<RoleAI>(&GhostPart(obj, ghostAi));
    roleData = engine::Ref<::RoleData>(&GhostPart(obj, ghostData));
    if (!ghostTrans) ghostTrans = engine::Ref<engine::Transform>(transform().Find(BodyName));
    if (!ghostMaterial && ghostTrans) {
        engine::GameObject& body = ghostTrans->gameObject();
        engine::SkinnedMeshRenderer* renderer = body.GetComponent<engine::SkinnedMeshRenderer>();
        if (!renderer) renderer = &body.AddComponent<engine::SkinnedMeshRenderer>();
        // A body drawn without a material gets one of the ghost's own colour.
        if (!renderer->sharedMaterial()) {
            auto made = std::make_shared<engine::Material>("guihun");
            made->color(DefaultOriginColor);
            renderer->sharedMaterial(std::move(made));
        }
        // Read after the fallback has been assigned, so a body that came without a material also
        // yields one to colour.
        ghostMaterial = renderer->material();
    }
    // The colour is taken once. Reading it again during a blink would make a darkened shade the
    // one that ResetFlash restores.
    if (ghostMaterial && !originKnown) {
        if (ghostMaterial->HasProperty("_Color")) originColor = ghostMaterial->color();
        originKnown = true;
    }
    // Runs last, when the four base references are already filled.
    RoleBase::RegisterComponent();
}

void Ghost::Recycle() {
    // The timer goes first, so that a flash from this life cannot end one in the next.
    iDisposable.Dispose();
    ResetFlash();
    if (::GhostNavMeshAgent* agent = ghostNavMeshAgent.Get()) agent->ForgetMove();
    RoleBase::Recycle();
}

void Ghost::BodyColor(const engine::Color& color) const {
    if (ghostMaterial) ghostMaterial->color(color);
}

void Ghost::ResetFlash() {
    isFlashing = false;
    // The blink must be stopped before the colour is restored, or its next step would overwrite
    // it.
    if (blink.IsActive()) blink.Kill(false);
    blink = {};
    BodyColor(originColor);
}

void Ghost::SetFlashing() {
    // A call during a flash is ignored and does not lengthen it.
    if (isFlashing) return;
    isFlashing = true;
    iDisposable.Dispose();
    const engine::Ref<Ghost> self(this);
    const engine::ObjectLife life(&gameObject());
    iDisposable = engine::Scheduler::Get().After(
        Config::GlobalConfig::getInstace().Ghost_inv_time,
        [self, life] {
            Ghost* ghost = self.Get();
            if (ghost && life.Alive() && ghost->gameObject().activeInHierarchy()) ghost->ResetFlash();
        },
        {.owner = engine::Ref<engine::GameObject>(&gameObject())});
    // Without a material nothing blinks, yet isFlashing still holds until the timer ends it.
    if (!ghostMaterial) return;
    const std::shared_ptr<engine::Material> material = ghostMaterial;
    // Fades to opaque black and back, BlinkHalfSeconds each way, without end; ResetFlash has to
    // kill it. The lambdas share ownership of the material, so they never use a freed one.
    blink = engine::tweens::To<engine::Color>([material] { return material->color(); },
                                              [material](const engine::Color& c) { material->color(c); },
                                              engine::Color{0, 0, 0, 1}, BlinkHalfSeconds)
                .SetEase(engine::Ease::Linear)
                .SetLoops(-1, engine::LoopType::Yoyo)
                .SetLink(engine::Ref<engine::Object>(&gameObject()));
}

void Ghost::ShowDizzyEffect() {
    if (!dizzyEffect) {
        engine::GameObject* effect = ResourceMgr::GetInstance().LoadEffect(EffectName::Fx_XuanYun);
        // dizzyEffect stays empty after a failed load, so the next call tries again; a loaded
        // effect is kept and only switched on and off.
        if (!effect) return;
        engine::Transform& t = effect->transform();
        t.SetParent(&transform(), false);
        t.SetLocalPosition(DizzyOffset);
        t.SetLocalScale(engine::Vector3(1, 1, 1));
        dizzyEffect = ObjRef(effect);
    }
    dizzyEffect->SetActive(true);
}

void Ghost::HideDizzyEffect() {
    if (engine::GameObject* effect = dizzyEffect.Get()) effect->SetActive(false);
}

::GhostData* Ghost::GhostData() const {
    return ghostData.Get();
}
::GhostNavMeshAgent* Ghost::GhostNavMeshAgent() const {
    return ghostNavMeshAgent.Get();
}
GhostAI* Ghost::GhostAi() const {
    return ghostAi.Get();
}
::GhostAnimator* Ghost::GhostAnimator() const {
    return ghostAnimator.Get();
}
int32_t Ghost::RegionID() const {
    const ::GhostData* data = ghostData.Get();
    // A ghost without its data component counts as being in region 1.
    return data ? data->regionID : 1;
}
