#pragma once
// Debug log lines, written only while the ads bridge has switched debugging on.

#include <string_view>

#include "core/UtilsSingleton.h"

namespace Utils {

class DebugLogger {
  public:
    static DebugLogger& GetInstance() { return Singleton<DebugLogger>::Instance(); }

    void Log(std::string_view message) const;

    bool isDebugMode = false;
};

}  // namespace Utils
