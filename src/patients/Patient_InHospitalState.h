#pragma once
// A patient's ward stay: queue at the desk, a bed, sleep, pay, walk on. Its classes are also the
// bases of the pharmacy visit and the recovery-room stay (and the sleep of the staff lounge),
// which change the department, the nested states and the end of the visit.

#include <array>
#include <functional>
#include <memory>

#include "characters/FSMState.h"
#include "characters/RoleAnimatorState.h"
#include "characters/RoleStateTool.h"
#include "characters/StateBase.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/time/Subscription.h"
#include "hospital/DepartmentType.h"

class PatientAI;
class RoleAI;
class RoleBase;
class RoleEventBehaviour;
class Patient_InHospital_FindBedState;

class Patient_InHospitalState : public StateBase {
  public:
    explicit Patient_InHospitalState(PatientAI& ai);

    void Enter() override;
    void Exit() override;
    // Starts (again) the nested visit at its finding step.
    virtual void ChangeFind();
    // The end of the visit: out of the line, the spot given back, on along the route.
    virtual void PatientCureFinish();
    // The desk's line called the patient.
    virtual void CallQueueIndex();
    virtual DepartmentType GetDepartmentType() const { return DepartmentType::Ward; }
    virtual void ExitState() {}
    void SetDebugInfo();

    FSMState& RootInHospitalState() const { return *rootInHospitalState; }
    RoleEventBehaviour* TalkWardEventBehaviour() const { return talkWardEventBehaviour.Get(); }

  protected:
    // Kinds with their own nested states build them; this builds only the empty machine.
    Patient_InHospitalState(PatientAI& ai, bool buildWardStates);
    // The kind's finding step, which remembers the spot the patient heads for.
    void SetFindState(Patient_InHospital_FindBedState& find) { findState = &find; }
    // The patient's spot, the line's answer for it.
    RoleEventBehaviour* HeldSpot() const;
    // Gives back the spot and forgets it; called by every way of ending the visit.
    void ReleaseSpot(RoleEventBehaviour* spot);
    // The visit starts (again) at the kind's finding step.
    template <class Find>
    void StartVisit() {
        visiting = true;
        rootInHospitalState->ChangeState<Find>();
    }
    // Off the bed onto the bed's point, walking again.
    void GetUpAt(RoleEventBehaviour* bed);
    // Out of the desk's line, which re-announces it.
    void LeaveDesk(RoleBase& role);
    // Cursor on, and walk to the next point of the route.
    void WalkOn();

    RoleStateTool tool;
    PatientAI* PatientAi;
    std::unique_ptr<FSMState> rootInHospitalState;
    engine::Ref<RoleEventBehaviour> talkWardEventBehaviour;
    engine::Vector3 movePos{0, 0, 0};
    engine::Subscription iDisposable;

  private:
    Patient_InHospital_FindBedState* findState = nullptr;
    // Set from the first finding step of a visit until its end.
    bool visiting = false;
};

// Pays the department's pay as a coin at the patient, then ends the visit.
class Patient_InHospital_FinishState : public StateBase {
  public:
    Patient_InHospital_FinishState(PatientAI& ai, std::function<void()> finishCallBack);

    void Enter() override;

  protected:
    PatientAI* patientAi;
    std::function<void()> FinshCallBack;
};

// Sleeping in a bed: poses by turns until the sleep time is over. Staff sleep in the lounge with
// it too, so it works from any brain.
class Patient_InHospital_SleepState : public StateBase {
  public:
    // The seconds slept in the ward before the cure-speed bonus (negative seconds).
    static constexpr float SleepTime = 8;
    static constexpr double PosePeriod = 4;

    explicit Patient_InHospital_SleepState(RoleAI& ai);

    void Enter() override;
    void Exit() override;
    virtual void StartSleep();
    void RandomSleep();

  protected:
    // The poses from the next frame on, a new one every PosePeriod seconds.
    void StartPoses();

    RoleStateTool tool;
    PatientAI* patientAi;
    RoleAI* roleAi;
    std::array<RoleAnimatorState, 3> animatorStates{
        RoleAnimatorState::Ani_Sleep, RoleAnimatorState::Ani_Sleep, RoleAnimatorState::Ani_SleepSide};
    engine::Subscription iDisposable;
    engine::Subscription firstPose;
    engine::Subscription sleepTimer;
    size_t index = 0;
};

// Heads for the patient's spot (a bed, a machine, a counter), or waits in line without one.
class Patient_InHospital_FindBedState : public StateBase {
  public:
    explicit Patient_InHospital_FindBedState(PatientAI& ai);

    void Enter() override;
    void Exit() override;
    virtual void ChangeWaitState();
    virtual void MoveCureFinish(bool finish);
    virtual void ChangeCureState();
    virtual DepartmentType GetDepartmentType() const { return DepartmentType::Ward; }

    RoleEventBehaviour* GotoCureEventBehaviour() const { return gotoCureEventBehaviour.Get(); }
    void ForgetCureEventBehaviour() { gotoCureEventBehaviour = {}; }

  protected:
    RoleStateTool tool;
    PatientAI* patientAi;
    engine::Ref<RoleEventBehaviour> gotoCureEventBehaviour;
};

// Stands at its place in the desk's line until a spot is free for it.
class Patient_InHospital_WaitState : public StateBase {
  public:
    explicit Patient_InHospital_WaitState(PatientAI& ai);

    void Enter() override;
    void Exit() override;
    virtual DepartmentType GetDepartmentType() const { return DepartmentType::Ward; }
    virtual void ChangeFind();
    void CallQueueIndex();

  protected:
    void ArriveAtPlace();

    RoleStateTool tool;
    PatientAI* patientAi;
};

// The department's pay per visit, as a whole coin (cut towards zero) thrown at the character.
void ThrowStayCoin(RoleBase& role, DepartmentType department);

// The step of a stay's nested machine belongs to the stay the character is in now. A step entered
// a frame after its change finds the stay already left when the patient was called away in
// between: it must take no spot, start nothing, walk nowhere and pay nothing.
bool IsStepOfCurrentStay(const RoleAI& ai, const FSMState* nested);
