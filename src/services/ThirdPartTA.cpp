/*
 * Forwards analytics calls to the platform's recorder, which is fetched anew for each call, so the
 * one thing kept here is the device id that Init stores. Init logs in with that id; SetPlayerID
 * can later log in with an account id without changing what GetDeviceId returns.
 */
#include "services/ThirdPartTA.h"

#include "engine/platform/Platform.h"

namespace {

engine::AnalyticsRecorder& AnalyticsSdk() {
    return engine::Platform::Get().analytics();
}

}  // namespace

void ThirdPartTA::Init() {
    engine::AnalyticsRecorder& sdk = AnalyticsSdk();
    // Stored before the login because the login uses it; GetDeviceId later reads this copy and
    // does not ask the recorder again.
    DeviceId = sdk.DeviceId();
    sdk.Login(DeviceId);
    sdk.EnableAutoTrack({engine::AutoTrackEvent::AppStart, engine::AutoTrackEvent::AppEnd,
                         engine::AutoTrackEvent::AppCrash, engine::AutoTrackEvent::AppInstall});
    sdk.EnableTracking(true);
}

std::string ThirdPartTA::GetDeviceId() const {
    // The id is empty until Init has run. The fallback is returned without being stored, so an
    // Init that comes later still decides the id.
    return DeviceId.empty() ? engine::Platform::Get().device().LocalId() : DeviceId;
}

void ThirdPartTA::SetPlayerID(std::string_view playerid, std::string_view appId) {
    AnalyticsSdk().Login(playerid, appId);
}

void ThirdPartTA::SetClearPlayerID(std::string_view appId) {
    AnalyticsSdk().Logout(appId);
}

void ThirdPartTA::Track(std::string_view key, const engine::SdkProperties& properties,
                        std::string_view appId) {
    AnalyticsSdk().Track(key, properties, appId);
}

void ThirdPartTA::TimeEvent(std::string_view eventName, std::string_view appId) {
    AnalyticsSdk().TimeEvent(eventName, appId);
}

void ThirdPartTA::SetSuperProperties(const engine::SdkProperties& properties, std::string_view appId) {
    AnalyticsSdk().SetSuperProperties(properties, appId);
}

void ThirdPartTA::UnsetSuperProperty(std::string_view property, std::string_view appId) {
    AnalyticsSdk().UnsetSuperProperty(property, appId);
}

void ThirdPartTA::ClearSuperProperties(std::string_view appId) {
    AnalyticsSdk().ClearSuperProperties(appId);
}

void ThirdPartTA::SetDynamicSuperProperties(std::function<engine::SdkProperties()> source, std::string_view) {
    // The app id is not forwarded. The source is moved to the recorder and runs later, so whatever
    // it captures by reference must outlive that use.
    AnalyticsSdk().SetDynamicSuperProperties(std::move(source));
}

void ThirdPartTA::UserSet(const engine::SdkProperties& properties, std::string_view appId) {
    AnalyticsSdk().UserSet(properties, appId);
}

void ThirdPartTA::UserAdd(const engine::SdkProperties& properties, std::string_view appId) {
    AnalyticsSdk().UserAdd(properties, appId);
}

void ThirdPartTA::UserUnset(std::string_view property, std::string_view appId) {
    // The recorder takes a list of owned strings, so the single name is copied into a list of one.
    AnalyticsSdk().UserUnset({std::string(property)}, appId);
}

void ThirdPartTA::UserUnset(const std::vector<std::string>& properties, std::string_view appId) {
    AnalyticsSdk().UserUnset(properties, appId);
}

void ThirdPartTA::UserSetOnce(const engine::SdkProperties& properties, std::string_view appId) {
    AnalyticsSdk().UserSetOnce(properties, appId);
}

void ThirdPartTA::UserDelete(std::string_view appId) {
    AnalyticsSdk().UserDelete(appId);
}
