/*
 * Defines the 23-column department row and the table that owns the rows. A row is filled once by
 * its constructor and has only readers, so it can be shared through the table's shared pointers
 * without being copied. The data itself is added by InitData in the source file.
 */
#pragma once
// Departments of both hospitals: area, sprites, name key, scene objects, pay, unlock price and time,
// cure devices and the bonus the department gives once unlocked.

#include <cstdint>
#include <string>
#include <utility>

#include "data/ConfigTable.h"

namespace Config {

class DepartmentCell {
  public:
    // Arguments are positional, and neighbours such as basic_money, money and money_unit share a
    // type, so a swapped pair compiles without a warning. A new column needs a parameter, an
    // initializer, a reader, a field and a value in every row.
    DepartmentCell(int32_t hospital, int32_t region, std::string icon, std::string img, std::string name,
                   int32_t type, std::string ObjName, int32_t basic_money, int32_t money, int32_t money_unit,
                   int32_t diamond, int32_t renown, std::string desc, std::string desc02,
                   std::string cureDevice, std::string cureDevice_lock, int32_t patientlimit,
                   int32_t powertype, float powermount, float unlockScale, float time, int32_t powerid,
                   std::string infotext)
        : hospital_(hospital),
          region_(region),
          icon_(std::move(icon)),
          img_(std::move(img)),
          name_(std::move(name)),
          type_(type),
          ObjName_(std::move(ObjName)),
          basic_money_(basic_money),
          money_(money),
          money_unit_(money_unit),
          diamond_(diamond),
          renown_(renown),
          desc_(std::move(desc)),
          desc02_(std::move(desc02)),
          cureDevice_(std::move(cureDevice)),
          cureDevice_lock_(std::move(cureDevice_lock)),
          patientlimit_(patientlimit),
          powertype_(powertype),
          powermount_(powermount),
          unlockScale_(unlockScale),
          time_(time),
          powerid_(powerid),
          infotext_(std::move(infotext)) {}

    int32_t hospital() const { return hospital_; }
    int32_t region() const { return region_; }
    // The text readers return references into the row, so hold the pointer from getCell for as
    // long as the reference is used.
    const std::string& icon() const { return icon_; }
    const std::string& img() const { return img_; }
    const std::string& name() const { return name_; }
    int32_t type() const { return type_; }
    // Empty for the departments of hospital 2, so check before looking up a scene object.
    const std::string& ObjName() const { return ObjName_; }
    int32_t basic_money() const { return basic_money_; }
    int32_t money() const { return money_; }
    int32_t money_unit() const { return money_unit_; }
    int32_t diamond() const { return diamond_; }
    int32_t renown() const { return renown_; }
    const std::string& desc() const { return desc_; }
    const std::string& desc02() const { return desc02_; }
    // A comma-separated list kept as raw text; the reader has to split it. Its entries are object
    // names in some rows and plain numbers in others, such as "1,2,4".
    const std::string& cureDevice() const { return cureDevice_; }
    // Empty in many rows; where present, its entries line up with those of cureDevice by position.
    const std::string& cureDevice_lock() const { return cureDevice_lock_; }
    int32_t patientlimit() const { return patientlimit_; }
    // -1 in rows that also carry a powermount of -1.0.
    int32_t powertype() const { return powertype_; }
    float powermount() const { return powermount_; }
    float unlockScale() const { return unlockScale_; }
    float time() const { return time_; }
    int32_t powerid() const { return powerid_; }
    const std::string& infotext() const { return infotext_; }

  private:
    // Fields are initialized in declaration order, so keep it equal to the order of the
    // initializer list.
    int32_t hospital_;
    int32_t region_;
    std::string icon_;
    std::string img_;
    std::string name_;
    int32_t type_;
    std::string ObjName_;
    int32_t basic_money_;
    int32_t money_;
    int32_t money_unit_;
    int32_t diamond_;
    int32_t renown_;
    std::string desc_;
    std::string desc02_;
    std::string cureDevice_;
    std::string cureDevice_lock_;
    int32_t patientlimit_;
    int32_t powertype_;
    float powermount_;
    float unlockScale_;
    float time_;
    int32_t powerid_;
    std::string infotext_;
};

class DepartmentConfig : public ConfigTable<DepartmentConfig, DepartmentCell> {
    friend class ConfigTable<DepartmentConfig, DepartmentCell>;
    // Has to equal the number of rows InitData adds, because GetRowNum returns it without
    // counting.
    DepartmentConfig() : ConfigTable(18) {}
    void InitData();
};

}  // namespace Config
