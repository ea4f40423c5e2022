/*
 * Runs real patient states under a brain that makes no decisions of its own. When a state asks to
 * think or to go to a cure, the brain counts the request and parks the patient in an empty state,
 * where a test can see that it arrived. The animator replaces four clips with timers, so states
 * waiting for a clip to end still move on. Tests lay out points, create characters, force a state
 * and step frames until a condition holds; watched bus events collect in the list that the
 * fixture's constructor empties.
 */
#pragma once
// Patients with a brain that builds the seat, litter, incident and waiting states beside a think,
// talk, give-up, moving and recycle state, standing in the open lobby of the navigation test scene, with
// the scene points each test places.

#include <gtest/gtest.h>

#include <algorithm>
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
#include "patients/Patient.h"
#include "patients/PatientAI.h"
#include "patients/PatientAnimator.h"
#include "patients/PatientNavMeshAgent.h"
#include "patients/Patient_CaughtState.h"
#include "patients/Patient_CureFailState.h"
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
#include "support/StateAccess.h"

// Has no code of its own, so it does not move the patient on and a test can check for it at
// leisure.
struct Misc_ThinkState : StateBase {};
// Where the brain sends a patient to its treatment.
struct Misc_CureState : StateBase {};

// The patient's animator, with the death, shake, arrest and sleep clips ending after ClipSeconds.
class MiscAnimator : public PatientAnimator {
  public:
    static constexpr double ClipSeconds = 1;

    // The stage is recorded first, so replaced clips appear in the list too. Those four never
    // reach the base animator: their action is scheduled with this game object as owner, and
    // without an action nothing is scheduled. Other stages pass through with their action.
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
                PatientAnimator::SetStage(stage, std::move(action));
        }
    }

    std::vector<::RoleAnimatorState> stages;
};

// Thinks by going to its think state; counts the treatments it is sent to, and goes to them.
class MiscBrain : public PatientAI {
  public:
    // Only the states the test adds.
    void StateInit() override {}
    void Init(RoleBase* role) override {
        PatientAI::Init(role);
        rootState->UniRxAddObj(&gameObject());
        rootState->AddState(std::make_unique<Misc_ThinkState>());
        rootState->AddState(std::make_unique<Misc_CureState>());
        rootState->AddState(std::make_unique<Patient_TalkState>(*this));
        rootState->AddState(std::make_unique<Patient_CureFailState>(*this));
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
        // The think state can be entered only once it has been added. The counters are reset and
        // the listener is attached after this change, so the first think appears neither in thinks
        // nor in changes.
        rootState->ChangeState<Misc_ThinkState>();
        thinks = 0;
        cures = 0;
        changes.clear();
        rootState->SetChangeStateAction([this](const std::string& name) { changes.push_back(name); });
    }
    // Counts a request even when the patient is already thinking, though no state change follows
    // then; thinks can therefore exceed the think entries in changes.
    void ChangeThink() override {
        ++thinks;
        if (!IsThinkState()) rootState->ChangeState<Misc_ThinkState>();
    }
    bool IsThinkState() const override { return IsCurrentState<Misc_ThinkState>(); }
    bool IsChangeIdleDepartmentType(DepartmentType) override { return false; }
    void GotoCure() override {
        ++cures;
        rootState->ChangeState<Misc_CureState>();
    }
    // Searches the recorded names, so it also finds a state that was entered and left within a
    // single frame, which a look at the current state would miss.
    template <class T>
    bool WentThrough() const {
        return std::find(changes.begin(), changes.end(), StateBase::ClassName<T>()) != changes.end();
    }

    int thinks = 0;
    int cures = 0;
    // Every state changed to, in order.
    std::vector<std::string> changes;
};

class MiscStateTest : public CharacterTest, protected testing_support::StateAccess {
  protected:
    // The nav component types and the asset service are set up before the scene that needs them is
    // loaded. The event list is emptied last, so nothing recorded during loading reaches a test.
    MiscStateTest() {
        engine::NavMesh::RegisterComponentTypes();
        engine().Service<engine::Assets>();
        EXPECT_TRUE(engine().scenes().LoadScene("NavTest"));
        events().clear();
    }

    // Records these bus events from now on.
    void Watch(std::initializer_list<GameEvent> keys) {
        // The handler stays registered until the test takes it off; a test that watches the same
        // event again should unregister it in between.
        for (GameEvent key : keys)
            QEventSystem::RegisterEvent(key, &MiscStateTest::Record);
    }

    // A patient with the test brain, thinking, at `at`.
    RoleBase& Character(int32_t id, const engine::Vector3& at) {
        engine::GameObject* obj =
            ResourceMgr::GetInstance().LoadPrefabFromRes<engine::GameObject>("Prefab/Role/Npc_12");
        // Throws because the method returns a reference, and gtest's ASSERT macros work only in
        // functions returning void.
        if (!obj) throw std::runtime_error("no role template");
        // Each part is added only if the object lacks it, which avoids doubles on an instance that
        // already has one. All are in place before Init runs.
        if (!obj->GetComponent<MiscBrain>()) obj->AddComponent<MiscBrain>();
        if (!obj->GetComponent<MiscAnimator>()) obj->AddComponent<MiscAnimator>();
        if (!obj->GetComponent<PatientNavMeshAgent>()) obj->AddComponent<PatientNavMeshAgent>();
        Patient* role = obj->GetComponent<Patient>();
        if (!role) role = &obj->AddComponent<Patient>();
        role->Init(id, 0, PatientCarState::Null);
        // No route of its own: each test lays the points it goes through.
        role->GetRoleData()->RoleEventBehaviourList.clear();
        // The patient is placed before its nav agent is set up, and one frame passes before the
        // test receives it.
        role->transform().SetPosition(at);
        role->GetNavMeshAgent()->SetRoleNavMeshAgent();
        StepFrames(1);
        return *role;
    }
    // Valid only for roles built by Character, since the cast result is dereferenced without a
    // check.
    static MiscBrain& Brain(RoleBase& role) { return *dynamic_cast<MiscBrain*>(role.GetRoleAI()); }
    static MiscAnimator& Animator(RoleBase& role) { return *dynamic_cast<MiscAnimator*>(role.GetAnimator()); }
    static bool Thinking(RoleBase& role) { return Is<Misc_ThinkState>(role); }

    struct PointSpec {
        SceneEventType type;
        engine::Vector3 at;
    };
    // The registry of the scene's points, with these points.
    GameSceneEventTarget& Points(const std::vector<PointSpec>& points) {
        engine::GameObject& root = engine::GameObject::Create("Points");
        // Kept inactive while it is built, so the points and the registry come alive only when the
        // types, places and indices are set.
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
    // Gives null both when the type has no list and when its list is empty.
    static RoleEventBehaviour* First(GameSceneEventTarget& points, SceneEventType type) {
        const auto* list = points.GetSceneEventPos(type);
        return list && !list->empty() ? list->front().Get() : nullptr;
    }
    // Steps until the condition holds (true) or the seconds run out (false).
    template <class F>
    bool StepUntil(F condition, double seconds) {
        // Counts 60 frames to the second, so 5 s gives 300 frames. The condition is tested before
        // each step, so one that already holds costs no frame, and once more after the last, so a
        // change in frame 300 still counts.
        const int64_t frames = static_cast<int64_t>(seconds * 60);
        for (int64_t i = 0; i < frames; ++i) {
            if (condition()) return true;
            StepFrames(1);
        }
        return condition();
    }
    double Now() const { return engine::Time::GameTime(); }
};
