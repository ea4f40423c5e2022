/*
 * Pairs up characters for chats and keeps the length of each pair's chat. A seeker either takes
 * someone off the waiting list or, unless it is a spy, joins the list itself. Taking goes through
 * TakeAt, which sends FindChatRoleSucceed. GetChatTime then opens a pair's entry and ChatFinish
 * closes it, so that entry decides whether a quit is still to be reported. Entries on the list can
 * outlive their characters, which is why the methods that take from it call Prune first.
 */
#include "incidents/ChatMgr.h"

#include <algorithm>

#include "core/CSUtils.h"
#include "core/GameDefine.h"
#include "core/GameEvent.h"
#include "core/QEventSystem.h"

ChatMgr::PairKey ChatMgr::GetChatID(const RoleBase& role1, const RoleBase& role2) {
    // The smaller id comes first, so 7 with 3 and 3 with 7 both give (3, 7). minmax returns
    // references, which are copied into the pair within this same expression.
    return std::minmax(role1.GetID(), role2.GetID());
}

bool ChatMgr::IsCanStartChat(const RoleBase* role, const RoleBase* chatRole) const {
    if (!role || !chatRole || !role->GetRoleData() || !chatRole->GetRoleData()) return false;
    const RoleBase* first = role->GetRoleData()->ChatRole();
    const RoleBase* second = chatRole->GetRoleData()->ChatRole();
    return first && second && first->GetID() == chatRole->GetID() && second->GetID() == role->GetID();
}

void ChatMgr::Prune() {
    // GetChatRole and GetChatStaff use Get() without a null check and rely on this having run.
    std::erase_if(CanChatRoleID, [](const Waiting& w) { return w.Get() == nullptr; });
}

bool ChatMgr::IsHaveChatList(const RoleBase* role) const {
    return role && std::any_of(CanChatRoleID.begin(), CanChatRoleID.end(), [role](const Waiting& w) {
               return w.Get() != nullptr && w.Get()->GetID() == role->GetID();
           });
}

void ChatMgr::AddChatList(RoleBase* role) {
    Prune();
    if (role && !IsHaveChatList(role))
        CanChatRoleID.push_back({engine::Ref<RoleBase>(role), engine::ObjectLife::Of(role)});
}

void ChatMgr::RomeChatList(RoleBase* role) {
    if (!role) return;
    // This compares the stored role and not its life, so an entry left from an earlier life of the
    // same character goes too.
    std::erase_if(CanChatRoleID,
                  [role](const Waiting& w) { return w.role != nullptr && w.role->GetID() == role->GetID(); });
}

RoleBase* ChatMgr::TakeAt(size_t index, RoleBase* seeker) {
    RoleBase* found = CanChatRoleID[index].Get();
    // The entry is removed before the event is sent, so a handler that searches the list no longer
    // finds the partner.
    CanChatRoleID.erase(CanChatRoleID.begin() + static_cast<std::ptrdiff_t>(index));
    QEventSystem::SendEvent(GameEvent::FindChatRoleSucceed, {engine::Value(found), engine::Value(seeker)});
    return found;
}

RoleBase* ChatMgr::GetChatRole(RoleBase* role, ::RoleType roleType) {
    Prune();
    // The draw shuffles a copy: the list keeps the order the characters began waiting in, which
    // is the order the dean takes staff in.
    std::vector<size_t> order(CanChatRoleID.size());
    for (size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    // Shuffles from the back: with three waiting, place 2 swaps with one of 0 to 2, then place 1
    // with one of 0 to 1. The bounds are inclusive, hence the - 1.
    for (size_t i = order.size(); i > 1; --i)
        std::swap(order[i - 1],
                  order[static_cast<size_t>(CSUtils::RandomInt(0, static_cast<int32_t>(i) - 1))]);
    const bool anyKind = roleType == ::RoleType::NULL_ || roleType == ::RoleType::Spy;
    for (const size_t i : order) {
        const RoleBase* candidate = CanChatRoleID[i].Get();
        if (role && candidate->GetID() == role->GetID()) continue;
        if (!anyKind && candidate->RoleType() != roleType) continue;
        return TakeAt(i, role);
    }
    if (roleType != ::RoleType::Spy) AddChatList(role);
    return nullptr;
}

RoleBase* ChatMgr::GetChatStaff(RoleBase* dean) {
    Prune();
    for (size_t i = 0; i < CanChatRoleID.size(); ++i)
        if (CanChatRoleID[i].Get()->RoleType() != ::RoleType::Patient) return TakeAt(i, dean);
    return nullptr;
}

bool ChatMgr::IsHaveChatStaff() const {
    // A const method cannot prune, so ended entries are skipped here by the null check.
    for (const Waiting& waiting : CanChatRoleID)
        if (const RoleBase* role = waiting.Get(); role && role->RoleType() != ::RoleType::Patient)
            return true;
    return false;
}

float ChatMgr::GetChatTime(const RoleBase* role1, const RoleBase* role2) {
    if (!role1 || !role2) return 0;
    const PairKey key = GetChatID(*role1, *role2);
    if (const auto found = ChatRoleTime.find(key); found != ChatRoleTime.end()) return found->second;
    const engine::Vector2 range = GameDefine::Current().ChatTime;
    return ChatRoleTime[key] = CSUtils::RandomFloat(range.x, range.y);
}

bool ChatMgr::HasChatTime(const RoleBase* role1, const RoleBase* role2) const {
    return role1 && role2 && ChatRoleTime.contains(GetChatID(*role1, *role2));
}

void ChatMgr::ChatFinish(RoleBase* role1, RoleBase* role2, bool isBreak) {
    if (!role1 || !role2) return;
    // Both partners may report the end of their chat. The first report erases the entry and the
    // second finds nothing to erase, so the event goes out once.
    if (ChatRoleTime.erase(GetChatID(*role1, *role2)) == 0) return;
    QEventSystem::SendEvent(GameEvent::ChatRoleQuit,
                            {engine::Value(role1), engine::Value(role2), engine::Value(isBreak)});
}

void ChatMgr::Clear() {
    // Forgets chats in progress without sending ChatRoleQuit; a later ChatFinish for such a pair
    // does nothing.
    CanChatRoleID.clear();
    ChatRoleTime.clear();
}
