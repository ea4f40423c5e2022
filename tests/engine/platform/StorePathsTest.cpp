/*
 * Runs the choice of the save folder over a table of command line, XDG data home and home values,
 * where an empty string means not given.
 */
#include "engine/platform/StorePaths.h"

#include <gtest/gtest.h>

namespace {

using engine::StorePaths;

TEST(StorePaths, ChoosesTheCommandLineThenXdgDataHomeThenHome) {
    struct Case {
        const char* commandLine;
        const char* xdgDataHome;
        const char* home;
        std::optional<std::filesystem::path> folder;
    };
    // A relative command line folder is taken as it is, but a relative XDG value is passed over
    // for home, and a relative home gives no folder.
    const Case cases[] = {
        {"/saves", "/xdg", "/home/p", "/saves"},
        {"relative/saves", "", "", "relative/saves"},
        {"", "/xdg", "/home/p", "/xdg/hospital"},
        {"", "", "/home/p", "/home/p/.local/share/hospital"},
        {"", "xdg-relative", "/home/p", "/home/p/.local/share/hospital"},
        {"", "", "", std::nullopt},
        {"", "", "home-relative", std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "'" << c.commandLine << "' '" << c.xdgDataHome << "' '" << c.home << "'");
        EXPECT_EQ(StorePaths::Folder(c.commandLine, c.xdgDataHome, c.home), c.folder);
    }
}

}  // namespace
