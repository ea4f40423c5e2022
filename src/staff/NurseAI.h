#pragma once
// The work contract every member of staff shares: begin at work, answer a queue call by going
// back to the post, decide what to do when idle, spend stamina on finished tasks and go to the
// lounge when tired. Brains of the other kinds derive from it and replace what they do
// differently. It does no per-frame work.

#include <cstdint>

#include "characters/RoleAI.h"
#include "engine/base/Ref.h"
#include "engine/time/Subscription.h"

class Nurse;
class NurseData;
class RoleEventBehaviour;

class NurseAI : public RoleAI {
  public:
    // Rest thresholds: after a finished task, and when idle and deciding.
    static constexpr int32_t RestPhysicalAfterTask = 9;
    static constexpr int32_t RestPhysicalWhenIdle = 29;

    void Init(RoleBase* role) override;
    void StartAI() override;
    void CallQueueIndex(RoleEventBehaviour* roleEventBehaviour, int32_t index) override;
    void ClickRole() override;
    bool IsCanScary() const override;
    void ChangeThink() override;
    bool IsThinkState() const override;
    bool IsRestState() const override;

    virtual void StateInit();
    virtual void StartNurseAI();
    virtual void CallWork();
    virtual bool IsCanWork() const;
    virtual bool IsWorking() const;
    // Someone waits at the head of this member of staff's queue.
    virtual bool IsHavePatient() const;
    virtual RoleEventBehaviour* GetWorkEventBehaviour() const;
    // Takes the cost off the stamina (never below 0); true when that sent the member to rest.
    virtual bool SubtractPhysical(int32_t num);
    // Sends the member to rest a second later, tired out, when the lounge has room.
    virtual void ForceToReset();
    virtual void ChangeWorking();

    void PharmacyCallPatient();
    RoleEventBehaviour* DepartmentNursWorkbenchEvent() const;
    // Tired after a task and the lounge has room.
    bool IsRest() const;
    // An early tutorial step is on screen (or a page holds the screen).
    bool IsInNewPlayerGuide() const;
    RoleEventBehaviour* GetCleanerToolEventBehaviour() const;

    Nurse* GetNurse() const { return nurse.Get(); }
    NurseData* GetNurseData() const;
    // The lounge lets one more guest in.
    virtual bool LoungeHasRoom() const;
    // Nurses leave an idle post to think; kinds whose own work is not built yet keep to their post.
    bool LeavesPostWhenIdle() const;

  protected:
    // On a break a tap may end: the vending machine, a wash basin, a chat or a toilet.
    bool IsOnTappableBreak() const;
    // On a break a ghost may end: those, or the water dispenser.
    bool IsOnScaryBreak() const;
    engine::Ref<Nurse> nurse;
    engine::Subscription startCall;
    engine::Subscription resetCall;
};
