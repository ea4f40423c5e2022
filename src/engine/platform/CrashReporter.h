#pragma once
// The crash reporter, standing in: it becomes ready once its dependency check (answered a few
// frames later, as scripted) reports the dependencies available. The user id and custom keys set
// before then are kept and apply when it becomes ready; log lines and exception reports given
// before then are dropped. A user id, custom keys, recent log lines and the latest non-fatal exception
// reports are kept in memory, and each report is also appended to a JSON-lines file when one is set. Nothing
// is sent anywhere.

#include <cstdint>
#include <deque>
#include <exception>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/base/Dictionary.h"
#include "engine/base/EnumNames.h"
#include "engine/base/History.h"
#include "engine/platform/FrameDeferral.h"
#include "engine/platform/JsonLinesFile.h"

namespace engine {

enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdating,
    UnavailableUpdaterequired,
    UnavailableOther,
};
const EnumTable<DependencyStatus>& EnumNames(DependencyStatus);

struct CrashReport {
    std::string type;     // the exception's type
    std::string message;  // what()
    std::string where;    // the callback boundary that caught it; empty when the game reported it
    // What the reporter held when the report was made.
    std::string userId;
    Dictionary<std::string, std::string> keys;
    std::vector<std::string> log;
    DateTime time;  // universal
};

class CrashReporter {
  public:
    static constexpr std::string_view kFileName = "crash-reports.jsonl";
    // The log kept for the next report: the latest lines, at most this many and this long together.
    static constexpr size_t kMaxLogLines = 64;
    static constexpr size_t kMaxLogBytes = 64 * 1024;
    // Reports kept in memory. Each carries a copy of the log, so fewer than other records.
    static constexpr size_t kMaxReports = 100;

    struct DependencyScript {
        DependencyStatus status = DependencyStatus::Available;
        int32_t afterFrames = 1;
    };
    void SetDependencyScript(DependencyScript script) { script_ = script; }
    // `done` receives the status a few frames later; Available makes the reporter ready first.
    void CheckAndFixDependencies(std::function<void(DependencyStatus)> done);
    bool IsReady() const { return ready_; }

    // Reports are also appended to this file; none keeps them in memory only.
    void SetFile(std::optional<std::filesystem::path> file);

    // While collection is off, reports are kept in memory but not written to the file.
    void SetCollectionEnabled(bool on);
    bool CollectionEnabled() const { return collectionEnabled_; }
    void SetUserId(std::string_view id);
    void SetCustomKey(std::string_view key, std::string_view value);
    void Log(std::string_view message);
    void RecordException(std::string_view type, std::string_view message, std::string_view where = {});
    void RecordException(const std::exception& e, std::string_view where = {});
    // What Engine::SetExceptionReporter takes: exceptions caught at the engine's boundaries.
    std::function<void(const std::string& where, const std::exception&)> EngineHook();

    const std::string& UserId() const { return userId_; }
    const Dictionary<std::string, std::string>& CustomKeys() const { return keys_; }
    const std::string* CustomKey(std::string_view key) const;
    const std::deque<std::string>& LogLines() const { return log_; }
    // The latest reports, oldest first.
    const History<CrashReport>& Reports() const { return reports_; }
    // Log lines and reports dropped because the reporter was not ready.
    int64_t DroppedCalls() const { return dropped_; }

    static nlohmann::ordered_json ToJson(const CrashReport& report);

  private:
    bool Ready(std::string_view what);
    void BecomeReady();

    DependencyScript script_;
    bool ready_ = false;
    bool collectionEnabled_ = true;
    std::string userId_;
    Dictionary<std::string, std::string> keys_;
    // Set before the reporter was ready; applied when it becomes ready.
    std::optional<std::string> pendingUserId_;
    Dictionary<std::string, std::string> pendingKeys_;
    std::deque<std::string> log_;
    size_t logBytes_ = 0;
    History<CrashReport> reports_{kMaxReports};
    int64_t dropped_ = 0;
    JsonLinesFile file_;
    FrameDeferral later_;
};

}  // namespace engine
