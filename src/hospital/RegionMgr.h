#pragma once
// The scene side of the hospital areas: each area's objects switched by its state (closed,
// offered, building, open), its lock markers, the build with its countdown and construction crew,
// and the offer of the next area once one opens or enough departments are open.

#include <cstdint>
#include <vector>

#include "characters/RoleType.h"
#include "core/QEventSystem.h"
#include "core/Singleton.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "hospital/RegionData.h"

class RegionLock;
class RoleBase;
class RoleEventBehaviour;
namespace engine {
class GameObject;
}

class RegionMgr : public Strake::Common::Singleton<RegionMgr> {
  public:
    using ObjRef = engine::Ref<engine::GameObject>;
    using PointsByIndex = engine::Dictionary<int32_t, std::vector<engine::Ref<RoleEventBehaviour>>>;

    void Init() override;
    // Looks up the areas' scene objects once, under the scene's root (none without a root yet).
    void InitRegion();
    // Start-up: every area gets its state; builds resume, or finish when their end has passed.
    void InitRegionState();
    void SetRegionState(int32_t regionNum, RegionState state);
    // Starts a paid build, or resumes one after a restart: countdown, state and crew.
    void StartUnLockRegion(int32_t regionID);
    // The build is over: the area opens and the next one is offered.
    void UnLockFinsh(int32_t regionID);
    void OnUnlockDepartment(int32_t key, const QEventSystem::Args& param);
    // Negative once overdue.
    int32_t GetResidueSecond(int32_t regionID) const;

    // Null for an area without a state.
    RegionState GetRegionState(int32_t regionID) const;
    bool IsRegionUnlocked(int32_t regionIdx) const {
        return GetRegionState(regionIdx) == RegionState::Unlock;
    }
    bool IsRegionUnlocking(int32_t regionIdx) const {
        return GetRegionState(regionIdx) == RegionState::Building;
    }
    int32_t GetRegionCount() const { return static_cast<int32_t>(regionObjs.Count()); }
    engine::GameObject* GetRegionObj(int32_t num) const { return Stored(regionObjs, num); }
    engine::GameObject* GetRegionBuildingObj(int32_t num) const { return Stored(regionBuildingObjs, num); }
    engine::GameObject* GetRegionPublicObj(int32_t num) const { return Stored(regionPublicObjs, num); }
    engine::GameObject* GetRegionLockObj(int32_t num) const { return Stored(regionLockObjs, num); }
    engine::GameObject* GetCanUnLockObj(int32_t num) const { return Stored(regionCanUnLockObjs, num); }

    void AddRegionLock(int32_t regionID, RegionLock& regionLock);
    // The area's last registered marker; none without one.
    RegionLock* GetRegionLock(int32_t regionID) const;
    engine::GameObject* GetBoxRegionLock(int32_t regionID) const;
    void ShowRegionClickPopup(RegionLock& regionLock);
    // A ground position outside every marker's box belongs to area 1.
    int32_t PosInRegion(const engine::Vector3& postion) const;

    // Building-site points, handed over by the scene-point registry; other kinds are ignored.
    void AddBuildingWorkerEventBehaviour(RoleEventBehaviour& roleEventBehaviour);
    void CreateWorker(int32_t regionID);
    void RecycleWorker(int32_t regionID);
    // The next point of a crew member's walk: a worker takes the first other point of its index,
    // an excavator a random one; none when no point is left.
    RoleEventBehaviour* GetRegionBuildingWorkerEventBehaviour(
        int32_t regionID, int32_t index, RoleType roleType, const RoleEventBehaviour* excludeBehaviour) const;
    void Clear();

    engine::Dictionary<int32_t, ObjRef> regionObjs;
    engine::Dictionary<int32_t, ObjRef> regionLockObjs;
    engine::Dictionary<int32_t, ObjRef> regionCanUnLockObjs;
    engine::Dictionary<int32_t, ObjRef> regionBuildingObjs;
    engine::Dictionary<int32_t, ObjRef> regionPublicObjs;
    engine::Dictionary<int32_t, std::vector<engine::Ref<RegionLock>>> regionLocks;
    engine::Dictionary<int32_t, RegionState> regionStates;
    engine::Dictionary<int32_t, PointsByIndex> RegionBuildingWorkerDic;
    engine::Dictionary<int32_t, PointsByIndex> RegionBuildingExcavatorDic;
    engine::Dictionary<int32_t, std::vector<engine::Ref<RoleBase>>> RegionWorker;

  private:
    static engine::GameObject* Stored(const engine::Dictionary<int32_t, ObjRef>& objs, int32_t num) {
        const ObjRef* obj = objs.Find(num);
        return obj ? obj->Get() : nullptr;
    }
    void SetRegionLockState(int32_t regionNum, RegionState state);
    static void ApplyLockState(RegionLock& lock, RegionState state);
    void StartCountdown(int32_t regionID);
};
