#pragma once
// The tutorial runner: which guide runs, at which step, and which guides the player finished.
// The guides and their steps come with the tutorial; until then none can run: asking for one
// only goes to the log, and every guide counts as finished, so nothing in play waits for a guide
// that never comes.

#include <cstdint>
#include <optional>

#include "core/Singleton.h"
#include "engine/base/Ref.h"
#include "tutorial/GuideStepData.h"
#include "tutorial/GuideType.h"

namespace engine {
class Transform;
}

class GuideMgr : public Strake::Common::Singleton<GuideMgr> {
  public:
    void Init() override {}

    GuideType GetCurrentGuideType() const { return currentGuideType; }
    bool IsCurrentGuideType(GuideType type) const { return currentGuideType == type; }
    // Neither None nor Finish.
    bool IsGuide() const;
    // Tutorials are off, no guide can run, or the record's finished guides hold the type.
    bool IsGuideFinished(GuideType type) const;
    // Clears the record's finished guides.
    void ResetGuideFlag();
    void StartGuide(GuideType type);
    void ContinueGuide() {}
    // -1 without a step.
    int32_t GetCurrentGuideStep() const { return currentGuideStep; }
    const GuideStepData* GetCurrentGuideStepData() const {
        return currentGuideStepData ? &*currentGuideStepData : nullptr;
    }
    void SetCurrentGuideItem(engine::Transform& item);
    engine::Transform* CurrentGuideItem() const { return currentGuideItem.Get(); }

    // The running guide and its step.
    GuideType currentGuideType = GuideType::None;
    int32_t currentGuideStep = -1;
    std::optional<GuideStepData> currentGuideStepData;

  private:
    // No guide has its steps yet.
    static bool CanRunGuides() { return false; }
    engine::Ref<engine::Transform> currentGuideItem;
};
