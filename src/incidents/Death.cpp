/*
 * Sets up the reaper's object and supplies what its brain works with: kill counters, an area,
 * animation stages, a contact sphere and points to walk to. RegisterComponent links the reaper's
 * own brain, data, walk and animator first and then runs the base registration. The area stored by
 * Init limits the points that GetRandomRoleEventBehaviour may return. The sphere built by the walk
 * is the one DeathAI listens to for patients.
 */
#include "incidents/Death.h"

#include <optional>

#include "characters/AnimatorCallBack.h"
#include "core/CSUtils.h"
#include "core/SoundMgr.h"
#include "data/GlobalConfig.h"
#include "data/PatientConfig.h"
#include "engine/anim/Animator.h"
#include "engine/scene/GameObject.h"
#include "hospital/GameSceneEventTarget.h"
#include "incidents/DeathAI.h"

namespace {

// The typed link and the base one name the same component, found or added once.
template <class T, class Base>
void DeathComponent(engine::GameObject& obj, engine::Ref<T>& typed, engine::Ref<Base>& base) {
    // A link already set is kept; otherwise the object's own component is used, and one is added
    // if there is none, so registering again adds no second copy.
    if (!typed) {
        T* found = obj.GetComponent<T>();
        typed = engine::Ref<T>(found ? found : &obj.AddComponent<T>());
    }
    base = engine::Ref<Base>(typed.Get());
}

constexpr int32_t kPointTries = 5;

}  // namespace

// ---- data ----

void DeathData::Init(int32_t configID, RoleBase* role) {
    RoleData::Init(configID, role);
    if (Config::PatientConfig::getInstace().getCell(configID)) {
        // Zero never counts as a running cool-down, so a fresh reaper may strike at once.
        lastKillTime = 0;
        killNum = 0;
        canKillNum = Config::GlobalConfig::getInstace().Death_kill_limit;
    }
    RoleType(::RoleType::Death);
}

// ---- animator ----

void DeathAnimator::SetStage(::RoleAnimatorState stage, Action action) {
    using S = ::RoleAnimatorState;
    std::optional<DeathAnimatorType> value;
    switch (stage) {
        case S::Ani_Move:
        case S::Ani_Idle:
            value = DeathAnimatorType::IdleWalk;
            break;
        case S::Ani_Attack:
            value = DeathAnimatorType::Attack;
            break;
        case S::Ani_Risus:
            value = DeathAnimatorType::Laugh;
            break;
        case S::Ani_Appear:
            value = DeathAnimatorType::Appear;
            break;
        case S::Ani_Disappear:
            value = DeathAnimatorType::Disappear;
            break;
        default:
            break;
    }
    // IdleWalk is 0, so an empty optional, not a zero, marks a stage the reaper has no value for;
    // the shared animator handles those.
    if (!value) {
        RoleAnimator::SetStage(stage, std::move(action));
        return;
    }
    SetInteger(static_cast<int32_t>(*value), std::move(action));
    // The base SetStage is bypassed for mapped stages, so the current stage has to be recorded
    // here.
    roleAnimatorState = stage;
}

// ---- walk ----

void DeathNavMeshAgent::Init() {
    RoleNavMeshAgent::Init();
    // The holder is looked up by name first, so a repeated Init reuses the same child and sphere
    // instead of stacking a second one.
    engine::Transform* holder = transform().Find("PersuadeRoleCollider");
    if (!holder) {
        holder = &engine::GameObject::Create("PersuadeRoleCollider", &transform()).transform();
        holder->SetLocalPosition(engine::Vector3(0, 0, 0));
        holder->SetLocalRotation(engine::math::Identity());
        holder->SetLocalScale(engine::Vector3(1, 1, 1));
    }
    engine::GameObject& obj = holder->gameObject();
    engine::SphereCollider* sphere = obj.GetComponent<engine::SphereCollider>();
    if (!sphere) sphere = &obj.AddComponent<engine::SphereCollider>();
    sphere->isTrigger(true);
    sphere->radius(kAttackRadius);
    attackSphereCollider = engine::Ref<engine::SphereCollider>(sphere);
}

// ---- the reaper ----

void Death::Init(int32_t roleID, int32_t configID, int32_t region) {
    RoleBase::Init(roleID, configID);
    // DeathData::Init does not touch the area, so it has to be written here for each new life.
    if (::DeathData* data = deathData.Get()) data->regionID = region;
}

void Death::RegisterComponent() {
    engine::GameObject& obj = gameObject();
    DeathComponent(obj, deathAi, roleAi);
    DeathComponent(obj, deathData, roleData);
    DeathComponent(obj, deathNavMeshAgent, roleNavMeshAgent);
    engine::Ref<DeathAnimator> animator;
    // There is no typed member for the animator, so a base link that already holds the right kind
    // seeds the local one.
    if (auto* found = dynamic_cast<DeathAnimator*>(roleAnimator.Get()))
        animator = engine::Ref<DeathAnimator>(found);
    DeathComponent(obj, animator, roleAnimator);
    RoleBase::RegisterComponent();
    engine::Animator* clips = obj.GetComponent<engine::Animator>();
    if (!clips) clips = obj.GetComponentInChildren<engine::Animator>(true);
    if (!clips) return;
    engine::Ref<Death> self(this);
    AnimatorCallBack::RegisterAnimatorCallBack(*clips, [self](int32_t value) {
        if (Death* death = self.Get()) death->OnAttackingCallback(value);
    });
}

int32_t Death::RegionID() const {
    const ::DeathData* data = deathData.Get();
    return data ? data->regionID : 0;
}

void Death::OnAttackingCallback(int32_t value) {
    if (value != kSwingEvent) return;
    if (SoundMgr* sound = SoundMgr::Inst()) sound->PlaySound("swordswing", false);
}

RoleEventBehaviour* Death::GetRandomRoleEventBehaviour(RoleEventBehaviour* exclude) const {
    GameSceneEventTarget* points = GameSceneEventTarget::GetInstance();
    if (!points) return nullptr;
    // Each try draws a kind afresh, so null does not prove the area empty. If only one of the
    // three kinds has a point and the draw is even, all five tries miss in (2/3)^5, about 13%, of
    // calls.
    for (int32_t tries = 0; tries < kPointTries; ++tries) {
        const SceneEventType kind = CSUtils::RandomArrayItem(WanderEventType);
        if (RoleEventBehaviour* point = points->GetRandomSceneEventPos(kind, exclude, RegionID()))
            return point;
    }
    return nullptr;
}

DeathAI* Death::GetDeathAI() const {
    return deathAi.Get();
}
