#include "engine/platform/SqliteStore.h"

#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstring>
#include <ctime>
#include <limits>
#include <set>
#include <vector>

#include "engine/base/Log.h"
#include "engine/base/RegularFile.h"

namespace engine {

namespace sqlite {
void CloseDb::operator()(sqlite3* db) const {
    sqlite3_close(db);
}
void FinalizeStatement::operator()(sqlite3_stmt* statement) const {
    sqlite3_finalize(statement);
}
}  // namespace sqlite

namespace {

namespace fs = std::filesystem;

// The value column has no declared type, so SQLite keeps each value's own kind: TEXT, INTEGER, REAL.
constexpr const char* kCreateTable = "CREATE TABLE kv (key TEXT PRIMARY KEY NOT NULL, value)";
constexpr const char* kUpsert = "INSERT OR REPLACE INTO kv (key, value) VALUES (?1, ?2)";
constexpr const char* kErase = "DELETE FROM kv WHERE key = ?1";

// Files SQLite keeps beside the database; they belong to it and move with it.
constexpr const char* kCompanionSuffixes[] = {"-wal", "-shm", "-journal"};

sqlite::Statement Prepare(sqlite3* db, const char* sql, int& rc) {
    sqlite3_stmt* raw = nullptr;
    rc = sqlite3_prepare_v2(db, sql, -1, &raw, nullptr);
    return sqlite::Statement(raw);
}

std::string_view ColumnText(sqlite3_stmt* statement, int column) {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    if (text == nullptr) return {};
    return {text, static_cast<size_t>(sqlite3_column_bytes(statement, column))};
}

// Runs a statement to its end; the first column of the first row goes to firstValue.
int Query(sqlite3* db, const char* sql, std::string* firstValue = nullptr) {
    int rc = SQLITE_OK;
    const sqlite::Statement statement = Prepare(db, sql, rc);
    if (rc != SQLITE_OK) return rc;
    rc = sqlite3_step(statement.get());
    if (rc == SQLITE_ROW && firstValue != nullptr) *firstValue = ColumnText(statement.get(), 0);
    while (rc == SQLITE_ROW)
        rc = sqlite3_step(statement.get());
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

bool IsDamage(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

fs::path WithSuffix(const fs::path& path, std::string_view suffix) {
    fs::path result = path;
    result += std::string(suffix);
    return result;
}

std::string UtcStamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%dT%H%M%SZ", &utc);
    return text;
}

bool AnyExists(const fs::path& path) {
    std::error_code ec;
    if (fs::exists(path, ec)) return true;
    for (const char* suffix : kCompanionSuffixes)
        if (fs::exists(WithSuffix(path, suffix), ec)) return true;
    return false;
}

// Renames the file and its companions to "<name>.corrupt-<UTC time>[-n]". Never overwrites an
// earlier one. The companions go first: a -wal left behind a moved file would be dropped by the new
// store as the log of an empty file, or replayed into it, so either all of them move or, when one
// cannot, the ones moved come back and none does. On failure returns none and says why in error.
std::optional<fs::path> MoveAside(const fs::path& path, std::string& error) {
    const std::string base = ".corrupt-" + UtcStamp();
    fs::path target = WithSuffix(path, base);
    for (int n = 1; AnyExists(target); ++n)
        target = WithSuffix(path, base + "-" + std::to_string(n));

    std::vector<std::string_view> moved;
    const auto putBack = [&] {
        std::error_code ignored;
        for (const std::string_view suffix : moved)
            fs::rename(WithSuffix(target, suffix), WithSuffix(path, suffix), ignored);
    };
    std::error_code ec;
    for (const char* suffix : kCompanionSuffixes) {
        const fs::path companion = WithSuffix(path, suffix);
        if (!fs::exists(companion, ec)) continue;
        fs::rename(companion, WithSuffix(target, suffix), ec);
        if (ec) {
            error = fmt::format("\"{}\" could not be moved: {}", companion.string(), ec.message());
            putBack();
            return std::nullopt;
        }
        moved.push_back(suffix);
    }
    // A log may be found without its file (see LogWithoutStore).
    if (fs::exists(fs::symlink_status(path, ec))) {
        fs::rename(path, target, ec);
        if (ec) {
            error = ec.message();
            putBack();
            return std::nullopt;
        }
    }
    return target;
}

// The write-ahead log's size when it holds something but the store file beside it is missing or
// empty; else none. SQLite takes such a log for a stale one and deletes it, and with it every save
// not yet folded into the file.
std::optional<uintmax_t> LogWithoutStore(const fs::path& path) {
    std::error_code ec;
    const uintmax_t logSize = fs::file_size(WithSuffix(path, "-wal"), ec);
    if (ec || logSize == 0) return std::nullopt;
    const uintmax_t storeSize = fs::file_size(path, ec);
    if (!ec && storeSize > 0) return std::nullopt;
    return logSize;
}

// Why the store cannot use these files: one of them is there but is not a regular file. SQLite
// would open a FIFO or a device as a database and fail in confusing ways, or write to nothing.
std::string FileProblem(const fs::path& path) {
    if (std::string problem = RegularFile::Problem(path); !problem.empty())
        return fmt::format("\"{}\" {}", path.string(), problem);
    for (const char* suffix : kCompanionSuffixes) {
        const fs::path companion = WithSuffix(path, suffix);
        if (std::string problem = RegularFile::Problem(companion); !problem.empty())
            return fmt::format("\"{}\" {}", companion.string(), problem);
    }
    return {};
}

// A stored value as the store's own type. SQLite stores a NaN as NULL, and NULL is written for
// nothing else.
StoreValue ColumnValue(sqlite3_stmt* statement, int column) {
    switch (sqlite3_column_type(statement, column)) {
        case SQLITE_TEXT:
            return std::string(ColumnText(statement, column));
        case SQLITE_INTEGER: {
            const sqlite3_int64 value = sqlite3_column_int64(statement, column);
            if (value >= std::numeric_limits<int32_t>::min() && value <= std::numeric_limits<int32_t>::max())
                return static_cast<int32_t>(value);
            return static_cast<int64_t>(value);
        }
        case SQLITE_FLOAT: {
            // A double beyond the float range (not written by this store) has no float value.
            const double value = sqlite3_column_double(statement, column);
            if (std::abs(value) > std::numeric_limits<float>::max())
                return value > 0 ? std::numeric_limits<float>::infinity()
                                 : -std::numeric_limits<float>::infinity();
            return static_cast<float>(value);
        }
        case SQLITE_BLOB: {
            const auto* bytes = static_cast<const unsigned char*>(sqlite3_column_blob(statement, column));
            StoreBlob blob;
            if (bytes != nullptr) blob.bytes.assign(bytes, bytes + sqlite3_column_bytes(statement, column));
            return blob;
        }
        default:
            return std::numeric_limits<float>::quiet_NaN();
    }
}

// The archive keys' range in key order: from the prefix up to the prefix with its last byte raised.
std::string ArchiveRange() {
    std::string end(kArchiveKeyPrefix);
    end.back() = static_cast<char>(end.back() + 1);
    return fmt::format("key >= '{}' AND key < '{}'", kArchiveKeyPrefix, end);
}

// Reads every row into the view; of the archive keys only the names.
int LoadRows(sqlite3* db, MemoryStore& values, std::set<std::string, std::less<>>& archived) {
    const std::string range = ArchiveRange();
    int rc = SQLITE_OK;
    const std::string selectValues = fmt::format("SELECT key, value FROM kv WHERE NOT ({})", range);
    const sqlite::Statement select = Prepare(db, selectValues.c_str(), rc);
    if (rc != SQLITE_OK) return rc;
    while ((rc = sqlite3_step(select.get())) == SQLITE_ROW)
        values.Set(ColumnText(select.get(), 0), ColumnValue(select.get(), 1));
    if (rc != SQLITE_DONE) return rc;

    const std::string selectNames = fmt::format("SELECT key FROM kv WHERE {}", range);
    const sqlite::Statement names = Prepare(db, selectNames.c_str(), rc);
    if (rc != SQLITE_OK) return rc;
    while ((rc = sqlite3_step(names.get())) == SQLITE_ROW)
        archived.emplace(ColumnText(names.get(), 0));
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

int BindValue(sqlite3_stmt* statement, int index, const StoreValue& value) {
    if (const auto* text = std::get_if<std::string>(&value))
        return sqlite3_bind_text64(statement, index, text->data(), text->size(), SQLITE_STATIC, SQLITE_UTF8);
    if (const auto* number = std::get_if<int32_t>(&value)) return sqlite3_bind_int(statement, index, *number);
    if (const auto* wide = std::get_if<int64_t>(&value)) return sqlite3_bind_int64(statement, index, *wide);
    if (const auto* blob = std::get_if<StoreBlob>(&value))
        return sqlite3_bind_blob64(statement, index, blob->bytes.data(), blob->bytes.size(), SQLITE_STATIC);
    return sqlite3_bind_double(statement, index, static_cast<double>(std::get<float>(value)));
}

}  // namespace

struct SqliteStore::Attempt {
    std::unique_ptr<SqliteStore> store;
    // The file is damaged or is not a store: it may be moved aside.
    bool damaged = false;
    std::string reason;
};

SqliteStore::Attempt SqliteStore::TryOpen(const fs::path& path) {
    std::error_code ec;
    if (path.has_parent_path()) fs::create_directories(path.parent_path(), ec);
    if (ec) return {nullptr, false, fmt::format("cannot create its folder: {}", ec.message())};
    if (std::string problem = FileProblem(path); !problem.empty())
        return {nullptr, false, std::move(problem)};

    sqlite3* raw = nullptr;
    const int openRc =
        sqlite3_open_v2(path.c_str(), &raw, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    sqlite::Db db(raw);
    if (openRc != SQLITE_OK) {
        return {nullptr, IsDamage(openRc), raw != nullptr ? sqlite3_errmsg(raw) : sqlite3_errstr(openRc)};
    }
    sqlite3_extended_result_codes(db.get(), 1);

    // A store that is given up is closed without a checkpoint, so its files stay as they were found.
    // A plain SQL error on the store's own statements means the database is something else.
    const auto fail = [&db](int rc, bool schemaStep, std::string reason = {}) {
        if (reason.empty()) reason = sqlite3_errmsg(db.get());
        sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        const bool damaged = IsDamage(rc) || (schemaStep && (rc & 0xff) == SQLITE_ERROR);
        return Attempt{nullptr, damaged, std::move(reason)};
    };

    // Everything is read and checked before anything is written to the file.
    std::string check;
    if (const int rc = Query(db.get(), "PRAGMA quick_check", &check); rc != SQLITE_OK) return fail(rc, false);
    if (check != "ok") return fail(SQLITE_CORRUPT, false, "integrity check: " + check);

    std::string objects;
    if (const int rc = Query(db.get(), "SELECT count(*) FROM sqlite_master", &objects); rc != SQLITE_OK)
        return fail(rc, false);
    // A new file has no schema yet; any other database must already be a store.
    if (objects == "0") {
        if (const int rc = Query(db.get(), kCreateTable); rc != SQLITE_OK) return fail(rc, false);
    }
    MemoryStore values;
    std::set<std::string, std::less<>> archived;
    if (const int rc = LoadRows(db.get(), values, archived); rc != SQLITE_OK) return fail(rc, true);

    int rc = SQLITE_OK;
    sqlite::Statement upsert = Prepare(db.get(), kUpsert, rc);
    if (rc != SQLITE_OK) return fail(rc, true);
    sqlite::Statement erase = Prepare(db.get(), kErase, rc);
    if (rc != SQLITE_OK) return fail(rc, true);

    std::string mode;
    if (const int rc = Query(db.get(), "PRAGMA journal_mode=WAL", &mode); rc != SQLITE_OK)
        return fail(rc, false);
    if (mode != "wal") log::Warning("Save store \"{}\": journal mode is {}, not wal", path.string(), mode);
    // In WAL mode NORMAL syncs at checkpoints only, so a flush does not wait for the disk: a commit
    // is still whole or absent, and one that returned survives a killed process (a power cut may
    // lose the last flushes, never leave half of one).
    if (const int rc = Query(db.get(), "PRAGMA synchronous=NORMAL"); rc != SQLITE_OK) return fail(rc, false);
    // The log is folded in by the store itself (every few flushes, at close) and by SQLite's
    // automatic checkpoint once it has grown; the file stays beside the store across runs.
    sqlite3_wal_autocheckpoint(db.get(), kLogPagesPerCheckpoint);
    sqlite3_db_config(db.get(), SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);

    Attempt opened;
    opened.store.reset(
        new SqliteStore(path, std::move(db), std::move(upsert), std::move(erase), std::move(values)));
    opened.store->archived_ = std::move(archived);
    return opened;
}

std::unique_ptr<SqliteStore> SqliteStore::Open(const fs::path& path, std::string* whyNot) {
    std::string ignored;
    std::string& why = whyNot != nullptr ? *whyNot : ignored;
    std::optional<fs::path> keptAside;
    if (FileProblem(path).empty())
        if (const std::optional<uintmax_t> logSize = LogWithoutStore(path)) {
            std::string error;
            keptAside = MoveAside(path, error);
            if (!keptAside) {
                log::Error(
                    "Save store \"{}\" is missing or empty beside a log of {} bytes, which could not be "
                    "moved aside: {}",
                    path.string(), *logSize, error);
                why = fmt::format(
                    "missing or empty beside a log of {} bytes, which could not be moved aside: {}", *logSize,
                    error);
                return nullptr;
            }
            log::Error(
                "Save store \"{}\" is missing or empty beside a log of {} bytes; moved them to \"{}\" "
                "and started a new store",
                path.string(), *logSize, keptAside->string());
        }
    Attempt first = TryOpen(path);
    if (first.store) first.store->keptAside_ = std::move(keptAside);
    if (first.store) return std::move(first.store);
    if (!first.damaged) {
        log::Error("Save store \"{}\" cannot be opened: {}", path.string(), first.reason);
        why = first.reason;
        return nullptr;
    }

    std::string error;
    const std::optional<fs::path> moved = MoveAside(path, error);
    if (!moved) {
        log::Error("Save store \"{}\" is damaged ({}) and could not be moved aside: {}", path.string(),
                   first.reason, error);
        why = fmt::format("damaged ({}) and could not be moved aside: {}", first.reason, error);
        return nullptr;
    }
    log::Error("Save store \"{}\" is damaged ({}); moved it to \"{}\" and started a new store", path.string(),
               first.reason, moved->string());

    Attempt fresh = TryOpen(path);
    if (!fresh.store) {
        log::Error("Save store \"{}\" cannot be created: {}", path.string(), fresh.reason);
        why = "cannot be created: " + fresh.reason;
        return nullptr;
    }
    fresh.store->keptAside_ = moved;
    return std::move(fresh.store);
}

SqliteStore::SqliteStore(fs::path path, sqlite::Db db, sqlite::Statement upsert, sqlite::Statement erase,
                         MemoryStore values)
    : path_(std::move(path)),
      db_(std::move(db)),
      upsert_(std::move(upsert)),
      erase_(std::move(erase)),
      values_(std::move(values)) {}

SqliteStore::~SqliteStore() {
    Flush();
    if (flushesSinceCheckpoint_ > 0) Checkpoint();
}

namespace {
// The value when it has the asked type, else the default: what every typed getter answers.
template <class T, class D>
T StoredOr(std::optional<StoreValue> value, D&& defaultValue) {
    if (T* typed = value ? std::get_if<T>(&*value) : nullptr) return std::move(*typed);
    return T(std::forward<D>(defaultValue));
}
}  // namespace

std::string SqliteStore::GetString(std::string_view key, std::string_view defaultValue) const {
    return StoredOr<std::string>(GetValue(key), defaultValue);
}
int32_t SqliteStore::GetInt(std::string_view key, int32_t defaultValue) const {
    return StoredOr<int32_t>(GetValue(key), defaultValue);
}
float SqliteStore::GetFloat(std::string_view key, float defaultValue) const {
    return StoredOr<float>(GetValue(key), defaultValue);
}
std::optional<StoreValue> SqliteStore::GetValue(std::string_view key) const {
    return IsArchived(key) ? FileValue(key) : values_.GetValue(key);
}

void SqliteStore::SetString(std::string_view key, std::string_view value) {
    Change(key, std::string(value));
}
void SqliteStore::SetInt(std::string_view key, int32_t value) {
    Change(key, value);
}
void SqliteStore::SetFloat(std::string_view key, float value) {
    Change(key, value);
}
void SqliteStore::SetValue(std::string_view key, StoreValue value) {
    Change(key, std::move(value));
}

bool SqliteStore::HasKey(std::string_view key) const {
    return IsArchived(key) || values_.HasKey(key);
}

std::vector<std::string> SqliteStore::KeysWithPrefix(std::string_view prefix) const {
    std::vector<std::string> keys = values_.KeysWithPrefix(prefix);
    for (auto it = archived_.lower_bound(prefix); it != archived_.end() && it->starts_with(prefix); ++it)
        keys.push_back(*it);
    std::sort(keys.begin(), keys.end());
    return keys;
}

void SqliteStore::DeleteKey(std::string_view key) {
    Change(key, std::nullopt);
}

bool SqliteStore::IsArchived(std::string_view key) const {
    return archived_.find(key) != archived_.end();
}

std::optional<StoreValue> SqliteStore::FileValue(std::string_view key) const {
    int rc = SQLITE_OK;
    const sqlite::Statement select = Prepare(db_.get(), "SELECT value FROM kv WHERE key = ?1", rc);
    if (rc == SQLITE_OK)
        rc = sqlite3_bind_text64(select.get(), 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
    if (rc == SQLITE_OK) rc = sqlite3_step(select.get());
    if (rc == SQLITE_ROW) return ColumnValue(select.get(), 0);
    if (rc != SQLITE_DONE)
        log::Error("Save store \"{}\": \"{}\" cannot be read: {}", path_.string(), key,
                   sqlite3_errmsg(db_.get()));
    return std::nullopt;
}

// Written copies leave memory: they are read again only when asked for.
void SqliteStore::ReleaseArchived() {
    for (const auto& [key, value] : pending_) {
        if (!value || !key.starts_with(kArchiveKeyPrefix)) continue;
        values_.DeleteKey(key);
        archived_.insert(key);
    }
}

void SqliteStore::DeleteAll() {
    values_.DeleteAll();
    archived_.clear();
    pending_.clear();
    clearPending_ = true;
}

void SqliteStore::Change(std::string_view key, std::optional<StoreValue> value) {
    if (const auto it = archived_.find(key); it != archived_.end()) archived_.erase(it);
    if (value) {
        values_.Set(key, *value);
    } else {
        values_.DeleteKey(key);
    }
    const auto it = pending_.find(key);
    if (it != pending_.end()) {
        it->second = std::move(value);
    } else {
        pending_.emplace(std::string(key), std::move(value));
    }
}

bool SqliteStore::Flush() {
    if (!clearPending_ && pending_.empty()) return true;
    const bool written = WriteChanges();
    if (written) {
        ReleaseArchived();
        pending_.clear();
        clearPending_ = false;
        NoteFlush({});
    } else {
        // Read before the rollback replaces them. The system's reason tells a full disk from a
        // file-size limit or a failing device.
        std::string error = sqlite3_errmsg(db_.get());
        if (const int system = sqlite3_system_errno(db_.get()); system != 0)
            error += fmt::format(" ({})", std::strerror(system));
        if (sqlite3_get_autocommit(db_.get()) == 0) Exec("ROLLBACK");
        NoteFlush(error.empty() ? std::string("unknown error") : std::move(error));
    }
    return written;
}

// A run of failed flushes says so once, not at every save of a long run; the run's summary reads
// FlushError. A flush that writes ends the run, so the next failure is said again.
void SqliteStore::NoteFlush(std::string error) {
    if (!error.empty()) {
        if (flushError_.empty())
            log::Error("Save store \"{}\": flush failed, changes kept for the next one: {}", path_.string(),
                       error);
        flushError_ = std::move(error);
        return;
    }
    if (!flushError_.empty()) log::Info("Save store \"{}\": flushes write again", path_.string());
    flushError_.clear();
    if (++flushesSinceCheckpoint_ >= kFlushesPerCheckpoint) Checkpoint();
}

// Folds what the log holds into the store file, as far as no reader still needs it. It never waits
// for another connection.
void SqliteStore::Checkpoint() {
    flushesSinceCheckpoint_ = 0;
    const int rc = sqlite3_wal_checkpoint_v2(db_.get(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    if (rc != SQLITE_OK && !checkpointFailed_) {
        checkpointFailed_ = true;
        log::Warning("Save store \"{}\": the log could not be folded into the file: {}", path_.string(),
                     sqlite3_errmsg(db_.get()));
    }
}

bool SqliteStore::WriteChanges() {
    if (!Exec("BEGIN IMMEDIATE")) return false;
    if (clearPending_ && !Exec("DELETE FROM kv")) return false;
    for (const auto& [key, value] : pending_) {
        sqlite3_stmt* statement = value ? upsert_.get() : erase_.get();
        int rc = sqlite3_bind_text64(statement, 1, key.data(), key.size(), SQLITE_STATIC, SQLITE_UTF8);
        if (rc == SQLITE_OK && value) rc = BindValue(statement, 2, *value);
        if (rc == SQLITE_OK) rc = sqlite3_step(statement);
        // Reset keeps the error message; the bound texts are not kept past this step.
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
        if (rc != SQLITE_DONE) return false;
    }
    return Exec("COMMIT");
}

bool SqliteStore::Exec(const char* sql) {
    return sqlite3_exec(db_.get(), sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

}  // namespace engine
