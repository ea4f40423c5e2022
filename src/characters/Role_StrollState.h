#pragma once
// A patient strolling: it walks to a spot near a random stroll point, looks doubtful and thinks
// again. A prisoner waiting for the police strolls this way with a sign over its head.

#include "characters/RoleStateTool.h"
#include "characters/StateBase.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/time/Subscription.h"

class PatientAI;
class RoleEventBehaviour;

class Role_StrollState : public StateBase {
  public:
    static constexpr int32_t PrisonerEmoji = 15;
    static constexpr double PrisonerEmojiPeriod = 2.5;
    // How far from its stroll point a spot is drawn, and how many draws are tried.
    static constexpr float SpotRadius = 1;
    static constexpr int32_t SpotTries = 3;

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
    engine::Vector3 ReachableSpot(const RoleEventBehaviour& point) const;

    RoleStateTool tool;
    PatientAI* patientAi;
    engine::Ref<RoleEventBehaviour> roleEventBehaviour;
    engine::Subscription iDisposable;
};
