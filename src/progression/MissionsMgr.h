#pragma once
// The daily and weekly missions and their experience boxes. Game events on the bus advance the
// missions; a claimed mission adds its experience to its list, and experience opens the list's
// boxes. The lists are dealt on first access, dealt anew when the day (the week) changes, and
// kept sorted for display: claimable first, claimed last, then by id. Everything lives in the
// save record's `mission`; this manager keeps only caches and the claim animation's positions.
// Its handlers stay registered for the life of the process (the bus is reset together with it).

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/QEventSystem.h"
#include "core/Singleton.h"
#include "data/MissionRewardConfig.h"
#include "data/MissionsConfig.h"
#include "engine/base/DateTime.h"
#include "engine/base/Dictionary.h"
#include "progression/MissionData.h"
#include "progression/MissionItem.h"
#include "progression/MissionType.h"
#include "progression/MissionsSubType.h"

namespace engine {
struct Sprite;
}

class MissionsMgr : public Strake::Common::Singleton<MissionsMgr> {
  public:
    using MissionRow = std::shared_ptr<const Config::MissionsCell>;
    using BoxRow = std::shared_ptr<const Config::MissionRewardCell>;

    // One reward of a box: an item and how many of it.
    struct RewordInfo {
        RewordInfo() = default;
        explicit RewordInfo(int32_t _itemId) : itemId(_itemId) {}
        int32_t itemId = 0;
        int32_t count = 1;
    };

    // Registers the counting handlers.
    void Init() override;
    // Drops the handlers; a later Init registers them again, once.
    void Clear();

    // ---- lists and missions ----------------------------------------------------------------
    // Items are handed out as pointers into their list: valid until the list changes order
    // (progress, a claim, a reset re-sort it).
    // The saved list of Daily or Weekly, dealt when empty; none for other types.
    std::vector<MissionItem>* GetUserMissionList(MissionType type);
    // Deals each empty list: every row of its type, in table order. Prices the targets not priced
    // yet (see GetMissionCompleteMount).
    void InitUserMissionData();
    // The item of that id in the list of its row's type; none when the row or the item is missing.
    MissionItem* GetUserMissionItem(const std::string& id);
    // None past the end.
    MissionItem* GetUserMissionItemWithIndex(MissionType type, int32_t index);
    // 0 when absent.
    int32_t GetUserMissionItemIndexWithID(MissionType type, const std::string& id);
    MissionRow GetMissionConfigData(const std::string& id) const;
    MissionRow GetMissionConfigData(int32_t id) const;
    MissionType GetMissionType(const std::string& id) const;
    // The row's target; a cure-pay mission's is its condition times the average cure pay of the
    // unlocked clinics, stopped at the stored type's limit. 0 for a missing row, and for a cure-pay
    // mission while that average is 0: such a target is priced at a later access.
    int32_t GetMissionCompleteMount(const std::string& id) const;
    // The first mission of the list counting that subtype; empty when none.
    std::string GetSubMissionIdWithType(MissionType type, MissionsSubType subType);
    int32_t GetSubMissionCompleteNum(const std::string& id);
    // The item exists and is claimable or claimed.
    bool IsMissionFinished(const std::string& id);
    // Every mission of the list but the complete-all one is claimable or claimed.
    bool IsAllMissionsFinished(MissionType type);
    int32_t GetAcceptableMissionNum(MissionType type);
    int32_t GetTotalAcceptableMissionNum();
    // {daily, weekly}.
    std::array<int32_t, 2> GetAcceptableMissionCount();
    const engine::Sprite* LoadMissionItemSprite(const std::string& id) const;
    // Claimable first, then running, then claimed; by id within a state.
    void ReSortMissionList(MissionType type);
    // Below 0 when x comes first.
    static int32_t MissionCompare(const MissionItem& x, const MissionItem& y);

    // ---- progress, claiming, experience ----------------------------------------------------
    // A game event: the first daily and the first weekly mission of the subtype advance, then the
    // complete-all missions are checked and the mission marker is updated.
    void AddSubMissionCompleteNum(MissionsSubType subType, int32_t count);
    void AddSubMissionCompleteNum(const std::string& id, int32_t count);
    // Claims a claimable mission: its experience is added to its list and it is marked claimed.
    // False, and nothing sent, for a mission that is not claimable.
    bool AcceptSubMissionRewards(const std::string& id, bool playAcceptAni);
    int32_t GetUserMissionExp(MissionType type);
    // The new total; 0 and no change for exp below 1 or a type without a list.
    int32_t AddUserMissionExp(MissionType type, int32_t exp);
    // The experience of the type's last box; 0 without boxes.
    int32_t GetTotalRewardExpNum(MissionType type);
    bool IsUserMissionExpUpToLimit(MissionType type);
    void SetAcceptIndex(MissionType missionType, int32_t num);
    int32_t GetAcceptIndex(MissionType missionType) const;

    // ---- resets and time -------------------------------------------------------------------
    // Deals the daily list anew on a new date, the weekly one in a new Monday-to-Sunday week.
    void CheckToResetMissionData();
    void ResetUserMissionData(MissionType type);
    // Missions nothing can advance any more (every department open, nothing left to buy) become
    // claimable.
    void UpdateUncontinuableMissions();
    void SetSubMisssionAutoComplete(MissionType type, MissionsSubType subType);
    // The complete-all mission becomes claimable once every other mission of its list is.
    void UpdateCompleteAllSubMissions(MissionType type);
    // Whole seconds to the next reset of the list; -1 for a type without a list.
    int32_t GetResetMissionCdSeconds(MissionType type);
    // Next week's Monday (a Monday gives the one a week later); only its date counts.
    engine::DateTime GetNextMondayDate();

    // ---- queries for the marker, the hints and the page ------------------------------------
    // A box of the type is claimable, or a mission is while the experience is below the last box.
    bool IsNeedShowRedDotTips(MissionType type);
    bool GetAcceptableMissionWeakGuide() const;
    // The go-to of an unfinished mission, then the mission page closes.
    void GotoSubMission(const std::string& id);

    // ---- experience boxes ------------------------------------------------------------------
    // The box rows of Daily or Weekly in table order; none for other types.
    const std::vector<BoxRow>* GetExpRewardBoxList(MissionType type);
    const std::vector<BoxRow>& GetDailyExpRewardBoxList();
    const std::vector<BoxRow>& GetWeeklyExpRewardBoxList();
    static void InitExpRewardBoxList(std::vector<BoxRow>& list, MissionType type);
    // The box's row of the reward-box table, or none.
    BoxRow GetExpRewardBoxConfigData(const std::string& id) const;
    // The claimed boxes of Daily or Weekly; none for other types.
    std::vector<std::string>* GetUserAcceptedRewardBoxes(MissionType type);
    // Reached by the list's experience and not claimed yet.
    bool IsExpRewardBoxAcceptable(const std::string& id);
    bool IsExpRewardBoxAcceptable(const BoxRow& row);
    bool IsExpRewardBoxAccepted(const std::string& id);
    bool IsExpRewardBoxAccepted(const BoxRow& row);
    int32_t GetUserAcceptableRewardBoxNum(MissionType type);
    // One reward per filled item slot, in slot order; empty for a box without a row. Cached; the
    // reference holds until another box is asked for the first time.
    const std::vector<RewordInfo>& GetExpBoxRewardsList(const std::string& id);
    // The rewards of the box's filled slots, as the cache keeps them.
    std::vector<RewordInfo> InitExpBoxRewardsList(const std::string& id) const;
    // None past the end of the list.
    std::optional<RewordInfo> GetExpBoxRewardWithIndex(const std::string& id, int32_t index);
    // Opens a claimable box: marks it claimed, then grants its rewards. False, and nothing granted
    // or sent, for a box that is not claimable.
    bool AcceptExpBoxRewards(const std::string& boxId);
    void SetExpBoxAcceptedState(const std::string& id);
    void SetUserRewardBoxAccepted(MissionType type, const std::string& id);
    // Grants `num` of the item. Patients are owed to the hospital's arrivals, as an item of
    // patients is granted elsewhere; the currencies go to the player.
    bool GetGiftReward(int32_t id, int32_t num);
    const engine::Sprite* LoadRewardBoxSprite(const std::string& id) const;
    // Claimable, claimed or locked background.
    const engine::Sprite* LoadRewardBoxBgSprite(const std::string& id);

  private:
    void RegisterEvents();
    void UnRegisterEvents();
    MissionData& Data();
    // The list of a type without dealing it; none for other types.
    std::vector<MissionItem>* StoredList(MissionType type);
    void DealList(std::vector<MissionItem>& list, MissionType type);
    void PriceTargets(std::vector<MissionItem>& list);
    std::string BoxKey(const BoxRow& row) const;
    void SendMissionRedDot();

    void OnCurePatient(int32_t key, const QEventSystem::Args& args);
    void OnRecruitRole(int32_t key, const QEventSystem::Args& args);
    void OnStaffUpdate(int32_t key, const QEventSystem::Args& args);
    void OnGoldChanged(int32_t key, const QEventSystem::Args& args);
    void OnGetCureReward(int32_t key, const QEventSystem::Args& args);
    void OnDiamondChanged(int32_t key, const QEventSystem::Args& args);
    void OnDepartmentUpdate(int32_t key, const QEventSystem::Args& args);
    void OnGetRewardFinish(int32_t key, const QEventSystem::Args& args);
    // The events that advance their subtype by one.
    void OnCountOnce(int32_t key, const QEventSystem::Args& args);

    int32_t m_DailyAcceptIndex = -1;
    int32_t m_WeeklyAcceptIndex = -1;
    std::optional<std::vector<BoxRow>> m_dailyRewardBoxList;
    std::optional<std::vector<BoxRow>> m_weeklyRewardBoxList;
    engine::Dictionary<std::string, std::vector<RewordInfo>> m_expBoxRewardsDict;
};
