#pragma once
// A sweeper's data: whether it carries its broom, the floor spot it goes to wipe and the litter
// spot it has taken to sweep.

#include "staff/NurseData.h"

class TrashItem;

class RealCleanerData : public NurseData {
  public:
    // Always a sweeper, whatever the staff row says; tools put away, no spot held.
    void Init(int32_t configID, RoleBase* role) override;

    // Takes the first untaken litter spot when none is held and marks its piece as this
    // sweeper's; true when a spot is held.
    bool UpdateTrashEventBehaviour();
    // The piece on the held spot, or none.
    ::TrashItem* TrashItem() const;
    // Frees the held piece for other sweepers and forgets the spot.
    void CleanFinish();

    bool IsHaveBesom() const { return isHaveBesom; }
    void IsHaveBesom(bool value) { isHaveBesom = value; }
    RoleEventBehaviour* WipeTargetEventBehaviour() const { return wipeTargetEventBehaviour.Get(); }
    void WipeTargetEventBehaviour(RoleEventBehaviour* point) { wipeTargetEventBehaviour = PointRef(point); }
    RoleEventBehaviour* CleanerTrashEventBehaviour() const { return cleanerTrashEventBehaviour.Get(); }
    void CleanerTrashEventBehaviour(RoleEventBehaviour* point) {
        cleanerTrashEventBehaviour = PointRef(point);
    }

  private:
    bool isHaveBesom = false;
    PointRef wipeTargetEventBehaviour;
    PointRef cleanerTrashEventBehaviour;
};
