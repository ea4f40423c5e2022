// The main screen's 5 s tick and its handling of the time the player was away.

#include <cstdint>
#include <optional>

#include "characters/RoleMgr.h"
#include "core/GameEvent.h"
#include "core/PlayerMgr.h"
#include "core/WallClockGuard.h"
#include "data/GlobalConfig.h"
#include "engine/base/DateTime.h"
#include "hospital/DepartmentMgr.h"
#include "progression/MissionsMgr.h"
#include "progression/SpinMgr.h"
#include "progression/UIOffline.h"
#include "tutorial/GuideMgr.h"
#include "ui/MainMenuOffline.h"
#include "ui/UIMainMenu.h"
#include "ui/UIManager.h"

void UIMainMenu::OnAutoTick(int64_t tick) {
    UpdateCrossDaySignInTips();
    UpdateAutoSaveUserData(tick);
}

// The day's counters are reset on the first tick of a new local date. (Waiting for a tick that
// reads 00:00:00 exactly would miss most nights: ticks are 5 s apart and start at any second.) The
// date is the guarded one: a clock set back across midnight does not make a new date.
void UIMainMenu::UpdateCrossDaySignInTips() {
    const engine::DateTime today = PlayerMgr::GetInstance().WallClockNow().Date();
    const bool changed = m_lastTickDate && *m_lastTickDate != today;
    m_lastTickDate = today;
    if (!changed) return;
    MissionsMgr::GetInstance().CheckToResetMissionData();
    MissionsMgr::GetInstance().UpdateUncontinuableMissions();
    PlayerMgr::GetInstance().ResetStarAndDebufCount();
    SpinMgr::RefreshTime();
    QEventSystem::SendEvent(GameEvent::UpdateRedDotState);
}

void UIMainMenu::UpdateAutoSaveUserData(int64_t tick) {
    if ((tick + 1) % kSaveEveryTicks == 0) PlayerMgr::GetInstance().SaveData();
}

// The absence began when the last session saved (the screen is being created, or the login
// reports it again) or when the game was seen to lose focus or pause. The root keeps that leave
// until the return has been announced: focus gain and resume both report the return, and only the
// first finds it. A return without an observed leave is no absence.
void UIMainMenu::HandleOfflineEffect(bool isAwake) {
    PlayerMgr& player = PlayerMgr::GetInstance();
    std::optional<int64_t> leftAt = player.LeaveTime();
    if (isAwake) {
        if (m_startAbsenceHandled) return;
        m_startAbsenceHandled = true;
        leftAt = player.GetData().lastOffLineTime;
    }
    if (!leftAt) return;

    const WallClockGuard::Span away = player.CountAbsence(*leftAt);
    const float minutes = MainMenuOffline::OfflineMinutes(away.from, away.to);
    HandleOfflineReward(minutes);
    HandleOfflineDecreaseHappyRate(minutes);
    HandleOfflineDecreaseCleanRate(minutes);
    if (isAwake) HandleCreateOfflinePatients(minutes);
    if (away.CrossesMidnight()) player.ResetStarAndDebufCount();
}

void UIMainMenu::HandleOfflineReward(float minutes) {
    if (GuideMgr::GetInstance().IsGuide() || minutes < MainMenuOffline::kMinRewardMinutes ||
        UIManager::GetInstance().IsActive("UIOffline"))
        return;
    const int32_t reward = MainMenuOffline::RewardGold(
        minutes, DepartmentMgr::GetInstance().GetAllUnlockDepartsAverageCurePayMoney());
    UIManager::GetInstance().ShowPage<UIOffline>(engine::Value(reward));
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
