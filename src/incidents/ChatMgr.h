#pragma once
// The chat matchmaker. Its waiting list and chat durations come with the incidents.

#include "characters/RoleBase.h"
#include "characters/RoleData.h"
#include "core/Singleton.h"

class ChatMgr : public Strake::Common::Singleton<ChatMgr> {
  public:
    void Init() override {}
    // Both characters exist and each names the other as its chat partner.
    bool IsCanStartChat(const RoleBase* role, const RoleBase* chatRole) const {
        if (!role || !chatRole || !role->GetRoleData() || !chatRole->GetRoleData()) return false;
        const RoleBase* first = role->GetRoleData()->ChatRole();
        const RoleBase* second = chatRole->GetRoleData()->ChatRole();
        return first && second && first->GetID() == chatRole->GetID() && second->GetID() == role->GetID();
    }
    void Clear() {}
};
