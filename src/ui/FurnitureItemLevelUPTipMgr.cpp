/*
 * Keeps a single marker object, placed once at a position or moved each late frame to a target.
 * TipObj creates it on demand and creates it again if it has vanished; SetPos moves and shows it,
 * Hide ends the following and puts it away.
 */
#include "ui/FurnitureItemLevelUPTipMgr.h"

#include "core/ResourceMgr.h"
#include "engine/time/Scheduler.h"

namespace {
// A marker at local position zero sits here, which is where Hide leaves it.
const engine::Vector3 kTipParentPosition{59999, 59999, 59999};
}  // namespace

void FurnitureItemLevelUPTipMgr::Init() {
    if (!tipParent) {
        engine::GameObject& parent = engine::GameObject::Create("tipParent");
        parent.transform().SetPosition(kTipParentPosition);
        tipParent = &parent;
    }
}

FurnitureItemLevelUPTipMgr::~FurnitureItemLevelUPTipMgr() {
    // The scheduled step captures this object, so it must not outlive it.
    follow_.Dispose();
}

engine::GameObject* FurnitureItemLevelUPTipMgr::TipObj() {
    if (tip) return tip.Get();
    // A scene change takes the parent with it; the marker then starts over under a new one.
    Init();
    engine::GameObject* marker = ResourceMgr::GetInstance().LoadPrefabFromRes<engine::GameObject>(kTipPath);
    if (!marker) return nullptr;
    engine::Transform& t = marker->transform();
    // Relies on the Init call above having filled tipParent.
    t.SetParent(&tipParent->transform(), false);
    t.SetLocalPosition({0, 0, 0});
    t.SetLocalRotation(engine::Quaternion(1, 0, 0, 0));
    t.SetLocalScale({1, 1, 1});
    marker->SetActive(false);
    tip = marker;
    return marker;
}

void FurnitureItemLevelUPTipMgr::SetFurnitureItemPos(const engine::Vector3& pos) {
    // A furniture position with y 1.5 puts the marker at 3.5.
    SetPos(pos + engine::Vector3{0, kHeightAbove, 0});
}

void FurnitureItemLevelUPTipMgr::SetPos(const engine::Vector3& pos) {
    engine::GameObject* marker = TipObj();
    if (!marker) return;
    // Moved before it is shown, so it does not appear at its old place.
    marker->transform().SetPosition(pos);
    marker->SetActive(true);
}

void FurnitureItemLevelUPTipMgr::SetFollowTarget(engine::Transform* tra) {
    if (!tra) return;
    followTarget = tra;
    SetFurnitureItemPos(tra->position());
    // A running step is kept when the target changes, because Follow reads followTarget anew each
    // time.
    if (follow_.IsDisposed()) follow_ = engine::Scheduler::Get().EveryLateFrame([this] { Follow(); });
}

// Runs after every object was updated, so the marker sits where the member ended the frame.
void FurnitureItemLevelUPTipMgr::Follow() {
    engine::Transform* target = followTarget.Get();
    if (!target) {
        // With the target gone the step ends; the marker stays where it last was until it is moved
        // or hidden.
        follow_.Dispose();
        return;
    }
    SetFurnitureItemPos(target->position());
}

void FurnitureItemLevelUPTipMgr::Hide() {
    // Stopped first, since another Follow would show the marker again.
    follow_.Dispose();
    followTarget = nullptr;
    // Reads tip directly, because TipObj would create a marker just to hide it.
    if (engine::GameObject* marker = tip.Get()) {
        marker->transform().SetLocalPosition({0, 0, 0});
        marker->SetActive(false);
    }
}
