/*
 * Holds the default answers the main screen gets through the Calls table. Many do nothing; the
 * others read the player record, pass on to OpenCalls, hide a buff widget or bind one button.
 * Nothing is stored here, so the order of calls does not matter.
 */
#include "ui/MainMenuOpenCalls.h"

#include "core/OpenCalls.h"
#include "core/PlayerMgr.h"
#include "engine/base/DateTime.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "ui/ButtonCtrl.h"
#include "ui/UIBase.h"

namespace MainMenuOpenCalls {

void StopAllFingers() {}

void EnsureGuideFingerMgr() {}

bool RegisterRedDot(RedDotType type, engine::GameObject* dot) {
    // Only checks the arguments: true means the pair would be acceptable, and nothing is
    // remembered about the dot.
    return type != RedDotType::Unkonwn && dot != nullptr;
}

void RegisterRedDotSystemEvent() {}

void UpdateAllRedDots() {}

void UpdateRedDot(RedDotType) {}

void RegisterWeakObject(WeakGuideType, engine::Transform*) {}

void UpdateEventButtons() {}

void StartGameEvent(engine::GameObject*) {}

bool IsSpeedCureTime() {
    // Tests only that an end time is set, without comparing it to the clock.
    return PlayerMgr::GetInstance().EventRevenuesInfo().SpeedCureTime > 0;
}

namespace {
void HideBuffWidget(engine::GameObject* widget) {
    // The four buff setters below share this; a null widget is accepted and ignored.
    if (widget) widget->SetActive(false);
}
}  // namespace

void SetDoubleBuffObj(engine::GameObject* widget) {
    HideBuffWidget(widget);
}

void SetCureSpeedBuffObj(engine::GameObject* widget) {
    HideBuffWidget(widget);
}

void SetReduceBuffObj(engine::GameObject* widget) {
    HideBuffWidget(widget);
}

void SetSpeedPatientsTimeObj(engine::GameObject* widget) {
    HideBuffWidget(widget);
}

void RegisterEventBtns(const std::vector<engine::Button*>&) {}

void CheckToResetMissionData() {}

void UpdateUncontinuableMissions() {}

void CreateRandomOfflinePatients(int32_t) {}

bool IsCosPlayPatient(const engine::Value&) {
    return false;
}

int32_t GetAllUnlockDepartsAverageCurePayMoney() {
    return OpenCalls::GetAllUnlockDepartsAverageCurePayMoney();
}

int32_t GetHistoryCount(HistoryType type) {
    return OpenCalls::GetHistoryCount(type);
}

void AddTimeTuresure(engine::GameObject&) {}

void InitRandMissionWidget(engine::Transform& widget, UIBase& page) {
    // The click handler is empty on purpose of registration alone: the call matters for passing
    // the page as owner.
    ButtonCtrl::RegistBtnAndClick(
        &widget, "btn_rewardbox", [](const std::string&) {}, &page);
}

bool IsSignInSameDay() {
    const int32_t day = PlayerMgr::GetInstance().GetData().signInTimeDay;
    // Days of the month start at 1, so a stored 0 matches no day.
    return day != 0 && day == engine::DateTime::Now().Day();
}

}  // namespace MainMenuOpenCalls
