#pragma once
// The desk line of the ward, which also hands out the beds: the first patients of the line, as
// many as there are usable beds, each hold the free usable bed of lowest Index; the others wait
// in line behind the desk's idle wait point. A patient keeps its bed from the moment its place
// gives it one until the bed is given back, or until the patient is gone.

#include <cstdint>
#include <vector>

#include "core/QEventSystem.h"
#include "engine/base/Ref.h"
#include "engine/scene/GameObject.h"
#include "hospital/DepartmentWaitCtrl.h"
#include "hospital/SceneEventType.h"

class WardWaitCtrl : public DepartmentWaitCtrl {
  public:
    using PointList = std::vector<engine::Ref<RoleEventBehaviour>>;

    explicit WardWaitCtrl(RoleEventBehaviour& point);
    ~WardWaitCtrl() override;

    // The free spots (unused, usable or not), in Index order.
    virtual PointList CanUseCureList();
    // Takes the free usable spot of lowest Index; none when no free spot is usable.
    virtual RoleEventBehaviour* GetCanUseCure();
    virtual void RecycleCanUseCure(RoleEventBehaviour* spot);
    // Every spot of the room this desk hands out.
    virtual PointList DepartmentAllCureList();
    virtual int32_t DepartmentAllCureCanUseCount();
    // A bed bought re-announces the line.
    virtual void OnDepartmentUpdate(int32_t key, const QEventSystem::Args& args);

    RoleEventBehaviour* RoleUseingCure(const RoleBase& role);
    // Where a newcomer is first sent: two units behind the default waiting spot.
    engine::Vector3 QueueEndPos() const;
    // A character that is gone (recycled, sent home) gives back the spot it holds.
    void RecycleRoleCure(const RoleBase& role);

    engine::Vector3 QueueAddRole(RoleBase& role) override;
    engine::Vector3 GetQueuePos(RoleBase& role) override;
    engine::Vector3 GetWaitOrientation(RoleBase& role) override;
    void NoticeRoleQueueInfo() override;
    void WaitCheckFront(RoleBase& role) override;
    int32_t GetCureEventIndex(RoleBase& role) override;
    RoleBase* GetCureEventRole(int32_t index) override;
    RoleEventBehaviour* GetDepartmentCure(RoleBase& role) override;
    void RecycleHospitalCure(RoleEventBehaviour* spot) override;
    RoleEventBehaviour* GetWaitEvent(RoleBase& role) override;
    bool GreaterMaxIdleQueueLenght(RoleBase& role) override;

  protected:
    // The kinds of point this desk hands out, fetched from the registry in this order.
    virtual std::vector<SceneEventType> SpotKinds() const { return {SceneEventType::HospitalBed}; }
    // Every spot of SpotKinds, fetched once.
    const PointList& AllSpots();
    // The free list, filled with every spot on first use.
    PointList& FreeSpots();

    struct Holding {
        engine::Ref<RoleBase> role;
        engine::ObjectLife life;  // the holder's life when it took the spot
        engine::Ref<RoleEventBehaviour> spot;
    };

    PointList departmentAllCureList;
    PointList canUseCureList;
    std::vector<Holding> useingCureDic;

  private:
    // Holders destroyed or recycled since they took their spot give it back.
    void ReleaseGoneHolders();
    const Holding* HoldingOf(const RoleBase& role) const;

    bool allFetched = false;
    bool freeFilled = false;
};
