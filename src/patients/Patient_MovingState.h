#pragma once
// A patient walking (or driving) to the point under its route cursor, or to a raw target; on
// arrival it hands over to the state of the point's kind. While it walks it shows a mood bubble
// every few seconds.

#include <array>
#include <cstdint>

#include "characters/RoleStateTool.h"
#include "characters/StateBase.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/time/Subscription.h"

class PatientAI;
class RoleEventBehaviour;

class Patient_MovingState : public StateBase {
  public:
    static constexpr float kGetDownCarDistance = 1.3f;
    static constexpr float kArriveDistance = 0.15f;
    static constexpr double kEmojiSeconds = 3;

    explicit Patient_MovingState(PatientAI& ai);

    void Enter() override;
    void Exit() override;
    // Starts the walk; a re-target keeps the walk animation that is already playing.
    void StartMove(bool changeTarget);
    // Re-targets without replaying the walk animation.
    void ChangeMoveTarget() { StartMove(true); }
    void MoveFinish(bool finish);

    Patient_MovingState& SetMovingEventBehaviour(RoleEventBehaviour* point);
    // -1: the walk's default distance.
    Patient_MovingState& SetArriveDistance(float distance);
    Patient_MovingState& SetMoveTarget(const engine::Vector3& target);
    Patient_MovingState& SetMoveOrientation(const engine::Vector3& orientation);

    RoleEventBehaviour* MovingEventBehaviour() const { return roleEventBehaviour.Get(); }
    float ArriveDistance() const { return arriveDistance; }

  protected:
    void StartEmoji();
    // The point's kind decides what the patient does there.
    void ArriveAt(RoleEventBehaviour& point);

    RoleStateTool tool;
    PatientAI* patientAi;
    engine::Ref<RoleEventBehaviour> roleEventBehaviour;
    engine::Vector3 moveTarget{0, 0, 0};
    engine::Vector3 moveOrientation{0, 0, 1};
    float arriveDistance = -1;
    std::array<int32_t, 4> randomEmoji{3, 10, 15, 24};
    int32_t trashQuitEmoji = 25;
    engine::Subscription iDisposableChat;
};
