#pragma once
// The lounge's rest points (beds, game corners, computers): who may rest and which free point
// the next guest takes. At most a few points are in use at once, counted over all kinds.

#include <map>
#include <vector>

#include "core/Singleton.h"
#include "engine/base/Ref.h"
#include "hospital/SceneEventType.h"

class RoleEventBehaviour;

class RestMgr : public Strake::Common::Singleton<RestMgr> {
  public:
    void Init() override;

    void AddRoleEventBehaviour(RoleEventBehaviour& point);
    int32_t GetUseingCount() const;
    bool IsHaveCanRestEventBehaviour() const;
    // The lounge is open, not full, and has a usable free point.
    bool IsCanRest() const;
    // A random usable free point of an offered kind, now marked in use; none when nobody may rest.
    RoleEventBehaviour* GetOneRestEvent();
    void RecycleRestEvent(RoleEventBehaviour* point);

  private:
    // Points die with their scene; a dead one is never offered nor counted.
    using Points = std::vector<engine::Ref<RoleEventBehaviour>>;
    std::vector<SceneEventType> resTypes{SceneEventType::StaffRestSleep, SceneEventType::StaffRestPlay,
                                         SceneEventType::StaffRestComputer};
    std::map<SceneEventType, Points> restBehavioursDic;
    std::map<SceneEventType, Points> useingRestBehavioursDic;
};
