#pragma once
// One timed offer on the main screen: live while CreatTime is above 0, retiring at -1 until its
// button has shrunk away.

#include "engine/base/Ref.h"
#include "engine/ui/Button.h"
#include "incidents/EventBtnState.h"
#include "incidents/GameEventType.h"

struct GameEventInfo {
    float CreatTime = 0;  // game seconds when it appeared
    engine::Ref<engine::Button> Btn;
    ::GameEventType GameEventType = ::GameEventType::Unknown;
    ::EventBtnState EventBtnState = ::EventBtnState::Hide;

    bool IsLive() const { return CreatTime > 0; }
};
