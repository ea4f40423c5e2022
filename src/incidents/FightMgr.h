#pragma once
// The fights between patients: who waits for an opponent, the fights running, who stands ready,
// and the prisoners held for the police. No fight starts while one runs, while a prisoner waits,
// or within 60 s of the start of the last one. A deadly fight's first fighter becomes a prisoner
// and one police officer is called for him.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "core/QEventSystem.h"
#include "core/Singleton.h"
#include "engine/base/Ref.h"
#include "incidents/FightCtrl.h"

class RoleBase;

namespace engine {
class Transform;
}

class FightMgr : public Strake::Common::Singleton<FightMgr> {
  public:
    static constexpr double FightCD = 60;
    using FightInfoMap = std::map<int32_t, std::shared_ptr<FightCtrl>>;

    ~FightMgr() override;
    // Listens to the fights' end and result before any fighter does: the prisoner is on record
    // before the fighters react.
    void Init() override;

    // Calls off first the unstaged fights whose fighter went back to its pool.
    bool IsCanFight();
    // With two candidates waiting, the fight between them starts.
    void AddFightList(RoleBase* role);
    bool IsHaveFightList(const RoleBase* role) const;
    // A candidate that stops waiting for an opponent.
    void RomeFightList(const RoleBase* role);
    void StartFight();
    void ReadyFight(RoleBase* role);
    // The id of the fight between the two, in either order; -1 when they are not paired.
    int32_t GetFightID(const RoleBase* role1, const RoleBase* role2) const;
    void OnFightFinish(int32_t key, const QEventSystem::Args& param);
    void OnFightResult(int32_t key, const QEventSystem::Args& param);
    bool IsPrisoner(const RoleBase* role) const;
    bool RemovePrisoner(const RoleBase* role);
    // The first prisoner still in the life he was taken in; none without one.
    RoleBase* GetPrisoner() const;
    const FightInfoMap& FightInfos() const { return fightInfos; }
    void Clear();

    // Both fighters of every running fight, each character once.
    std::vector<engine::Ref<engine::Transform>> Fighters() const;
    // The fight stops running, and the prisoner named (if any) is held.
    void FinishFight(int32_t fightID, RoleBase* prisoner);
    // A paired fighter that gives up before the fight is staged calls it off: both are released
    // and the end is told with a result that names nobody, so the other goes back to thinking.
    void QuitFight(const RoleBase* role);
    // The patient is paired in a fight on record whose fighters are both still in the lives
    // they were paired in.
    bool IsFighting(const RoleBase* role) const;
    // The game time the last fight's argument began.
    std::optional<double> LastFightTime() const { return lastFightTime; }

  private:
    using List = std::vector<LiveRole>;
    static bool Listed(const List& list, const RoleBase* role);
    // Removes the role and every entry whose life ended.
    static void Remove(List& list, const RoleBase* role);
    void CallOff(FightInfoMap::iterator fight);
    void CallOffGoneFights();

    List CanFightRole;
    FightInfoMap fightInfos;
    List ReadyFightRole;
    std::optional<double> lastFightTime;
    List prisonerRoleBases;
    int32_t nextFightID = 1;
};
