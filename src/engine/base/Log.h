#pragma once
// Engine log: information, warning and error lines to stderr and, once opened, a log file.
// Tests read the lines back through the in-memory sink.

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

namespace engine::log {

enum class Level { Info, Warning, Error };

struct Line {
    Level level;
    std::string text;
};

void Write(Level level, std::string_view text);

template <class... Args>
void Info(fmt::format_string<Args...> f, Args&&... args) {
    Write(Level::Info, fmt::format(f, std::forward<Args>(args)...));
}
template <class... Args>
void Warning(fmt::format_string<Args...> f, Args&&... args) {
    Write(Level::Warning, fmt::format(f, std::forward<Args>(args)...));
}
template <class... Args>
void Error(fmt::format_string<Args...> f, Args&&... args) {
    Write(Level::Error, fmt::format(f, std::forward<Args>(args)...));
}

// Also write to this file (appending). An empty path closes the file sink. While the file is open,
// stderr carries errors only.
void OpenFile(const std::string& path);
// Lowest level written to stderr (warnings by default; errors at least while a log file is open).
// The in-memory sink keeps everything.
void SetConsoleLevel(Level level);

// The in-memory sink: every line since the last Clear, for tests.
const std::vector<Line>& Captured();
void ClearCaptured();
// True when a captured line of this level contains the text.
bool Contains(Level level, std::string_view text);

}  // namespace engine::log
