#pragma once
// An emergency nurse's data: the contract's, and which tool she holds.

#include <cstdint>

#include "staff/NurseData.h"

// The injector's animation; Null: no injector in hand.
enum class InjectorState : int32_t {
    Null = -1,
    IDLE = 0,
    CURE = 1,
    Empty = 2,
};

class CasualtyNurseData : public NurseData {
  public:
    void Init(int32_t configID, RoleBase* role) override {
        NurseData::Init(configID, role);
        injectorState = InjectorState::Null;
        isHaveICD = false;
    }

    bool IsHaveInjector() const { return injectorState != InjectorState::Null; }

    InjectorState injectorState = InjectorState::Null;
    bool isHaveICD = false;
};
