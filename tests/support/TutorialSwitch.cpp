/*
 * Saves the current EnableGuideStep before overwriting it, so the destructor restores the value
 * found at construction, whatever Set or Apply wrote since.
 */
#include "support/TutorialSwitch.h"

#include "core/GameDefine.h"

namespace testing_support {

TutorialSwitch::TutorialSwitch(bool on) : on_(on), before_(GameDefine::Current().EnableGuideStep) {
    Apply();
}

TutorialSwitch::~TutorialSwitch() {
    GameDefine::Current().EnableGuideStep = before_;
}

void TutorialSwitch::Apply() const {
    GameDefine::Current().EnableGuideStep = on_;
}

}  // namespace testing_support
