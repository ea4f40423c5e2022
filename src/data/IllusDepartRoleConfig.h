#pragma once
// Models of each department's scene in the collection book and on the unlock page: a device model per row
// and, where roletype is not 0, a figure. An empty vector cell holds the single value 0.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "data/ConfigTable.h"

namespace Config {

class IllusDepartRoleCell {
  public:
    IllusDepartRoleCell(int32_t type, std::string name, int32_t roletype, int32_t role,
                        std::vector<float> rolepos, float rolescale, std::vector<int32_t> roledir,
                        int32_t roleaction, std::vector<float> devpos, float devscale,
                        std::vector<int32_t> devdir)
        : type_(type),
          name_(std::move(name)),
          roletype_(roletype),
          role_(role),
          rolepos_(std::move(rolepos)),
          rolescale_(rolescale),
          roledir_(std::move(roledir)),
          roleaction_(roleaction),
          devpos_(std::move(devpos)),
          devscale_(devscale),
          devdir_(std::move(devdir)) {}

    int32_t type() const { return type_; }
    const std::string& name() const { return name_; }
    int32_t roletype() const { return roletype_; }
    int32_t role() const { return role_; }
    const std::vector<float>& rolepos() const { return rolepos_; }
    float rolescale() const { return rolescale_; }
    const std::vector<int32_t>& roledir() const { return roledir_; }
    int32_t roleaction() const { return roleaction_; }
    const std::vector<float>& devpos() const { return devpos_; }
    float devscale() const { return devscale_; }
    const std::vector<int32_t>& devdir() const { return devdir_; }

  private:
    int32_t type_;
    std::string name_;
    int32_t roletype_;
    int32_t role_;
    std::vector<float> rolepos_;
    float rolescale_;
    std::vector<int32_t> roledir_;
    int32_t roleaction_;
    std::vector<float> devpos_;
    float devscale_;
    std::vector<int32_t> devdir_;
};

class IllusDepartRoleConfig : public ConfigTable<IllusDepartRoleConfig, IllusDepartRoleCell> {
    friend class ConfigTable<IllusDepartRoleConfig, IllusDepartRoleCell>;
    IllusDepartRoleConfig() : ConfigTable(27) {}
    void InitData();
};

}  // namespace Config
