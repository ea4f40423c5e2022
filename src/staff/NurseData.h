#pragma once
// A staff member's data: its staff row, stamina, the points its walks and rests use, the
// workbench it holds and whether it carries a plate.

#include <cstdint>
#include <memory>

#include "characters/RoleData.h"
#include "data/tables/StaffConfig.h"

class NurseData : public RoleData {
  public:
    // Kind and sex from the staff row when there is one; fresh stamina; no workbench held.
    void Init(int32_t configID, RoleBase* role) override;
    // A new stamina: 100 to 200 plus the lounge's bonus, rounded up.
    void ResetPhysical();

    int32_t Physical() const { return physical; }
    void Physical(int32_t value) { physical = value; }
    RoleEventBehaviour* MoveTargetEventBehaviour() const { return moveTargetEventBehaviour.Get(); }
    void MoveTargetEventBehaviour(RoleEventBehaviour* point) { moveTargetEventBehaviour = PointRef(point); }
    RoleEventBehaviour* RestEventBehaviour() const { return restEventBehaviour.Get(); }
    void RestEventBehaviour(RoleEventBehaviour* point) { restEventBehaviour = PointRef(point); }
    int32_t NurseWorkbenchIndex() const { return nurseWorkbenchIndex; }
    void NurseWorkbenchIndex(int32_t index) { nurseWorkbenchIndex = index; }
    bool IsHaveFood() const { return isHaveFood; }
    void IsHaveFood(bool value) { isHaveFood = value; }
    // None for staff made from another table (cure doctors).
    const Config::StaffCell* StaffCell() const { return staffCell.get(); }

  private:
    int32_t physical = 0;
    PointRef moveTargetEventBehaviour;
    PointRef restEventBehaviour;
    std::shared_ptr<const Config::StaffCell> staffCell;
    int32_t nurseWorkbenchIndex = -1;
    bool isHaveFood = false;
};
