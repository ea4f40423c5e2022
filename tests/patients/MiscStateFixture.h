#pragma once
// Patients with a brain that builds the seat, litter, incident and waiting states beside a think,
// talk, moving and recycle state, standing in the open lobby of the navigation test scene, with
// the scene points each test places.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "characters/CharacterFixture.h"
#include "characters/RoleEventBehaviour.h"
#include "core/GameEvent.h"
#include "core/QEventSystem.h"
#include "engine/assets/Assets.h"
#include "engine/nav/NavMesh.h"
#include "engine/scene/Time.h"
#include "engine/time/Scheduler.h"
#include "hospital/GameSceneEventTarget.h"
#include "patients/PatientAI.h"
#include "patients/Patient_CaughtState.h"
#include "patients/Patient_GuideWaitState.h"
#include "patients/Patient_MovingState.h"
#include "patients/Patient_OnKillState.h"
#include "patients/Patient_PersuadeState.h"
#include "patients/Patient_RecycleState.h"
#include "patients/Patient_SeatState.h"
#include "patients/Patient_Stretcher_LieDown_State.h"
#include "patients/Patient_TalkState.h"
#include "patients/Patient_TrashState.h"
#include "patients/Patient_WaitGhostGuideState.h"

struct Misc_ThinkState : StateBase {};

// The base animator, with clips for the stages only a patient's animator knows: each ends after
// ClipSeconds.
class MiscAnimator : public RoleAnimator {
  public:
    static constexpr double ClipSeconds = 1;

    void SetStage(::RoleAnimatorState stage, Action action = {}) override {
        stages.push_back(stage);
        switch (stage) {
            case ::RoleAnimatorState::Ani_Die:
            case ::RoleAnimatorState::Ani_ICDShake:
            case ::RoleAnimatorState::Ani_Caught:
            case ::RoleAnimatorState::Ani_BaseSleep:
                if (action)
                    engine::Scheduler::Get().After(ClipSeconds, std::move(action),
                                                   {.owner = engine::Ref<engine::GameObject>(&gameObject())});
                return;
            default:
                RoleAnimator::SetStage(stage, std::move(action));
        }
    }

    std::vector<::RoleAnimatorState> stages;
};

// Thinks by going to its think state; counts the treatments it is sent to, and walks off to them.
class MiscBrain : public PatientAI {
  public:
    // Only the states the test adds.
    void StateInit() override {}
    void Init(RoleBase* role) override {
        PatientAI::Init(role);
        rootState->UniRxAddObj(&gameObject());
        rootState->AddState(std::make_unique<Misc_ThinkState>());
        rootState->AddState(std::make_unique<Patient_TalkState>(*this));
        rootState->AddState(std::make_unique<Patient_MovingState>(*this));
        rootState->AddState(std::make_unique<Patient_RecycleState>(*this));
        rootState->AddState(std::make_unique<Patient_SeatState>(*this));
        rootState->AddState(std::make_unique<Patient_TrashState>(*this));
        rootState->AddState(std::make_unique<Patient_CaughtState>(*this));
        rootState->AddState(std::make_unique<Patient_OnKillState>(*this));
        rootState->AddState(std::make_unique<Patient_PersuadeState>(*this));
        rootState->AddState(std::make_unique<Patient_GuideWaitState>(*this));
        rootState->AddState(std::make_unique<Patient_WaitGhostGuideState>(*this));
        rootState->AddState(std::make_unique<Patient_Stretcher_LieDown_State>(*this));
        rootState->ChangeState<Misc_ThinkState>();
        thinks = 0;
        cures = 0;
    }
    void ChangeThink() override {
        ++thinks;
        if (!IsThinkState()) rootState->ChangeState<Misc_ThinkState>();
    }
    bool IsThinkState() const override { return IsCurrentState<Misc_ThinkState>(); }
    bool IsChangeIdleDepartmentType(DepartmentType) override { return false; }
    void GotoCure() override {
        ++cures;
        rootState->ChangeState<Patient_MovingState>();
    }

    int thinks = 0;
    int cures = 0;
};

class MiscStateTest : public CharacterTest {
  protected:
    MiscStateTest() {
        engine::NavMesh::RegisterComponentTypes();
        engine().Service<engine::Assets>();
        EXPECT_TRUE(engine().scenes().LoadScene("NavTest"));
        events().clear();
    }

    // Records these bus events from now on.
    void Watch(std::initializer_list<GameEvent> keys) {
        for (GameEvent key : keys)
            QEventSystem::RegisterEvent(key, &MiscStateTest::Record);
    }

    // A patient with the test brain, thinking, at `at`.
    RoleBase& Character(int32_t id, const engine::Vector3& at) {
        engine::GameObject* obj =
            ResourceMgr::GetInstance().LoadPrefabFromRes<engine::GameObject>("Prefab/Role/Npc_12");
        if (!obj) throw std::runtime_error("no role template");
        if (!obj->GetComponent<MiscBrain>()) obj->AddComponent<MiscBrain>();
        if (!obj->GetComponent<MiscAnimator>()) obj->AddComponent<MiscAnimator>();
        RoleBase* role = obj->GetComponent<RoleBase>();
        if (!role) role = &obj->AddComponent<RoleBase>();
        role->Init(id, 1000 + id);
        role->transform().SetPosition(at);
        role->GetNavMeshAgent()->SetRoleNavMeshAgent();
        StepFrames(1);
        return *role;
    }
    static MiscBrain& Brain(RoleBase& role) { return *dynamic_cast<MiscBrain*>(role.GetRoleAI()); }
    static MiscAnimator& Animator(RoleBase& role) { return *dynamic_cast<MiscAnimator*>(role.GetAnimator()); }
    template <class T>
    static T& State(RoleBase& role) {
        return *role.GetRoleAI()->RootState()->GetState<T>();
    }
    template <class T>
    static void Change(RoleBase& role) {
        role.GetRoleAI()->RootState()->ChangeState<T>();
    }
    template <class T>
    static bool Is(RoleBase& role) {
        return role.GetRoleAI()->IsCurrentState<T>();
    }
    static bool Thinking(RoleBase& role) { return Is<Misc_ThinkState>(role); }

    struct PointSpec {
        SceneEventType type;
        engine::Vector3 at;
    };
    // The registry of the scene's points, with these points.
    GameSceneEventTarget& Points(const std::vector<PointSpec>& points) {
        engine::GameObject& root = engine::GameObject::Create("Points");
        root.SetActive(false);
        for (size_t i = 0; i < points.size(); ++i) {
            engine::GameObject& go =
                engine::GameObject::Create("Point" + std::to_string(i), &root.transform());
            go.transform().SetPosition(points[i].at);
            auto& point = go.AddComponent<RoleEventBehaviour>();
            point.sceneEventType = points[i].type;
            point.index = static_cast<int32_t>(i);
        }
        GameSceneEventTarget& registry = root.AddComponent<GameSceneEventTarget>();
        root.SetActive(true);
        StepFrames(1);
        return registry;
    }
    static RoleEventBehaviour* First(GameSceneEventTarget& points, SceneEventType type) {
        const auto* list = points.GetSceneEventPos(type);
        return list && !list->empty() ? list->front().Get() : nullptr;
    }
    // Steps until the condition holds (true) or the seconds run out (false).
    template <class F>
    bool StepUntil(F condition, double seconds) {
        const int64_t frames = static_cast<int64_t>(seconds * 60);
        for (int64_t i = 0; i < frames; ++i) {
            if (condition()) return true;
            StepFrames(1);
        }
        return condition();
    }
    double Now() const { return engine::Time::GameTime(); }
};
