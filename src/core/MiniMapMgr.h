#pragma once
// The mini-map's logic and timing. The map exists once area 2 is open and while the player's
// mini-map setting is on; it fades in after 0.7 s of dragging and goes 1 s after the finger
// lifts. While shown, its icons follow the ghosts, spies, grim reapers and fights every frame.
//
// Map coordinates: a hospital point p lies at (-v.z, v.x) with v = (centrePos - p) * 7.

#include <cstdint>
#include <vector>

#include "core/MiniMapIconType.h"
#include "core/QEventSystem.h"
#include "core/Singleton.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Transform.h"
#include "engine/time/Subscription.h"
#include "hospital/DepartmentType.h"

class MiniMapCtrl;

class MiniMapMgr : public Strake::Common::Singleton<MiniMapMgr> {
  public:
    static constexpr float kShowDelay = 0.7f;  // seconds of dragging before the map shows
    static constexpr float kHideDelay = 1.0f;  // seconds after the release before it goes
    static constexpr float kMapScale = 7.0f;   // map units per world unit

    ~MiniMapMgr() override;
    void Init() override;

    void SetMiniMapCtrl(MiniMapCtrl* ctrl);
    void InitMap();
    void UpdateRegionState();
    void UpdateDepartment();
    void SetRegionMap(int32_t regionID);
    void SetDepartmentMap(DepartmentType departmentType);
    void OnFinishUnlockRegion(int32_t key, const QEventSystem::Args& args);
    void OnFinishUnlockDepartment(int32_t key, const QEventSystem::Args& args);
    bool IsCanShowMiniMap();
    void ShowMiniMap(bool isShow);
    void UpdateCameraPos(const engine::Vector3& pos);
    void Update();
    void UpdateGhost();
    void UpdateSpy();
    void UpdateDeath();
    void UpdateFight();
    // Places the icons of the kind over the characters (none hides them all).
    void SetMiniMapIcon(MiniMapIconType miniMapIconType,
                        const std::vector<engine::Ref<engine::Transform>>& allRole);

    // Where a hospital point lies on the map.
    engine::Vector3 ToMapPos(const engine::Vector3& pos) const;

    engine::Ref<MiniMapCtrl> miniMapCtrl;
    engine::Vector3 centrePos{-9.6f, 0, 2.6f};
    float showTime = 0;  // game time the current show request began; 0: none
    float hideTime = 0;  // game time the current hide request began; 0: none
    bool showMap = false;
    int32_t ShowMapRegion = 2;

  private:
    engine::Subscription m_update;
};
