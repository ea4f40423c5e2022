#include "incidents/FightMgr.h"

#include <algorithm>

#include "characters/RoleBase.h"
#include "characters/RoleData.h"
#include "core/GameEvent.h"
#include "core/QEventSystem.h"
#include "engine/base/Log.h"
#include "engine/scene/Time.h"
#include "engine/time/Scheduler.h"

FightCtrl::FightCtrl(int32_t id, RoleBase* a, RoleBase* b)
    : fightID(id),
      first(a),
      second(b),
      firstLife(engine::ObjectLife::Of(a)),
      secondLife(engine::ObjectLife::Of(b)) {
    if (a && a->GetRoleData()) a->GetRoleData()->FightRole(b);
    if (b && b->GetRoleData()) b->GetRoleData()->FightRole(a);
}

bool FightCtrl::IsFighter(const RoleBase* role) const {
    return role && ((first != nullptr && first->GetID() == role->GetID()) ||
                    (second != nullptr && second->GetID() == role->GetID()));
}

void FightCtrl::Fighting() {
    staged = true;
    for (RoleBase* fighter : {First(), Second()})
        if (fighter && fighter->GetRoleData()) fighter->GetRoleData()->FightRole(nullptr);
    const int32_t id = fightID;
    engine::Scheduler::Get().After(0.1, [id] {
        FightMgr::GetInstance().FinishFight(id, nullptr);
        QEventSystem::SendEvent(GameEvent::FightFinish, {engine::Value(id)});
        QEventSystem::SendEvent(GameEvent::FightResult, {engine::Value(static_cast<RoleBase*>(nullptr)),
                                                         engine::Value(static_cast<RoleBase*>(nullptr))});
    });
}

FightMgr::Entry::Entry(RoleBase* r) : role(r), life(engine::ObjectLife::Of(r)) {}

bool FightMgr::Listed(const List& list, const RoleBase* role) {
    return role && std::any_of(list.begin(), list.end(), [role](const Entry& e) {
               return e.Get() != nullptr && e.Get()->GetID() == role->GetID();
           });
}

void FightMgr::Remove(List& list, const RoleBase* role) {
    std::erase_if(list, [role](const Entry& e) {
        return e.Get() == nullptr || (role && e.Get()->GetID() == role->GetID());
    });
}

bool FightMgr::IsCanFight() {
    CallOffGoneFights();
    const bool prisonerWaits =
        std::any_of(prisoners.begin(), prisoners.end(), [](const Entry& e) { return e.Get() != nullptr; });
    if (!fights.empty() || prisonerWaits) return false;
    return !lastFightTime || engine::Time::GameTime() - *lastFightTime > FightCD;
}

void FightMgr::AddFightList(RoleBase* role) {
    CallOffGoneFights();
    if (!role || Listed(fightList, role)) return;
    Remove(fightList, nullptr);
    fightList.emplace_back(role);
    if (fightList.size() < 2) return;
    RoleBase* a = fightList[0].Get();
    RoleBase* b = fightList[1].Get();
    fightList.erase(fightList.begin(), fightList.begin() + 2);
    const int32_t id = nextFightID++;
    fights.emplace(id, FightCtrl(id, a, b));
    QEventSystem::SendEvent(GameEvent::StartFight, {engine::Value(a), engine::Value(b)});
}

void FightMgr::RemoveFightList(const RoleBase* role) {
    if (role) Remove(fightList, role);
}

void FightMgr::ReadyFight(RoleBase* role) {
    CallOffGoneFights();
    if (!role || Listed(readyList, role)) return;
    Remove(readyList, nullptr);
    readyList.emplace_back(role);
    if (readyList.size() < 2) return;
    RoleBase* a = readyList[0].Get();
    RoleBase* b = readyList[1].Get();
    readyList.clear();
    for (auto& [id, fight] : fights)
        if (fight.IsFighter(a) && fight.IsFighter(b)) {
            lastFightTime = engine::Time::GameTime();
            fight.Fighting();
            return;
        }
    // No fight pairs these two: there is no fight id to name.
    engine::log::Error("no have fightID = -1 (fighters {} and {})", a ? a->GetID() : -1, b ? b->GetID() : -1);
}

bool FightMgr::IsPrisoner(const RoleBase* role) const {
    return Listed(prisoners, role);
}

void FightMgr::RemovePrisoner(const RoleBase* role) {
    if (role) Remove(prisoners, role);
}

void FightMgr::FinishFight(int32_t fightID, RoleBase* prisoner) {
    fights.erase(fightID);
    if (prisoner && !IsPrisoner(prisoner)) prisoners.emplace_back(prisoner);
}

void FightMgr::QuitFight(const RoleBase* role) {
    const auto found = std::find_if(fights.begin(), fights.end(), [role](const auto& entry) {
        return !entry.second.IsStaged() && entry.second.IsFighter(role);
    });
    if (found != fights.end()) CallOff(found);
}

bool FightMgr::IsFighting(const RoleBase* role) const {
    return std::any_of(fights.begin(), fights.end(), [role](const auto& entry) {
        return !entry.second.IsGone() && entry.second.IsFighter(role);
    });
}

void FightMgr::CallOffGoneFights() {
    // Searched afresh after each: what hears the end may change the fights on record.
    const auto gone = [](const auto& entry) { return !entry.second.IsStaged() && entry.second.IsGone(); };
    for (auto found = std::find_if(fights.begin(), fights.end(), gone); found != fights.end();
         found = std::find_if(fights.begin(), fights.end(), gone))
        CallOff(found);
}

void FightMgr::CallOff(Fights::iterator found) {
    const int32_t id = found->first;
    const FightCtrl fight = found->second;
    fights.erase(found);
    for (RoleBase* fighter : {fight.First(), fight.Second()}) {
        Remove(readyList, fighter);
        if (fighter && fighter->GetRoleData()) fighter->GetRoleData()->FightRole(nullptr);
    }
    QEventSystem::SendEvent(GameEvent::FightFinish, {engine::Value(id)});
    QEventSystem::SendEvent(GameEvent::FightResult, {engine::Value(static_cast<RoleBase*>(nullptr)),
                                                     engine::Value(static_cast<RoleBase*>(nullptr))});
}

std::vector<engine::Ref<engine::Transform>> FightMgr::Fighters() const {
    std::vector<engine::Ref<engine::Transform>> out;
    for (const auto& [id, fight] : fights)
        for (RoleBase* fighter : {fight.First(), fight.Second()})
            if (fighter) out.emplace_back(&fighter->transform());
    return out;
}

void FightMgr::Clear() {
    fightList.clear();
    fights.clear();
    readyList.clear();
    prisoners.clear();
    lastFightTime.reset();
}
