#include "engine/platform/JsonLinesFile.h"

#include "engine/base/Log.h"

namespace engine {

JsonLinesFile::JsonLinesFile(std::filesystem::path path) : path_(std::move(path)) {}

std::string JsonLinesFile::Line(const nlohmann::ordered_json& object) {
    return object.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

bool JsonLinesFile::Open() {
    if (out_.is_open()) return true;
    if (!path_ || failed_) return false;
    std::error_code ec;
    if (path_->has_parent_path()) std::filesystem::create_directories(path_->parent_path(), ec);
    out_.open(*path_, std::ios::app | std::ios::binary);
    if (!out_) {
        failed_ = true;
        log::Warning("cannot open the record file {}; records stay in memory only", path_->string());
        return false;
    }
    return true;
}

void JsonLinesFile::Append(const nlohmann::ordered_json& object) {
    if (!Open()) return;
    out_ << Line(object) << '\n';
    out_.flush();
    if (!out_) {
        failed_ = true;
        out_.close();
        log::Warning("cannot write the record file {}; records stay in memory only", path_->string());
    }
}

}  // namespace engine
