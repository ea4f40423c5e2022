/*
 * Queues notifications in memory and hands them to the engine under their queue positions as ids,
 * keeping the count in the key-value store. Cancelling rebuilds those ids from the count alone, so
 * ids and count have to change together. Queue edits touch nothing on the device.
 */
#include "services/DesktopNotifyBridge.h"

#include <algorithm>
#include <exception>

#include "engine/base/Log.h"
#include "engine/platform/Platform.h"
#include "services/CrashlyticsMgr.h"

namespace {

engine::Notifications& DeviceNotifications() {
    return engine::Platform::Get().notifications();
}

engine::KeyValueStore& BridgeStore() {
    return engine::Platform::Get().store();
}

}  // namespace

void DesktopNotifyBridge::ClearAllNotifications() {
    DeviceNotifications().ClearDisplayed();
}

void DesktopNotifyBridge::CancelAllNotifications() {
    int32_t count = BridgeStore().GetInt(kCountKey, 0);
    // An out-of-range number is replaced: -1 and 65 both cancel ids 0 to 63, while 64 is used as
    // it stands.
    if (count < 0 || count > kMaxCount) {
        engine::log::Warning("\"{}\" holds {}, not a count of notifications; cancelling ids 0 to {}",
                             kCountKey, count, kMaxCount - 1);
        count = kMaxCount;
    }
    for (int32_t id = 0; id < count; ++id)
        DeviceNotifications().Cancel(id);
}

void DesktopNotifyBridge::RegisterScheduleNotification(int32_t delaySeconds, const std::string& content,
                                                       const std::string& title, const std::string& ticker) {
    // The parameters come content first, but the record's constructor takes the title first.
    scheduleNotifications.emplace_back(delaySeconds, title, content, ticker);
}

void DesktopNotifyBridge::SetScheduleNotification() {
    try {
        for (size_t i = 0; i < scheduleNotifications.size(); ++i) {
            const AndroidNotifyContent& n = scheduleNotifications[i];
            DeviceNotifications().Schedule(static_cast<int32_t>(i), n.delaySeconds, n.title, n.content,
                                           n.ticker);
        }
        BridgeStore().SetInt(kCountKey, static_cast<int32_t>(scheduleNotifications.size()));
        // Emptied last, so an exception on the way leaves the queue intact.
        scheduleNotifications.clear();
    } catch (const std::exception& e) {
        CrashlyticsMgr::GetInstance().LogException(e);
        throw;
    }
}

void DesktopNotifyBridge::ClearAllScheduleNotifications() {
    scheduleNotifications.clear();
}
