/*
 * Opens the file lazily on the first append, then writes each record through the one handle. The
 * first failure to open or write sets failed_, which ends all further attempts.
 */
#include "engine/platform/JsonLinesFile.h"

#include <cerrno>
#include <cstring>

#include "engine/base/Log.h"

namespace engine {

JsonLinesFile::JsonLinesFile(std::filesystem::path path) : path_(std::move(path)) {}

std::string JsonLinesFile::Line(const nlohmann::ordered_json& object) {
    // Indent -1 gives no line breaks, and JSON escapes those inside strings, so a record stays one
    // line.
    return object.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

bool JsonLinesFile::Open() {
    if (out_) return true;
    if (!path_ || failed_) return false;
    std::error_code ec;
    if (path_->has_parent_path()) std::filesystem::create_directories(path_->parent_path(), ec);
    std::string error;
    out_ = RegularFile::OpenForAppend(*path_, error);
    if (!out_) {
        failed_ = true;
        log::Error("cannot open the record file \"{}\": {}; records stay in memory only", path_->string(),
                   error);
        return false;
    }
    return true;
}

void JsonLinesFile::Append(const nlohmann::ordered_json& object) {
    if (!Open()) return;
    if (!RegularFile::WriteAll(out_.get(), Line(object) + '\n')) {
        // Saved first: closing the handle below may change errno.
        const int error = errno;
        failed_ = true;
        out_ = FileHandle();
        log::Error("cannot write the record file \"{}\": {}; records stay in memory only", path_->string(),
                   std::strerror(error));
    }
}

}  // namespace engine
