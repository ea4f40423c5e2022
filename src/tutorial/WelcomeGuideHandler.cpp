/*
 * Runs the greeting as two talk steps and hands over to what follows. StartGuide asks for the
 * litter by event, and EndGuide looks for its first piece to choose between the cleaning lesson
 * and the arrival of patients.
 */
#include "tutorial/WelcomeGuideHandler.h"

#include "core/GameEvent.h"
#include "core/GameMgr.h"
#include "core/MainCameraCtrl.h"
#include "core/QEventSystem.h"
#include "engine/scene/GameObject.h"
#include "incidents/TrashItem.h"
#include "incidents/TrashMgr.h"
#include "tutorial/GuideMgr.h"

void WelcomeGuideHandler::InitGuideSteps() {
    BaseGuideHandler::InitGuideSteps();
    RegisterTalkGuideStep("newguide_01", "feiwen", false, false, true);
    RegisterTalkGuideStep("newguide_02", "jiangshu", false, false, true);
}

void WelcomeGuideHandler::OnStartGuideStep(int32_t step) {
    BaseGuideHandler::OnStartGuideStep(step);
}

void WelcomeGuideHandler::OnFinishGuideStep(int32_t step) {
    BaseGuideHandler::OnFinishGuideStep(step);
}

engine::Transform* WelcomeGuideHandler::GetSceneGuideObject(const GuideStepData&) {
    return nullptr;
}

void WelcomeGuideHandler::StartGuide() {
    BaseGuideHandler::StartGuide();
    // Sent at the start, so the litter can be there by the time EndGuide looks for it.
    QEventSystem::SendEvent(GameEvent::GuideCreateTrash);
}

void WelcomeGuideHandler::EndGuide() {
    BaseGuideHandler::EndGuide();
    TrashItem* trash = TrashMgr::GetInstance().GetFirstTrashItem();
    if (!trash) {
        QEventSystem::SendEvent(GameEvent::StartCreatePatient);
        return;
    }
    // Shared by both branches below: the camera gets it as a callback, and without a camera
    // controller it runs at once, so the lesson starts either way.
    const auto startCleaning = [] { GuideMgr::GetInstance().StartGuide(GuideType::CleanTrash); };
    if (::MainCameraCtrl* camera = GameMgr::GetInstance().MainCameraCtrl())
        camera->CameraLookAtTransform(&trash->transform(), false, startCleaning, true);
    else
        startCleaning();
}
