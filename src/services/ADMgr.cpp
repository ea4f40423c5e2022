#include "services/ADMgr.h"

#include "core/GameEvent.h"
#include "core/QEventSystem.h"
#include "data/GlobalConfig.h"
#include "engine/scene/Time.h"

bool ADMgr::IsCanPlayVideo() const {
    if (lastVideoTime < 0) return true;
    return engine::Time::GameTime() - lastVideoTime >= Config::GlobalConfig::getInstace().Video_CD;
}

void ADMgr::PlayVideoFinish(bool success) {
    if (!success) return;
    lastVideoTime = engine::Time::GameTime();
    QEventSystem::SendEvent(GameEvent::UpdateAdBtnState, {});
}
