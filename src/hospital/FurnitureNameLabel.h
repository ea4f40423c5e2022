#pragma once
// The name a piece of furniture shows on the plan: the name of its furniture row at the level it
// shows, in the player's language, following a switch of it. It lives on the piece's child "Label"
// with the 3D text it writes to, as a room's name does.

#include <cstdint>

#include "core/QEventSystem.h"
#include "engine/base/Ref.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "hospital/DepartmentType.h"

class FurnitureNameLabel : public engine::Component {
  public:
    static constexpr const char* kChildName = "Label";

    // The piece's label (made on first use) shows the row of this type and level.
    static void ShowOn(engine::GameObject& piece, DepartmentType departmentType, int32_t furnitureType,
                       int32_t furnitureLevel);

    void Awake() override;
    void OnSwitchLanguage(int32_t key, const QEventSystem::Args& param);

    DepartmentType departmentType = DepartmentType::Unkown;
    int32_t furnitureType = 0;
    int32_t furnitureLevel = 1;

  private:
    void ShowName();
    engine::Ref<engine::TextMesh> textMesh;
};
