/*
 * Defines the guide that leads the player from the CosPlay department to the furniture page and
 * through its purchase and upgrade buttons. InitGuideSteps lays down the order of the steps, and
 * the two lookup methods turn a step's names into the transform to point at. Starting clears the
 * screen and grants gold; ending gives the camera back.
 */
#include "tutorial/RecruitNurseGuideHandler.h"

#include "core/GameMgr.h"
#include "core/MainCameraCtrl.h"
#include "core/PlayerMgr.h"
#include "engine/base/EnumNames.h"
#include "engine/scene/GameObject.h"
#include "hospital/DepartmentMgr.h"
#include "hospital/DepartmentType.h"
#include "ui/UIFurnitureLevelUp.h"
#include "ui/UIManager.h"

namespace {
constexpr const char* kPage = "UIFurnitureLevelUp";
constexpr const char* kBuyButton = "btn_unlock";
constexpr const char* kUpgradeButton = "btn_upgrade";
}  // namespace

// Registration order is step order, counted from 0: the department tap is step 0, the first
// purchase button step 2 and the closing talk step 7. Inserting a step shifts the later ones, and
// kUpgradeStep has to follow.
void RecruitNurseGuideHandler::InitGuideSteps() {
    BaseGuideHandler::InitGuideSteps();
    RegisterSceneGuideStep(GuideObjType::Department, "CosPlay", false, GuideMaskType::Circle, Direction::Down,
                           "newguide_11", "feiwen", false, GuideCompleteType::ClickTarget, false);
    RegisterDynamicUIGuideStep(kPage, "img_bg", true, GuideMaskType::Rect, Direction::Down, "newguide_12",
                               "jiangshu", false, true);
    RegisterUIGuideStep(kPage, kBuyButton, true, GuideMaskType::Rect, Direction::Down, "guide_03b",
                        "jiangshu", false, true, GuideCompleteType::TouchButton, false);
    RegisterDynamicUIGuideStep(kPage, "img_bg", true, GuideMaskType::Rect, Direction::Down, "newguide_13",
                               "jiangshu", false, true);
    RegisterUIGuideStep(kPage, kBuyButton, true, GuideMaskType::Rect, Direction::Down, "guide_14", "jiangshu",
                        false, true, GuideCompleteType::TouchButton, false);
    RegisterTalkGuideStep("newguide_14", "feiwen", true, false, true);
    RegisterUIGuideStep(kPage, kBuyButton, true, GuideMaskType::Rect, Direction::Down, "newguide_15",
                        "jiangshu", false, true, GuideCompleteType::TouchButton, false);
    RegisterTalkGuideStep("newguide_16", "feiwen", false, false, true);
}

void RecruitNurseGuideHandler::OnStartGuideStep(int32_t step) {
    BaseGuideHandler::OnStartGuideStep(step);
}

void RecruitNurseGuideHandler::OnFinishGuideStep(int32_t) {}

// The step's widget text is read as a department name, "CosPlay" here. A text that names no
// department gives null, which GuideMgr treats as a missing target.
engine::Transform* RecruitNurseGuideHandler::GetSceneGuideObject(const GuideStepData& data) {
    const auto department = engine::ParseEnum<DepartmentType>(data.widget);
    return department ? DepartmentMgr::GetInstance().GetDepartmentTransform(*department) : nullptr;
}

// The page shows its purchase button as "btn_upgrade" once the item is bought: the upgrade step
// points there (a click elsewhere does not complete a button step).
engine::Transform* RecruitNurseGuideHandler::GetNormalUIWidget(const std::string& uiName,
                                                               const std::string& widget) {
    // All three conditions are needed, because other steps register the same button name and must
    // keep "btn_unlock".
    const bool upgrade = m_curGuideStep == kUpgradeStep && uiName == kPage && widget == kBuyButton;
    return BaseGuideHandler::GetNormalUIWidget(uiName, upgrade ? kUpgradeButton : widget);
}

void RecruitNurseGuideHandler::StartGuide() {
    BaseGuideHandler::StartGuide();
    UIManager& ui = UIManager::GetInstance();
    ui.GuideCloseOtherPages();
    // Closed as well, because this guide's own steps work on that page and the first one begins in
    // the scene.
    ui.ClosePage<UIFurnitureLevelUp>();
    PlayerMgr::GetInstance().AddGold(kStartGold);
}

void RecruitNurseGuideHandler::EndGuide() {
    BaseGuideHandler::EndGuide();
    // The camera may be absent, and then there is no view to restore.
    if (::MainCameraCtrl* camera = GameMgr::GetInstance().MainCameraCtrl()) camera->CameraRecoverState();
}
