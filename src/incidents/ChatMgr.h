#pragma once
// The chat matchmaker: the characters waiting for a chat partner and the length of each pair's
// chat. Patients and staff use it from their chat states; the dean takes staff from it to scold.

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "characters/RoleBase.h"
#include "characters/RoleData.h"
#include "characters/RoleType.h"
#include "core/Singleton.h"
#include "engine/base/Ref.h"
#include "engine/scene/GameObject.h"

class ChatMgr : public Strake::Common::Singleton<ChatMgr> {
  public:
    // Two characters by id, the same in either order. Chat lengths were once keyed by the product
    // of the ids, which gave pairs such as (2, 6) and (3, 4) one shared length and wrapped for
    // large ids.
    using PairKey = std::pair<int32_t, int32_t>;
    static PairKey GetChatID(const RoleBase& role1, const RoleBase& role2);

    void Init() override {}
    // Both characters exist and each names the other as its chat partner.
    bool IsCanStartChat(const RoleBase* role, const RoleBase* chatRole) const;

    void AddChatList(RoleBase* role);
    void RomeChatList(RoleBase* role);
    bool IsHaveChatList(const RoleBase* role) const;
    // A waiting partner for `role` drawn at random, taken off the list and told
    // (FindChatRoleSucceed [partner, role]); with nobody waiting, none, and `role` waits itself
    // (a spy never does). RoleType::NULL_ and Spy take anyone; another kind only that kind.
    RoleBase* GetChatRole(RoleBase* role, ::RoleType roleType);
    RoleBase* GetChatPatient(RoleBase* role) { return GetChatRole(role, ::RoleType::Patient); }
    // The first waiting character that is not a patient, for the dean to scold.
    RoleBase* GetChatStaff(RoleBase* dean);
    // Someone other than a patient waits: the dean has a member of staff to quarrel with.
    bool IsHaveChatStaff() const;
    // Drawn once per pair and kept until the pair's chat finishes.
    float GetChatTime(const RoleBase* role1, const RoleBase* role2);
    // Raises ChatRoleQuit [role1, role2, isBreak] once per pair: only while its length is kept.
    void ChatFinish(RoleBase* role1, RoleBase* role2, bool isBreak);
    bool HasChatTime(const RoleBase* role1, const RoleBase* role2) const;
    void Clear();

  private:
    void Prune();
    RoleBase* TakeAt(size_t index, RoleBase* seeker);

    // A waiting character in the life it signed up in: a pooled character's next life is not
    // found waiting because its last one was.
    struct Waiting {
        engine::Ref<RoleBase> role;
        engine::ObjectLife life;
        RoleBase* Get() const { return life.Alive() ? role.Get() : nullptr; }
    };
    // The characters waiting for a chat partner, in the order they began waiting, each once.
    std::vector<Waiting> CanChatRoleID;
    // The chat length of each pair that has started talking, under the pair's key.
    std::map<PairKey, float> ChatRoleTime;
};
