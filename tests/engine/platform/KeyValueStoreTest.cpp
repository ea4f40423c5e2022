// The behaviour both stores share: typed values, buffered writes visible to reads, deletes.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/platform/MemoryStore.h"
#include "engine/platform/SqliteStore.h"
#include "engine/platform/TempFolder.h"

namespace {

using engine::KeyValueStore;

// Both makers offer the same static Make, which lets the fixture build either store. This one
// needs no file and ignores the folder.
struct MemoryMaker {
    static std::unique_ptr<KeyValueStore> Make(const TempFolder&) {
        return std::make_unique<engine::MemoryStore>();
    }
};
struct SqliteMaker {
    static std::unique_ptr<KeyValueStore> Make(const TempFolder& folder) {
        return engine::SqliteStore::Open(folder.Path() / "save.db");
    }
};

// The member order matters: folder is built first because Make uses its path, and it is destroyed
// last, so the store closes its file before the folder goes.
template <class Maker>
class KeyValueStoreContract : public ::testing::Test {
  protected:
    TempFolder folder;
    std::unique_ptr<KeyValueStore> store = Maker::Make(folder);
};

using Stores = ::testing::Types<MemoryMaker, SqliteMaker>;
// Runs every TYPED_TEST below once for each maker, so a behaviour that differs between the two
// stores fails for one of them.
TYPED_TEST_SUITE(KeyValueStoreContract, Stores);

TYPED_TEST(KeyValueStoreContract, AKeyReadsAsItsOwnTypeAndAsTheDefaultOtherwise) {
    // The this-> is required: the fixture is a template base, and its members are not found by
    // plain name.
    KeyValueStore& store = *this->store;
    store.SetString("text", "PlayerData");
    store.SetInt("number", 999);
    store.SetFloat("volume", 0.25f);

    struct Case {
        const char* key;
        std::string text;
        int32_t number;
        float volume;
    };
    // Each row reads one key through all three typed getters. The defaults "none", -1 and -2.5
    // differ from the stored values, so a default can't pass for a real one. 0.25 and -2.5 are
    // exact in binary, which makes plain equality valid.
    const Case cases[] = {
        {"text", "PlayerData", -1, -2.5f},
        {"number", "none", 999, -2.5f},
        {"volume", "none", -1, 0.25f},
        {"missing", "none", -1, -2.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(store.GetString(c.key, "none"), c.text);
        EXPECT_EQ(store.GetInt(c.key, -1), c.number);
        EXPECT_EQ(store.GetFloat(c.key, -2.5f), c.volume);
        EXPECT_EQ(store.HasKey(c.key), std::string_view(c.key) != "missing");
    }
}

TYPED_TEST(KeyValueStoreContract, AWriteReplacesTheValueAndItsType) {
    KeyValueStore& store = *this->store;
    store.SetInt("FirstNotification", 999);
    store.SetString("FirstNotification", "999");
    // The text "999" is not converted to a number: the last write decides the type, and GetInt
    // falls back to its default.
    EXPECT_EQ(store.GetInt("FirstNotification", 0), 0);
    EXPECT_EQ(store.GetString("FirstNotification"), "999");
    store.SetString("FirstNotification", "");
    EXPECT_TRUE(store.HasKey("FirstNotification")) << "an empty text is still a value";
}

TYPED_TEST(KeyValueStoreContract, DeletedKeysAreGoneAndNewOnesCanFollow) {
    KeyValueStore& store = *this->store;
    store.SetString("NotificationTime", "2024-01-31 23:59:59");
    store.SetInt("local_notifications", 1);
    store.DeleteKey("NotificationTime");
    // Deleting a key that was never written is allowed and leaves the others alone.
    store.DeleteKey("never-written");
    EXPECT_FALSE(store.HasKey("NotificationTime"));
    EXPECT_EQ(store.GetInt("local_notifications"), 1);

    store.DeleteAll();
    EXPECT_FALSE(store.HasKey("local_notifications"));
    // A write after DeleteAll must survive it. The value is read both before and after Flush, so a
    // store that buffers has to apply the delete and the write in their original order.
    store.SetInt("local_notifications", 2);
    EXPECT_EQ(store.GetInt("local_notifications"), 2);
    EXPECT_TRUE(store.Flush());
    EXPECT_EQ(store.GetInt("local_notifications"), 2);
}

TYPED_TEST(KeyValueStoreContract, AValueOfAnyKindIsToldFromAMissingKey) {
    KeyValueStore& store = *this->store;
    // 1 << 40 is 1,099,511,627,776, which doesn't fit in 32 bits, so the round trip fails if a
    // store narrows the number. All the values go under one key, so each write also changes the
    // stored type.
    const engine::StoreValue values[] = {std::string("text"), int32_t{3}, 0.5f, int64_t{1} << 40,
                                         engine::StoreBlob{{1, 2, 3}}};
    for (const auto& value : values) {
        store.SetValue("PlayerData", value);
        EXPECT_EQ(store.GetValue("PlayerData"), value) << value.index();
        EXPECT_TRUE(store.HasKey("PlayerData"));
    }
    // The last value written in the loop was the blob, so the text getter gives its default here.
    EXPECT_EQ(store.GetString("PlayerData", "none"), "none") << "bytes are no text";
    EXPECT_EQ(store.GetValue("missing"), std::nullopt);
}

TYPED_TEST(KeyValueStoreContract, KeysAreListedByPrefixInKeyOrder) {
    KeyValueStore& store = *this->store;
    // Written out of order to show that the listing sorts. "archive" has no slash and "archivex"
    // has another character in its place, so neither matches the prefix "archive/".
    for (const char* key : {"archive/b", "archive", "archive/a", "archivex", "PlayerData"})
        store.SetString(key, "x");
    EXPECT_EQ(store.KeysWithPrefix("archive/"), (std::vector<std::string>{"archive/a", "archive/b"}));
    EXPECT_EQ(store.KeysWithPrefix("none/"), std::vector<std::string>{});
}

TEST(MemoryStore, CountsFlushes) {
    engine::MemoryStore store;
    store.SetInt("a", 1);
    EXPECT_TRUE(store.Flush());
    EXPECT_TRUE(store.Flush());
    // The second Flush had nothing new to write but is counted all the same, so the number
    // reflects calls and not changes.
    EXPECT_EQ(store.FlushCount(), 2);
    EXPECT_EQ(store.GetInt("a"), 1);
}

}  // namespace
