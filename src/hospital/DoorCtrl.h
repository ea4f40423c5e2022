#pragma once
// A department door: it opens while characters pass through its trigger and is hidden while its
// area is locked or while the furniture it belongs to has not been bought.

#include <cstdint>
#include <string>

#include "engine/base/EnumNames.h"
#include "engine/scene/Component.h"
#include "hospital/DepartmentType.h"

enum class OpenDoorOrientation : int32_t {
    LEFT = 0,
    RIGHT = 1,
};

inline const engine::EnumTable<OpenDoorOrientation>& EnumNames(OpenDoorOrientation) {
    using enum OpenDoorOrientation;
    static const engine::EnumTable<OpenDoorOrientation> table{"OpenDoorOrientation",
                                                              {{LEFT, "LEFT"}, {RIGHT, "RIGHT"}}};
    return table;
}

class DoorCtrl : public engine::Component {
  public:
    OpenDoorOrientation OpenOrientation = OpenDoorOrientation::RIGHT;
    DepartmentType departmentType = DepartmentType::Unkown;
    std::string unLockObjName;
    int32_t regionID = -1;
};
