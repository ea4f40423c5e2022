/*
 * Supplies the brain and the test base on which the facility tests are built. The constructor
 * loads the scene and opens the player's record; a test then places its points with Points, brings
 * in characters with Character, changes their state and steps frames until something can be
 * checked. Points come before the state change, because a facility state looks for a free place as
 * soon as it is entered. Every visit ends through the brain's ChangeThink or a direct change to
 * the think state, so Thinking is the common sign that a character is done. The scene, the
 * player's record and the managers are shared by all characters of a test.
 */
#pragma once
// Characters with a brain that builds the vending, water, dining, toilet and wash states and a
// think state, standing in the open lobby of the navigation test scene, with the scene points
// each test places, the player's record open and the toilet room's area and the restaurant open.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "characters/CharacterFixture.h"
#include "characters/RoleEventBehaviour.h"
#include "characters/Role_CokeState.h"
#include "characters/Role_DrinkingState.h"
#include "characters/Role_EatState.h"
#include "characters/Role_ToiletState.h"
#include "characters/Role_WashState.h"
#include "core/GameEvent.h"
#include "core/GameMgr.h"
#include "core/PlayerMgr.h"
#include "core/QEventSystem.h"
#include "engine/assets/Assets.h"
#include "engine/nav/NavMesh.h"
#include "engine/scene/Time.h"
#include "hospital/DepartmentDataMgr.h"
#include "hospital/GameSceneEventTarget.h"
#include "patients/PatientAI.h"
#include "patients/PatientMoneyItem.h"
#include "patients/Patient_TalkState.h"
#include "support/StateAccess.h"

// Adds no behaviour of its own, so a character in it stays idle until a test sends it somewhere.
struct Facility_ThinkState : StateBase {};

// Thinks by going to its think state; forwards the vending machine's line calls as a patient's
// brain does, unless told not to.
class FacilityBrain : public PatientAI {
  public:
    // Calls RoleAI::Init directly and passes over PatientAI's own version, so the machine gets
    // just the states listed here. The count of thinks restarts at zero, while forwardLineCalls
    // keeps whatever the test has set.
    void Init(RoleBase* role) override {
        RoleAI::Init(role);
        // Ties the machine to the character's object before the first change, so an Enter still
        // pending when the object begins a new life is dropped.
        rootState->UniRxAddObj(&gameObject());
        rootState->AddState(std::make_unique<Facility_ThinkState>());
        rootState->AddState(std::make_unique<Role_CokeState>(*this));
        rootState->AddState(std::make_unique<Role_DrinkingState>(*this));
        rootState->AddState(std::make_unique<Role_EatState>(*this));
        rootState->AddState(std::make_unique<Role_ToiletState>(*this));
        rootState->AddState(std::make_unique<Role_WashState>(*this));
        rootState->AddState(std::make_unique<Patient_TalkState>(*this));
        rootState->ChangeState<Facility_ThinkState>();
        thinks = 0;
    }
    // Counts each request, even one that arrives while the character already thinks. The check
    // avoids a change to the current state, which would run its Enter again.
    void ChangeThink() override {
        ++thinks;
        if (!IsThinkState()) rootState->ChangeState<Facility_ThinkState>();
    }
    bool IsThinkState() const override { return IsCurrentState<Facility_ThinkState>(); }
    // A call for the vending machine's line reaches the coke state if the character is still in
    // it. Otherwise the character is taken out of the line, so that one that has gone elsewhere
    // does not hold up those behind it. A null point, another kind of point or forwarding switched
    // off ends the call without effect.
    void CallQueueIndex(RoleEventBehaviour* point, int32_t index) override {
        if (!point || point->GetSceneEventType() != SceneEventType::buyCoke || !forwardLineCalls) return;
        if (IsCurrentState<Role_CokeState>())
            rootState->GetState<Role_CokeState>()->CallBuyCokeQueueIndex(index);
        else if (GameSceneEventTarget* points = GameSceneEventTarget::GetInstance())
            points->QueueRemoveRole(point, *GetRole());
    }

    int thinks = 0;
    // Set to false, it leaves line calls unanswered, as if the character did not react to its
    // turn.
    bool forwardLineCalls = true;
};

class FacilityStateTest : public CharacterTest, protected testing_support::StateAccess {
  protected:
    FacilityStateTest() {
        // The navigation component types are registered before the scene is loaded.
        engine::NavMesh::RegisterComponentTypes();
        engine().Service<engine::Assets>();
        EXPECT_TRUE(engine().scenes().LoadScene("NavTest"));
        PlayerMgr::GetInstance().InitOrLoadData();
        HospitalData& hospital = PlayerMgr::GetInstance().HospitalAllData();
        // The dictionary is created only if the loaded record has none; an existing one is kept
        // and just the one region in it is opened.
        auto& regions = hospital.RegionDataDic ? *hospital.RegionDataDic : hospital.RegionDataDic.emplace();
        regions[ToiletArea()].IsUnLock = true;
        auto& departments =
            hospital.DepartmentDataDic ? *hospital.DepartmentDataDic : hospital.DepartmentDataDic.emplace();
        departments[DepartmentType::Dining].UnLock = true;
        for (GameEvent key : {GameEvent::FinishDrinkCoKe, GameEvent::FinishToilet})
            QEventSystem::RegisterEvent(key, &FacilityStateTest::Record);
        // Comes last, so a test starts with an empty list of recorded events.
        events().clear();
    }

    // Takes the region from the toilet department's own data, so the constructor opens whichever
    // region the tables place it in.
    static int32_t ToiletArea() {
        return DepartmentDataMgr::GetInstance().GetDepartmentCell(DepartmentType::Toilet)->region();
    }

    // A character with the test brain, thinking, at `at`.
    RoleBase& Character(int32_t id, const engine::Vector3& at, RoleSex sex = RoleSex::Man) {
        engine::GameObject* obj =
            ResourceMgr::GetInstance().LoadPrefabFromRes<engine::GameObject>("Prefab/Role/Npc_12");
        if (!obj) throw std::runtime_error("no role template");
        // A pooled object comes back with its components still on it, so each is added only when
        // missing. The brain has to be there before Init below.
        if (!obj->GetComponent<FacilityBrain>()) obj->AddComponent<FacilityBrain>();
        RoleBase* role = obj->GetComponent<RoleBase>();
        if (!role) role = &obj->AddComponent<RoleBase>();
        role->Init(id, 1000 + id);
        role->GetRoleData()->RoleSex(sex);
        role->transform().SetPosition(at);
        role->GetNavMeshAgent()->SetRoleNavMeshAgent();
        // Lets the think state's pending Enter run, so the test starts from a settled character.
        StepFrames(1);
        return *role;
    }
    // Works only for characters made by Character: for a role with another kind of brain the cast
    // gives null, which is dereferenced here.
    static FacilityBrain& Brain(RoleBase& role) { return *dynamic_cast<FacilityBrain*>(role.GetRoleAI()); }
    static bool Thinking(RoleBase& role) { return Is<Facility_ThinkState>(role); }

    struct PointSpec {
        SceneEventType type;
        engine::Vector3 at;
        RoleSex sex = RoleSex::Null;
    };
    // The registry of the scene's points, with these points.
    GameSceneEventTarget& Points(const std::vector<PointSpec>& points) {
        engine::GameObject& root = engine::GameObject::Create("Points");
        // The root stays inactive while the points are added, so the registry wakes only when all
        // of them are in place with their type, sex and index set.
        root.SetActive(false);
        for (size_t i = 0; i < points.size(); ++i) {
            engine::GameObject& go =
                engine::GameObject::Create("Point" + std::to_string(i), &root.transform());
            go.transform().SetPosition(points[i].at);
            auto& point = go.AddComponent<RoleEventBehaviour>();
            point.sceneEventType = points[i].type;
            point.roleSex = points[i].sex;
            point.index = static_cast<int32_t>(i);
        }
        GameSceneEventTarget& registry = root.AddComponent<GameSceneEventTarget>();
        root.SetActive(true);
        StepFrames(1);
        return registry;
    }
    // Steps until the condition holds (true) or the seconds run out (false).
    template <class F>
    bool StepUntil(F condition, double seconds) {
        // At 60 frames a second, 30 seconds allow 1800 steps. The condition is tested before each
        // step and once more after the last, so one that already holds costs no frame.
        const int64_t frames = static_cast<int64_t>(seconds * 60);
        for (int64_t i = 0; i < frames; ++i) {
            if (condition()) return true;
            StepFrames(1);
        }
        return condition();
    }
    double Now() const { return engine::Time::GameTime(); }
    // The coins thrown so far, by value.
    static std::vector<int32_t> Coins() {
        // Counts only active children that carry a money item, in the order in which they hang
        // under the parent.
        std::vector<int32_t> coins;
        for (engine::Transform* t : GameMgr::GetInstance().MoneyParent().transform().children())
            if (const auto* item = t->gameObject().GetComponent<PatientMoneyItem>();
                item && t->gameObject().activeSelf())
                coins.push_back(item->Money());
        return coins;
    }
};
