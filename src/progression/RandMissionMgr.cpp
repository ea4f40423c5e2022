/*
 * Runs the one random mission held in the player's record: it draws a kind, advances it from bus
 * events, pays the reward and draws the next. Most readers go through GetCurRandMissionData, which
 * first draws a missing mission, replaces an upgrade without a valid department, or prices a
 * cure-gold target. Events end in AddRandMissionCompleteNum, and changes are announced with
 * RandMissionStateChanged. The row tables and the last drawn kind live only in memory. Claiming
 * has to come before the next draw, which overwrites the mission being paid.
 */
#include "progression/RandMissionMgr.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <functional>
#include <limits>
#include <utility>

#include "core/AtlasType.h"
#include "core/CSUtils.h"
#include "core/GameEvent.h"
#include "core/ItemMgr.h"
#include "core/MoneyData.h"
#include "core/PlayerData.h"
#include "core/PlayerMgr.h"
#include "core/ResourceMgr.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/scene/Engine.h"
#include "engine/time/Scheduler.h"
#include "hospital/DepartmentDataMgr.h"
#include "hospital/DepartmentMgr.h"
#include "localisation/LanguageMgr.h"
#include "patients/CureResultType.h"
#include "progression/HistoryMgr.h"
#include "progression/HistoryType.h"
#include "services/ThirdPartTAEventTool.h"
#include "tutorial/GuideMgr.h"
#include "tutorial/GuideType.h"
#include "ui/PromptText.h"

namespace {

// The events that advance one kind by one.
constexpr std::pair<GameEvent, RandMissionType> kRandMissionOnceEvents[] = {
    {GameEvent::SlotOnce, RandMissionType::Slot},
    {GameEvent::PlayVideoComplete, RandMissionType::WatchAd},
    {GameEvent::CleanTrash, RandMissionType::CleanTrash},
    {GameEvent::GetClickCarAward, RandMissionType::ClickCarAward},
    {GameEvent::DepartmentUpdate, RandMissionType::UpgradeDepart},
    {GameEvent::StaffUpdate, RandMissionType::UpgradeDepart},
};

// A reward part that comes later; without a running engine it comes at once rather than never.
void RandLater(double seconds, std::function<void()> fn) {
    if (engine::Engine::HasCurrent())
        engine::Scheduler::Get().After(seconds, std::move(fn));
    else
        fn();
}

std::string RandMoney(int32_t amount) {
    return MoneyData(amount).GetUnitFormat();
}

// The department of an event's first argument: a boxed department or its number; -1 otherwise.
int32_t DepartmentArg(const QEventSystem::Args& args) {
    if (args.empty()) return -1;
    const engine::Value& v = args[0];
    // Another enum can hold the same number, so the box must carry the department's own name
    // table.
    if (v.IsEnum() && v.AsEnumBox().table == &engine::NamesOf<DepartmentType>()) return v.AsEnumBox().value;
    if (v.IsInt()) return v.AsInt();
    return -1;
}

}  // namespace

// ---- set-up ------------------------------------------------------------------------------------

void RandMissionMgr::Init() {
    RegisterEvents();
    InitTables();
}

void RandMissionMgr::Clear() {
    // Only the tables and the last kind are dropped. The handlers and the saved mission stay, and
    // the next lookup rebuilds the tables through EnsureTables.
    m_randMissionDict.Clear();
    m_missionTypesExludeUpgradDepart.clear();
    m_lastRandMisson = RandMissionType::Unkonwn;
    m_tablesBuilt = false;
}

void RandMissionMgr::RegisterEvents() {
    // The bus refuses a second registration with a warning; start from none so Init after Init is quiet.
    UnRegisterEvents();
    // These two have handlers of their own because their arguments decide whether, or by how much,
    // the mission advances. The events of the table below count one each.
    QEventSystem::RegisterEvent(GameEvent::CurePatient, this, &RandMissionMgr::OnCurePatient);
    QEventSystem::RegisterEvent(GameEvent::GetCureReward, this, &RandMissionMgr::OnGetCureReward);
    for (const auto& [event, type] : kRandMissionOnceEvents)
        if (type == RandMissionType::UpgradeDepart)
            QEventSystem::RegisterEvent(event, this, &RandMissionMgr::OnDepartmentUpdate);
        else
            QEventSystem::RegisterEvent(event, this, &RandMissionMgr::OnCountOnce);
}

void RandMissionMgr::UnRegisterEvents() {
    QEventSystem::UnRegisterEvent(GameEvent::CurePatient, this, &RandMissionMgr::OnCurePatient);
    QEventSystem::UnRegisterEvent(GameEvent::GetCureReward, this, &RandMissionMgr::OnGetCureReward);
    // Both handlers are removed for each event, whichever was registered, so this loop need not
    // repeat the choice made in RegisterEvents.
    for (const auto& [event, type] : kRandMissionOnceEvents) {
        QEventSystem::UnRegisterEvent(event, this, &RandMissionMgr::OnDepartmentUpdate);
        QEventSystem::UnRegisterEvent(event, this, &RandMissionMgr::OnCountOnce);
    }
}

void RandMissionMgr::InitTables() {
    m_randMissionDict.Clear();
    m_missionTypesExludeUpgradDepart.clear();
    for (const auto& [key, row] : Config::MissionsRandomConfig::getInstace().AllData) {
        const auto type = static_cast<RandMissionType>(row->task_subtype());
        if (m_randMissionDict.ContainsKey(type)) {
            engine::log::Warning("RandMissionMgr: a second row \"{}\" for kind {}; kept the first", key,
                                 row->task_subtype());
            continue;
        }
        m_randMissionDict.Add(type, row);
        // Upgrades stay out of this pool because they need a department that can be upgraded;
        // GetNextRandMissionType offers them separately. Repeated kinds were skipped above, so
        // each kind is in the pool once and no kind gets extra weight.
        if (type != RandMissionType::UpgradeDepart) m_missionTypesExludeUpgradDepart.push_back(type);
    }
    m_tablesBuilt = true;
}

void RandMissionMgr::EnsureTables() {
    // Tables already built are not compared with the config again; rows that change later are
    // picked up by Init, or after a Clear.
    if (!m_tablesBuilt) InitTables();
}

RandMissionData& RandMissionMgr::Record() {
    // The raw record, with no drawing. The drawing code must use this and not
    // GetCurRandMissionData, which calls UpdateNextRandMission for a missing mission and would
    // call itself without end.
    return PlayerMgr::GetInstance().GetData().randMission;
}

// ---- queries -----------------------------------------------------------------------------------

RandMissionData& RandMissionMgr::GetCurRandMissionData() {
    RandMissionData& data = Record();
    // The two repairs further down skip an Acceptable mission, so a reward already earned is not
    // replaced or repriced by a read.
    if (data.type == RandMissionType::Unkonwn) {
        UpdateNextRandMission();
    } else if (data.type == RandMissionType::UpgradeDepart && data.state != MissionState::Acceptable &&
               !NamesDepartment(data)) {
        engine::log::Warning("RandMissionMgr: the upgrade mission names no department; drawing another");
        UpdateNextRandMission();
    } else if (data.type == RandMissionType::CureGoldMoney && data.state != MissionState::Acceptable &&
               data.condition <= 0) {
        // Drawn while no clinic was open: priced once one is.
        data.condition = CureGoldTarget();
        // Sent only once a price is found. The widget reads the mission again on this event, so
        // sending it while the target is still 0 would start the same round over and over.
        if (data.condition > 0) QEventSystem::SendEvent(GameEvent::RandMissionStateChanged);
    }
    return data;
}

MissionState RandMissionMgr::GetCurRandMissionStatus() {
    return GetCurRandMissionData().state;
}

RandMissionType RandMissionMgr::GetCurRandMissionType() {
    return GetCurRandMissionData().type;
}

std::optional<int32_t> RandMissionMgr::ParseParam(const engine::Value& param) {
    constexpr int64_t lo = std::numeric_limits<int32_t>::min();
    constexpr int64_t hi = std::numeric_limits<int32_t>::max();
    if (param.IsInt()) return param.AsInt();
    if (param.IsInt64()) {
        const int64_t v = param.AsInt64();
        // A number outside the 32-bit range gives none instead of wrapping round to some other
        // department.
        if (v >= lo && v <= hi) return static_cast<int32_t>(v);
        return std::nullopt;
    }
    if (param.IsFloat() || param.IsDouble()) {
        const double v = param.AsDouble();
        // Whole numbers only: 5.0 gives 5, 5.5 gives none. The finite and range tests come before
        // the cast because converting a double that does not fit is undefined.
        if (std::isfinite(v) && std::trunc(v) == v && v >= static_cast<double>(lo) &&
            v <= static_cast<double>(hi))
            return static_cast<int32_t>(v);
        return std::nullopt;
    }
    if (param.IsString()) {
        const std::string& text = param.AsString();
        int32_t v = 0;
        // The parse must use up the whole text: "12" gives 12, while "12a" stops before the end
        // and gives none. A number too large for 32 bits sets the error code.
        const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
        if (ec == std::errc() && end == text.data() + text.size() && !text.empty()) return v;
    }
    return std::nullopt;
}

bool RandMissionMgr::NamesDepartment(const RandMissionData& data) {
    const std::optional<int32_t> n = ParseParam(data.param);
    if (!n) return false;
    const auto type = static_cast<DepartmentType>(*n);
    // A saved number that matches no department of the enum is refused here, which makes
    // GetCurRandMissionData draw another mission.
    return type != DepartmentType::Unkown && engine::IsDefined(type);
}

// Reads the record as it stands and never draws. The type is tested first because param keeps the
// department of an earlier upgrade mission while other kinds run.
DepartmentType RandMissionMgr::GetCurRandMissionDepartment() const {
    const RandMissionData& data = PlayerMgr::GetInstance().GetData().randMission;
    if (data.type != RandMissionType::UpgradeDepart || !NamesDepartment(data)) return DepartmentType::Unkown;
    // The parse cannot come back empty, as NamesDepartment has just parsed the same value.
    return static_cast<DepartmentType>(*ParseParam(data.param));
}

// Null for a kind without a row, which the callers here test for.
RandMissionMgr::Row RandMissionMgr::GetRandMissionCell(RandMissionType missionType) {
    EnsureTables();
    const Row* row = m_randMissionDict.Find(missionType);
    return row ? *row : nullptr;
}

const engine::Sprite* RandMissionMgr::GetCurRandMissionIconSprite() {
    const Row row = GetRandMissionCell(GetCurRandMissionType());
    return row ? ResourceMgr::GetInstance().LoadSprite(AtlasType::trophy, row->task_icon()) : nullptr;
}

std::string RandMissionMgr::GetCurRandMissionDesc() {
    const RandMissionData& data = GetCurRandMissionData();
    const Row row = GetRandMissionCell(data.type);
    if (!row) return "";
    const std::string format = LanguageMgr::GetInstance().GetLanguageText(row->task_desc());
    const std::string argument =
        data.type == RandMissionType::UpgradeDepart
            ? DepartmentDataMgr::GetInstance().GetDepartmentName(GetCurRandMissionDepartment())
            : RandMoney(data.condition);
    // If the translated text does not accept the argument, it is shown unformatted rather than
    // left blank.
    return engine::TryFormat(format, argument).value_or(format);
}

float RandMissionMgr::GetCurRandMissionProgress() {
    const RandMissionData& data = GetCurRandMissionData();
    if (data.state == MissionState::Acceptable) return 1.0f;
    // Covers a cure-gold mission not priced yet, and keeps the division below from having a zero
    // divisor.
    if (data.condition <= 0) return 0.0f;
    return std::clamp(static_cast<float>(data.count) / static_cast<float>(data.condition), 0.0f, 1.0f);
}

// ---- drawing -----------------------------------------------------------------------------------

RandMissionType RandMissionMgr::GetNextRandMissionType() {
    const RandMissionType current = Record().type;
    if (current == RandMissionType::Unkonwn) {
        // A record without a mission starts with the car award, whatever the table or the
        // departments offer.
        m_lastRandMisson = RandMissionType::ClickCarAward;
        return RandMissionType::ClickCarAward;
    }
    // An upgrade is taken whenever one is possible, but never right after another. It leaves
    // m_lastRandMisson alone: after Slot and then an upgrade, the next draw still avoids Slot.
    if (current != RandMissionType::UpgradeDepart && DepartmentMgr::GetInstance().IsAnyDepartmentCanUpgrade())
        return RandMissionType::UpgradeDepart;
    RandMissionType next = GetRandMissionTypeExcludeUpgradeDepart();
    // An empty table leaves the first mission's kind, which the table must have.
    if (next == RandMissionType::Unkonwn) next = RandMissionType::ClickCarAward;
    m_lastRandMisson = next;
    return next;
}

RandMissionType RandMissionMgr::GetRandMissionTypeExcludeUpgradeDepart() {
    EnsureTables();
    const std::vector<RandMissionType>& all = m_missionTypesExludeUpgradDepart;
    if (all.empty()) return RandMissionType::Unkonwn;
    std::vector<RandMissionType> others;
    others.reserve(all.size());
    for (const RandMissionType type : all)
        if (type != m_lastRandMisson) others.push_back(type);
    // Reached when the pool holds a single kind and it was the last one drawn; repeating it is
    // better than having no mission.
    if (others.empty()) return all.front();
    return CSUtils::RandomArrayItem(others);
}

DepartmentType RandMissionMgr::GetUpgradeTargetDepartment() {
    const DepartmentDataMgr& departments = DepartmentDataMgr::GetInstance();
    // Early missions prefer the CosPlay department while it can be upgraded. The count already
    // includes the mission just claimed, unless another guide was running, because the claim is
    // counted before the draw.
    if (HistoryMgr::GetInstance().GetHistoryCount(HistoryType::RandomMission) <= kCosPlayMissions &&
        departments.IsDepartmentCanUpgrade(DepartmentType::CosPlay))
        return DepartmentType::CosPlay;
    if (!DepartmentMgr::GetInstance().IsAnyDepartmentCanUpgrade()) return DepartmentType::Unkown;
    return DepartmentMgr::GetInstance().GetRandomCanUpgradeDepartment();
}

int32_t RandMissionMgr::RowCondition(RandMissionType type) {
    const Row row = GetRandMissionCell(type);
    // A kind without a row gets a target of 1, so the mission can still be completed.
    return row ? row->complete_condition() : 1;
}

int32_t RandMissionMgr::CureGoldTarget() {
    const int64_t average = DepartmentMgr::GetInstance().GetAllUnlockDepartsAverageCurePayMoney();
    // Multiplied in 64 bits: 20 times 150 gives 3000, while 20 times 200,000,000 is 4,000,000,000,
    // past the 32-bit limit, and has to be brought into range. An average of 0 or less gives 0,
    // the sign that the target is still to be priced.
    return SaturatingInt32(int64_t{RowCondition(RandMissionType::CureGoldMoney)} *
                           std::max<int64_t>(average, 0));
}

void RandMissionMgr::UpdateNextRandMission() {
    RandMissionData& data = Record();
    // Read before the type is overwritten below; it decides the target of 1 for the very first
    // mission.
    const bool first = data.type == RandMissionType::Unkonwn;
    RandMissionType next = GetNextRandMissionType();
    DepartmentType target = DepartmentType::Unkown;
    if (next == RandMissionType::UpgradeDepart) {
        // A department is needed as well as the earlier yes from IsAnyDepartmentCanUpgrade;
        // without one the kind is drawn again, this time without upgrades.
        target = GetUpgradeTargetDepartment();
        if (target == DepartmentType::Unkown) {
            // Nothing to upgrade after all: another kind.
            next = GetRandMissionTypeExcludeUpgradeDepart();
            if (next == RandMissionType::Unkonwn) next = RandMissionType::ClickCarAward;
            m_lastRandMisson = next;
        }
    }
    data.count = 0;
    data.type = next;
    data.state = MissionState::UnFinished;
    data.condition = first ? 1 : RowCondition(next);
    // The row's number is only a factor for this kind, so the plain condition set above is
    // replaced.
    if (next == RandMissionType::CureGoldMoney) data.condition = CureGoldTarget();
    // Other kinds leave the old department in param, which GetCurRandMissionDepartment hides by
    // testing the type.
    if (next == RandMissionType::UpgradeDepart) data.param = engine::Value(static_cast<int32_t>(target));
    // Sent last, because listeners read the record back and must find the new mission complete.
    QEventSystem::SendEvent(GameEvent::RandMissionStateChanged);
}

// ---- progress and claiming ---------------------------------------------------------------------

bool RandMissionMgr::IsCurMissionCompleted() {
    return GetCurRandMissionStatus() == MissionState::Acceptable;
}

void RandMissionMgr::AddRandMissionCompleteNum(RandMissionType missionType, int64_t count, int32_t depart) {
    // Goes through the getter so that a missing mission is drawn, and an unpriced one priced,
    // before the count is compared.
    RandMissionData& data = GetCurRandMissionData();
    if (data.type != missionType || data.state == MissionState::Acceptable || count <= 0) return;
    if (missionType == RandMissionType::UpgradeDepart &&
        depart != static_cast<int32_t>(GetCurRandMissionDepartment()))
        return;
    // The sum is made in 64 bits and stopped at the target: 8 done plus 5 with a target of 10 is
    // stored as 10.
    data.count = SaturatingInt32(std::min(int64_t{data.count} + count, int64_t{data.condition}));
    if (data.count >= data.condition) data.state = MissionState::Acceptable;
    QEventSystem::SendEvent(GameEvent::RandMissionStateChanged);
}

void RandMissionMgr::GetCurMissionReward() {
    if (!IsCurMissionCompleted()) return;
    ClaimCurRandMissionReward();
    // The claim leaves the state Acceptable, and it is this draw that ends it. A second tap then
    // finds an unfinished mission and pays nothing.
    UpdateNextRandMission();
}

bool RandMissionMgr::IsOtherGuideRunning() const {
    const GuideMgr& guide = GuideMgr::GetInstance();
    // The random mission's own guide does not count as another one, so claims made during it still
    // enter the history.
    return guide.IsGuide() && guide.GetCurrentGuideType() != GuideType::RandMission;
}

void RandMissionMgr::ClaimCurRandMissionReward() {
    const RandMissionType type = GetCurRandMissionType();
    const Row row = GetRandMissionCell(type);
    if (!row) return;
    PlayerMgr& player = PlayerMgr::GetInstance();
    // Seconds until the next reward message, growing by one for each part shown. With all three
    // parts gold comes at 0, diamonds at 1 and the item at 2; without gold the diamonds come at 0
    // and the item at 1.
    double delay = 0;
    int32_t gold = 0;
    if (row->bonus_item01() > 0) {
        const int64_t average = DepartmentMgr::GetInstance().GetAllUnlockDepartsAverageCurePayMoney();
        // The row holds a factor, not an amount: an average cure pay of 150 and a factor of 10
        // give 1500 gold.
        gold = SaturatingInt32(average * static_cast<int64_t>(row->bonus_item01()));
        player.AddGold(gold);
        PromptText::CreatePromptText(LanguageMgr::GetInstance().GetLanguageText("h_item_01") + " x " +
                                     RandMoney(gold));
        delay = 1;
    }
    if (row->bonus_item02() >= 1) {
        const int32_t diamonds = row->bonus_item02();
        // The diamonds are added at once; only their message waits.
        player.AddDiamond(diamonds);
        const std::string toast =
            LanguageMgr::GetInstance().GetLanguageText("h_item_02") + " x " + RandMoney(diamonds);
        RandLater(delay, [toast] { PromptText::CreatePromptText(toast); });
        delay += 1;
    }
    if (row->bonus_item03() >= 1) {
        // This is the id of an item, not a quantity. Here the grant itself waits for its turn,
        // unlike gold and diamonds.
        const int32_t item = row->bonus_item03();
        RandLater(delay, [item] { ItemMgr::GetInstance().GetItemToUserData(item); });
    }
    // Counted before the next draw, which reads it for the upgrade mission's department.
    if (!IsOtherGuideRunning()) HistoryMgr::GetInstance().AddHistoryCount(HistoryType::RandomMission, 1);
    // Carries the kind read at the start of the claim, since listeners may run when the record
    // already holds the next mission.
    QEventSystem::SendEvent(GameEvent::GetRandMissionReward, {engine::Value(type)});
    ThirdPartTAEventTool::GetInstance().RandMissionRewardEvent(type, gold, row->bonus_item02());
}

// ---- events ------------------------------------------------------------------------------------

void RandMissionMgr::OnCurePatient(int32_t, const QEventSystem::Args& args) {
    // Only a successful cure counts. The name table is compared before the value is read, so
    // another enum in that place is ignored.
    if (args.size() < 2 || !args[1].IsEnum() ||
        args[1].AsEnumBox().table != &engine::NamesOf<CureResultType>() ||
        args[1].AsEnum<CureResultType>() != CureResultType::Success)
        return;
    AddRandMissionCompleteNum(RandMissionType::CurePatient, 1, -1);
}

void RandMissionMgr::OnGetCureReward(int32_t, const QEventSystem::Args& args) {
    if (args.empty()) return;
    // Both integer widths are taken. Amounts of 0 or less are dropped by
    // AddRandMissionCompleteNum.
    if (args[0].IsInt() || args[0].IsInt64())
        AddRandMissionCompleteNum(RandMissionType::CureGoldMoney, args[0].AsInt64(), -1);
}

void RandMissionMgr::OnDepartmentUpdate(int32_t, const QEventSystem::Args& args) {
    AddRandMissionCompleteNum(RandMissionType::UpgradeDepart, 1, DepartmentArg(args));
}

void RandMissionMgr::OnCountOnce(int32_t key, const QEventSystem::Args&) {
    // The key is the event's number and leads back to its kind. The two upgrade events in the
    // table are registered with OnDepartmentUpdate, so they do not arrive here.
    for (const auto& [event, type] : kRandMissionOnceEvents)
        if (static_cast<int32_t>(event) == key) return AddRandMissionCompleteNum(type, 1, -1);
}
