/*
 * Models one line of dialogue and declares the table that stores the lines. A dialogue is followed
 * from its first id through nextDialog, row by row: 1001 leads to 1002 and so on to 1005, which
 * ends the chain.
 */
#pragma once
// Scripted dialogue lines, chained by nextDialog until -1.

#include <cstdint>
#include <string>
#include <utility>

#include "data/ConfigTable.h"

namespace Config {

class PlotDialogCell {
  public:
    PlotDialogCell(std::string roleType, int32_t roleDir, int32_t rolePos, float showtime,
                   std::string content, int32_t nextDialog)
        : roleType_(std::move(roleType)),
          roleDir_(roleDir),
          rolePos_(rolePos),
          showtime_(showtime),
          content_(std::move(content)),
          nextDialog_(nextDialog) {}

    const std::string& roleType() const { return roleType_; }
    int32_t roleDir() const { return roleDir_; }
    int32_t rolePos() const { return rolePos_; }
    float showtime() const { return showtime_; }
    const std::string& content() const { return content_; }
    int32_t nextDialog() const { return nextDialog_; }

  private:
    std::string roleType_;
    int32_t roleDir_;
    int32_t rolePos_;
    float showtime_;
    std::string content_;
    // An integer, though the table ids are strings: 1002 here refers to the row with id "1002",
    // while -1 matches no row.
    int32_t nextDialog_;
};

class PlotDialogConfig : public ConfigTable<PlotDialogConfig, PlotDialogCell> {
    friend class ConfigTable<PlotDialogConfig, PlotDialogCell>;
    PlotDialogConfig() : ConfigTable(10) {}
    void InitData();
};

}  // namespace Config
