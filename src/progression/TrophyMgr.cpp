/*
 * Turns game events into saved trophy counts, and derives levels, progress, rarity and rewards
 * from those counts. Start-up registers the bus handlers and groups the table rows into one trophy
 * per key. A handler checks its event's arguments and adds to one or more keys; the add then
 * announces either a plain count or a completed level. Apart from the count, only the paid level
 * is stored; the rest is recomputed on each query. Queries by index go through the sorted key
 * list, so work that outlasts a sort must hold the key instead.
 */
#include "progression/TrophyMgr.h"

#include <fmt/format.h>
#include <algorithm>
#include <exception>
#include <limits>
#include <tuple>

#include "characters/RoleMgr.h"
#include "characters/RoleType.h"
#include "core/AtlasType.h"
#include "core/CSUtils.h"
#include "core/GameEvent.h"
#include "core/ItemMgr.h"
#include "core/MoneyData.h"
#include "core/PlayerMgr.h"
#include "core/ResourceMgr.h"
#include "data/PatientConfig.h"
#include "data/tables/StaffConfig.h"
#include "data/tables/TrophyConfig.h"
#include "engine/scene/Engine.h"
#include "engine/time/Scheduler.h"
#include "hospital/DepartmentType.h"
#include "localisation/LanguageMgr.h"
#include "patients/CureResultType.h"
#include "patients/Patient.h"
#include "patients/PatientData.h"
#include "progression/IllustrateMgr.h"
#include "progression/MissionType.h"
#include "progression/MissionsMgr.h"
#include "progression/RedDotType.h"
#include "progression/RewardType.h"
#include "progression/TrophyType.h"
#include "services/CrashlyticsMgr.h"
#include "services/TAEventType.h"
#include "services/ThirdPartTAEventTool.h"
#include "ui/PromptText.h"

namespace {

// The sub-type of trophies that are not tied to one department. Handlers add to this key for the
// overall trophy and to a department's own number for the departmental one.
constexpr int32_t kAllDepartments = static_cast<int32_t>(DepartmentType::All);

int32_t TrophyKeyOf(TrophyType type) {
    return static_cast<int32_t>(type);
}

// Reads an event argument that senders may pass as an int or as an enum, such as a department. A
// missing argument or another kind gives no value, so the caller can tell "absent" from 0.
std::optional<int32_t> TrophyIntArg(const QEventSystem::Args& args, size_t index) {
    if (args.size() <= index) return std::nullopt;
    if (args[index].IsInt()) return args[index].AsInt();
    if (args[index].IsEnum()) return static_cast<int32_t>(args[index].AsEnumBox().value);
    return std::nullopt;
}

// Ids are looked up as text, so an id sent as an int is converted first: 12 becomes "12". An empty
// argument list or another kind gives no id.
std::optional<std::string> TrophyIdArg(const QEventSystem::Args& args) {
    if (args.empty()) return std::nullopt;
    if (args[0].IsString()) return args[0].AsString();
    if (args[0].IsInt()) return std::to_string(args[0].AsInt());
    return std::nullopt;
}

// The events that add one to a trophy without sub-type.
struct TrophyOnce {
    GameEvent event;
    TrophyType trophy;
};
// Registering, unregistering and counting all loop over this table, so a new one-per-event trophy
// needs only a new row here.
constexpr TrophyOnce kTrophyOnceEvents[] = {
    {GameEvent::ProcessGameEvent, TrophyType::FinishEvent},
    {GameEvent::DailySignIn, TrophyType::SignIn},
    {GameEvent::SlotOnce, TrophyType::SlotReward},
    {GameEvent::PlayVideoComplete, TrophyType::WatchAd},
    {GameEvent::CleanTrash, TrophyType::CleanTrash},
    {GameEvent::FinishFixDepartmentDevice, TrophyType::FixEquipment},
    {GameEvent::RemoveGhost, TrophyType::CatchGhost},
    {GameEvent::GetClickCarAward, TrophyType::ClickCarAward},
};

const engine::Sprite* TrophySprite(AtlasType atlas, const std::string& name) {
    return ResourceMgr::GetInstance().LoadSprite(atlas, name);
}

std::string TrophyLanText(const std::string& key) {
    return LanguageMgr::GetInstance().GetLanguageText(key, LanguageId::Unknown);
}

}  // namespace

TrophyMgr::~TrophyMgr() {
    // The bus was given this object's address with each handler, so the handlers have to go before
    // the object does.
    UnRegisterEvents();
}

void TrophyMgr::Init() {
    RegisterEvents();
    // Counting depends on this step: until the dictionary is filled no key is valid, and every add
    // is dropped.
    InitTrophyConfigData();
}

std::string TrophyMgr::TrophyKey(int32_t type, int32_t subType) {
    return std::to_string(type) + "_" + std::to_string(subType);
}

void TrophyMgr::RegisterEvents() {
    // Dropping the old registrations first keeps a second Init from registering each handler
    // twice, which would count every event double.
    UnRegisterEvents();
    QEventSystem::RegisterEvent(GameEvent::CurePatient, this, &TrophyMgr::OnCurePatient);
    QEventSystem::RegisterEvent(GameEvent::RecruitRole, this, &TrophyMgr::OnRecruitRole);
    QEventSystem::RegisterEvent(GameEvent::PromotePatient, this, &TrophyMgr::OnPromotePatient);
    QEventSystem::RegisterEvent(GameEvent::GoldChanged, this, &TrophyMgr::OnGoldChanged);
    QEventSystem::RegisterEvent(GameEvent::DepartmentUpdate, this, &TrophyMgr::OnDepartmentUpdate);
    QEventSystem::RegisterEvent(GameEvent::MissionGetRewardFinish, this,
                                &TrophyMgr::OnMissionGetRewardFinish);
    QEventSystem::RegisterEvent(GameEvent::MissionExpRewardBoxAccepted, this,
                                &TrophyMgr::OnMissionExpRewardBoxAccepted);
    QEventSystem::RegisterEvent(GameEvent::GetRewardFinish, this, &TrophyMgr::OnGetRewardFinish);
    QEventSystem::RegisterEvent(GameEvent::UpdateRedDotState, this, &TrophyMgr::OnUpdateRedDotState);
    for (const TrophyOnce& once : kTrophyOnceEvents)
        QEventSystem::RegisterEvent(once.event, this, &TrophyMgr::OnCountOnce);
}

// Mirrors RegisterEvents entry by entry. A handler added there must be added here too, or it stays
// on the bus after the destructor and is doubled by a repeated Init.
void TrophyMgr::UnRegisterEvents() {
    QEventSystem::UnRegisterEvent(GameEvent::CurePatient, this, &TrophyMgr::OnCurePatient);
    QEventSystem::UnRegisterEvent(GameEvent::RecruitRole, this, &TrophyMgr::OnRecruitRole);
    QEventSystem::UnRegisterEvent(GameEvent::PromotePatient, this, &TrophyMgr::OnPromotePatient);
    QEventSystem::UnRegisterEvent(GameEvent::GoldChanged, this, &TrophyMgr::OnGoldChanged);
    QEventSystem::UnRegisterEvent(GameEvent::DepartmentUpdate, this, &TrophyMgr::OnDepartmentUpdate);
    QEventSystem::UnRegisterEvent(GameEvent::MissionGetRewardFinish, this,
                                  &TrophyMgr::OnMissionGetRewardFinish);
    QEventSystem::UnRegisterEvent(GameEvent::MissionExpRewardBoxAccepted, this,
                                  &TrophyMgr::OnMissionExpRewardBoxAccepted);
    QEventSystem::UnRegisterEvent(GameEvent::GetRewardFinish, this, &TrophyMgr::OnGetRewardFinish);
    QEventSystem::UnRegisterEvent(GameEvent::UpdateRedDotState, this, &TrophyMgr::OnUpdateRedDotState);
    for (const TrophyOnce& once : kTrophyOnceEvents)
        QEventSystem::UnRegisterEvent(once.event, this, &TrophyMgr::OnCountOnce);
}

void TrophyMgr::InitTrophyConfigData() {
    // Both containers are rebuilt together, since each key in the list must have its entry in the
    // dictionary. The list starts in table order again, so indexes taken before are void.
    m_trophyDict.Clear();
    m_trophyKeys.clear();
    const auto& table = Config::TrophyConfig::getInstace();
    for (const std::string& rowKey : table.GetKeys()) {
        const auto row = table.getCell(rowKey);
        if (!row) continue;
        const std::string key = TrophyKey(row->logic(), row->type());
        // Rows sharing logic and type are the levels of one trophy. The first such row supplies
        // the name, icon and descriptions; later rows add only a level.
        TrophyItem* item = m_trophyDict.Find(key);
        if (!item) {
            TrophyItem made;
            made.type = row->logic();
            made.subType = row->type();
            // The language key is stored, not the translated text, so GetTrophyName follows a
            // change of language without a rebuild.
            made.name = row->name_lan();
            made.icon = row->icon();
            made.desc = row->desc_lan();
            made.desc2 = row->desc02_lan();
            m_trophyDict.Set(key, std::move(made));
            m_trophyKeys.push_back(key);
            // The local item was moved into the dictionary, so the level below has to be added to
            // the stored copy, found again here.
            item = m_trophyDict.Find(key);
        }
        // Levels keep the order of the table. Other methods read level n at position n - 1 and
        // take the last reached row as the highest, so a trophy's rows must come in ascending
        // order, numbered from 1 without gaps.
        item->levelList.push_back(TrophyLevelItem{.level = row->level(),
                                                  .rare = row->rare(),
                                                  .condition = row->cond01(),
                                                  .money = row->money(),
                                                  .diamond = row->diamond(),
                                                  .item = row->item()});
    }
}

// ---- the list -------------------------------------------------------------------------------------

bool TrophyMgr::IsValidTrophyItemKey(const std::string& key) const {
    return !key.empty() && m_trophyDict.ContainsKey(key);
}

const TrophyItem* TrophyMgr::GetTrophyDictItem(int32_t index) const {
    return GetTrophyDictItem(GetTrophyKey(index));
}

const TrophyItem* TrophyMgr::GetTrophyDictItem(const std::string& key) const {
    return key.empty() ? nullptr : m_trophyDict.Find(key);
}

std::string TrophyMgr::GetTrophyKey(int32_t index) const {
    // An index outside the list gives an empty key, which the key-based methods treat as "no
    // trophy". That is why the index overloads can pass the result on unchecked. The key is
    // returned as a copy, so it stays usable after a re-sort.
    if (index < 0 || index >= GetShowTrophyCount()) return {};
    return m_trophyKeys[static_cast<size_t>(index)];
}

int32_t TrophyMgr::GetTrophyIndex(const std::string& key) const {
    // A linear search, because the position changes with every sort and is not stored with the
    // trophy.
    const auto at = std::find(m_trophyKeys.begin(), m_trophyKeys.end(), key);
    return at == m_trophyKeys.end() ? -1 : static_cast<int32_t>(at - m_trophyKeys.begin());
}

std::string TrophyMgr::GetTrophyName(int32_t index) const {
    const TrophyItem* item = GetTrophyDictItem(index);
    return item ? TrophyLanText(item->name) : std::string();
}

// ---- counts and levels ----------------------------------------------------------------------------

TrophyData* TrophyMgr::Record(const std::string& key) {
    const TrophyItem* item = GetTrophyDictItem(key);
    if (!item) return nullptr;
    // Only a key with table rows gets this far, so a stray key never creates a record in the save.
    TrophyData& data = PlayerMgr::GetInstance().GetTrophyItem(key);
    const auto levels = static_cast<int32_t>(item->levelList.size());
    // The correction is written into the saved record itself. With 20 levels in the table, a
    // stored 25 becomes 20 and a stored -1 becomes 0, so claimedLevel + 1 is a sound start for the
    // next claim.
    data.claimedLevel = std::clamp(data.claimedLevel, 0, levels);
    return &data;
}

int32_t TrophyMgr::GetTrophyCount(int32_t index) {
    return GetTrophyCount(GetTrophyKey(index));
}

int32_t TrophyMgr::GetTrophyCount(const std::string& key) {
    const TrophyData* data = Record(key);
    return data ? data->count : 0;
}

int32_t TrophyMgr::GetTrophyCount(int32_t type, int32_t subType) {
    return GetTrophyCount(TrophyKey(type, subType));
}

int32_t TrophyMgr::GetCompletedLevelWithCount(const std::string& key, int32_t count) const {
    const TrophyItem* item = GetTrophyDictItem(key);
    // A count below 1 completes nothing, even if a level's target is 0.
    if (!item || count < 1) return 0;
    int32_t completed = 0;
    // The last row whose target is reached wins. With targets 10, 50 and 100, a count of 60 passes
    // the first two rows and gives 2; a count of 9 passes none and gives 0.
    for (const TrophyLevelItem& level : item->levelList)
        if (level.condition <= count) completed = level.level;
    return std::clamp(completed, 0, static_cast<int32_t>(item->levelList.size()));
}

int32_t TrophyMgr::GetTrophyLevelWithCount(const std::string& key, int32_t count) const {
    const TrophyItem* item = GetTrophyDictItem(key);
    if (!item) return 0;
    const int32_t completed = GetCompletedLevelWithCount(key, count);
    const auto levels = static_cast<int32_t>(item->levelList.size());
    // Before the first level the result is 0 and not 1, so a new trophy shows level 0. With 20
    // levels, 5 completed give 6, and 20 completed give min(21, 20) = 20.
    if (completed == 0) return 0;
    return std::min(completed + 1, levels);
}

int32_t TrophyMgr::GetTrophyLevel(int32_t index, bool isComplete) {
    const std::string key = GetTrophyKey(index);
    const int32_t count = GetTrophyCount(key);
    return isComplete ? GetCompletedLevelWithCount(key, count) : GetTrophyLevelWithCount(key, count);
}

int32_t TrophyMgr::GetTropyLevel(const std::string& key) {
    return GetTrophyLevelWithCount(key, GetTrophyCount(key));
}

int32_t TrophyMgr::GetTrophyMaxLevel(int32_t index) const {
    const TrophyItem* item = GetTrophyDictItem(index);
    return item ? static_cast<int32_t>(item->levelList.size()) : 0;
}

bool TrophyMgr::IsTrophyMaxLevel(int32_t index) {
    const int32_t levels = GetTrophyMaxLevel(index);
    // Without the check for levels > 0, an invalid index would compare 0 >= 0 and count as
    // finished.
    return levels > 0 && GetTrophyLevel(index, true) >= levels;
}

int32_t TrophyMgr::GetTrophyCondition(int32_t index) {
    const TrophyItem* item = GetTrophyDictItem(index);
    if (!item || item->levelList.empty()) return 0;
    // Level 0 has no row, so a trophy without a completed level uses the target of level 1. With 3
    // levels completed, L is 4 and the target is read at position 3; at the maximum the last row
    // is used.
    const int32_t level =
        IsTrophyMaxLevel(index) ? GetTrophyMaxLevel(index) : std::max(1, GetTrophyLevel(index, false));
    return item->levelList[static_cast<size_t>(level - 1)].condition;
}

int32_t TrophyMgr::GetUnifiedTrophyPercent(int32_t index) {
    if (!GetTrophyDictItem(index)) return 0;
    // Decided before the division, because the count keeps growing past the last target.
    if (IsTrophyMaxLevel(index)) return 100;
    const int32_t target = GetTrophyCondition(index);
    if (target <= 0) return 0;
    // The whole lifetime count is measured against the target, not just the part since the
    // previous level: with targets 50 and 100, a count of 60 shows 60, not 20. Dividing as double
    // keeps the fraction that integer division would drop.
    const double percent = static_cast<double>(GetTrophyCount(index)) / target * 100.0;
    return static_cast<int32_t>(std::clamp(percent, 0.0, 100.0));
}

int32_t TrophyMgr::GetTrophyRare(int32_t index, bool isComplete) {
    const TrophyItem* item = GetTrophyDictItem(index);
    if (!item || item->levelList.empty()) return 0;
    const int32_t level = GetTrophyLevel(index, isComplete);
    // Level 0 must leave here, or the position below would be -1.
    if (level == 0) return 0;
    const auto levels = static_cast<int32_t>(item->levelList.size());
    return item->levelList[static_cast<size_t>(std::min(level, levels) - 1)].rare;
}

int32_t TrophyMgr::GetTrophyClaimedLevel(int32_t index) {
    return GetTrophyClaimedLevel(GetTrophyKey(index));
}

int32_t TrophyMgr::GetTrophyClaimedLevel(const std::string& key) {
    const TrophyData* data = Record(key);
    return data ? data->claimedLevel : 0;
}

bool TrophyMgr::IsTrophyRewardAvailable(int32_t index) {
    return IsTrophyRewardAvailable(GetTrophyKey(index));
}

bool TrophyMgr::IsTrophyRewardAvailable(const std::string& key) {
    const TrophyData* data = Record(key);
    // The paid level is compared with C, not with L: a level still being worked on earns nothing.
    // Paid 2 with 4 completed is claimable; paid 4 with 4 completed is not.
    return data && data->claimedLevel < GetCompletedLevelWithCount(key, data->count);
}

int32_t TrophyMgr::GetAvailableItemCount() {
    int32_t available = 0;
    // Counts trophies and not levels: one with three unpaid levels adds 1, as a single claim pays
    // all three.
    for (const std::string& key : m_trophyKeys)
        if (IsTrophyRewardAvailable(key)) ++available;
    return available;
}

// ---- counting and claiming ------------------------------------------------------------------------

void TrophyMgr::AddTrophyCount(int32_t type, int32_t subType, int32_t count) {
    AddTrophyCount(TrophyKey(type, subType), count);
}

void TrophyMgr::AddTrophyCount(const std::string& key, int32_t count) {
    // Handlers rely on this filter. They add to the overall key and to a department's key without
    // asking whether the table has such a trophy.
    if (count <= 0 || !IsValidTrophyItemKey(key)) return;
    TrophyData* data = Record(key);
    if (!data) return;
    const int32_t oldCount = data->count;
    // The sum stops at the integer limit instead of wrapping to a negative count, which would take
    // back completed levels.
    data->count = SaturatingAdd(oldCount, count);
    // Both levels are derived from counts, so one large add may cross several targets at once.
    // With targets 10 and 50, going from 5 to 65 moves C from 0 to 2 and sends one accomplish
    // event, not two.
    const int32_t oldCompleted = GetCompletedLevelWithCount(key, oldCount);
    const int32_t newCompleted = GetCompletedLevelWithCount(key, data->count);
    const int32_t index = GetTrophyIndex(key);
    if (newCompleted == oldCompleted) {
        // Sent only when no level was completed; otherwise the accomplish event below takes its
        // place, so a listener that needs every change must handle both. The index in it holds
        // only until the next sort.
        QEventSystem::SendEvent(GameEvent::TrophyAddCount, {engine::Value(index)});
        return;
    }
    // The key was checked at the top, so the lookup cannot come back empty here.
    const TrophyItem& item = *GetTrophyDictItem(key);
    QEventSystem::SendEvent(GameEvent::TrophyAccomplish,
                            {engine::Value(item.type), engine::Value(item.subType)});
    ThirdPartTAEventTool::GetInstance().TrophyEvent(
        TAEventType::trophy_unlock, GetTrophyEventTypeString(item), GetTrophyLevelWithCount(key, oldCount));
}

TrophyMgr::LevelReward TrophyMgr::GetTrophyLevelReward(int32_t index, int32_t startLv) const {
    LevelReward reward;
    const TrophyItem* item = GetTrophyDictItem(index);
    if (!item) return reward;
    const std::string key = GetTrophyKey(index);
    // Looks the record up without Record, so asking for a reward does not create one. A trophy
    // without a record counts as 0 and pays nothing.
    const TrophyData* data = PlayerMgr::GetInstance().GetTrophyData().Find(key);
    const int32_t completed = GetCompletedLevelWithCount(key, data ? data->count : 0);
    for (const TrophyLevelItem& level : item->levelList) {
        // Keeps the levels from startLv up to C, so nothing beyond the count can be paid. With 2
        // paid and 4 completed, a claim asks from 3 on and gets levels 3 and 4 in one sum. A
        // startLv below 1 is read as 1.
        if (level.level < std::max(startLv, 1) || level.level > completed) continue;
        if (level.money >= 0) reward.gold = SaturatingAdd(reward.gold, level.money);
        if (level.diamond > 0) reward.diamond = SaturatingAdd(reward.diamond, level.diamond);
        // One entry per level, so an item that two levels give is listed, and granted, twice.
        if (level.item > 0) reward.items.push_back(level.item);
    }
    return reward;
}

bool TrophyMgr::ClaimTrophyReward(int32_t index) {
    // The key is taken once at the start, and the trophy is looked up by it again after paying, so
    // the events sent at the end do not depend on the index still pointing at the same trophy.
    const std::string key = GetTrophyKey(index);
    TrophyData* data = Record(key);
    if (!data) return false;
    // Fixed before anything is paid, and used for both the amount and the stored level. A level
    // completed while paying is not part of this claim and stays claimable.
    const int32_t completed = GetCompletedLevelWithCount(key, data->count);
    if (data->claimedLevel >= completed) return false;
    // Has to be computed before claimedLevel moves, as it starts from the first unpaid level.
    const LevelReward reward = GetTrophyLevelReward(index, data->claimedLevel + 1);
    // Stored first: whatever happens while paying, these levels are not offered again.
    data->claimedLevel = completed;
    // Set only after a grant has gone through. If the levels carry no reward, the result is false
    // although they are now marked as claimed.
    bool paid = false;
    try {
        PlayerMgr& player = PlayerMgr::GetInstance();
        double diamondDelay = 0;
        if (reward.gold >= 1) {
            player.AddGold(reward.gold);
            paid = true;
            PromptText::CreatePromptText(TrophyLanText("h_item_01") + " x " +
                                         MoneyData(std::to_string(reward.gold)).GetUnitFormat());
            // Holds back the diamond message so that it does not appear together with the gold
            // one. Without gold the delay stays 0 and the message is shown at once.
            diamondDelay = 1;
        }
        if (reward.diamond > 0) {
            player.AddDiamond(reward.diamond);
            paid = true;
            const std::string tip = TrophyLanText("h_item_02") + " x " + std::to_string(reward.diamond);
            // The delayed message needs a running engine; without one it is shown directly. The
            // lambda holds its own copy of the text because it runs after this method has
            // returned.
            if (diamondDelay > 0 && engine::Engine::HasCurrent())
                engine::Scheduler::Get().After(diamondDelay, [tip] { PromptText::CreatePromptText(tip); });
            else
                PromptText::CreatePromptText(tip);
        }
        // The grant stands left of the ||, so it runs for every item. With the operands swapped,
        // an earlier success would skip the remaining items.
        for (const int32_t id : reward.items)
            paid = ItemMgr::GetInstance().GetItemToUserData(id) || paid;
    } catch (const std::exception& e) {
        // An exception ends the rest of the payment, but what was granted before it stays, and the
        // claim still goes on to its events and returns whether something was paid.
        CrashlyticsMgr::GetInstance().LogException(e, "index = " + std::to_string(index));
    }
    const TrophyItem& item = *GetTrophyDictItem(key);
    QEventSystem::SendEvent(GameEvent::GetTrophyReward,
                            {engine::Value(item.type), engine::Value(item.subType)});
    ThirdPartTAEventTool::GetInstance().TrophyEvent(TAEventType::trophy_reward,
                                                    GetTrophyEventTypeString(item), completed);
    return paid;
}

void TrophyMgr::ResortTrophys() {
    struct Order {
        bool available;
        int32_t level;
        int32_t percent;
    };
    // The sort values are collected first because percent is asked by index, and indexes shift
    // while the list is being sorted. Each key in the list gets an entry, so the lookup in rank
    // cannot fail.
    engine::Dictionary<std::string, Order> orders;
    for (int32_t index = 0; index < GetShowTrophyCount(); ++index) {
        const std::string& key = m_trophyKeys[static_cast<size_t>(index)];
        orders.Set(key,
                   Order{IsTrophyRewardAvailable(key), GetTropyLevel(key), GetUnifiedTrophyPercent(index)});
    }
    // Tuples compare from left to right. A claimable trophy at level 3 gives (1, 3, 0) and comes
    // before an unclaimable one with 80 percent at level 5, (0, 80, 5). A finished and fully paid
    // trophy has percent 100, so it leads the unclaimable group.
    const auto rank = [&](const std::string& key) {
        const Order& o = *orders.Find(key);
        return o.available ? std::make_tuple(1, o.level, 0) : std::make_tuple(0, o.percent, o.level);
    };
    // The greater-than puts the highest rank first. Being stable, the sort leaves trophies of
    // equal rank in their current order, so they do not jump about between sorts.
    std::stable_sort(m_trophyKeys.begin(), m_trophyKeys.end(),
                     [&](const std::string& a, const std::string& b) { return rank(a) > rank(b); });
}

std::string TrophyMgr::GetTrophyEventTypeString(const TrophyItem& item) {
    return engine::ToString(static_cast<TrophyType>(item.type)) + "_" +
           engine::ToString(static_cast<DepartmentType>(item.subType));
}

void TrophyMgr::CheckCreateHidePatientTrophyEvent(int32_t roleId) {
    RoleMgr& roles = RoleMgr::GetInstance();
    if (!roles.IsHidePatient(roleId)) return;
    // Hidden patients can come as a pair of opposite sexes, and the pair counts as one type. The
    // add happens only while the counterpart is not in the illustrations; -1 means there is no
    // counterpart, so the patient counts by itself.
    const int32_t other = roles.GetOppositeSexTypeHidePatient(roleId);
    if (other == -1 || !IllustrateMgr::GetInstance().IsHaveIllustrate(other))
        AddTrophyCount(TrophyKeyOf(TrophyType::HidePatientTypeNum), kAllDepartments, 1);
}

void TrophyMgr::CheckCureHidePatientTrophyEvent(int32_t roleId, int32_t department) {
    if (!RoleMgr::GetInstance().IsHidePatient(roleId)) return;
    AddTrophyCount(TrophyKeyOf(TrophyType::CureHidePatient), kAllDepartments, 1);
    AddTrophyCount(TrophyKeyOf(TrophyType::CureHidePatient), department, 1);
}

// ---- display --------------------------------------------------------------------------------------

const engine::Sprite* TrophyMgr::LoadItemSprite(const std::string& icon) const {
    return icon.empty() ? nullptr : TrophySprite(AtlasType::trophy, icon);
}

const engine::Sprite* TrophyMgr::LoadItemSprite(int32_t index, bool) const {
    const TrophyItem* item = GetTrophyDictItem(index);
    return item ? LoadItemSprite(item->icon) : nullptr;
}

int32_t TrophyMgr::DisplayRare(int32_t index, bool isComplete) {
    // Before the first completed level the rarity is 0. Raising it to 1 gives such trophies the
    // lowest look, and sprite names start at 01; rarity 3 gives "h_trophy_base03".
    return std::max(1, GetTrophyRare(index, isComplete));
}

engine::Color TrophyMgr::GetItemTitleTxtColor(int32_t index) {
    // Uses the rarity of the level being worked towards. The default covers rarity 1 and values
    // above 5.
    switch (DisplayRare(index, false)) {
        case 2:
            return CSUtils::ColorFromHex("03A227");
        case 3:
            return CSUtils::ColorFromHex("036FA1");
        case 4:
            return CSUtils::ColorFromHex("A1039D");
        case 5:
            return CSUtils::ColorFromHex("BA7203");
        default:
            return CSUtils::ColorFromHex("6F6F6F");
    }
}

const engine::Sprite* TrophyMgr::LoadItemBgSprite(int32_t index, bool isComplete) {
    return TrophySprite(AtlasType::trophy, fmt::format("h_trophy_base{:02}", DisplayRare(index, isComplete)));
}

const engine::Sprite* TrophyMgr::LoadItemLvBgSprite(int32_t index, bool isComplete) {
    // At the maximum the badge no longer depends on rarity or isComplete, and it comes from the
    // main atlas, not the trophy one.
    if (IsTrophyMaxLevel(index)) return TrophySprite(AtlasType::main, "h_rarepatent_icon");
    return TrophySprite(AtlasType::trophy,
                        fmt::format("h_trophy_level{:02}", DisplayRare(index, isComplete)));
}

const engine::Sprite* TrophyMgr::LoadItemProgressBarSprite(int32_t index) {
    return TrophySprite(AtlasType::trophy, fmt::format("h_trophy_bar{:02}", DisplayRare(index, false)));
}

// ---- counting handlers ----------------------------------------------------------------------------

void TrophyMgr::OnCurePatient(int32_t, const QEventSystem::Args& args) {
    // The size is checked before args[1] is read, and only a successful cure counts.
    if (args.size() < 2 || !args[1].IsEnum() || args[1].AsEnum<CureResultType>() != CureResultType::Success)
        return;
    Patient* patient = args[0].IsObject() ? args[0].AsRef<Patient>().Get() : nullptr;
    // Counted before the patient is examined, so a cure whose patient is missing or has no data
    // still counts for the overall trophy.
    AddTrophyCount(TrophyKeyOf(TrophyType::CurePatient), kAllDepartments, 1);
    if (!patient || !patient->PatientData()) return;
    const auto department = static_cast<int32_t>(patient->PatientData()->PatientDepartmentType());
    AddTrophyCount(TrophyKeyOf(TrophyType::CurePatient), department, 1);
    if (const RoleData* role = patient->GetRoleData())
        CheckCureHidePatientTrophyEvent(role->ConfigID(), department);
}

void TrophyMgr::OnRecruitRole(int32_t, const QEventSystem::Args& args) {
    const std::optional<int32_t> id = TrophyIntArg(args, 0);
    const auto row = id ? Config::StaffConfig::getInstace().getCell(*id) : nullptr;
    // The staff row tells the role; an id without a row counts for nothing, not even for the
    // overall staff trophy.
    if (!row) return;
    const int32_t department = TrophyIntArg(args, 1).value_or(kAllDepartments);
    const auto role = static_cast<RoleType>(row->roletype());
    const TrophyType trophy = role == RoleType::Nurse    ? TrophyType::EmployNurse
                              : role == RoleType::Doctor ? TrophyType::EmployDoctor
                                                         : TrophyType::EmployStaff;
    // Nurses and doctors have trophies of their own, also per department. EmployStaff below takes
    // every role, them included, and has no departmental add.
    if (trophy != TrophyType::EmployStaff) {
        AddTrophyCount(TrophyKeyOf(trophy), kAllDepartments, 1);
        AddTrophyCount(TrophyKeyOf(trophy), department, 1);
    }
    AddTrophyCount(TrophyKeyOf(TrophyType::EmployStaff), kAllDepartments, 1);
}

void TrophyMgr::OnPromotePatient(int32_t, const QEventSystem::Args& args) {
    AddTrophyCount(TrophyKeyOf(TrophyType::PromotePatient), kAllDepartments, 1);
    if (const std::optional<int32_t> department = TrophyIntArg(args, 0))
        AddTrophyCount(TrophyKeyOf(TrophyType::PromotePatient), *department, 1);
}

void TrophyMgr::OnGoldChanged(int32_t, const QEventSystem::Args& args) {
    const std::optional<int32_t> amount = TrophyIntArg(args, 0);
    // Adds the amount itself rather than 1. Negative changes are skipped, so spending gold never
    // lowers the trophy: +500 followed by -200 adds 500.
    if (amount && *amount > 0) AddTrophyCount(TrophyKeyOf(TrophyType::GoldMoney), kAllDepartments, *amount);
}

void TrophyMgr::OnDepartmentUpdate(int32_t, const QEventSystem::Args& args) {
    const std::optional<int32_t> level = TrophyIntArg(args, 2);
    if (!level) return;
    // Argument 2 is the level reached: arriving at level 1 counts as an unlock, while a step such
    // as 2 to 3 counts as an upgrade. Without a level the event is ignored.
    const TrophyType trophy = *level == 1 ? TrophyType::UnlockFurniture : TrophyType::UpgradeFurniture;
    AddTrophyCount(TrophyKeyOf(trophy), kAllDepartments, 1);
    if (const std::optional<int32_t> department = TrophyIntArg(args, 0))
        AddTrophyCount(TrophyKeyOf(trophy), *department, 1);
}

void TrophyMgr::OnMissionGetRewardFinish(int32_t, const QEventSystem::Args& args) {
    const std::optional<std::string> id = TrophyIdArg(args);
    const auto row = id ? MissionsMgr::GetInstance().GetMissionConfigData(*id) : nullptr;
    if (!row) return;
    // Mission types other than daily and weekly have no trophy here and pass without counting.
    if (row->task_type() == static_cast<int32_t>(MissionType::Daily))
        AddTrophyCount(TrophyKeyOf(TrophyType::DailyMission), kAllDepartments, 1);
    else if (row->task_type() == static_cast<int32_t>(MissionType::Weekly))
        AddTrophyCount(TrophyKeyOf(TrophyType::WeeklyMission), kAllDepartments, 1);
}

void TrophyMgr::OnMissionExpRewardBoxAccepted(int32_t, const QEventSystem::Args& args) {
    const std::optional<std::string> id = TrophyIdArg(args);
    const auto row = id ? MissionsMgr::GetInstance().GetExpRewardBoxConfigData(*id) : nullptr;
    if (!row) return;
    // Same split as for missions, but read from the reward box's own row.
    if (row->reward_type() == static_cast<int32_t>(MissionType::Daily))
        AddTrophyCount(TrophyKeyOf(TrophyType::DailyRewardBox), kAllDepartments, 1);
    else if (row->reward_type() == static_cast<int32_t>(MissionType::Weekly))
        AddTrophyCount(TrophyKeyOf(TrophyType::WeeklyRewardBox), kAllDepartments, 1);
}

void TrophyMgr::OnGetRewardFinish(int32_t, const QEventSystem::Args& args) {
    // The enum's table is compared first because a value alone does not tell its type: another
    // enum with the same number would otherwise pass for a RewardType.
    if (args.empty() || !args[0].IsEnum() || args[0].AsEnumBox().table != &engine::NamesOf<RewardType>())
        return;
    if (args[0].AsEnum<RewardType>() == RewardType::TimeTuresure)
        AddTrophyCount(TrophyKeyOf(TrophyType::OnlineRewardBox), kAllDepartments, 1);
}

void TrophyMgr::OnUpdateRedDotState(int32_t, const QEventSystem::Args& args) {
    // The tests run in order: size, kind, enum type, value. Red dot updates with another argument
    // count or for other red dots are left alone.
    if (args.size() != 2 || !args[0].IsEnum() ||
        args[0].AsEnumBox().table != &engine::NamesOf<RedDotType>() ||
        args[0].AsEnum<RedDotType>() != RedDotType::Illustrate)
        return;
    const std::optional<int32_t> id = TrophyIntArg(args, 1);
    // The id must have a row in the patient table before it is tested as a hidden patient.
    if (id && Config::PatientConfig::getInstace().getCell(*id)) CheckCreateHidePatientTrophyEvent(*id);
}

void TrophyMgr::OnCountOnce(int32_t key, const QEventSystem::Args&) {
    // One handler serves all the events of the table, so the event's key is matched against the
    // rows to find which trophy to add to.
    for (const TrophyOnce& once : kTrophyOnceEvents)
        if (static_cast<int32_t>(once.event) == key)
            AddTrophyCount(TrophyKeyOf(once.trophy), kAllDepartments, 1);
}
