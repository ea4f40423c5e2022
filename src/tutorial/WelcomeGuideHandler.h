#pragma once
// The greeting of a new player: two lines of the assistant, then the tutorial litter is dropped
// and the camera shows the first piece, where the cleaning lesson starts.

#include "tutorial/BaseGuideHandler.h"

class WelcomeGuideHandler : public BaseGuideHandler {
  public:
    WelcomeGuideHandler() { m_type = GuideType::WelcomeNew; }

    void InitGuideSteps() override;
    void OnStartGuideStep(int32_t step) override;
    void OnFinishGuideStep(int32_t step) override;
    engine::Transform* GetSceneGuideObject(const GuideStepData& data) override;
    void StartGuide() override;
    // Glides to the first litter piece and starts CleanTrash there; without litter the arrivals
    // resume instead, so the hospital does not stand still.
    void EndGuide() override;
};
