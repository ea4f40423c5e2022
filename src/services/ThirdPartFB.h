#pragma once
// The social SDK's app events. The SDK may not be ready when the game starts: events are queued
// until a readiness check (every 5 s until it finds the SDK initialised) replays them in order.
// A component on the statistics object; everything the game calls is static.

#include <string>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/platform/SdkProperties.h"
#include "engine/scene/Component.h"
#include "engine/time/Subscription.h"

namespace engine {
class Transform;
}

class ThirdPartFB final : public engine::Component {
  public:
    // One queued app event.
    struct ThirdPartFBData {
        std::string EventName;
        engine::SdkProperties dict;
    };

    // Once: gets or adds the component on the transform's object, then initialises the SDK.
    static void Init(engine::Transform& transform);
    // Logs the app event when the SDK is initialised, otherwise queues it.
    static void SendEvent(const std::string& eEvent, const engine::SdkProperties& dict);

    static void SignInEvent();
    static void OfflineRewardEvent();
    static void OnlineRewardEvent();
    // "UnlockDepart_" + the department's member name.
    static void UnlockDepartEvent(const std::string& depart);
    static void UpgradeDepartEvent(const std::string& depart, const std::string& furniture);
    static void RecruitStaffEvent(const std::string& staffId);

    static bool IsChecked() { return m_IsChecked; }
    static const std::vector<ThirdPartFBData>& CacheEventDataList() { return m_CacheEventDataList; }

    void OnApplicationPause(bool paused) override;
    void OnDestroy() override;

    // Seconds between readiness checks.
    float m_MaxTime = 5.0f;

  private:
    void InitSDK();
    void StartChecks();
    // When the SDK is initialised: no further checks, and the queue is replayed in order.
    static void CheckSdk();
    static void OnEvent(const std::string& eEvent, const engine::SdkProperties& dict);
    static void ActivateApp();
    static void Forget();

    engine::Subscription m_CheckTimer;

    static inline engine::Ref<ThirdPartFB> g_Instance;
    static inline bool m_IsChecked = false;
    static inline std::vector<ThirdPartFBData> m_CacheEventDataList;
};
