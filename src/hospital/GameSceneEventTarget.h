#pragma once
// The registry of the scene's interaction points: one component on the object under which all
// points of the hospital scene lie. When created it files every point below it: by kind, in six
// reserved pools (seats, water dispensers, litter spots, toilets, wash basins, parking spaces),
// in per-department tables of fixed points, as desks with their lines, or hands it to the manager
// that uses it. Characters find, reserve and free points through it, and queue at them.
//
// Usable (a property of the point) is not free (the pools' bookkeeping): every take is paired
// with one free by the taker. Lists handed out are the registry's own.

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "characters/RoleEventBehaviour.h"
#include "characters/RoleSex.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "hospital/DepartmentCureInfo.h"
#include "hospital/DepartmentType.h"
#include "hospital/SceneEventType.h"

class DepartmentWaitCtrl;
class EventWaitCtrl;
class RoleBase;

class GameSceneEventTarget : public engine::Component {
  public:
    using Point = engine::Ref<RoleEventBehaviour>;
    using PointList = std::vector<Point>;

    static void RegisterComponentType();
    std::string_view TypeName() const override { return "GameSceneEventTarget"; }

    GameSceneEventTarget();
    ~GameSceneEventTarget() override;

    // The registry of the loaded scene; none before one is created or once it is gone.
    static GameSceneEventTarget* GetInstance() { return instance.Get(); }

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;

    // ---- points by kind (none where nothing fits) ----
    PointList* GetSceneEventPos(SceneEventType type);
    RoleEventBehaviour* GetSceneEventToIndex(SceneEventType type, int32_t index);
    // A random usable point of the kind, in area `regionid` (below 0: any), other than `exclude`.
    RoleEventBehaviour* GetRandomSceneEventPos(SceneEventType type, RoleEventBehaviour* exclude,
                                               int32_t regionid);
    RoleEventBehaviour* GetBirthEventBehaviour() {
        return GetRandomSceneEventPos(SceneEventType::birth, nullptr, -1);
    }
    RoleEventBehaviour* GetCarBirthEventBehaviour() {
        return GetRandomSceneEventPos(SceneEventType::carBirth, nullptr, -1);
    }
    RoleEventBehaviour* GetShowRecycleEvent(RoleEventBehaviour* showBirth) const;
    RoleEventBehaviour* GetTalkDepartmentEvent(DepartmentType type) const;
    // The reception desk with the shortest line among those whose receptionist is hired (a
    // receptionist serves the desk whose Index is its staff type); ties keep the earlier desk.
    RoleEventBehaviour* GetReceptionEventBehaviour();
    // The usable vending machine with the shortest line, when that line holds at most 3.
    RoleEventBehaviour* GetCokeEventMinCount();
    int32_t CokeQueueCount(RoleEventBehaviour* point);
    RoleEventBehaviour* GetCenterParikingPlace() const { return m_centerParkingPlace.Get(); }

    // ---- reserved pools ----
    bool HaveSeat();
    RoleEventBehaviour* GetUseSeat();
    void RecycleSeat(RoleEventBehaviour* point);
    bool IsHaveDrinking();
    RoleEventBehaviour* GetUseDrinking();
    void RecycleDrinking(RoleEventBehaviour* point);
    bool IsHaveTrash() const { return !CanUseTrash.empty(); }
    RoleEventBehaviour* GetUseTrash();
    void RecycleTrash(RoleEventBehaviour* point);
    // The tutorial's litter: the first `num` free spots, usable or not, taken.
    std::vector<RoleEventBehaviour*> GetGuideUseTrash(int32_t num);
    bool HaveToilet(RoleSex sex);
    RoleEventBehaviour* GetUseToilet(RoleSex sex);
    void RecycleToilet(RoleEventBehaviour* point);
    bool HaveWash(RoleSex sex) const;
    RoleEventBehaviour* GetUseWash(RoleSex sex);
    void RecycleWash(RoleEventBehaviour* point);
    bool HaveParking() const { return !CanUseParking.empty(); }
    RoleEventBehaviour* GetUseParking();
    // Each space is freed once, by the car that took it.
    void RecycleParking(RoleEventBehaviour* point);

    // ---- fixed points of a department ----
    DepartmentCureInfo& GetDepartmentCureInfo(DepartmentType type);
    RoleEventBehaviour* GetCureEventBehaviour(DepartmentType type, int32_t cureDeviceIndex);
    RoleEventBehaviour* GetPrepareCureEventBehaviour(DepartmentType type, int32_t cureDeviceIndex);
    RoleEventBehaviour* GetCureMoveTargetEventBehaviour(DepartmentType type, int32_t cureDeviceIndex);
    RoleEventBehaviour* GetCureFinishEventBehaviour(DepartmentType type, int32_t cureDeviceIndex);
    RoleEventBehaviour* GetCureFinishMoneyEventBehaviour(DepartmentType type, int32_t index);
    RoleEventBehaviour* GetDepartmentNursEvent(DepartmentType type, int32_t index) const;
    RoleEventBehaviour* GetDepartmentNursWorkbenchEvent(DepartmentType type, int32_t cureDeviceIndex) const;
    RoleEventBehaviour* GetDepartmentDoctorEvent(DepartmentType type) const;
    RoleEventBehaviour* GetDepartmentCureDoctorEvent(DepartmentType type, int32_t cureDeviceIndex) const;
    PointList* GetDepartmentFixEventBehaviours(DepartmentType type, int32_t cureDeviceIndex);
    PointList* GetDepartmentErrorEffectEventBehaviours(int32_t index, DepartmentType type);
    // The desk above a cure-side point (up to three levels up).
    static RoleEventBehaviour* GetParentDepartmentType(const RoleEventBehaviour& point);

    // ---- queues ----
    engine::Vector3 QueueAddRole(RoleEventBehaviour& point, RoleBase& role);
    int32_t GetRoleIndex(RoleEventBehaviour& point, const RoleBase& role);
    bool IsQueueFirst(RoleEventBehaviour& point, const RoleBase& role);
    void QueueRemoveRole(RoleEventBehaviour* point, RoleBase& role);
    void WaitCheckFront(RoleEventBehaviour& point, RoleBase& role);
    bool IsHaveQueue(RoleEventBehaviour& point, const RoleBase& role);
    engine::Vector3 GetQueuePos(RoleEventBehaviour& point, RoleBase& role);
    RoleEventBehaviour* GetWaitEvent(RoleEventBehaviour& point, RoleBase& role);
    engine::Vector3 GetWaitOrientation(RoleEventBehaviour& point, RoleBase& role);
    int32_t QueueLength(RoleEventBehaviour& point);
    int32_t QueueLength(DepartmentType type, int32_t staffType) const;
    // The patients in the department's first desk line; 0 without a desk.
    int32_t WaitQueueLength(DepartmentType type) const;
    RoleBase* GetRoleByIndex(DepartmentType type, int32_t index) const;
    void NoticeRoleQueueInfo(DepartmentType type);
    bool GreaterMaxIdleQueueLenght(DepartmentType type, RoleBase& role);
    RoleBase* GetCureEventRole(DepartmentType type, int32_t index);
    RoleEventBehaviour* GetDepartmentCure(DepartmentType type, RoleBase& role);
    void RecycleHospitalCure(DepartmentType type, RoleEventBehaviour* point);
    // The character leaves every line of every desk and point.
    void QueueRemoveRole(RoleBase& role);
    void ALLQueueRemoveRole(RoleBase& role) { QueueRemoveRole(role); }
    // The character is gone (recycled): it leaves every line and gives back every bed, machine,
    // counter or treatment device it holds, so nothing stays reserved for a character that no
    // longer exists.
    void RecycleRole(RoleBase& role);

    // The desk line of a desk point (its department's first when none matches); none without one.
    DepartmentWaitCtrl* GetDepartmentWaitCtrl(const RoleEventBehaviour& desk) const;
    int32_t GetDepartmentWaitInfoIndex(const RoleEventBehaviour& point) const;
    // The point's own line, created on first use.
    EventWaitCtrl& GetEventWaitCtrl(RoleEventBehaviour& point);

    engine::Dictionary<SceneEventType, PointList> SceneEventTarget;
    PointList ReceptionRoleEventBehaviour;
    PointList CanUseParking, UseingParking;
    engine::Dictionary<DepartmentType, std::vector<std::unique_ptr<DepartmentWaitCtrl>>> DepartmentWaitInfos;
    engine::Dictionary<DepartmentType, DepartmentCureInfo> DepartmentCureInfos;
    engine::Dictionary<const RoleEventBehaviour*, std::unique_ptr<EventWaitCtrl>> EventWaitCtrls;
    PointList CanUseManWash, CanUseWomanWash, UseingWash;
    PointList CanUseManToilet, CanUseWomanToilet, UseingToilet;
    PointList CanUseSeat, UseingSeat;
    PointList CanUseTrash, UseingTrash;
    PointList CanUseDrinking, UseingDrinking;
    engine::Dictionary<DepartmentType, PointList> DepartmentNurseEventBehaviours;
    engine::Dictionary<DepartmentType, Point> DepartmentDoctorEventBehaviours;
    engine::Dictionary<DepartmentType, engine::Dictionary<int32_t, Point>>
        DepartmentCureDoctorEventBehaviours;
    engine::Dictionary<DepartmentType, engine::Dictionary<int32_t, Point>>
        DepartmentNurseWorkbenchEventBehaviours;
    engine::Dictionary<DepartmentType, engine::Dictionary<int32_t, PointList>> DepartmentFixEventBehaviours;
    engine::Dictionary<DepartmentType, engine::Dictionary<int32_t, PointList>>
        DepartmentErrorEffectventBehaviours;
    Point m_centerParkingPlace;

  private:
    static engine::Ref<GameSceneEventTarget> instance;

    // Files one point; false on a scene error, which stops the filling.
    bool File(RoleEventBehaviour& point);
    bool FileCureSide(RoleEventBehaviour& point);
    void GiveDesksTheirSeats();
    const std::vector<std::unique_ptr<DepartmentWaitCtrl>>* Desks(DepartmentType type) const;
    DepartmentWaitCtrl* FirstDesk(DepartmentType type) const;
    DepartmentWaitCtrl* DeskOfIndex(DepartmentType type, int32_t index) const;
};
