#pragma once
// One step of a tutorial.

#include <string>

struct GuideStepData {
    // The page the step works on; empty for a step in the scene.
    std::string uiName;
};
