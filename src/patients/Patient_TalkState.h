#pragma once
// A patient talking at a desk. Its talk comes with the patients; the shared states send a patient
// called by its desk's queue here with the desk as its talk point.

#include "characters/RoleEventBehaviour.h"
#include "characters/StateBase.h"
#include "engine/base/Ref.h"

class Patient_TalkState : public StateBase {
  public:
    // neutral until built
    Patient_TalkState& SetTalkEventBehaviour(RoleEventBehaviour* point) {
        talkEventBehaviour = engine::Ref<RoleEventBehaviour>(point);
        return *this;
    }
    RoleEventBehaviour* TalkEventBehaviour() const { return talkEventBehaviour.Get(); }

  protected:
    engine::Ref<RoleEventBehaviour> talkEventBehaviour;
};
