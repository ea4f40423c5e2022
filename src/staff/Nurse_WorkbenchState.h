#pragma once
// A clinic nurse at the workbench of the treatment device a patient was sent to: she operates it
// until that device's cure ends, then walks back to her post. The workbench is held from the
// moment she takes it until she leaves this state, however she leaves it.

#include <memory>

#include "characters/RoleStateTool.h"
#include "characters/StateBase.h"
#include "core/QEventSystem.h"

class NurseAI;

class Nurse_WorkbenchState : public StateBase {
  public:
    explicit Nurse_WorkbenchState(NurseAI& ai);

    void Enter() override;
    void Exit() override;

    void OnPatientCureFinish(const QEventSystem::Args& args);
    bool IsPlaying() const { return isPlaying; }

  protected:
    void PlayOperate();
    // Back to the post; the duty is paid for on arrival.
    void WalkBack();
    void ReleaseWorkbench();

    RoleStateTool tool;
    NurseAI* nurseAi;
    bool isPlaying = false;
    bool walkingBack = false;
};
