#pragma once
// The file that keeps the pending local notifications over a quit, as the system keeps its own
// schedule: one JSON object with the list, replaced as a whole (written beside, then renamed over)
// so that a reader never sees half a list. What is read back is outside input: every member is
// checked, and a file that fails a check is damaged as a whole.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/Notifications.h"

namespace engine {

class NotificationFile {
  public:
    // Bounds of a list worth keeping: the game schedules one notification at a time.
    static constexpr size_t kMaxEntries = 64;
    static constexpr size_t kMaxTextBytes = 1024;
    static constexpr size_t kMaxFileBytes = 256 * 1024;
    // The times in the file, universal.
    static constexpr std::string_view kTimeFormat = "yyyy-MM-dd HH:mm:ss";

    struct ReadResult {
        enum class Status { Missing, Read, Unreadable, Damaged };
        Status status = Status::Missing;
        std::vector<ScheduledNotification> entries;
        // Why the file is unreadable or damaged.
        std::string problem;
    };

    static ReadResult Read(const std::filesystem::path& path);
    // The list as the file's text.
    static std::string Text(const std::vector<ScheduledNotification>& entries);
    // The entries of the text; none with the reason in problem when it is damaged.
    static std::optional<std::vector<ScheduledNotification>> Parse(const std::string& text,
                                                                   std::string& problem);
    // Replaces the file; false with the reason in error.
    static bool Write(const std::filesystem::path& path, const std::vector<ScheduledNotification>& entries,
                      std::string& error);
    // Renames the file to "<name>.corrupt-<UTC time>[-n]", never over an earlier one; none with the
    // reason in error when it cannot be moved.
    static std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& path,
                                                          std::string& error);
};

}  // namespace engine
