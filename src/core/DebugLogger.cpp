/*
 * Forwards messages to the info log behind a run-time flag.
 */
#include "core/DebugLogger.h"

#include "engine/base/Log.h"

namespace Utils {

void DebugLogger::Log(std::string_view message) const {
    // As an argument, not the format, message may contain braces.
    if (isDebugMode) engine::log::Info("{}", message);
}

}  // namespace Utils
