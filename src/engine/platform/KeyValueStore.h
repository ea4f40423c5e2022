#pragma once
// The player-preferences store: typed values (text, 32-bit int, float) under string keys.
// Writes are buffered and visible to reads at once; Flush makes them durable in one step, so
// values set together before one flush are written together or not at all.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

// Bytes stored as such: no getter reads them, but they are kept and can be copied.
struct StoreBlob {
    std::vector<unsigned char> bytes;
    bool operator==(const StoreBlob&) const = default;
};

// One stored value; its type is part of it. The game writes text, int32 and float; a file may
// also hold an integer beyond 32 bits or bytes (written by another program or a damaged file),
// which are kept so that a value is never taken for a missing one.
using StoreValue = std::variant<std::string, int32_t, float, int64_t, StoreBlob>;

// Keys under this prefix hold copies kept for recovery: a store that reads its file at open
// leaves their values on disk until one is asked for.
inline constexpr std::string_view kArchiveKeyPrefix = "archive/";

class KeyValueStore {
  public:
    virtual ~KeyValueStore() = default;

    // A key that is missing or holds another type reads as the default.
    virtual std::string GetString(std::string_view key, std::string_view defaultValue = {}) const = 0;
    virtual int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const = 0;
    virtual float GetFloat(std::string_view key, float defaultValue = 0.0f) const = 0;
    // The value of any type; none only when the key is missing.
    virtual std::optional<StoreValue> GetValue(std::string_view key) const = 0;

    // A write replaces the key's value and its type.
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual void SetInt(std::string_view key, int32_t value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;
    virtual void SetValue(std::string_view key, StoreValue value) = 0;

    virtual bool HasKey(std::string_view key) const = 0;
    // The keys that start with the prefix, in key order.
    virtual std::vector<std::string> KeysWithPrefix(std::string_view prefix) const = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;

    // Writes every change since the last flush, all or nothing. False when that failed; the
    // changes are kept for the next flush.
    virtual bool Flush() = 0;
};

}  // namespace engine
