#pragma once
// The fights between patients: who has signed up, the fights running, who is ready, and the
// prisoners held for the police. One fight runs at a time, at least 60 s after the last began.
// Its staging (quarrel, bouts, a deadly kick) comes with the incidents; until then a fight ends
// at once without harm: both fighters are released and the result names nobody.

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "core/Singleton.h"
#include "engine/base/Ref.h"
#include "engine/scene/GameObject.h"

class RoleBase;

namespace engine {
class Transform;
}

// One fight between two patients; each names the other as its opponent while it runs.
class FightCtrl {
  public:
    FightCtrl(int32_t id, RoleBase* first, RoleBase* second);
    int32_t FightID() const { return fightID; }
    RoleBase* First() const { return first.Get(); }
    RoleBase* Second() const { return second.Get(); }
    bool IsFighter(const RoleBase* role) const;
    void Fighting();
    // Staging has begun: from then on the fight ends by its own timers.
    bool IsStaged() const { return staged; }
    // A fighter's life that the pair was made in has ended: a pooled patient fights no more.
    bool IsGone() const { return !firstLife.Alive() || !secondLife.Alive(); }

  private:
    int32_t fightID;
    bool staged = false;
    engine::Ref<RoleBase> first;
    engine::Ref<RoleBase> second;
    engine::ObjectLife firstLife;
    engine::ObjectLife secondLife;
};

class FightMgr : public Strake::Common::Singleton<FightMgr> {
  public:
    static constexpr double FightCD = 60;

    void Init() override {}
    // Calls off first the fights whose fighter went back to its pool.
    bool IsCanFight();
    void AddFightList(RoleBase* role);
    // A patient that stops waiting for an opponent.
    void RemoveFightList(const RoleBase* role);
    bool IsInFightList(const RoleBase* role) const { return Listed(fightList, role); }
    void ReadyFight(RoleBase* role);
    bool IsPrisoner(const RoleBase* role) const;
    void RemovePrisoner(const RoleBase* role);
    // Both fighters of every running fight, each character once.
    std::vector<engine::Ref<engine::Transform>> Fighters() const;
    void Clear();

    // The fight's end: it stops running, and a first fighter named by the result is held.
    void FinishFight(int32_t fightID, RoleBase* prisoner);
    // A paired fighter that gives up before the fight is staged calls it off: both are released
    // and the end is told with a result that names nobody, so the other goes back to thinking.
    void QuitFight(const RoleBase* role);
    // The patient is paired in a fight on record whose fighters are both still in the lives
    // they were paired in.
    bool IsFighting(const RoleBase* role) const;

  private:
    // A listed patient in the life it was listed in: a pooled patient's next life is neither a
    // fighter nor a prisoner because its last one was.
    struct Entry {
        engine::Ref<RoleBase> role;
        engine::ObjectLife life;
        explicit Entry(RoleBase* r);
        RoleBase* Get() const { return life.Alive() ? role.Get() : nullptr; }
    };
    using List = std::vector<Entry>;
    static bool Listed(const List& list, const RoleBase* role);
    static void Remove(List& list, const RoleBase* role);
    using Fights = std::map<int32_t, FightCtrl>;
    void CallOff(Fights::iterator fight);
    void CallOffGoneFights();

    List fightList;
    Fights fights;
    List readyList;
    List prisoners;
    std::optional<double> lastFightTime;
    int32_t nextFightID = 1;
};
