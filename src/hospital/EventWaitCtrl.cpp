#include "hospital/EventWaitCtrl.h"

#include <algorithm>

#include "characters/RoleBase.h"
#include "characters/RoleEventBehaviour.h"
#include "core/CSUtils.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Scheduler.h"

namespace {
// Further than this from its place, the character ahead is taken to have wandered off.
constexpr float kFallenBehind = 2.0f;
}  // namespace

EventWaitCtrl::EventWaitCtrl(RoleEventBehaviour& point) : point(point) {}

EventWaitCtrl::~EventWaitCtrl() {
    notice.Dispose();
}

int32_t EventWaitCtrl::GetRoleIndex(const RoleBase& role) const {
    for (size_t i = 0; i < QueueRoleList.size(); ++i)
        if (const RoleBase* queued = QueueRoleList[i].Get(); queued && queued->GetID() == role.GetID())
            return static_cast<int32_t>(i);
    return -1;
}

void EventWaitCtrl::DropGone() {
    if (whole_ && wholeAt_ == engine::detail::handleReleases) return;
    std::erase(QueueRoleList, nullptr);
    whole_ = true;
    wholeAt_ = engine::detail::handleReleases;
}

void EventWaitCtrl::Join(RoleBase& role) {
    QueueRoleList.emplace_back(role);
    if (QueueRoleList.back() == nullptr) whole_ = false;
}

engine::Vector3 EventWaitCtrl::QueueAddRole(RoleBase& role) {
    // A character destroyed while queued holds no place: the newcomer's place counts the living.
    DropGone();
    if (!IsHaveQueue(role)) Join(role);
    return GetQueuePos(role);
}

engine::Vector3 EventWaitCtrl::GetQueuePos(RoleBase& role) {
    // Not queued: one unit past the point, where nobody of the line stands.
    return Behind(*point, static_cast<float>(GetRoleIndex(role)));
}

engine::Vector3 EventWaitCtrl::GetWaitOrientation(RoleBase&) {
    return point->Orientation();
}

void EventWaitCtrl::QueueRemoveRole(RoleBase& role) {
    auto it = std::find(QueueRoleList.begin(), QueueRoleList.end(), &role);
    if (it == QueueRoleList.end()) return;
    QueueRoleList.erase(it);
    DropGone();
    NoticeRoleQueueInfo();
}

void EventWaitCtrl::NoticeRoleQueueInfo() {
    notice.Dispose();
    auto next = std::make_shared<size_t>(0);
    notice = engine::Scheduler::Get().EveryLateFrame(
        [this, next] {
            // Characters gone since the last frame drop out of the line here.
            DropGone();
            if (*next >= QueueRoleList.size()) {
                notice.Dispose();
                return;
            }
            const size_t place = (*next)++;
            QueueRoleList[place]->CallQueueIndex(point.Get(), static_cast<int32_t>(place));
        },
        {.owner = engine::Ref<engine::GameObject>(point->gameObject())});
}

void EventWaitCtrl::WaitCheckFront(RoleBase& role) {
    const int32_t place = GetRoleIndex(role);
    if (place < 1) return;
    RoleBase* ahead = QueueRoleList[static_cast<size_t>(place - 1)].Get();
    if (!ahead || !IsFallenBehind(*ahead)) return;
    Overtake(role, *ahead, place);
}

bool EventWaitCtrl::IsFallenBehind(RoleBase& ahead) {
    const engine::Vector3 spot = GetQueuePos(ahead);
    return CSUtils::NavMeshDistance(ahead.transform().position(), spot) > kFallenBehind;
}

void EventWaitCtrl::Overtake(RoleBase& role, RoleBase& ahead, int32_t place) {
    std::swap(QueueRoleList[static_cast<size_t>(place - 1)], QueueRoleList[static_cast<size_t>(place)]);
    // The overtaker is told place 0 whatever its new place: it is told to come forward at once,
    // and asks for its standing place itself.
    role.CallQueueIndex(point.Get(), 0);
    ahead.CallQueueIndex(point.Get(), place);
}

int32_t EventWaitCtrl::GetCureEventIndex(RoleBase&) {
    return -1;
}

RoleBase* EventWaitCtrl::GetCureEventRole(int32_t) {
    return GetRoleByIndex(0);
}

RoleEventBehaviour* EventWaitCtrl::GetDepartmentCure(RoleBase&) {
    return nullptr;
}

void EventWaitCtrl::RecycleHospitalCure(RoleEventBehaviour*) {}

bool EventWaitCtrl::IsHaveQueue(const RoleBase& role) const {
    return std::find(QueueRoleList.begin(), QueueRoleList.end(), &role) != QueueRoleList.end();
}

RoleBase* EventWaitCtrl::GetRoleByIndex(int32_t index) const {
    if (index < 0 || index >= QueueLength()) return nullptr;
    return QueueRoleList[static_cast<size_t>(index)].Get();
}

engine::Vector3 EventWaitCtrl::Behind(const RoleEventBehaviour& from, float places) const {
    return from.Pos() - from.Orientation() * places;
}
