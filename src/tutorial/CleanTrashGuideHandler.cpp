/*
 * Runs a six-step lesson: three litter steps, a talk, a patient step and a closing talk. The hooks
 * are keyed to step numbers, and leaving one step prepares the next: the camera moves to more
 * litter, or the patient is created. Delayed work is kept in subscriptions, and the interface lock
 * is passed between steps and on to whatever follows the lesson.
 */
#include "tutorial/CleanTrashGuideHandler.h"

#include "characters/RoleBase.h"
#include "characters/RoleMgr.h"
#include "core/GameEvent.h"
#include "core/GameMgr.h"
#include "core/MainCameraCtrl.h"
#include "core/QEventSystem.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Scheduler.h"
#include "incidents/TrashItem.h"
#include "incidents/TrashMgr.h"
#include "tutorial/GuideMgr.h"
#include "ui/UIFurnitureLevelUp.h"
#include "ui/UIManager.h"

namespace {
// Frames between finishing litter step 0 or 1 and looking for the next piece.
constexpr int64_t kTrashCleanedFrames = 2;

engine::Transform* FirstTrash() {
    // Takes whichever piece is first at the moment of the call; the names Trash1 to Trash3 do not
    // select one.
    TrashItem* trash = TrashMgr::GetInstance().GetFirstTrashItem();
    return trash ? &trash->transform() : nullptr;
}

// Shows the next litter piece, then the next step.
void LookAtNextTrash() {
    // This runs some frames after it was scheduled, and the current guide may have changed by
    // then.
    if (!GuideMgr::GetInstance().IsCurrentGuideType(GuideType::CleanTrash)) return;
    engine::Transform* target = FirstTrash();
    if (!target) {
        // Nothing left to show: the next litter step has no target and its dialogue completes it.
        engine::log::Error("target == null");
        GuideMgr::GetInstance().ContinueGuide();
        return;
    }
    const auto next = [] { GuideMgr::GetInstance().ContinueGuide(); };
    // Without a camera the lesson continues at once, as no callback would come to move it on.
    if (::MainCameraCtrl* camera = GameMgr::GetInstance().MainCameraCtrl())
        camera->CameraLookAtTransform(target, false, next, true);
    else
        next();
}
}  // namespace

void CleanTrashGuideHandler::InitGuideSteps() {
    BaseGuideHandler::InitGuideSteps();
    // Registration order gives the numbers 0 to 5 that the hooks below test, so adding or moving a
    // step means changing those numbers too.
    RegisterSceneGuideStep(GuideObjType::Trash, "Trash1", false, GuideMaskType::Circle, Direction::Down,
                           "newguide_03", "jiangshu", false, GuideCompleteType::ClickTarget, false);
    RegisterSceneGuideStep(GuideObjType::Trash, "Trash2", false, GuideMaskType::Circle, Direction::Down,
                           "newguide_04", "feiwen", false, GuideCompleteType::ClickTarget, false);
    RegisterSceneGuideStep(GuideObjType::Trash, "Trash3", false, GuideMaskType::Circle, Direction::Down,
                           "newguide_05", "jiangshu", true, GuideCompleteType::ClickTarget, false);
    RegisterTalkGuideStep("newguide_06", "feiwen", false, false, false);
    RegisterSceneGuideStep(GuideObjType::Patient, "CosPlay", false, GuideMaskType::Circle, Direction::Down,
                           "newguide_07", "jiangshu", true, GuideCompleteType::TouchAny, true);
    RegisterTalkGuideStep("newguide_08", "jiangshu", false, false, true);
}

void CleanTrashGuideHandler::OnStartGuideStep(int32_t step) {
    BaseGuideHandler::OnStartGuideStep(step);
    // Step 4 is the patient step.
    if (step != 4) return;
    // The guide target is looked up when the callback runs, not when it is scheduled.
    m_zoomIn = engine::Scheduler::Get().NextFrame([] {
        if (::MainCameraCtrl* camera = GameMgr::GetInstance().MainCameraCtrl())
            camera->CameraLookAtTransform(GuideMgr::GetInstance().GetCurrentGuideTarget(), true, {}, false);
        // A zoom without a callback keeps the camera's hold on the interface: the lesson gives it back.
        UIManager& ui = UIManager::GetInstance();
        ui.LockUI(false, UILockOwner::Guide);
        ui.LockUI(false, UILockOwner::Camera);
    });
}

void CleanTrashGuideHandler::OnFinishGuideStep(int32_t step) {
    BaseGuideHandler::OnFinishGuideStep(step);
    switch (step) {
        case 0:
        case 1:
            // Only steps 0 and 1 lead to another litter step; step 2 is followed by the talk.
            m_nextTrash = engine::Scheduler::Get().FramesLater(kTrashCleanedFrames, LookAtNextTrash);
            break;
        case 3:
            // The patient is created on leaving the talk, so that step 4 has a target. The lock
            // taken next lasts until the zoom callback of step 4 releases it.
            GameMgr::GetInstance().CreatePromotePatient();
            UIManager::GetInstance().LockUI(true, UILockOwner::Guide);
            break;
        case 5:
            QEventSystem::SendEvent(GameEvent::GuidePatientGetDownWaitFinish, {engine::Value("")});
            break;
        default:
            break;
    }
}

engine::Transform* CleanTrashGuideHandler::GetSceneGuideObject(const GuideStepData& data) {
    if (data.objType == GuideObjType::Trash) return FirstTrash();
    RoleBase* patient = RoleMgr::GetInstance().GetFirstRoleByType(RoleType::Patient);
    return patient ? &patient->transform() : nullptr;
}

void CleanTrashGuideHandler::StartGuide() {
    BaseGuideHandler::StartGuide();
    UIManager& ui = UIManager::GetInstance();
    ui.GuideCloseOtherPages();
    ui.ClosePage<UIFurnitureLevelUp>();
    // Drops the timed unlock of an earlier EndGuide, so it cannot release the lock during this
    // run.
    m_endLock.Dispose();
}

void CleanTrashGuideHandler::EndGuide() {
    BaseGuideHandler::EndGuide();
    UIManager::GetInstance().LockUI(true, UILockOwner::Guide);
    m_endLock = engine::Scheduler::Get().After(kEndLockSeconds, [] {
        // If another guide is running when the time is up, the lock is left for that guide to
        // release.
        if (!GuideMgr::GetInstance().IsGuide()) UIManager::GetInstance().LockUI(false, UILockOwner::Guide);
    });
}
