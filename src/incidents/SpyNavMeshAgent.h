#pragma once
// The spy's movement, with the trigger sphere through which it meets the patients it persuades.

#include "characters/RoleNavMeshAgent.h"
#include "engine/base/Ref.h"
#include "engine/physics/SphereCollider.h"

class Spy;

class SpyNavMeshAgent : public RoleNavMeshAgent {
  public:
    static constexpr const char* kPersuadeColliderName = "PersuadeRoleCollider";
    static constexpr float kPersuadeRadius = 0.5f;

    void Init() override;
    // The child trigger sphere, made once and kept across lives.
    void InitSphereCollider();
    engine::SphereCollider* SpySphereColliderPersuadeRole() const { return sphereColliderPersuadeRole.Get(); }

  private:
    engine::Ref<Spy> spy;
    engine::Ref<engine::SphereCollider> sphereColliderPersuadeRole;
};
