#pragma once
// The attribution SDK, standing in: its calls are recorded and do nothing else.

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Attribution {
  public:
    // The push registration token the SDK uses to notice uninstalls.
    void UpdateServerUninstallToken(std::string_view token) { uninstallTokens_.emplace_back(token); }

    const std::vector<std::string>& UninstallTokens() const { return uninstallTokens_; }

  private:
    std::vector<std::string> uninstallTokens_;
};

}  // namespace engine
