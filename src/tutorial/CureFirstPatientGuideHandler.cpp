/*
 * Runs a two-step lesson, a coin to tap and a closing talk, around the item held by GuideMgr.
 * Starting the coin step releases the interface, and finishing it sends the patient's event and
 * clears the dialogue and finger. EndGuide restores the camera and starts RecruitNurse.
 */
#include "tutorial/CureFirstPatientGuideHandler.h"

#include "core/GameEvent.h"
#include "core/GameMgr.h"
#include "core/MainCameraCtrl.h"
#include "core/QEventSystem.h"
#include "tutorial/GuideFingerMgr.h"
#include "tutorial/GuideMgr.h"
#include "tutorial/UIPlotDialogue.h"
#include "ui/UIFurnitureLevelUp.h"
#include "ui/UIManager.h"

void CureFirstPatientGuideHandler::InitGuideSteps() {
    BaseGuideHandler::InitGuideSteps();
    RegisterSceneGuideStep(GuideObjType::Trash, "CureMoney", false, GuideMaskType::Circle, Direction::Down,
                           "guide_06", "jiangshu", true, GuideCompleteType::ClickTarget, false);
    RegisterTalkGuideStep("guide_08", "feiwen", false, false, true);
}

void CureFirstPatientGuideHandler::OnStartGuideStep(int32_t step) {
    BaseGuideHandler::OnStartGuideStep(step);
    // Releases the Guide lock that the cleaning lesson takes in its EndGuide, so the coin can be
    // tapped.
    if (step == 0) UIManager::GetInstance().LockUI(false, UILockOwner::Guide);
}

void CureFirstPatientGuideHandler::OnFinishGuideStep(int32_t step) {
    // The base is not called, so its page and finger clean-up is repeated below for step 0 alone.
    if (step != 0) return;
    QEventSystem::SendEvent(GameEvent::GuidePatientGetDownWaitFinish, {engine::Value("")});
    UIManager::GetInstance().ClosePage<UIPlotDialogue>();
    GuideFingerMgr::GetInstance().StopAllFingers();
}

engine::Transform* CureFirstPatientGuideHandler::GetSceneGuideObject(const GuideStepData&) {
    return GuideMgr::GetInstance().GetCurrentGuideItem();
}

void CureFirstPatientGuideHandler::StartGuide() {
    BaseGuideHandler::StartGuide();
    UIManager& ui = UIManager::GetInstance();
    ui.GuideCloseOtherPages();
    ui.ClosePage<UIFurnitureLevelUp>();
}

void CureFirstPatientGuideHandler::EndGuide() {
    BaseGuideHandler::EndGuide();
    if (::MainCameraCtrl* camera = GameMgr::GetInstance().MainCameraCtrl()) camera->CameraRecoverState();
    UIManager::GetInstance().LockUI(false, UILockOwner::Guide);
    GuideMgr& guide = GuideMgr::GetInstance();
    // Cleared before the next guide starts, so that guide does not begin with this coin as its
    // item.
    guide.SetCurrentGuideItem(nullptr);
    guide.StartGuide(GuideType::RecruitNurse);
}
