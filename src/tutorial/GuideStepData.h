#pragma once
// One step of a tutorial.

#include <string>

#include "tutorial/GuideObjType.h"

struct GuideStepData {
    // What the step points at: a department or an area lets that tap through.
    GuideObjType objType = GuideObjType::None;
    // The page the step works on; empty for a step in the scene.
    std::string uiName{};
    // The target's widget name in that page, or the scene object's name.
    std::string widget{};
    // Language keys of the assistant's line and name.
    std::string talking{};
    std::string roleName{};
    // The talking head's animation; empty for any talking one.
    std::string roleAction{};
    bool leftTalkRole = false;
    // The dialogue block stands at the upper position.
    bool isUpRole = false;
};
