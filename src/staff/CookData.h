#pragma once
// A cook's data: the contract's, and whether the frying pan is in its hand.

#include "staff/NurseData.h"

class CookData : public NurseData {
  public:
    void Init(int32_t configID, RoleBase* role) override {
        NurseData::Init(configID, role);
        isHavePan = false;
    }

    bool IsHavePan() const { return isHavePan; }
    void IsHavePan(bool value) { isHavePan = value; }

  private:
    bool isHavePan = false;
};
