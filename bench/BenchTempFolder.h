#pragma once
// A fresh folder under the system temp folder for one benchmark, removed with its contents at the
// end; its path is empty when none could be made (the benchmark then skips).

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

class BenchTempFolder {
  public:
    explicit BenchTempFolder(const std::string& name) {
        std::string pattern = (std::filesystem::temp_directory_path() / (name + "-XXXXXX")).string();
        if (mkdtemp(pattern.data()) != nullptr) path_ = pattern;
    }
    BenchTempFolder(const BenchTempFolder&) = delete;
    BenchTempFolder& operator=(const BenchTempFolder&) = delete;
    ~BenchTempFolder() {
        std::error_code ec;
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& Path() const { return path_; }

  private:
    std::filesystem::path path_;
};
