#pragma once
// What the game may ask about the device: language and country, model, platform, application
// version, data folder, installed applications and a local device id. The id is random, made once
// and kept in the key-value store; no hardware identifier is ever read.

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/EnumNames.h"
#include "engine/platform/DeviceLocale.h"
#include "engine/platform/KeyValueStore.h"

namespace engine {

enum class DevicePlatform { LinuxDesktop, Android, IPhone };
const EnumTable<DevicePlatform>& EnumNames(DevicePlatform);

class Device {
  public:
    struct Settings {
        std::string appVersion = "1.0.0";
        // Where the store and the platform's record files live; none keeps everything in memory.
        std::optional<std::filesystem::path> dataFolder;
        DeviceLocale locale;
        // Read for the model name when readable.
        std::filesystem::path modelFile = "/sys/devices/virtual/dmi/id/product_name";
        // The package ids of the installed applications; the desktop has no application store.
        std::vector<std::string> installedPackages;
        // The game's page on the store's web site, opened where the store application is missing.
        std::string storeWebPage = std::string(kDefaultStoreWebPage);
    };

    // The store key of the local device id.
    static constexpr std::string_view kDeviceIdKey = "engine.localDeviceId";
    static constexpr std::string_view kDefaultModel = "Linux desktop";
    static constexpr std::string_view kDefaultStoreWebPage = "https://play.google.com/store/apps";

    // Takes the device id from the store, or makes one and flushes it there.
    Device(Settings settings, KeyValueStore& store);

    SystemLanguage Language() const { return settings_.locale.language; }
    // Upper case; empty when the locale names no country.
    const std::string& Country() const { return settings_.locale.country; }
    const std::string& Model() const { return model_; }
    DevicePlatform RunningPlatform() const { return DevicePlatform::LinuxDesktop; }
    const std::string& AppVersion() const { return settings_.appVersion; }
    const std::optional<std::filesystem::path>& DataFolder() const { return settings_.dataFolder; }
    // 32 lower-case hexadecimal digits.
    const std::string& LocalId() const { return localId_; }

    // As the settings give them: none by default.
    const std::vector<std::string>& InstalledPackages() const { return settings_.installedPackages; }
    bool IsInstalled(std::string_view packageName) const;
    const std::string& StoreWebPage() const { return settings_.storeWebPage; }

    // The first line of the file when it is a plain, short name; else the default model.
    static std::string ReadModel(const std::filesystem::path& file);
    // The stored id when it is well formed; else a new random one, stored and flushed.
    static std::string LocalIdFrom(KeyValueStore& store);

  private:
    Settings settings_;
    std::string model_;
    std::string localId_;
};

}  // namespace engine
