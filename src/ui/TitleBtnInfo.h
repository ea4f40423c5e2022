#pragma once
// What the overhead-title manager keeps for each clickable title: its button, the endless bob of
// the button and the bob's current offset, added to the title's screen position every frame.

#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/time/Tween.h"
#include "engine/ui/Button.h"

struct TitleBtnInfo {
    TitleBtnInfo() = default;

    engine::Ref<engine::Button> ClickBtn;
    engine::Tween BtnTween;
    engine::Vector3 TitleTweenPos{0, 0, 0};
};
