// Opening the game's own files for appending: only regular files, and never waiting on a FIFO.

#include "engine/base/RegularFile.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "engine/platform/TempFolder.h"

namespace {

namespace fs = std::filesystem;

std::string ContentsOf(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(RegularFile, OnlyARegularFileOrNothingIsOpenedForAppending) {
    TempFolder folder;
    const fs::path path = folder.Path() / "hospital.log";
    const fs::path target = folder.Path() / "elsewhere.log";
    struct Case {
        const char* name;
        std::function<void()> make;
        const char* refusal;  // null: opened, and "new" is appended to what was there
        std::string before;
    };
    // The makers run later, inside the loop, because the cases share one path. A failed ASSERT in
    // a lambda leaves just that lambda.
    const Case cases[] = {
        {"nothing there", [] {}, nullptr, ""},
        {"a regular file", [&] { std::ofstream(path) << "old\n"; }, nullptr, "old\n"},
        {"a link to a regular file",
         [&] {
             std::ofstream(target) << "old\n";
             fs::create_symlink(target, path);
         },
         nullptr, "old\n"},
        {"a folder", [&] { fs::create_directory(path); }, "is a folder", ""},
        {"a FIFO", [&] { ASSERT_EQ(mkfifo(path.c_str(), 0644), 0); }, "is a FIFO", ""},
        {"a link to a device", [&] { fs::create_symlink("/dev/null", path); }, "is a character device", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // remove_all takes away a symbolic link itself and not what it points to, so /dev/null
        // stays untouched and target needs its own removal.
        fs::remove_all(path);
        fs::remove_all(target);
        c.make();

        std::string error;
        engine::FileHandle file = engine::RegularFile::OpenForAppend(path, error);
        if (c.refusal) {
            EXPECT_FALSE(file);
            // The message may hold more than the reason, so the reason is searched for within it.
            EXPECT_NE(error.find(c.refusal), std::string::npos) << error;
            // Asked on its own, Problem must give the same text that OpenForAppend put into error.
            EXPECT_EQ(engine::RegularFile::Problem(path), error);
            continue;
        }
        ASSERT_TRUE(file) << error;
        EXPECT_EQ(engine::RegularFile::Problem(path), "");
        // file is still open during the read below, so WriteAll must have passed the bytes on and
        // not left them in a buffer until closing.
        ASSERT_TRUE(engine::RegularFile::WriteAll(file.get(), "new\n"));
        EXPECT_EQ(ContentsOf(path), c.before + "new\n");
    }
}

}  // namespace
