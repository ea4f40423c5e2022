#pragma once
// A key-value store that lives in memory only: for tests, and the view the file store reads from.

#include <map>

#include "engine/platform/KeyValueStore.h"

namespace engine {

class MemoryStore final : public KeyValueStore {
  public:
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

    // Nothing to write; counts the calls so tests can see when the game saves.
    bool Flush() override;
    int FlushCount() const { return flushCount_; }

    // The stored value of a key, or null.
    const StoreValue* Find(std::string_view key) const;
    void Set(std::string_view key, StoreValue value);

  private:
    std::map<std::string, StoreValue, std::less<>> values_;
    int flushCount_ = 0;
};

}  // namespace engine
