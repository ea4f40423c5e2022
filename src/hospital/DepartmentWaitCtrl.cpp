#include "hospital/DepartmentWaitCtrl.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>

#include "characters/RoleBase.h"
#include "characters/RoleEventBehaviour.h"
#include "patients/CureDeviceQueueCtrl.h"

RoleEventBehaviour* DepartmentWaitCtrl::DefaultWaitEventBehaviour() const {
    if (RoleEventBehaviour* idle = IdleWaitEventBehaviour.Get()) return idle;
    return point.Get();
}

RoleEventBehaviour* DepartmentWaitCtrl::GetSitWaitEvent(const RoleBase& role) const {
    for (const SitWaitInfo& seat : SitWaitInfos)
        if (seat.SitWaitRoleBase == &role) return seat.SitWaitEventBehaviour.Get();
    return nullptr;
}

void DepartmentWaitCtrl::RecycleSitWaitEvent(const RoleBase& role) {
    for (SitWaitInfo& seat : SitWaitInfos)
        if (seat.SitWaitRoleBase == &role) {
            seat.SitWaitRoleBase.Reset();
            ++_seatNum;
            return;
        }
}

RoleEventBehaviour* DepartmentWaitCtrl::AddSitWaitEvent(RoleBase& role) {
    if (SitWaitInfos.empty() || GetRoleIndex(role) <= MaxIdleQueueLenght) return nullptr;
    for (SitWaitInfo& seat : SitWaitInfos)
        if (seat.SitWaitRoleBase == nullptr) {
            seat.SitWaitRoleBase = engine::Ref<RoleBase>(role);
            --_seatNum;
            return seat.SitWaitEventBehaviour.Get();
        }
    return nullptr;
}

engine::Vector3 DepartmentWaitCtrl::QueueAddRole(RoleBase& role) {
    if (!IsHaveQueue(role)) {
        Join(role);
        AddSitWaitEvent(role);
    }
    return GetQueuePos(role);
}

engine::Vector3 DepartmentWaitCtrl::TryAddSitWaitEventGetQueuePos(RoleBase& role) {
    if (_seatNum > 0 && GetRoleIndex(role) > MaxIdleQueueLenght && !GetSitWaitEvent(role))
        AddSitWaitEvent(role);
    return GetQueuePos(role);
}

int32_t DepartmentWaitCtrl::StandingIndex(int32_t place) const {
    if (place <= MaxIdleQueueLenght) return place;
    // Behind the seats a character stands as if the seats taken ahead of it were not there: a
    // newcomer without a seat stands behind everyone ahead, never on a standing place in front.
    // Who sits is read off the seats once (what GetSitWaitEvent would answer for each holder: its
    // first seat's point), so that a long line is not a search of every seat per place ahead.
    struct Seated {
        const RoleBase* role;
        bool sits;
    };
    constexpr size_t kMostSeats = 64;
    std::array<Seated, kMostSeats> seated;
    size_t holders = 0;
    // A bit per holder's address: most places ahead stand, and are passed over on one test.
    const auto bit = [](const RoleBase* role) {
        return uint64_t{1} << ((reinterpret_cast<uintptr_t>(role) / alignof(RoleBase)) % 64);
    };
    uint64_t held = 0;
    for (const SitWaitInfo& seat : SitWaitInfos) {
        const RoleBase* holder = seat.SitWaitRoleBase.Get();
        if (!holder || std::any_of(seated.begin(), seated.begin() + static_cast<std::ptrdiff_t>(holders),
                                   [holder](const Seated& s) { return s.role == holder; }))
            continue;
        if (holders == kMostSeats) return StandingIndexBySearch(place);
        seated[holders++] = Seated{holder, seat.SitWaitEventBehaviour.Get() != nullptr};
        held |= bit(holder);
    }
    int32_t seatedAhead = 0;
    for (int32_t p = MaxIdleQueueLenght + 1; p < place && held != 0; ++p) {
        const RoleBase* ahead = GetRoleByIndex(p);
        if (!ahead || !(held & bit(ahead))) continue;
        for (size_t i = 0; i < holders; ++i)
            if (seated[i].role == ahead) {
                seatedAhead += seated[i].sits ? 1 : 0;
                break;
            }
    }
    return place - seatedAhead;
}

int32_t DepartmentWaitCtrl::StandingIndexBySearch(int32_t place) const {
    int32_t seatedAhead = 0;
    for (int32_t p = MaxIdleQueueLenght + 1; p < place; ++p)
        if (const RoleBase* ahead = GetRoleByIndex(p); ahead && GetSitWaitEvent(*ahead)) ++seatedAhead;
    return place - seatedAhead;
}

engine::Vector3 DepartmentWaitCtrl::GetQueuePos(RoleBase& role) {
    const int32_t place = GetRoleIndex(role);
    // Moving up to a standing place gives the seat back (also when several ahead left at once
    // and the character skipped place 3).
    if (place >= 0 && place <= MaxIdleQueueLenght && GetSitWaitEvent(role)) RecycleSitWaitEvent(role);
    if (const RoleEventBehaviour* seat = GetSitWaitEvent(role)) return seat->Pos();
    if (place == 0) return point->Pos();
    int32_t s = StandingIndex(place);
    // While a device is free (or the department has none), the line closes up onto the idle point.
    if (IdleWaitEventBehaviour && CureDeviceQueueCtrl::GetInstance().IsHaveCanUseCureDevice(departmentType))
        --s;
    return Behind(*DefaultWaitEventBehaviour(), static_cast<float>(s));
}

engine::Vector3 DepartmentWaitCtrl::GetWaitOrientation(RoleBase& role) {
    if (const RoleEventBehaviour* seat = GetSitWaitEvent(role)) return seat->Orientation();
    return DefaultWaitEventBehaviour()->Orientation();
}

void DepartmentWaitCtrl::QueueRemoveRole(RoleBase& role) {
    RecycleSitWaitEvent(role);
    EventWaitCtrl::QueueRemoveRole(role);
}

RoleEventBehaviour* DepartmentWaitCtrl::GetWaitEvent(RoleBase& role) {
    const int32_t place = GetRoleIndex(role);
    if (place < MaxIdleQueueLenght + 1) {
        if (place >= 0) RecycleSitWaitEvent(role);
        return DefaultWaitEventBehaviour();
    }
    if (RoleEventBehaviour* seat = GetSitWaitEvent(role)) return seat;
    return DefaultWaitEventBehaviour();
}

bool DepartmentWaitCtrl::GreaterMaxIdleQueueLenght(RoleBase& role) {
    if (GetSitWaitEvent(role) || !IdleWaitEventBehaviour) return false;
    const int32_t place = GetRoleIndex(role);
    // Its standing place is past the limit exactly when its place is: only those between the limit
    // and it may sit, so at least the limit's place plus one stays. (No walk along a long line
    // for every telling.)
    return place > MaxIdleQueueLenght;
}

bool DepartmentWaitCtrl::IsQueueCureFirst(const RoleBase& role) const {
    const RoleBase* head = GetRoleByIndex(0);
    return head && head->GetID() == role.GetID();
}
