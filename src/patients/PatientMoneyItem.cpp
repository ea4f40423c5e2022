/*
 * Runs a coin from its appearance to its collection. Enabling it starts a timer, and both the
 * timer and a tap end in GetMoney, which applies the revenue boosts, returns the coin to the pool
 * and shows the title, effect and sound. The amount has to be set through Money before that
 * happens.
 */
#include "patients/PatientMoneyItem.h"

#include "characters/RoleTitleMgr.h"
#include "core/CSUtils.h"
#include "core/EffectName.h"
#include "core/GameEvent.h"
#include "core/GameMgr.h"
#include "core/ResourceMgr.h"
#include "core/SoundMgr.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Scheduler.h"
#include "incidents/GameEventMgr.h"
#include "services/ShakePhone.h"
#include "tutorial/GuideMgr.h"

void PatientMoneyItem::OnEnable() {
    engine::GameObject& coin = gameObject();
    WaitToCollect();
    // A pooled coin is enabled many times but needs its collider added only once.
    if (!coin.GetComponent<engine::BoxCollider>()) {
        auto& box = coin.AddComponent<engine::BoxCollider>();
        box.center(engine::Vector3(0, 0.1f, 0));
        box.size(engine::Vector3(2, 0, 2));
    }
}

void PatientMoneyItem::WaitToCollect() {
    iDisposableWait =
        engine::Scheduler::Get().After(kCollectSeconds,
                                       [self = engine::Ref<PatientMoneyItem>(this)] {
                                           // The reference is empty if the coin was destroyed
                                           // before the timer fired. A held coin starts a full new
                                           // round: if the tutorial lets go at 12 s, the coin is
                                           // collected at 20 s.
                                           if (!self) return;
                                           // A coin the tutorial shows waits for the tap.
                                           if (self->IsHeldForGuide())
                                               self->WaitToCollect();
                                           else
                                               self->GetMoney(0);
                                       },
                                       {.owner = engine::Ref<engine::GameObject>(&gameObject())});
}

bool PatientMoneyItem::IsHeldForGuide() const {
    const GuideMgr& guide = GuideMgr::GetInstance();
    return guide.IsCurrentGuideType(GuideType::CuredFirstPatient) ||
           guide.GetCurrentGuideItem() == &transform();
}

void PatientMoneyItem::OnDisable() {
    // Without this, a timer from one use could collect the coin during its next use.
    iDisposableWait.Dispose();
}

void PatientMoneyItem::Click() {
    GetMoney(kTap);
    iDisposableWait.Dispose();
    ShakePhone::ShakeLight();
}

void PatientMoneyItem::GetMoney(int64_t l) {
    // The first-coin tutorial waits for the player's own tap.
    if (l != kTap && IsHeldForGuide()) return;
    const GameEventMgr& boosts = GameEventMgr::GetInstance();
    int32_t money = m_money;
    // Doubling comes before halving, so both boosts together cancel exactly: 15 becomes 30, then
    // 15. Halving alone rounds down, 15 to 7.
    if (boosts.IsDoubleRevenues()) money *= 2;
    if (boosts.IsReduceRevenues()) money /= 2;
    // Read before the coin goes back to the pool, since the title, the effect and the sound check
    // still need the place.
    const engine::Vector3 at = transform().position();
    ResourceMgr::GetInstance().Recycle(&gameObject(), false);
    RoleTitleMgr::GetInstance().AddMoenyTitle(at, money, GameEvent::CurePatient);
    m_money = 0;

    if (engine::GameObject* pickup = ResourceMgr::GetInstance().LoadEffect(EffectName::Fx_MoneyPickup)) {
        engine::Transform& t = pickup->transform();
        t.SetPosition(at);
        t.SetParent(&GameMgr::GetInstance().MoneyParent().transform(), true);
        t.SetLocalScale({1, 1, 1});
        const engine::Ref<engine::GameObject> ref(pickup);
        // The effect owns this timer, not the coin, which is already recycled by now.
        engine::Scheduler::Get().After(kPickupEffectSeconds,
                                       [ref] { ResourceMgr::GetInstance().Recycle(ref.Get(), false); },
                                       {.owner = ref});
    }
    // Coins collected out of the camera's view make no sound.
    if (CSUtils::CameraCanLookPos(at))
        if (SoundMgr* sound = SoundMgr::Inst()) sound->PlaySound("collectcoin", false);
}
