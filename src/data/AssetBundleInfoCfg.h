#pragma once
// A row of the bundle index: the id under which a configuration bundle is loaded, and its name.

#include <cstdint>
#include <string>
#include <utility>

#include "data/DynamicPacket.h"

class AssetBundleInfoCfg {
  public:
    int32_t id() const { return id_; }
    void id(int32_t value) { id_ = value; }
    const std::string& name() const { return name_; }
    void name(std::string value) { name_ = std::move(value); }

    void Deserialize(DynamicPacket& packet) {
        id_ = packet.PackReadInt32();
        name_ = packet.PackReadString();
    }

  private:
    int32_t id_ = 0;
    std::string name_;
};
