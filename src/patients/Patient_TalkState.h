#pragma once
// A patient arriving at a desk: it queues, talks with the desk's nurse or doctor when its turn
// has come, and walks on. The shared states send a patient called by its desk's queue here.

#include "characters/RoleEventBehaviour.h"
#include "characters/RoleStateTool.h"
#include "characters/StateBase.h"
#include "engine/base/Ref.h"

class PatientAI;

class Patient_TalkState : public StateBase {
  public:
    explicit Patient_TalkState(PatientAI& ai);

    Patient_TalkState& SetTalkEventBehaviour(RoleEventBehaviour* point) {
        talkEventBehaviour = engine::Ref<RoleEventBehaviour>(point);
        return *this;
    }
    RoleEventBehaviour* TalkEventBehaviour() const { return talkEventBehaviour.Get(); }

  protected:
    RoleStateTool tool;
    PatientAI* patientAi;
    engine::Ref<RoleEventBehaviour> talkEventBehaviour;
};
