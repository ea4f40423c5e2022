// The log file: when lines reach the disk, and a path that is not a regular file.

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "engine/base/Log.h"
#include "engine/platform/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

std::string LogText(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class LogFile : public ::testing::Test {
  protected:
    void SetUp() override { engine::log::ClearCaptured(); }
    void TearDown() override { engine::log::OpenFile(""); }

    TempFolder folder;
    fs::path path = folder.Path() / "hospital.log";
};

// A run that is killed keeps what it logged up to a second before; a warning or an error is on
// disk as soon as it is logged.
TEST_F(LogFile, WarningsReachTheDiskAtOnceAndInfoLinesWithinASecond) {
    const auto opened = std::chrono::steady_clock::now();
    engine::log::OpenFile(path.string());
    engine::log::Info("first info line");
    const bool infoOnDisk = LogText(path).find("first info line") != std::string::npos;
    if (std::chrono::steady_clock::now() - opened < 500ms) {
        EXPECT_FALSE(infoOnDisk) << "every info line is written through to the disk";
    }

    engine::log::Warning("the warning");
    const std::string afterWarning = LogText(path);
    EXPECT_NE(afterWarning.find("first info line"), std::string::npos);
    EXPECT_NE(afterWarning.find("[warning] the warning"), std::string::npos);

    engine::log::Info("second info line");
    const auto written = std::chrono::steady_clock::now();
    while (LogText(path).find("second info line") == std::string::npos &&
           std::chrono::steady_clock::now() - written < 3s)
        std::this_thread::sleep_for(20ms);
    EXPECT_NE(LogText(path).find("second info line"), std::string::npos)
        << "an info line never reached the disk";
}

TEST_F(LogFile, AFifoInPlaceOfTheLogIsRefusedAndTheRunGoesOn) {
    ASSERT_EQ(mkfifo(path.c_str(), 0644), 0);
    engine::log::OpenFile(path.string());
    EXPECT_TRUE(engine::log::Contains(engine::log::Level::Error, "is a FIFO"));
    engine::log::Warning("after the refusal");
    EXPECT_TRUE(engine::log::Contains(engine::log::Level::Warning, "after the refusal"));
    EXPECT_EQ(fs::status(path).type(), fs::file_type::fifo);
}

}  // namespace
