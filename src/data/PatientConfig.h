/*
 * Describes a patient kind as one row, covering its types, model, texts, speed and hiding values,
 * and declares the table of such rows. Values enter through the constructor and come out through
 * getters; there are no setters.
 */
#pragma once
// Patient kinds, keyed by configuration id, and the three visitors that use the patient machinery
// (ghost, spy, grim reaper).

#include <cstdint>
#include <string>
#include <utility>

#include "data/ConfigTable.h"

namespace Config {

class PatientCell {
  public:
    // model, name and desc are neighbouring strings, as type and patientType are neighbouring
    // integers, so arguments in the wrong order still compile. The strings are taken by value and
    // moved into the members, which spares a second copy when a row is built from literals.
    PatientCell(int32_t type, int32_t patientType, std::string model, std::string name, std::string desc,
                int32_t sexType, std::string icon, float speed, int32_t hide, float hide_rate_0,
                float hide_rate_1)
        : type_(type),
          patientType_(patientType),
          model_(std::move(model)),
          name_(std::move(name)),
          desc_(std::move(desc)),
          sexType_(sexType),
          icon_(std::move(icon)),
          speed_(speed),
          hide_(hide),
          hide_rate_0_(hide_rate_0),
          hide_rate_1_(hide_rate_1) {}

    int32_t type() const { return type_; }
    int32_t patientType() const { return patientType_; }
    // The string getters return references into the cell, so a caller that outlives the cell needs
    // its own copy.
    const std::string& model() const { return model_; }
    const std::string& name() const { return name_; }
    const std::string& desc() const { return desc_; }
    int32_t sexType() const { return sexType_; }
    const std::string& icon() const { return icon_; }
    float speed() const { return speed_; }
    int32_t hide() const { return hide_; }
    float hide_rate_0() const { return hide_rate_0_; }
    float hide_rate_1() const { return hide_rate_1_; }

  private:
    int32_t type_;
    int32_t patientType_;
    std::string model_;
    std::string name_;
    std::string desc_;
    int32_t sexType_;
    std::string icon_;
    float speed_;
    int32_t hide_;
    float hide_rate_0_;
    float hide_rate_1_;
};

class PatientConfig : public ConfigTable<PatientConfig, PatientCell> {
    friend class ConfigTable<PatientConfig, PatientCell>;
    PatientConfig() : ConfigTable(53) {}
    void InitData();
};

}  // namespace Config
