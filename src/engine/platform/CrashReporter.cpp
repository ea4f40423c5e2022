/*
 * Holds the context of a crash report and takes a snapshot of it for each exception.
 * CheckAndFixDependencies schedules the scripted answer through the frame deferral; when that is
 * Available, BecomeReady moves the waiting user id and keys into the live ones and opens the gate
 * that Log and RecordException test through Ready. From then on a report copies the user id, keys
 * and log lines, goes to the file if collection is on, and joins the bounded history.
 */
#include "engine/platform/CrashReporter.h"

#include <cxxabi.h>

#include <cstdlib>
#include <memory>
#include <typeinfo>

#include "engine/base/Log.h"

namespace engine {
namespace {

constexpr std::string_view kTimeFormat = "yyyy-MM-dd'T'HH:mm:ss.fff'Z'";

// typeid on a reference to a polymorphic type gives the thrown object's real type, so a
// std::runtime_error caught as std::exception is still named as such. The demangled text is
// allocated with malloc, hence std::free as the deleter; if demangling fails, the mangled name is
// used.
std::string TypeName(const std::exception& e) {
    const char* mangled = typeid(e).name();
    int status = 0;
    std::unique_ptr<char, void (*)(void*)> demangled(abi::__cxa_demangle(mangled, nullptr, nullptr, &status),
                                                     std::free);
    return status == 0 && demangled ? std::string(demangled.get()) : std::string(mangled);
}

}  // namespace

const EnumTable<DependencyStatus>& EnumNames(DependencyStatus) {
    using enum DependencyStatus;
    static const EnumTable<DependencyStatus> table{
        "DependencyStatus",
        {
            {Available, "Available"},
            {UnavailableDisabled, "UnavailableDisabled"},
            {UnavailableInvalid, "UnavailableInvalid"},
            {UnavailableMissing, "UnavailableMissing"},
            {UnavailablePermission, "UnavailablePermission"},
            {UnavailableUpdating, "UnavailableUpdating"},
            {UnavailableUpdaterequired, "UnavailableUpdaterequired"},
            {UnavailableOther, "UnavailableOther"},
        }};
    return table;
}

void CrashReporter::CheckAndFixDependencies(std::function<void(DependencyStatus)> done) {
    // The script is copied at the call, so changing it afterwards does not alter an answer already
    // under way.
    const DependencyScript script = script_;
    later_.Later(script.afterFrames, [this, status = script.status, done = std::move(done)] {
        // Done before the callback, so that the callback can already log and report. With another
        // status the reporter stays not ready, and a later check can still make it so.
        if (status == DependencyStatus::Available) BecomeReady();
        if (done) done(status);
    });
}

void CrashReporter::SetFile(std::optional<std::filesystem::path> file) {
    file_ = file ? JsonLinesFile(std::move(*file)) : JsonLinesFile();
}

void CrashReporter::BecomeReady() {
    // A repeated check that reports Available changes nothing; once ready, the reporter never goes
    // back.
    if (ready_) return;
    ready_ = true;
    if (pendingUserId_) userId_ = std::move(*pendingUserId_);
    pendingUserId_.reset();
    for (const auto& [key, value] : pendingKeys_)
        keys_.Set(key, value);
    pendingKeys_.Clear();
}

bool CrashReporter::Ready(std::string_view what) {
    if (ready_) return true;
    // Only the first dropped call is logged, to keep the log readable; the counter goes on for all
    // of them.
    if (dropped_++ == 0) log::Warning("crash reporter: {} before it is ready; dropped", what);
    return false;
}

void CrashReporter::SetCollectionEnabled(bool on) {
    collectionEnabled_ = on;
}

void CrashReporter::SetUserId(std::string_view id) {
    if (ready_)
        userId_ = id;
    else
        pendingUserId_ = std::string(id);
}

void CrashReporter::SetCustomKey(std::string_view key, std::string_view value) {
    (ready_ ? keys_ : pendingKeys_).Set(std::string(key), std::string(value));
}

void CrashReporter::Log(std::string_view message) {
    if (!Ready("a log line")) return;
    std::string line(message.substr(0, kMaxLogBytes));
    logBytes_ += line.size();
    log_.push_back(std::move(line));
    // logBytes_ is always the sum of the kept lines' sizes, so both must change together. Lines of
    // 40000 and 30000 bytes make 70000, over the limit of 65536, so the older one goes. As a line
    // is cut to the limit first, the newest always survives the loop.
    while (log_.size() > kMaxLogLines || logBytes_ > kMaxLogBytes) {
        logBytes_ -= log_.front().size();
        log_.pop_front();
    }
}

void CrashReporter::RecordException(std::string_view type, std::string_view message, std::string_view where) {
    if (!Ready("an exception report")) return;
    // The log is copied and not cleared, so the next report carries the same lines again if they
    // are still kept.
    CrashReport report{std::string(type),
                       std::string(message),
                       std::string(where),
                       userId_,
                       keys_,
                       std::vector<std::string>(log_.begin(), log_.end()),
                       DateTime::UtcNow()};
    // Reports made while collection is off are not written later when it is turned on.
    if (collectionEnabled_) file_.Append(ToJson(report));
    reports_.push_back(std::move(report));
}

void CrashReporter::RecordException(const std::exception& e, std::string_view where) {
    RecordException(TypeName(e), e.what(), where);
}

std::function<void(const std::string&, const std::exception&)> CrashReporter::EngineHook() {
    // The hook captures this, so the reporter must outlive whoever holds the hook.
    return [this](const std::string& where, const std::exception& e) { RecordException(e, where); };
}

const std::string* CrashReporter::CustomKey(std::string_view key) const {
    // Keys set before the reporter is ready are not found here until it becomes ready.
    return keys_.Find(std::string(key));
}

nlohmann::ordered_json CrashReporter::ToJson(const CrashReport& report) {
    // Starts as an explicit object so that a report without keys is written with {} and not null.
    nlohmann::ordered_json keys = nlohmann::ordered_json::object();
    for (const auto& [k, v] : report.keys)
        keys[k] = v;
    nlohmann::ordered_json line;
    line["time"] = report.time.ToString(kTimeFormat);
    line["type"] = report.type;
    line["message"] = report.message;
    line["where"] = report.where;
    line["userId"] = report.userId;
    line["keys"] = std::move(keys);
    line["log"] = report.log;
    return line;
}

}  // namespace engine
