/*
 * Assembles the spy from its own animator, AI, movement and data components and tidies up its
 * hammer and its trick between lives. RegisterComponent fills the references that RoleBase works
 * with before the base registration runs. Init and Recycle then mark the two ends of each life.
 */
#include "incidents/Spy.h"

#include "engine/scene/GameObject.h"
#include "incidents/SpyAI.h"
#include "incidents/SpyAnimator.h"
#include "incidents/SpyData.h"
#include "incidents/SpyNavMeshAgent.h"
#include "incidents/Spy_TrickyState.h"

namespace {

// Reuses a component already on the object, so registering again adds no second one.
template <class T>
T& FindOrAddSpyPart(engine::GameObject& obj) {
    T* found = obj.GetComponent<T>();
    return found ? *found : obj.AddComponent<T>();
}

}  // namespace

void Spy::Init(int32_t roleID, int32_t configID) {
    RoleBase::Init(roleID, configID);
    ShowHammer(false);
}

void Spy::RegisterComponent() {
    engine::GameObject& obj = gameObject();
    if (!roleAnimator) roleAnimator = engine::Ref<RoleAnimator>(&FindOrAddSpyPart<SpyAnimator>(obj));
    if (!roleAi) roleAi = engine::Ref<RoleAI>(&FindOrAddSpyPart<SpyAI>(obj));
    if (!spyNavMeshAgent)
        spyNavMeshAgent = engine::Ref<::SpyNavMeshAgent>(&FindOrAddSpyPart<::SpyNavMeshAgent>(obj));
    // The base's reference and the spy's own point to one component, so both see the same agent;
    // the data below is shared in the same way.
    if (!roleNavMeshAgent) roleNavMeshAgent = engine::Ref<RoleNavMeshAgent>(spyNavMeshAgent.Get());
    if (!spyData) spyData = engine::Ref<::SpyData>(&FindOrAddSpyPart<::SpyData>(obj));
    if (!roleData) roleData = engine::Ref<::RoleData>(spyData.Get());
    RoleBase::RegisterComponent();
}

void Spy::ShowHammer(bool visible) {
    // Showing goes through HammerObj, while hiding looks only at the reference already held.
    if (visible) {
        if (engine::GameObject* hammer = HammerObj()) hammer->SetActive(true);
    } else if (engine::GameObject* hammer = hammerObj.Get()) {
        hammer->SetActive(false);
    }
}

void Spy::Recycle() {
    // The trick is ended before the base recycles the role, while its state machine can still be
    // reached.
    if (SpyAI* ai = GetSpyAI(); ai && ai->RootState())
        if (Spy_TrickyState* tricky = ai->RootState()->GetState<Spy_TrickyState>()) tricky->EndTrick();
    RoleBase::Recycle();
}

SpyAI* Spy::GetSpyAI() const {
    return dynamic_cast<SpyAI*>(roleAi.Get());
}
