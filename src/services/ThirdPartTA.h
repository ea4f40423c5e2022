#pragma once
// A thin wrapper over the analytics SDK (the platform's analytics recorder), made on first use.
// Every operation takes the app id last; empty means the SDK's default app.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/UtilsSingleton.h"
#include "engine/platform/SdkProperties.h"

class ThirdPartTA : public Utils::Singleton<ThirdPartTA> {
  public:
    // Takes the SDK's device id, identifies the player by it and switches on the automatic
    // events and tracking.
    void Init();
    // The stored device id, or the platform's local device id while it is empty.
    std::string GetDeviceId() const;

    // Log in with an account id; log out.
    void SetPlayerID(std::string_view playerid, std::string_view appId = {});
    void SetClearPlayerID(std::string_view appId = {});

    void Track(std::string_view key, const engine::SdkProperties& properties, std::string_view appId = {});
    // Starts timing an event.
    void TimeEvent(std::string_view eventName, std::string_view appId = {});

    // Properties the SDK sends with every event.
    void SetSuperProperties(const engine::SdkProperties& properties, std::string_view appId = {});
    void UnsetSuperProperty(std::string_view property, std::string_view appId = {});
    void ClearSuperProperties(std::string_view appId = {});
    // Asked at every event. The desktop SDK keeps one source for all apps.
    void SetDynamicSuperProperties(std::function<engine::SdkProperties()> source,
                                   std::string_view appId = {});

    void UserSet(const engine::SdkProperties& properties, std::string_view appId = {});
    void UserAdd(const engine::SdkProperties& properties, std::string_view appId = {});
    void UserUnset(std::string_view property, std::string_view appId = {});
    void UserUnset(const std::vector<std::string>& properties, std::string_view appId = {});
    void UserSetOnce(const engine::SdkProperties& properties, std::string_view appId = {});
    void UserDelete(std::string_view appId = {});

    std::string DeviceId;
};
