#pragma once
// The analytics SDK stand-in: events with properties, super properties and user properties are
// recorded in memory (the latest kMaxRecords calls) and, when a file is set, appended to it as JSON
// lines. Nothing is sent anywhere.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/base/EnumNames.h"
#include "engine/base/History.h"
#include "engine/platform/JsonLinesFile.h"
#include "engine/platform/SdkProperties.h"

namespace engine {

enum class AnalyticsCall {
    Login,
    Logout,
    EnableAutoTrack,
    EnableTracking,
    Track,
    TimeEvent,
    SetSuperProperties,
    UnsetSuperProperty,
    ClearSuperProperties,
    UserSet,
    UserSetOnce,
    UserAdd,
    UserUnset,
    UserDelete,
};
const EnumTable<AnalyticsCall>& EnumNames(AnalyticsCall);

// The events the SDK can send by itself.
enum class AutoTrackEvent { AppStart, AppEnd, AppCrash, AppInstall };
const EnumTable<AutoTrackEvent>& EnumNames(AutoTrackEvent);

struct AnalyticsRecord {
    AnalyticsCall call = AnalyticsCall::Track;
    // The event name, account id or property key the call names; empty when it names none.
    std::string name;
    // For Track: the event's properties with the super properties added.
    SdkProperties properties;
    // Empty: the default app.
    std::string appId;
    DateTime time;  // universal
};

class AnalyticsRecorder {
  public:
    static constexpr std::string_view kFileName = "analytics.jsonl";
    // Calls kept in memory; a long run keeps the latest.
    static constexpr size_t kMaxRecords = 1000;

    // Records are also appended to this file; none keeps them in memory only.
    void SetFile(std::optional<std::filesystem::path> file);
    void SetDeviceId(std::string id) { deviceId_ = std::move(id); }
    const std::string& DeviceId() const { return deviceId_; }

    void Login(std::string_view accountId, std::string_view appId = {});
    void Logout(std::string_view appId = {});
    void EnableAutoTrack(const std::vector<AutoTrackEvent>& events, std::string_view appId = {});
    // While off, events and user properties are dropped.
    void EnableTracking(bool on, std::string_view appId = {});

    void Track(std::string_view event, const SdkProperties& properties, std::string_view appId = {});
    void TimeEvent(std::string_view event, std::string_view appId = {});

    // Sent with every event; an event's own property of the same key wins.
    void SetSuperProperties(const SdkProperties& properties, std::string_view appId = {});
    void UnsetSuperProperty(std::string_view key, std::string_view appId = {});
    void ClearSuperProperties(std::string_view appId = {});
    // Asked at every event; its properties win over the fixed super properties.
    void SetDynamicSuperProperties(std::function<SdkProperties()> source) {
        dynamicSuper_ = std::move(source);
    }

    void UserSet(const SdkProperties& properties, std::string_view appId = {});
    void UserSetOnce(const SdkProperties& properties, std::string_view appId = {});
    // Adds numbers to the user properties; a missing or non-numeric property counts as 0.
    void UserAdd(const SdkProperties& properties, std::string_view appId = {});
    void UserUnset(const std::vector<std::string>& keys, std::string_view appId = {});
    void UserDelete(std::string_view appId = {});

    // The latest calls, oldest first.
    const History<AnalyticsRecord>& Records() const { return records_; }
    // The last tracked event of that name among the records kept, or null.
    const AnalyticsRecord* LastEvent(std::string_view event) const;
    // Tracked events of that name among the records kept.
    size_t EventCount(std::string_view event) const;
    // The user's properties after every set, add and unset so far.
    const SdkProperties& UserProperties() const { return userProperties_; }
    const SdkProperties& SuperProperties() const { return superProperties_; }
    const std::string& AccountId() const { return accountId_; }
    bool TrackingEnabled() const { return trackingEnabled_; }

    // The JSON form of a record, as the file holds it.
    static nlohmann::ordered_json ToJson(const AnalyticsRecord& record);

  private:
    void Record(AnalyticsCall call, std::string_view name, SdkProperties properties, std::string_view appId);

    std::string deviceId_;
    std::string accountId_;
    bool trackingEnabled_ = true;
    SdkProperties superProperties_;
    std::function<SdkProperties()> dynamicSuper_;
    SdkProperties userProperties_;
    History<AnalyticsRecord> records_{kMaxRecords};
    JsonLinesFile file_;
};

}  // namespace engine
