#pragma once
// Local notifications, standing in for the system's: scheduled, cancelled and cleared in memory
// with their fire times on the wall clock, and logged. Nothing is shown.

#include <cstdint>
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
    std::vector<ScheduledNotification> pending_;
    std::vector<NotificationCall> calls_;
};

}  // namespace engine
