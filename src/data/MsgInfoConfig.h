/*
 * Holds a message as an event name, type, text key and two integers, and declares the table for
 * such rows. Several rows may carry one type, so the string id and not the type identifies a row.
 */
#pragma once
// Loudspeaker messages by message type; for a type the first row in table order is used.

#include <cstdint>
#include <string>
#include <utility>

#include "data/ConfigTable.h"

namespace Config {

class MsgInfoCell {
  public:
    // loop precedes cd and both are int32_t, so a row ending in 1, 3 means loop 1 and cd 3.
    MsgInfoCell(std::string eventName, int32_t type, std::string desc, int32_t loop, int32_t cd)
        : eventName_(std::move(eventName)), type_(type), desc_(std::move(desc)), loop_(loop), cd_(cd) {}

    const std::string& eventName() const { return eventName_; }
    int32_t type() const { return type_; }
    const std::string& desc() const { return desc_; }
    int32_t loop() const { return loop_; }
    int32_t cd() const { return cd_; }

  private:
    std::string eventName_;
    int32_t type_;
    std::string desc_;
    int32_t loop_;
    int32_t cd_;
};

class MsgInfoConfig : public ConfigTable<MsgInfoConfig, MsgInfoCell> {
    friend class ConfigTable<MsgInfoConfig, MsgInfoCell>;
    MsgInfoConfig() : ConfigTable(13) {}
    void InitData();
};

}  // namespace Config
