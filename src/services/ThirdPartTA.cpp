#include "services/ThirdPartTA.h"

#include "core/SingletonRegistry.h"
#include "engine/platform/Platform.h"

namespace {

engine::AnalyticsRecorder& Sdk() {
    return engine::Platform::Get().analytics();
}

}  // namespace

ThirdPartTA& ThirdPartTA::Instance() {
    if (!instance) {
        instance = std::make_unique<ThirdPartTA>();
        Strake::Common::SingletonRegistry::Add(&ThirdPartTA::Forget);
    }
    return *instance;
}

void ThirdPartTA::Forget() {
    instance.reset();
}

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
