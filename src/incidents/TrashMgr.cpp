/*
 * Keeps the litter in one dictionary keyed by spot. RandomDropTrash reserves a spot, DropTrash
 * throws a piece and records it there, the no-cleaner queries point sweepers to it, and on
 * cleaning RecycleTrash removes the record and returns the spot before GetReward pays. An entry
 * counts only while the life its piece had at the drop still runs, so lookups go through
 * LyingTrash::Get and the dictionary's size is not the litter count.
 */
#include "incidents/TrashMgr.h"

#include <vector>

#include "characters/RoleBase.h"
#include "characters/RoleEventBehaviour.h"
#include "characters/RoleTitleMgr.h"
#include "core/CSUtils.h"
#include "core/GameEvent.h"
#include "core/ItemMgr.h"
#include "core/MoneyData.h"
#include "core/PlayerMgr.h"
#include "core/ResourceMgr.h"
#include "data/GlobalConfig.h"
#include "data/TrashbonusConfig.h"
#include "engine/physics/LayerMask.h"
#include "engine/time/Tweens.h"
#include "hospital/DepartmentMgr.h"
#include "hospital/GameSceneEventTarget.h"
#include "hospital/PowerUpMgr.h"
#include "incidents/TrashItem.h"
#include "localisation/LanguageMgr.h"
#include "tutorial/GuideMgr.h"
#include "ui/PromptText.h"

namespace {

// LitterPath draws from 1 to this number, so prefabs laji01 to laji04 have to exist under
// SceneOtherPath.
constexpr int32_t kTrashLooks = 4;

// Appended piece by piece: GCC 12 warns falsely on the chained form in some unity batches.
std::string LitterPath() {
    std::string path(ResourceMgr::SceneOtherPath);
    path += "laji0";
    path += std::to_string(CSUtils::RandomInt(1, kTrashLooks));
    return path;
}

}  // namespace

TrashItem* TrashMgr::LyingTrash::Get() const {
    // Pieces are pooled, so the reference alone could reach one already cleaned and thrown again
    // elsewhere; the life taken at the drop tells the two apart.
    return life.Alive() ? item.Get() : nullptr;
}

TrashMgr::~TrashMgr() {
    QEventSystem::UnRegisterEvent(GameEvent::GuideCreateTrash, this, &TrashMgr::OnGuideCreateTrash);
}

void TrashMgr::Init() {
    m_trashDict.Clear();
    QEventSystem::RegisterEvent(GameEvent::GuideCreateTrash, this, &TrashMgr::OnGuideCreateTrash);
}

uint64_t TrashMgr::SpotKey(const RoleEventBehaviour& spot) {
    const engine::detail::HandleId id = spot.Handle();
    // Generation in the high half, slot in the low: slot 5 of generation 2 gives 0x200000005.
    return (uint64_t{id.generation} << 32) | id.slot;
}

engine::GameObject& TrashMgr::TrashParent() {
    if (!m_trashParent) m_trashParent = engine::GameObject::Create(std::string(kTrashParentName));
    return *m_trashParent;
}

// ---- dropping ----------------------------------------------------------------------------------

RoleEventBehaviour* TrashMgr::RandomDropTrash(RoleBase*) {
    const Config::GlobalConfig& tuning = Config::GlobalConfig::getInstace();
    // The hospital-wide bonus lowers the chance; above 250 nobody litters by chance at all.
    const float bonus =
        PowerUpMgr::GetInstance().GetDepartmentPowerUp(DepartmentType::All, PowerUpType::SubtractTrash);
    // With a rate of 0.3 and a bonus of 100 the bound is 30 - 10 = 20, so a draw of 35 drops
    // nothing.
    const float bound = tuning.Trash_rate * 100.0f - bonus / 10.0f;
    if (CSUtils::RandomFloat(0, 100) > bound) return nullptr;
    GameSceneEventTarget* points = GameSceneEventTarget::GetInstance();
    if (!points || !points->IsHaveTrash()) return nullptr;
    if (DepartmentMgr::GetInstance().GetUnlockedCureDepartmentCount() < tuning.Unlock_trash) return nullptr;
    if (GetTrashCount() >= tuning.Trash_limit) return nullptr;
    // Comes last because it reserves the spot: a refusal after it would have to give the spot
    // back.
    return points->GetUseTrash();
}

TrashItem* TrashMgr::DropTrash(RoleBase* role, RoleEventBehaviour& spot) {
    // Recording a second piece would overwrite the entry of the first, which then no longer counts
    // as lying and ignores taps.
    if (GetTrashItem(&spot)) return nullptr;
    engine::Vector3 start = spot.Pos();
    start.y = kDropHeight;
    if (role && role->Alive()) start = role->transform().position();
    // Scattered around the start, so a live thrower decides where the piece lands; the spot's own
    // position matters only without one.
    const engine::Vector3 landing = CSUtils::GetRandomPos(start, kScatter);
    const engine::Vector3 up = start + engine::Vector3(0, 1, 0);
    // Beyond the start, away from the landing: the piece first rises away, then curves down.
    const engine::Vector3 control = up + (up - landing) / 2.0f;
    // For a start at the origin and a landing at (0.4, 0, 0), up is (0, 1, 0) and the control
    // point (-0.2, 1.5, 0).
    std::vector<engine::Vector3> path = CSUtils::GetBeizerList(start, control, landing, kFlightPoints);

    engine::GameObject* piece =
        ResourceMgr::GetInstance().LoadPrefabFromRes<engine::GameObject>(LitterPath());
    if (!piece) return nullptr;  // logged by the load
    engine::Transform& t = piece->transform();
    t.SetPosition(up);
    t.SetParent(&TrashParent().transform(), true);
    t.SetLocalScale(engine::Vector3(kPieceScale, kPieceScale, kPieceScale));
    engine::tweens::Path(t, std::move(path), kFlightSeconds,
                         {.type = engine::PathType::CatmullRom, .resolution = kFlightPoints})
        .SetEase(engine::Ease::OutSine);

    TrashItem* item = piece->GetComponent<TrashItem>();
    if (!item) item = &piece->AddComponent<TrashItem>();
    piece->SetLayer(engine::LayerMask::NameToLayer("Money"));
    // A reused piece could still name its last sweeper, and the no-cleaner queries would then pass
    // it over.
    item->SetCleaner(nullptr);
    m_trashDict.Set(SpotKey(spot), LyingTrash{engine::Ref<RoleEventBehaviour>(&spot),
                                              engine::Ref<TrashItem>(item), engine::ObjectLife::Of(item)});
    return item;
}

// Three pieces for the litter tutorial, on spots taken straight off the free list; no buttons.
void TrashMgr::OnGuideCreateTrash(int32_t, const QEventSystem::Args&) {
    // Pieces already lying count: with one about, two more are thrown; with three or more, none.
    const int32_t missing = kGuideTrashCount - GetTrashCount();
    GameSceneEventTarget* points = GameSceneEventTarget::GetInstance();
    if (missing <= 0 || !points) return;
    for (RoleEventBehaviour* spot : points->GetGuideUseTrash(missing))
        if (spot) DropTrash(nullptr, *spot);
}

// ---- what lies about ---------------------------------------------------------------------------

TrashItem* TrashMgr::GetTrashItem(const RoleEventBehaviour* spot) const {
    if (!spot || !spot->Alive()) return nullptr;
    const LyingTrash* lying = m_trashDict.Find(SpotKey(*spot));
    return lying ? lying->Get() : nullptr;
}

bool TrashMgr::IsLying(const TrashItem& item) const {
    for (const auto& [key, lying] : m_trashDict)
        if (lying.Get() == &item) return true;
    return false;
}

int32_t TrashMgr::GetTrashCount() const {
    int32_t count = 0;
    for (const auto& [key, lying] : m_trashDict)
        count += lying.Get() != nullptr;
    return count;
}

TrashItem* TrashMgr::GetFirstTrashItem() const {
    for (const auto& [key, lying] : m_trashDict)
        if (TrashItem* item = lying.Get()) return item;
    return nullptr;
}

int32_t TrashMgr::GetNoCleanerTrashCount() const {
    const GuideMgr& guide = GuideMgr::GetInstance();
    if (guide.IsCurrentGuideType(GuideType::WelcomeNew) || guide.IsCurrentGuideType(GuideType::CleanTrash))
        return 0;
    int32_t count = 0;
    for (const auto& [key, lying] : m_trashDict)
        if (const TrashItem* item = lying.Get(); item && !item->IsHaveCleaner()) ++count;
    return count;
}

RoleEventBehaviour* TrashMgr::GetNoCleanerTrashRoleEventBehaviour() const {
    // Asking the count first applies its tutorial rule here too; the loop alone would send
    // sweepers to the player's litter.
    if (GetNoCleanerTrashCount() < 1) return nullptr;
    for (const auto& [key, lying] : m_trashDict)
        if (const TrashItem* item = lying.Get(); item && !item->IsHaveCleaner())
            if (RoleEventBehaviour* spot = lying.spot.Get()) return spot;
    return nullptr;
}

// ---- cleaning ----------------------------------------------------------------------------------

void TrashMgr::RecycleTrash(TrashItem& item) {
    // Has to run before the piece goes back to its pool: once its life ends Get returns null, no
    // key matches and the spot is not given back. The keys are gathered first so that no entry is
    // removed while the dictionary is being walked.
    std::vector<uint64_t> keys;
    for (const auto& [key, lying] : m_trashDict)
        if (lying.Get() == &item) keys.push_back(key);
    for (const uint64_t key : keys) {
        // Read before Remove, which takes the entry and its spot reference away.
        RoleEventBehaviour* spot = m_trashDict.Find(key)->spot.Get();
        m_trashDict.Remove(key);
        if (GameSceneEventTarget* points = GameSceneEventTarget::GetInstance()) points->RecycleTrash(spot);
    }
}

void TrashMgr::Clear() {
    for (const auto& [key, lying] : m_trashDict)
        if (TrashItem* item = lying.Get()) {
            // A piece may still be in flight, and its tween must not go on moving it once it is
            // pooled.
            engine::tweens::KillTweens(item->transform());
            ResourceMgr::GetInstance().Recycle(&item->gameObject(), false);
        }
    m_trashDict.Clear();
}

int32_t TrashMgr::MaxRate() {
    // Zero doubles as "not summed yet": a positive total is kept for good, while an empty table is
    // read again at each call.
    if (m_maxRate == 0) {
        const auto& table = Config::TrashbonusConfig::getInstace();
        for (const std::string& key : table.GetKeys())
            if (const auto row = table.getCell(key)) m_maxRate += row->rate();
    }
    return m_maxRate;
}

void TrashMgr::GetReward(TrashItem& item) {
    const int32_t total = MaxRate();
    if (total < 1) return;
    const auto& table = Config::TrashbonusConfig::getInstace();
    // Rates of 70, 25 and 5 total 100: draws 0 to 69 take the first row, 70 to 94 the second, 95
    // to 99 the third. A row of rate 0 is never chosen.
    const int32_t draw = CSUtils::RandomInt(0, total - 1);
    Config::TrashbonusConfig::CellPtr chosen;
    int32_t sum = 0;
    for (const std::string& key : table.GetKeys()) {
        const auto row = table.getCell(key);
        if (!row) continue;
        sum += row->rate();
        if (sum > draw) {
            chosen = row;
            break;
        }
    }
    if (!chosen) return;
    // The first positive column wins, in the order 01, 02, 03, and the others of that row are
    // ignored; a row with none pays nothing.
    if (chosen->bonus_item01() > 0) {
        // The cast drops the fraction of the bonus: 20 gold with a bonus of 3.9 makes 23.
        const auto bonus = static_cast<int32_t>(PowerUpMgr::GetInstance().GetDepartmentPowerUp(
            DepartmentType::ToolRoom, PowerUpType::AddTrashMoney));
        const int32_t gold = static_cast<int32_t>(chosen->bonus_item01()) + bonus;
        RoleTitleMgr::GetInstance().AddMoenyTitle(item.transform().position(), gold, GameEvent::CleanTrash);
    } else if (chosen->bonus_item02() > 0) {
        const int32_t diamonds = chosen->bonus_item02();
        PlayerMgr::GetInstance().AddDiamond(diamonds);
        PromptText::CreatePromptText(LanguageMgr::GetInstance().GetLanguageText("h_item_02") + " x " +
                                     MoneyData(diamonds).GetUnitFormat());
    } else if (chosen->bonus_item03() > 0) {
        ItemMgr::GetInstance().GetItemToUserData(chosen->bonus_item03());
    }
}
