#pragma once
// The overhead titles, talk bubbles and progress bars of characters. The titles page comes with
// the characters; until then no title is shown.

#include <cstdint>
#include <functional>

#include "core/Singleton.h"
#include "hospital/DepartmentType.h"

class RoleEventBehaviour;
namespace engine {
class GameObject;
class Image;
}  // namespace engine

class RoleTitleMgr : public Strake::Common::Singleton<RoleTitleMgr> {
  public:
    void Init() override {}
    void Clear() {}

    // neutral until built
    engine::Image* AddFixDepartmentTime(engine::GameObject*) { return nullptr; }
    void RemoveFixDepartmentTime(engine::GameObject*) {}
    void AddFixDeviceClick(RoleEventBehaviour&) {}
    void RemoveFixDeviceClickList(DepartmentType, int32_t) {}
    void AddBuildingTimeRegion(engine::GameObject*, int32_t, int32_t, int32_t, std::function<void(int32_t)>,
                               std::function<int32_t(int32_t)>) {}
};
