#pragma once
// The scene side of the hospital areas: their states, lock markers and build timers. The areas
// come with the hospital structure; until then the scene places none.

#include <cstdint>
#include "engine/base/Math.h"

#include "characters/RoleEventBehaviour.h"
#include "core/Singleton.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "engine/scene/GameObject.h"

class RegionLock;

class RegionMgr : public Strake::Common::Singleton<RegionMgr> {
  public:
    void Init() override {}

    void InitRegionState() {}
    // The area's scene object, found by the name of the current hospital's area row; none when
    // the scene has no such object.
    engine::GameObject* GetRegionObj(int32_t num) const;
    // A construction worker's or excavator's spot, handed over by the scene-point registry.
    void AddBuildingWorkerEventBehaviour(RoleEventBehaviour&) {}

    // The areas placed in the scene.
    int32_t GetRegionCount() const { return 0; }
    // A RegionState value; Lock for every area for now.
    int32_t GetRegionState(int32_t) const { return 0; }
    // Logs the tapped lock: the area pages come with the hospital structure.
    void ShowRegionClickPopup(RegionLock& lock);
    // The area's shared scene object; none while the scene places no areas.
    engine::GameObject* GetRegionPublicObj(int32_t) const { return nullptr; }
    void Clear() { regionObjs.Clear(); }

    // neutral until built
    // The area that contains a ground position; 1 outside every area's marker.
    int32_t PosInRegion(const engine::Vector3&) const { return 1; }
    void StartUnLockRegion(int32_t) {}

  private:
    mutable engine::Dictionary<int32_t, engine::Ref<engine::GameObject>> regionObjs;
};
