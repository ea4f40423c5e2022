#pragma once
// A character's data: its row, kind, sex, department, route and the facility points it holds.
// Kinds derive their own data and set kind, sex, route and row in their Init.

#include <cstdint>
#include <vector>

#include "characters/RoleCokeStateType.h"
#include "characters/RoleEventBehaviour.h"
#include "characters/RoleSex.h"
#include "characters/RoleType.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "hospital/DepartmentType.h"

class RoleBase;

class RoleData : public engine::Component {
  public:
    using PointRef = engine::Ref<RoleEventBehaviour>;

    // A new life: the route and the rooms entered are cleared; partners, reserved points, prop
    // flags, department, kind and sex are left to the kind and to the states that set them.
    virtual void Init(int32_t configID, RoleBase* role);

    int32_t ConfigID() const { return roleConfigID; }
    ::RoleType RoleType() const { return roleType; }
    void RoleType(::RoleType type) { roleType = type; }
    ::RoleSex RoleSex() const { return roleSex; }
    void RoleSex(::RoleSex sex) { roleSex = sex; }
    DepartmentType BelongDepartmentType() const { return belongDepartmentType; }
    void BelongDepartmentType(DepartmentType type) { belongDepartmentType = type; }
    RoleBase* ChatRole() const;
    void ChatRole(RoleBase* role) { chatRole = engine::Ref<RoleBase>(role); }
    RoleBase* FightRole() const;
    void FightRole(RoleBase* role) { fightRole = engine::Ref<RoleBase>(role); }
    RoleEventBehaviour* TrashEventBehaviour() const { return trashEventBehaviour.Get(); }
    void TrashEventBehaviour(RoleEventBehaviour* point) { trashEventBehaviour = PointRef(point); }
    RoleEventBehaviour* WashEventBehaviour() const { return washEventBehaviour.Get(); }
    void WashEventBehaviour(RoleEventBehaviour* point) { washEventBehaviour = PointRef(point); }
    RoleEventBehaviour* ToiletEventBehaviour() const { return toiletEventBehaviour.Get(); }
    void ToiletEventBehaviour(RoleEventBehaviour* point) { toiletEventBehaviour = PointRef(point); }
    RoleEventBehaviour* SeatEventBehaviour() const { return seatEventBehaviour.Get(); }
    void SeatEventBehaviour(RoleEventBehaviour* point) { seatEventBehaviour = PointRef(point); }
    RoleEventBehaviour* BuyCokeEventBehaviour() const { return buyCokeEventBehaviour.Get(); }
    void BuyCokeEventBehaviour(RoleEventBehaviour* point) { buyCokeEventBehaviour = PointRef(point); }
    RoleCokeStateType RoleCokeState() const { return roleCokeState; }
    // Throws std::out_of_range (argument "state") for a value outside the three states.
    void SetRoleCokeState(RoleCokeStateType state);
    bool IsHaveSpoon() const { return isHaveSpoon; }
    void IsHaveSpoon(bool value) { isHaveSpoon = value; }
    bool IsHaveSwitch() const { return isHaveSwitch; }
    void IsHaveSwitch(bool value) { isHaveSwitch = value; }
    bool IsHavePhone() const { return isHavePhone; }
    void IsHavePhone(bool value) { isHavePhone = value; }
    bool IsHaveBook() const { return isHaveBook; }
    void IsHaveBook(bool value) { isHaveBook = value; }
    bool IsCureFinish() const { return isCureFinish; }
    void IsCureFinish(bool value) { isCureFinish = value; }
    int32_t Index() const { return index; }
    RoleBase* GetRoleBase() const;

    // The route point at the cursor; none on an empty route.
    RoleEventBehaviour* GetCurrent() const;
    // The cursor is on the last point (never on an empty route).
    bool IsEnd() const { return RoleEventBehaviourList.size() == static_cast<size_t>(index) + 1; }
    // Advances to the next point; none, the cursor left where it is, at the end.
    RoleEventBehaviour* GetNext();

    std::vector<PointRef> RoleEventBehaviourList;
    engine::HashSet<DepartmentType> EnterDepartmentList;

  protected:
    int32_t roleConfigID = -1;
    engine::Ref<RoleBase> chatRole;
    engine::Ref<RoleBase> fightRole;
    int32_t index = 0;
    PointRef toiletEventBehaviour;
    PointRef washEventBehaviour;
    PointRef buyCokeEventBehaviour;
    PointRef seatEventBehaviour;
    PointRef trashEventBehaviour;
    RoleCokeStateType roleCokeState = RoleCokeStateType::NoHave;
    DepartmentType belongDepartmentType = DepartmentType::Unkown;
    ::RoleType roleType = ::RoleType::Unkonwn;
    ::RoleSex roleSex = ::RoleSex::Null;
    engine::Ref<RoleBase> roleBase;
    bool isHaveSpoon = false;
    bool isHaveSwitch = false;
    bool isHavePhone = false;
    bool isHaveBook = false;
    bool isCureFinish = false;
};
