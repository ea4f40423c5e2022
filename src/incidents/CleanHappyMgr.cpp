/*
 * Turns hospital events into changes of the player's cleanliness and happiness ratings. Cures,
 * litter, wiped floors, comforts, chats and queues act at once through event handlers, many of
 * them after a random draw. Litter and broken devices also run a penalty clock each: a shared
 * timer raises the clock's count, and a subscription to that count charges the penalty when it
 * reaches the interval. An interval of 0 means the clock is off. The ratings themselves live in
 * PlayerMgr, and this class keeps only the clocks.
 */
#include "incidents/CleanHappyMgr.h"

#include <cstdlib>

#include "characters/RoleTitleMgr.h"
#include "core/CSUtils.h"
#include "core/GameEvent.h"
#include "core/PlayerMgr.h"
#include "data/GlobalConfig.h"
#include "engine/time/Scheduler.h"
#include "hospital/DepartmentMgr.h"
#include "hospital/GameSceneEventTarget.h"
#include "hospital/PowerUpMgr.h"
#include "incidents/TrashMgr.h"
#include "patients/Patient.h"
#include "patients/PatientData.h"

namespace {

const Config::GlobalConfig& Tuning() {
    return Config::GlobalConfig::getInstace();
}

// One draw of 0 .. 100, both included: a bound of r succeeds r + 1 times in 101.
bool ChanceAtMost(int32_t bound) {
    return CSUtils::RandomInt(0, 100) <= bound;
}

// The tuning tables give losses as negative amounts; the rating operations take sizes.
int32_t Size(int32_t amount) {
    return std::abs(amount);
}

}  // namespace

CleanHappyMgr::~CleanHappyMgr() {
    // The timer, the subscriptions and the event handlers all call back into this object, so each
    // must be released before it goes.
    m_timer.Dispose();
    m_countWatches.Dispose();
    UnRegisterEvents();
}

void CleanHappyMgr::Init() {
    RegisterEvents();
    // One timer serves both clocks, so their intervals are counted in ticks of kTickSeconds.
    m_timer = engine::Scheduler::Get().Every(kTickSeconds, [this](int64_t) { TimerUpdate(); });
    // Litter or broken devices already there start their clocks at once.
    ResetTrashCleanInteral();
    ResetEquipHappyInteral();
    m_countWatches.Add(m_trashTimeCount.Subscribe([this](const int32_t& count) {
        // The test for at least 1 matters when the clock is off, as count 0 against interval 0
        // would otherwise pass. It also lets the handler set the count back to 0 without setting
        // itself off again.
        if (count >= 1 && count >= m_trashCleanInteral) OnTrashCleanTimeOut();
    }));
    m_countWatches.Add(m_equipTimeCount.Subscribe([this](const int32_t& count) {
        // The same guard as for litter: a count of 0 never charges, whatever the interval.
        if (count >= 1 && count >= m_equipHappyInterval) OnEquipHappyTimeOut();
    }));
}

void CleanHappyMgr::RegisterEvents() {
    // Each registration needs its counterpart in UnRegisterEvents, with the same event and method.
    QEventSystem::RegisterEvent(GameEvent::CurePatient, this, &CleanHappyMgr::OnCurePatient);
    QEventSystem::RegisterEvent(GameEvent::DropTrash, this, &CleanHappyMgr::OnDropTrash);
    QEventSystem::RegisterEvent(GameEvent::CleanTrash, this, &CleanHappyMgr::OnCleanTrash);
    QEventSystem::RegisterEvent(GameEvent::WipeFinish, this, &CleanHappyMgr::OnWipeFinish);
    QEventSystem::RegisterEvent(GameEvent::FinishToilet, this, &CleanHappyMgr::OnFinishToilet);
    QEventSystem::RegisterEvent(GameEvent::FinishSitting, this, &CleanHappyMgr::OnFinishSitting);
    QEventSystem::RegisterEvent(GameEvent::FinishDrinkCoKe, this, &CleanHappyMgr::OnFinishDrinkCoKe);
    QEventSystem::RegisterEvent(GameEvent::ChatRoleQuit, this, &CleanHappyMgr::OnChatRoleQuit);
    QEventSystem::RegisterEvent(GameEvent::StartDepartQueue, this, &CleanHappyMgr::OnStartDepartQueue);
    QEventSystem::RegisterEvent(GameEvent::DepartmentDeviceError, this,
                                &CleanHappyMgr::OnDepartmentDeviceError);
    QEventSystem::RegisterEvent(GameEvent::FinishFixDepartmentDevice, this,
                                &CleanHappyMgr::OnDepartmentDeviceFix);
}

// The game never lets the manager go; a test's reset of the managers does.
void CleanHappyMgr::UnRegisterEvents() {
    QEventSystem::UnRegisterEvent(GameEvent::CurePatient, this, &CleanHappyMgr::OnCurePatient);
    QEventSystem::UnRegisterEvent(GameEvent::DropTrash, this, &CleanHappyMgr::OnDropTrash);
    QEventSystem::UnRegisterEvent(GameEvent::CleanTrash, this, &CleanHappyMgr::OnCleanTrash);
    QEventSystem::UnRegisterEvent(GameEvent::WipeFinish, this, &CleanHappyMgr::OnWipeFinish);
    QEventSystem::UnRegisterEvent(GameEvent::FinishToilet, this, &CleanHappyMgr::OnFinishToilet);
    QEventSystem::UnRegisterEvent(GameEvent::FinishSitting, this, &CleanHappyMgr::OnFinishSitting);
    QEventSystem::UnRegisterEvent(GameEvent::FinishDrinkCoKe, this, &CleanHappyMgr::OnFinishDrinkCoKe);
    QEventSystem::UnRegisterEvent(GameEvent::ChatRoleQuit, this, &CleanHappyMgr::OnChatRoleQuit);
    QEventSystem::UnRegisterEvent(GameEvent::StartDepartQueue, this, &CleanHappyMgr::OnStartDepartQueue);
    QEventSystem::UnRegisterEvent(GameEvent::DepartmentDeviceError, this,
                                  &CleanHappyMgr::OnDepartmentDeviceError);
    QEventSystem::UnRegisterEvent(GameEvent::FinishFixDepartmentDevice, this,
                                  &CleanHappyMgr::OnDepartmentDeviceFix);
}

// ---- the penalty clocks ------------------------------------------------------------------------

void CleanHappyMgr::TimerUpdate() {
    UpdateCheckTrashClean();
    UpdateCheckEquipHappy();
}

void CleanHappyMgr::UpdateCheckTrashClean() {
    // Writing the count is what sets off the penalty through the subscription made in Init. With
    // an interval of 3 the counts run 1, 2, 3, and the third tick charges and returns the count to
    // 0.
    if (m_trashCleanInteral > 0) m_trashTimeCount.Value(m_trashTimeCount.Value() + 1);
}

void CleanHappyMgr::UpdateCheckEquipHappy() {
    if (m_equipHappyInterval > 0) m_equipTimeCount.Value(m_equipTimeCount.Value() + 1);
}

// A clock whose interval changes while it runs keeps its count; one switched off starts over.
void CleanHappyMgr::ResetTrashCleanInteral() {
    // The count is read afresh from TrashMgr rather than tallied here, so this can be called at
    // any time.
    const int32_t pieces = TrashMgr::GetInstance().GetTrashCount();
    if (pieces == 0) {
        m_trashCleanInteral = 0;
        m_trashTimeCount.Value(0);
        return;
    }
    // More litter shortens the wait: with a base of 10, 4 pieces give 6 ticks. 12 pieces would
    // give -2 and are held at 1, because an interval of 0 or less would stop the clock just when
    // the litter is worst.
    m_trashCleanInteral = std::max(Tuning().Hygienism_trash_reducetime - pieces, 1);
}

void CleanHappyMgr::ResetEquipHappyInteral() {
    if (DepartmentMgr::GetInstance().GetDeviceErrorDepeartmentCount() == 0) {
        m_equipHappyInterval = 0;
        m_equipTimeCount.Value(0);
        return;
    }
    // Unlike the litter interval, this one does not depend on how many departments are broken.
    m_equipHappyInterval = Tuning().Department_leaptime;
}

void CleanHappyMgr::OnTrashCleanTimeOut() {
    // Starting the count over makes the next penalty wait a full interval.
    m_trashTimeCount.Value(0);
    PlayerMgr::GetInstance().MinusClean(Size(Tuning().Hygienism_trash_reducetimemount), 0);
}

// A broken department costs happiness only while patients wait in its queue.
void CleanHappyMgr::OnEquipHappyTimeOut() {
    m_equipTimeCount.Value(0);
    const GameSceneEventTarget* points = GameSceneEventTarget::GetInstance();
    for (const DepartmentType department : DepartmentMgr::GetInstance().GetDeviceErrorDepeartmentList()) {
        // Without a scene event target the queue counts as empty, and the department costs
        // nothing.
        const int32_t waiting = points ? points->QueueLength(department, -1) : 0;
        // The charge is per department, not per patient: two broken departments with 3 and 1
        // patients waiting cost two reductions, not four.
        if (waiting > 0) PlayerMgr::GetInstance().MinusHappy(Size(Tuning().Department_comment_reduce), 0);
    }
}

// ---- cures -------------------------------------------------------------------------------------

void CleanHappyMgr::OnCurePatient(int32_t, const QEventSystem::Args& args) {
    // The event carries the patient and then the result. Without a result it is ignored, whereas a
    // missing patient still counts as a cure.
    if (args.size() < 2 || !args[1].IsEnum()) return;
    Patient* patient = args[0].IsObject() ? args[0].AsRef<Patient>().Get() : nullptr;
    const auto result = args[1].AsEnum<CureResultType>();
    if (result == CureResultType::Success)
        OnCurePatientSuccess(patient);
    else
        OnCurePatientFailed(result);
}

// A clean hospital may double a cure's praise; a dirty one may turn it into a complaint.
void CleanHappyMgr::OnCurePatientSuccess(Patient* patient) {
    const Config::GlobalConfig& tuning = Tuning();
    PlayerMgr& player = PlayerMgr::GetInstance();
    const int32_t clean = player.GetData().clean;
    // Say the praise is 5. In a clean hospital it may become 10; in a dirty one it may be replaced
    // by the bad amount, and if that is -3 the player loses 3. Between the two limits it stays 5
    // and nothing is drawn.
    int32_t amount = tuning.Comment_cure_successplus;
    if (clean >= tuning.Hygienism_comment_goodlimit) {
        // Despite its name, Hygienism_comment_goodmount is used as the bound of the draw, not as
        // an amount: 20 doubles the praise 21 times in 101.
        if (ChanceAtMost(tuning.Hygienism_comment_goodmount)) amount *= 2;
    } else if (clean <= tuning.Hygienism_comment_badlimit) {
        if (ChanceAtMost(tuning.Hygienism_comment_badrate)) amount = tuning.Hygienism_comment_badmount;
    }
    const ::PatientData* data = patient ? patient->PatientData() : nullptr;
    // A missing patient or missing data leaves the department Unkown, which is still passed to the
    // rating and the power-up lookup.
    const DepartmentType department = data ? data->PatientDepartmentType() : DepartmentType::Unkown;
    if (amount < 0) {
        player.MinusHappy(Size(amount), 0);
    } else {
        // The effect over the patient shows what AddHappy returned, not the amount asked for.
        const int32_t gained = player.AddHappy(amount, department);
        RoleTitleMgr::GetInstance().AddGoodRateEffect(patient, gained);
    }
    // The power-up is applied whether the cure ended in praise or in a complaint. The cast drops
    // the fraction, so a bonus of 2.7 adds 2 and one of 0.8 adds 0.
    const float bonus = PowerUpMgr::GetInstance().GetDepartmentPowerUp(department, PowerUpType::AddClean);
    if (bonus > 0) player.AddClean(static_cast<int32_t>(bonus));
}

void CleanHappyMgr::OnCurePatientFailed(CureResultType result) {
    // A result other than Failed or Death keeps a loss of 0, and MinusHappy is then called with 0.
    int32_t loss = 0;
    if (result == CureResultType::Failed) loss = Size(Tuning().Comment_cure_failreduce);
    if (result == CureResultType::Death) loss = Size(Tuning().Comment_cure_deathreduce);
    PlayerMgr::GetInstance().MinusHappy(loss, 0);
}

// ---- litter and floors -------------------------------------------------------------------------

void CleanHappyMgr::OnDropTrash(int32_t, const QEventSystem::Args&) {
    // Each dropped piece costs cleanliness at once, on top of what the litter clock takes later.
    PlayerMgr::GetInstance().MinusClean(Size(Tuning().Hygienism_trash_reducemount), 0);
    ResetTrashCleanInteral();
}

void CleanHappyMgr::OnCleanTrash(int32_t, const QEventSystem::Args&) {
    PlayerMgr::GetInstance().AddClean(Tuning().Hygienism_trash_clean);
    // Fewer pieces lengthen the interval, and a count of zero switches the clock off and clears
    // its count.
    ResetTrashCleanInteral();
}

void CleanHappyMgr::OnWipeFinish(int32_t, const QEventSystem::Args&) {
    // Wiping a floor leaves the litter clock alone, since it does not read the litter count again.
    PlayerMgr::GetInstance().AddClean(Tuning().Hygienism_trash_actionmount);
}

// ---- comforts and queues -----------------------------------------------------------------------

void CleanHappyMgr::OnFinishToilet(int32_t, const QEventSystem::Args&) {
    // The gain is credited to the Toilet department, while sitting, drinking and chatting are
    // credited to Reception.
    if (ChanceAtMost(Tuning().Comment_action_toilet_plusrate))
        PlayerMgr::GetInstance().AddHappy(Tuning().Comment_action_toilet_plusmount, DepartmentType::Toilet);
}

void CleanHappyMgr::OnFinishSitting(int32_t, const QEventSystem::Args&) {
    if (ChanceAtMost(Tuning().Comment_action_sit_plusrate))
        PlayerMgr::GetInstance().AddHappy(Tuning().Comment_action_sit_plusmount, DepartmentType::Reception);
}

void CleanHappyMgr::OnFinishDrinkCoKe(int32_t, const QEventSystem::Args&) {
    if (ChanceAtMost(Tuning().Comment_action_drink_plusrate))
        PlayerMgr::GetInstance().AddHappy(Tuning().Comment_action_drink_plusmount, DepartmentType::Reception);
}

// A chat broken off pleases nobody.
void CleanHappyMgr::OnChatRoleQuit(int32_t, const QEventSystem::Args& args) {
    // A missing third argument, or one that is not a bool, counts as a chat that ended normally.
    const bool isBreak = args.size() > 2 && args[2].IsBool() && args[2].AsBool();
    if (isBreak) return;
    if (ChanceAtMost(Tuning().Comment_action_talk_plusrate))
        PlayerMgr::GetInstance().AddHappy(Tuning().Comment_action_talk_plusmount, DepartmentType::Reception);
}

// Only the patient who makes a queue four long may grumble; places count from 0.
void CleanHappyMgr::OnStartDepartQueue(int32_t, const QEventSystem::Args& args) {
    constexpr int32_t kGrumblePlace = 3;
    // The test is for exactly 3, the fourth place: patients at places 0 to 2, or at 4 and beyond,
    // draw nothing.
    if (args.size() < 2 || !args[1].IsInt() || args[1].AsInt() != kGrumblePlace) return;
    if (ChanceAtMost(Tuning().Comment_action_reducerate))
        PlayerMgr::GetInstance().MinusHappy(Size(Tuning().Comment_action_reducemount), 0);
}

// ---- broken devices ----------------------------------------------------------------------------

void CleanHappyMgr::OnDepartmentDeviceError(int32_t, const QEventSystem::Args&) {
    // Only the interval is set, so a second breakdown does not put back a count that is already
    // running.
    m_equipHappyInterval = Tuning().Department_leaptime;
}

void CleanHappyMgr::OnDepartmentDeviceFix(int32_t, const QEventSystem::Args&) {
    // With another department still broken the clock runs on with its count; it stops only when
    // the last one is repaired.
    ResetEquipHappyInteral();
}
