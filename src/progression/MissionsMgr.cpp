/*
 * Runs the player's daily and weekly missions. Handlers turn game events into a mission subtype
 * and an amount, which raise the matching mission in both lists; a mission at its target waits to
 * be claimed, claiming adds experience, and experience opens reward boxes. Lists, experience and
 * claimed boxes live in the MissionData that PlayerMgr hands out. Access to them goes through
 * InitUserMissionData, which deals an empty list and prices targets still at 0. Sorting moves the
 * missions within their list, so a pointer to one must not be used after a sort.
 */
#include "progression/MissionsMgr.h"

#include <algorithm>
#include <charconv>
#include <utility>

#include "characters/RoleMgr.h"
#include "characters/RoleType.h"
#include "core/AtlasType.h"
#include "core/CSUtils.h"
#include "core/GameEvent.h"
#include "core/ItemMgr.h"
#include "core/ItemType.h"
#include "core/PlayerData.h"
#include "core/PlayerMgr.h"
#include "core/ResourceMgr.h"
#include "data/tables/StaffConfig.h"
#include "hospital/CenterParkingView.h"
#include "hospital/DepartmentMgr.h"
#include "hospital/DepartmentType.h"
#include "patients/CureResultType.h"
#include "patients/Patient.h"
#include "patients/PatientData.h"
#include "progression/RedDotMgr.h"
#include "progression/RedDotType.h"
#include "progression/RewardType.h"
#include "services/TAEventType.h"
#include "services/ThirdPartTAEventTool.h"
#include "ui/PageOpener.h"
#include "ui/UIManager.h"

namespace {

// The value in a reward column of the box table that means the slot holds no item;
// InitExpBoxRewardsList skips it.
constexpr int32_t kEmptySlot = -1;
// The mission page, closed after a go-to.
constexpr const char* kMissionPage = "UIMission";
// A patient item owes at most this many arrivals at once.
constexpr int64_t kMaxOwedPatients = 1000;

// Event arguments are untyped, so a missing argument or one that is not an integer comes back as
// nullopt and the handler drops the event instead of counting a made-up 0.
std::optional<int32_t> IntArg(const QEventSystem::Args& args, size_t index) {
    if (args.size() <= index || !args[index].IsInt()) return std::nullopt;
    return args[index].AsInt();
}

// Null covers a missing or mistyped argument as well as a failed look-up, so the handlers need one
// test only.
Config::StaffConfig::CellPtr StaffRow(const QEventSystem::Args& args, size_t index) {
    const std::optional<int32_t> id = IntArg(args, index);
    return id ? Config::StaffConfig::getInstace().getCell(*id) : nullptr;
}

// The id as a number, for the order of a list; table keys are decimal.
int64_t IdNumber(const std::string& id) {
    // Compared as text, "10" would come before "9"; as numbers they sort 9, 10. An id that does
    // not start with digits leaves the 0 set here.
    int64_t number = 0;
    std::from_chars(id.data(), id.data() + id.size(), number);
    return number;
}

// The guard for code that picks between the daily and weekly fields with a plain either-or:
// without it, Unkonwn and Achieve would fall into the weekly branch.
bool HasList(MissionType type) {
    return type == MissionType::Daily || type == MissionType::Weekly;
}

// The events that advance one subtype by one. Repairs count, not breakdowns: the missions ask the
// player to repair equipment.
constexpr std::pair<GameEvent, MissionsSubType> kOnceEvents[] = {
    {GameEvent::PromotePatient, MissionsSubType::PromotePatient},
    {GameEvent::UnlockDepartment, MissionsSubType::UnlockDepart},
    {GameEvent::DailySignIn, MissionsSubType::SignIn},
    {GameEvent::SlotOnce, MissionsSubType::Slot},
    {GameEvent::PlayVideoComplete, MissionsSubType::WatchAd},
    {GameEvent::ProcessGameEvent, MissionsSubType::FinishEvent},
    {GameEvent::CleanTrash, MissionsSubType::CleanTrash},
    {GameEvent::FinishFixDepartmentDevice, MissionsSubType::FixEquipment},
    {GameEvent::WardFinish, MissionsSubType::WardRoomPatient},
    {GameEvent::RecoveryFinish, MissionsSubType::RecoveryPatient},
    {GameEvent::BuyMedicine, MissionsSubType::DrugstorePatient},
    {GameEvent::GetClickCarAward, MissionsSubType::ClickCarAward},
};

}  // namespace

// ---- set-up ------------------------------------------------------------------------------------

void MissionsMgr::Init() {
    RegisterEvents();
}

void MissionsMgr::Clear() {
    UnRegisterEvents();
}

// The events registered one by one have arguments that decide what is counted, so each has its own
// handler. Those in kOnceEvents share OnCountOnce, and a new event of that kind needs a table
// entry only.
void MissionsMgr::RegisterEvents() {
    // The bus refuses a second registration with a warning; start from none so Init after Init is quiet.
    UnRegisterEvents();
    QEventSystem::RegisterEvent(GameEvent::CurePatient, this, &MissionsMgr::OnCurePatient);
    QEventSystem::RegisterEvent(GameEvent::RecruitRole, this, &MissionsMgr::OnRecruitRole);
    QEventSystem::RegisterEvent(GameEvent::StaffUpdate, this, &MissionsMgr::OnStaffUpdate);
    QEventSystem::RegisterEvent(GameEvent::GoldChanged, this, &MissionsMgr::OnGoldChanged);
    QEventSystem::RegisterEvent(GameEvent::GetCureReward, this, &MissionsMgr::OnGetCureReward);
    QEventSystem::RegisterEvent(GameEvent::DiamondChanged, this, &MissionsMgr::OnDiamondChanged);
    QEventSystem::RegisterEvent(GameEvent::DepartmentUpdate, this, &MissionsMgr::OnDepartmentUpdate);
    QEventSystem::RegisterEvent(GameEvent::GetRewardFinish, this, &MissionsMgr::OnGetRewardFinish);
    for (const auto& [event, subType] : kOnceEvents)
        QEventSystem::RegisterEvent(event, this, &MissionsMgr::OnCountOnce);
}

// Must name the same pairs of event and handler as RegisterEvents. A pair left out here would stay
// on the bus after Clear and bring the warning back on the next Init.
void MissionsMgr::UnRegisterEvents() {
    QEventSystem::UnRegisterEvent(GameEvent::CurePatient, this, &MissionsMgr::OnCurePatient);
    QEventSystem::UnRegisterEvent(GameEvent::RecruitRole, this, &MissionsMgr::OnRecruitRole);
    QEventSystem::UnRegisterEvent(GameEvent::StaffUpdate, this, &MissionsMgr::OnStaffUpdate);
    QEventSystem::UnRegisterEvent(GameEvent::GoldChanged, this, &MissionsMgr::OnGoldChanged);
    QEventSystem::UnRegisterEvent(GameEvent::GetCureReward, this, &MissionsMgr::OnGetCureReward);
    QEventSystem::UnRegisterEvent(GameEvent::DiamondChanged, this, &MissionsMgr::OnDiamondChanged);
    QEventSystem::UnRegisterEvent(GameEvent::DepartmentUpdate, this, &MissionsMgr::OnDepartmentUpdate);
    QEventSystem::UnRegisterEvent(GameEvent::GetRewardFinish, this, &MissionsMgr::OnGetRewardFinish);
    for (const auto& [event, subType] : kOnceEvents)
        QEventSystem::UnRegisterEvent(event, this, &MissionsMgr::OnCountOnce);
}

// Fetched from PlayerMgr on each call rather than held as a reference here.
MissionData& MissionsMgr::Data() {
    return PlayerMgr::GetInstance().GetMissionData();
}

void MissionsMgr::SendMissionRedDot() {
    QEventSystem::SendEvent(GameEvent::UpdateRedDotState, {engine::Value(RedDotType::Mission)});
}

// ---- lists and missions ------------------------------------------------------------------------

std::vector<MissionItem>* MissionsMgr::StoredList(MissionType type) {
    // Returns the list as it is stored, without dealing or pricing. InitUserMissionData has to use
    // this one: GetUserMissionList calls InitUserMissionData, so the two would call each other
    // without end.
    if (type == MissionType::Daily) return &Data().dailyMission;
    if (type == MissionType::Weekly) return &Data().weeklyMission;
    return nullptr;
}

// The normal way to a list: it is dealt and priced before it is returned. Null means the type has
// no list, never that the list is empty.
std::vector<MissionItem>* MissionsMgr::GetUserMissionList(MissionType type) {
    if (!HasList(type)) return nullptr;
    InitUserMissionData();
    return StoredList(type);
}

// Runs on nearly every read, so it must be harmless to repeat: a list with missions is not dealt
// again, and a target above 0 is not priced again. Both lists are handled whichever one was asked
// for.
void MissionsMgr::InitUserMissionData() {
    for (const MissionType type : {MissionType::Daily, MissionType::Weekly}) {
        std::vector<MissionItem>& list = *StoredList(type);
        // Emptiness is the sign that a list is due to be dealt, for a new record and after a reset
        // alike.
        if (list.empty()) DealList(list, type);
        PriceTargets(list);
    }
}

// The target is copied into the mission when it is dealt. For a CureGoldMoney mission this freezes
// the price: a later rise in the average pay does not move a target the player is already working
// towards.
void MissionsMgr::DealList(std::vector<MissionItem>& list, MissionType type) {
    const auto& table = Config::MissionsConfig::getInstace();
    for (const auto& [key, row] : table.AllData)
        if (row->task_type() == static_cast<int32_t>(type))
            list.push_back({.id = key, .condition = GetMissionCompleteMount(key)});
}

// A target of 0 or less was dealt while the cure pay was still 0 (or comes from an older record):
// it is priced once the pay is known, before anything counts towards it, so that the mission and
// with it the complete-all mission can be finished.
void MissionsMgr::PriceTargets(std::vector<MissionItem>& list) {
    for (MissionItem& item : list) {
        // A priced target is final; later calls pass over it.
        if (item.condition > 0) continue;
        const int32_t target = GetMissionCompleteMount(item.id);
        // The price is still unknown, so the mission stays unpriced and the next access tries
        // again.
        if (target <= 0) continue;
        item.condition = target;
        // The stored count may already cover the new target, and no later event would finish the
        // mission, since counting stops once the count has reached the target. A mission already
        // waiting or claimed keeps its state.
        if (item.count >= item.condition && item.state == MissionState::UnFinished)
            item.state = MissionState::Acceptable;
    }
}

// The type is read from the mission table first, so only the one list that can hold the id is
// searched. The pointer leads into that list and is good until the list is sorted or reset.
MissionItem* MissionsMgr::GetUserMissionItem(const std::string& id) {
    std::vector<MissionItem>* list = GetUserMissionList(GetMissionType(id));
    if (!list) return nullptr;
    const auto it =
        std::find_if(list->begin(), list->end(), [&id](const MissionItem& m) { return m.id == id; });
    return it == list->end() ? nullptr : &*it;
}

// The index is a position in the present order, which changes whenever a mission changes state; it
// does not identify a mission for longer than that.
MissionItem* MissionsMgr::GetUserMissionItemWithIndex(MissionType type, int32_t index) {
    std::vector<MissionItem>* list = GetUserMissionList(type);
    if (!list || index < 0 || index >= static_cast<int32_t>(list->size())) return nullptr;
    return &(*list)[static_cast<size_t>(index)];
}

// An id that is not in the list gives 0, the same answer as for the first row, so the result alone
// does not prove that the mission is there.
int32_t MissionsMgr::GetUserMissionItemIndexWithID(MissionType type, const std::string& id) {
    const std::vector<MissionItem>* list = GetUserMissionList(type);
    if (!list) return 0;
    for (size_t i = 0; i < list->size(); ++i)
        if ((*list)[i].id == id) return static_cast<int32_t>(i);
    return 0;
}

MissionsMgr::MissionRow MissionsMgr::GetMissionConfigData(const std::string& id) const {
    if (id.empty()) return nullptr;
    return Config::MissionsConfig::getInstace().getCell(id);
}

MissionsMgr::MissionRow MissionsMgr::GetMissionConfigData(int32_t id) const {
    return Config::MissionsConfig::getInstace().getCell(id);
}

// An id without a table row becomes Unkonwn, for which GetUserMissionList returns null; look-ups
// by id therefore end quietly.
MissionType MissionsMgr::GetMissionType(const std::string& id) const {
    const MissionRow row = GetMissionConfigData(id);
    return row ? static_cast<MissionType>(row->task_type()) : MissionType::Unkonwn;
}

// The table's condition is the target itself, except for CureGoldMoney, where it multiplies the
// average cure pay of the unlocked departments: a condition of 360 at a pay of 50 gives 18,000.
// While that pay is 0 the target is 0, which marks it as not yet priced.
int32_t MissionsMgr::GetMissionCompleteMount(const std::string& id) const {
    const MissionRow row = GetMissionConfigData(id);
    if (!row) return 0;
    if (static_cast<MissionsSubType>(row->task_subtype()) != MissionsSubType::CureGoldMoney)
        return row->complete_condition();
    // 360 times a late-game pay does not fit 32 bits.
    const int64_t pay = DepartmentMgr::GetInstance().GetAllUnlockDepartsAverageCurePayMoney();
    // 360 times 10,000,000 is 3,600,000,000, beyond the 32-bit limit of 2,147,483,647. The product
    // is formed in 64 bits and narrowed afterwards, since a wrapped negative target would read as
    // unpriced.
    return SaturatingInt32(int64_t{row->complete_condition()} * pay);
}

// Returns the first match in the present order, so counting relies on a list holding one mission
// per subtype. The id is a copy because the caller goes on to sort the list, which would change
// what a reference into it shows.
std::string MissionsMgr::GetSubMissionIdWithType(MissionType type, MissionsSubType subType) {
    const std::vector<MissionItem>* list = GetUserMissionList(type);
    if (!list) return {};
    for (const MissionItem& item : *list) {
        const MissionRow row = GetMissionConfigData(item.id);
        if (row && row->task_subtype() == static_cast<int32_t>(subType)) return item.id;
    }
    return {};
}

int32_t MissionsMgr::GetSubMissionCompleteNum(const std::string& id) {
    const MissionItem* item = GetUserMissionItem(id);
    return item ? item->count : 0;
}

// Finished covers both a reward still waiting and one already claimed. The state decides, not the
// count, because a mission completed automatically can have a count below its target.
bool MissionsMgr::IsMissionFinished(const std::string& id) {
    const MissionItem* item = GetUserMissionItem(id);
    return item && item->state != MissionState::UnFinished;
}

// A type without a list counts as finished, as there is nothing left to do in it.
bool MissionsMgr::IsAllMissionsFinished(MissionType type) {
    const std::vector<MissionItem>* list = GetUserMissionList(type);
    if (!list) return true;
    return std::all_of(list->begin(), list->end(), [this](const MissionItem& item) {
        const MissionRow row = GetMissionConfigData(item.id);
        // The complete-all mission is left out of its own condition; otherwise it would wait for
        // itself and could never finish. A mission whose table row is gone is not excused and must
        // still be finished.
        const bool completeAll =
            row && row->task_subtype() == static_cast<int32_t>(MissionsSubType::CompleteAll);
        return completeAll || item.state != MissionState::UnFinished;
    });
}

int32_t MissionsMgr::GetAcceptableMissionNum(MissionType type) {
    const std::vector<MissionItem>* list = GetUserMissionList(type);
    if (!list) return 0;
    return static_cast<int32_t>(std::count_if(list->begin(), list->end(), [](const MissionItem& item) {
        return item.state == MissionState::Acceptable;
    }));
}

int32_t MissionsMgr::GetTotalAcceptableMissionNum() {
    return GetAcceptableMissionNum(MissionType::Daily) + GetAcceptableMissionNum(MissionType::Weekly);
}

std::array<int32_t, 2> MissionsMgr::GetAcceptableMissionCount() {
    return {GetAcceptableMissionNum(MissionType::Daily), GetAcceptableMissionNum(MissionType::Weekly)};
}

const engine::Sprite* MissionsMgr::LoadMissionItemSprite(const std::string& id) const {
    const MissionRow row = GetMissionConfigData(id);
    return row ? ResourceMgr::GetInstance().LoadSprite(AtlasType::trophy, row->task_icon()) : nullptr;
}

// Call it after a change of state, and treat earlier indexes and pointers into the list as void
// afterwards.
void MissionsMgr::ReSortMissionList(MissionType type) {
    std::vector<MissionItem>* list = GetUserMissionList(type);
    if (!list) return;
    std::stable_sort(list->begin(), list->end(),
                     [](const MissionItem& x, const MissionItem& y) { return MissionCompare(x, y) < 0; });
}

// Sorts by the numeric value of the state, then by id. With Acceptable 1, UnFinished 2 and
// Accepted 3, rewards to claim come first and claimed missions sink to the end, so renumbering the
// states would reorder the page.
int32_t MissionsMgr::MissionCompare(const MissionItem& x, const MissionItem& y) {
    if (x.state != y.state) return static_cast<int32_t>(x.state) < static_cast<int32_t>(y.state) ? -1 : 1;
    const int64_t a = IdNumber(x.id);
    const int64_t b = IdNumber(y.id);
    return a < b ? -1 : (a > b ? 1 : 0);
}

// ---- progress, claiming, experience ------------------------------------------------------------

void MissionsMgr::AddSubMissionCompleteNum(MissionsSubType subType, int32_t count) {
    // One event advances the daily and the weekly mission of the subtype alike. A list without
    // such a mission yields an empty id, which the other overload ignores.
    AddSubMissionCompleteNum(GetSubMissionIdWithType(MissionType::Daily, subType), count);
    AddSubMissionCompleteNum(GetSubMissionIdWithType(MissionType::Weekly, subType), count);
    // Checked after both counts are in, since either may have finished the last open mission of
    // its list.
    UpdateCompleteAllSubMissions(MissionType::Daily);
    UpdateCompleteAllSubMissions(MissionType::Weekly);
    // Sent last, so that a marker computed now already sees the finished missions and the
    // complete-all ones.
    SendMissionRedDot();
}

void MissionsMgr::AddSubMissionCompleteNum(const std::string& id, int32_t count) {
    // Amounts below 1 are dropped here, so handlers may pass on what they receive and progress
    // never runs backwards.
    if (count < 1 || id.empty()) return;
    MissionItem* item = GetUserMissionItem(id);
    // Counting stops at the target. This also holds back a mission not yet priced: its count of 0
    // already equals its target of 0, so nothing is added and it is not taken for finished.
    if (!item || item->count >= item->condition) return;
    // The count may pass the target: 9 of 10 plus 5 is stored as 14. The addition saturates,
    // because a large gold amount could otherwise wrap the count to a negative number.
    item->count = SaturatingAdd(item->count, count);
    if (item->count >= item->condition && item->state == MissionState::UnFinished)
        item->state = MissionState::Acceptable;
    const MissionType type = GetMissionType(id);
    // From here on the item pointer may show a different mission, so the events below use the id.
    // They go out after the sort, and a listener that reads the list finds the new order.
    ReSortMissionList(type);
    QEventSystem::SendEvent(GameEvent::MissionStateChanged, {engine::Value(id)});
    QEventSystem::SendEvent(GameEvent::MissionExpChanged, {engine::Value(static_cast<int32_t>(type))});
}

// The state is tested: a second tap before the page has redrawn must not pay twice.
bool MissionsMgr::AcceptSubMissionRewards(const std::string& id, bool playAcceptAni) {
    const MissionRow row = GetMissionConfigData(id);
    MissionItem* item = GetUserMissionItem(id);
    if (!row || !item || item->state != MissionState::Acceptable) return false;
    const auto type = static_cast<MissionType>(row->task_type());
    // Marked as claimed before the experience is added and the events go out, so a listener that
    // comes back here for the same mission is turned away.
    item->state = MissionState::Accepted;
    AddUserMissionExp(type, row->task_exp());
    ReSortMissionList(type);
    ThirdPartTAEventTool::GetInstance().MissionEvent(
        type == MissionType::Daily ? TAEventType::mission_today : TAEventType::mission_week,
        MissionEventType::taskID, id);
    const engine::Value typeArg(static_cast<int32_t>(type));
    QEventSystem::SendEvent(GameEvent::MissionStateChanged, {engine::Value(id)});
    QEventSystem::SendEvent(GameEvent::MissionExpChanged, {typeArg});
    // With the accept animation this event is not sent from here; without it, it goes out at once.
    if (!playAcceptAni) QEventSystem::SendEvent(GameEvent::MissionExpChangedUpdateMissionExp, {typeArg});
    SendMissionRedDot();
    return true;
}

int32_t MissionsMgr::GetUserMissionExp(MissionType type) {
    if (!HasList(type)) return 0;
    InitUserMissionData();
    return type == MissionType::Daily ? Data().dailyExp : Data().weeklyExp;
}

// Returns the new total, or 0 when nothing was added. The total is not capped at the last box,
// only kept from overflowing.
int32_t MissionsMgr::AddUserMissionExp(MissionType type, int32_t exp) {
    if (exp < 1 || !HasList(type)) return 0;
    // The reference below points into the record, so the lists are brought up to date before it is
    // taken.
    InitUserMissionData();
    int32_t& total = type == MissionType::Daily ? Data().dailyExp : Data().weeklyExp;
    total = SaturatingAdd(total, exp);
    return total;
}

// The last box in table order sets the full amount, so the table must list the boxes of a type by
// rising active_exp. Without boxes the limit is 0.
int32_t MissionsMgr::GetTotalRewardExpNum(MissionType type) {
    const std::vector<BoxRow>* boxes = GetExpRewardBoxList(type);
    return boxes && !boxes->empty() ? boxes->back()->active_exp() : 0;
}

// Also true for a type without boxes or without a list, where 0 is compared with 0.
bool MissionsMgr::IsUserMissionExpUpToLimit(MissionType type) {
    return GetUserMissionExp(type) >= GetTotalRewardExpNum(type);
}

// Any type other than Daily uses the weekly index, here and in GetAcceptIndex, so the two must
// split the types in the same way.
void MissionsMgr::SetAcceptIndex(MissionType missionType, int32_t num) {
    (missionType == MissionType::Daily ? m_DailyAcceptIndex : m_WeeklyAcceptIndex) = num;
}

int32_t MissionsMgr::GetAcceptIndex(MissionType missionType) const {
    return missionType == MissionType::Daily ? m_DailyAcceptIndex : m_WeeklyAcceptIndex;
}

// ---- resets and time ---------------------------------------------------------------------------

void MissionsMgr::CheckToResetMissionData() {
    const engine::DateTime now = PlayerMgr::GetInstance().WallClockNow();
    // Taken once, before either reset: the daily reset stamps lastResetTime with the present time,
    // and a weekly check that read it afterwards would find the same week and skip its own reset.
    // A new day within the same week deals only the daily list again.
    const engine::DateTime last(Data().lastResetTime, engine::DateTimeKind::Local);
    if (!CSUtils::IsInSameDay(now, last)) ResetUserMissionData(MissionType::Daily);
    if (!CSUtils::IsInSameWeek(now, last)) ResetUserMissionData(MissionType::Weekly);
}

// Starts a period over: experience, claimed boxes and missions go together, because boxes left
// marked as claimed would stay closed to the new period's experience.
void MissionsMgr::ResetUserMissionData(MissionType type) {
    if (!HasList(type)) return;
    MissionData& data = Data();
    if (type == MissionType::Daily) {
        data.dailyExp = 0;
        data.dailyBoxes.clear();
        data.dailyMission.clear();
    } else {
        data.weeklyExp = 0;
        data.weeklyBoxes.clear();
        data.weeklyMission.clear();
    }
    // Deals the list just emptied. The targets are worked out anew, so a cure-pay mission follows
    // the pay of today.
    InitUserMissionData();
    ReSortMissionList(type);
    UpdateCompleteAllSubMissions(type);
    const engine::Value typeArg(static_cast<int32_t>(type));
    QEventSystem::SendEvent(GameEvent::MissionStateChanged, {engine::Value(std::string())});
    QEventSystem::SendEvent(GameEvent::MissionExpChanged, {typeArg});
    QEventSystem::SendEvent(GameEvent::MissionExpChangedUpdateMissionExp, {typeArg});
    // One stamp serves both periods.
    data.lastResetTime = PlayerMgr::GetInstance().WallClockNow().Ticks();
    SendMissionRedDot();
}

// Finishes missions that the player has no means left to advance: unlocking a department when all
// are unlocked, and BuyFurniture when no department can be upgraded. Left running, they would also
// block the complete-all mission of their list.
void MissionsMgr::UpdateUncontinuableMissions() {
    DepartmentMgr& departments = DepartmentMgr::GetInstance();
    if (departments.IsAllDepartmentsUnlocked()) {
        SetSubMisssionAutoComplete(MissionType::Daily, MissionsSubType::UnlockDepart);
        SetSubMisssionAutoComplete(MissionType::Weekly, MissionsSubType::UnlockDepart);
    }
    if (!departments.IsAnyDepartmentCanUpgrade()) {
        SetSubMisssionAutoComplete(MissionType::Daily, MissionsSubType::BuyFurniture);
        SetSubMisssionAutoComplete(MissionType::Weekly, MissionsSubType::BuyFurniture);
    }
}

// The complete-all mission is checked at once: the mission finished here may have been the last.
void MissionsMgr::SetSubMisssionAutoComplete(MissionType type, MissionsSubType subType) {
    std::vector<MissionItem>* list = GetUserMissionList(type);
    if (!list) return;
    bool changed = false;
    // Every mission of the subtype is finished, unlike in counting, where only the first match
    // advances. The list is not sorted inside the loop, which would move missions under the
    // iteration.
    for (MissionItem& item : *list) {
        const MissionRow row = GetMissionConfigData(item.id);
        if (!row || row->task_subtype() != static_cast<int32_t>(subType)) continue;
        if (item.state != MissionState::UnFinished) continue;
        // Only the state changes; the count stays where it was. Later events may still raise the
        // count, but the state is then no longer UnFinished and is left alone.
        item.state = MissionState::Acceptable;
        changed = true;
    }
    if (!changed) return;
    UpdateCompleteAllSubMissions(type);
    ReSortMissionList(type);
}

// The complete-all mission has no event of its own and never gets there by counting here: it moves
// from running to waiting when every other mission of the list is finished. Repeated calls are
// harmless, because the state must still be UnFinished.
void MissionsMgr::UpdateCompleteAllSubMissions(MissionType type) {
    const std::string id = GetSubMissionIdWithType(type, MissionsSubType::CompleteAll);
    MissionItem* item = id.empty() ? nullptr : GetUserMissionItem(id);
    if (!item || item->state != MissionState::UnFinished || !IsAllMissionsFinished(type)) return;
    item->state = MissionState::Acceptable;
    ReSortMissionList(type);
}

// Seconds until the list is due to be dealt again, with -1 for a type that has none. The daily
// target is the coming midnight: at 23:59:30 the answer is 30. Parts of a second are cut off.
int32_t MissionsMgr::GetResetMissionCdSeconds(MissionType type) {
    if (!HasList(type)) return -1;
    const engine::DateTime now = PlayerMgr::GetInstance().WallClockNow();
    const engine::DateTime target =
        type == MissionType::Daily ? now.Date().AddDays(1) : GetNextMondayDate().Date();
    return SaturatingInt32((target - now).Ticks() / engine::TimeSpan::TicksPerSecond);
}

// Counts the days back to this week's Monday and goes on to the next one. Wednesday is 2 days past
// Monday, so 5 are added; on a Monday the full 7 are added, never 0. The time of day is kept, and
// GetResetMissionCdSeconds strips it.
engine::DateTime MissionsMgr::GetNextMondayDate() {
    const engine::DateTime now = PlayerMgr::GetInstance().WallClockNow();
    const int32_t day = static_cast<int32_t>(now.DayOfWeek());
    // Sunday is treated as the last day of the week, 6 days after Monday, so that only 1 day is
    // added; day - 1 would not give this for a week numbered from Sunday.
    const int32_t back = day == static_cast<int32_t>(engine::DayOfWeek::Sunday) ? 6 : day - 1;
    return now.AddDays(7 - back);
}

// ---- queries -----------------------------------------------------------------------------------

bool MissionsMgr::IsNeedShowRedDotTips(MissionType type) {
    // A box to claim is enough by itself. A waiting mission counts only while its experience is
    // still of use: with the last box at 100, a player at 80 sees the marker and one at 100 does
    // not.
    if (GetUserAcceptableRewardBoxNum(type) > 0) return true;
    return GetUserMissionExp(type) < GetTotalRewardExpNum(type) && GetAcceptableMissionNum(type) > 0;
}

bool MissionsMgr::GetAcceptableMissionWeakGuide() const {
    return RedDotMgr::GetInstance().GetRedDotResult(RedDotType::Mission);
}

void MissionsMgr::GotoSubMission(const std::string& id) {
    const MissionRow row = GetMissionConfigData(id);
    // An unknown id leaves the mission page open, as there is nowhere to go.
    if (!row) return;
    switch (static_cast<MissionsSubType>(row->task_subtype())) {
        case MissionsSubType::SignIn:
            PageOpener::ShowOrComingSoon("UISignIn");
            break;
        case MissionsSubType::Slot:
            PageOpener::ShowOrComingSoon("UISlot");
            break;
        case MissionsSubType::PromotePatient:
            QEventSystem::SendEvent(GameEvent::ShowFingerGuide, {engine::Value("promote")});
            break;
        case MissionsSubType::ClickCarAward: {
            LookAtCenterParkingPlace();
            break;
        }
        // Other subtypes have no destination; closing the page returns the player to what lies
        // beneath it.
        default:
            break;
    }
    UIManager::GetInstance().ClosePage(kMissionPage, nullptr);
}

// ---- experience boxes --------------------------------------------------------------------------

const std::vector<MissionsMgr::BoxRow>* MissionsMgr::GetExpRewardBoxList(MissionType type) {
    if (type == MissionType::Daily) return &GetDailyExpRewardBoxList();
    if (type == MissionType::Weekly) return &GetWeeklyExpRewardBoxList();
    return nullptr;
}

const std::vector<MissionsMgr::BoxRow>& MissionsMgr::GetDailyExpRewardBoxList() {
    // The list is built on first use and kept, as it depends on the table alone. The optional is
    // filled before the search runs, so a type without boxes is remembered as an empty list and
    // the table is not searched again.
    if (!m_dailyRewardBoxList) InitExpRewardBoxList(m_dailyRewardBoxList.emplace(), MissionType::Daily);
    return *m_dailyRewardBoxList;
}

const std::vector<MissionsMgr::BoxRow>& MissionsMgr::GetWeeklyExpRewardBoxList() {
    if (!m_weeklyRewardBoxList) InitExpRewardBoxList(m_weeklyRewardBoxList.emplace(), MissionType::Weekly);
    return *m_weeklyRewardBoxList;
}

// Keeps the order of the table, on which GetTotalRewardExpNum relies when it takes the last entry
// as the highest.
void MissionsMgr::InitExpRewardBoxList(std::vector<BoxRow>& list, MissionType type) {
    for (const auto& [key, row] : Config::MissionRewardConfig::getInstace().AllData)
        if (row->reward_type() == static_cast<int32_t>(type)) list.push_back(row);
}

MissionsMgr::BoxRow MissionsMgr::GetExpRewardBoxConfigData(const std::string& id) const {
    return Config::MissionRewardConfig::getInstace().getCell(id);
}

std::vector<std::string>* MissionsMgr::GetUserAcceptedRewardBoxes(MissionType type) {
    if (!HasList(type)) return nullptr;
    InitUserMissionData();
    return type == MissionType::Daily ? &Data().dailyBoxes : &Data().weeklyBoxes;
}

// A box opens when the experience of its own period reaches active_exp, and it can be claimed once
// per period. Experience is compared, not spent: with boxes at 20 and 40, a player at 45 can claim
// both.
bool MissionsMgr::IsExpRewardBoxAcceptable(const std::string& id) {
    const BoxRow row = GetExpRewardBoxConfigData(id);
    if (!row || IsExpRewardBoxAccepted(id)) return false;
    return GetUserMissionExp(static_cast<MissionType>(row->reward_type())) >= row->active_exp();
}

bool MissionsMgr::IsExpRewardBoxAcceptable(const BoxRow& row) {
    return IsExpRewardBoxAcceptable(BoxKey(row));
}

bool MissionsMgr::IsExpRewardBoxAccepted(const std::string& id) {
    const BoxRow row = GetExpRewardBoxConfigData(id);
    if (!row) return false;
    const std::vector<std::string>* claimed =
        GetUserAcceptedRewardBoxes(static_cast<MissionType>(row->reward_type()));
    return claimed && std::find(claimed->begin(), claimed->end(), id) != claimed->end();
}

bool MissionsMgr::IsExpRewardBoxAccepted(const BoxRow& row) {
    return IsExpRewardBoxAccepted(BoxKey(row));
}

// Finds a row's key by searching the table for it, because the claimed boxes are stored by key
// while the box lists hold rows. The row has to come from this table; otherwise the key is empty.
std::string MissionsMgr::BoxKey(const BoxRow& row) const {
    if (!row) return {};
    for (const auto& [key, cell] : Config::MissionRewardConfig::getInstace().AllData)
        if (cell == row) return key;
    return {};
}

int32_t MissionsMgr::GetUserAcceptableRewardBoxNum(MissionType type) {
    const std::vector<BoxRow>* boxes = GetExpRewardBoxList(type);
    if (!boxes) return 0;
    int32_t count = 0;
    for (const BoxRow& row : *boxes)
        if (IsExpRewardBoxAcceptable(row)) ++count;
    return count;
}

// Cached by box id, including the empty list of an unknown box. The reference is good only until
// another box is asked for, because adding an entry can move the ones already stored.
const std::vector<MissionsMgr::RewordInfo>& MissionsMgr::GetExpBoxRewardsList(const std::string& id) {
    if (const std::vector<RewordInfo>* cached = m_expBoxRewardsDict.Find(id)) return *cached;
    m_expBoxRewardsDict.Set(id, InitExpBoxRewardsList(id));
    return *m_expBoxRewardsDict.Find(id);
}

std::vector<MissionsMgr::RewordInfo> MissionsMgr::InitExpBoxRewardsList(const std::string& id) const {
    std::vector<RewordInfo> rewards;
    const BoxRow row = GetExpRewardBoxConfigData(id);
    if (!row) return rewards;
    // Slots are read in column order and empty ones are left out, so an index into the result is
    // not a column number: with slots 1 and 3 filled, index 1 is the item of slot 3.
    for (int32_t item : {row->reward_items01(), row->reward_items02(), row->reward_items03(),
                         row->reward_items04(), row->reward_items05()})
        if (item != kEmptySlot) rewards.emplace_back(item);
    return rewards;
}

// Returns a copy, which stays good when the cache grows; an index outside the filled slots gives
// nullopt.
std::optional<MissionsMgr::RewordInfo> MissionsMgr::GetExpBoxRewardWithIndex(const std::string& id,
                                                                             int32_t index) {
    const std::vector<RewordInfo>& rewards = GetExpBoxRewardsList(id);
    if (index < 0 || index >= static_cast<int32_t>(rewards.size())) return std::nullopt;
    return rewards[static_cast<size_t>(index)];
}

// The box is marked before its rewards are granted: a grant that saves the record (diamonds) then
// stores the box as claimed with it, and a second tap finds it claimed.
bool MissionsMgr::AcceptExpBoxRewards(const std::string& boxId) {
    if (!IsExpRewardBoxAcceptable(boxId)) return false;
    // The check above has already found this row, so it is used below without another null test.
    const BoxRow row = GetExpRewardBoxConfigData(boxId);
    SetExpBoxAcceptedState(boxId);
    // A copy: a listener of the grants may ask for another box, whose entry moves the cached ones.
    const std::vector<RewordInfo> rewards = GetExpBoxRewardsList(boxId);
    for (const RewordInfo& reward : rewards)
        GetGiftReward(reward.itemId, reward.count);
    ThirdPartTAEventTool::GetInstance().MissionEvent(
        row->reward_type() == static_cast<int32_t>(MissionType::Daily) ? TAEventType::mission_tresure_today
                                                                       : TAEventType::mission_tresure_week,
        MissionEventType::boxID, boxId);
    SendMissionRedDot();
    return true;
}

void MissionsMgr::SetExpBoxAcceptedState(const std::string& id) {
    if (const BoxRow row = GetExpRewardBoxConfigData(id))
        SetUserRewardBoxAccepted(static_cast<MissionType>(row->reward_type()), id);
}

// An id is added once at most, so marking a box again changes nothing.
void MissionsMgr::SetUserRewardBoxAccepted(MissionType type, const std::string& id) {
    std::vector<std::string>* claimed = GetUserAcceptedRewardBoxes(type);
    if (claimed && std::find(claimed->begin(), claimed->end(), id) == claimed->end()) claimed->push_back(id);
}

// Ordinary items go straight to the player's data. A NormalPatient item is not stored: it is
// turned into patients who join the queue one by one.
bool MissionsMgr::GetGiftReward(int32_t id, int32_t num) {
    const ItemMgr::ItemRow item = ItemMgr::GetInstance().GetItemData(id);
    if (!item) return false;
    if (static_cast<ItemType>(item->type()) != ItemType::NormalPatient)
        return PlayerMgr::GetInstance().GetItemToPlayerData(id, num);
    // A num of 3 with a mount of 5 owes 15 patients. The product is formed in 64 bits so that it
    // cannot wrap before it is clamped; a negative one becomes 0, and the upper bound keeps the
    // loop below short.
    const int64_t owed = std::clamp<int64_t>(int64_t{num} * item->mount(), 0, kMaxOwedPatients);
    for (int64_t i = 0; i < owed; ++i)
        RoleMgr::GetInstance().AddPatientQueueNum();
    return true;
}

const engine::Sprite* MissionsMgr::LoadRewardBoxSprite(const std::string& id) const {
    const BoxRow row = GetExpRewardBoxConfigData(id);
    return row ? ResourceMgr::GetInstance().LoadSprite(AtlasType::main, row->itemicon()) : nullptr;
}

const engine::Sprite* MissionsMgr::LoadRewardBoxBgSprite(const std::string& id) {
    // Picks one of three backgrounds: ready to claim, already claimed, or not yet reached. The
    // first test already excludes claimed boxes, so the two questions cannot both be true.
    const char* name = IsExpRewardBoxAcceptable(id) ? "h_mission_bonus01"
                       : IsExpRewardBoxAccepted(id) ? "h_mission_bonus03"
                                                    : "h_mission_bonus02";
    return ResourceMgr::GetInstance().LoadSprite(AtlasType::main, name);
}

// ---- handlers ----------------------------------------------------------------------------------

void MissionsMgr::OnCurePatient(int32_t, const QEventSystem::Args& args) {
    // Only a successful cure counts; the result must be the second argument and an enum.
    if (args.size() < 2 || !args[1].IsEnum() || args[1].AsEnum<CureResultType>() != CureResultType::Success)
        return;
    // Counted before the patient is looked at, so a cure counts for the general mission even when
    // the patient object is gone or has no data.
    AddSubMissionCompleteNum(MissionsSubType::CurePatient, 1);
    const Patient* patient = args[0].IsObject() ? args[0].AsRef<Patient>().Get() : nullptr;
    if (!patient || !patient->PatientData()) return;
    const auto department = static_cast<int32_t>(patient->PatientData()->PatientDepartmentType());
    // Department missions are found by arithmetic: the subtype is 99 plus the department's number,
    // so number 3 would give 102. The department subtypes must therefore follow the order of
    // DepartmentType without gaps, and a new department outside Poor to Zombie counts nothing
    // until this range is widened.
    if (department >= static_cast<int32_t>(DepartmentType::Poor) &&
        department <= static_cast<int32_t>(DepartmentType::Zombie))
        AddSubMissionCompleteNum(static_cast<MissionsSubType>(99 + department), 1);
}

// A hire is counted here only: the level-up page's StaffUpdate for the same hire counts nothing.
void MissionsMgr::OnRecruitRole(int32_t, const QEventSystem::Args& args) {
    const auto row = StaffRow(args, 0);
    if (!row) return;
    // Only these four roles count as staff; a hire of another role leaves the missions as they
    // are.
    switch (static_cast<RoleType>(row->roletype())) {
        case RoleType::Doctor:
        case RoleType::Nurse:
        case RoleType::Cleaners:
        case RoleType::RealCleaners:
            AddSubMissionCompleteNum(MissionsSubType::EmployStaff, 1);
            break;
        default:
            break;
    }
}

// The staff row is the second argument here, but the first in OnRecruitRole. Level 1 is a fresh
// hire, so only other levels count as an upgrade.
void MissionsMgr::OnStaffUpdate(int32_t, const QEventSystem::Args& args) {
    const auto row = StaffRow(args, 1);
    if (row && row->level() != 1) AddSubMissionCompleteNum(MissionsSubType::UpgradeStaff, 1);
}

// Earned gold counts by its amount; spending arrives as a negative change and must not lower the
// progress.
void MissionsMgr::OnGoldChanged(int32_t, const QEventSystem::Args& args) {
    const std::optional<int32_t> amount = IntArg(args, 0);
    if (amount && *amount > 0) AddSubMissionCompleteNum(MissionsSubType::GoldMoney, *amount);
}

void MissionsMgr::OnGetCureReward(int32_t, const QEventSystem::Args& args) {
    if (const std::optional<int32_t> money = IntArg(args, 0))
        AddSubMissionCompleteNum(MissionsSubType::CureGoldMoney, *money);
}

// The mirror of OnGoldChanged: only spending counts, with its sign turned, so a change of -30 adds
// 30. The negation is done in 64 bits because the lowest 32-bit value has no positive counterpart.
void MissionsMgr::OnDiamondChanged(int32_t, const QEventSystem::Args& args) {
    const std::optional<int32_t> amount = IntArg(args, 0);
    if (amount && *amount < 0)
        AddSubMissionCompleteNum(MissionsSubType::CostDiamond, SaturatingInt32(-int64_t{*amount}));
}

// The new level is the third argument. Reaching level 1 counts as buying, any other level as
// upgrading, so one event never advances both subtypes.
void MissionsMgr::OnDepartmentUpdate(int32_t, const QEventSystem::Args& args) {
    const std::optional<int32_t> level = IntArg(args, 2);
    if (!level) return;
    AddSubMissionCompleteNum(*level == 1 ? MissionsSubType::BuyFurniture : MissionsSubType::UpgradeFurniture,
                             1);
}

void MissionsMgr::OnGetRewardFinish(int32_t, const QEventSystem::Args& args) {
    // An enum argument carries the name table of its type. Comparing the table first keeps a value
    // of another enum that has the same number from being taken for TimeTuresure.
    if (args.empty() || !args[0].IsEnum() || args[0].AsEnumBox().table != &engine::NamesOf<RewardType>())
        return;
    if (args[0].AsEnum<RewardType>() == RewardType::TimeTuresure)
        AddSubMissionCompleteNum(MissionsSubType::OnlineRewardBox, 1);
}

// The bus passes the event's number as key, which is looked up in the same table that drove the
// registration. The arguments are ignored, as each of these events is worth exactly one.
void MissionsMgr::OnCountOnce(int32_t key, const QEventSystem::Args&) {
    for (const auto& [event, subType] : kOnceEvents)
        if (static_cast<int32_t>(event) == key) AddSubMissionCompleteNum(subType, 1);
}
