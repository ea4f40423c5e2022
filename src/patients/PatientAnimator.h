#pragma once
// A patient's animator: which clip each logical stage plays for the patient's disease (the
// animator's "Action" values), the Frog patients' reduced set of stages, and the disease props
// the model carries, shown only on an uncured patient out of its car. Also drives the 3D previews
// of patients on the pages, which have no patient and take department, sex and variant as set.

#include <vector>

#include "characters/RoleAnimator.h"
#include "characters/RoleSex.h"
#include "engine/base/Ref.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "hospital/DepartmentType.h"

class Patient;
class StateDebug;

class PatientAnimator : public RoleAnimator {
  public:
    // Also finds the props; a preview starts uncured and male.
    void Init(RoleBase* role) override;
    void SetStage(::RoleAnimatorState stage, Action action = {}) override;

    void InitMeshRenderer();
    void SetFrogStage(::RoleAnimatorState stage, Action action);
    void SetPatientStage(::RoleAnimatorState stage, Action action);
    void SetMove(Action action);
    void SetIdle(Action action);
    void SetTalk();
    void SetCure(Action action);
    void SetOtherMeshReader(bool show);
    void CopyPatientAnimator(const PatientAnimator& /*other*/) {}

    // A patient: its row is a hidden variant; a preview: as set.
    bool IsHealing() const;
    ::RoleSex RoleSex() const;
    void SetIsHealing(bool healing) { isHealing = healing; }
    void SetRoleSex(::RoleSex sex) { roleSex = sex; }
    void PatientDepartmentType(DepartmentType department) { patientDepartmentType = department; }
    DepartmentType PatientDepartmentType() const { return patientDepartmentType; }
    // A Zombie model's talisman ("Npc53", else "Npc54"), or none.
    engine::GameObject* Fuzhou() const { return fuzhou.Get(); }
    engine::GameObject* Shadow() const { return shadow.Get(); }

  private:
    // The owning patient has been cured.
    bool IsCured() const;
    bool HasTalisman() const { return fuzhou != nullptr; }
    // The Action value of a walk, an idle or a treatment for this patient.
    int32_t MoveValue() const;
    int32_t IdleValue() const;
    int32_t CureValue() const;
    // The debug display the stages are written to, made on first use.
    StateDebug& StateDebugDisplay();

    std::vector<engine::Ref<engine::MeshRenderer>> otherMeshRenderers;
    bool meshesCollected = false;
    engine::Ref<engine::GameObject> shadow;
    engine::Ref<engine::GameObject> fuzhou;
    engine::Ref<Patient> patient;
    DepartmentType patientDepartmentType = DepartmentType::Unkown;
    bool isHealing = false;
    ::RoleSex roleSex = ::RoleSex::Man;
    engine::Ref<StateDebug> stateDebug;
};
