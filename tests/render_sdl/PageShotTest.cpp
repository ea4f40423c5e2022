// Every page the manager can create, opened on its own in a fresh engine and drawn: none may fail
// to show. With HOSPITAL_PAGE_SHOTS (a comma list of page names) only those are drawn; the pictures
// go to HOSPITAL_PAGE_SHOTS_DIR, else to the test binary's folder.

#include <gtest/gtest.h>

#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "engine/render/sdl/SdlApp.h"
#include "support/EngineFixture.h"
#include "ui/UIManager.h"
#include "ui/UIPages.h"

namespace {

// Read before any engine runs: a manager of its own, never initialised, only lists the classes.
std::vector<std::string> RequestedPages() {
    const char* list = std::getenv("HOSPITAL_PAGE_SHOTS");
    if (!list || !*list) {
        UIManager classes;
        RegisterPageClasses(classes);
        return classes.PageClassNames();
    }
    std::vector<std::string> pages;
    std::stringstream in(list);
    for (std::string name; std::getline(in, name, ',');)
        if (!name.empty()) pages.push_back(name);
    return pages;
}

std::filesystem::path ShotDir() {
    if (const char* dir = std::getenv("HOSPITAL_PAGE_SHOTS_DIR"); dir && *dir) return dir;
    if (const char* bin = std::getenv("HOSPITAL_TEST_BIN"); bin && *bin)
        return std::filesystem::path(bin) / "page-shots";
    return std::filesystem::temp_directory_path() / "hospital-page-shots";
}

// The data a page is always opened with by its callers.
engine::Value PageData(const std::string& name) {
    if (name == "UITrophyDetails" || name == "UITrophyRewards") return engine::Value(0);  // a trophy index
    return {};
}

class PageShot : public testing_support::EngineTest, public ::testing::WithParamInterface<std::string> {};

TEST_P(PageShot, ShowsAndDraws) {
    const std::string& name = GetParam();
    UIManager& ui = UIManager::GetInstance();
    ui.ShowPage(name, PageData(name));
    StepSeconds(1.5);
    UIBase* page = ui.GetPage(name);
    ASSERT_NE(page, nullptr);
    EXPECT_TRUE(page->isOpen);

    const std::filesystem::path dir = ShotDir();
    std::filesystem::create_directories(dir);
    const std::string file = (dir / (name + ".png")).string();
    ASSERT_TRUE(engine::sdl::RenderScreenshot(engine(), file, {.frames = 1}));
    EXPECT_GT(std::filesystem::file_size(file), 0u);

    ui.ClosePage(name, nullptr);
    StepSeconds(1);
    EXPECT_FALSE(page->isOpen);
}

INSTANTIATE_TEST_SUITE_P(Pages, PageShot, ::testing::ValuesIn(RequestedPages()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             std::string name = info.param;
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
                             return name;
                         });

}  // namespace
