#pragma once
// A patient's recovery-room stay: the ward's queueing and waiting with the room's devices, then a
// run on a running machine or a slow walk along an exercise path, pay, and on along the route.

#include <functional>

#include "patients/Patient_InHospitalState.h"

class Patient_RecoveryState : public Patient_InHospitalState {
  public:
    explicit Patient_RecoveryState(PatientAI& ai);

    void ChangeFind() override;
    // Unlike the ward, the patient walks off from where its exercise ended.
    void PatientCureFinish() override;
    void CallQueueIndex() override;
    DepartmentType GetDepartmentType() const override { return DepartmentType::Recovery; }

    // The seconds of an exercise: the room's cure-speed bonus is negative seconds.
    static float ExerciseTime();
};

class Patient_Recovery_FindCureState : public Patient_InHospital_FindBedState {
  public:
    using Patient_InHospital_FindBedState::Patient_InHospital_FindBedState;

    void ChangeWaitState() override;
    void ChangeCureState() override;
    DepartmentType GetDepartmentType() const override { return DepartmentType::Recovery; }
};

class Patient_Recovery_WaitState : public Patient_InHospital_WaitState {
  public:
    using Patient_InHospital_WaitState::Patient_InHospital_WaitState;

    DepartmentType GetDepartmentType() const override { return DepartmentType::Recovery; }
    void ChangeFind() override;
};

class Patient_Recovery_Run_State : public StateBase {
  public:
    explicit Patient_Recovery_Run_State(PatientAI& ai);

    void Enter() override;
    void Exit() override;

  protected:
    RoleStateTool tool;
    PatientAI* patientAi;
    engine::Subscription iDisposable;
};

class Patient_Recovery_Walk_State : public StateBase {
  public:
    // The length of the exercise path: the walk's speed makes it last the exercise time.
    static constexpr float WalkLength = 8;
    static constexpr float WalkAccelerationFactor = 15;

    explicit Patient_Recovery_Walk_State(PatientAI& ai);

    void Enter() override;
    void Exit() override;
    Patient_Recovery_Walk_State& SetWalkStartEventBehaviour(RoleEventBehaviour* point);

  protected:
    // After the path's end ("1"): the step off ("2") when the path has one.
    void StepOff();
    void WalkFinish();
    // The exercise pace is not the patient's own: however the walk ends, it walks on at the
    // standard speed.
    void RestorePace();

    RoleStateTool tool;
    PatientAI* patientAi;
    engine::Ref<RoleEventBehaviour> walkStartEventBehaviour;
    bool exercisePace = false;
};

class Patient_Recovery_FinishState : public StateBase {
  public:
    Patient_Recovery_FinishState(RoleAI& ai, std::function<void()> finishCallBack);

    void Enter() override;

  protected:
    RoleAI* roleAi;
    std::function<void()> FinshCallBack;
};
