#pragma once
// Keeps one local notification scheduled for while the player is away: four hours after leaving
// until the player has once stayed away that long, twelve hours from then on. While the game runs
// nothing is scheduled; each leave schedules one and each return takes it back. Lives on the
// persistent root object of the boot scene; the first one is the instance, a second destroys itself.

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "services/INotifyBridge.h"

class LocalNotify final : public engine::Component {
  public:
    // Preference keys beside the save record.
    static constexpr std::string_view kNotificationTimeKey = "NotificationTime";
    static constexpr std::string_view kFirstNotificationKey = "FirstNotification";
    // "NotificationTime" is universal time in this form.
    static constexpr std::string_view kTimeFormat = "yyyy-MM-dd HH:mm:ss";
    // "FirstNotification" once the first stage is over.
    static constexpr int32_t kFirstStageOver = 999;

    // Template type "LocalNotify", with the two delays as fields.
    static void RegisterComponentType();
    std::string_view TypeName() const override { return "LocalNotify"; }

    // None before the first one is created and after it is destroyed.
    static LocalNotify* Instance() { return _instance.Get(); }

    LocalNotify();
    ~LocalNotify() override;

    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    // Queues the notification of the current stage (the queue holds only it).
    void SetNotification();
    // The later stage: the player has once come back at least firstNotificationTime after leaving.
    bool IsShowEndFirstNotification();

    INotifyBridge& Bridge() { return *pluginBridge; }

    // Seconds.
    int32_t firstNotificationTime = 14400;
    int32_t normalNotificationTime = 43200;
    bool NewPlayer = false;  // not used

  private:
    static void Forget() { _instance.Reset(); }
    bool IsInstance() const { return _instance.Get() == this; }
    void ClearAndCancel();
    // Hands the queue over, notes the leave time and writes the preferences.
    void HandOver();

    static inline engine::Ref<LocalNotify> _instance;
    std::unique_ptr<INotifyBridge> pluginBridge;
};
