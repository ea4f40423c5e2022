#pragma once
// One step of a tutorial.

#include <string>

#include "tutorial/GuideObjType.h"

struct GuideStepData {
    // The page the step works on; empty for a step in the scene.
    std::string uiName;
    // What the step points at; a scene tap goes through only to a target of this kind.
    GuideObjType objType = GuideObjType::None;
};
