/*
 * Keeps the shelves and a cursor that moves on with each shelf looked at.
 */
#include "staff/FindMedicineMgr.h"

#include "characters/RoleEventBehaviour.h"

void FindMedicineMgr::AddRoleEventBehaviour(RoleEventBehaviour& point) {
    findMedicineBehaviours.emplace_back(&point);
}

RoleEventBehaviour* FindMedicineMgr::GetFindMedicine() {
    // Shelves of an earlier scene are gone; they are neither offered nor counted.
    std::erase_if(findMedicineBehaviours,
                  [](const engine::Ref<RoleEventBehaviour>& shelf) { return !shelf; });
    const int32_t count = static_cast<int32_t>(findMedicineBehaviours.size());
    if (count == 0) return nullptr;
    // Dropping shelves can leave the cursor past the end.
    if (index < 0 || index >= count) index = 0;
    RoleEventBehaviour* shelf = nullptr;
    // With three shelves and the cursor at 2, the order is 2, 0, 1; if 0 is the first usable one,
    // the cursor is left at 1.
    for (int32_t looked = 0; looked < count; ++looked) {
        shelf = findMedicineBehaviours[static_cast<size_t>(index)].Get();
        index = (index + 1) % count;
        if (shelf->IsCanUseEvent()) return shelf;
    }
    return shelf;
}
