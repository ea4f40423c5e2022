#pragma once
// The trophies: lifetime achievements of 20 levels each, built from the trophy table. Game events on
// the bus add to each trophy's saved count (the save record's `trophy`, under "<logic>_<type>");
// levels, rarity and progress follow from the count; a claim pays every completed level not paid yet.
//
// Levels of a trophy with N levels: C, the completed levels, is the number of levels whose target
// the count has reached; the level worked towards, L, is 0 before the first, C + 1 after, and N (the
// maximum) once C = N. A reward waits while the paid level is below C.
//
// The index of a trophy is its place in the key list, which the trophy page re-sorts for display:
// an index holds until the next sort. The handlers stay registered for the life of the process.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/QEventSystem.h"
#include "core/Singleton.h"
#include "engine/base/Dictionary.h"
#include "engine/base/Math.h"
#include "progression/TrophyData.h"
#include "progression/TrophyItem.h"

namespace engine {
struct Sprite;
}

class TrophyMgr : public Strake::Common::Singleton<TrophyMgr> {
  public:
    // What the levels from one to another pay.
    struct LevelReward {
        int32_t gold = 0;
        int32_t diamond = 0;
        std::vector<int32_t> items;
    };

    ~TrophyMgr() override;
    void Init() override;

    static std::string TrophyKey(int32_t type, int32_t subType);

    // ---- the list --------------------------------------------------------------------------------
    int32_t GetShowTrophyCount() const { return static_cast<int32_t>(m_trophyKeys.size()); }
    const std::vector<std::string>& GetTrophyKeyList() const { return m_trophyKeys; }
    bool IsValidTrophyItemKey(const std::string& key) const;
    // None for an index outside the list or a key without rows.
    const TrophyItem* GetTrophyDictItem(int32_t index) const;
    const TrophyItem* GetTrophyDictItem(const std::string& key) const;
    // The key at the index; empty outside the list.
    std::string GetTrophyKey(int32_t index) const;
    // -1 for a key not in the list.
    int32_t GetTrophyIndex(const std::string& key) const;
    // The name in the current language; "" for no trophy.
    std::string GetTrophyName(int32_t index) const;

    // ---- counts and levels -----------------------------------------------------------------------
    // The saved count; 0 for an invalid key. Reading creates the zero record.
    int32_t GetTrophyCount(int32_t index);
    int32_t GetTrophyCount(const std::string& key);
    int32_t GetTrophyCount(int32_t type, int32_t subType);
    // L for the count: 0 below the first target, C + 1 below the maximum, N at it.
    int32_t GetTrophyLevelWithCount(const std::string& key, int32_t count) const;
    // C, the levels whose target the count has reached.
    int32_t GetCompletedLevelWithCount(const std::string& key, int32_t count) const;
    // L, or C when isComplete.
    int32_t GetTrophyLevel(int32_t index, bool isComplete);
    int32_t GetTropyLevel(const std::string& key);
    int32_t GetTrophyMaxLevel(int32_t index) const;
    bool IsTrophyMaxLevel(int32_t index);
    // The target worked towards: of level L, of level 1 before any, of level N at the maximum.
    int32_t GetTrophyCondition(int32_t index);
    // 0..100, truncated; 100 at the maximum, 0 for no trophy or no target.
    int32_t GetUnifiedTrophyPercent(int32_t index);
    // The rarity of level L (of C when isComplete); 0 for level 0.
    int32_t GetTrophyRare(int32_t index, bool isComplete);
    // The highest level paid; 0 for an invalid key.
    int32_t GetTrophyClaimedLevel(int32_t index);
    int32_t GetTrophyClaimedLevel(const std::string& key);
    // A completed level is not paid yet.
    bool IsTrophyRewardAvailable(int32_t index);
    bool IsTrophyRewardAvailable(const std::string& key);
    // The trophies whose reward can be claimed now.
    int32_t GetAvailableItemCount();

    // ---- counting and claiming -------------------------------------------------------------------
    // Adds to the trophy of that key; counts of 0 or less and keys without rows are ignored.
    void AddTrophyCount(int32_t type, int32_t subType, int32_t count);
    void AddTrophyCount(const std::string& key, int32_t count);
    // Pays the completed levels not paid yet and stores the level paid before granting anything, so
    // a claim never pays twice. False when nothing was paid.
    bool ClaimTrophyReward(int32_t index);
    // What the levels from startLv to C pay (levels outside 1..N skipped).
    LevelReward GetTrophyLevelReward(int32_t index, int32_t startLv) const;
    // Claimable first (higher level first), then by percent and level, highest first.
    void ResortTrophys();
    // "<TrophyType member>_<DepartmentType member>"; empty for no trophy.
    static std::string GetTrophyEventTypeString(const TrophyItem& item);
    void CheckCreateHidePatientTrophyEvent(int32_t roleId);
    void CheckCureHidePatientTrophyEvent(int32_t roleId, int32_t department);

    // ---- display ---------------------------------------------------------------------------------
    const engine::Sprite* LoadItemSprite(const std::string& icon) const;
    const engine::Sprite* LoadItemSprite(int32_t index, bool isComplete) const;
    engine::Color GetItemTitleTxtColor(int32_t index);
    const engine::Sprite* LoadItemBgSprite(int32_t index, bool isComplete);
    const engine::Sprite* LoadItemLvBgSprite(int32_t index, bool isComplete);
    const engine::Sprite* LoadItemProgressBarSprite(int32_t index);

  private:
    void RegisterEvents();
    void UnRegisterEvents();
    void InitTrophyConfigData();
    // The saved record of a valid key, made on first use; a paid level above the maximum is clamped.
    TrophyData* Record(const std::string& key);
    // max(1, rarity) for the sprites and colours.
    int32_t DisplayRare(int32_t index, bool isComplete);

    void OnCurePatient(int32_t key, const QEventSystem::Args& args);
    void OnRecruitRole(int32_t key, const QEventSystem::Args& args);
    void OnPromotePatient(int32_t key, const QEventSystem::Args& args);
    void OnGoldChanged(int32_t key, const QEventSystem::Args& args);
    void OnDepartmentUpdate(int32_t key, const QEventSystem::Args& args);
    void OnMissionGetRewardFinish(int32_t key, const QEventSystem::Args& args);
    void OnMissionExpRewardBoxAccepted(int32_t key, const QEventSystem::Args& args);
    void OnGetRewardFinish(int32_t key, const QEventSystem::Args& args);
    void OnUpdateRedDotState(int32_t key, const QEventSystem::Args& args);
    // The events that add one to a trophy without sub-type.
    void OnCountOnce(int32_t key, const QEventSystem::Args& args);

    engine::Dictionary<std::string, TrophyItem> m_trophyDict;
    std::vector<std::string> m_trophyKeys;
};
