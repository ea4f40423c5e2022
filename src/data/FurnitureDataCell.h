#pragma once
// The row of every furniture level table: one furniture type of a department at one level.
// The furniture index copies these rows; the all-zero cell stands for a missing row.
// Each table's row class (Config::Cure_poorCell ...) is this schema under its own name.

#include <cstdint>
#include <string>

class FurnitureDataCell {
  public:
    FurnitureDataCell() = default;
    FurnitureDataCell(int32_t type, int32_t level, std::string img, std::string model, std::string name,
                      std::string desc01, std::string desc02, int32_t type01, float mount01, int32_t type02,
                      float mount02, int32_t type03, float mount03, float money)
        : type_(type),
          level_(level),
          img_(std::move(img)),
          model_(std::move(model)),
          name_(std::move(name)),
          desc01_(std::move(desc01)),
          desc02_(std::move(desc02)),
          type01_(type01),
          mount01_(mount01),
          type02_(type02),
          mount02_(mount02),
          type03_(type03),
          mount03_(mount03),
          money_(money) {}

    int32_t type() const { return type_; }
    int32_t level() const { return level_; }
    const std::string& img() const { return img_; }
    const std::string& model() const { return model_; }
    const std::string& name() const { return name_; }
    const std::string& desc01() const { return desc01_; }
    const std::string& desc02() const { return desc02_; }
    int32_t type01() const { return type01_; }
    float mount01() const { return mount01_; }
    int32_t type02() const { return type02_; }
    float mount02() const { return mount02_; }
    int32_t type03() const { return type03_; }
    float mount03() const { return mount03_; }
    float money() const { return money_; }

    friend bool operator==(const FurnitureDataCell&, const FurnitureDataCell&) = default;

  private:
    int32_t type_ = 0;
    int32_t level_ = 0;
    std::string img_;
    std::string model_;
    std::string name_;
    std::string desc01_;
    std::string desc02_;
    int32_t type01_ = 0;
    float mount01_ = 0;
    int32_t type02_ = 0;
    float mount02_ = 0;
    int32_t type03_ = 0;
    float mount03_ = 0;
    float money_ = 0;
};
