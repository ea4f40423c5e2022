#include "incidents/TrashItem.h"

#include <optional>

#include "characters/RoleBase.h"
#include "characters/RoleData.h"
#include "characters/RoleTitleMgr.h"
#include "core/EffectName.h"
#include "core/GameEvent.h"
#include "core/QEventSystem.h"
#include "core/ResourceMgr.h"
#include "engine/time/Scheduler.h"
#include "engine/time/Tweens.h"
#include "incidents/TrashMgr.h"
#include "services/ShakePhone.h"

void TrashItem::OnEnable() {
    if (boxCollider) return;
    engine::BoxCollider* box = gameObject().GetComponent<engine::BoxCollider>();
    if (!box) box = &gameObject().AddComponent<engine::BoxCollider>();
    box->size(size);
    boxCollider = engine::Ref<engine::BoxCollider>(box);
}

void TrashItem::SetCleaner(RoleBase* role) {
    cleaner = engine::Ref<RoleBase>(role);
    cleanerLife = engine::ObjectLife::Of(role);
}

RoleBase* TrashItem::Cleaner() const {
    return cleanerLife.Alive() ? cleaner.Get() : nullptr;
}

void TrashItem::Click() {
    TrashMgr& trash = TrashMgr::GetInstance();
    engine::Transform& piece = transform();
    // A piece swept and tapped in one frame, or tapped twice, is cleaned and paid once. A button
    // put over it after it was cleaned (a throw ending late) goes at the tap.
    if (!trash.IsLying(*this)) {
        RoleTitleMgr::GetInstance().RemoveCleanTrashClickList(&piece);
        return;
    }
    if (engine::GameObject* effect = ResourceMgr::GetInstance().LoadEffect(EffectName::Fx_Clean)) {
        engine::Transform& t = effect->transform();
        t.SetParent(piece.parent(), true);
        t.SetPosition(piece.position());
        t.SetLocalScale({1, 1, 1});
        const engine::Ref<engine::GameObject> ref(effect);
        engine::Scheduler::Get().After(kCleanEffectSeconds,
                                       [ref] { ResourceMgr::GetInstance().Recycle(ref.Get(), false); },
                                       {.owner = ref});
    }
    RoleTitleMgr::GetInstance().RemoveCleanTrashClickList(&piece);
    // The sweeper is read first: the piece forgets it once it is pooled again.
    const RoleBase* sweeper = Cleaner();
    const RoleData* sweeperData = sweeper ? sweeper->GetRoleData() : nullptr;
    const std::optional<int32_t> sweeperID =
        sweeperData ? std::optional<int32_t>(sweeperData->ConfigID()) : std::nullopt;
    trash.RecycleTrash(*this);
    // A piece tapped in flight stops where it is.
    engine::tweens::KillTweens(piece);
    ResourceMgr::GetInstance().Recycle(&gameObject(), false);
    ShakePhone::ShakeLight();
    trash.GetReward(*this);
    QEventSystem::SendEvent(GameEvent::CleanTrash, {sweeperID ? engine::Value(*sweeperID) : engine::Value()});
}
