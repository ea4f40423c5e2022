#pragma once
// An append-only record file: one JSON object a line, each line flushed as it is written. Texts
// that are not valid UTF-8 are written with replacement characters rather than lost.

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <optional>

namespace engine {

class JsonLinesFile {
  public:
    // No file: appends are dropped.
    JsonLinesFile() = default;
    // The file and its folder are created on the first append; a failure is logged once.
    explicit JsonLinesFile(std::filesystem::path path);

    void Append(const nlohmann::ordered_json& object);
    const std::optional<std::filesystem::path>& Path() const { return path_; }

    // One line of the file's form.
    static std::string Line(const nlohmann::ordered_json& object);

  private:
    bool Open();

    std::optional<std::filesystem::path> path_;
    std::ofstream out_;
    bool failed_ = false;
};

}  // namespace engine
