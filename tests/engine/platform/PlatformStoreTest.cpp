// Whether the platform's store keeps this run's progress on disk, and why not when it does not.

#include <gtest/gtest.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include "engine/platform/Platform.h"
#include "engine/platform/SqliteStore.h"
#include "engine/platform/StorePaths.h"
#include "engine/platform/TempFolder.h"
#include "support/EngineFixture.h"

namespace {

namespace fs = std::filesystem;

// Follows the platform's StoreFault text through a run: a reason before a data folder is set, a
// reason naming the path when the store cannot be opened, an empty text while saving works, and a
// reason again after a failed flush. Configure points the process-wide Platform at a temporary
// folder, so whatever should block the store has to be in place before it.
class PlatformStore : public testing_support::EngineTest {
  protected:
    void Configure() {
        engine::PlatformSettings settings;
        settings.dataFolder = folder.Path();
        engine::Platform::Get().Configure(std::move(settings));
    }

    TempFolder folder;
    // Built from folder, which therefore has to stay declared above it.
    fs::path storePath = folder.Path() / engine::StorePaths::kFileName;
};

TEST_F(PlatformStore, AStoreThatCannotBeOpenedLeavesTheRunInMemoryAndSaysWhy) {
    EXPECT_EQ(engine::Platform::Get().StoreFault(), "no data folder");

    ASSERT_EQ(mkfifo(storePath.c_str(), 0644), 0);
    ExpectError("is a FIFO");
    ExpectError("keeps its data in memory only");
    Configure();
    EXPECT_NO_THROW(store()) << "the run did not fall back to a store in memory";
    const std::string fault = engine::Platform::Get().StoreFault();
    EXPECT_NE(fault.find(storePath.string()), std::string::npos) << fault;
    EXPECT_NE(fault.find("is a FIFO"), std::string::npos) << fault;
}

TEST_F(PlatformStore, AFailedFlushIsAFaultUntilAFlushSucceeds) {
    Configure();
    // The lock taken below only matters to a store on disk, so the test stops here if the run fell
    // back to memory.
    ASSERT_NE(dynamic_cast<engine::SqliteStore*>(&engine::Platform::Get().store()), nullptr);
    EXPECT_EQ(engine::Platform::Get().StoreFault(), "");

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(storePath.c_str(), &other), SQLITE_OK);
    // BEGIN IMMEDIATE takes SQLite's write lock at once, so the store's own connection cannot
    // write until the ROLLBACK.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    ExpectError("flush failed");
    engine::Platform::Get().store().SetString("PlayerData", "{}");
    EXPECT_FALSE(engine::Platform::Get().store().Flush());
    EXPECT_NE(engine::Platform::Get().StoreFault().find("the last flush failed"), std::string::npos);
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    EXPECT_TRUE(engine::Platform::Get().store().Flush());
    EXPECT_EQ(engine::Platform::Get().StoreFault(), "");
}

}  // namespace
