#include "incidents/GameEventMgr.h"

#include "core/PlayerMgr.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"

bool GameEventMgr::IsSpeedCureTime() const {
    return PlayerMgr::GetInstance().EventRevenuesInfo().SpeedCureTime > 0;
}

bool GameEventMgr::IsDoubleRevenues() const {
    return PlayerMgr::GetInstance().EventRevenuesInfo().DoubleRevenuesTime > 0;
}

bool GameEventMgr::IsReduceRevenues() const {
    return PlayerMgr::GetInstance().EventRevenuesInfo().ReduceRevenuesTime > 0;
}

void GameEventMgr::RegisterEventBtns(const std::vector<engine::Button*>& buttons) {
    for (engine::Button* button : buttons)
        if (button) Hide(&button->gameObject());
}

void GameEventMgr::Hide(engine::GameObject* widget) {
    if (widget) widget->SetActive(false);
}
