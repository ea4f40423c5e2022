/*
 * Reads the player's setting at each call, so a change applies from the next vibration.
 */
#include "services/ShakePhone.h"

#include "core/PlayerMgr.h"
#include "engine/platform/Platform.h"

namespace {

constexpr int32_t kLightMilliseconds = 30;

bool Enabled() {
    return PlayerMgr::GetInstance().IsShakeEnabled();
}

}  // namespace

void ShakePhone::ShakeLight() {
    // With the setting off, the platform is not reached at all.
    if (Enabled()) engine::Platform::Get().vibration().Vibrate(kLightMilliseconds);
}

void ShakePhone::ShakeMedium() {
    if (Enabled()) engine::Platform::Get().vibration().Pop();
}

void ShakePhone::ShakeHeavy() {
    if (Enabled()) engine::Platform::Get().vibration().Peek();
}
