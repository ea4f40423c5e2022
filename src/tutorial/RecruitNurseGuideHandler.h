#pragma once
// The hiring lesson: the player opens the first clinic's upgrade page, hires a nurse, buys a
// furniture item and upgrades it, with 1000 gold given at the start.

#include "tutorial/BaseGuideHandler.h"

class RecruitNurseGuideHandler : public BaseGuideHandler {
  public:
    static constexpr int32_t kStartGold = 1000;
    // The step that upgrades the bought item.
    static constexpr int32_t kUpgradeStep = 6;

    RecruitNurseGuideHandler() { m_type = GuideType::RecruitNurse; }

    void InitGuideSteps() override;
    void OnStartGuideStep(int32_t step) override;
    // The dialogue stays open from step to step.
    void OnFinishGuideStep(int32_t step) override;
    // The click box of the department the step names.
    engine::Transform* GetSceneGuideObject(const GuideStepData& data) override;
    // The upgrade step's purchase button is the page's upgrade button.
    engine::Transform* GetNormalUIWidget(const std::string& uiName, const std::string& widget) override;
    void StartGuide() override;
    void EndGuide() override;
};
