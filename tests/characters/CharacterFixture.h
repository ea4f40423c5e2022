#pragma once
// A character from the pooled role templates (bones, an animator), with the base components.

#include <cstdint>
#include <string>
#include <vector>

#include "characters/RoleAI.h"
#include "characters/RoleAnimator.h"
#include "characters/RoleBase.h"
#include "characters/RoleData.h"
#include "characters/RoleNavMeshAgent.h"
#include "core/GameEvent.h"
#include "core/QEventSystem.h"
#include "core/ResourceMgr.h"
#include "engine/scene/GameObject.h"
#include "support/BusRecorder.h"
#include "support/EngineFixture.h"

class CharacterTest : public testing_support::EngineTest,
                      protected testing_support::BusRecorder<CharacterTest> {
  protected:
    // A pooled instance of the model, carrying a RoleBase, initialised with the id.
    RoleBase& Spawn(int32_t id, const std::string& model = "Npc_12") {
        engine::GameObject* obj =
            ResourceMgr::GetInstance().LoadPrefabFromRes<engine::GameObject>("Prefab/Role/" + model);
        if (!obj) throw std::runtime_error("no role template " + model);
        RoleBase* role = obj->GetComponent<RoleBase>();
        if (!role) role = &obj->AddComponent<RoleBase>();
        role->Init(id, 1000 + id);
        return *role;
    }
};
