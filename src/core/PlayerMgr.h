#pragma once
// Owns the save record: loads or creates it, writes it to the save store (at most once every 5 s
// of game time), counts the seconds of play, and makes every change of the player's currencies,
// level, ratings, stars, boosts and settings, announcing them on the event bus.
//
// Saving. SaveData writes at once when 5 s of game time have passed since the last write; a
// request that comes sooner is not dropped but kept pending and written, by a timer, as soon as
// the spacing allows (one pending write at a time, however many requests arrive). The root object
// calls FlushPendingSave when the application pauses or loses focus (a pending write happens
// then, whatever the spacing) and SaveDataNow when it quits. Gold, honour, experience, ratings,
// stars, boosts and settings reach the store with the next write. A purchase (BeginPurchase) is
// written at once, with what it bought, in one write.
//
// A stored record is never replaced without a copy: a value that is no record (not text, not a
// record's text) and a text the reader or the checks had to change are copied under
// "archive/PlayerData.bad-<number>-<hash>" at load (the number grows with each copy), buffered in the store
// so that the write replacing them carries the copy too. A copy already kept is not made again, and only the
// newest few are kept.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "core/PlayerData.h"
#include "core/Singleton.h"
#include "core/WallClockGuard.h"
#include "engine/base/DateTime.h"
#include "engine/platform/KeyValueStore.h"
#include "engine/time/Subscription.h"
#include "hospital/DepartmentType.h"
#include "incidents/GameEventType.h"
#include "tutorial/GuideType.h"

class PlayerMgr : public Strake::Common::Singleton<PlayerMgr> {
  public:
    // The save-store key of the record.
    static constexpr std::string_view kStoreKey = "PlayerData";
    // Records kept aside go under this prefix followed by a number that grows with each copy
    // (older builds wrote UTC ticks there) and a hash.
    static constexpr std::string_view kBadRecordPrefix = "archive/PlayerData.bad-";
    static_assert(kBadRecordPrefix.starts_with(engine::kArchiveKeyPrefix));
    static constexpr size_t kMaxKeptRecords = 5;
    static constexpr double kSaveSpacing = 5.0;  // seconds of game time between writes
    static constexpr int32_t kMaxRating = 10000;
    static constexpr int32_t kMaxStar = 3;

    ~PlayerMgr() override;
    void Init() override {}

    // Filled into a record whose GameVersion is empty.
    void SetAppVersion(std::string version) { m_appVersion = std::move(version); }
    const std::string& AppVersion() const { return m_appVersion; }

    // ---- record, load and save -------------------------------------------------------------
    // How the record of this run started: made new with nothing stored, continued from the store,
    // or made new in place of a stored value that was no record.
    enum class RecordStart { New, Continued, Replaced };
    struct StartOfRecord {
        RecordStart how = RecordStart::New;
        // Where the stored value was kept aside: the one replaced, or the text as stored of a
        // continued record whose members were put right. Empty when nothing was kept.
        std::string keptUnder;
    };
    void InitOrLoadData();
    // As the last InitOrLoadData found the store.
    const StartOfRecord& HowRecordStarted() const { return m_recordStart; }
    void InitPlayerData();
    PlayerData& GetData();
    bool HasData() const { return m_playerData.has_value(); }
    void SaveData();
    // Writes a pending save at once, whatever the spacing; nothing when none is pending.
    void FlushPendingSave();
    // Writes at once, whatever the spacing (the application quits).
    void SaveDataNow();
    bool IsSavePending() const { return m_savePending; }

    // A purchase: the payment and what it bought are one change of the record. While one is
    // open, the saves asked for wait (the payment's own would store the price without the
    // goods); when it closes after a payment the record is written at once, whatever the
    // spacing, so a kill a moment later loses neither. A purchase that paid nothing writes
    // nothing of its own.
    class Purchase {
      public:
        explicit Purchase(PlayerMgr& player);
        ~Purchase();
        Purchase(const Purchase&) = delete;
        Purchase& operator=(const Purchase&) = delete;

      private:
        PlayerMgr& player_;
    };
    [[nodiscard]] Purchase BeginPurchase() { return Purchase(*this); }
    // Logs the size and a hash of the record's text, also to the crash log (never the text: it is the
    // player's data).
    void SendDataLog();

    // References into the record's maps stay valid until an entry is added to the same map.
    MissionData& GetMissionData();
    engine::Dictionary<std::string, TrophyData>& GetTrophyData();
    TrophyData& GetTrophyItem(const std::string& key);
    // The current hospital's record, created when missing.
    HospitalData& HospitalAllData();
    void HospitalAllData(HospitalData value);
    HospitalData& CurrentHospitalData();
    int32_t CurrentHospitalID() const;
    bool IsHaveHospitalData(int32_t hospitalId) const;
    TimeTuresureData& TimeTuresure();
    ::EventRevenuesInfo& EventRevenuesInfo();
    int32_t GameRunTime() const;

    // ---- currencies ------------------------------------------------------------------------
    int32_t Gold() const;
    int32_t Diamond() const;
    void AddGold(int32_t c);
    bool ConsumeGold(int32_t c, bool autoTips);
    void AddDiamond(int32_t n);
    bool ConsumeDiamond(int32_t n);
    bool ConsumeGoldAndDiamond(int32_t gold, int32_t diamonds);
    void AddHonor(int32_t n);
    bool ConsumeHonor(int32_t n);

    // ---- experience and level --------------------------------------------------------------
    void AddExp(int64_t exp);
    bool IsMaxLevel();
    int32_t GetLevel();

    // ---- ratings, stars and penalties ------------------------------------------------------
    // A rating as the player reads it: whole per cent of its hundredths, rounded down.
    static std::string RatingText(int32_t rating) { return std::to_string(rating / 100) + "%"; }
    int32_t AddHappy(int32_t amount, DepartmentType department);
    void MinusHappy(int32_t amount, int32_t limit);
    void AddClean(int32_t amount);
    void MinusClean(int32_t amount, int32_t limit);
    int32_t AddStar(int32_t n);
    int32_t GetCurrnetStar();
    void AddReduceRevenuesCount();
    int32_t GetReduceRevenuesCount();
    void ResetStarAndDebufCount();

    // ---- items -----------------------------------------------------------------------------
    bool GetItemToPlayerData(int32_t itemId, int32_t count);

    // ---- timed boosts (end times as local date-time ticks) ---------------------------------
    void AddDoubleRevenues(float minutes);
    void AddAutoClick(float minutes);
    void AddReduceRevenues(float minutes);
    void AddSpeedCureTime(float minutes);
    void StopDoubleRevenues();
    void StopAutoClick();
    void StopReduceRevenues();
    void StopSpeedCureTime();
    int64_t GetAutoClickLeftTime();
    void AddEventRevenuesInfo(float minutes, GameEventType type);

    // ---- settings and status ---------------------------------------------------------------
    bool IsSoundEnabled();
    bool IsMusicEnabled();
    bool IsShakeEnabled();
    bool IsMiniMapEnabled();
    void SetVolume(float vol);
    bool IsNewPlayer();
    bool IsInGuide();
    bool IsGuideFinished();
    bool IsInGuideSetp(GuideType type);
    bool IsOldPlayerData();

    // ---- analytics -------------------------------------------------------------------------
    void SetDefaultUserData();
    void SetTaDepartUserData();

    // ---- the game's clocks (see WallClockGuard) ----------------------------------------------
    // Every day reset and every absence goes through these, so a clock set back changes nothing
    // and a clock set forward counts once.
    // The local date-time the day rules read now: never earlier than one they read before, nor
    // more than a day ahead of the device clock.
    engine::DateTime WallClockNow();
    // The game's local date-time, which every remaining time reads: the time the game observed
    // passing, never earlier than one read before.
    engine::DateTime GameClockNow();
    // The same in whole Unix seconds, as the build timers are kept.
    int64_t GameClockSeconds();
    // The application lost focus or paused: the leave of an absence, at the time observed now.
    void NoteLeave();
    // Back in focus or resumed, after the return was announced: the absence is over.
    void NoteReturn() { m_leaveTime.reset(); }
    // The observed leave of the absence being returned from; none outside one.
    std::optional<int64_t> LeaveTime() const { return m_leaveTime; }
    // The wall time since `leftAt` that counts as away: none of it already counted, none of a
    // clock set back.
    WallClockGuard::Span CountAbsence(int64_t leftAt);

  private:
    // The platform's store, asked at each use (start-up or a test may replace it); none without
    // a running engine, and the record then lives in memory only.
    static engine::KeyValueStore* Store();
    // Copies the stored value aside (unless a copy of it is kept already); the key it is under.
    std::string KeepAside(const engine::StoreValue& value);
    void WriteRecord();
    void DeferSave(double delay);
    void EndPurchase();
    // A payment was taken: inside a purchase, the purchase writes when it closes.
    void NotePaid() {
        if (m_purchases > 0) m_purchasePaid = true;
    }
    void StartPlayTimeCounter();
    void SeedTrophies();
    static double GameTime();
    // Reads the device clock and moves the record's clocks on.
    PlayerData& ObserveClocks();
    // A record was loaded or made: the clocks count on from it. True when its latest wall time
    // seen had to be cut to the lead.
    bool RestartClocks();

    std::optional<PlayerData> m_playerData;
    StartOfRecord m_recordStart;
    double lastSaveTime = -1;  // game time of the last write; -1: never written
    std::string m_appVersion = "1.0.0";
    bool m_savePending = false;
    int32_t m_purchases = 0;  // purchases open, nested
    bool m_purchasePaid = false;
    bool m_purchaseSaveAsked = false;
    bool m_overSizeLogged = false;  // the record is over the size a save may hold, said already
    engine::Subscription m_saveTimer;
    engine::Subscription m_playTimer;
    std::optional<int64_t> m_leaveTime;
    WallClockGuard m_clock;      // the readings of this process
    int64_t m_countedUntil = 0;  // wall time up to which absences were counted
};
