/*
 * Decides whether a point of the scene may be used, and finds the object that locks it. Awake
 * freezes the pose and Start schedules one early IsCanUseEvent. That check follows the unlock
 * object when one is named and the region's object otherwise. GetUnLockObj does the search and
 * keeps its result in unLockObj, which later checks read first.
 */
#include "characters/RoleEventBehaviour.h"

#include "engine/assets/ComponentTypes.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Scheduler.h"
#include "hospital/DepartmentMgr.h"
#include "hospital/RegionMgr.h"

namespace {

bool IsBlank(const std::string& s) {
    // Asked on every usability check: most names settle on their first character.
    if (s.empty()) return true;
    if (s.front() != ' ' && s.front() != '\t' && s.front() != '\r' && s.front() != '\n') return false;
    // Reached only by names that start with white space: " a" is a name, while two spaces are
    // blank.
    return s.find_first_not_of(" \t\r\n") == std::string::npos;
}

engine::GameObject* FindBelow(const engine::GameObject& root, const std::string& name) {
    engine::Transform* found = root.transform().FindDeep(name);
    return found ? &found->gameObject() : nullptr;
}

}  // namespace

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

void RoleEventBehaviour::Start() {
    engine::Scheduler::Get().After(1.0,
                                   [self = engine::Ref<RoleEventBehaviour>(this)] {
                                       if (self) self->IsCanUseEvent();
                                   },
                                   {.owner = engine::Ref<engine::GameObject>(gameObject())});
}

bool RoleEventBehaviour::IsCanUseEvent() {
    if (!IsBlank(unLockObjName)) {
        const engine::GameObject* obj = unLockObj.Get();
        if (!obj) obj = GetUnLockObj();
        // A named object that cannot be found does not lock the point: it counts as usable, and
        // the search is repeated at the next check.
        return obj ? obj->activeInHierarchy() : true;
    }
    if (region <= 0) return true;
    // An area without an object places nothing that could lock the point.
    const engine::GameObject* area = RegionMgr::GetInstance().GetRegionObj(region);
    return area ? area->activeInHierarchy() : true;
}

// A blank name returns the empty slot, that is null, without a search or a log entry.
engine::GameObject* RoleEventBehaviour::GetUnLockObj() {
    if (IsBlank(unLockObjName) || unLockObj) return unLockObj.Get();
    const engine::GameObject* department = DepartmentMgr::GetInstance().GetDepartmentByType(departmentType);
    if (!department) {
        engine::log::Error("{} 没找到{}", engine::ToString(departmentType), WhereInScene());
        return nullptr;
    }
    if (engine::GameObject* found = FindBelow(*department, unLockObjName)) {
        unLockObj = found;
        return found;
    }
    // With a region set, a miss outside the dean's office returns null silently. The error at the
    // end is logged only for points without a region and for the dean's office.
    if (region >= 1) {
        if (departmentType != DepartmentType::DeanOffice) return nullptr;
        if (const engine::GameObject* pub = RegionMgr::GetInstance().GetRegionPublicObj(region))
            if (engine::GameObject* found = FindBelow(*pub, unLockObjName)) {
                unLockObj = found;
                return found;
            }
    }
    engine::log::Error("{}科室 {}/{} 没找到{}", engine::ToString(departmentType), department->name(),
                       unLockObjName, WhereInScene());
    return nullptr;
}

// Gives "parent/name" for the log; a point at the root of the scene reads "/name".
std::string RoleEventBehaviour::WhereInScene() const {
    const engine::Transform* parent = transform().parent();
    return (parent ? parent->gameObject().name() : std::string()) + "/" + gameObject().name();
}
