/*
 * Keeps the pending list in memory and rewrites the file after each change to it. SetFile goes
 * through ReadFile, which merges the saved entries and sets file_ only once the path may be
 * overwritten; Save does nothing while file_ is empty. Nothing runs when a fire time comes: a
 * notification counts as displayed once the clock has reached that time, and it stays pending
 * until it is cleared, cancelled or replaced.
 */
#include "engine/platform/Notifications.h"

#include <algorithm>

#include "engine/base/Log.h"
#include "engine/platform/NotificationFile.h"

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

// Pending entries survive a change of file and are saved to the new one together with what it
// holds.
void Notifications::SetFile(std::optional<std::filesystem::path> path) {
    if (path == file_) return;
    // Cleared first, so when ReadFile gives up early no later Save reaches the old file.
    file_.reset();
    if (path) ReadFile(*path);
}

void Notifications::ReadFile(const std::filesystem::path& path) {
    NotificationFile::ReadResult read = NotificationFile::Read(path);
    using Status = NotificationFile::ReadResult::Status;
    switch (read.status) {
        case Status::Missing:
            break;
        case Status::Unreadable:
            log::Warning(
                "the pending notifications \"{}\" cannot be read ({}); this run keeps them in memory only",
                path.string(), read.problem);
            // file_ stays empty, so the unreadable file is not overwritten.
            return;
        case Status::Damaged: {
            std::string error;
            keptAside_ = NotificationFile::MoveAside(path, error);
            if (!keptAside_) {
                log::Error(
                    "the pending notifications \"{}\" are damaged ({}) and could not be moved aside: {}; "
                    "this run keeps them in memory only",
                    path.string(), read.problem, error);
                return;
            }
            log::Error(
                "the pending notifications \"{}\" are damaged ({}); moved them to \"{}\" and started "
                "an empty list",
                path.string(), read.problem, keptAside_->string());
            // The damaged file has left the path, so the code after the switch can write a new
            // list there.
            break;
        }
        case Status::Read: {
            const DateTime now = DateTime::UtcNow();
            for (ScheduledNotification& n : read.entries) {
                // Parse refuses repeated ids, so a match here was pending before the read, and it
                // wins over the file's entry.
                if (Find(n.id)) continue;
                if (n.fireTime <= now) {
                    log::Info("notification {} \"{}\" would have shown at {} UTC, while the game was closed",
                              n.id, n.title, n.fireTime.ToString(kTimeFormat));
                    // A copy, because the entry itself is moved into pending_ below.
                    passedWhileAway_.push_back(n);
                }
                pending_.push_back(std::move(n));
            }
            break;
        }
    }
    file_ = path;
    // Writes the merged list at once, and creates the file when it was missing.
    Save();
}

void Notifications::Save() {
    if (!file_) return;
    std::string error;
    // A failed write keeps file_, so the next change tries again with the whole list.
    if (!NotificationFile::Write(*file_, pending_, error))
        log::Warning("the pending notifications cannot be written to \"{}\": {}", file_->string(), error);
}

void Notifications::Schedule(int32_t id, int32_t delaySeconds, std::string_view title,
                             std::string_view content, std::string_view ticker) {
    calls_.push_back({NotificationCallKind::Schedule, id});
    // Erased rather than edited, so a rescheduled id moves to the end of the list.
    std::erase_if(pending_, [id](const ScheduledNotification& n) { return n.id == id; });
    // A delay of -5 becomes 0, and the fire time is then now, so the notification counts as
    // displayed at once.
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
    Save();
}

void Notifications::Cancel(int32_t id) {
    calls_.push_back({NotificationCallKind::Cancel, id});
    // The call is recorded even when no entry matches, but the file is not rewritten.
    if (std::erase_if(pending_, [id](const ScheduledNotification& n) { return n.id == id; }) == 0) return;
    log::Info("notification {} cancelled", id);
    Save();
}

void Notifications::CancelAll() {
    calls_.push_back({NotificationCallKind::CancelAll, 0});
    if (pending_.empty()) return;
    log::Info("{} notification(s) cancelled", pending_.size());
    pending_.clear();
    Save();
}

void Notifications::ClearDisplayed() {
    calls_.push_back({NotificationCallKind::ClearDisplayed, 0});
    const DateTime now = DateTime::UtcNow();
    if (std::erase_if(pending_, [now](const ScheduledNotification& n) { return n.fireTime <= now; }) > 0)
        Save();
}

std::vector<ScheduledNotification> Notifications::Displayed() const {
    const DateTime now = DateTime::UtcNow();
    std::vector<ScheduledNotification> shown;
    for (const ScheduledNotification& n : pending_)
        if (n.fireTime <= now) shown.push_back(n);
    return shown;
}

// The pointer leads into pending_, so a later schedule, cancel, clear or SetFile can leave it
// dangling.
const ScheduledNotification* Notifications::Find(int32_t id) const {
    const auto it =
        std::find_if(pending_.begin(), pending_.end(), [id](const auto& n) { return n.id == id; });
    return it == pending_.end() ? nullptr : &*it;
}

}  // namespace engine
