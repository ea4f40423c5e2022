/*
 * Defines a row that ties a hospital and department number to an object text, and the table type
 * that keeps such rows.
 */
#pragma once
// Scene objects of each department of hospital 1; nothing in the game reads them.

#include <cstdint>
#include <string>
#include <utility>

#include "data/ConfigTable.h"

namespace Config {

class SceneInfoCell {
  public:
    SceneInfoCell(int32_t hospital, int32_t department, std::string ObjName)
        : hospital_(hospital), department_(department), ObjName_(std::move(ObjName)) {}

    int32_t hospital() const { return hospital_; }
    int32_t department() const { return department_; }
    const std::string& ObjName() const { return ObjName_; }

  private:
    int32_t hospital_;
    int32_t department_;
    std::string ObjName_;
};

class SceneInfoConfig : public ConfigTable<SceneInfoConfig, SceneInfoCell> {
    // Gives the base access to the private constructor and InitData.
    friend class ConfigTable<SceneInfoConfig, SceneInfoCell>;
    // The 16 equals the number of rows that InitData adds.
    SceneInfoConfig() : ConfigTable(16) {}
    void InitData();
};

}  // namespace Config
