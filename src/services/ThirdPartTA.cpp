#include "services/ThirdPartTA.h"

#include "engine/platform/Platform.h"

namespace {

engine::AnalyticsRecorder& Sdk() {
    return engine::Platform::Get().analytics();
}

}  // namespace

void ThirdPartTA::Init() {
    engine::AnalyticsRecorder& sdk = Sdk();
    DeviceId = sdk.DeviceId();
    sdk.Login(DeviceId);
    sdk.EnableAutoTrack({engine::AutoTrackEvent::AppStart, engine::AutoTrackEvent::AppEnd,
                         engine::AutoTrackEvent::AppCrash, engine::AutoTrackEvent::AppInstall});
    sdk.EnableTracking(true);
}

std::string ThirdPartTA::GetDeviceId() const {
    return DeviceId.empty() ? engine::Platform::Get().device().LocalId() : DeviceId;
}

void ThirdPartTA::Track(std::string_view key, const engine::SdkProperties& properties,
                        std::string_view appId) {
    Sdk().Track(key, properties, appId);
}

void ThirdPartTA::UserSet(const engine::SdkProperties& properties, std::string_view appId) {
    Sdk().UserSet(properties, appId);
}

void ThirdPartTA::UserAdd(const engine::SdkProperties& properties, std::string_view appId) {
    Sdk().UserAdd(properties, appId);
}
