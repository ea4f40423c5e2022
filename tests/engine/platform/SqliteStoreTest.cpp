// The file store: what reaches the disk and when, damaged files, and a writer killed mid-flush.

#include "engine/platform/SqliteStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <functional>
#include <limits>
#include <random>
#include <sstream>
#include <thread>

#include "engine/base/Log.h"
#include "engine/platform/TempFolder.h"

namespace {

namespace fs = std::filesystem;
using engine::SqliteStore;
using engine::StoreValue;
using namespace std::string_literals;

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteFile(const fs::path& path, std::string_view bytes, std::streamoff at = 0) {
    std::fstream out(path, std::ios::binary | std::ios::in | std::ios::out);
    if (!out) out.open(path, std::ios::binary | std::ios::out);
    out.seekp(at);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

std::vector<fs::path> FilesWith(const fs::path& folder, std::string_view part) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(folder))
        if (entry.path().filename().string().find(part) != std::string::npos) found.push_back(entry.path());
    std::sort(found.begin(), found.end());
    return found;
}

void Put(engine::KeyValueStore& store, const std::string& key, const StoreValue& value) {
    if (const auto* text = std::get_if<std::string>(&value)) {
        store.SetString(key, *text);
    } else if (const auto* number = std::get_if<int32_t>(&value)) {
        store.SetInt(key, *number);
    } else if (const auto* real = std::get_if<float>(&value)) {
        store.SetFloat(key, *real);
    } else {
        store.SetValue(key, value);
    }
}

// The key holds exactly this value: its own getter returns it, the other two their defaults.
void ExpectHolds(const engine::KeyValueStore& store, const std::string& key, const StoreValue& value) {
    SCOPED_TRACE(key);
    EXPECT_TRUE(store.HasKey(key));
    const auto* text = std::get_if<std::string>(&value);
    EXPECT_EQ(store.GetString(key, "none"), text ? *text : "none");
    const auto* number = std::get_if<int32_t>(&value);
    EXPECT_EQ(store.GetInt(key, 7), number ? *number : 7);
    const auto* real = std::get_if<float>(&value);
    const float read = store.GetFloat(key, 7.0f);
    if (real && std::isnan(*real)) {
        EXPECT_TRUE(std::isnan(read));
    } else {
        EXPECT_EQ(read, real ? *real : 7.0f);
        EXPECT_EQ(store.GetValue(key), value);
    }
}

class SqliteStoreTest : public ::testing::Test {
  protected:
    void SetUp() override { engine::log::ClearCaptured(); }

    std::unique_ptr<SqliteStore> Open() {
        auto store = SqliteStore::Open(path);
        EXPECT_NE(store, nullptr);
        return store;
    }

    TempFolder folder;
    fs::path path = folder.Path() / "hospital" / "save.db";
};

TEST_F(SqliteStoreTest, ValuesComeBackAfterReopeningWithTheirTypes) {
    const std::vector<std::pair<std::string, StoreValue>> values = {
        {"PlayerData", R"({"playerId":"---","gold":2000,"name":"病院 Ärztin"})"s},
        {"with nul", "a\0b"s},
        {"empty", ""s},
        {"large", std::string(300'000, 'x')},
        {"int min", std::numeric_limits<int32_t>::min()},
        {"int max", std::numeric_limits<int32_t>::max()},
        {"whole float", 1.0f},
        {"fraction", -0.1f},
        {"float max", std::numeric_limits<float>::max()},
        {"nan", std::numeric_limits<float>::quiet_NaN()},
        {"beyond 32 bits", int64_t{1} << 40},
        {"bytes", engine::StoreBlob{{0x00, 0x7b, 0xff}}},
        {"archive/copy", "kept aside"s},
    };
    {
        auto store = Open();
        for (const auto& [key, value] : values)
            Put(*store, key, value);
        EXPECT_TRUE(store->Flush());
    }
    auto store = Open();
    for (const auto& [key, value] : values)
        ExpectHolds(*store, key, value);
    EXPECT_TRUE(engine::log::Captured().empty()) << engine::log::Captured().front().text;
}

// Values another program (or a damaged file) left: each is a value of its own kind, never taken
// for a missing key that the game could overwrite unseen.
TEST_F(SqliteStoreTest, ValuesTheGameNeverWritesAreKeptAsValues) {
    Open().reset();
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(
                  other, "INSERT INTO kv VALUES ('wide', 1099511627776), ('bytes', x'7b00'), ('null', NULL)",
                  nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(other);

    auto store = Open();
    EXPECT_EQ(store->GetValue("wide"), StoreValue(int64_t{1} << 40));
    EXPECT_EQ(store->GetValue("bytes"), StoreValue(engine::StoreBlob{{0x7b, 0x00}}));
    const auto null = store->GetValue("null");
    ASSERT_TRUE(null && std::holds_alternative<float>(*null));
    EXPECT_TRUE(std::isnan(std::get<float>(*null)));
    EXPECT_EQ(store->GetString("bytes", "none"), "none");
    EXPECT_EQ(store->GetValue("missing"), std::nullopt);
    EXPECT_TRUE(engine::log::Captured().empty());
}

// Copies kept for recovery can be large and are rarely read: the store holds their names, and
// reads their values from the file when asked.
TEST_F(SqliteStoreTest, ArchiveValuesStayInTheFileUntilAskedFor) {
    {
        auto store = Open();
        store->SetString("archive/a", "first copy");
        store->SetString("PlayerData", "record");
        EXPECT_TRUE(store->Flush());
    }
    auto store = Open();
    // Changed behind the store's back: what a read returns shows where it comes from.
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "UPDATE kv SET value = value || ' (file)'", nullptr, nullptr, nullptr),
              SQLITE_OK);
    sqlite3_close(other);
    EXPECT_EQ(store->GetString("PlayerData"), "record") << "an ordinary key is read at open";
    EXPECT_EQ(store->GetString("archive/a"), "first copy (file)") << "an archive value is read when asked";
    EXPECT_TRUE(store->HasKey("archive/a"));

    store->SetString("archive/b", "second copy");
    EXPECT_EQ(store->GetString("archive/b"), "second copy") << "a buffered copy reads at once";
    EXPECT_EQ(store->KeysWithPrefix("archive/"), (std::vector<std::string>{"archive/a", "archive/b"}));
    EXPECT_TRUE(store->Flush());
    store->DeleteKey("archive/a");
    EXPECT_FALSE(store->HasKey("archive/a"));
    EXPECT_TRUE(store->Flush());
    store.reset();
    store = Open();
    EXPECT_EQ(store->KeysWithPrefix("archive/"), std::vector<std::string>{"archive/b"});
    EXPECT_EQ(store->GetString("archive/b"), "second copy");
}

TEST_F(SqliteStoreTest, ChangesReachTheFileOnFlushOrWhenTheStoreCloses) {
    auto writer = Open();
    writer->SetString("NotificationTime", "2024-01-31 23:59:59");
    EXPECT_FALSE(Open()->HasKey("NotificationTime")) << "an unflushed write is already on disk";
    EXPECT_TRUE(writer->Flush());
    EXPECT_EQ(Open()->GetString("NotificationTime"), "2024-01-31 23:59:59");

    writer->SetInt("FirstNotification", 999);
    writer.reset();
    EXPECT_EQ(Open()->GetInt("FirstNotification"), 999);
}

TEST_F(SqliteStoreTest, TheLogStaysBesideTheStoreAndIsFoldedInOnceItHasGrown) {
    const fs::path wal = fs::path(path) += "-wal";
    {
        auto store = Open();
        store->SetString("PlayerData", "first");
        ASSERT_TRUE(store->Flush());
    }
    EXPECT_TRUE(fs::exists(wal)) << "the log was folded in and removed on close";
    EXPECT_EQ(Open()->GetString("PlayerData"), "first");

    // 12.5 MB of saves: the log is folded into the file as it grows and then reused.
    std::string record(64 * 1024, 'x');
    {
        auto store = Open();
        for (int i = 0; i < 200; ++i) {
            record.front() = static_cast<char>('a' + i % 26);
            store->SetString("PlayerData", record);
            ASSERT_TRUE(store->Flush());
        }
    }
    EXPECT_LT(fs::file_size(wal), 8u << 20) << "the log grows without bound";
    EXPECT_TRUE(Open()->GetString("PlayerData") == record);
    EXPECT_TRUE(engine::log::Captured().empty()) << engine::log::Captured().front().text;
}

// SQLite drops a log whose header is damaged, whole and without a word: a save that only the log
// holds is lost. The store folds the log into its file often enough that this costs a few saves.
TEST_F(SqliteStoreTest, ADamagedLogLosesNoMoreThanTheLastFewSaves) {
    const fs::path copy = folder.Path() / "copy" / "save.db";
    fs::create_directories(copy.parent_path());
    auto store = Open();
    int32_t worstLag = 0;
    for (int32_t save = 1; save <= 3 * SqliteStore::kFlushesPerCheckpoint; ++save) {
        SCOPED_TRACE(testing::Message() << "save " << save);
        store->SetInt("generation", save);
        store->SetString("PlayerData", std::string(2000, static_cast<char>('a' + save % 26)));
        ASSERT_TRUE(store->Flush());

        // The files as a killed run leaves them, with the log's header damaged.
        fs::remove(fs::path(copy) += "-shm");
        fs::copy_file(path, copy, fs::copy_options::overwrite_existing);
        fs::copy_file(fs::path(path) += "-wal", fs::path(copy) += "-wal",
                      fs::copy_options::overwrite_existing);
        WriteFile(fs::path(copy) += "-wal", std::string(32, '\0'));
        auto reopened = SqliteStore::Open(copy);
        ASSERT_NE(reopened, nullptr);
        worstLag = std::max(worstLag, save - reopened->GetInt("generation"));
    }
    EXPECT_LT(worstLag, SqliteStore::kFlushesPerCheckpoint) << "saves sat in the log alone for too long";

    store.reset();
    fs::remove(fs::path(path) += "-wal");
    fs::remove(fs::path(path) += "-shm");
    EXPECT_EQ(Open()->GetInt("generation"), 3 * SqliteStore::kFlushesPerCheckpoint)
        << "the store file alone does not hold the last save after a clean close";
}

TEST_F(SqliteStoreTest, DeletesReachTheFile) {
    {
        auto store = Open();
        store->SetInt("a", 1);
        store->SetInt("b", 2);
        store->SetInt("c", 3);
        ASSERT_TRUE(store->Flush());
        store->DeleteKey("a");
        store->SetInt("b", 20);
        ASSERT_TRUE(store->Flush());
    }
    {
        auto store = Open();
        EXPECT_FALSE(store->HasKey("a"));
        EXPECT_EQ(store->GetInt("b"), 20);
        EXPECT_EQ(store->GetInt("c"), 3);
        store->SetInt("b", 200);
        store->DeleteAll();
        store->SetInt("d", 4);
        ASSERT_TRUE(store->Flush());
    }
    auto store = Open();
    for (const char* gone : {"a", "b", "c"})
        EXPECT_FALSE(store->HasKey(gone)) << gone;
    EXPECT_EQ(store->GetInt("d"), 4);
}

TEST_F(SqliteStoreTest, AFailedFlushKeepsItsChangesForTheNextOne) {
    auto store = Open();
    store->SetString("PlayerData", "{}");

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    EXPECT_FALSE(store->Flush());
    EXPECT_TRUE(engine::log::Contains(engine::log::Level::Error, path.string()));
    EXPECT_FALSE(store->FlushError().empty());
    EXPECT_EQ(store->GetString("PlayerData"), "{}");

    // A run that keeps failing to save says so once, not at every save.
    engine::log::ClearCaptured();
    store->SetInt("gold", 2000);
    EXPECT_FALSE(store->Flush());
    EXPECT_FALSE(engine::log::Contains(engine::log::Level::Error, path.string()))
        << "the failure was logged again";
    EXPECT_FALSE(store->FlushError().empty());
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    EXPECT_TRUE(store->Flush());
    EXPECT_EQ(store->FlushError(), "");
    EXPECT_EQ(Open()->GetString("PlayerData"), "{}");
    EXPECT_EQ(Open()->GetInt("gold"), 2000);

    // Once flushes wrote again, a new run of failures is said again, once.
    ASSERT_EQ(sqlite3_open(path.c_str(), &other), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    engine::log::ClearCaptured();
    store->SetInt("gold", 3000);
    EXPECT_FALSE(store->Flush());
    store->SetInt("gold", 4000);
    EXPECT_FALSE(store->Flush());
    const auto& lines = engine::log::Captured();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const engine::log::Line& line) {
                                return line.level == engine::log::Level::Error &&
                                       line.text.find("flush failed") != std::string::npos;
                            }),
              1)
        << "the second run of failures was silent or logged at every flush";
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
}

// Each case leaves a file at the store's path that must not be used, and must not be lost.
TEST_F(SqliteStoreTest, ADamagedFileIsMovedAsideAndANewStoreStarts) {
    const fs::path scratch = folder.Path() / "scratch.db";
    const auto makeStore = [&](int rows) {
        fs::remove(scratch);
        auto store = SqliteStore::Open(scratch);
        for (int i = 0; i < rows; ++i)
            store->SetString("key" + std::to_string(i), std::string(1000, 'a' + i % 26));
        store->Flush();
        store.reset();
        // The store leaves its last writes in its -wal file; the copy below takes the file alone.
        sqlite3* db = nullptr;
        sqlite3_open(scratch.c_str(), &db);
        sqlite3_exec(db, "PRAGMA wal_checkpoint(TRUNCATE)", nullptr, nullptr, nullptr);
        sqlite3_close(db);
    };
    struct Case {
        const char* name;
        std::function<void()> damage;
    };
    const Case cases[] = {
        {"not a database",
         [&] {
             WriteFile(path, R"({"playerId":"---"})");
             WriteFile(fs::path(path) += "-wal", "leftover");
         }},
        {"damaged pages",
         [&] {
             makeStore(200);
             fs::copy_file(scratch, path);
             WriteFile(path, std::string(4096, '\xAB'), 3 * 4096);
         }},
        {"another program's database",
         [&] {
             sqlite3* db = nullptr;
             sqlite3_open(path.c_str(), &db);
             sqlite3_exec(db, "CREATE TABLE kv (id INTEGER, name TEXT)", nullptr, nullptr, nullptr);
             sqlite3_close(db);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(path.parent_path());
        fs::create_directories(path.parent_path());
        engine::log::ClearCaptured();
        c.damage();
        const std::string original = ReadFile(path);

        auto store = SqliteStore::Open(path);
        ASSERT_NE(store, nullptr);
        EXPECT_TRUE(engine::log::Contains(engine::log::Level::Error, path.string()));
        EXPECT_FALSE(store->HasKey("key0"));

        const auto moved = FilesWith(path.parent_path(), ".corrupt-");
        ASSERT_FALSE(moved.empty());
        EXPECT_TRUE(ReadFile(moved.front()) == original) << "the damaged file was changed";
        if (c.name == std::string_view("not a database")) {
            const fs::path wal = fs::path(moved.front()) += "-wal";
            EXPECT_EQ(ReadFile(wal), "leftover") << "the -wal file did not move with its database";
        }

        store->SetInt("gold", 2000);
        ASSERT_TRUE(store->Flush());
        store.reset();
        EXPECT_EQ(Open()->GetInt("gold"), 2000);
    }
}

// SQLite takes a log beside an empty or missing store file for a stale one and deletes it, with
// every save it holds. The pair is kept aside, said so, and a new store starts beside it.
TEST_F(SqliteStoreTest, ALogLeftWithoutItsStoreFileIsKeptAside) {
    // A log holding saves the file does not, as a killed run leaves it.
    const fs::path live = folder.Path() / "live" / "save.db";
    auto running = SqliteStore::Open(live);
    running->SetString("PlayerData", std::string(3000, 'p'));
    ASSERT_TRUE(running->Flush());
    const std::string log = ReadFile(fs::path(live) += "-wal");
    ASSERT_GT(log.size(), 3000u);

    struct Case {
        const char* what;
        bool storeFile;  // an empty file, or none
        bool withLog;    // the log above, or an empty one
        bool keptAside;
    };
    const Case cases[] = {
        {"an empty file beside the log", true, true, true},
        {"no file beside the log", false, true, true},
        {"an empty file beside an empty log", true, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove_all(path.parent_path());
        fs::create_directories(path.parent_path());
        engine::log::ClearCaptured();
        if (c.storeFile) WriteFile(path, "");
        WriteFile(fs::path(path) += "-wal", c.withLog ? log : "");

        auto store = SqliteStore::Open(path);
        ASSERT_NE(store, nullptr);
        const auto moved = FilesWith(path.parent_path(), ".corrupt-");
        if (!c.keptAside) {
            EXPECT_TRUE(moved.empty());
            EXPECT_FALSE(store->KeptAside());
            EXPECT_TRUE(engine::log::Captured().empty());
            continue;
        }
        ASSERT_TRUE(store->KeptAside());
        EXPECT_TRUE(engine::log::Contains(engine::log::Level::Error, "beside a log of"));
        EXPECT_TRUE(engine::log::Contains(engine::log::Level::Error, store->KeptAside()->string()));
        EXPECT_TRUE(ReadFile(fs::path(*store->KeptAside()) += "-wal") == log) << "the log was not kept whole";
        EXPECT_EQ(fs::exists(*store->KeptAside()), c.storeFile);

        store->SetInt("gold", 2000);
        ASSERT_TRUE(store->Flush());
        store.reset();
        auto reopened = Open();
        EXPECT_EQ(reopened->GetInt("gold"), 2000);
        EXPECT_FALSE(reopened->KeptAside()) << "the new store is opened as found";
    }
}

TEST_F(SqliteStoreTest, ASecondDamagedFileDoesNotReplaceTheFirst) {
    fs::create_directories(path.parent_path());
    WriteFile(path, "first");
    ASSERT_NE(SqliteStore::Open(path), nullptr);
    fs::remove(path);
    WriteFile(path, "second");
    ASSERT_NE(SqliteStore::Open(path), nullptr);

    const auto moved = FilesWith(path.parent_path(), ".corrupt-");
    ASSERT_EQ(moved.size(), 2u);
    std::vector<std::string> contents{ReadFile(moved[0]), ReadFile(moved[1])};
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"first", "second"}));
}

// The store's log may hold saves the file does not: when the damaged file cannot be moved aside
// together with its log, neither moves, so the log is never left beside a new, empty store (which
// would drop it as the log of an empty file).
TEST_F(SqliteStoreTest, ADamagedFileWhoseLogCannotMoveStaysWithIt) {
    // A name whose moved-aside form just fits the file system's limit, and with "-wal" does not.
    const size_t nameLimit = static_cast<size_t>(pathconf(folder.Path().c_str(), _PC_NAME_MAX));
    const size_t asideSuffix = std::string_view(".corrupt-20261229T000000Z").size();
    const fs::path longPath = folder.Path() / std::string(nameLimit - asideSuffix, 's');
    const fs::path wal = fs::path(longPath) += "-wal";
    WriteFile(longPath, "not a database");
    WriteFile(wal, "its log");

    std::string why;
    EXPECT_EQ(SqliteStore::Open(longPath, &why), nullptr);
    EXPECT_NE(why.find("-wal"), std::string::npos) << why;
    EXPECT_EQ(ReadFile(longPath), "not a database") << "the file moved without its log";
    EXPECT_EQ(ReadFile(wal), "its log");
    EXPECT_TRUE(FilesWith(folder.Path(), ".corrupt-").empty());
}

// Something that is not a regular file where the store or its log should be: SQLite would open a
// FIFO or a device as a database and fail in confusing ways or write to nothing. It is left as it is.
TEST_F(SqliteStoreTest, AFileThatCannotBeOpenedIsLeftAlone) {
    const fs::path wal = fs::path(path) += "-wal";
    struct Case {
        const char* name;
        fs::path at;
        std::function<void(const fs::path&)> make;
        const char* reason;
    };
    const auto makeFifo = [](const fs::path& at) { ASSERT_EQ(mkfifo(at.c_str(), 0644), 0); };
    const Case cases[] = {
        {"a folder", path, [](const fs::path& at) { fs::create_directories(at); }, "folder"},
        {"a FIFO", path, makeFifo, "FIFO"},
        {"a FIFO for the log", wal, makeFifo, "FIFO"},
        {"a link to a device", path, [](const fs::path& at) { fs::create_symlink("/dev/null", at); },
         "character device"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(path.parent_path());
        fs::create_directories(path.parent_path());
        engine::log::ClearCaptured();
        c.make(c.at);
        const fs::file_type type = fs::symlink_status(c.at).type();

        std::string why;
        EXPECT_EQ(SqliteStore::Open(path, &why), nullptr);
        EXPECT_NE(why.find(c.at.string()), std::string::npos) << why;
        EXPECT_NE(why.find(c.reason), std::string::npos) << why;
        EXPECT_TRUE(engine::log::Contains(engine::log::Level::Error, c.at.string()));
        EXPECT_EQ(fs::symlink_status(c.at).type(), type);
        EXPECT_TRUE(FilesWith(path.parent_path(), ".corrupt-").empty());
    }
}

// ---- a writer killed at random moments -------------------------------------------------------

constexpr int kRecords = 3;

std::string RecordKey(int record) {
    return "record" + std::to_string(record);
}

// Large, and different in length and content for every flush and record.
std::string RecordValue(int32_t generation, int record) {
    std::mt19937 bytes(static_cast<uint32_t>(generation * 31 + record));
    const size_t length =
        64 * 1024 + (static_cast<size_t>(generation) * 7919 + record * 104729) % (192 * 1024);
    std::string value = fmt::format("{}:{}:{}|", generation, record, length);
    while (value.size() < length)
        value.push_back(static_cast<char>('a' + bytes() % 26));
    return value;
}

// Flushes all records of one generation at a time and reports each generation once it is flushed.
[[noreturn]] void RunWriter(const fs::path& path, int reportFd) {
    auto store = SqliteStore::Open(path);
    if (!store) _exit(2);
    for (int32_t generation = store->GetInt("generation") + 1;; ++generation) {
        for (int record = 0; record < kRecords; ++record)
            store->SetString(RecordKey(record), RecordValue(generation, record));
        store->SetInt("generation", generation);
        if (!store->Flush()) _exit(3);
        if (write(reportFd, &generation, sizeof generation) != sizeof generation) _exit(4);
    }
}

TEST_F(SqliteStoreTest, AWriterKilledMidFlushLeavesEachFlushWholeOrNotAtAll) {
    std::mt19937 random(20240131);
    int32_t flushed = 0;  // the last generation the writer reported as flushed
    for (int round = 0; round < 8; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        int pipeFds[2];
        ASSERT_EQ(pipe(pipeFds), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(pipeFds[0]);
            RunWriter(path, pipeFds[1]);
        }
        close(pipeFds[1]);

        int32_t report = 0;
        ASSERT_EQ(read(pipeFds[0], &report, sizeof report), static_cast<ssize_t>(sizeof report))
            << "the writer stopped before its first flush";
        flushed = report;
        std::this_thread::sleep_for(
            std::chrono::milliseconds(std::uniform_int_distribution<int>(0, 150)(random)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer ended by itself with " << WEXITSTATUS(status);
        while (read(pipeFds[0], &report, sizeof report) == static_cast<ssize_t>(sizeof report))
            flushed = report;
        close(pipeFds[0]);

        engine::log::ClearCaptured();
        auto store = Open();
        ASSERT_NE(store, nullptr);
        const int32_t generation = store->GetInt("generation");
        EXPECT_GE(generation, flushed) << "a reported flush was lost";
        EXPECT_LE(generation, flushed + 1);
        for (int record = 0; record < kRecords; ++record)
            EXPECT_TRUE(store->GetString(RecordKey(record)) == RecordValue(generation, record))
                << RecordKey(record) << " is not the whole value of generation " << generation;
        EXPECT_TRUE(engine::log::Captured().empty()) << engine::log::Captured().front().text;
        EXPECT_TRUE(FilesWith(path.parent_path(), ".corrupt-").empty());
    }
}

}  // namespace
