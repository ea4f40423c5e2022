#pragma once
// A member of staff at its post: idle, answering its department's patient events by its kind,
// and every few seconds checking whether anyone still waits for it; nobody: it goes to think.

#include "characters/RoleStateTool.h"
#include "characters/StateBase.h"
#include "core/QEventSystem.h"
#include "engine/time/Subscription.h"

class NurseAI;

class Nurse_WorkingState : public StateBase {
  public:
    using Args = QEventSystem::Args;

    explicit Nurse_WorkingState(NurseAI& ai);

    void Enter() override;
    void Exit() override;
    // Seconds between two checks, drawn once per visit.
    virtual float DetectionWorkingIntervalTime() const;
    virtual void EnterWorking();
    virtual void PlayWorkAni();
    virtual void ChangeThink();
    virtual void RegisterEvent();
    virtual void UnRegisterEvent();

    void GetOffWork();
    void PlayNoteAni();
    void StopNoteAni();
    void OnPatientMoveCurePos(const Args& args);
    void OnPatientStartReception(const Args& args);
    void OnPatientStartReceptionFinish(const Args& args);
    void OnBuyMedicine(const Args& args);
    void OnRecovery(GameEvent key, const Args& args);
    void OnWard(GameEvent key, const Args& args);

  protected:
    // The event is for this member's department, and, when it names one, for this very member.
    bool IsOwnReception(const Args& args) const;
    // A note taken at the start of a stay, put away and paid for at its end.
    void OnStayNote(bool start, const Args& args);

    RoleStateTool tool;
    NurseAI* nurseAi;
    engine::Subscription iDisposable;
};
