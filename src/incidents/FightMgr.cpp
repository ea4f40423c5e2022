/*
 * Takes patients from waiting to paired, ready, fighting and, after a deadly fight, held.
 * AddFightList pairs two candidates, ReadyFight stages their fight once both have arrived, and the
 * two closing events remove it and call an officer. The lists hold characters by life, so entries
 * of pooled patients are pruned before a list is used for pairing. FightFinish is sent before
 * FightResult, whether a fight ran its course or was called off.
 */
#include "incidents/FightMgr.h"

#include <algorithm>

#include "characters/RoleBase.h"
#include "characters/RoleMgr.h"
#include "characters/RoleStateTool.h"
#include "core/GameEvent.h"
#include "engine/base/Log.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"
#include "incidents/Police.h"
#include "incidents/PoliceAI.h"

FightMgr::~FightMgr() {
    // The event system was given this object's address, so both handlers are taken out before it
    // goes.
    QEventSystem::UnRegisterEvent(GameEvent::FightFinish, this, &FightMgr::OnFightFinish);
    QEventSystem::UnRegisterEvent(GameEvent::FightResult, this, &FightMgr::OnFightResult);
}

void FightMgr::Init() {
    QEventSystem::RegisterEvent(GameEvent::FightFinish, this, &FightMgr::OnFightFinish);
    QEventSystem::RegisterEvent(GameEvent::FightResult, this, &FightMgr::OnFightResult);
}

bool FightMgr::Listed(const List& list, const RoleBase* role) {
    return std::any_of(list.begin(), list.end(), [role](const LiveRole& e) { return e.Is(role); });
}

void FightMgr::Remove(List& list, const RoleBase* role) {
    // With a null role this only prunes entries whose life ended, which is how several callers use
    // it.
    std::erase_if(list, [role](const LiveRole& e) { return !e.Get() || e.Is(role); });
}

bool FightMgr::IsCanFight() {
    CallOffGoneFights();
    Remove(prisonerRoleBases, nullptr);
    if (!fightInfos.empty() || !prisonerRoleBases.empty()) return false;
    // With no fight staged yet there is no cool-down. After one staged at game time 100, the
    // answer stays false up to and including 160.
    return !lastFightTime || engine::Time::GameTime() - *lastFightTime > FightCD;
}

void FightMgr::AddFightList(RoleBase* role) {
    CallOffGoneFights();
    // A candidate that left the hospital (its life ended) is never paired.
    Remove(CanFightRole, nullptr);
    // A second entry for the same patient would let it be paired with itself.
    if (!role || Listed(CanFightRole, role)) return;
    CanFightRole.emplace_back(role);
    if (CanFightRole.size() >= 2) StartFight();
}

bool FightMgr::IsHaveFightList(const RoleBase* role) const {
    return Listed(CanFightRole, role);
}

void FightMgr::RomeFightList(const RoleBase* role) {
    if (role) Remove(CanFightRole, role);
}

void FightMgr::StartFight() {
    // Pruned before counting, so both entries taken below are still alive.
    Remove(CanFightRole, nullptr);
    if (CanFightRole.size() < 2) return;
    RoleBase* a = CanFightRole[0].Get();
    RoleBase* b = CanFightRole[1].Get();
    CanFightRole.erase(CanFightRole.begin(), CanFightRole.begin() + 2);
    // Fights are filed under an id of their own: the product of the two ids gave different pairs
    // one key, and wrapped for large ids.
    const int32_t id = nextFightID++;
    const auto fight = std::make_shared<FightCtrl>(id, a, b);
    // Filed before Start sends its event, so that a listener can already find the fight; the pair
    // has left the waiting list by then too.
    fightInfos.emplace(id, fight);
    fight->Start();
}

void FightMgr::ReadyFight(RoleBase* role) {
    CallOffGoneFights();
    Remove(ReadyFightRole, nullptr);
    if (!role || Listed(ReadyFightRole, role)) return;
    ReadyFightRole.emplace_back(role);
    // The first to arrive just waits here; the second one's call goes on to stage the fight.
    if (ReadyFightRole.size() < 2) return;
    const int32_t id = GetFightID(ReadyFightRole[0].Get(), ReadyFightRole[1].Get());
    const auto found = fightInfos.find(id);
    if (found == fightInfos.end()) {
        engine::log::Error("no have fightID = {}", id);
        return;
    }
    ReadyFightRole.clear();
    // The cool-down counts from the staging, not from the pairing, so the walk to the meeting
    // place is not part of it.
    lastFightTime = engine::Time::GameTime();
    // This copy keeps the fight alive through the call even if its record is removed.
    const std::shared_ptr<FightCtrl> fight = found->second;
    fight->Fighting();
}

int32_t FightMgr::GetFightID(const RoleBase* role1, const RoleBase* role2) const {
    for (const auto& [id, fight] : fightInfos)
        if (fight->IsFighter(role1) && fight->IsFighter(role2) && role1 != role2) return id;
    return -1;
}

void FightMgr::OnFightFinish(int32_t, const QEventSystem::Args& param) {
    if (param.empty() || !param[0].IsInt()) return;
    // For a fight that was called off the record is already gone, and erasing a missing id does
    // nothing.
    fightInfos.erase(param[0].AsInt());
    ReadyFightRole.clear();
}

void FightMgr::OnFightResult(int32_t, const QEventSystem::Args& param) {
    if (param.size() < 2) return;
    RoleBase* prisoner = RoleArg(param, 0);
    // Empty for a fight that was not deadly or was called off: nobody is held and no officer
    // comes.
    if (!prisoner) return;
    // Recorded before the officer is created and sent, so the prisoner is already held when the
    // call reaches him.
    if (!IsPrisoner(prisoner)) prisonerRoleBases.emplace_back(prisoner);
    // Without an officer nobody would ever lead the prisoner away, and no fight would start
    // again: he is let go.
    Police* police = RoleMgr::GetInstance().CreatePolice();
    if (!police) {
        engine::log::Warning("no police officer could come for prisoner {}", prisoner->GetID());
        RemovePrisoner(prisoner);
        return;
    }
    if (PoliceAI* ai = police->GetPoliceAI()) ai->CallFor(prisoner);
}

bool FightMgr::IsPrisoner(const RoleBase* role) const {
    return Listed(prisonerRoleBases, role);
}

bool FightMgr::RemovePrisoner(const RoleBase* role) {
    // Asked before removal, so the caller learns whether this role was really held.
    const bool was = IsPrisoner(role);
    if (role) Remove(prisonerRoleBases, role);
    return was;
}

RoleBase* FightMgr::GetPrisoner() const {
    for (const LiveRole& prisoner : prisonerRoleBases)
        if (RoleBase* role = prisoner.Get()) return role;
    return nullptr;
}

// Ends the fight without sending either event and without calling an officer.
void FightMgr::FinishFight(int32_t fightID, RoleBase* prisoner) {
    fightInfos.erase(fightID);
    if (prisoner && !IsPrisoner(prisoner)) prisonerRoleBases.emplace_back(prisoner);
}

void FightMgr::QuitFight(const RoleBase* role) {
    const auto found = std::find_if(fightInfos.begin(), fightInfos.end(), [role](const auto& entry) {
        // A staged fight is left alone, because its own timers will end it.
        return !entry.second->IsStaged() && entry.second->IsFighter(role);
    });
    if (found != fightInfos.end()) CallOff(found);
}

bool FightMgr::IsFighting(const RoleBase* role) const {
    return std::any_of(fightInfos.begin(), fightInfos.end(), [role](const auto& entry) {
        // A finished fight still counts until its delayed end event removes it from the record.
        return !entry.second->IsGone() && entry.second->IsFighter(role);
    });
}

void FightMgr::CallOffGoneFights() {
    // Searched afresh after each: what hears the end may change the fights on record.
    const auto gone = [](const auto& entry) { return !entry.second->IsStaged() && entry.second->IsGone(); };
    // CallOff erases its entry before sending anything, so each pass shortens the work and the
    // loop ends.
    for (auto found = std::find_if(fightInfos.begin(), fightInfos.end(), gone); found != fightInfos.end();
         found = std::find_if(fightInfos.begin(), fightInfos.end(), gone))
        CallOff(found);
}

void FightMgr::CallOff(FightInfoMap::iterator found) {
    const int32_t id = found->first;
    // The id and the pointer are copied first, because erasing invalidates the iterator and may
    // drop the last other owner.
    const std::shared_ptr<FightCtrl> fight = found->second;
    fightInfos.erase(found);
    fight->Release();
    for (RoleBase* fighter : {fight->Role1(), fight->Role2()})
        if (fighter) Remove(ReadyFightRole, fighter);
    QEventSystem::SendEvent(GameEvent::FightFinish, {engine::Value(id)});
    QEventSystem::SendEvent(GameEvent::FightResult, {engine::Value(static_cast<RoleBase*>(nullptr)),
                                                     engine::Value(static_cast<RoleBase*>(nullptr))});
}

std::vector<engine::Ref<engine::Transform>> FightMgr::Fighters() const {
    std::vector<engine::Ref<engine::Transform>> out;
    for (const auto& [id, fight] : fightInfos)
        for (RoleBase* fighter : {fight->Role1(), fight->Role2()})
            if (fighter) out.emplace_back(&fighter->transform());
    return out;
}

void FightMgr::Clear() {
    CanFightRole.clear();
    // Destroying a fight cancels its timers, so fights dropped here send no end or result. The id
    // counter is not reset, so old ids are not given out again.
    fightInfos.clear();
    ReadyFightRole.clear();
    prisonerRoleBases.clear();
    lastFightTime.reset();
}
