#include "incidents/GameEventMgr.h"

#include "core/PlayerMgr.h"
#include "engine/scene/GameObject.h"

bool GameEventMgr::IsSpeedCureTime() const {
    return PlayerMgr::GetInstance().EventRevenuesInfo().SpeedCureTime > 0;
}

void GameEventMgr::Hide(engine::GameObject* widget) {
    if (widget) widget->SetActive(false);
}
