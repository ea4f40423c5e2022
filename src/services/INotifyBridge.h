#pragma once
// What LocalNotify asks of the device's local notifications.

#include <cstdint>
#include <string>

class INotifyBridge {
  public:
    virtual ~INotifyBridge() = default;

    // Removes the notifications on display.
    virtual void ClearAllNotifications() = 0;
    // Cancels the notifications handed over last time.
    virtual void CancelAllNotifications() = 0;
    // Queues one; nothing reaches the device before SetScheduleNotification.
    virtual void RegisterScheduleNotification(int32_t delaySeconds, const std::string& content,
                                              const std::string& title, const std::string& ticker) = 0;
    // Hands the queued notifications to the device and empties the queue.
    virtual void SetScheduleNotification() = 0;
    // Empties the queue.
    virtual void ClearAllScheduleNotifications() = 0;
};
