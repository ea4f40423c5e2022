// The main screen's 5 s tick and its handling of the time the player was away.

#include "characters/RoleMgr.h"
#include "core/CSUtils.h"
#include "core/GameEvent.h"
#include "core/PlayerMgr.h"
#include "data/GlobalConfig.h"
#include "engine/base/DateTime.h"
#include "hospital/DepartmentMgr.h"
#include "progression/MissionsMgr.h"
#include "tutorial/GuideMgr.h"
#include "ui/MainMenuOffline.h"
#include "ui/UIMainMenu.h"
#include "ui/UIManager.h"

void UIMainMenu::OnAutoTick(int64_t tick) {
    UpdateCrossDaySignInTips();
    UpdateAutoSaveUserData(tick);
}

// The day's counters are reset on the first tick of a new local date. (Waiting for a tick that
// reads 00:00:00 exactly would miss most nights: ticks are 5 s apart and start at any second.)
void UIMainMenu::UpdateCrossDaySignInTips() {
    const engine::DateTime today = engine::DateTime::Now().Date();
    const bool changed = m_lastTickDate && *m_lastTickDate != today;
    m_lastTickDate = today;
    if (!changed) return;
    MissionsMgr::GetInstance().CheckToResetMissionData();
    MissionsMgr::GetInstance().UpdateUncontinuableMissions();
    PlayerMgr::GetInstance().ResetStarAndDebufCount();
    QEventSystem::SendEvent(GameEvent::UpdateRedDotState);
}

void UIMainMenu::UpdateAutoSaveUserData(int64_t tick) {
    if ((tick + 1) % kSaveEveryTicks == 0) PlayerMgr::GetInstance().SaveData();
}

void UIMainMenu::HandleOfflineEffect(bool isAwake) {
    const int64_t lastOffLineTime = PlayerMgr::GetInstance().GetData().lastOffLineTime;
    // Focus gain and resume from pause both report the same return: one absence, counted once.
    if (m_handledOffLineTime == lastOffLineTime) return;
    m_handledOffLineTime = lastOffLineTime;

    const engine::DateTime now = engine::DateTime::Now();
    const bool sameDay =
        CSUtils::IsInSameDay(engine::DateTime(lastOffLineTime, engine::DateTimeKind::Local), now);
    const float minutes = MainMenuOffline::OfflineMinutes(lastOffLineTime, now.Ticks());
    HandleOfflineReward(minutes);
    HandleOfflineDecreaseHappyRate(minutes);
    HandleOfflineDecreaseCleanRate(minutes);
    if (isAwake) HandleCreateOfflinePatients(minutes);
    if (!sameDay) PlayerMgr::GetInstance().ResetStarAndDebufCount();
}

void UIMainMenu::HandleOfflineReward(float minutes) {
    if (GuideMgr::GetInstance().IsGuide() || minutes < MainMenuOffline::kMinRewardMinutes ||
        UIManager::GetInstance().IsActive("UIOffline"))
        return;
    const int32_t reward = MainMenuOffline::RewardGold(
        minutes, DepartmentMgr::GetInstance().GetAllUnlockDepartsAverageCurePayMoney());
    UIManager::GetInstance().ShowPage(std::string("UIOffline"), engine::Value(reward));
}

void UIMainMenu::HandleOfflineDecreaseHappyRate(float minutes) {
    const int32_t loss = MainMenuOffline::HappyLoss(minutes);
    if (loss >= 1)
        PlayerMgr::GetInstance().MinusHappy(loss,
                                            Config::GlobalConfig::getInstace().Comment_reduce_offlinelimit);
}

void UIMainMenu::HandleOfflineDecreaseCleanRate(float minutes) {
    const int32_t loss = MainMenuOffline::CleanLoss(minutes);
    if (loss >= 1)
        PlayerMgr::GetInstance().MinusClean(loss,
                                            Config::GlobalConfig::getInstace().Hygienism_reduce_offlinelimit);
}

void UIMainMenu::HandleCreateOfflinePatients(float minutes) {
    RoleMgr::GetInstance().CreateRandomOfflinePatients(MainMenuOffline::OfflinePatientCount(minutes));
}
