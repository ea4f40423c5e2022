#pragma once
// The hospitals: departments needed to open each, name, icon and description keys.

#include <cstdint>
#include <string>
#include <utility>

#include "data/ConfigTable.h"

namespace Config {

class HospitalDataCell {
  public:
    HospitalDataCell(int32_t unlock_hospital, int32_t unlock_clinic, std::string name01, std::string name02,
                     std::string icon, std::string desc, std::string mission_life_01,
                     std::string mission_life_02, std::string mission_life_03)
        : unlock_hospital_(unlock_hospital),
          unlock_clinic_(unlock_clinic),
          name01_(std::move(name01)),
          name02_(std::move(name02)),
          icon_(std::move(icon)),
          desc_(std::move(desc)),
          mission_life_01_(std::move(mission_life_01)),
          mission_life_02_(std::move(mission_life_02)),
          mission_life_03_(std::move(mission_life_03)) {}

    int32_t unlock_hospital() const { return unlock_hospital_; }
    int32_t unlock_clinic() const { return unlock_clinic_; }
    const std::string& name01() const { return name01_; }
    const std::string& name02() const { return name02_; }
    const std::string& icon() const { return icon_; }
    const std::string& desc() const { return desc_; }
    const std::string& mission_life_01() const { return mission_life_01_; }
    const std::string& mission_life_02() const { return mission_life_02_; }
    const std::string& mission_life_03() const { return mission_life_03_; }

  private:
    int32_t unlock_hospital_;
    int32_t unlock_clinic_;
    std::string name01_;
    std::string name02_;
    std::string icon_;
    std::string desc_;
    std::string mission_life_01_;
    std::string mission_life_02_;
    std::string mission_life_03_;
};

class HospitalDataConfig : public ConfigTable<HospitalDataConfig, HospitalDataCell> {
    friend class ConfigTable<HospitalDataConfig, HospitalDataCell>;
    HospitalDataConfig() : ConfigTable(2) {}
    void InitData();
};

}  // namespace Config
