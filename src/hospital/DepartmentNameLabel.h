#pragma once
// The name written over a room in the scene: its 3D text shows the department's name, from the
// name key of the department's table row, in the player's language, and follows a switch of it.

#include <cstdint>

#include "core/QEventSystem.h"
#include "engine/base/Ref.h"
#include "engine/render/TextMesh.h"
#include "engine/scene/Component.h"
#include "hospital/DepartmentType.h"

class DepartmentNameLabel : public engine::Component {
  public:
    // Field "departmentType", set in the room's template.
    static void RegisterComponentType();

    void Awake() override;
    void OnSwitchLanguage(int32_t key, const QEventSystem::Args& param);

    DepartmentType departmentType = DepartmentType::Unkown;
    engine::Ref<engine::TextMesh> textMesh;

  private:
    void ShowName();
};
