#pragma once
// A patient's pharmacy visit: the ward's queueing at the pharmacy desk, then a free counter with
// its pharmacy nurse, medicine, pay, and on along the route (to the ward or recovery room when
// one takes it).

#include <functional>

#include "engine/base/Ref.h"
#include "patients/Patient_InHospitalState.h"

class Nurse;

class Patient_PharmacyState : public Patient_InHospitalState {
  public:
    explicit Patient_PharmacyState(PatientAI& ai);

    void ChangeFind() override;
    void PatientCureFinish() override;
    void CallQueueIndex() override;
    DepartmentType GetDepartmentType() const override { return DepartmentType::Pharmacy; }

    // The nurse serving a counter: her post number is the counter's index.
    static Nurse* CounterNurse(const RoleEventBehaviour& counter);
};

class Patient_Pharmacy_FindState : public Patient_InHospital_FindBedState {
  public:
    using Patient_InHospital_FindBedState::Patient_InHospital_FindBedState;

    void ChangeWaitState() override;
    void MoveCureFinish(bool finish) override;
    void ChangeCureState() override;
    DepartmentType GetDepartmentType() const override { return DepartmentType::Pharmacy; }
    void ChangeWaitNurse();
};

class Patient_Pharmacy_WaitState : public Patient_InHospital_WaitState {
  public:
    using Patient_InHospital_WaitState::Patient_InHospital_WaitState;

    DepartmentType GetDepartmentType() const override { return DepartmentType::Pharmacy; }
    void ChangeFind() override;
};

// At the counter while its nurse is away: asks every half second whether she is back at work.
class Patient_Pharmacy_WaitNurseState : public StateBase {
  public:
    static constexpr double NursePollPeriod = 0.5;

    explicit Patient_Pharmacy_WaitNurseState(PatientAI& ai);

    void Enter() override;
    void Exit() override;
    Patient_Pharmacy_WaitNurseState& SetGotoCureEventBehaviour(RoleEventBehaviour* point);
    DepartmentType GetDepartmentType() const { return DepartmentType::Pharmacy; }

  protected:
    RoleStateTool tool;
    PatientAI* patientAi;
    engine::Ref<RoleEventBehaviour> gotoCureEventBehaviour;
    engine::Ref<Nurse> nurse;
    engine::Subscription iDisposable;
};

// Asks for medicine and waits until the counter's nurse hands it over.
class Patient_Pharmacy_BuyState : public StateBase {
  public:
    explicit Patient_Pharmacy_BuyState(PatientAI& ai);

    void Enter() override;
    void Exit() override;
    void OnGiveMedicine(const QEventSystem::Args& args);
    DepartmentType GetDepartmentType() const { return DepartmentType::Pharmacy; }

  protected:
    RoleStateTool tool;
    PatientAI* patientAi;
    engine::Ref<RoleEventBehaviour> buyEventBehaviour;
};

class Patient_Pharmacy_FinishState : public StateBase {
  public:
    Patient_Pharmacy_FinishState(PatientAI& ai, std::function<void()> finishCallBack);

    void Enter() override;
    DepartmentType GetDepartmentType() const { return DepartmentType::Pharmacy; }

  protected:
    PatientAI* patientAi;
    std::function<void()> FinshCallBack;
};
