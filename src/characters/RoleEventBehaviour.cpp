#include "characters/RoleEventBehaviour.h"

#include "engine/assets/ComponentTypes.h"
#include "engine/scene/Transform.h"

void RoleEventBehaviour::RegisterComponentType() {
    engine::ComponentTypes::Register<RoleEventBehaviour>("RoleEventBehaviour", [](auto& f) {
        f.Add("Radius", &RoleEventBehaviour::Radius)
            .Add("sceneEventType", &RoleEventBehaviour::sceneEventType)
            .Add("departmentType", &RoleEventBehaviour::departmentType)
            .Add("roleSex", &RoleEventBehaviour::roleSex)
            .Add("departmentErrorEffectType", &RoleEventBehaviour::departmentErrorEffectType)
            .Add("roleType", &RoleEventBehaviour::roleType)
            .Add("index", &RoleEventBehaviour::index)
            .Add("unLockObjName", &RoleEventBehaviour::unLockObjName)
            .Add("region", &RoleEventBehaviour::region);
    });
}

void RoleEventBehaviour::Awake() {
    const engine::Transform& t = transform();
    pos = t.position();
    orientation = t.forward();
    orientationRight = t.right();
    orientationLeft = -orientationRight;
}
