/*
 * Defines the row type of the event table and the table class that holds the rows. EventConfig
 * passes itself and EventCell to the ConfigTable base, which is a friend and so can reach the
 * private constructor and InitData. A row gets its values once, through its constructor, and is
 * then read through const accessors.
 */
#pragma once
// Hospital event offers: what each offers, its page texts and buttons, and how often it recurs.

#include <cstdint>
#include <string>
#include <utility>

#include "data/ConfigTable.h"

namespace Config {

// There are no setters, so code that holds a cell can read its values but not change one of them
// alone. String accessors return references into the cell, which are valid only as long as that
// cell lives.
class EventCell {
  public:
    // The order of these 25 parameters is the column order of the rows in InitData. None has a
    // default, so a row that leaves out a column does not compile. Strings come in by value and
    // are moved into the fields, which saves a second copy.
    EventCell(std::string name, int32_t type, std::string name_lan, std::string desc_lan, std::string icon,
              std::string miniicon, std::string miniicon02, int32_t num01, std::string eventdesc,
              std::string buttonid, std::string buttondesc01, std::string buttondesc02,
              std::string buttondesc03, int32_t diamond, float cd, std::string eventButtonIcon,
              std::string icon_base, std::string spineResPath, std::string anima_man01,
              std::string anima_man02, std::string anima_man03, float anima_cd01, float anima_cd02,
              float anima_cd03, std::string anima_idle)
        : name_(std::move(name)),
          type_(type),
          name_lan_(std::move(name_lan)),
          desc_lan_(std::move(desc_lan)),
          icon_(std::move(icon)),
          miniicon_(std::move(miniicon)),
          miniicon02_(std::move(miniicon02)),
          num01_(num01),
          eventdesc_(std::move(eventdesc)),
          buttonid_(std::move(buttonid)),
          buttondesc01_(std::move(buttondesc01)),
          buttondesc02_(std::move(buttondesc02)),
          buttondesc03_(std::move(buttondesc03)),
          diamond_(diamond),
          cd_(cd),
          eventButtonIcon_(std::move(eventButtonIcon)),
          icon_base_(std::move(icon_base)),
          spineResPath_(std::move(spineResPath)),
          anima_man01_(std::move(anima_man01)),
          anima_man02_(std::move(anima_man02)),
          anima_man03_(std::move(anima_man03)),
          anima_cd01_(anima_cd01),
          anima_cd02_(anima_cd02),
          anima_cd03_(anima_cd03),
          anima_idle_(std::move(anima_idle)) {}

    const std::string& name() const { return name_; }
    int32_t type() const { return type_; }
    const std::string& name_lan() const { return name_lan_; }
    const std::string& desc_lan() const { return desc_lan_; }
    const std::string& icon() const { return icon_; }
    const std::string& miniicon() const { return miniicon_; }
    const std::string& miniicon02() const { return miniicon02_; }
    int32_t num01() const { return num01_; }
    const std::string& eventdesc() const { return eventdesc_; }
    const std::string& buttonid() const { return buttonid_; }
    const std::string& buttondesc01() const { return buttondesc01_; }
    const std::string& buttondesc02() const { return buttondesc02_; }
    const std::string& buttondesc03() const { return buttondesc03_; }
    int32_t diamond() const { return diamond_; }
    float cd() const { return cd_; }
    const std::string& eventButtonIcon() const { return eventButtonIcon_; }
    const std::string& icon_base() const { return icon_base_; }
    const std::string& spineResPath() const { return spineResPath_; }
    const std::string& anima_man01() const { return anima_man01_; }
    const std::string& anima_man02() const { return anima_man02_; }
    const std::string& anima_man03() const { return anima_man03_; }
    float anima_cd01() const { return anima_cd01_; }
    float anima_cd02() const { return anima_cd02_; }
    float anima_cd03() const { return anima_cd03_; }
    const std::string& anima_idle() const { return anima_idle_; }

  private:
    std::string name_;
    int32_t type_;
    std::string name_lan_;
    std::string desc_lan_;
    std::string icon_;
    std::string miniicon_;
    std::string miniicon02_;
    // The rows use -1, 5 and 20 here, so a reader must be ready for a negative value.
    int32_t num01_;
    std::string eventdesc_;
    // A comma-separated list in one string, such as "101,102"; it is stored unsplit.
    std::string buttonid_;
    std::string buttondesc01_;
    std::string buttondesc02_;
    std::string buttondesc03_;
    // Either 5 or -1 in the current rows.
    int32_t diamond_;
    float cd_;
    std::string eventButtonIcon_;
    std::string icon_base_;
    std::string spineResPath_;
    std::string anima_man01_;
    std::string anima_man02_;
    std::string anima_man03_;
    // The three anima_cd fields run parallel to anima_man01 to anima_man03. Row "1" names two
    // animations and gives 1.0 and 3.0 for them, with -1.0 in the third place.
    float anima_cd01_;
    float anima_cd02_;
    float anima_cd03_;
    std::string anima_idle_;
};

class EventConfig : public ConfigTable<EventConfig, EventCell> {
    friend class ConfigTable<EventConfig, EventCell>;
    // The 6 equals the number of rows InitData adds; keep the two in step when adding or removing
    // a row.
    EventConfig() : ConfigTable(6) {}
    void InitData();
};

}  // namespace Config
