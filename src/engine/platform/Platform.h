#pragma once
// The device and the vendor SDKs the game talks to, as one engine service: the key-value store,
// the device, vibration, store links, local notifications, the ads backend, analytics, social app
// events, the crash reporter, attribution and push messaging. Created on first use with an
// in-memory store and no record files; Configure points it at a data folder, where the pending
// notifications are kept too. The crash reporter
// receives every exception caught at the engine's callback boundaries.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/platform/AdsBackend.h"
#include "engine/platform/AnalyticsRecorder.h"
#include "engine/platform/Attribution.h"
#include "engine/platform/CrashReporter.h"
#include "engine/platform/Device.h"
#include "engine/platform/DeviceLocale.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/platform/Notifications.h"
#include "engine/platform/PushMessaging.h"
#include "engine/platform/SocialEvents.h"
#include "engine/platform/StoreLinks.h"
#include "engine/platform/Vibration.h"
#include "engine/scene/Engine.h"

namespace engine {

struct PlatformSettings {
    // The folder of the save store and the record files; none keeps everything in memory.
    std::optional<std::filesystem::path> dataFolder;
    std::string appVersion = "1.0.0";
    // Where the language and country are read; empty reads the process environment.
    EnvironmentLookup environment;
    // A fixed language and country instead of the environment's.
    std::optional<DeviceLocale> locale;
    // The applications the device reports installed.
    std::vector<std::string> installedPackages;
    std::string storeWebPage = std::string(Device::kDefaultStoreWebPage);
    // Store and web links are opened, not only recorded.
    bool openLinks = false;
};

class Platform final : public EngineService {
  public:
    ServiceOrder Order() const override { return ServiceOrder::Platform; }
    static Platform& Get() { return Engine::Current().Service<Platform>(); }

    // An in-memory store, the locale of the process environment, no record files.
    Platform();
    ~Platform() override;
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;

    // Opens the store in the data folder (an in-memory store when there is none or it cannot be
    // opened, logged), and sets the device and the record files up anew. Call it at start-up,
    // before the game reads the store; what the SDK stand-ins recorded so far is kept.
    void Configure(PlatformSettings settings);
    // Uses this store (a test's, or one reopened); the device id is taken from it.
    void UseStore(std::unique_ptr<KeyValueStore> store);
    // The device reports this language and country from now on; the store is kept.
    void SetDeviceLocale(DeviceLocale locale);
    // The device reports these applications installed from now on; the store is kept.
    void SetInstalledPackages(std::vector<std::string> packages);

    KeyValueStore& store() { return *store_; }
    // Why what is written to the store does not reach the disk: empty while the store is a file
    // whose last flush succeeded; otherwise the reason (no data folder, the file could not be
    // opened, the last flush failed).
    std::string StoreFault() const;
    // Where the store files found at start-up were moved before a new store was started (see
    // SqliteStore::Open); none when the store was opened as found.
    std::optional<std::filesystem::path> StoreKeptAside() const;
    const Device& device() const { return *device_; }
    Vibration& vibration() { return vibration_; }
    StoreLinks& storeLinks() { return storeLinks_; }
    Notifications& notifications() { return notifications_; }
    AdsBackend& ads() { return ads_; }
    AnalyticsRecorder& analytics() { return analytics_; }
    SocialEvents& social() { return social_; }
    CrashReporter& crashReporter() { return crashReporter_; }
    Attribution& attribution() { return attribution_; }
    PushMessaging& push() { return push_; }

  private:
    void SetUpDevice();

    Engine* engine_ = nullptr;
    PlatformSettings settings_;
    std::unique_ptr<KeyValueStore> store_;
    // Why Configure fell back to a store in memory.
    std::string storeOpenFault_;
    std::unique_ptr<Device> device_;
    Vibration vibration_;
    StoreLinks storeLinks_;
    Notifications notifications_;
    AdsBackend ads_;
    AnalyticsRecorder analytics_;
    SocialEvents social_;
    CrashReporter crashReporter_;
    Attribution attribution_;
    PushMessaging push_;
};

}  // namespace engine
