/*
 * Gives the page manager a name and a factory for each page class, so that pages can be created
 * from their names without the manager including their headers. RegisterPageClasses goes through
 * the list once, and Page turns each class into one RegisterPageClass call. No page is constructed
 * during this pass; that happens when a factory is called. A new page class needs its include
 * above and its own line in the list.
 */
#include "ui/UIPages.h"

#include <memory>
#include <string>

#include "incidents/UIGameEvent.h"
#include "progression/UIGetBuff.h"
#include "progression/UIGetDebuff.h"
#include "progression/UIGetMissionExpReward.h"
#include "progression/UIGetRewards.h"
#include "progression/UIIllustrate.h"
#include "progression/UIIllustrateDepartmentDetails.h"
#include "progression/UIIllustrateDetails.h"
#include "progression/UILevelUpRewards.h"
#include "progression/UIMission.h"
#include "progression/UIOffline.h"
#include "progression/UISignIn.h"
#include "progression/UISignInGetReward.h"
#include "progression/UISlot.h"
#include "progression/UISlotGetReward.h"
#include "progression/UISpeedUp.h"
#include "progression/UITrophy.h"
#include "progression/UITrophyDetails.h"
#include "progression/UITrophyRewards.h"
#include "progression/UIUnlockSpeedup.h"
#include "services/UILogInfo.h"
#include "services/UIWaitAd.h"
#include "tutorial/UIPlotDialogue.h"
#include "ui/UICameraRenderTexture.h"
#include "ui/UIChangeLanConfirm.h"
#include "ui/UIConfirm.h"
#include "ui/UIFurnitureLevelUp.h"
#include "ui/UIHelp.h"
#include "ui/UILoading.h"
#include "ui/UILoadingProgress.h"
#include "ui/UIMainMenu.h"
#include "ui/UIManager.h"
#include "ui/UIMaps.h"
#include "ui/UIMoneyEffect.h"
#include "ui/UIMoneyGroup.h"
#include "ui/UIOverview.h"
#include "ui/UIProject.h"
#include "ui/UIRoleTitle.h"
#include "ui/UISettings.h"
#include "ui/UISkillTips.h"
#include "ui/UISurgeryMain.h"
#include "ui/UIUnlockDepartment.h"
#include "ui/UIUnlockRegion.h"

namespace {
// T must have a static kClassName and a constructor without arguments. For UISettings this
// registers the name "UISettings" with a function that makes a new UISettings on each call and
// hands its ownership to the caller. The function captures nothing, since the class is fixed by
// the template argument, so it holds no reference to the manager.
template <class T>
void Page(UIManager& manager) {
    manager.RegisterPageClass(std::string(T::kClassName), [] { return std::make_unique<T>(); });
}
}  // namespace

// By band: Scene, Holding, Normal, PopUp, Guide.
void RegisterPageClasses(UIManager& manager) {
    // The grouping is for the reader: a page's band is the m_pageType set in its own class, as
    // UIRoleTitle does with PageType::Scene, and moving a line here does not change it.
    Page<UICameraRenderTexture>(manager);
    Page<UIRoleTitle>(manager);
    Page<UIMainMenu>(manager);
    Page<UIMoneyGroup>(manager);
    Page<UIMoneyEffect>(manager);
    Page<UIFurnitureLevelUp>(manager);
    Page<UISurgeryMain>(manager);
    Page<UILoading>(manager);
    Page<UIHelp>(manager);
    Page<UIMaps>(manager);
    Page<UIProject>(manager);
    Page<UISettings>(manager);
    Page<UIUnlockDepartment>(manager);
    Page<UIGameEvent>(manager);
    Page<UIOverview>(manager);
    Page<UIMission>(manager);
    Page<UIGetMissionExpReward>(manager);
    Page<UIGetRewards>(manager);
    Page<UIIllustrate>(manager);
    Page<UIIllustrateDetails>(manager);
    Page<UIIllustrateDepartmentDetails>(manager);
    Page<UITrophy>(manager);
    Page<UITrophyDetails>(manager);
    Page<UISignIn>(manager);
    Page<UISlot>(manager);
    Page<UILogInfo>(manager);
    Page<UISignInGetReward>(manager);
    Page<UISlotGetReward>(manager);
    Page<UIChangeLanConfirm>(manager);
    Page<UIConfirm>(manager);
    Page<UITrophyRewards>(manager);
    Page<UIOffline>(manager);
    Page<UILevelUpRewards>(manager);
    Page<UILoadingProgress>(manager);
    Page<UISkillTips>(manager);
    Page<UIUnlockRegion>(manager);
    Page<UIWaitAd>(manager);
    Page<UIPlotDialogue>(manager);
    Page<UISpeedUp>(manager);
    Page<UIGetBuff>(manager);
    Page<UIGetDebuff>(manager);
    Page<UIUnlockSpeedup>(manager);
}
