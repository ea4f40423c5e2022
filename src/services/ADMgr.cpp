/*
 * Tracks the cool-down between rewarded videos and announces its changes. PlayVideoFinish stamps
 * the time and sends UpdateAdBtnState; one named timer later calls CDTimeFinsh, which sends the
 * event again and re-arms if the wait is not over. IsCanPlayVideo compares times itself, so its
 * answer does not depend on the timer.
 */
#include "services/ADMgr.h"

#include "core/GameEvent.h"
#include "core/QEventSystem.h"
#include "data/GlobalConfig.h"
#include "engine/scene/Time.h"
#include "engine/time/NamedTimers.h"

namespace {

int32_t VideoCD() {
    return Config::GlobalConfig::getInstace().Video_CD;
}

void ArmTimer(double seconds) {
    engine::NamedTimers::Get().Add(
        ADMgr::kCDTimerName, seconds, {}, 1,
        [] {
            if (ADMgr::HasInstance()) ADMgr::GetInstance().CDTimeFinsh();
        },
        engine::TimeBase::Game);
}

}  // namespace

bool ADMgr::IsCanPlayVideo() const {
    // 0 stands for no finished video yet, so the first one is not held back.
    if (lastAdTime == 0) return true;
    return engine::Time::GameTime() - lastAdTime >= VideoCD();
}

void ADMgr::PlayVideoFinish(bool isSucceed) {
    if (!isSucceed) return;
    lastAdTime = static_cast<float>(engine::Time::GameTime());
    // A timer that runs already is not restarted: its end re-arms for the rest (CDTimeFinsh).
    engine::NamedTimers::Get().Resume(ADCDTimer());
    QEventSystem::SendEvent(GameEvent::UpdateAdBtnState, {});
}

const std::string& ADMgr::ADCDTimer() {
    if (adCDTimer.empty() || !engine::NamedTimers::Get().Exists(adCDTimer)) {
        if (!engine::NamedTimers::Get().Exists(kCDTimerName)) ArmTimer(VideoCD() + kCDTimerExtraSeconds);
        adCDTimer = kCDTimerName;
    }
    return adCDTimer;
}

void ADMgr::CDTimeFinsh() {
    engine::NamedTimers::Get().Remove(adCDTimer);
    adCDTimer.clear();
    // A later success moved the cool-down's end: the notice comes again when it is over.
    if (!IsCanPlayVideo()) {
        // With a cool-down of 60, a video finished at 100 and the clock at 130, 30 seconds are
        // left.
        const double left = lastAdTime + VideoCD() - engine::Time::GameTime();
        ArmTimer(left + kCDTimerExtraSeconds);
        adCDTimer = kCDTimerName;
    }
    QEventSystem::SendEvent(GameEvent::UpdateAdBtnState, {});
}
