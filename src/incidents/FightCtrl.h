#pragma once
// One fight between two patients: a 5 s argument, then 15 bouts of 2 s, then the outcome. A
// deadly fight (50 in 101) ends with a kick by the first fighter, who becomes the prisoner; the
// second is killed. Each fighter names the other as its opponent until the fight finishes.

#include <array>
#include <cstdint>
#include <memory>

#include "engine/base/EnumNames.h"
#include "engine/base/Ref.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Subscription.h"

class RoleBase;

// A character in the life it was taken in: a pooled patient's next life is not the fighter, the
// candidate or the prisoner its last life was.
class LiveRole {
  public:
    LiveRole() = default;
    explicit LiveRole(RoleBase* role);
    RoleBase* Get() const;
    bool Is(const RoleBase* role) const;

  private:
    engine::Ref<RoleBase> role;
    engine::ObjectLife life;
};

class FightCtrl : public std::enable_shared_from_this<FightCtrl> {
  public:
    enum class FightState : int32_t { Null = 0, Boxing = 1, TakeBoxing = 2, Kicking = 3, TakeKicking = 4 };

    static constexpr int32_t BoutCount = 15;
    static constexpr double ArgueTime = 5;
    static constexpr double BoutTime = 2;
    // A draw of 0..100 above this is deadly.
    static constexpr int32_t DeadlyBound = 50;
    static constexpr double DeadlyFinishDelay = 2.5;
    static constexpr double FinishDelay = 0.1;
    static constexpr float LookAtDistance = 1.1f;

    // The fight is filed under `fightID`, unique among the fights of the process.
    FightCtrl(int32_t fightID, RoleBase* r1, RoleBase* r2);
    ~FightCtrl();
    FightCtrl(const FightCtrl&) = delete;
    FightCtrl& operator=(const FightCtrl&) = delete;

    int32_t GetFightID() const { return fightID; }
    RoleBase* Role1() const { return role1.Get(); }
    RoleBase* Role2() const { return role2.Get(); }
    bool IsFighter(const RoleBase* role) const { return role1.Is(role) || role2.Is(role); }
    // A fighter's life ended: the fight cannot name it as prisoner or victim.
    bool IsGone() const { return !Role1() || !Role2(); }
    // The argument has begun; from then on the fight ends by its own timers.
    bool IsStaged() const { return staged; }
    bool IsDeadly() const { return isDie; }
    int32_t BoutsLeft() const { return boutCount; }
    FightState Role1FightState() const { return role1FightState; }
    FightState Role2FightState() const { return role2FightState; }

    // Tells the fighters they are paired (StartFight [role1, role2]).
    void Start();
    // Both fighters stand at the fight: the deadly draw, facing each other, the argument.
    void Fighting();
    static bool IsDie();
    void SetLookAt();
    void Curse();
    void StartFight();
    void RandomFight();
    void SetFightState();
    void FightFinish();
    // Both fighters stop naming each other; nothing more happens in this fight.
    void Release();

  private:
    // Runs `then` on this fight while it is still on record.
    template <class F>
    auto Bound(F then) {
        return [weak = weak_from_this(), then] {
            if (const std::shared_ptr<FightCtrl> self = weak.lock()) then(*self);
        };
    }
    void CancelTimers();

    int32_t fightID;
    LiveRole role1;
    LiveRole role2;
    FightState role1FightState = FightState::Null;
    FightState role2FightState = FightState::Null;
    int32_t boutCount = BoutCount;
    bool isDie = false;
    bool staged = false;
    std::array<FightState, 2> randomFightStates{FightState::Boxing, FightState::TakeBoxing};
    engine::Subscription iDisposable;
    engine::Subscription curseTimer;
    engine::Subscription nextFrame;
    engine::Subscription finishTimer;
};

const engine::EnumTable<FightCtrl::FightState>& EnumNames(FightCtrl::FightState);
