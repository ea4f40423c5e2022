#pragma once
// An append-only record file: one JSON object a line, each line written as it comes. Texts that
// are not valid UTF-8 are written with replacement characters rather than lost. Only a regular file
// is written: anything else at the path (a FIFO, a device, a folder) is refused with an error line,
// and the records then stay in memory only.

#include <nlohmann/json.hpp>

#include <filesystem>
#include <optional>

#include "engine/base/RegularFile.h"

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
    FileHandle out_;
    bool failed_ = false;
};

}  // namespace engine
