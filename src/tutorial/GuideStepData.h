#pragma once
// One step of a tutorial: made by its handler's registration and never changed afterwards.

#include <string>

#include "tutorial/Direction.h"
#include "tutorial/GuideCompleteType.h"
#include "tutorial/GuideMaskType.h"
#include "tutorial/GuideObjType.h"

struct GuideStepData {
    // The page the step works on; empty for a step in the scene.
    std::string uiName{};
    // The target's widget name in that page, or the scene object's name.
    std::string widget{};
    // What the step points at: a department or an area lets that tap through.
    GuideObjType objType = GuideObjType::None;
    Direction fingerDir = Direction::None;
    // The arrow picture instead of the hand.
    bool IsArrowFinger = false;
    GuideMaskType maskType = GuideMaskType::None;
    GuideCompleteType completeType = GuideCompleteType::TouchAny;
    // Language keys of the assistant's line and name.
    std::string talking{};
    std::string roleName{};
    // The talking head's animation; empty for any talking one.
    std::string roleAction{};
    bool leftTalkRole = false;
    // Dim the screen behind the dialogue when there is no mask.
    bool bgLayer = false;
    // The page itself supplies the target for (guide, step).
    bool isDynamic = false;
    // The dialogue block stands at the upper position.
    bool isUpRole = false;
    // The next step starts as soon as this one is complete.
    bool autoNext = false;
};
