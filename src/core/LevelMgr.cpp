/*
 * Reads the level table once in Init and answers questions about levels, ranks and level-up
 * rewards from it. Init must run before the queries: until then the highest level is 0 and
 * GetLevelConfigCell finds no row. Rewards are credited through PlayerMgr and ItemMgr, with their
 * toasts spread over time by Later.
 */
#include "core/LevelMgr.h"

#include <algorithm>
#include <charconv>
#include <functional>

#include "core/ItemMgr.h"
#include "core/MoneyData.h"
#include "core/PlayerMgr.h"
#include "engine/time/Scheduler.h"
#include "hospital/DepartmentMgr.h"
#include "localisation/LanguageMgr.h"
#include "ui/PromptText.h"

namespace {
// A reward part that comes later; without a running engine it comes at once rather than never.
void Later(double seconds, std::function<void()> fn) {
    if (engine::Engine::HasCurrent())
        engine::Scheduler::Get().After(seconds, std::move(fn));
    else
        fn();
}
}  // namespace

void LevelMgr::Init() {
    m_rankLvCondition.Clear();
    InitMaxLevel();
    InitRankLevel();
}

void LevelMgr::InitMaxLevel() {
    // The row count serves as the highest level, which relies on the table numbering its levels
    // from 1 without gaps.
    m_maxLevel = Config::LevelConfig::getInstace().GetRowNum();
}

void LevelMgr::InitRankLevel() {
    for (const auto& [key, row] : Config::LevelConfig::getInstace().AllData) {
        int32_t level = 0;
        std::from_chars(key.data(), key.data() + key.size(), level);
        // Only the first row met for a rank is stored, so the result depends on the table listing
        // its levels in ascending order.
        if (!m_rankLvCondition.ContainsKey(row->ranklevel())) m_rankLvCondition.Add(row->ranklevel(), level);
        m_maxRankLevel = std::max(m_maxRankLevel, row->ranklevel());
    }
}

std::shared_ptr<const Config::LevelCell> LevelMgr::GetLevelConfigCell(int32_t level) const {
    if (level < 1 || level > m_maxLevel) return nullptr;
    return Config::LevelConfig::getInstace().getCell(level);
}

int64_t LevelMgr::GetLevelUpExp(int32_t level) const {
    if (level < 2) return 0;
    const auto row = GetLevelConfigCell(level);
    return row ? row->exp() : 0;
}

void LevelMgr::ClaimLevelUpReward(int32_t level) {
    const auto row = GetLevelConfigCell(level);
    if (!row) return;
    PlayerMgr& player = PlayerMgr::GetInstance();
    // Counts the seconds taken by toasts so far. With all three parts, gold shows at 0, diamonds
    // at 1 and the item at 2; a missing part takes up no time, so an item alone has no delay.
    double delay = 0;
    if (row->money() >= 1) {
        // The 64-bit product is held between 0 and the int32_t maximum before it is narrowed.
        const int32_t gold = static_cast<int32_t>(std::clamp<int64_t>(
            int64_t{DepartmentMgr::GetInstance().GetAllUnlockDepartsAverageCurePayMoney()} * row->money(), 0,
            INT32_MAX));
        player.AddGold(gold);
        PromptText::CreatePromptText(LanguageMgr::GetInstance().GetLanguageText("h_item_01") + " x " +
                                     MoneyData(gold).GetUnitFormat());
        delay = 1;
    }
    if (row->diamond() > 0) {
        // Copied out so that the delayed toast does not depend on the row.
        const int32_t diamonds = row->diamond();
        player.AddDiamond(diamonds);
        Later(delay, [diamonds] {
            PromptText::CreatePromptText(LanguageMgr::GetInstance().GetLanguageText("h_item_02") + " x " +
                                         MoneyData(diamonds).GetUnitFormat());
        });
        delay += 1;
    }
    if (row->item() >= 1) {
        const int32_t item = row->item();
        Later(delay, [item] { ItemMgr::GetInstance().GetItemToUserData(item); });
    }
}

int32_t LevelMgr::GetRankLevel() const {
    const auto row = GetLevelConfigCell(PlayerMgr::GetInstance().GetLevel());
    return row ? row->ranklevel() : 0;
}

int32_t LevelMgr::GetRankLevelCondition(int32_t rankLevel) const {
    const int32_t* level = m_rankLvCondition.Find(rankLevel);
    return level ? *level : -1;
}

bool LevelMgr::IsMaxRankLevel() const {
    return GetRankLevel() >= m_maxRankLevel;
}
