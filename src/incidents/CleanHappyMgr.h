#pragma once
// The happiness and cleanliness ratings: turns cures, litter, wiped floors, comforts, long queues
// and broken devices into rating changes, always through the player manager's four rating
// operations. Two penalty clocks run on one 1 s tick that lives as long as the process: litter
// lying about costs cleanliness, a broken device with patients waiting costs happiness.
//
//   CleanHappyMgr::GetInstance();  // the game manager starts it when the hospital opens

#include <cstdint>

#include "core/QEventSystem.h"
#include "core/Singleton.h"
#include "engine/time/ReactiveProperty.h"
#include "engine/time/Subscription.h"
#include "patients/CureResultType.h"

class Patient;

class CleanHappyMgr : public Strake::Common::Singleton<CleanHappyMgr> {
  public:
    static constexpr double kTickSeconds = 1.0;

    ~CleanHappyMgr() override;
    void Init() override;

    // The bus handlers, in the order RegisterEvents registers them.
    void OnCurePatient(int32_t key, const QEventSystem::Args& args);
    void OnDropTrash(int32_t key, const QEventSystem::Args& args);
    void OnCleanTrash(int32_t key, const QEventSystem::Args& args);
    void OnWipeFinish(int32_t key, const QEventSystem::Args& args);
    void OnFinishToilet(int32_t key, const QEventSystem::Args& args);
    void OnFinishSitting(int32_t key, const QEventSystem::Args& args);
    void OnFinishDrinkCoKe(int32_t key, const QEventSystem::Args& args);
    void OnChatRoleQuit(int32_t key, const QEventSystem::Args& args);
    void OnStartDepartQueue(int32_t key, const QEventSystem::Args& args);
    void OnDepartmentDeviceError(int32_t key, const QEventSystem::Args& args);
    void OnDepartmentDeviceFix(int32_t key, const QEventSystem::Args& args);

    // The litter clock: off without litter, else one penalty every max(20 - pieces, 1) s.
    void ResetTrashCleanInteral();
    // The breakdown clock: off without a broken device, else one penalty round every 5 s.
    void ResetEquipHappyInteral();
    void TimerUpdate();

    int32_t TrashCleanInteral() const { return m_trashCleanInteral; }
    int32_t EquipHappyInterval() const { return m_equipHappyInterval; }
    int32_t TrashTimeCount() const { return m_trashTimeCount.Value(); }
    int32_t EquipTimeCount() const { return m_equipTimeCount.Value(); }

  private:
    void RegisterEvents();
    void UnRegisterEvents();
    void UpdateCheckTrashClean();
    void UpdateCheckEquipHappy();
    void OnTrashCleanTimeOut();
    void OnEquipHappyTimeOut();
    void OnCurePatientSuccess(Patient* patient);
    void OnCurePatientFailed(CureResultType result);

    engine::Subscription m_timer;
    int32_t m_trashCleanInteral = 0;
    int32_t m_equipHappyInterval = 0;
    engine::ReactiveProperty<int32_t> m_trashTimeCount{0};
    engine::ReactiveProperty<int32_t> m_equipTimeCount{0};
    engine::SubscriptionGroup m_countWatches;
};
