/*
 * Turns a bundle name into a table held by its record manager. LoadGameConfig checks the name,
 * marks the path as loading and calls ReadData, which unwraps the payload and passes it to
 * Deserialize; kCfgMgrs links the name to the manager. Everything runs synchronously, so the
 * callback has already run when LoadGameConfig returns.
 */
#include "data/AssetbundleLoadMgr.h"

#include <array>
#include <chrono>
#include <fstream>
#include <string_view>

#include "data/AssetBundleInfoCfgMgr.h"
#include "data/NurseCfgMgr.h"
#include "data/PublicityCfgMgr.h"
#include "engine/base/Log.h"

namespace {

// The bundle names that may be loaded, and the manager ("<name>CfgMgr") that reads each.
struct CfgMgrEntry {
    std::string_view bundle;
    void (*read)(DynamicPacket&);
};

constexpr std::array kCfgMgrs{
    CfgMgrEntry{"AssetBundleInfo",
                [](DynamicPacket& p) { AssetBundleInfoCfgMgr::Instance().Deserialize(p); }},
    CfgMgrEntry{"Nurse", [](DynamicPacket& p) { NurseCfgMgr::Instance().Deserialize(p); }},
    CfgMgrEntry{"Publicity", [](DynamicPacket& p) { PublicityCfgMgr::Instance().Deserialize(p); }},
};

// The match is exact and case-sensitive: "Nurse" is found, "nurse" is not. The pointer leads into
// a constant array and stays valid.
const CfgMgrEntry* FindCfgMgr(std::string_view name) {
    for (const CfgMgrEntry& entry : kCfgMgrs)
        if (entry.bundle == name) return &entry;
    return nullptr;
}

// Changes ASCII letters only, whatever the locale, so "AssetBundleInfo" gives the file name
// "assetbundleinfo.bytes".
std::string Lower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

}  // namespace

AssetbundleLoadMgr::AssetbundleLoadMgr() : dataFolder_(HOSPITAL_ASSET_DIR) {}

bool AssetbundleLoadMgr::IsConfigName(const std::string& name) {
    if (name.empty() || name.find_first_of("/\\") != std::string::npos ||
        name.find("..") != std::string::npos)
        return false;
    return FindCfgMgr(name) != nullptr;
}

void AssetbundleLoadMgr::LoadGameConfig(const std::string& name, const FinishCallback& callback) {
    if (!IsConfigName(name)) {
        engine::log::Error("LoadGameConfig: \"{}\" is not a configuration bundle", name);
        if (callback) callback(false);
        return;
    }
    const std::string path = dataFolder_ + "/" + Lower(name) + kBundleExtension;
    // The callback runs while the path is still in the set, so a callback that asks for the same
    // bundle again ends here with false instead of recursing.
    if (LoadingData.Contains(path)) {
        engine::log::Info("configname = {}    忽略避免重复加载", name);
        if (callback) callback(false);
        return;
    }
    LoadingData.Add(path);
    engine::log::Info("LoadGameConfig  加载  {}", name);
    const auto start = std::chrono::steady_clock::now();
    ReadData(path, name, callback);
    // Once removed, the bundle can be loaded again; records with known keys are then replaced.
    LoadingData.Remove(path);
    // Set after a failed read too; only the callback tells success from failure.
    dataLoadFinish = true;
    const std::chrono::duration<float> took = std::chrono::steady_clock::now() - start;
    engine::log::Info("ReadDataFinish-------{}------{}", name, took.count());
}

void AssetbundleLoadMgr::ReadData(const std::string& path, const std::string& name,
                                  const FinishCallback& callback) {
    auto finish = [&](bool ok) {
        if (callback) callback(ok);
    };
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        engine::log::Error("加载失败  {}", path);
        return finish(false);
    }
    std::vector<uint8_t> payload;
    try {
        DynamicPacket reader(static_cast<std::istream&>(file));
        const int32_t length = reader.PackReadInt32();
        payload = reader.PackReadBytes(length);
    } catch (const DynamicPacketError& e) {
        engine::log::Error("{} {}", e.what(), path);
        return finish(false);
    }
    // The payload gets a packet of its own, so a table cannot read past the stated length.
    DynamicPacket packet(payload);
    finish(Deserialize(packet, name));
}

bool AssetbundleLoadMgr::Deserialize(DynamicPacket& packet, const std::string& name) {
    const CfgMgrEntry* entry = FindCfgMgr(name);
    if (!entry) {
        engine::log::Error("Deserialize: no configuration manager {}CfgMgr", name);
        return false;
    }
    try {
        // Records go into the manager one by one, so those read before an error stay there
        // although the result is false.
        entry->read(packet);
    } catch (const DynamicPacketError& e) {
        engine::log::Error("Deserialize {}: {}", name, e.what());
        return false;
    }
    return true;
}
