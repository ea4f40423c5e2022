// Fonts the texts name and the backend lacks: the game's art fonts are expected to be missing.

#include <gtest/gtest.h>

#include <string>

#include "engine/base/Log.h"
#include "engine/render/sdl/FontLibrary.h"
#include "support/EngineFixture.h"

namespace {

class FontLibraryTest : public testing_support::EngineTest {};

TEST_F(FontLibraryTest, MissingArtFontsAreOneInformationLineAndOtherFontsAWarningEach) {
    engine::sdl::FontLibrary fonts;
    // Emptied after the library is built, so that the counts below cover the name checks alone.
    ClearLog();
    // Four names checked twice make eight calls. The second run is there for repeats: a name
    // reported on every call would push a count above one.
    for (int run = 0; run < 2; ++run)
        for (const char* name : {"Font/Alibaba-PuHuiTi-Bold", "Font/krFonts", "FZCuYuan", "DejaVu Sans"})
            fonts.CheckFontName(name);
    int infos = 0;
    int warnings = 0;
    for (const engine::log::Line& line : engine::log::Captured()) {
        // Lines on other subjects may be in the log as well; counting them would break the exact
        // totals.
        if (line.text.find("fonts:") == std::string::npos) continue;
        if (line.level == engine::log::Level::Info) ++infos;
        if (line.level == engine::log::Level::Warning) {
            ++warnings;
            EXPECT_NE(line.text.find("FZCuYuan"), std::string::npos) << line.text;
        }
    }
    EXPECT_EQ(infos, 1) << "one line for all the art fonts";
    EXPECT_EQ(warnings, 1) << "a font that is neither ours nor art is worth a warning, once";
}

}  // namespace
