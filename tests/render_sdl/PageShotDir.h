#pragma once
// Where the page pictures go: HOSPITAL_PAGE_SHOTS_DIR, else "page-shots" in the test binary's
// folder (HOSPITAL_TEST_BIN), else "hospital-page-shots" in the temporary folder.

#include <cstdlib>
#include <filesystem>

namespace render_test {

inline std::filesystem::path PageShotDir() {
    if (const char* dir = std::getenv("HOSPITAL_PAGE_SHOTS_DIR"); dir && *dir) return dir;
    if (const char* bin = std::getenv("HOSPITAL_TEST_BIN"); bin && *bin)
        return std::filesystem::path(bin) / "page-shots";
    return std::filesystem::temp_directory_path() / "hospital-page-shots";
}

}  // namespace render_test
