#pragma once
// One step of a tutorial.

#include <string>

#include "tutorial/GuideObjType.h"

struct GuideStepData {
    // What the step points at: a department or an area lets that tap through.
    GuideObjType objType = GuideObjType::None;
    // The page the step works on; empty for a step in the scene.
    std::string uiName;
};
