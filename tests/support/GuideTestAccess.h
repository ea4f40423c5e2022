#pragma once
// The tutorial runner as tests set it up: a guide made to run at a step without playing up to it,
// and the handlers a test puts in place of the registered ones. Nothing is shown and no event is
// sent by these; the runner then answers its queries (IsGuide, the step, its data, its target) as
// it would while that guide runs.
//
//   GuideMgrTestAccess::Run(GuideType::CleanTrash);                        // no step data
//   GuideMgrTestAccess::Run(GuideType::FixEquipment, 2, TalkStep());        // step 2 is that step
//   GuideMgrTestAccess::Stop();                                            // no guide runs

#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "tutorial/BaseGuideHandler.h"
#include "tutorial/GuideMgr.h"

// A handler whose steps and position the test gives; its targets are the ones the test names.
class ScriptedGuideHandler : public BaseGuideHandler {
  public:
    explicit ScriptedGuideHandler(GuideType type, std::vector<GuideStepData> steps = {})
        : steps_(std::move(steps)) {
        m_type = type;
    }
    // Builds its steps at once, as a handler that has run before.
    void Built() {
        m_guideSteps = steps_;
        m_inited = true;
    }
    void At(int32_t step) { m_curGuideStep = step; }
    // The scene object of every scene step, and the widget of every page step; none: the base's answer.
    engine::Transform* sceneTarget = nullptr;
    engine::Transform* uiTarget = nullptr;
    bool useUiTarget = false;

    void InitGuideSteps() override {
        BaseGuideHandler::InitGuideSteps();
        m_guideSteps = steps_;
    }
    engine::Transform* GetSceneGuideObject(const GuideStepData&) override { return sceneTarget; }
    engine::Transform* GetNormalUIWidget(const std::string& uiName, const std::string& widget) override {
        return useUiTarget ? uiTarget : BaseGuideHandler::GetNormalUIWidget(uiName, widget);
    }
    void OnStartGuideStep(int32_t step) override { shown.push_back(step); }
    void OnFinishGuideStep(int32_t step) override {
        finished.push_back(step);
        if (closesOnFinish) BaseGuideHandler::OnFinishGuideStep(step);
    }
    void EndGuide() override {
        BaseGuideHandler::EndGuide();
        ++ended;
    }

    std::vector<int32_t> shown;
    std::vector<int32_t> finished;
    int32_t ended = 0;
    bool closesOnFinish = true;

  private:
    std::vector<GuideStepData> steps_;
};

class GuideMgrTestAccess {
  public:
    // `handler` stands in for the type's registered handler (none: the type gets none) for the rest of
    // the test; returned for the test to drive.
    template <class H>
    static H& Install(std::unique_ptr<H> handler) {
        H& kept = *handler;
        const GuideType type = handler->Type();
        GuideMgr::GetInstance().m_guideHandlerDict[type] = std::move(handler);
        return kept;
    }
    static void Remove(GuideType type) { GuideMgr::GetInstance().m_guideHandlerDict.erase(type); }

    // The type runs at `step`, with no step data there.
    static ScriptedGuideHandler& Run(GuideType type, int32_t step = 0) {
        return Run(type, step, std::vector<GuideStepData>{});
    }
    // The type runs at `step`, which is `data` (so is every step before it).
    static ScriptedGuideHandler& Run(GuideType type, int32_t step, const GuideStepData& data) {
        return Run(type, step, std::vector<GuideStepData>(static_cast<size_t>(step) + 1, data));
    }
    static ScriptedGuideHandler& Run(GuideType type, int32_t step, std::vector<GuideStepData> steps) {
        auto& handler = Install(std::make_unique<ScriptedGuideHandler>(type, std::move(steps)));
        handler.Built();
        handler.At(step);
        GuideMgr& guide = GuideMgr::GetInstance();
        guide.m_curGuide = type;
        guide.m_waitingNextGuide = false;
        guide.m_watchTarget.clear();
        return handler;
    }
    // No guide runs (the handler put in stays registered).
    static void Stop() { GuideMgr::GetInstance().m_curGuide = GuideType::None; }
};
