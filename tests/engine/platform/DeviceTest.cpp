// The local device id and the model name.

#include <gtest/gtest.h>

#include <fstream>

#include "engine/platform/Device.h"
#include "engine/platform/MemoryStore.h"
#include "engine/platform/SqliteStore.h"
#include "engine/platform/TempFolder.h"

namespace {

using engine::Device;

// Accepts exactly 32 lowercase hex digits; npos means that no character outside the set was found.
// Uppercase digits fail.
bool IsHexId(const std::string& id) {
    return id.size() == 32 && id.find_first_not_of("0123456789abcdef") == std::string::npos;
}

TEST(Device, TheLocalIdIsMadeOnceAndSurvivesReopeningTheStore) {
    TempFolder folder;
    const auto path = folder.Path() / "save.db";
    std::string first;
    {
        // The inner scope closes this store before the file is opened again, so the id read later
        // must come from disk.
        auto store = engine::SqliteStore::Open(path);
        ASSERT_TRUE(store);
        first = Device({}, *store).LocalId();
        // Each call uses a new Device, so an equal id can only have come through the store, not
        // from a value cached in the object.
        EXPECT_EQ(Device({}, *store).LocalId(), first) << "a second device on the same store made a new id";
    }
    auto reopened = engine::SqliteStore::Open(path);
    ASSERT_TRUE(reopened);
    EXPECT_TRUE(IsHexId(first)) << first;
    EXPECT_EQ(Device({}, *reopened).LocalId(), first) << "the id was not flushed with the store";

    engine::MemoryStore other;
    EXPECT_NE(Device({}, other).LocalId(), first) << "two fresh stores got the same random id";
}

TEST(Device, AMalformedStoredIdIsReplaced) {
    // Each text breaks the format in its own way: empty, wrong characters, the right length but
    // uppercase, and too short.
    for (const char* stored : {"", "not-an-id", "0123456789ABCDEF0123456789ABCDEF", "0123"}) {
        SCOPED_TRACE(stored);
        engine::MemoryStore store;
        store.SetString(Device::kDeviceIdKey, stored);
        const std::string id = Device({}, store).LocalId();
        EXPECT_TRUE(IsHexId(id)) << id;
        // The replacement must be written back under the same key, or the next Device would
        // generate yet another id.
        EXPECT_EQ(store.GetString(Device::kDeviceIdKey), id);
    }
    engine::MemoryStore typed;
    // A number under the key counts as no usable id, and a fresh one is made just as for a
    // malformed text.
    typed.SetInt(Device::kDeviceIdKey, 7);
    EXPECT_TRUE(IsHexId(Device({}, typed).LocalId()));
}

TEST(Device, TheModelIsAShortPlainNameOrTheDesktopDefault) {
    TempFolder folder;
    struct Case {
        std::string content;
        std::string model;
    };
    // Only the first line counts, with surrounding spaces trimmed. An empty line, a name of 65
    // characters or one with a control character falls back to the default as a whole; it is not
    // shortened or cleaned up.
    const Case cases[] = {
        {"  Example Laptop 14\n", "Example Laptop 14"},
        {"Line one\nLine two\n", "Line one"},
        {"\n", "Linux desktop"},
        {std::string(65, 'x') + "\n", "Linux desktop"},
        {"bad\x01name\n", "Linux desktop"},
    };
    for (const Case& c : cases) {
        const auto file = folder.Path() / "product_name";
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before ReadModel opens it. trunc removes the previous row's content.
        std::ofstream(file, std::ios::binary | std::ios::trunc) << c.content;
        EXPECT_EQ(Device::ReadModel(file), c.model) << c.content;
    }
    EXPECT_EQ(Device::ReadModel(folder.Path() / "missing"), "Linux desktop");
}

}  // namespace
