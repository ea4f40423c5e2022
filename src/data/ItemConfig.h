#pragma once
// Reward items: every reward column of the other tables holds keys of this table.

#include <cstdint>
#include <string>
#include <utility>

#include "data/ConfigTable.h"

namespace Config {

class ItemCell {
  public:
    ItemCell(std::string name, std::string icon, std::string name_lang, std::string desc_lang, int32_t type,
             int32_t mount, int32_t mount_num)
        : name_(std::move(name)),
          icon_(std::move(icon)),
          name_lang_(std::move(name_lang)),
          desc_lang_(std::move(desc_lang)),
          type_(type),
          mount_(mount),
          mount_num_(mount_num) {}

    const std::string& name() const { return name_; }
    const std::string& icon() const { return icon_; }
    const std::string& name_lang() const { return name_lang_; }
    const std::string& desc_lang() const { return desc_lang_; }
    int32_t type() const { return type_; }
    int32_t mount() const { return mount_; }
    int32_t mount_num() const { return mount_num_; }

  private:
    std::string name_;
    std::string icon_;
    std::string name_lang_;
    std::string desc_lang_;
    int32_t type_;
    int32_t mount_;
    int32_t mount_num_;
};

class ItemConfig : public ConfigTable<ItemConfig, ItemCell> {
    friend class ConfigTable<ItemConfig, ItemCell>;
    ItemConfig() : ConfigTable(14) {}
    void InitData();
};

}  // namespace Config
