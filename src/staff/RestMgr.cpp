/*
 * Keeps the rest points in two maps by kind, one for free points and one for those in use.
 * GetOneRestEvent moves a point from the first to the second and RecycleRestEvent moves it back,
 * so each guest must return the point it took or the lounge stays fuller than it is.
 */
#include "staff/RestMgr.h"

#include <algorithm>

#include "characters/RoleEventBehaviour.h"
#include "core/CSUtils.h"
#include "data/GlobalConfig.h"
#include "hospital/DepartmentMgr.h"

void RestMgr::Init() {
    restBehavioursDic.clear();
    useingRestBehavioursDic.clear();
}

void RestMgr::AddRoleEventBehaviour(RoleEventBehaviour& point) {
    const SceneEventType kind = point.GetSceneEventType();
    useingRestBehavioursDic[kind];
    restBehavioursDic[kind].emplace_back(&point);
}

// Skips references whose point has died, so a closed scene doesn't use up the limit.
int32_t RestMgr::GetUseingCount() const {
    size_t count = 0;
    for (const auto& [kind, used] : useingRestBehavioursDic)
        count += static_cast<size_t>(
            std::count_if(used.begin(), used.end(), [](const auto& p) { return p.Get(); }));
    return static_cast<int32_t>(count);
}

bool RestMgr::IsHaveCanRestEventBehaviour() const {
    for (const auto& [kind, free] : restBehavioursDic)
        for (const auto& point : free)
            if (point && point.Get()->IsCanUseEvent()) return true;
    return false;
}

// With a limit of 3, two points in use still let one more guest in and three do not.
bool RestMgr::IsCanRest() const {
    return DepartmentMgr::GetInstance().IsDepartmentUnlock(DepartmentType::Lounge) &&
           GetUseingCount() < Config::GlobalConfig::getInstace().Rest_roomlimit &&
           IsHaveCanRestEventBehaviour();
}

RoleEventBehaviour* RestMgr::GetOneRestEvent() {
    if (!IsCanRest()) return nullptr;
    std::vector<RoleEventBehaviour*> usable;
    for (const SceneEventType kind : resTypes) {
        const auto found = restBehavioursDic.find(kind);
        if (found == restBehavioursDic.end()) continue;
        for (const auto& point : found->second)
            if (point && point.Get()->IsCanUseEvent()) usable.push_back(point.Get());
    }
    // Can happen although IsCanRest passed, since that check looks at every kind and this one only
    // at the kinds in resTypes.
    if (usable.empty()) return nullptr;
    RoleEventBehaviour* picked = CSUtils::RandomListItem(usable);
    Points& free = restBehavioursDic[picked->GetSceneEventType()];
    std::erase_if(free, [picked](const auto& p) { return p.Get() == picked; });
    useingRestBehavioursDic[picked->GetSceneEventType()].emplace_back(picked);
    return picked;
}

// Null is ignored, and returning a point twice doesn't list it twice.
void RestMgr::RecycleRestEvent(RoleEventBehaviour* point) {
    if (!point) return;
    const SceneEventType kind = point->GetSceneEventType();
    Points& used = useingRestBehavioursDic[kind];
    std::erase_if(used, [point](const auto& p) { return p.Get() == point; });
    Points& free = restBehavioursDic[kind];
    if (std::none_of(free.begin(), free.end(), [point](const auto& p) { return p.Get() == point; }))
        free.emplace_back(point);
}
