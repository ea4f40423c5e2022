#pragma once
// The social SDK's app-event logging, standing in: initialisation that completes a few frames
// later (or fails, as scripted), app activation and app events, recorded in memory (the latest
// kMaxRecords).

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/History.h"
#include "engine/platform/FrameDeferral.h"
#include "engine/platform/SdkProperties.h"

namespace engine {

struct SocialRecord {
    enum class Kind { ActivateApp, AppEvent };
    Kind kind = Kind::AppEvent;
    std::string name;
    std::optional<float> valueToSum;
    SdkProperties parameters;
    int64_t frame = 0;
};

class SocialEvents {
  public:
    // Records kept in memory; a long run keeps the latest.
    static constexpr size_t kMaxRecords = 1000;

    // How the next initialisation ends: after this many frames, initialised or not.
    struct InitScript {
        bool succeeds = true;
        int32_t afterFrames = 1;
    };
    void SetInitScript(InitScript script) { script_ = script; }

    bool IsInitialized() const { return initialized_; }
    // `onInitComplete` runs when the initialisation has ended, whether it succeeded or not.
    // `onHideGame` is called when the SDK hides the game's view; this one never does.
    void Initialize(std::function<void()> onInitComplete, std::function<void(bool)> onHideGame = {});
    // Dropped, with a warning, while not initialised.
    void ActivateApp();
    void LogAppEvent(std::string_view name, std::optional<float> valueToSum, const SdkProperties& parameters);

    // The latest records, oldest first.
    const History<SocialRecord>& Records() const { return records_; }
    // The names of the app events among the records kept, in order.
    std::vector<std::string> AppEventNames() const;
    int32_t InitializeCalls() const { return initializeCalls_; }

  private:
    bool Ready(std::string_view what);

    InitScript script_;
    bool initialized_ = false;
    int32_t initializeCalls_ = 0;
    History<SocialRecord> records_{kMaxRecords};
    FrameDeferral later_;
};

}  // namespace engine
