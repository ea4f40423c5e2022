#pragma once
// The player-preferences store: typed values (text, 32-bit int, float) under string keys.
// Writes are buffered and visible to reads at once; Flush makes them durable in one step.

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

namespace engine {

// One stored value; its type is part of it.
using StoreValue = std::variant<std::string, int32_t, float>;

class KeyValueStore {
  public:
    virtual ~KeyValueStore() = default;

    // A key that is missing or holds another type reads as the default.
    virtual std::string GetString(std::string_view key, std::string_view defaultValue = {}) const = 0;
    virtual int32_t GetInt(std::string_view key, int32_t defaultValue = 0) const = 0;
    virtual float GetFloat(std::string_view key, float defaultValue = 0.0f) const = 0;

    // A write replaces the key's value and its type.
    virtual void SetString(std::string_view key, std::string_view value) = 0;
    virtual void SetInt(std::string_view key, int32_t value) = 0;
    virtual void SetFloat(std::string_view key, float value) = 0;

    virtual bool HasKey(std::string_view key) const = 0;
    virtual void DeleteKey(std::string_view key) = 0;
    virtual void DeleteAll() = 0;

    // Writes every change since the last flush, all or nothing. False when that failed; the
    // changes are kept for the next flush.
    virtual bool Flush() = 0;
};

}  // namespace engine
