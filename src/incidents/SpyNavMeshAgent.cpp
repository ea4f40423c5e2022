/*
 * Gives the spy's movement agent a trigger sphere on a child object, to which SpyAI subscribes for
 * persuasion.
 */
#include "incidents/SpyNavMeshAgent.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "incidents/Spy.h"

void SpyNavMeshAgent::Init() {
    spy = engine::Ref<Spy>(gameObject().GetComponent<Spy>());
    RoleNavMeshAgent::Init();
    InitSphereCollider();
}

void SpyNavMeshAgent::InitSphereCollider() {
    // The child is looked up by name first, so a second Init finds the one made before.
    engine::Transform* child = transform().Find(kPersuadeColliderName);
    if (!child) {
        engine::GameObject& made = engine::GameObject::Create(kPersuadeColliderName, &transform());
        child = &made.transform();
        // With no offset and unit scale, the sphere is centred on the spy and moves with it.
        child->SetLocalPosition(engine::Vector3(0, 0, 0));
        child->SetLocalEulerAngles(engine::Vector3(0, 0, 0));
        child->SetLocalScale(engine::Vector3(1, 1, 1));
    }
    engine::GameObject& obj = child->gameObject();
    engine::SphereCollider* sphere = obj.GetComponent<engine::SphereCollider>();
    if (!sphere) sphere = &obj.AddComponent<engine::SphereCollider>();
    // Set on a found sphere as well as on a new one, so both end up as triggers with the same
    // radius.
    sphere->isTrigger(true);
    sphere->radius(kPersuadeRadius);
    sphereColliderPersuadeRole = engine::Ref<engine::SphereCollider>(sphere);
}
