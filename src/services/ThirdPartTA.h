#pragma once
// A thin wrapper over the analytics SDK (the platform's analytics recorder), made on first use.
// Every operation takes the app id last; empty means the SDK's default app.

#include <string>
#include <string_view>

#include "core/UtilsSingleton.h"
#include "engine/platform/SdkProperties.h"

class ThirdPartTA : public Utils::Singleton<ThirdPartTA> {
  public:
    // Takes the SDK's device id, identifies the player by it and switches on the automatic
    // events and tracking.
    void Init();
    // The stored device id, or the platform's local device id while it is empty.
    std::string GetDeviceId() const;

    void Track(std::string_view key, const engine::SdkProperties& properties, std::string_view appId = {});
    void UserSet(const engine::SdkProperties& properties, std::string_view appId = {});
    void UserAdd(const engine::SdkProperties& properties, std::string_view appId = {});

    std::string DeviceId;
};
