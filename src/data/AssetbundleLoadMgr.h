#pragma once
// Loads configuration bundles by name. A bundle is the file "<data folder>/<name in lower case>.bytes"
// holding an int32 payload length and the payload: one table for the record manager of that name.
// Names come from data (the bundle index), so only the registered names load, and none that could
// leave the data folder.

#include <functional>
#include <string>
#include <utility>

#include "core/Singleton.h"
#include "data/DynamicPacket.h"
#include "engine/base/Dictionary.h"

class AssetbundleLoadMgr : public Strake::Common::Singleton<AssetbundleLoadMgr> {
  public:
    using FinishCallback = std::function<void(bool)>;

    AssetbundleLoadMgr();
    void Init() override {}

    // Reads the named bundle and calls back with whether its table was read.
    void LoadGameConfig(const std::string& name, const FinishCallback& callback);
    void ReadData(const std::string& path, const std::string& name, const FinishCallback& callback);
    // The registered manager of the bundle reads its table from the packet; false (logged) for an
    // unknown name or bad data.
    static bool Deserialize(DynamicPacket& packet, const std::string& name);
    // A registered bundle name that is safe to turn into a path.
    static bool IsConfigName(const std::string& name);

    bool GetDataLoadFinish() const { return dataLoadFinish; }

    // The read-only data folder the bundles are read from.
    const std::string& DataFolder() const { return dataFolder_; }
    void DataFolder(std::string folder) { dataFolder_ = std::move(folder); }

    static constexpr const char* kBundleExtension = ".bytes";

  private:
    engine::HashSet<std::string> LoadingData;
    bool dataLoadFinish = false;
    std::string dataFolder_;
};
