/*
 * Files each treatment point under its own Index() in one of five dictionaries, and finds it again
 * by that index.
 */
#include "hospital/DepartmentCureInfo.h"

#include "characters/RoleEventBehaviour.h"

// Like the other setters, it replaces whatever point was stored under the same index, so two
// points of one kind must not share an index.
void DepartmentCureInfo::SetPrepareCureEventBehaviour(RoleEventBehaviour& roleEvent) {
    prepareCureEventBehaviour[roleEvent.Index()] = engine::Ref<RoleEventBehaviour>(roleEvent);
}
void DepartmentCureInfo::SetCureEventBehaviour(RoleEventBehaviour& roleEvent) {
    cureEventBehaviour[roleEvent.Index()] = engine::Ref<RoleEventBehaviour>(roleEvent);
}
void DepartmentCureInfo::SetCureFinishEventBehaviour(RoleEventBehaviour& roleEvent) {
    cureFinishEventBehaviour[roleEvent.Index()] = engine::Ref<RoleEventBehaviour>(roleEvent);
}
void DepartmentCureInfo::SetCureMoveTargetEventBehaviour(RoleEventBehaviour& roleEvent) {
    cureMoveTargetEventBehaviour[roleEvent.Index()] = engine::Ref<RoleEventBehaviour>(roleEvent);
}
void DepartmentCureInfo::SetCureFinishMoneyEventBehaviour(RoleEventBehaviour& roleEvent) {
    cureFinishMoneyEventBehaviour[roleEvent.Index()] = engine::Ref<RoleEventBehaviour>(roleEvent);
}

// Falls back to the cure point both when no prepare point was filed and when its reference yields
// null; the result is null if both fail.
RoleEventBehaviour* DepartmentCureInfo::GetPrepareCureEventBehaviour(int32_t index) const {
    if (RoleEventBehaviour* prepare = Get(prepareCureEventBehaviour, index)) return prepare;
    return Get(cureEventBehaviour, index);
}

// Find avoids creating an entry for an unknown index, which reads as null.
RoleEventBehaviour* DepartmentCureInfo::Get(const Points& points, int32_t index) {
    const engine::Ref<RoleEventBehaviour>* point = points.Find(index);
    return point ? point->Get() : nullptr;
}
