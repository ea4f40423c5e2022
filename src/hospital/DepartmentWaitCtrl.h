#pragma once
// The line at a desk (reception, a clinic's consultation point, the entrance of ward, recovery
// room and pharmacy): three standing places behind the desk's idle wait point, then numbered
// waiting seats from the fourth place on, then standing again behind the seats.

#include <cstdint>
#include <vector>

#include "engine/base/Ref.h"
#include "hospital/DepartmentType.h"
#include "hospital/EventWaitCtrl.h"

struct SitWaitInfo {
    engine::Ref<RoleEventBehaviour> SitWaitEventBehaviour;
    engine::Ref<RoleBase> SitWaitRoleBase;
};

class DepartmentWaitCtrl : public EventWaitCtrl {
  public:
    // The standing places 1 to 3; from place 4 on a character sits when a seat is free.
    static constexpr int32_t MaxIdleQueueLenght = 3;

    explicit DepartmentWaitCtrl(RoleEventBehaviour& point) : EventWaitCtrl(point) {}

    void DepartmentType(::DepartmentType type) { departmentType = type; }
    ::DepartmentType GetDepartmentType() const { return departmentType; }
    void Init() { _seatNum = static_cast<int32_t>(SitWaitInfos.size()); }

    RoleEventBehaviour* DefaultWaitEventBehaviour() const;
    RoleEventBehaviour* GetSitWaitEvent(const RoleBase& role) const;
    void RecycleSitWaitEvent(const RoleBase& role);
    RoleEventBehaviour* AddSitWaitEvent(RoleBase& role);

    engine::Vector3 QueueAddRole(RoleBase& role) override;
    engine::Vector3 GetQueuePos(RoleBase& role) override;
    engine::Vector3 GetWaitOrientation(RoleBase& role) override;
    // Leaving the line also gives up a held seat, so that a character who rejoins later starts
    // from the back without a seat it no longer sits on.
    void QueueRemoveRole(RoleBase& role) override;

    virtual RoleEventBehaviour* GetWaitEvent(RoleBase& role);
    // Standing beyond the idle places: the character may go off and do something else meanwhile.
    virtual bool GreaterMaxIdleQueueLenght(RoleBase& role);
    virtual engine::Vector3 TryAddSitWaitEventGetQueuePos(RoleBase& role);

    bool IsQueueCureFirst(const RoleBase& role) const;
    int32_t WaitQueueLength() const { return QueueLength(); }
    int32_t SeatNum() const { return _seatNum; }

    engine::Ref<RoleEventBehaviour> IdleWaitEventBehaviour;
    std::vector<SitWaitInfo> SitWaitInfos;

  private:
    // The standing index of a place: places behind the seats stand as if the seats taken ahead
    // were not there.
    int32_t StandingIndex(int32_t place) const;
    // The same, asking GetSitWaitEvent for every place ahead (more seats than StandingIndex reads).
    int32_t StandingIndexBySearch(int32_t place) const;

    int32_t _seatNum = 0;
    ::DepartmentType departmentType = ::DepartmentType::Unkown;
};
