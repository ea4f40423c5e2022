#pragma once
// The line of characters waiting at one point (a vending machine, any point a state queues at):
// places in order of joining, 0 being served first, each standing one unit further back.

#include <cstdint>
#include <vector>

#include "characters/RoleEventBehaviour.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/time/Subscription.h"

class RoleBase;

class EventWaitCtrl {
  public:
    explicit EventWaitCtrl(RoleEventBehaviour& point);
    virtual ~EventWaitCtrl();
    EventWaitCtrl(const EventWaitCtrl&) = delete;
    EventWaitCtrl& operator=(const EventWaitCtrl&) = delete;

    RoleEventBehaviour* GetRoleEventBehaviour() const { return point.Get(); }

    // The character's place, looked up by id; -1 when it is not queued.
    virtual int32_t GetRoleIndex(const RoleBase& role) const;
    // Joins at the end unless already queued; returns where to stand.
    virtual engine::Vector3 QueueAddRole(RoleBase& role);
    virtual engine::Vector3 GetQueuePos(RoleBase& role);
    virtual engine::Vector3 GetWaitOrientation(RoleBase& role);
    // A queued character leaves; the others are told their new places.
    virtual void QueueRemoveRole(RoleBase& role);
    // Tells one character per frame, from the head on, its place (a new telling replaces one
    // still running).
    virtual void NoticeRoleQueueInfo();
    // Called by a character reaching its place: when the one ahead stands more than 2 units from
    // its own place, the two swap.
    virtual void WaitCheckFront(RoleBase& role);
    virtual int32_t GetCureEventIndex(RoleBase& role);
    virtual RoleBase* GetCureEventRole(int32_t index);
    virtual RoleEventBehaviour* GetDepartmentCure(RoleBase& role);
    virtual void RecycleHospitalCure(RoleEventBehaviour* point);

    int32_t QueueLength() const { return static_cast<int32_t>(QueueRoleList.size()); }
    bool IsHaveQueue(const RoleBase& role) const;
    RoleBase* GetRoleByIndex(int32_t index) const;

    // Waiting characters, in order of joining.
    std::vector<engine::Ref<RoleBase>> QueueRoleList;

  protected:
    // The point's position `places` units behind it, against its facing.
    engine::Vector3 Behind(const RoleEventBehaviour& from, float places) const;
    bool IsFallenBehind(RoleBase& ahead);
    // `role` at `place` swaps with `ahead` and both are told.
    void Overtake(RoleBase& role, RoleBase& ahead, int32_t place);

    // Takes the entries of characters gone out of the line. A line found whole stays so until a
    // handle is released or a character already gone joins, so that a telling each frame does not
    // test every entry.
    void DropGone();
    // Every join goes through here.
    void Join(RoleBase& role);

    engine::Ref<RoleEventBehaviour> point;
    engine::Subscription notice;

  private:
    bool whole_ = false;
    uint64_t wholeAt_ = 0;  // engine::detail::handleReleases when the line was found whole
};
