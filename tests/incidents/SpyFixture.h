#pragma once
// The rival's spy in the authored hospital: a new game brought up to the point where spies may
// come (no tutorial, seven departments open, five patients cured), a spy made by the registry, and
// the means to drive it: its states, the hammer's blow, the draws of the shared generator.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "characters/RoleEventBehaviour.h"
#include "characters/RoleMgr.h"
#include "characters/RoleNavMeshAgent.h"
#include "core/CSUtils.h"
#include "core/GameMgr.h"
#include "core/PlayerMgr.h"
#include "core/startup/StartupFixture.h"
#include "engine/base/Random.h"
#include "engine/scene/GameObject.h"
#include "hospital/DepartmentDataMgr.h"
#include "hospital/DepartmentMgr.h"
#include "hospital/GameSceneEventTarget.h"
#include "hospital/RegionMgr.h"
#include "incidents/BeatHammerItem.h"
#include "incidents/Spy.h"
#include "incidents/SpyAI.h"
#include "incidents/SpyMgr.h"
#include "incidents/Spy_ClickRoleState.h"
#include "incidents/Spy_DestroyState.h"
#include "incidents/Spy_LeavingState.h"
#include "incidents/Spy_ObserveState.h"
#include "incidents/Spy_PersuadeState.h"
#include "incidents/Spy_RecycleState.h"
#include "incidents/Spy_ThinkState.h"
#include "incidents/Spy_TrashState.h"
#include "incidents/Spy_TrickyState.h"
#include "incidents/Spy_WanderState.h"
#include "patients/PatientMoneyItem.h"
#include "progression/HistoryMgr.h"
#include "support/BusRecorder.h"
#include "support/GuideTestAccess.h"
#include "tutorial/GuideMgr.h"

class SpyTest : public StartupTest, protected testing_support::BusRecorder<SpyTest> {
  protected:
    void SetUp() override {
        StartupTest::SetUp();
        events().clear();
    }
    void TearDown() override {
        for (const GameEvent key : watched)
            QEventSystem::UnRegisterEvent(key, &SpyTest::Record);
        StartupTest::TearDown();
    }

    void Watch(std::initializer_list<GameEvent> keys) {
        for (const GameEvent key : keys)
            if (QEventSystem::RegisterEvent(key, &SpyTest::Record)) watched.push_back(key);
    }

    // The hospital of a new game, ready for spies.
    void EnterHospital() {
        ASSERT_TRUE(engine().scenes().LoadScene("Login"));
        StepSeconds(8);
        ASSERT_EQ(engine().scenes().activeScene().name(), "test03");
        GuideMgrTestAccess::Stop();
        UnlockDepartments(7);
        CuredEver(5);
        Hospital().LastSpyTime = 0;
    }

    static HospitalData& Hospital() { return PlayerMgr::GetInstance().CurrentHospitalData(); }
    static PlayerData& PlayerRecord() { return PlayerMgr::GetInstance().GetData(); }

    // Every area built, and exactly `count` departments open: the reception first, then in the
    // order of the department table (seven: the reception and the six a new record holds open).
    void UnlockDepartments(int32_t count) {
        for (int32_t area = 2; area <= 4; ++area)
            RegionMgr::GetInstance().UnLockFinsh(area);
        std::vector<DepartmentType> order{DepartmentType::Reception};
        for (const DepartmentType type : DepartmentDataMgr::GetInstance().GetAllDepartmentTypes())
            if (type != DepartmentType::Reception) order.push_back(type);
        auto& records = *Hospital().DepartmentDataDic;
        for (size_t i = 0; i < order.size(); ++i)
            if (DepartmentData* record = records.Find(order[i]))
                record->UnLock = static_cast<int32_t>(i) < count;
        DepartmentMgr::GetInstance().m_unLockDepartmentCount = -1;
        ASSERT_EQ(DepartmentMgr::GetInstance().GetAllTpyesUnlockedDepartmentCount(), count);
    }
    static void CuredEver(int32_t count) {
        HistoryMgr& history = HistoryMgr::GetInstance();
        history.AddCurePatientCount(DepartmentType::Reception, count - history.GetTotalCurePatientsCount());
    }

    // Seeds the shared generator so that its next RandomInt(lo, hi) is `wanted`.
    static void NextDraw(int32_t lo, int32_t hi, int32_t wanted) {
        for (uint32_t seed = 1; seed < 2000000; ++seed) {
            engine::SharedRandom().Seed(seed);
            if (CSUtils::RandomInt(lo, hi) != wanted) continue;
            engine::SharedRandom().Seed(seed);
            return;
        }
        FAIL() << "no seed draws " << wanted;
    }

    Spy& MakeSpy() {
        Spy* spy = RoleMgr::GetInstance().CreateSpy();
        if (!spy) throw std::runtime_error("the registry made no spy");
        StepFrames(2);
        return *spy;
    }
    static SpyAI& Ai(Spy& spy) { return *spy.GetSpyAI(); }
    template <class S>
    static bool Is(Spy& spy) {
        return Ai(spy).IsCurrentState<S>();
    }
    template <class S>
    static S& State(Spy& spy) {
        return *Ai(spy).RootState()->GetState<S>();
    }
    static bool Present(const Spy& spy) { return RoleMgr::GetInstance().GetRole(spy.GetID()) == &spy; }

    bool StepUntil(const std::function<bool()>& done, double seconds) {
        for (int64_t frame = 0; frame < static_cast<int64_t>(seconds * 60); ++frame) {
            if (done()) return true;
            StepFrames(1);
        }
        return done();
    }

    // Starts the trick: the tricky state draws one, which is replaced when it is another.
    void StartTrick(Spy& spy, SpyTrickType trick) {
        Ai(spy).RootState()->ChangeState<Spy_TrickyState>();
        StepFrames(1);
        Spy_TrickyState& tricky = State<Spy_TrickyState>(spy);
        if (tricky.GetTrickyType() != trick) tricky.DoTrickAction(trick);
        // The trick, then its first step.
        StepFrames(2);
    }

    // The hammer over the spy comes down; false when none was shown.
    static bool Strike() {
        for (engine::Transform* child : GameMgr::GetInstance().MoneyParent().transform().children())
            if (auto* hammer = child->gameObject().GetComponent<BeatHammerItem>()) {
                const std::function<void()> blow = hammer->BeatGroundCallBack();
                engine::DestroyImmediate(&child->gameObject());
                if (blow) blow();
                return true;
            }
        return false;
    }

    // The litter spots free at this moment.
    static int32_t FreeLitterSpots() {
        GameSceneEventTarget* points = GameSceneEventTarget::GetInstance();
        std::vector<RoleEventBehaviour*> taken;
        while (RoleEventBehaviour* spot = points->GetUseTrash())
            taken.push_back(spot);
        for (RoleEventBehaviour* spot : taken)
            points->RecycleTrash(spot);
        return static_cast<int32_t>(taken.size());
    }
    static void TakeEveryLitterSpot() {
        while (GameSceneEventTarget::GetInstance()->GetUseTrash()) {
        }
    }
    // Hammers shown and coins of that worth lying about.
    static int32_t Hammers() {
        int32_t n = 0;
        for (engine::Transform* child : GameMgr::GetInstance().MoneyParent().transform().children())
            n += child->gameObject().GetComponent<BeatHammerItem>() != nullptr;
        return n;
    }
    static int32_t Coins(int32_t worth) {
        int32_t n = 0;
        for (engine::Transform* child : GameMgr::GetInstance().MoneyParent().transform().children())
            if (const auto* coin = child->gameObject().GetComponent<PatientMoneyItem>();
                coin && child->gameObject().activeSelf() && coin->Money() == worth)
                ++n;
        return n;
    }
    template <class S>
    static S& Trick(Spy& spy) {
        return *State<Spy_TrickyState>(spy).RootTrickState().GetState<S>();
    }
    static float Speed(Spy& spy) { return spy.GetNavMeshAgent()->NavMeshAgent()->speed(); }

    std::vector<GameEvent> watched;
};
