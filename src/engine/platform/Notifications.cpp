#include "engine/platform/Notifications.h"

#include <algorithm>

#include "engine/base/Log.h"

namespace engine {
namespace {

constexpr std::string_view kTimeFormat = "yyyy-MM-dd HH:mm:ss";

}  // namespace

const EnumTable<NotificationCallKind>& EnumNames(NotificationCallKind) {
    using enum NotificationCallKind;
    static const EnumTable<NotificationCallKind> table{"NotificationCallKind",
                                                       {{Schedule, "Schedule"},
                                                        {Cancel, "Cancel"},
                                                        {CancelAll, "CancelAll"},
                                                        {ClearDisplayed, "ClearDisplayed"}}};
    return table;
}

void Notifications::Schedule(int32_t id, int32_t delaySeconds, std::string_view title,
                             std::string_view content, std::string_view ticker) {
    calls_.push_back({NotificationCallKind::Schedule, id});
    std::erase_if(pending_, [id](const ScheduledNotification& n) { return n.id == id; });
    const int32_t delay = std::max(delaySeconds, 0);
    const DateTime now = DateTime::UtcNow();
    ScheduledNotification n{id,
                            delay,
                            std::string(title),
                            std::string(content),
                            std::string(ticker),
                            now,
                            now + TimeSpan::FromSeconds(delay)};
    log::Info("notification {} scheduled for {} UTC (in {} s): \"{}\"", id, n.fireTime.ToString(kTimeFormat),
              delay, n.title);
    pending_.push_back(std::move(n));
}

void Notifications::Cancel(int32_t id) {
    calls_.push_back({NotificationCallKind::Cancel, id});
    if (std::erase_if(pending_, [id](const ScheduledNotification& n) { return n.id == id; }) > 0)
        log::Info("notification {} cancelled", id);
}

void Notifications::CancelAll() {
    calls_.push_back({NotificationCallKind::CancelAll, 0});
    if (!pending_.empty()) log::Info("{} notification(s) cancelled", pending_.size());
    pending_.clear();
}

void Notifications::ClearDisplayed() {
    calls_.push_back({NotificationCallKind::ClearDisplayed, 0});
    const DateTime now = DateTime::UtcNow();
    std::erase_if(pending_, [now](const ScheduledNotification& n) { return n.fireTime <= now; });
}

std::vector<ScheduledNotification> Notifications::Displayed() const {
    const DateTime now = DateTime::UtcNow();
    std::vector<ScheduledNotification> shown;
    for (const ScheduledNotification& n : pending_)
        if (n.fireTime <= now) shown.push_back(n);
    return shown;
}

const ScheduledNotification* Notifications::Find(int32_t id) const {
    const auto it =
        std::find_if(pending_.begin(), pending_.end(), [id](const auto& n) { return n.id == id; });
    return it == pending_.end() ? nullptr : &*it;
}

}  // namespace engine
