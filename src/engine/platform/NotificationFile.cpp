/*
 * Turns the pending list into JSON text and back, and moves that text to and from disk. Read
 * checks the file's size, loads it and hands the text to Parse, which refuses the whole list at
 * the first bad entry. Write puts the result of Text in a temporary file beside the target and
 * renames it over. Text and the entry readers have to agree on member names and time format, or a
 * written list comes back as damaged.
 */
#include "engine/platform/NotificationFile.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <limits>
#include <set>

#include <nlohmann/json.hpp>

#include "engine/base/RegularFile.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::ordered_json;

constexpr std::string_view kListMember = "notifications";

fs::path NotificationPathWithSuffix(const fs::path& path, std::string_view suffix) {
    fs::path result = path;
    result += std::string(suffix);
    return result;
}

// A whole number that fits an int32_t, within [low, high].
bool ReadInt32(const Json& object, const char* name, int32_t low, int32_t high, int32_t& out) {
    // A number written as 5.0 is refused although it is whole, since the parser stores it as
    // floating point.
    const auto it = object.find(name);
    if (it == object.end() || !it->is_number_integer()) return false;
    // The parser stores non-negative numbers as unsigned, so 3000000000 is compared as uint64_t
    // here before the cast could wrap it; -5 takes the other branch.
    if (it->is_number_unsigned()) {
        const uint64_t value = it->get<uint64_t>();
        if (value > static_cast<uint64_t>(high)) return false;
        out = static_cast<int32_t>(value);
    } else {
        const int64_t value = it->get<int64_t>();
        if (value < low || value > high) return false;
        out = static_cast<int32_t>(value);
    }
    // The unsigned branch has not tested low yet.
    return out >= low;
}

bool ReadText(const Json& object, const char* name, std::string& out) {
    const auto it = object.find(name);
    if (it == object.end() || !it->is_string()) return false;
    out = it->get<std::string>();
    // The texts are shown and logged: a line break or another control character has no place in them.
    const bool plain = std::none_of(out.begin(), out.end(),
                                    [](char c) { return static_cast<unsigned char>(c) < 0x20 || c == 0x7f; });
    // The limit counts bytes, not characters, and out is already overwritten when the text is
    // refused.
    return plain && out.size() <= NotificationFile::kMaxTextBytes;
}

bool ReadTime(const Json& object, const char* name, DateTime& out) {
    const auto it = object.find(name);
    if (it == object.end() || !it->is_string()) return false;
    const auto time = DateTime::TryParseExact(it->get_ref<const std::string&>(),
                                              NotificationFile::kTimeFormat, DateTimeKind::Utc);
    // out keeps its old value when the text does not match the format.
    if (!time) return false;
    out = *time;
    return true;
}

// The entry at position `index`, or the reason it is refused.
std::optional<ScheduledNotification> ReadEntry(const Json& item, size_t index, std::string& problem) {
    const auto refuse = [&](std::string_view why) {
        problem = fmt::format("entry {} {}", index, why);
        return std::nullopt;
    };
    if (!item.is_object()) return refuse("is not an object");
    ScheduledNotification n;
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    if (!ReadInt32(item, "id", std::numeric_limits<int32_t>::min(), kMax, n.id))
        return refuse("has no valid id");
    if (!ReadInt32(item, "delaySeconds", 0, kMax, n.delaySeconds)) return refuse("has no valid delay");
    if (!ReadText(item, "title", n.title) || !ReadText(item, "content", n.content) ||
        !ReadText(item, "ticker", n.ticker))
        return refuse("has a missing, overlong or unprintable text");
    if (!ReadTime(item, "scheduledAt", n.scheduledAt) || !ReadTime(item, "fireTime", n.fireTime))
        return refuse("has no valid times");
    // Both times are written without fractions. The delay is in whole seconds, so each loses the
    // same fraction: scheduled at 10:00:00.7 with a delay of 90 gives 10:00:00 and 10:01:30, still
    // 90 apart.
    if (n.fireTime - n.scheduledAt != TimeSpan::FromSeconds(n.delaySeconds))
        return refuse("fires at another time than its delay says");
    return n;
}

}  // namespace

std::string NotificationFile::Text(const std::vector<ScheduledNotification>& entries) {
    Json list = Json::array();
    for (const ScheduledNotification& n : entries)
        list.push_back({{"id", n.id},
                        {"delaySeconds", n.delaySeconds},
                        {"title", n.title},
                        {"content", n.content},
                        {"ticker", n.ticker},
                        {"scheduledAt", n.scheduledAt.ToString(kTimeFormat)},
                        {"fireTime", n.fireTime.ToString(kTimeFormat)}});
    Json file = Json::object();
    file[std::string(kListMember)] = std::move(list);
    // Texts that are not UTF-8 are written with replacement characters rather than lost.
    return file.dump(1, ' ', false, Json::error_handler_t::replace) + "\n";
}

std::optional<std::vector<ScheduledNotification>> NotificationFile::Parse(const std::string& text,
                                                                          std::string& problem) {
    // With exceptions off, bad JSON comes back as a discarded value.
    const Json file = Json::parse(text, nullptr, false);
    if (file.is_discarded()) {
        problem = "it is not JSON";
        return std::nullopt;
    }
    // A file that is no object gives end(), and the first test below stops before list is
    // dereferenced.
    const auto list = file.is_object() ? file.find(kListMember) : file.end();
    if (!file.is_object() || list == file.end() || !list->is_array()) {
        problem = "it holds no list of notifications";
        return std::nullopt;
    }
    if (list->size() > kMaxEntries) {
        problem = fmt::format("it holds {} notifications, more than {}", list->size(), kMaxEntries);
        return std::nullopt;
    }
    std::vector<ScheduledNotification> entries;
    std::set<int32_t> ids;
    for (size_t i = 0; i < list->size(); ++i) {
        std::optional<ScheduledNotification> n = ReadEntry((*list)[i], i, problem);
        if (!n) return std::nullopt;
        // insert reports false for an id already seen. Ids must be unique because Notifications
        // finds, replaces and cancels entries by id.
        if (!ids.insert(n->id).second) {
            problem = fmt::format("entry {} repeats the id {}", i, n->id);
            return std::nullopt;
        }
        entries.push_back(std::move(*n));
    }
    return entries;
}

NotificationFile::ReadResult NotificationFile::Read(const fs::path& path) {
    ReadResult result;
    const auto fail = [&](ReadResult::Status status, std::string problem) {
        result.status = status;
        result.problem = std::move(problem);
        return result;
    };
    std::string error;
    const FileHandle file = RegularFile::OpenForReading(path, error);
    if (!file) {
        // An empty error text without a handle is taken as a missing file, not a failure: result
        // still has its default status, Missing.
        if (error.empty()) return result;  // none yet
        return fail(ReadResult::Status::Unreadable, error);
    }
    struct stat info {};
    // The size comes from the open handle, so it belongs to the file that is read even if the path
    // is replaced meanwhile.
    if (::fstat(file.get(), &info) != 0) return fail(ReadResult::Status::Unreadable, std::strerror(errno));
    // Tested before the buffer is allocated, so a huge file costs no memory.
    if (info.st_size < 0 || static_cast<uint64_t>(info.st_size) > kMaxFileBytes)
        return fail(ReadResult::Status::Damaged, "it is larger than a list of notifications can be");
    std::string text(static_cast<size_t>(info.st_size), '\0');
    size_t done = 0;
    while (done < text.size()) {
        // read may deliver less than asked, so each round continues at done.
        const ssize_t got = ::read(file.get(), text.data() + done, text.size() - done);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) return fail(ReadResult::Status::Unreadable, std::strerror(errno));
        // The file became shorter after fstat; the resize below drops the unfilled zero bytes.
        if (got == 0) break;
        done += static_cast<size_t>(got);
    }
    text.resize(done);
    std::string problem;
    std::optional<std::vector<ScheduledNotification>> entries = Parse(text, problem);
    if (!entries) return fail(ReadResult::Status::Damaged, problem);
    result.status = ReadResult::Status::Read;
    result.entries = std::move(*entries);
    return result;
}

bool NotificationFile::Write(const fs::path& path, const std::vector<ScheduledNotification>& entries,
                             std::string& error) {
    // The process id keeps two running games from sharing a temporary file, and staying in the
    // target's folder lets the rename replace the target in one step.
    const fs::path temporary = NotificationPathWithSuffix(path, ".tmp-" + std::to_string(::getpid()));
    std::error_code ec;
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
    // A file left by an earlier run of the same id is replaced; whatever stands there is not opened.
    fs::remove(temporary, ec);
    {
        const FileHandle out = RegularFile::OpenForAppend(temporary, error);
        if (!out) return false;
        // On disk before the rename: a power loss leaves the old list or the new one.
        if (!RegularFile::WriteAll(out.get(), Text(entries)) || ::fsync(out.get()) != 0) {
            // Read before the remove, which may change errno.
            error = std::strerror(errno);
            fs::remove(temporary, ec);
            return false;
        }
    }
    // On success rename clears ec, so an error left by the calls above is not taken for its own.
    fs::rename(temporary, path, ec);
    if (ec) {
        error = ec.message();
        fs::remove(temporary, ec);
        return false;
    }
    return true;
}

std::optional<fs::path> NotificationFile::MoveAside(const fs::path& path, std::string& error) {
    // One reading of the clock serves both parts, so date and time cannot fall on different sides
    // of midnight.
    const DateTime now = DateTime::UtcNow();
    const std::string base = ".corrupt-" + now.ToString("yyyyMMdd") + "T" + now.ToString("HHmmss") + "Z";
    fs::path target = NotificationPathWithSuffix(path, base);
    std::error_code ec;
    // A rename would silently replace an existing file, so a free name is found first: base, then
    // base-1, base-2. symlink_status does not follow links, so a dangling link counts as taken.
    for (int n = 1; fs::exists(fs::symlink_status(target, ec)); ++n)
        target = NotificationPathWithSuffix(path, base + "-" + std::to_string(n));
    fs::rename(path, target, ec);
    if (ec) {
        error = ec.message();
        return std::nullopt;
    }
    return target;
}

}  // namespace engine
