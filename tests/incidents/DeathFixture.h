#pragma once
// The grim reaper on the navigation test scene: a reaper point and a stroll point across the open
// lobby, and patients standing on the way between them with a brain that says whether they may
// be killed. The reaper's roll reads a hospital made ready for it (eight departments open, five
// cures, no tutorial) that each test spoils one way or another.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "characters/RoleMgr.h"
#include "core/GameEvent.h"
#include "core/PlayerMgr.h"
#include "core/QEventSystem.h"
#include "core/ResourceMgr.h"
#include "core/SoundMgr.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioSystem.h"
#include "engine/base/DateTime.h"
#include "engine/base/Random.h"
#include "engine/nav/NavMesh.h"
#include "hospital/DepartmentDataMgr.h"
#include "hospital/DepartmentMgr.h"
#include "hospital/GameSceneEventTarget.h"
#include "incidents/Death.h"
#include "incidents/DeathAI.h"
#include "incidents/DeathMgr.h"
#include "patients/CureResultType.h"
#include "patients/MiscStateFixture.h"
#include "progression/HistoryMgr.h"
#include "support/BusRecorder.h"
#include "support/EngineFixture.h"
#include "support/GuideTestAccess.h"
#include "support/HospitalWorld.h"
#include "support/StateAccess.h"
#include "tutorial/GuideMgr.h"

// A patient whose killability the test sets; it thinks by standing still.
class PreyBrain : public MiscBrain {
  public:
    bool IsCanKilled() const override { return prey; }
    bool prey = true;
};

class DeathTest : public testing_support::EngineTest,
                  protected testing_support::BusRecorder<DeathTest>,
                  protected testing_support::StateAccess {
  protected:
    DeathTest() {
        engine::NavMesh::RegisterComponentTypes();
        engine().Service<engine::Assets>();
        EXPECT_TRUE(engine().scenes().LoadScene("NavTest"));
        PlayerMgr::GetInstance().InitOrLoadData();
        GuideMgrTestAccess::Stop();
        for (GameEvent key : {GameEvent::CreateDeath, GameEvent::CreateGhost})
            QEventSystem::RegisterEvent(key, &DeathTest::Record);
        events().clear();
        DeathMgr::GetInstance();
        engine::GameObject& soundRoot = engine::GameObject::Create("GameRoot");
        engine::DontDestroyOnLoad(soundRoot);
        const engine::Ref<engine::GameObject> rootRef(&soundRoot);
        SoundMgr::SetRootObjectLookup([rootRef] { return rootRef.Get(); });
        rise = &world.Add(SceneEventType::DeathAppear, DepartmentType::Unkown, {-4, 0, 0});
        walkTo = &world.Add(SceneEventType::stroll, DepartmentType::Unkown, {4, 0, 0});
    }
    ~DeathTest() override { GuideMgrTestAccess::Stop(); }

    GameSceneEventTarget& Points() {
        if (!filled) {
            world.Fill();
            filled = true;
            StepFrames(1);
        }
        return *GameSceneEventTarget::GetInstance();
    }

    // A hospital the reaper may come to: departments open and patients cured as given.
    static void Ready(int32_t departments = 8, int32_t cures = 5) {
        testing_support::HospitalWorld::OpenClinics({});
        auto& records = *PlayerMgr::GetInstance().HospitalAllData().DepartmentDataDic;
        for (auto& [type, record] : records)
            record.UnLock = false;
        int32_t opened = 0;
        for (const DepartmentType type : DepartmentDataMgr::GetInstance().GetAllDepartmentTypes())
            if (opened < departments && records.ContainsKey(type)) {
                records[type].UnLock = true;
                ++opened;
            }
        if (opened < departments) throw std::runtime_error("not enough departments");
        auto& cured = HistoryMgr::GetInstance();
        cured.AddCurePatientCount(DepartmentType::Poor, cures - cured.GetTotalCurePatientsCount());
    }
    // The roll's draw from the shared generator comes out as `draw`.
    static void NextDrawIs(int32_t draw) {
        for (uint32_t seed = 1;; ++seed) {
            engine::Random probe(seed);
            if (probe.Range(0, 101) == draw) {
                engine::SharedRandom().Seed(seed);
                return;
            }
        }
    }
    static void Cure(CureResultType result) {
        QEventSystem::SendEvent(GameEvent::CurePatient,
                                {engine::Value(static_cast<RoleBase*>(nullptr)), engine::Value(result)});
    }
    // How often the clip was started so far.
    static int64_t Sounds(const std::string& clip) {
        const auto played = engine::AudioSystem::Get().nullOutput()->Played();
        return std::count(played.begin(), played.end(), clip);
    }
    static int32_t Reapers() { return RoleMgr::GetInstance().GetDeathCount(); }
    static int64_t& CoolDownEndRef() { return PlayerMgr::GetInstance().CurrentHospitalData().LastDeathTime; }
    static int64_t CoolDownEnd() { return CoolDownEndRef(); }
    // The game's time, which the timers count by.
    static int64_t Now() { return PlayerMgr::GetInstance().GameClockNow().Ticks(); }
    // A cool-down stamped in the last moments played (a clip or a frame ago) to end `seconds`
    // after it.
    static void ExpectEndsWithin(int64_t end, int64_t seconds) {
        constexpr int64_t second = engine::TimeSpan::TicksPerSecond;
        EXPECT_LE(end - Now(), seconds * second);
        EXPECT_GT(end - Now(), seconds * second - 3 * second / 2);
    }

    // A reaper risen at the reaper point, already wandering.
    Death& Reaper() {
        Points();
        Death* death = RoleMgr::GetInstance().CreateDeath();
        if (!death) throw std::runtime_error("no reaper");
        if (!StepUntil([&] { return Is<Death_WanderState>(*death); }, 5))
            throw std::runtime_error("no wander");
        return *death;
    }
    // A patient standing at `at`, in a state it can be killed in.
    RoleBase& Prey(int32_t id, const engine::Vector3& at) {
        Points();
        engine::GameObject* obj =
            ResourceMgr::GetInstance().LoadPrefabFromRes<engine::GameObject>("Prefab/Role/Npc_12");
        if (!obj) throw std::runtime_error("no role template");
        if (!obj->GetComponent<PreyBrain>()) obj->AddComponent<PreyBrain>();
        if (!obj->GetComponent<MiscAnimator>()) obj->AddComponent<MiscAnimator>();
        if (!obj->GetComponent<PatientNavMeshAgent>()) obj->AddComponent<PatientNavMeshAgent>();
        Patient* found = obj->GetComponent<Patient>();
        Patient& role = found ? *found : obj->AddComponent<Patient>();
        role.Init(id, 0, PatientCarState::Null);
        Brain(role).prey = true;
        role.GetRoleData()->RoleEventBehaviourList.clear();
        role.transform().SetPosition(at);
        role.GetNavMeshAgent()->SetRoleNavMeshAgent();
        StepFrames(1);
        return role;
    }
    static PreyBrain& Brain(RoleBase& role) { return *dynamic_cast<PreyBrain*>(role.GetRoleAI()); }
    static DeathData& Data(Death& death) { return *death.DeathData(); }
    // The kill cool-down of the last kill is over.
    void PastKillCoolDown() { clock().Advance(engine::TimeSpan(0, 0, 11)); }

    template <class F>
    bool StepUntil(F condition, double seconds) {
        for (int64_t i = 0; i < static_cast<int64_t>(seconds * 60); ++i) {
            if (condition()) return true;
            StepFrames(1);
        }
        return condition();
    }

    testing_support::HospitalWorld world;
    RoleEventBehaviour* rise = nullptr;
    RoleEventBehaviour* walkTo = nullptr;
    bool filled = false;
};
