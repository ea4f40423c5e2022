/*
 * Holds five dictionaries of scene points for one department, one for each stage of a treatment.
 * Setters file a point by its index, and getters share one private lookup that gives null for an
 * index with no point.
 */
#pragma once
// The treatment points of one department, by the index of the device each serves.

#include <cstdint>

#include "characters/RoleEventBehaviour.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"

class DepartmentCureInfo {
  public:
    using Points = engine::Dictionary<int32_t, engine::Ref<RoleEventBehaviour>>;

    // Setters take the index from the point itself, so it must be final before the call: a later
    // change would leave the point filed under the old one.
    void SetPrepareCureEventBehaviour(RoleEventBehaviour& roleEvent);
    void SetCureEventBehaviour(RoleEventBehaviour& roleEvent);
    void SetCureFinishEventBehaviour(RoleEventBehaviour& roleEvent);
    void SetCureMoveTargetEventBehaviour(RoleEventBehaviour& roleEvent);
    void SetCureFinishMoneyEventBehaviour(RoleEventBehaviour& roleEvent);

    // May return null, so the result needs a check before use.
    RoleEventBehaviour* GetCureEventBehaviour(int32_t index) const { return Get(cureEventBehaviour, index); }
    RoleEventBehaviour* GetCureFinishEventBehaviour(int32_t index) const {
        return Get(cureFinishEventBehaviour, index);
    }
    RoleEventBehaviour* GetCureMoveTargetEventBehaviour(int32_t index) const {
        return Get(cureMoveTargetEventBehaviour, index);
    }
    RoleEventBehaviour* GetCureFinishMoneyEventBehaviour(int32_t index) const {
        return Get(cureFinishMoneyEventBehaviour, index);
    }
    // Without a prepare point the patient gets ready at the treatment spot itself.
    RoleEventBehaviour* GetPrepareCureEventBehaviour(int32_t index) const;

    // The points are held by Ref; the dictionaries do not own the scene objects.
    Points prepareCureEventBehaviour;
    Points cureEventBehaviour;
    Points cureFinishEventBehaviour;
    Points cureMoveTargetEventBehaviour;
    Points cureFinishMoneyEventBehaviour;

  private:
    static RoleEventBehaviour* Get(const Points& points, int32_t index);
};
