#include "engine/base/Log.h"

#include <spdlog/sinks/basic_file_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <memory>

namespace engine::log {
namespace {

spdlog::level::level_enum ToSpd(Level level) {
    switch (level) {
        case Level::Info:
            return spdlog::level::info;
        case Level::Warning:
            return spdlog::level::warn;
        case Level::Error:
            return spdlog::level::err;
    }
    return spdlog::level::info;
}

struct Sinks {
    std::shared_ptr<spdlog::sinks::stderr_color_sink_st> console =
        std::make_shared<spdlog::sinks::stderr_color_sink_st>();
    std::shared_ptr<spdlog::sinks::basic_file_sink_st> file;
    std::unique_ptr<spdlog::logger> logger;
    std::vector<Line> captured;

    Sinks() {
        console->set_pattern("[%l] %v");
        console->set_level(spdlog::level::warn);
        Rebuild();
    }
    void Rebuild() {
        std::vector<spdlog::sink_ptr> sinks{console};
        if (file) sinks.push_back(file);
        logger = std::make_unique<spdlog::logger>("engine", sinks.begin(), sinks.end());
        logger->set_level(spdlog::level::trace);
    }
};

Sinks& State() {
    static Sinks sinks;
    return sinks;
}

}  // namespace

void Write(Level level, std::string_view text) {
    Sinks& s = State();
    // Keep memory bounded in long runs: tests look at recent lines only.
    if (s.captured.size() >= 20000) s.captured.erase(s.captured.begin(), s.captured.begin() + 10000);
    s.captured.push_back({level, std::string(text)});
    s.logger->log(ToSpd(level), "{}", text);
}

void OpenFile(const std::string& path) {
    Sinks& s = State();
    s.file.reset();
    if (!path.empty()) {
        try {
            s.file = std::make_shared<spdlog::sinks::basic_file_sink_st>(path, false);
            s.file->set_pattern("%Y-%m-%d %H:%M:%S.%e [%l] %v");
        } catch (const spdlog::spdlog_ex& e) {
            s.logger->error("cannot open log file {}: {}", path, e.what());
        }
    }
    s.Rebuild();
}

void SetConsoleLevel(Level level) {
    State().console->set_level(ToSpd(level));
}

const std::vector<Line>& Captured() {
    return State().captured;
}

void ClearCaptured() {
    State().captured.clear();
}

bool Contains(Level level, std::string_view text) {
    for (const Line& line : State().captured)
        if (line.level == level && line.text.find(text) != std::string::npos) return true;
    return false;
}

}  // namespace engine::log
