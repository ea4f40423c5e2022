/*
 * Declares a row of area data and the table type that holds such rows. A RegionCell receives every
 * value through its constructor and afterwards hands them out through const getters, so code that
 * reads the table cannot edit a row. RegionConfig plugs the row type into ConfigTable and supplies
 * the rows in InitData, while storage and lookup come from the base.
 */
#pragma once
// Hospital areas: unlock price, scene objects of each state, build time and unlock marker.

#include <cstdint>
#include <string>
#include <utility>

#include "data/ConfigTable.h"

namespace Config {

class RegionCell {
  public:
    // Arguments are positional and neighbours often share a type: four integers come first, then
    // six strings, so swapped money and diamond values would still compile. The strings are taken
    // by value and moved into the members, which spares a second copy.
    RegionCell(int32_t hospital, int32_t region, int32_t money, int32_t diamond, std::string name,
               std::string icon, std::string lockName, std::string buildName, std::string canUnLockName,
               std::string publicObjName, float time, int32_t unLockDepartmentNum, int32_t UnLockAngles,
               float unlockScale)
        : hospital_(hospital),
          region_(region),
          money_(money),
          diamond_(diamond),
          name_(std::move(name)),
          icon_(std::move(icon)),
          lockName_(std::move(lockName)),
          buildName_(std::move(buildName)),
          canUnLockName_(std::move(canUnLockName)),
          publicObjName_(std::move(publicObjName)),
          time_(time),
          unLockDepartmentNum_(unLockDepartmentNum),
          UnLockAngles_(UnLockAngles),
          unlockScale_(unlockScale) {}

    int32_t hospital() const { return hospital_; }
    int32_t region() const { return region_; }
    int32_t money() const { return money_; }
    int32_t diamond() const { return diamond_; }
    const std::string& name() const { return name_; }
    const std::string& icon() const { return icon_; }
    const std::string& lockName() const { return lockName_; }
    const std::string& buildName() const { return buildName_; }
    const std::string& canUnLockName() const { return canUnLockName_; }
    const std::string& publicObjName() const { return publicObjName_; }
    float time() const { return time_; }
    int32_t unLockDepartmentNum() const { return unLockDepartmentNum_; }
    int32_t UnLockAngles() const { return UnLockAngles_; }
    float unlockScale() const { return unlockScale_; }

  private:
    int32_t hospital_;
    int32_t region_;
    int32_t money_;
    int32_t diamond_;
    std::string name_;
    std::string icon_;
    std::string lockName_;
    std::string buildName_;
    std::string canUnLockName_;
    std::string publicObjName_;
    float time_;
    int32_t unLockDepartmentNum_;
    int32_t UnLockAngles_;
    float unlockScale_;
};

class RegionConfig : public ConfigTable<RegionConfig, RegionCell> {
    // The constructor and InitData are private, so the base needs this friendship to create the
    // table and fill it.
    friend class ConfigTable<RegionConfig, RegionCell>;
    RegionConfig() : ConfigTable(4) {}
    void InitData();
};

}  // namespace Config
