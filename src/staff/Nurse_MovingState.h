#pragma once
// A member of staff walks to its move target; arriving at a point of its kind's work kind, it
// starts work. The walk to the own post is hurried.

#include <memory>

#include "characters/RoleStateTool.h"
#include "characters/StateBase.h"
#include "hospital/SceneEventType.h"

class NurseAI;

class Nurse_MovingState : public StateBase {
  public:
    explicit Nurse_MovingState(NurseAI& ai);

    void Enter() override;
    void Exit() override;
    virtual void MoveFinish(bool finish);
    // The kind of point the kind works at.
    virtual SceneEventType GetDefault() const { return SceneEventType::NurseIdle; }

  protected:
    RoleStateTool tool;
    NurseAI* nurseAi;
    // Lets a walk's end find this state only while it exists.
    std::shared_ptr<int> alive = std::make_shared<int>(0);
};
