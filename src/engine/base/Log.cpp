#include "engine/base/Log.h"

#include <spdlog/sinks/base_sink.h>
#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>
#include <stop_token>
#include <thread>

#include "engine/base/RegularFile.h"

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

// The log file. Lines wait in the stream's buffer: a warning or an error flushes them at once, and
// the flusher below does within a second, so a killed run keeps its recent lines without a write
// for every info line.
class LogFileSink final : public spdlog::sinks::base_sink<std::mutex> {
  public:
    explicit LogFileSink(std::FILE* file) : file_(file) {}
    ~LogFileSink() override { std::fclose(file_); }
    LogFileSink(const LogFileSink&) = delete;
    LogFileSink& operator=(const LogFileSink&) = delete;

  protected:
    void sink_it_(const spdlog::details::log_msg& msg) override {
        spdlog::memory_buf_t formatted;
        formatter_->format(msg, formatted);
        std::fwrite(formatted.data(), 1, formatted.size(), file_);
        unflushed_ = true;
    }
    void flush_() override {
        if (!unflushed_) return;
        std::fflush(file_);
        unflushed_ = false;
    }

  private:
    std::FILE* file_;
    bool unflushed_ = false;
};

constexpr std::chrono::seconds kFlushPeriod{1};

// Flushes the file once a period until it is stopped; the sink's lock keeps it apart from writes.
std::jthread StartFlusher(std::shared_ptr<LogFileSink> sink) {
    return std::jthread([sink = std::move(sink)](std::stop_token stop) {
        std::mutex mutex;
        std::condition_variable_any wake;
        std::unique_lock lock(mutex);
        while (!stop.stop_requested()) {
            wake.wait_for(lock, stop, kFlushPeriod, [] { return false; });
            sink->flush();
        }
    });
}

struct Sinks {
    std::shared_ptr<spdlog::sinks::stderr_color_sink_st> console =
        std::make_shared<spdlog::sinks::stderr_color_sink_st>();
    std::shared_ptr<LogFileSink> file;
    std::unique_ptr<spdlog::logger> logger;
    std::vector<Line> captured;
    // Declared last: it stops before the file it flushes is closed.
    std::jthread flusher;
    Level consoleLevel = Level::Warning;

    Sinks() {
        console->set_pattern("[%l] %v");
        Rebuild();
    }
    // With a log file, the console carries the errors only: the game's own warnings are read in
    // the file, and what a user must act on stands alone on stderr.
    void SetConsole() {
        const Level shown = file && consoleLevel < Level::Error ? Level::Error : consoleLevel;
        console->set_level(ToSpd(shown));
    }
    void Rebuild() {
        SetConsole();
        std::vector<spdlog::sink_ptr> sinks{console};
        if (file) sinks.push_back(file);
        logger = std::make_unique<spdlog::logger>("engine", sinks.begin(), sinks.end());
        logger->set_level(spdlog::level::trace);
        logger->flush_on(spdlog::level::warn);
    }
    void CloseFile() {
        flusher = {};
        file.reset();
    }
};

Sinks& State() {
    static Sinks sinks;
    return sinks;
}

// Null (with the reason) when the path is not a regular file or cannot be opened for appending.
std::shared_ptr<LogFileSink> OpenLogFile(const std::string& path, std::string& error) {
    FileHandle handle = RegularFile::OpenForAppend(path, error);
    if (!handle) return nullptr;
    std::FILE* stream = ::fdopen(handle.get(), "a");
    if (stream == nullptr) {
        error = std::strerror(errno);
        return nullptr;
    }
    handle.release();
    auto sink = std::make_shared<LogFileSink>(stream);
    sink->set_pattern("%Y-%m-%d %H:%M:%S.%e [%l] %v");
    return sink;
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
    s.CloseFile();
    std::string error;
    if (!path.empty()) s.file = OpenLogFile(path, error);
    s.Rebuild();
    if (s.file) {
        s.flusher = StartFlusher(s.file);
    } else if (!path.empty()) {
        Error("cannot open the log file \"{}\": {}; this run logs to the console only", path, error);
    }
}

void SetConsoleLevel(Level level) {
    Sinks& s = State();
    s.consoleLevel = level;
    s.SetConsole();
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
