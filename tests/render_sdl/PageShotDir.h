#pragma once
// Where the page pictures go: HOSPITAL_PAGE_SHOTS_DIR, else "page-shots" in the test binary's
// folder (HOSPITAL_TEST_BIN), else "hospital-page-shots" in the temporary folder. The folder is
// made when it is missing.

#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/base/EnumNames.h"
#include "localisation/LanguageId.h"

namespace render_test {

inline std::filesystem::path PageShotDir() {
    std::filesystem::path dir = std::filesystem::temp_directory_path() / "hospital-page-shots";
    if (const char* bin = std::getenv("HOSPITAL_TEST_BIN"); bin && *bin)
        dir = std::filesystem::path(bin) / "page-shots";
    if (const char* set = std::getenv("HOSPITAL_PAGE_SHOTS_DIR"); set && *set) dir = set;
    std::filesystem::create_directories(dir);
    return dir;
}

// "<name>_<language>.png" in that folder.
inline std::string PageShotFile(const std::string& name, LanguageId lang) {
    return (PageShotDir() / (name + "_" + std::string(engine::ToString(lang)) + ".png")).string();
}

}  // namespace render_test
