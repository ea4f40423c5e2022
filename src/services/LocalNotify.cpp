#include "services/LocalNotify.h"

#include <string>

#include "core/SingletonRegistry.h"
#include "engine/assets/ComponentTypes.h"
#include "engine/base/DateTime.h"
#include "engine/base/Log.h"
#include "engine/platform/Platform.h"
#include "engine/scene/GameObject.h"
#include "localisation/LanguageMgr.h"
#include "services/DesktopNotifyBridge.h"

namespace {

engine::KeyValueStore& PreferenceStore() {
    return engine::Platform::Get().store();
}

}  // namespace

void LocalNotify::RegisterComponentType() {
    engine::ComponentTypes::Register<LocalNotify>("LocalNotify", [](engine::Fields<LocalNotify>& f) {
        f.Add("firstNotificationTime", &LocalNotify::firstNotificationTime);
        f.Add("normalNotificationTime", &LocalNotify::normalNotificationTime);
        f.Add("NewPlayer", &LocalNotify::NewPlayer);
    });
}

LocalNotify::LocalNotify() : pluginBridge(std::make_unique<DesktopNotifyBridge>()) {}

LocalNotify::~LocalNotify() = default;

void LocalNotify::Awake() {
    if (_instance && !IsInstance()) {
        engine::Destroy(this);
        return;
    }
    _instance = this;
    Strake::Common::SingletonRegistry::Add(&LocalNotify::Forget);
    engine::DontDestroyOnLoad(gameObject());
}

void LocalNotify::Start() {
    if (!IsInstance()) return;
    ClearAndCancel();
    SetNotification();
}

void LocalNotify::OnDestroy() {
    if (IsInstance()) _instance.Reset();
}

void LocalNotify::OnApplicationPause(bool paused) {
    if (!IsInstance()) return;
    ClearAndCancel();
    if (paused)
        HandOver();
    else
        SetNotification();
}

// A phone goes into the background before it quits, so the pause has noted the leave time; the
// desktop quits straight from play, and the leave time is noted here as well, or a player who
// only ever quits would never reach the later stage.
void LocalNotify::OnApplicationQuit() {
    if (!IsInstance()) return;
    ClearAndCancel();
    SetNotification();
    HandOver();
}

void LocalNotify::SetNotification() {
    pluginBridge->ClearAllScheduleNotifications();
    const bool later = IsShowEndFirstNotification();
    LanguageMgr& texts = LanguageMgr::GetInstance();
    const std::string title = texts.GetLanguageText(later ? "h_pushtitle02" : "h_pushtitle01");
    const std::string content = texts.GetLanguageText(later ? "h_tip14" : "h_tip13");
    const int32_t delay = later ? normalNotificationTime : firstNotificationTime;
    pluginBridge->RegisterScheduleNotification(delay, content, title, title);
}

bool LocalNotify::IsShowEndFirstNotification() {
    engine::KeyValueStore& store = PreferenceStore();
    if (store.GetInt(kFirstNotificationKey, 0) > 1) return true;
    const std::string stored = store.GetString(kNotificationTimeKey);
    if (stored.empty()) return false;
    const auto left = engine::DateTime::TryParseExact(stored, kTimeFormat, engine::DateTimeKind::Utc);
    if (!left) {
        // Read back from the store: a time that does not parse counts as none noted.
        engine::log::Warning("\"{}\" holds \"{}\", not a time; the first notification stage goes on",
                             kNotificationTimeKey, stored);
        return false;
    }
    const engine::TimeSpan away = engine::DateTime::UtcNow() - *left;
    if (away.TotalSeconds() < firstNotificationTime) return false;
    store.SetInt(kFirstNotificationKey, kFirstStageOver);
    return true;
}

void LocalNotify::ClearAndCancel() {
    pluginBridge->ClearAllNotifications();
    pluginBridge->CancelAllNotifications();
}

void LocalNotify::HandOver() {
    pluginBridge->SetScheduleNotification();
    engine::KeyValueStore& store = PreferenceStore();
    store.SetString(kNotificationTimeKey, engine::DateTime::UtcNow().ToString(kTimeFormat));
    store.Flush();  // a failed flush is the store's to report; the values wait for the next one
}
