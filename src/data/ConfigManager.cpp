/*
 * Reads the whole configuration file into a memory packet and fills the three record managers from
 * it in a fixed order.
 */
#include "data/ConfigManager.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "data/AssetBundleInfoCfgMgr.h"
#include "data/NurseCfgMgr.h"
#include "data/PublicityCfgMgr.h"
#include "engine/base/Log.h"

bool ConfigManager::LoadConfig(const std::string& cfgdatapath) {
    std::ifstream file(cfgdatapath, std::ios::binary);
    std::error_code ec;
    // The error_code overload reports a missing file through ec instead of throwing.
    const auto size = std::filesystem::file_size(cfgdatapath, ec);
    if (!file || ec) {
        engine::log::Error("LoadConfig: cannot open {}", cfgdatapath);
        return false;
    }
    try {
        DynamicPacket reader(static_cast<std::istream&>(file));
        // Throws for a file of under four bytes, so size - 4 below cannot wrap around.
        const int32_t length = reader.PackReadInt32();
        // Checked before the cast to unsigned, where -1 would become a huge length.
        if (length < 0) {
            engine::log::Error("LoadConfig: {} has a negative length {}", cfgdatapath, length);
            return false;
        }
        // A file shorter than its length loads what it holds.
        const auto available =
            static_cast<int32_t>(std::min<uintmax_t>(size - 4, static_cast<uintmax_t>(length)));
        // A 100-byte file that claims 200 bytes passes on 96.
        DynamicPacket packet(reader.PackReadBytes(available));
        Deserialize(packet);
    } catch (const DynamicPacketError& e) {
        engine::log::Error("LoadConfig: {}: {}", cfgdatapath, e.what());
        return false;
    }
    return true;
}

void ConfigManager::Deserialize(DynamicPacket& dynamicPacket) {
    // Nothing marks where a table ends, so each read starts where the one before stopped and the
    // order is part of the format.
    AssetBundleInfoCfgMgr::Instance().Deserialize(dynamicPacket);
    NurseCfgMgr::Instance().Deserialize(dynamicPacket);
    PublicityCfgMgr::Instance().Deserialize(dynamicPacket);
}
