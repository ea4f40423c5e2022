#pragma once
// The notification bridge of the desktop, over the engine's local notifications. The queued
// notifications get the ids 0, 1 ... when handed over, and their count is kept under
// "local_notifications" so that the next cancel reaches each of them.

#include <string_view>
#include <vector>

#include "services/AndroidNotifyContent.h"
#include "services/INotifyBridge.h"

class DesktopNotifyBridge final : public INotifyBridge {
  public:
    static constexpr std::string_view kCountKey = "local_notifications";
    // A stored count beyond this is damage: the game hands over one notification at a time.
    static constexpr int32_t kMaxCount = 64;

    void ClearAllNotifications() override;
    void CancelAllNotifications() override;
    void RegisterScheduleNotification(int32_t delaySeconds, const std::string& content,
                                      const std::string& title, const std::string& ticker) override;
    // A failure on the way is reported to the crash reporter and raised again.
    void SetScheduleNotification() override;
    void ClearAllScheduleNotifications() override;

    const std::vector<AndroidNotifyContent>& ScheduleNotifications() const { return scheduleNotifications; }

  private:
    std::vector<AndroidNotifyContent> scheduleNotifications;
};
