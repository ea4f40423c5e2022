#pragma once
// Local notifications, standing in for the system's: scheduled, cancelled and cleared with their
// fire times on the wall clock, and logged. Nothing is shown. Like the system's, the pending list
// outlives the process when a file is given: it is rewritten at every change, and the next start
// reads it back and reports the ones whose time came while the game was closed. A damaged file is
// kept aside and the list starts empty.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/base/EnumNames.h"

namespace engine {

struct ScheduledNotification {
    int32_t id = 0;
    int32_t delaySeconds = 0;
    std::string title;
    std::string content;
    std::string ticker;
    DateTime scheduledAt;  // universal
    DateTime fireTime;     // universal
};

enum class NotificationCallKind { Schedule, Cancel, CancelAll, ClearDisplayed };
const EnumTable<NotificationCallKind>& EnumNames(NotificationCallKind);

struct NotificationCall {
    NotificationCallKind kind = NotificationCallKind::Schedule;
    int32_t id = 0;  // Schedule and Cancel
    friend bool operator==(const NotificationCall&, const NotificationCall&) = default;
};

class Notifications {
  public:
    // The pending list's file name in the data folder.
    static constexpr std::string_view kFileName = "notifications.json";

    // Keeps the pending list in this file from now on (none: in memory only). A file not used
    // before is read first: its notifications join the pending list (one scheduled in this run
    // keeps its id), and those whose fire time has passed are reported as passed while away.
    void SetFile(std::optional<std::filesystem::path> path);
    const std::optional<std::filesystem::path>& File() const { return file_; }
    // Read from the file at start with their fire time already passed, in the file's order.
    const std::vector<ScheduledNotification>& PassedWhileAway() const { return passedWhileAway_; }
    // Where a damaged file found at start was moved.
    const std::optional<std::filesystem::path>& KeptAside() const { return keptAside_; }

    // Fires `delaySeconds` from now (a negative delay counts as 0); an id already scheduled is
    // replaced.
    void Schedule(int32_t id, int32_t delaySeconds, std::string_view title, std::string_view content,
                  std::string_view ticker);
    void Cancel(int32_t id);
    void CancelAll();
    // Removes the notifications on display: those whose fire time has come.
    void ClearDisplayed();

    // Scheduled and not cancelled or cleared, in the order scheduled (displayed ones included).
    const std::vector<ScheduledNotification>& Pending() const { return pending_; }
    // The pending notifications whose fire time has come.
    std::vector<ScheduledNotification> Displayed() const;
    const ScheduledNotification* Find(int32_t id) const;
    // Every call, in order.
    const std::vector<NotificationCall>& Calls() const { return calls_; }

  private:
    void ReadFile(const std::filesystem::path& path);
    void Save();

    std::vector<ScheduledNotification> pending_;
    std::vector<NotificationCall> calls_;
    std::optional<std::filesystem::path> file_;
    std::vector<ScheduledNotification> passedWhileAway_;
    std::optional<std::filesystem::path> keptAside_;
};

}  // namespace engine
