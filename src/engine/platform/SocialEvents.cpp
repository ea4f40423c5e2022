/*
 * Ends initialisation on a later frame and records activations and events once it has succeeded.
 * Both recording calls ask Ready first, so what comes too early is lost, not queued.
 */
#include "engine/platform/SocialEvents.h"

#include "engine/base/Log.h"
#include "engine/scene/Time.h"

namespace engine {

void SocialEvents::Initialize(std::function<void()> onInitComplete, std::function<void(bool)>) {
    ++initializeCalls_;
    // Copied now, so a later SetInitScript affects only the next call.
    const InitScript script = script_;
    later_.Later(script.afterFrames, [this, script, done = std::move(onInitComplete)] {
        // Success sticks: a later scripted failure leaves the flag true. It is set before the
        // callback, which can therefore log events at once, but must check IsInitialized since it
        // also runs on failure.
        initialized_ = initialized_ || script.succeeds;
        log::Info("social SDK: initialisation {}", script.succeeds ? "finished" : "failed");
        if (done) done();
    });
}

bool SocialEvents::Ready(std::string_view what) {
    if (initialized_) return true;
    log::Warning("social SDK: {} before initialisation; dropped", what);
    return false;
}

void SocialEvents::ActivateApp() {
    if (!Ready("app activation")) return;
    records_.push_back({SocialRecord::Kind::ActivateApp, {}, std::nullopt, {}, Time::FrameCount()});
}

void SocialEvents::LogAppEvent(std::string_view name, std::optional<float> valueToSum,
                               const SdkProperties& parameters) {
    if (!Ready("an app event")) return;
    records_.push_back(
        {SocialRecord::Kind::AppEvent, std::string(name), valueToSum, parameters, Time::FrameCount()});
}

// A name logged twice appears twice.
std::vector<std::string> SocialEvents::AppEventNames() const {
    std::vector<std::string> names;
    for (const SocialRecord& r : records_)
        if (r.kind == SocialRecord::Kind::AppEvent) names.push_back(r.name);
    return names;
}

}  // namespace engine
