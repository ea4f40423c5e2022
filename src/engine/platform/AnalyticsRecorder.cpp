/*
 * Keeps a local picture of analytics state and turns calls into records. The state-changing calls
 * first update their own state (account id, tracking switch, super properties, user properties)
 * and then hand over to Record, which stamps the time, appends a JSON line if a file is set and
 * stores the record in the bounded history. Track merges the super properties into a copy of the
 * event's properties on the way. While tracking is off, Track, TimeEvent and the user property
 * calls return before touching state or history; the login, super property and switch calls still
 * go through. LastEvent and EventCount read the history back, so they see no more than it still
 * holds.
 */
#include "engine/platform/AnalyticsRecorder.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace engine {
namespace {

// The Z is a quoted literal, not a conversion: it is true only because Record takes the time from
// DateTime::UtcNow.
constexpr std::string_view kTimeFormat = "yyyy-MM-dd'T'HH:mm:ss.fff'Z'";

bool IsInteger(const Value& v) {
    return v.IsInt() || v.IsInt64();
}
bool IsNumber(const Value& v) {
    return IsInteger(v) || v.IsFloat() || v.IsDouble();
}
// A float by its shortest text, as the JSON form writes it.
double AsNumber(const Value& v) {
    // Integers skip the JSON route and convert directly; beyond 2^53 a double can no longer hold
    // every integer exactly.
    if (IsInteger(v)) return static_cast<double>(v.AsInt64());
    return engine::ToJson(v).get<double>();
}

}  // namespace

// The unnamed argument only selects the overload by its type. The table is built on the first call
// and shared afterwards, so the returned reference stays valid. A new enumerator needs its entry
// here too, since these names go into the written records.
const EnumTable<AnalyticsCall>& EnumNames(AnalyticsCall) {
    using enum AnalyticsCall;
    static const EnumTable<AnalyticsCall> table{"AnalyticsCall",
                                                {
                                                    {Login, "Login"},
                                                    {Logout, "Logout"},
                                                    {EnableAutoTrack, "EnableAutoTrack"},
                                                    {EnableTracking, "EnableTracking"},
                                                    {Track, "Track"},
                                                    {TimeEvent, "TimeEvent"},
                                                    {SetSuperProperties, "SetSuperProperties"},
                                                    {UnsetSuperProperty, "UnsetSuperProperty"},
                                                    {ClearSuperProperties, "ClearSuperProperties"},
                                                    {UserSet, "UserSet"},
                                                    {UserSetOnce, "UserSetOnce"},
                                                    {UserAdd, "UserAdd"},
                                                    {UserUnset, "UserUnset"},
                                                    {UserDelete, "UserDelete"},
                                                }};
    return table;
}

const EnumTable<AutoTrackEvent>& EnumNames(AutoTrackEvent) {
    using enum AutoTrackEvent;
    static const EnumTable<AutoTrackEvent> table{
        "AutoTrackEvent",
        {{AppStart, "AppStart"}, {AppEnd, "AppEnd"}, {AppCrash, "AppCrash"}, {AppInstall, "AppInstall"}}};
    return table;
}

void AnalyticsRecorder::SetFile(std::optional<std::filesystem::path> file) {
    // With no path the file is replaced by a default one, whose empty Path() makes Record skip
    // writing.
    file_ = file ? JsonLinesFile(std::move(*file)) : JsonLinesFile();
}

void AnalyticsRecorder::Login(std::string_view accountId, std::string_view appId) {
    accountId_ = accountId;
    Record(AnalyticsCall::Login, accountId, {}, appId);
}

void AnalyticsRecorder::Logout(std::string_view appId) {
    accountId_.clear();
    Record(AnalyticsCall::Logout, {}, {}, appId);
}

void AnalyticsRecorder::EnableAutoTrack(const std::vector<AutoTrackEvent>& events, std::string_view appId) {
    SdkProperties which;
    // The events become property keys with the value true, so the record can carry a list; an
    // event given twice still makes one key.
    for (const AutoTrackEvent e : events)
        which.Set(engine::ToString(e), true);
    Record(AnalyticsCall::EnableAutoTrack, {}, std::move(which), appId);
}

// Recorded whether tracking goes on or off, so the history shows where a gap in the events begins
// and ends.
void AnalyticsRecorder::EnableTracking(bool on, std::string_view appId) {
    trackingEnabled_ = on;
    SdkProperties state;
    state.Set("enabled", on);
    Record(AnalyticsCall::EnableTracking, {}, std::move(state), appId);
}

void AnalyticsRecorder::Track(std::string_view event, const SdkProperties& properties,
                              std::string_view appId) {
    // Leaving here also means the dynamic source is not called while tracking is off.
    if (!trackingEnabled_) return;
    SdkProperties sent = properties;
    // Add keeps a key that is already there, so the order of the merges sets the priority: the
    // event's own, then dynamic, then fixed. With level 3 in the event, 4 from the dynamic source
    // and 5 fixed, level 3 is sent. Swapping the two loops would let the fixed value beat the
    // dynamic one. An empty std::function would throw if called, hence the test.
    if (dynamicSuper_)
        for (const auto& [key, value] : dynamicSuper_())
            sent.Add(key, value);
    for (const auto& [key, value] : superProperties_)
        sent.Add(key, value);
    Record(AnalyticsCall::Track, event, std::move(sent), appId);
}

void AnalyticsRecorder::TimeEvent(std::string_view event, std::string_view appId) {
    if (!trackingEnabled_) return;
    Record(AnalyticsCall::TimeEvent, event, {}, appId);
}

void AnalyticsRecorder::SetSuperProperties(const SdkProperties& properties, std::string_view appId) {
    // Merges into the properties already set: keys not named here keep their values. The record
    // holds just the properties passed in, not the merged set.
    for (const auto& [key, value] : properties)
        superProperties_.Set(key, value);
    Record(AnalyticsCall::SetSuperProperties, {}, properties, appId);
}

void AnalyticsRecorder::UnsetSuperProperty(std::string_view key, std::string_view appId) {
    superProperties_.Remove(std::string(key));
    Record(AnalyticsCall::UnsetSuperProperty, key, {}, appId);
}

void AnalyticsRecorder::ClearSuperProperties(std::string_view appId) {
    superProperties_.Clear();
    Record(AnalyticsCall::ClearSuperProperties, {}, {}, appId);
}

void AnalyticsRecorder::UserSet(const SdkProperties& properties, std::string_view appId) {
    if (!trackingEnabled_) return;
    for (const auto& [key, value] : properties)
        userProperties_.Set(key, value);
    Record(AnalyticsCall::UserSet, {}, properties, appId);
}

void AnalyticsRecorder::UserSetOnce(const SdkProperties& properties, std::string_view appId) {
    if (!trackingEnabled_) return;
    // Add rather than Set: a user property that already has a value keeps it, though the record
    // still lists what was asked for.
    for (const auto& [key, value] : properties)
        userProperties_.Add(key, value);
    Record(AnalyticsCall::UserSetOnce, {}, properties, appId);
}

// Sums stay integers as long as both sides are integers, and become doubles otherwise. An old 5
// plus 3 is stored as the integer 8; 5 plus 0.5 as 5.5; an old text value plus 2 as 2, replacing
// the text. A value that is not a number is skipped with a warning, but the record still holds the
// properties exactly as passed.
void AnalyticsRecorder::UserAdd(const SdkProperties& properties, std::string_view appId) {
    if (!trackingEnabled_) return;
    for (const auto& [key, value] : properties) {
        if (!IsNumber(value)) {
            log::Warning("analytics: user add of \"{}\" is not a number; ignored", key);
            continue;
        }
        const Value* old = userProperties_.Find(key);
        const bool had = old && IsNumber(*old);
        // Without a usable old value the type of the added value alone decides, so a first add of
        // an integer starts an integer property.
        if (IsInteger(value) && (!had || IsInteger(*old)))
            userProperties_.Set(key, static_cast<int64_t>((had ? old->AsInt64() : 0) + value.AsInt64()));
        else
            userProperties_.Set(key, (had ? AsNumber(*old) : 0.0) + AsNumber(value));
    }
    Record(AnalyticsCall::UserAdd, {}, properties, appId);
}

void AnalyticsRecorder::UserUnset(const std::vector<std::string>& keys, std::string_view appId) {
    if (!trackingEnabled_) return;
    SdkProperties removed;
    for (const std::string& key : keys) {
        userProperties_.Remove(key);
        // The keys are listed with empty values because a record's name has room for one key only.
        // A key the user never had is listed as well.
        removed.Set(key, Value());
    }
    Record(AnalyticsCall::UserUnset, {}, std::move(removed), appId);
}

void AnalyticsRecorder::UserDelete(std::string_view appId) {
    if (!trackingEnabled_) return;
    userProperties_.Clear();
    Record(AnalyticsCall::UserDelete, {}, {}, appId);
}

// Searches from the newest end, as the records are kept oldest first. The pointer leads into the
// history, which drops old records as new calls come in, so use it before recording anything
// further.
const AnalyticsRecord* AnalyticsRecorder::LastEvent(std::string_view event) const {
    const auto it = std::find_if(records_.rbegin(), records_.rend(), [&](const AnalyticsRecord& r) {
        return r.call == AnalyticsCall::Track && r.name == event;
    });
    return it == records_.rend() ? nullptr : &*it;
}

size_t AnalyticsRecorder::EventCount(std::string_view event) const {
    return static_cast<size_t>(std::count_if(records_.begin(), records_.end(), [&](const AnalyticsRecord& r) {
        return r.call == AnalyticsCall::Track && r.name == event;
    }));
}

// ordered_json keeps the insertion order, so the lines have their fields in the order assigned
// here. The free ToJson needs its engine:: qualifier because this member hides it.
nlohmann::ordered_json AnalyticsRecorder::ToJson(const AnalyticsRecord& record) {
    nlohmann::ordered_json line;
    line["time"] = record.time.ToString(kTimeFormat);
    line["call"] = engine::ToString(record.call);
    line["name"] = record.name;
    line["appId"] = record.appId;
    line["properties"] = engine::ToJson(record.properties);
    return line;
}

void AnalyticsRecorder::Record(AnalyticsCall call, std::string_view name, SdkProperties properties,
                               std::string_view appId) {
    AnalyticsRecord record{call, std::string(name), std::move(properties), std::string(appId),
                           DateTime::UtcNow()};
    // The line is built only when there is a file to take it.
    if (file_.Path()) file_.Append(ToJson(record));
    // This must come after the append: the move empties the record the line is built from.
    records_.push_back(std::move(record));
}

}  // namespace engine
