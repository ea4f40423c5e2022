/*
 * Describes a radio message by an event name, type, four clip lists and a cd value, and declares
 * the table that stores twelve of them. Each language has its own field and getter, so a caller
 * picks the language by picking the getter.
 */
#pragma once
// Radio messages, a comma list of clip names per language; nothing in the game reads them.

#include <cstdint>
#include <string>
#include <utility>

#include "data/ConfigTable.h"

namespace Config {

class RadioMsgCell {
  public:
    // The four lists are neighbouring strings, so swapping two of them compiles, and among en, jp
    // and kr the present rows would not even show it.
    RadioMsgCell(std::string eventName, int32_t type, std::string desc_cn, std::string desc_en,
                 std::string desc_jp, std::string desc_kr, int32_t cd)
        : eventName_(std::move(eventName)),
          type_(type),
          desc_cn_(std::move(desc_cn)),
          desc_en_(std::move(desc_en)),
          desc_jp_(std::move(desc_jp)),
          desc_kr_(std::move(desc_kr)),
          cd_(cd) {}

    const std::string& eventName() const { return eventName_; }
    int32_t type() const { return type_; }
    const std::string& desc_cn() const { return desc_cn_; }
    const std::string& desc_en() const { return desc_en_; }
    const std::string& desc_jp() const { return desc_jp_; }
    const std::string& desc_kr() const { return desc_kr_; }
    int32_t cd() const { return cd_; }

  private:
    std::string eventName_;
    int32_t type_;
    std::string desc_cn_;
    std::string desc_en_;
    std::string desc_jp_;
    std::string desc_kr_;
    int32_t cd_;
};

class RadioMsgConfig : public ConfigTable<RadioMsgConfig, RadioMsgCell> {
    friend class ConfigTable<RadioMsgConfig, RadioMsgCell>;
    RadioMsgConfig() : ConfigTable(12) {}
    void InitData();
};

}  // namespace Config
