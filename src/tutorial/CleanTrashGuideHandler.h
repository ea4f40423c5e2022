#pragma once
// The cleaning lesson: the player taps three litter pieces (the camera shows each next one),
// then the first patient is called in and shown at its clinic before it walks on to treatment.

#include "engine/time/Subscription.h"
#include "tutorial/BaseGuideHandler.h"

class CleanTrashGuideHandler : public BaseGuideHandler {
  public:
    // The lock taken at the end waits for the glide to the first coin; it ends by itself after
    // this long of game time when no tutorial has taken over by then.
    static constexpr double kEndLockSeconds = 60.0;

    CleanTrashGuideHandler() { m_type = GuideType::CleanTrash; }

    void InitGuideSteps() override;
    void OnStartGuideStep(int32_t step) override;
    void OnFinishGuideStep(int32_t step) override;
    // The first litter piece for the litter steps, the first patient for the patient step.
    engine::Transform* GetSceneGuideObject(const GuideStepData& data) override;
    void StartGuide() override;
    void EndGuide() override;

  private:
    engine::Subscription m_nextTrash;
    engine::Subscription m_zoomIn;
    engine::Subscription m_endLock;
};
