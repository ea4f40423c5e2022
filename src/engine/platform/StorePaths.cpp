/*
 * Picks the store's folder by trying the sources in a fixed order and taking the first usable one;
 * it builds the path and does not touch the disk.
 */
#include "engine/platform/StorePaths.h"

#include <cstdlib>

namespace engine {
namespace {

std::string_view Env(const char* name) {
    const char* value = std::getenv(name);
    // An unset variable becomes an empty view, since a string_view must not be built from null;
    // IsUsable then rejects it like an empty one.
    return value == nullptr ? std::string_view{} : std::string_view(value);
}

// The base-directory rule ignores relative paths in these variables.
bool IsUsable(std::string_view dir) {
    return !dir.empty() && std::filesystem::path(dir).is_absolute();
}

}  // namespace

std::optional<std::filesystem::path> StorePaths::Folder(const std::filesystem::path& commandLineFolder,
                                                        std::string_view xdgDataHome, std::string_view home) {
    // Taken as given, even when relative. With none given, "data" and "/home/u" lead to
    // "/home/u/.local/share/hospital", because the relative first variable is skipped.
    if (!commandLineFolder.empty()) return commandLineFolder;
    if (IsUsable(xdgDataHome)) return std::filesystem::path(xdgDataHome) / "hospital";
    if (IsUsable(home)) return std::filesystem::path(home) / ".local" / "share" / "hospital";
    return std::nullopt;
}

std::optional<std::filesystem::path> StorePaths::Folder(const std::filesystem::path& commandLineFolder) {
    return Folder(commandLineFolder, Env("XDG_DATA_HOME"), Env("HOME"));
}

}  // namespace engine
