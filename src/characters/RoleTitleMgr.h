#pragma once
// The overhead titles, talk bubbles and progress bars of characters. The titles page comes with
// the characters; until then no title is shown.

#include <cstdint>
#include <functional>

#include "core/Singleton.h"
#include "hospital/DepartmentType.h"

namespace engine {
class Transform;
}

class RoleTitleMgr : public Strake::Common::Singleton<RoleTitleMgr> {
  public:
    void Init() override {}
    void Clear() {}

    // neutral until built
    // The build countdown over a department's lock marker: the query gives the seconds left, the
    // completion runs when they are out.
    void AddBuildingTimeDepartment(engine::Transform&, int32_t, int32_t, DepartmentType,
                                   std::function<void(DepartmentType)>,
                                   std::function<int32_t(DepartmentType)>) {}
    // The clean-up button over a piece of litter.
    void AddCleanTrashClick(engine::Transform&) {}
};
