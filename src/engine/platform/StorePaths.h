#pragma once
// Where the save store lives: the folder given on the command line, else
// $XDG_DATA_HOME/hospital, else $HOME/.local/share/hospital.

#include <filesystem>
#include <optional>
#include <string_view>

namespace engine {

struct StorePaths {
    // The store's file name inside its folder.
    static constexpr std::string_view kFileName = "save.db";

    // The folder for these settings; none when neither variable gives an absolute path.
    // An empty commandLineFolder means none was given.
    static std::optional<std::filesystem::path> Folder(const std::filesystem::path& commandLineFolder,
                                                       std::string_view xdgDataHome, std::string_view home);
    // The same, with XDG_DATA_HOME and HOME read from the environment.
    static std::optional<std::filesystem::path> Folder(const std::filesystem::path& commandLineFolder);
};

}  // namespace engine
