#pragma once
// Characters that are neither patients nor staff: the frog clinic's cure doctor, the police officer,
// the construction worker and the excavator.

#include <cstdint>
#include <string>
#include <utility>

#include "data/ConfigTable.h"

namespace Config {

class OtherRoleCell {
  public:
    OtherRoleCell(int32_t roletype, std::string model, int32_t sexType, int32_t type)
        : roletype_(roletype), model_(std::move(model)), sexType_(sexType), type_(type) {}

    int32_t roletype() const { return roletype_; }
    const std::string& model() const { return model_; }
    int32_t sexType() const { return sexType_; }
    int32_t type() const { return type_; }

  private:
    int32_t roletype_;
    std::string model_;
    int32_t sexType_;
    int32_t type_;
};

class OtherRoleConfig : public ConfigTable<OtherRoleConfig, OtherRoleCell> {
    friend class ConfigTable<OtherRoleConfig, OtherRoleCell>;
    OtherRoleConfig() : ConfigTable(4) {}
    void InitData();
};

}  // namespace Config
