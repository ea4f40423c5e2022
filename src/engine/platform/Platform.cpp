/*
 * Owns the key-value store and the device built over it, and points the record-keeping services at
 * the data folder. Each change of settings or store ends in SetUpDevice, which replaces the
 * device, so a reference taken from device() must not be kept across such a call. A store in
 * memory fills in when no other is at hand, so store_ is never null.
 */
#include "engine/platform/Platform.h"

#include "engine/base/Log.h"
#include "engine/platform/MemoryStore.h"
#include "engine/platform/SqliteStore.h"
#include "engine/platform/StorePaths.h"

namespace engine {

// The store is made before the body runs because SetUpDevice dereferences it.
Platform::Platform() : engine_(&Engine::Current()), store_(std::make_unique<MemoryStore>()) {
    SetUpDevice();
    engine_->SetExceptionReporter(crashReporter_.EngineHook());
}

Platform::~Platform() {
    // The engine outlives its services, and its boundary must not call into a reporter that is gone.
    engine_->SetExceptionReporter(nullptr);
}

void Platform::Configure(PlatformSettings settings) {
    settings_ = std::move(settings);
    std::unique_ptr<KeyValueStore> store;
    // A reason left by an earlier call must not outlive a configuration that works.
    storeOpenFault_.clear();
    if (settings_.dataFolder) {
        const auto path = *settings_.dataFolder / StorePaths::kFileName;
        std::string why;
        store = SqliteStore::Open(path, &why);
        if (!store) {
            log::Error("the save store cannot be opened; this run keeps its data in memory only");
            storeOpenFault_ = fmt::format("\"{}\" cannot be used: {}", path.string(), why);
        }
    }
    // The assignment destroys the previous store; its values are not copied into the new one.
    store_ = store ? std::move(store) : std::make_unique<MemoryStore>();
    SetUpDevice();
}

void Platform::UseStore(std::unique_ptr<KeyValueStore> store) {
    store_ = store ? std::move(store) : std::make_unique<MemoryStore>();
    storeOpenFault_.clear();
    SetUpDevice();
}

std::string Platform::StoreFault() const {
    // Asked first: after a failed open the store is a MemoryStore, and the cast below would report
    // "no data folder" instead of the real reason.
    if (!storeOpenFault_.empty()) return storeOpenFault_;
    const auto* file = dynamic_cast<const SqliteStore*>(store_.get());
    if (file == nullptr) return "no data folder";
    if (!file->FlushError().empty()) return "the last flush failed: " + file->FlushError();
    return {};
}

std::optional<std::filesystem::path> Platform::StoreKeptAside() const {
    const auto* file = dynamic_cast<const SqliteStore*>(store_.get());
    return file ? file->KeptAside() : std::nullopt;
}

void Platform::SetDeviceLocale(DeviceLocale locale) {
    settings_.locale = std::move(locale);
    SetUpDevice();
}

void Platform::SetInstalledPackages(std::vector<std::string> packages) {
    settings_.installedPackages = std::move(packages);
    SetUpDevice();
}

void Platform::SetUpDevice() {
    Device::Settings device;
    device.appVersion = settings_.appVersion;
    device.dataFolder = settings_.dataFolder;
    device.installedPackages = settings_.installedPackages;
    device.storeWebPage = settings_.storeWebPage;
    // A fixed locale wins over the caller's lookup, which wins over the process environment.
    if (settings_.locale)
        device.locale = *settings_.locale;
    else if (settings_.environment)
        device.locale = DeviceLocale::FromEnvironment(settings_.environment);
    else
        device.locale = DeviceLocale::FromEnvironment();
    device_ = std::make_unique<Device>(std::move(device), *store_);
    // The id comes from the current store, so analytics follows when UseStore swaps it.
    analytics_.SetDeviceId(device_->LocalId());
    const auto& folder = settings_.dataFolder;
    analytics_.SetFile(folder ? std::optional(*folder / AnalyticsRecorder::kFileName) : std::nullopt);
    crashReporter_.SetFile(folder ? std::optional(*folder / CrashReporter::kFileName) : std::nullopt);
    notifications_.SetFile(folder ? std::optional(*folder / Notifications::kFileName) : std::nullopt);
    // The current opener is handed back, so only openLinks changes here.
    storeLinks_.Configure({settings_.openLinks, storeLinks_.settings().opener});
    ads_.SetFile(folder ? std::optional(*folder / AdsBackend::kFileName) : std::nullopt);
}

}  // namespace engine
