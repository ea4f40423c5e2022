#pragma once
// The first fee: the camera has come to the first cured patient's coin and the player taps it;
// then the hiring lesson follows.

#include "tutorial/BaseGuideHandler.h"

class CureFirstPatientGuideHandler : public BaseGuideHandler {
  public:
    CureFirstPatientGuideHandler() { m_type = GuideType::CuredFirstPatient; }

    void InitGuideSteps() override;
    void OnStartGuideStep(int32_t step) override;
    // Leaves the dialogue to the runner but for the coin step.
    void OnFinishGuideStep(int32_t step) override;
    // The coin, the runner's guide item.
    engine::Transform* GetSceneGuideObject(const GuideStepData& data) override;
    void StartGuide() override;
    void EndGuide() override;
};
