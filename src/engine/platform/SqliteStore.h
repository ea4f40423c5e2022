#pragma once
// The save store on disk: one SQLite table (key, typed value) in WAL mode. All values but the
// archive keys' are read at open; writes are buffered and each Flush writes them in one
// transaction, so a crash leaves either the state before the flush or the state after it. A flush
// does not wait for the disk (synchronous=NORMAL); the -wal file stays beside the store across runs
// and is part of it, but what it holds is folded into the store file every few flushes, when it
// grows and at close, so a save never sits for long in a log alone (a log whose header is damaged
// is dropped whole).

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/platform/MemoryStore.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// Owning SQLite handles.
namespace sqlite {
struct CloseDb {
    void operator()(sqlite3* db) const;
};
struct FinalizeStatement {
    void operator()(sqlite3_stmt* statement) const;
};
using Db = std::unique_ptr<sqlite3, CloseDb>;
using Statement = std::unique_ptr<sqlite3_stmt, FinalizeStatement>;
}  // namespace sqlite

class SqliteStore final : public KeyValueStore {
  public:
    // A flush in this many folds the log into the store file.
    static constexpr int kFlushesPerCheckpoint = 8;
    // A log past this many pages is folded in at the next commit.
    static constexpr int kLogPagesPerCheckpoint = 256;

    // Opens the store file, creating it and its folder when missing. A file that is damaged or not a
    // store, and a log left without its store file (missing or empty), is logged, moved aside as
    // "<name>.corrupt-<UTC time>" (its -wal and -shm files first) and a new store is started in its
    // place. Null when the file cannot be opened at all, or when it or
    // one of its companion files is not a regular file (logged, and the reason in whyNot).
    static std::unique_ptr<SqliteStore> Open(const std::filesystem::path& path,
                                             std::string* whyNot = nullptr);

    SqliteStore(const SqliteStore&) = delete;
    SqliteStore& operator=(const SqliteStore&) = delete;
    // Flushes what is still buffered and folds the log into the store file.
    ~SqliteStore() override;

    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const override;
    int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const override;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const override;
    std::optional<StoreValue> GetValue(std::string_view key) const override;

    void SetString(std::string_view key, std::string_view value) override;
    void SetInt(std::string_view key, int32_t value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetValue(std::string_view key, StoreValue value) override;

    bool HasKey(std::string_view key) const override;
    std::vector<std::string> KeysWithPrefix(std::string_view prefix) const override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;

    bool Flush() override;

    const std::filesystem::path& Path() const { return path_; }
    // Why the last flush failed; empty when it succeeded. Only the first failed flush is logged.
    const std::string& FlushError() const { return flushError_; }
    // Where the files found at open were moved to before this new store was started (a damaged
    // store, or a log without its store file); none when the store was opened as found.
    const std::optional<std::filesystem::path>& KeptAside() const { return keptAside_; }

  private:
    struct Attempt;

    SqliteStore(std::filesystem::path path, sqlite::Db db, sqlite::Statement upsert, sqlite::Statement erase,
                MemoryStore values);
    static Attempt TryOpen(const std::filesystem::path& path);

    void Change(std::string_view key, std::optional<StoreValue> value);
    bool WriteChanges();
    bool Exec(const char* sql);
    void NoteFlush(std::string error);
    void Checkpoint();
    bool IsArchived(std::string_view key) const;
    std::optional<StoreValue> FileValue(std::string_view key) const;
    void ReleaseArchived();

    std::filesystem::path path_;
    sqlite::Db db_;
    sqlite::Statement upsert_;
    sqlite::Statement erase_;
    // What reads see: the stored values with the buffered changes applied.
    MemoryStore values_;
    // Changes since the last flush; none means the key is deleted.
    std::map<std::string, std::optional<StoreValue>, std::less<>> pending_;
    // Archive keys whose values are in the file only (see kArchiveKeyPrefix).
    std::set<std::string, std::less<>> archived_;
    // DeleteAll since the last flush: the table is emptied before the pending changes are written.
    bool clearPending_ = false;

    int flushesSinceCheckpoint_ = 0;
    bool checkpointFailed_ = false;
    std::string flushError_;
    std::optional<std::filesystem::path> keptAside_;
};

}  // namespace engine
