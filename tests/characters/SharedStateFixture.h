/*
 * Puts a character straight into one shared behaviour state and lets a test watch how it gets back
 * to thinking. Character gives a role a SharedStatesBrain, whose Init fills the root state
 * machine; ChangeThink counts each request to think and leads back to the think state. StepUntil
 * advances the frames while a test waits for such a change. Tests that stroll call StrollPoints
 * first, so that the points stand before a character looks for one.
 */
#pragma once
// Characters with a brain that builds every shared behaviour state and a think state, standing
// in the open lobby of the navigation test scene, with stroll points the registry files.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "characters/CharacterFixture.h"
#include "characters/RoleEventBehaviour.h"
#include "characters/Role_ChatState.h"
#include "characters/Role_ClickRoleState.h"
#include "characters/Role_FightState.h"
#include "characters/Role_ScareState.h"
#include "characters/Role_StrollState.h"
#include "core/QEventSystem.h"
#include "engine/assets/Assets.h"
#include "engine/nav/NavMesh.h"
#include "engine/scene/Time.h"
#include "hospital/GameSceneEventTarget.h"
#include "patients/PatientAI.h"
#include "patients/Patient_TalkState.h"
#include "support/StateAccess.h"

// Adds no behaviour of its own, so it works as a plain marker that the character is thinking.
struct SharedStates_ThinkState : StateBase {};

// Thinks by going to its think state; counts what the shared states ask of it.
class SharedStatesBrain : public PatientAI {
  public:
    // Calls RoleAI::Init and not PatientAI::Init, so the patient brain's own set-up is skipped and
    // the shared states are added here by hand. The counters are cleared last and so count per
    // life: a second Init on the same role starts from zero again.
    void Init(RoleBase* role) override {
        RoleAI::Init(role);
        rootState->AddState(std::make_unique<SharedStates_ThinkState>());
        rootState->AddState(std::make_unique<Role_ChatState>(*this));
        rootState->AddState(std::make_unique<Role_FightState>(*this));
        rootState->AddState(std::make_unique<Role_ScareState>(*this));
        rootState->AddState(std::make_unique<Role_StrollState>(*this));
        rootState->AddState(std::make_unique<Role_ClickRoleState>(*this));
        rootState->AddState(std::make_unique<Patient_TalkState>(*this));
        rootState->ChangeState<SharedStates_ThinkState>();
        thinks = 0;
        kills = 0;
    }
    // Counts a request made while already thinking too, but does not enter the think state again
    // for it. A stale request therefore shows in the count even where the state looks unchanged.
    void ChangeThink() override {
        ++thinks;
        if (!IsThinkState()) rootState->ChangeState<SharedStates_ThinkState>();
    }
    bool IsThinkState() const override { return IsCurrentState<SharedStates_ThinkState>(); }
    bool IsChangeIdleDepartmentType(DepartmentType) override { return goesToStay; }
    void OnKill(bool) override { ++kills; }

    int thinks = 0;
    int kills = 0;
    // The answer of IsChangeIdleDepartmentType, whichever department type it is asked about.
    bool goesToStay = false;
};

class SharedStateTest : public CharacterTest, protected testing_support::StateAccess {
  protected:
    // Component types are registered before the scene is loaded, and the event record is cleared
    // last so that a test begins with an empty one.
    SharedStateTest() {
        engine::NavMesh::RegisterComponentTypes();
        engine().Service<engine::Assets>();
        EXPECT_TRUE(engine().scenes().LoadScene("NavTest"));
        QEventSystem::RegisterEvent(GameEvent::ChatRoleQuit, &SharedStateTest::Record);
        QEventSystem::RegisterEvent(GameEvent::StartFight, &SharedStateTest::Record);
        QEventSystem::RegisterEvent(GameEvent::FightResult, &SharedStateTest::Record);
        events().clear();
    }

    // A character with the test brain, thinking, at `at`.
    RoleBase& Character(int32_t id, const engine::Vector3& at) {
        engine::GameObject* obj =
            ResourceMgr::GetInstance().LoadPrefabFromRes<engine::GameObject>("Prefab/Role/Npc_12");
        if (!obj) throw std::runtime_error("no role template");
        // A brain or RoleBase already on the object is kept, so neither is added twice. Both are
        // in place before Init runs.
        if (!obj->GetComponent<SharedStatesBrain>()) obj->AddComponent<SharedStatesBrain>();
        RoleBase* role = obj->GetComponent<RoleBase>();
        if (!role) role = &obj->AddComponent<RoleBase>();
        role->Init(id, 1000 + id);
        role->transform().SetPosition(at);
        role->GetNavMeshAgent()->SetRoleNavMeshAgent();
        StepFrames(1);
        return *role;
    }
    static SharedStatesBrain& Brain(RoleBase& role) {
        // Only for roles whose AI is a SharedStatesBrain, as Character makes them: the result of
        // the cast is dereferenced unchecked.
        return *dynamic_cast<SharedStatesBrain*>(role.GetRoleAI());
    }
    static bool Thinking(RoleBase& role) { return Is<SharedStates_ThinkState>(role); }

    // The registry of the scene's points with stroll points at these places.
    void StrollPoints(const std::vector<engine::Vector3>& places) {
        engine::GameObject& root = engine::GameObject::Create("Points");
        // The root stays inactive while the points are built, so the registry component becomes
        // active only when every point has its place and type.
        root.SetActive(false);
        for (size_t i = 0; i < places.size(); ++i) {
            engine::GameObject& go =
                engine::GameObject::Create("Stroll" + std::to_string(i), &root.transform());
            go.transform().SetPosition(places[i]);
            go.AddComponent<RoleEventBehaviour>().sceneEventType = SceneEventType::stroll;
        }
        root.AddComponent<GameSceneEventTarget>();
        root.SetActive(true);
        StepFrames(1);
    }
    // Steps until the condition holds (true) or the seconds run out (false).
    template <class F>
    bool StepUntil(F condition, double seconds) {
        // Counts 60 frames to the second, so 3 s is 180 steps. The condition is checked before
        // each step and once after the last, so one that already holds costs no frame.
        const int64_t frames = static_cast<int64_t>(seconds * 60);
        for (int64_t i = 0; i < frames; ++i) {
            if (condition()) return true;
            StepFrames(1);
        }
        return condition();
    }
    double Now() const { return engine::Time::GameTime(); }
};
