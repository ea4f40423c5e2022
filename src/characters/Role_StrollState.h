#pragma once
// A patient strolling: it walks to a spot near a random stroll point, looks doubtful and thinks
// again. A prisoner waiting for the police strolls this way with a sign over its head.

#include "characters/RoleStateTool.h"
#include "characters/StateBase.h"
#include "engine/base/Ref.h"
#include "engine/time/Subscription.h"

class PatientAI;
class RoleEventBehaviour;

class Role_StrollState : public StateBase {
  public:
    static constexpr int32_t PrisonerEmoji = 15;
    static constexpr double PrisonerEmojiPeriod = 2.5;

    explicit Role_StrollState(PatientAI& ai);

    void Enter() override;
    void Exit() override;
    void StartStroll();
    void ShowEmoji();
    void MoveFinish(bool finish);
    void CallQueueIndex();
    // A random usable stroll point; none without one.
    RoleEventBehaviour* RanRomStrollEventBehaviour() const;

  protected:
    RoleStateTool tool;
    PatientAI* patientAi;
    engine::Ref<RoleEventBehaviour> roleEventBehaviour;
    engine::Subscription iDisposable;
};
