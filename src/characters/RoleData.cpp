#include "characters/RoleData.h"

#include <stdexcept>

#include "characters/RoleBase.h"
#include "characters/RoleEventBehaviour.h"

void RoleData::Init(int32_t configID, RoleBase* role) {
    index = 0;
    roleConfigID = configID;
    RoleEventBehaviourList.clear();
    roleCokeState = RoleCokeStateType::NoHave;
    roleBase = engine::Ref<RoleBase>(role);
    EnterDepartmentList.Clear();
    isCureFinish = false;
    // A new life is nobody's partner: the last one may have gone back to its pool mid-chat or
    // paired for a fight, without leaving those states.
    chatRole = {};
    fightRole = {};
}

void RoleData::SetRoleCokeState(RoleCokeStateType state) {
    const auto value = static_cast<int32_t>(state);
    if (value < 0 || value > 2) throw std::out_of_range("state");
    roleCokeState = state;
}

RoleEventBehaviour* RoleData::GetCurrent() const {
    const auto at = static_cast<size_t>(index);
    return at < RoleEventBehaviourList.size() ? RoleEventBehaviourList[at].Get() : nullptr;
}

RoleEventBehaviour* RoleData::GetNext() {
    if (IsEnd()) return nullptr;
    ++index;
    return GetCurrent();
}

RoleBase* RoleData::ChatRole() const {
    return chatRole.Get();
}
RoleBase* RoleData::FightRole() const {
    return fightRole.Get();
}
RoleBase* RoleData::GetRoleBase() const {
    return roleBase.Get();
}
