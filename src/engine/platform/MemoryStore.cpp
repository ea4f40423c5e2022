/*
 * Keeps typed values in a sorted map that can be searched by string_view without building a key
 * string. The typed getters go through Find and ValueOr, and the setters through Set, so the rules
 * for types and defaults sit in one place.
 */
#include "engine/platform/MemoryStore.h"

namespace engine {
namespace {

// A null value and a value of another type both give the default. Nothing is converted: an int32_t
// 7 read as float gives the default, not 7.0.
template <class T, class D>
T ValueOr(const StoreValue* value, D&& defaultValue) {
    if (value != nullptr) {
        if (const T* typed = std::get_if<T>(value)) return *typed;
    }
    return T(std::forward<D>(defaultValue));
}

}  // namespace

// The pointer stays good until its key is deleted; a later Set changes the value in place.
const StoreValue* MemoryStore::Find(std::string_view key) const {
    const auto it = values_.find(key);
    return it == values_.end() ? nullptr : &it->second;
}

void MemoryStore::Set(std::string_view key, StoreValue value) {
    const auto it = values_.find(key);
    if (it != values_.end()) {
        it->second = std::move(value);
    } else {
        values_.emplace(std::string(key), std::move(value));
    }
}

std::string MemoryStore::GetString(std::string_view key, std::string_view defaultValue) const {
    return ValueOr<std::string>(Find(key), defaultValue);
}

int32_t MemoryStore::GetInt(std::string_view key, int32_t defaultValue) const {
    return ValueOr<int32_t>(Find(key), defaultValue);
}

float MemoryStore::GetFloat(std::string_view key, float defaultValue) const {
    return ValueOr<float>(Find(key), defaultValue);
}

std::optional<StoreValue> MemoryStore::GetValue(std::string_view key) const {
    const StoreValue* value = Find(key);
    return value ? std::optional<StoreValue>(*value) : std::nullopt;
}

void MemoryStore::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}
void MemoryStore::SetInt(std::string_view key, int32_t value) {
    Set(key, value);
}
void MemoryStore::SetFloat(std::string_view key, float value) {
    Set(key, value);
}

void MemoryStore::SetValue(std::string_view key, StoreValue value) {
    Set(key, std::move(value));
}

bool MemoryStore::HasKey(std::string_view key) const {
    return Find(key) != nullptr;
}

std::vector<std::string> MemoryStore::KeysWithPrefix(std::string_view prefix) const {
    std::vector<std::string> keys;
    // Keys that share a prefix stand together in the sorted map: with "a", "a/1", "a/2", "b" and
    // the prefix "a/" the loop starts at "a/1" and stops at "b". An empty prefix lists every key.
    for (auto it = values_.lower_bound(prefix); it != values_.end() && it->first.starts_with(prefix); ++it)
        keys.push_back(it->first);
    return keys;
}

void MemoryStore::DeleteKey(std::string_view key) {
    const auto it = values_.find(key);
    if (it != values_.end()) values_.erase(it);
}

void MemoryStore::DeleteAll() {
    values_.clear();
}

bool MemoryStore::Flush() {
    ++flushCount_;
    return true;
}

}  // namespace engine
