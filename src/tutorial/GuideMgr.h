#pragma once
// The tutorial runner: one handler per guide type, at most one guide running at a time. It turns
// scene taps, button clicks and taps on the dialogue page into the completion of the running step,
// starts the next step at once or when the awaited page opens, a game event arrives or a camera
// glide ends, and records finished guides in the save record. The rest of the game holds back its
// own pop-ups, hints and timers while IsGuide answers true.
// Nothing of a running guide is saved: only the finished ones (PlayerData::guideDict).

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "core/QEventSystem.h"
#include "core/Singleton.h"
#include "engine/base/Ref.h"
#include "tutorial/BaseGuideHandler.h"
#include "tutorial/GuideObjType.h"
#include "tutorial/GuideStepData.h"
#include "tutorial/GuideType.h"

namespace engine {
class Transform;
}

class GuideMgr : public Strake::Common::Singleton<GuideMgr> {
  public:
    void Init() override;
    ~GuideMgr() override;

    // ---- queries ---------------------------------------------------------------------------------
    // Neither None nor Finish.
    bool IsGuide() const;
    GuideType GetCurrentGuideType() const { return m_curGuide; }
    bool IsCurrentGuideType(GuideType type) const { return m_curGuide == type; }
    // Tutorials are off, the record's finished guides hold the type, or the type has no handler
    // (nothing can run it, so nothing waits for it).
    bool IsGuideFinished(GuideType guideType) const;
    BaseGuideHandler* GetCurrentGuideHandler() const;
    // -1 without a handler.
    int32_t GetCurrentGuideStep() const;
    // Null without a handler or past the last step.
    const GuideStepData* GetCurrentGuideStepData() const;
    const GuideStepData* GetPreGuideStepData() const;
    const GuideStepData* GetNextGuideStepData() const;
    // TouchButton without a current step.
    GuideCompleteType GetCurrentGuideStepCompleteType() const;
    // The step's target: the handler's scene object for a scene step, else its page widget.
    engine::Transform* GetGuideWidget(const GuideStepData& data) const;
    engine::Transform* GetCurrentGuideTarget() const;
    BaseGuideHandler* GetGuideHandler(GuideType type) const;
    static bool IsSceneObj(GuideObjType type);
    // The physics layers a scene target of the kind is found on; -1 for a kind without one.
    static int32_t GetLayerMask(GuideObjType type);
    engine::Transform* GetCurrentGuideItem() const { return m_guideItem.Get(); }
    // What the next step waits for (a page name or a scene object's name); empty for nothing.
    const std::string& WatchTarget() const { return m_watchTarget; }
    bool IsWaitingNextGuide() const { return m_waitingNextGuide; }

    // ---- commands --------------------------------------------------------------------------------
    void StartGuide(GuideType guide);
    // The running guide's next step, after a handler's or page's own wait.
    void ContinueGuide();
    void StartNextGuideStep();
    // Null forgets the item.
    void SetCurrentGuideItem(engine::Transform* guideItem);
    // Clears the finished guides (saved with the next write).
    void ResetGuideFlag();
    BaseGuideHandler* InitGuide(GuideType guide);

    // The analytics id of a step: the guide's name and the step counted from 1, in two digits at least.
    static std::string GuideEventId(GuideType type, int32_t step);

  private:
    friend class GuideMgrTestAccess;

    void OnStartGuide(int32_t key, const QEventSystem::Args& args);
    void OnEndGuide(int32_t key, const QEventSystem::Args& args);
    void OnStartGuideStep(int32_t key, const QEventSystem::Args& args);
    void OnEndGuideStep(int32_t key, const QEventSystem::Args& args);
    void OnGuidePatientGetDownWait(int32_t key, const QEventSystem::Args& args);
    void OnGuideStretcherStartWait(int32_t key, const QEventSystem::Args& args);
    void OnCurePatient(int32_t key, const QEventSystem::Args& args);
    void OnRoleRestFinish(int32_t key, const QEventSystem::Args& args);
    void OnSceneClickDown(int32_t key, const QEventSystem::Args& args);
    void OnSceneClickUp(int32_t key, const QEventSystem::Args& args);
    void OnUIViewOpened(int32_t key, const QEventSystem::Args& args);
    void OnClickBtn(int32_t key, const QEventSystem::Args& args);
    void OnRemoveGhost(int32_t key, const QEventSystem::Args& args);
    void OnGuideClickPlotDialog(int32_t key, const QEventSystem::Args& args);

    void RegisterHandlers();
    // Scene taps and button clicks count only while a step is shown and not yet complete.
    bool AcceptsInput() const;
    void CompleteCurrentStep();
    void CheckGhostJump();
    // Glides the camera to the target and runs `then` on arrival; without a camera or target at once.
    static void LookAt(engine::Transform* target, bool zoomIn, bool autoReset, std::function<void()> then);
    void LogMissingTarget() const;
    std::string RefusalReason(GuideType guide) const;

    std::map<GuideType, std::unique_ptr<BaseGuideHandler>> m_guideHandlerDict;
    GuideType m_curGuide = GuideType::None;
    std::string m_watchTarget;
    engine::Ref<engine::Transform> m_guideItem;
    bool m_finishUpgradeDepartGuide = false;
    int32_t m_cureCountAfterUpgradeDepartGuide = 0;
    bool m_waitingNextGuide = false;
};
