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
#include "support/EngineFixture.h"

class CharacterTest : public testing_support::EngineTest {
  protected:
    // Bus events a test registers `Record` for, in the order they were sent.
    struct Event {
        int32_t key;
        std::vector<engine::Value> args;
    };
    static std::vector<Event>& events() {
        static std::vector<Event> recorded;
        return recorded;
    }
    static void Record(int32_t key, const QEventSystem::Args& args) { events().push_back({key, args}); }
    static std::vector<Event> EventsOf(GameEvent key) {
        std::vector<Event> out;
        for (const Event& e : events())
            if (e.key == static_cast<int32_t>(key)) out.push_back(e);
        return out;
    }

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
