#pragma once
// The base of every tutorial's handler: the guide's steps in order, the current step, and how a
// step is shown (finger, dialogue page) and left. The runner creates one handler per guide type,
// keeps it for the life of the process and drives it; a handler builds its steps on its first start.

#include <cstdint>
#include <string>
#include <vector>

#include "tutorial/GuideStepData.h"
#include "tutorial/GuideType.h"

namespace engine {
class Transform;
}

class BaseGuideHandler {
  public:
    virtual ~BaseGuideHandler() = default;

    // Builds the steps once; later calls do nothing.
    void Init();
    // The step's page widget: the page's own answer for a dynamic step, else the named widget.
    engine::Transform* GetUIGuideWidget(const GuideStepData& data);
    int32_t GetCurrentGuideStep() const { return m_curGuideStep; }
    // Null past the last step.
    const GuideStepData* GetCurrentGuideStepData() const;
    const GuideStepData* GetNextGuideStepData() const;
    const GuideStepData* GetPreGuideStepData() const;
    // Shows a step: finger, dialogue page, the per-step hook, then StartGuideStep.
    void StartGuideStep(const GuideStepData& data);
    // The next step, or EndGuide when none is left.
    void StartNextGuideStep();

    GuideType Type() const { return m_type; }
    bool IsInited() const { return m_inited; }
    bool IsGuideFinished() const { return m_guideFinished; }
    const std::vector<GuideStepData>& Steps() const { return m_guideSteps; }

    // Overrides call the base.
    virtual void InitGuideSteps();
    virtual void OnStartGuideStep(int32_t step);
    // Base: closes the dialogue page and stops every finger.
    virtual void OnFinishGuideStep(int32_t step);
    virtual engine::Transform* GetSceneGuideObject(const GuideStepData& data);
    virtual engine::Transform* GetNormalUIWidget(const std::string& uiName, const std::string& widget);
    virtual engine::Transform* GetDynamicUIWidget(const GuideStepData& data);
    // Base: shows step 0 when there are steps.
    virtual void StartGuide();
    // Base: back to step 0, finished.
    virtual void EndGuide();

  protected:
    // Each registration appends one step; the speaker is always the assistant.
    void RegisterTalkGuideStep(const std::string& talk, const std::string& roleAction, bool isUpRole,
                               bool bgLayer, bool autoNext);
    void RegisterUIGuideStep(const std::string& uiname, const std::string& widget, bool isUpRole,
                             GuideMaskType maskType, Direction fingerDir, const std::string& talking,
                             const std::string& roleAction, bool leftTalkRole, bool autoNext,
                             GuideCompleteType completeType, bool isArrowFinger);
    void RegisterDynamicUIGuideStep(const std::string& uiname, const std::string& widget, bool isUpRole,
                                    GuideMaskType maskType, Direction fingerDir, const std::string& talking,
                                    const std::string& roleAction, bool leftTalkRole, bool autoNext);
    void RegisterSceneGuideStep(GuideObjType objType, const std::string& objName, bool isUpRole,
                                GuideMaskType maskType, Direction fingerDir, const std::string& talking,
                                const std::string& roleAction, bool autoNext, GuideCompleteType completeType,
                                bool isArrowFinger);

    static constexpr const char* kRoleName = "h_name_npc_01";

    GuideType m_type = GuideType::None;
    std::vector<GuideStepData> m_guideSteps;
    int32_t m_curGuideStep = 0;
    bool m_inited = false;
    bool m_guideFinished = false;
};
