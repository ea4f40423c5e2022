/*
 * Registers the room under its department type on Awake, then on Start subscribes to its box
 * trigger, so that a RoleBase entering or leaving is told the department type. Start relies on the
 * box that Awake stored, and does nothing without one.
 */
#include "hospital/DepartmentBehaviour.h"

#include "characters/RoleBase.h"
#include "engine/scene/GameObject.h"
#include "hospital/DepartmentMgr.h"

void DepartmentBehaviour::Awake() {
    box = engine::Ref<engine::BoxCollider>(gameObject().GetComponent<engine::BoxCollider>());
    DepartmentMgr::GetInstance().RegisterDepartmentBehaviour(_departmentType, this);
}

// Only characters are told; any other collider passing through the room is no one's business.
void DepartmentBehaviour::Start() {
    engine::BoxCollider* trigger = box.Get();
    if (!trigger) return;
    // The callbacks hold a Ref, not a bare this, and test it before reading the type.
    const engine::Ref<DepartmentBehaviour> self(this);
    const engine::Ref<engine::GameObject> owner(&gameObject());
    trigger->SubscribeTriggerEnter(
        [self](engine::Collider& other) {
            RoleBase* role = other.gameObject().GetComponent<RoleBase>();
            if (role && self) role->EnterDepartment(self->_departmentType);
        },
        owner);
    trigger->SubscribeTriggerExit(
        [self](engine::Collider& other) {
            RoleBase* role = other.gameObject().GetComponent<RoleBase>();
            if (role && self) role->ExitDepartment(self->_departmentType);
        },
        owner);
}
