/*
 * Keeps the player's record in memory, loads and writes it, and carries the changes the game makes
 * to it. GetData loads the record on first use: InitOrLoadData reads the stored value, has it
 * checked, and starts a new record where none is stored or the stored one cannot be read, after
 * putting the unreadable one aside. The currency, rating and boost methods change the record in
 * place and report by event. SaveData spaces the writes and holds them back while a Purchase
 * object lives; WriteRecord does the writing. The day, absence and boost rules take their time
 * from ObserveClocks, which relies on RestartClocks having run once for the loaded record.
 */
#include "core/PlayerMgr.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include <fmt/format.h>

#include "characters/RoleMgr.h"
#include "core/CSUtils.h"
#include "core/GameEvent.h"
#include "core/ItemMgr.h"
#include "core/ItemType.h"
#include "core/LevelMgr.h"
#include "core/PlayerDataJson.h"
#include "core/PlayerDataRecord.h"
#include "core/PlayerDataValidator.h"
#include "core/QEventSystem.h"
#include "engine/base/DateTime.h"
#include "engine/base/Log.h"
#include "engine/platform/Platform.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Time.h"
#include "engine/time/Scheduler.h"
#include "hospital/DepartmentDataMgr.h"
#include "hospital/DepartmentMgr.h"
#include "hospital/PowerUpMgr.h"
#include "localisation/LanguageMgr.h"
#include "progression/HistoryMgr.h"
#include "progression/TrophyMgr.h"
#include "progression/TrophyType.h"
#include "services/CrashlyticsMgr.h"
#include "services/ThirdPartTAEventTool.h"
#include "services/UserDataType.h"
#include "tutorial/GuideMgr.h"
#include "ui/PromptText.h"

namespace {

// Held in 64 bits so that it can bound a 64-bit sum before that sum is narrowed.
constexpr int64_t kInt32Max = std::numeric_limits<int32_t>::max();

// Currencies stop at the int range instead of wrapping to a negative amount.
int32_t Clamped(int64_t v, int64_t lo = std::numeric_limits<int32_t>::min(), int64_t hi = kInt32Max) {
    // Callers widen an operand first, so the sum itself does not overflow: 2,147,483,600 + 100
    // arrives as 2,147,483,700 and leaves as 2,147,483,647. lo must not be above hi, as std::clamp
    // has no defined result then.
    return static_cast<int32_t>(std::clamp(v, lo, hi));
}
// |c| as an amount; |int min| does not fit and stops at int max.
int32_t Magnitude(int32_t c) {
    // Widened before the sign is turned, since negating int min in 32 bits is undefined.
    return Clamped(c < 0 ? -static_cast<int64_t>(c) : c);
}

void Send(GameEvent key, QEventSystem::Args args = {}) {
    QEventSystem::SendEvent(key, args);
}

// FNV-1a: enough to tell two saved texts apart in a log.
uint64_t TextHash(std::string_view text) {
    uint64_t h = 14695981039346656037ull;
    for (const unsigned char ch : text) {
        // The unsigned char keeps bytes above 127 from being sign-extended into the upper bits of
        // the hash.
        h ^= ch;
        // Unsigned multiplication wraps modulo 2^64 by definition, which the hash counts on.
        h *= 1099511628211ull;
    }
    return h;
}

}  // namespace

// Both timers' callbacks hold this, so the timers end before the object does.
PlayerMgr::~PlayerMgr() {
    m_saveTimer.Dispose();
    m_playTimer.Dispose();
}

// Stands at 0 without a running engine; SaveData therefore tests for the engine itself before it
// trusts a difference of two of these times.
double PlayerMgr::GameTime() {
    return engine::Engine::HasCurrent() ? engine::Time::GameTime() : 0.0;
}

// ---- record, load and save -----------------------------------------------------------------

engine::KeyValueStore* PlayerMgr::Store() {
    // Null without a running engine. InitOrLoadData and WriteRecord test for that and go on with
    // the record in memory.
    return engine::Engine::HasCurrent() ? &engine::Platform::Get().store() : nullptr;
}

namespace {

// The value's bytes with its type, enough to tell two stored values apart by a hash.
std::string ValueBytes(const engine::StoreValue& value) {
    // The prefixes keep kinds apart: the text 5 gives "5", the integer 5 gives "number:5". The
    // result serves as hash input only; KeepAside compares the values themselves once the hashes
    // match.
    return std::visit(
        [](const auto& v) -> std::string {
            using V = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<V, std::string>)
                return v;
            else if constexpr (std::is_same_v<V, engine::StoreBlob>)
                return "blob:" + std::string(v.bytes.begin(), v.bytes.end());
            else
                return "number:" + fmt::format("{}", v);
        },
        value);
}

// The store gives a stored NULL as a NaN (it stores a NaN as NULL).
bool IsNull(const engine::StoreValue& value) {
    // Null for the other kinds, so an integer or a text is never taken for a NULL.
    const float* real = std::get_if<float>(&value);
    return real && std::isnan(*real);
}

// Equal values; a NULL is the same NULL every time it is read.
bool SameValue(const engine::StoreValue& a, const engine::StoreValue& b) {
    // A NaN is unequal to itself, so a == b alone would see two reads of one NULL as different and
    // KeepAside would add another copy at each start.
    return a == b || (IsNull(a) && IsNull(b));
}

const char* KindName(const engine::StoreValue& value) {
    // Tested before the table, where a NULL would go by the name of a real.
    if (IsNull(value)) return "NULL";
    constexpr const char* kNames[] = {"text", "an integer", "a real", "a 64-bit integer", "bytes"};
    // Checks the number of names, not their order: the names must follow the order of the
    // variant's alternatives, because index() picks one.
    static_assert(std::size(kNames) == std::variant_size_v<engine::StoreValue>, "a name for every kind");
    return kNames[value.index()];
}

// The number a copy's key starts with: its place in the order the copies were made. Older builds
// put the UTC ticks there; a new copy takes the largest number + 1, so a clock set back never
// makes it look older than the rest.
uint64_t KeptCopyNumber(std::string_view key) {
    // Removing more characters than the view holds is undefined, hence the minimum.
    key.remove_prefix(std::min(key.size(), PlayerMgr::kBadRecordPrefix.size()));
    uint64_t number = 0;
    // Reading stops at the first character that is no digit, so "12-00ab" after the prefix gives
    // 12. Without digits, or with a number too large for 64 bits, number stays 0 and the copy
    // counts as the oldest.
    std::from_chars(key.data(), key.data() + key.size(), number);
    return number;
}

// The newest copies stay, and always the one just made.
void TrimKeptBadCopies(engine::KeyValueStore& store, std::string_view justMade = {}) {
    // Deletes the lowest-numbered copies until kMaxKeptRecords are left; justMade is spared
    // whatever its number.
    std::vector<std::string> kept = store.KeysWithPrefix(PlayerMgr::kBadRecordPrefix);
    if (kept.size() <= PlayerMgr::kMaxKeptRecords) return;
    // Compared as numbers, since the order of the key texts would put 10 before 9. Copies with
    // equal numbers keep the order the store gave them.
    std::stable_sort(kept.begin(), kept.end(), [](const std::string& a, const std::string& b) {
        return KeptCopyNumber(a) < KeptCopyNumber(b);
    });
    size_t excess = kept.size() - PlayerMgr::kMaxKeptRecords;
    for (const std::string& key : kept) {
        if (excess == 0) break;
        // Passed over without lowering the excess, so the next older copy goes in its place.
        if (key == justMade) continue;
        store.DeleteKey(key);
        --excess;
    }
}

// Older builds kept the copies outside the archive range: the store read them into memory at every
// start, and the limit did not see them. They move under the archive prefix, value for value, and
// go with the next flush.
void MoveOldBadCopiesToArchive(engine::KeyValueStore& store) {
    // The old keys are today's without the archive prefix in front, so kBadRecordPrefix has to
    // begin with kArchiveKeyPrefix for this to hold.
    constexpr std::string_view kOldPrefix =
        PlayerMgr::kBadRecordPrefix.substr(engine::kArchiveKeyPrefix.size());
    const std::vector<std::string> old = store.KeysWithPrefix(kOldPrefix);
    if (old.empty()) return;
    for (const std::string& key : old) {
        const std::string archived = std::string(engine::kArchiveKeyPrefix) + key;
        // A copy already under the archive key is not overwritten. The old key goes in either
        // case, so a later start finds nothing to move.
        if (const auto value = store.GetValue(key); value && !store.HasKey(archived))
            store.SetValue(archived, *value);
        store.DeleteKey(key);
    }
    // Trimmed after the move, because the moved copies only now carry the prefix that the limit
    // counts.
    TrimKeptBadCopies(store);
    engine::log::Info("PlayerData: {} copies of bad records moved under \"{}\"", old.size(),
                      engine::kArchiveKeyPrefix);
}

}  // namespace

// Puts a stored value under a key of its own and returns that key. A value already kept is not
// stored twice: the key of its copy is returned, so starting again and again from the same bad
// record does not push older copies out.
std::string PlayerMgr::KeepAside(const engine::StoreValue& value) {
    engine::KeyValueStore& store = *Store();  // only a value read from the store is kept aside
    const std::string hash = fmt::format("-{:016x}", TextHash(ValueBytes(value)));
    const std::vector<std::string> kept = store.KeysWithPrefix(kBadRecordPrefix);
    for (const std::string& key : kept) {
        // The hash at the key's end spares reading the copies that cannot match; the comparison
        // below settles a chance match.
        if (!key.ends_with(hash)) continue;
        if (const auto copy = store.GetValue(key); copy && SameValue(*copy, value)) return key;
    }

    // Starts at 0, so the first copy gets number 1; copies numbered 3 and 7 make the next one 8.
    uint64_t last = 0;
    for (const std::string& key : kept)
        last = std::max(last, KeptCopyNumber(key));
    const std::string key = std::string(kBadRecordPrefix) + std::to_string(last + 1) + hash;
    // Not flushed here: the write that replaces the record flushes the copy with it, and no write
    // of the record can come before the copy.
    store.SetValue(key, value);
    TrimKeptBadCopies(store, key);
    return key;
}

// Replaces the record in memory with the stored one or a new one, and notes in m_recordStart which
// it was and where the stored value was kept. A value that is not text, is unreadable or had to be
// changed is kept aside before any write can replace it.
void PlayerMgr::InitOrLoadData() {
    engine::KeyValueStore* store = Store();
    // Comes before the record is read, so that KeepAside finds the older copies under the present
    // prefix when it looks for an equal value and for the highest number.
    if (store) MoveOldBadCopiesToArchive(*store);
    // Read as a raw value, not as text, so that a value of another kind can be told from a missing
    // one and kept as it is.
    const std::optional<engine::StoreValue> stored = store ? store->GetValue(kStoreKey) : std::nullopt;
    const std::string* text = stored ? std::get_if<std::string>(&*stored) : nullptr;
    m_recordStart = {};
    if (!stored) {
        InitPlayerData();
    } else if (!text) {
        const std::string key = KeepAside(*stored);
        m_recordStart = {RecordStart::Replaced, key};
        engine::log::Error(
            "PlayerData: the stored record is {}, not text; kept it under \"{}\" and started a new record",
            KindName(*stored), key);
        InitPlayerData();
    } else if (auto loaded = PlayerDataRecord::Load(*text, PlayerDataValidator::Limits::FromTables());
               !loaded.data) {
        const std::string key = KeepAside(*stored);
        m_recordStart = {RecordStart::Replaced, key};
        engine::log::Error(
            "PlayerData: the stored record is unreadable ({}, {} bytes); kept it under \"{}\" and "
            "started a new record",
            loaded.error, text->size(), key);
        InitPlayerData();
    } else {
        // loaded, declared in the condition above, is still in scope in this branch.
        m_recordStart.how = RecordStart::Continued;
        if (loaded.Changed()) {
            const std::string key = KeepAside(*stored);
            m_recordStart.keptUnder = key;
            engine::log::Warning(
                "PlayerData: {} members of the stored record were put right; the text as stored is kept "
                "under \"{}\"",
                loaded.warnings + loaded.fixes, key);
        }
        // Takes the record out of loaded; below, only its text is still used.
        m_playerData = std::move(*loaded.data);
        engine::log::Info("PlayerData: {} bytes, hash {:016x}", loaded.text.size(), TextHash(loaded.text));
        m_playerData->CheckData(m_appVersion);
        // A latest wall time cut to the lead changes the record: the text as stored is kept.
        if (RestartClocks() && m_recordStart.keptUnder.empty()) {
            m_recordStart.keptUnder = KeepAside(*stored);
            engine::log::Warning("PlayerData: the text as stored is kept under \"{}\"",
                                 m_recordStart.keptUnder);
        }
    }
    // The branch for a continued record has restarted its clocks already, so they are restarted
    // once per load whichever way the record came about.
    if (m_recordStart.how != RecordStart::Continued) RestartClocks();
    // Needs m_playerData to be set: it asks GetLevel, which goes through GetData and would
    // otherwise start the load over.
    SetDefaultUserData();
    StartPlayTimeCounter();
}

void PlayerMgr::InitPlayerData() {
    // Destroys a record already held, so references into the old one are no longer valid.
    m_playerData.emplace();
}

// Loads on first use. The reference, and those taken from its members, last until the record is
// replaced by another load.
PlayerData& PlayerMgr::GetData() {
    if (!m_playerData) InitOrLoadData();
    return *m_playerData;
}

// Asks for a write, which may come later: at the end of an open purchase, or when the spacing
// since the last write is over.
void PlayerMgr::SaveData() {
    if (!m_playerData) InitOrLoadData();
    // While a purchase is open the request is only noted, so a half-finished purchase is not
    // written by this path; EndPurchase takes the request up.
    if (m_purchases > 0) {
        m_purchaseSaveAsked = true;
        return;
    }
    const double now = GameTime();
    // A negative lastSaveTime stands for no write yet and lets the save through. Without an engine
    // there is no scheduler to defer to, so the record is written at once.
    if (lastSaveTime >= 0 && now - lastSaveTime < kSaveSpacing && engine::Engine::HasCurrent()) {
        // Waits for the rest of the spacing: with the last write at 50 s and the call at 52 s, the
        // delay is kSaveSpacing less 2 s.
        DeferSave(lastSaveTime + kSaveSpacing - now);
        return;
    }
    WriteRecord();
}

// Brings a deferred save forward; it does nothing when none waits, and does not load a record for
// it.
void PlayerMgr::FlushPendingSave() {
    if (m_savePending && m_playerData) WriteRecord();
}

// Writes whatever the spacing or an open purchase would say; a deferred save that was waiting is
// settled by it.
void PlayerMgr::SaveDataNow() {
    if (!m_playerData) InitOrLoadData();
    WriteRecord();
}

// Holds SaveData back for as long as the object lives. Purchases may nest, as they are counted.
PlayerMgr::Purchase::Purchase(PlayerMgr& player) : player_(player) {
    ++player_.m_purchases;
}

PlayerMgr::Purchase::~Purchase() {
    player_.EndPurchase();
}

// Ends one level of purchase; the outermost one decides about the write. A payment is written at
// once, past the spacing, while a mere save request goes through SaveData and may be deferred.
void PlayerMgr::EndPurchase() {
    if (--m_purchases > 0) return;
    // Both flags are cleared before anything is written, so that the next purchase starts without
    // them.
    const bool paid = std::exchange(m_purchasePaid, false);
    const bool asked = std::exchange(m_purchaseSaveAsked, false);
    if (paid && m_playerData)
        WriteRecord();
    else if (asked)
        SaveData();
}

// Starts the timer for a later write, or joins the one already running: three requests within one
// spacing lead to a single write, which holds the changes of all three.
void PlayerMgr::DeferSave(double delay) {
    m_savePending = true;
    if (!m_saveTimer.IsDisposed()) return;
    m_saveTimer = engine::Scheduler::Get().After(delay,
                                                 [this] {
                                                     // Tested again when the timer fires, as a write in
                                                     // between has settled the request.
                                                     if (m_savePending) WriteRecord();
                                                 },
                                                 {.base = engine::TimeBase::Game});
}

// Writes the record as it is now. It needs a loaded record, which its callers see to, and settles
// any deferred save.
void PlayerMgr::WriteRecord() {
    m_savePending = false;
    m_saveTimer.Dispose();
    // Comes before the text is made, so that the saved record carries the latest times.
    ObserveClocks();
    // Taken from the device clock as it stands, unlike latestWallTime; RestartClocks reads it at
    // the next start.
    m_playerData->lastOffLineTime = engine::DateTime::Now().Ticks();
    std::string why;
    const std::string text = PlayerDataJson::WriteOrWhy(*m_playerData, why);
    if (text.empty()) {
        // The stored record stays. Said once, not at every save of the run; a save that fits again
        // ends the run.
        if (!m_overSizeLogged) engine::log::Error("PlayerData: {}; not written", why);
        m_overSizeLogged = true;
        return;
    }
    m_overSizeLogged = false;
    engine::KeyValueStore* store = Store();
    bool written = true;
    if (!store) {
        engine::log::Warning("PlayerData: no save store; the record is kept in memory only");
    } else {
        store->SetString(kStoreKey, text);
        written = store->Flush();
    }
    // A store that cannot write says so itself, once a run: an error here at every save would
    // repeat it through a long run.
    if (written)
        engine::log::Info("PlayerData saved: {} bytes, hash {:016x}", text.size(), TextHash(text));
    else
        engine::log::Info("PlayerData not written: {} bytes, hash {:016x}; it goes with the next flush",
                          text.size(), TextHash(text));
    // Set after a failed flush too, so that later saves keep their spacing. The early return above
    // leaves it as it was.
    lastSaveTime = GameTime();
}

// Logs the length and hash, or the reason there is no text, and not the record's content. The hash
// is made as in WriteRecord, so equal texts can be matched across the log lines.
void PlayerMgr::SendDataLog() {
    if (!m_playerData) return;
    std::string why;
    const std::string text = PlayerDataJson::WriteOrWhy(*m_playerData, why);
    const std::string line =
        text.empty() ? fmt::format("PlayerData: {}", why)
                     : fmt::format("PlayerData: {} bytes, hash {:016x}", text.size(), TextHash(text));
    engine::log::Info("{}", line);
    // The crash report carries the record's fingerprint with the exception it is sent for.
    CrashlyticsMgr::GetInstance().Log(line);
}

void PlayerMgr::StartPlayTimeCounter() {
    // One counter per process, however often the record is loaded.
    m_playTimer.Dispose();
    // Without an engine no play time is counted.
    if (!engine::Engine::HasCurrent()) return;
    // Adds one second per second of game time; the sum stops at its type's end instead of
    // wrapping.
    m_playTimer = engine::Scheduler::Get().Every(1.0,
                                                 [this](int64_t) {
                                                     if (m_playerData)
                                                         m_playerData->GameRunTime =
                                                             SaturatingAdd(m_playerData->GameRunTime, 1);
                                                 },
                                                 {.base = engine::TimeBase::Game});
}

MissionData& PlayerMgr::GetMissionData() {
    return GetData().mission;
}

engine::Dictionary<std::string, TrophyData>& PlayerMgr::GetTrophyData() {
    PlayerData& data = GetData();
    if (!data.trophy) {
        // Set before the seeding, so that a call that comes back here meanwhile finds the
        // dictionary and does not seed a second time.
        data.trophy.emplace();
        SeedTrophies();
    }
    return *data.trophy;
}

// A record from before the trophies: each trophy starts from the history counter of the same
// happening, the hidden kinds from the saved collection book (a kind found in both sexes once).
// Trophies without rows and counts of 0 are refused by the trophy manager.
void PlayerMgr::SeedTrophies() {
    TrophyMgr& trophies = TrophyMgr::GetInstance();
    HistoryMgr& history = HistoryMgr::GetInstance();
    const auto seed = [&](TrophyType trophy, HistoryType counter) {
        // The -1 stands where the loop over departments below passes a department: this count
        // belongs to none.
        trophies.AddTrophyCount(static_cast<int32_t>(trophy), -1, history.GetHistoryCount(counter));
    };
    seed(TrophyType::CurePatient, HistoryType::CurePatient);
    // The cures go in once as a total and once per department, each under its own key part.
    if (const auto& cures = GetData().achieve.departCure)
        for (const auto& [department, count] : *cures)
            trophies.AddTrophyCount(static_cast<int32_t>(TrophyType::CurePatient),
                                    static_cast<int32_t>(department), count);
    seed(TrophyType::GoldMoney, HistoryType::GoldMoney);
    seed(TrophyType::SignIn, HistoryType::SignIn);
    seed(TrophyType::EmployNurse, HistoryType::EmployNurse);
    seed(TrophyType::SlotReward, HistoryType::Slot);
    seed(TrophyType::WatchAd, HistoryType::WatchAd);
    seed(TrophyType::UnlockFurniture, HistoryType::BuyFurniture);
    seed(TrophyType::UpgradeFurniture, HistoryType::UpgradeFurniture);
    seed(TrophyType::FixEquipment, HistoryType::FixEquipment);
    seed(TrophyType::CleanTrash, HistoryType::CleanTrash);
    seed(TrophyType::ClickCarAward, HistoryType::GetClickCarAward);
    const auto& book = GetData().IllustrateData;
    if (!book) return;
    RoleMgr& roles = RoleMgr::GetInstance();
    int32_t kinds = 0;
    for (const int32_t id : book->IllustrateHashSet) {
        if (!roles.IsHidePatient(id)) continue;
        const int32_t other = roles.GetOppositeSexTypeHidePatient(id);
        // Counts a pair once, at its lower id. With ids 12 and 13 as a pair and both in the book,
        // 12 counts and 13 does not; with 13 alone in the book its partner is missing and 13
        // counts. An id without a partner (-1) counts too.
        if (other == -1 || !book->IllustrateHashSet.Contains(other) || id < other) ++kinds;
    }
    trophies.AddTrophyCount(static_cast<int32_t>(TrophyType::HidePatientTypeNum), -1, kinds);
}

TrophyData& PlayerMgr::GetTrophyItem(const std::string& key) {
    return GetTrophyData()[key];
}

// Gives the entry of the hospital that is current at the time of the call. A reference kept across
// a change of CurrentHospitalID still means the former hospital.
HospitalData& PlayerMgr::HospitalAllData() {
    PlayerData& data = GetData();
    if (!data.HospitalAllData) data.HospitalAllData.emplace();
    return (*data.HospitalAllData)[data.CurrentHospitalID];
}

// Replaces the whole entry of the current hospital.
void PlayerMgr::HospitalAllData(HospitalData value) {
    PlayerData& data = GetData();
    if (!data.HospitalAllData) data.HospitalAllData.emplace();
    data.HospitalAllData->Set(data.CurrentHospitalID, std::move(value));
}

// The start order creates the entry first; should a reader come earlier it gets a new entry
// instead of a failed lookup.
HospitalData& PlayerMgr::CurrentHospitalData() {
    return HospitalAllData();
}

// Does not load the record: until there is one, the answer is hospital 1.
int32_t PlayerMgr::CurrentHospitalID() const {
    return m_playerData ? m_playerData->CurrentHospitalID : 1;
}

// Answers false while no record is loaded, and creates neither record nor entry.
bool PlayerMgr::IsHaveHospitalData(int32_t hospitalId) const {
    return m_playerData && m_playerData->HospitalAllData &&
           m_playerData->HospitalAllData->ContainsKey(hospitalId);
}

TimeTuresureData& PlayerMgr::TimeTuresure() {
    PlayerData& data = GetData();
    if (!data.TimeTuresureData) {
        data.TimeTuresureData.emplace();
        // The day's chain starts on the guarded clock, which the day test reads.
        data.TimeTuresureData->LastStartTime = WallClockNow().Ticks();
    }
    return *data.TimeTuresureData;
}

// Creates the boosts' end times on first use. Inside the class this method hides the type of the
// same name, which is why AddEventRevenuesInfo writes the type with a leading ::.
EventRevenuesInfo& PlayerMgr::EventRevenuesInfo() {
    PlayerData& data = GetData();
    if (!data.EventRevenuesInfo) data.EventRevenuesInfo.emplace();
    return *data.EventRevenuesInfo;
}

// The -1 tells a record not loaded from one with 0 seconds played.
int32_t PlayerMgr::GameRunTime() const {
    return m_playerData ? m_playerData->GameRunTime : -1;
}

// ---- currencies ----------------------------------------------------------------------------

int32_t PlayerMgr::Gold() const {
    // Reads without loading, so it gives 0 before the first load, not the stored amount.
    return m_playerData ? m_playerData->gold : 0;
}

int32_t PlayerMgr::Diamond() const {
    return m_playerData ? m_playerData->diamond : 0;
}

void PlayerMgr::AddGold(int32_t c) {
    // The sign is dropped: -50 adds 50.
    c = Magnitude(c);
    PlayerData& data = GetData();
    data.gold = Clamped(int64_t{data.gold} + c);
    // Carries the amount asked for; at the int limit the balance may have risen by less.
    Send(GameEvent::GoldChanged, {engine::Value(c)});
}

bool PlayerMgr::ConsumeGold(int32_t c, bool autoTips) {
    c = Magnitude(c);
    PlayerData& data = GetData();
    // Tested before anything is taken, so a refused payment leaves the balance alone and sends no
    // event.
    if (data.gold < c) {
        if (autoTips) PromptText::CreatePromptText("h_tip07");
        return false;
    }
    data.gold -= c;
    NotePaid();
    // c lies between 0 and int max here, so its negation fits.
    Send(GameEvent::GoldChanged, {engine::Value(-c)});
    return true;
}

// Takes a signed amount, unlike AddGold: a negative one lowers the balance. The event carries the
// real change, so -50 on a balance of 30 leaves 0 and reports -30.
void PlayerMgr::AddDiamond(int32_t n) {
    PlayerData& data = GetData();
    const int32_t old = data.diamond;
    // Lowering stops at none instead of a negative count.
    data.diamond = Clamped(int64_t{old} + n, 0);
    SaveData();
    Send(GameEvent::DiamondChanged, {engine::Value(data.diamond - old)});
}

bool PlayerMgr::ConsumeDiamond(int32_t n) {
    n = Magnitude(n);
    PlayerData& data = GetData();
    if (data.diamond < n) {
        PromptText::CreatePromptText(LanguageMgr::GetInstance().GetLanguageText("Diamonds_insufficient"));
        return false;
    }
    data.diamond -= n;
    NotePaid();
    // Inside a purchase this only leaves the request, and EndPurchase writes.
    SaveData();
    Send(GameEvent::DiamondChanged, {engine::Value(-n)});
    return true;
}

bool PlayerMgr::ConsumeGoldAndDiamond(int32_t gold, int32_t diamonds) {
    // A negative price is a data error: taken as its size it would sell the row for another
    // amount than the one written, so nothing is charged.
    if (gold < 0 || diamonds < 0) {
        engine::log::Error("price of {} gold and {} diamonds refused: a price is never negative", gold,
                           diamonds);
        return false;
    }
    const PlayerData& data = GetData();
    // Both balances are tested before either is touched. With 200 gold and 3 diamonds, a price of
    // 100 gold and 5 diamonds is refused with the gold still at 200. No prompt appears, as the two
    // calls that could show one are not reached.
    if (data.gold < gold || data.diamond < diamonds) return false;
    ConsumeGold(gold, true);
    ConsumeDiamond(diamonds);
    return true;
}

// Signed like AddDiamond, stopping at 0 and at int max, and reporting the real change; it asks for
// no save.
void PlayerMgr::AddHonor(int32_t n) {
    PlayerData& data = GetData();
    const int32_t old = data.honor;
    data.honor = Clamped(int64_t{old} + n, 0);
    Send(GameEvent::HonorChanged, {engine::Value(data.honor - old)});
}

bool PlayerMgr::ConsumeHonor(int32_t n) {
    PlayerData& data = GetData();
    if (data.honor < n) return false;
    data.honor = Clamped(int64_t{data.honor} - n, 0);
    Send(GameEvent::HonorChanged, {engine::Value(-n)});
    return true;
}

// ---- experience and level ------------------------------------------------------------------

void PlayerMgr::AddExp(int64_t exp) {
    // At the top level nothing is gathered and no event goes out.
    if (exp < 1 || IsMaxLevel()) return;
    PlayerData& data = GetData();
    // The price of the next level is looked up under that level's number, not the current one.
    const int64_t need = LevelMgr::GetInstance().GetLevelUpExp(data.playerLv + 1);
    // Tested by subtraction, since the sum itself could overflow. It relies on playerExp not being
    // negative.
    data.playerExp = exp > std::numeric_limits<int64_t>::max() - data.playerExp
                         ? std::numeric_limits<int64_t>::max()
                         : data.playerExp + exp;
    // At most one level per call; what is left over counts toward the next one.
    if (data.playerExp >= need) {
        data.playerLv += 1;
        // playerExp counts within the level. With 90 gathered, a need of 100 and 250 gained, the
        // level rises by one and 240 remain, even if that would pay for the next level; that one
        // waits for a further call.
        data.playerExp -= need;
        Send(GameEvent::PlayerLevelUp, {engine::Value(data.playerLv)});
        ThirdPartTAEventTool::GetInstance().LevelUpEvent(data.playerLv);
        ThirdPartTAEventTool::GetInstance().SetUserData(UserDataType::player_level,
                                                        engine::Value(data.playerLv));
    }
    // Goes out after the level-up event, so its listeners find the new level and the remainder in
    // place.
    Send(GameEvent::ExpChanged, {engine::Value(exp)});
}

bool PlayerMgr::IsMaxLevel() {
    // A level above the table's top also counts as the highest.
    return GetLevel() >= LevelMgr::GetInstance().GetMaxLevel();
}

int32_t PlayerMgr::GetLevel() {
    return GetData().playerLv;
}

// ---- ratings, stars and penalties ----------------------------------------------------------

namespace {
bool RatingGuideRuns() {
    const GuideType guide = GuideMgr::GetInstance().GetCurrentGuideType();
    return guide == GuideType::HighRankBuff || guide == GuideType::LowRankDeBuff;
}
}  // namespace

// Returns the amount with the department's bonus, or 0 during a rating tutorial. The rating may
// rise by less: with amount 5, bonus 2 and the rating 1 below the top, it returns 7 while the
// event reports a change of 1 and the old rating.
int32_t PlayerMgr::AddHappy(int32_t amount, DepartmentType department) {
    PlayerData& data = GetData();
    // The rating tutorials hold the rating still; nothing is gained meanwhile.
    if (RatingGuideRuns()) return 0;
    // The cast drops any fraction of the bonus.
    const auto bonus = static_cast<int32_t>(
        PowerUpMgr::GetInstance().GetDepartmentPowerUp(department, PowerUpType::AddHappy));
    const int32_t gain = Clamped(int64_t{amount} + bonus);
    // At the top neither rating nor event follows, yet the gain is still returned.
    if (data.happy <= kMaxRating - 1) {
        const int32_t old = data.happy;
        data.happy = Clamped(int64_t{old} + gain, 0, kMaxRating);
        if (data.happy != old)
            Send(GameEvent::HappyChanged, {engine::Value(data.happy - old), engine::Value(old)});
    }
    return gain;
}

// Lowers the rating, but not below limit: 50 less 30 with a limit of 40 gives 40, and the event
// reports -10.
void PlayerMgr::MinusHappy(int32_t amount, int32_t limit) {
    PlayerData& data = GetData();
    // A rating already at or under the limit is left alone. Without this test the maximum below
    // would lift a rating of 20 to a limit of 30.
    if (amount == 0 || limit >= data.happy || RatingGuideRuns()) return;
    const int32_t old = data.happy;
    data.happy = Clamped(std::max(int64_t{old} - amount, int64_t{limit}), 0, kMaxRating);
    if (data.happy != old)
        Send(GameEvent::HappyChanged, {engine::Value(data.happy - old), engine::Value(old)});
}

void PlayerMgr::AddClean(int32_t amount) {
    PlayerData& data = GetData();
    if (amount == 0 || data.clean > kMaxRating - 1) return;
    data.clean = Clamped(int64_t{data.clean} + amount, 0, kMaxRating);
    // Carries the amount asked for, also where the range cut the change.
    Send(GameEvent::CleanChanged, {engine::Value(amount)});
}

void PlayerMgr::MinusClean(int32_t amount, int32_t limit) {
    PlayerData& data = GetData();
    // The same guard as in MinusHappy: the limit is a floor for the loss and must not raise a
    // lower value. The rating tutorials do not hold this value still.
    if (limit >= data.clean) return;
    const int32_t old = data.clean;
    data.clean = Clamped(std::max(int64_t{old} - amount, int64_t{limit}), 0, kMaxRating);
    Send(GameEvent::CleanChanged, {engine::Value(data.clean - old)});
}

// Takes a signed count, keeps the total from 0 to kMaxStar and returns the new total. The event
// carries the real change, which is 0 at either end.
int32_t PlayerMgr::AddStar(int32_t n) {
    HospitalData& hospital = CurrentHospitalData();
    const int32_t old = hospital.Star;
    hospital.Star = Clamped(int64_t{old} + n, 0, kMaxStar);
    Send(GameEvent::StarChanged, {engine::Value(hospital.Star - old)});
    return hospital.Star;
}

int32_t PlayerMgr::GetCurrnetStar() {
    return CurrentHospitalData().Star;
}

void PlayerMgr::AddReduceRevenuesCount() {
    HospitalData& hospital = CurrentHospitalData();
    hospital.ReduceRevenuesCount = Clamped(int64_t{hospital.ReduceRevenuesCount} + 1);
}

int32_t PlayerMgr::GetReduceRevenuesCount() {
    return CurrentHospitalData().ReduceRevenuesCount;
}

// Clears both counters of the current hospital without an event.
void PlayerMgr::ResetStarAndDebufCount() {
    HospitalData& hospital = CurrentHospitalData();
    hospital.Star = 0;
    hospital.ReduceRevenuesCount = 0;
}

// ---- items ---------------------------------------------------------------------------------

bool PlayerMgr::GetItemToPlayerData(int32_t itemId, int32_t count) {
    ItemMgr& items = ItemMgr::GetInstance();
    const auto row = items.GetItemData(itemId);
    // False means an unknown item id. An item whose type has no case below gives true with nothing
    // added.
    if (!row) return false;
    // Multiplied in 64 bits: 100,000 items of 30,000 each make 3,000,000,000, which stops at
    // 2,147,483,647.
    const int32_t amount = Clamped(int64_t{count} * items.GetItemMount(itemId));
    switch (static_cast<ItemType>(row->type())) {
        case ItemType::CureReward:
        case ItemType::GoldMoney:
            AddGold(amount);
            break;
        case ItemType::Diamond:
            AddDiamond(amount);
            break;
        case ItemType::Hornor:
            AddHonor(amount);
            break;
        default:
            break;
    }
    return true;
}

// ---- timed boosts --------------------------------------------------------------------------

void PlayerMgr::AddEventRevenuesInfo(float minutes, GameEventType type) {
    ::EventRevenuesInfo& info = EventRevenuesInfo();
    // Points at the end time of the chosen boost, in ticks, so that the arithmetic below is
    // written once. An end of 0 means the boost does not run.
    int64_t* end = nullptr;
    switch (type) {
        case GameEventType::DoubleRevenues:
            end = &info.DoubleRevenuesTime;
            break;
        case GameEventType::AutoClick:
            end = &info.AutoClickTime;
            break;
        case GameEventType::ReduceRevenues:
            end = &info.ReduceRevenuesTime;
            break;
        case GameEventType::SpeedCureTime:
            end = &info.SpeedCureTime;
            break;
        default:
            return;
    }
    // A NaN fails both range tests below and would reach AddMinutes.
    if (!std::isfinite(minutes)) {
        engine::log::Warning("PlayerMgr: a boost of {} minutes is ignored", minutes);
        return;
    }
    // The game's time, which the boosts count by: with the device clock set back, a boost bought
    // still runs its minutes of play.
    const engine::DateTime now = GameClockNow();
    // Time bought while the boost runs is added to its end.
    const engine::DateTime base =
        *end > 0 && *end > now.Ticks() ? engine::DateTime(*end, engine::DateTimeKind::Local) : now;
    // Worked out in double first, so that the range is known before AddMinutes is called; a minute
    // has 600,000,000 ticks of 100 ns. Five minutes bought with two left end seven minutes from
    // now.
    const double wanted = static_cast<double>(base.Ticks()) + static_cast<double>(minutes) * 600000000.0;
    if (wanted <= 0)
        *end = 0;
    else if (wanted >= static_cast<double>(engine::DateTime::MaxValue().Ticks()))
        *end = engine::DateTime::MaxValue().Ticks();
    else
        *end = base.AddMinutes(minutes).Ticks();
}

void PlayerMgr::AddDoubleRevenues(float minutes) {
    AddEventRevenuesInfo(minutes, GameEventType::DoubleRevenues);
    // Sent after the end time is set, so a listener that reads it finds the new one.
    Send(GameEvent::StartDoubleRevenues);
}

void PlayerMgr::AddAutoClick(float minutes) {
    AddEventRevenuesInfo(minutes, GameEventType::AutoClick);
    Send(GameEvent::StartAutoClick);
}

void PlayerMgr::AddReduceRevenues(float minutes) {
    AddEventRevenuesInfo(minutes, GameEventType::ReduceRevenues);
    // This boost and the cure boost are also counted in the history; the other two are not.
    HistoryMgr::GetInstance().AddHistoryCount(HistoryType::ReduceRevenueBuff, 1);
    Send(GameEvent::StartReduceRevenues);
}

void PlayerMgr::AddSpeedCureTime(float minutes) {
    AddEventRevenuesInfo(minutes, GameEventType::SpeedCureTime);
    HistoryMgr::GetInstance().AddHistoryCount(HistoryType::SpeedCureBuff, 1);
    Send(GameEvent::StartSpeedCureTime);
}

void PlayerMgr::StopDoubleRevenues() {
    // Cleared before the event, so listeners see the boost as ended.
    EventRevenuesInfo().DoubleRevenuesTime = 0;
    Send(GameEvent::StopDoubleRevenues);
}

void PlayerMgr::StopAutoClick() {
    EventRevenuesInfo().AutoClickTime = 0;
    Send(GameEvent::StopAutoClick);
}

void PlayerMgr::StopReduceRevenues() {
    EventRevenuesInfo().ReduceRevenuesTime = 0;
    Send(GameEvent::StopReduceRevenues);
}

void PlayerMgr::StopSpeedCureTime() {
    EventRevenuesInfo().SpeedCureTime = 0;
    Send(GameEvent::StopSpeedCureTime);
}

// Returns the stored end in ticks of the game's time, 0 once stopped. The time left is this value
// less the ticks of GameClockNow.
int64_t PlayerMgr::GetAutoClickLeftTime() {
    return EventRevenuesInfo().AutoClickTime;
}

// ---- settings and status -------------------------------------------------------------------

bool PlayerMgr::IsSoundEnabled() {
    return GetData().setting.isPlaySound;
}
bool PlayerMgr::IsMusicEnabled() {
    return GetData().setting.isPlayMusic;
}
bool PlayerMgr::IsShakeEnabled() {
    return GetData().setting.isShake;
}
bool PlayerMgr::IsMiniMapEnabled() {
    return GetData().setting.isMiniMap;
}

void PlayerMgr::SetVolume(float vol) {
    // std::clamp would let a NaN through into the settings.
    if (std::isnan(vol)) return;
    vol = std::clamp(vol, 0.0f, 1.0f);
    Setting& setting = GetData().setting;
    setting.soundVol = vol;
    setting.musicVol = vol;
}

// Judged by the history counter of created patients, not by the age of the record.
bool PlayerMgr::IsNewPlayer() {
    return HistoryMgr::GetInstance().GetHistoryCount(HistoryType::CreatePatient) == 0;
}

// None is neither in the guide nor finished: both this and IsGuideFinished answer false for it.
bool PlayerMgr::IsInGuide() {
    const GuideType guide = GetData().guide;
    return guide != GuideType::None && guide != GuideType::Finish;
}

bool PlayerMgr::IsGuideFinished() {
    return GetData().guide == GuideType::Finish;
}

bool PlayerMgr::IsInGuideSetp(GuideType type) {
    return GetData().guide == type;
}

// Looks through the hospitals for one of four department types whose furniture is missing or holds
// an entry with key 0; one such department is enough. A department the hospital lacks proves
// nothing and is skipped.
bool PlayerMgr::IsOldPlayerData() {
    const PlayerData& data = GetData();
    if (!data.HospitalAllData) return false;
    constexpr DepartmentType kOldTypes[] = {DepartmentType::Poor, DepartmentType::CosPlay,
                                            DepartmentType::BigHead, DepartmentType::Frog};
    for (const auto& [id, hospital] : *data.HospitalAllData) {
        if (!hospital.DepartmentDataDic) continue;
        for (const DepartmentType type : kOldTypes) {
            const DepartmentData* department = hospital.DepartmentDataDic->Find(type);
            if (department && (!department->FurnitureData || department->FurnitureData->ContainsKey(0)))
                return true;
        }
    }
    return false;
}

// ---- analytics -----------------------------------------------------------------------------

void PlayerMgr::SetDefaultUserData() {
    ThirdPartTAEventTool& analytics = ThirdPartTAEventTool::GetInstance();
    analytics.SetUserData(UserDataType::clientType, engine::Value(CSUtils::GetDeviceTypeName()));
    analytics.SetUserData(UserDataType::version, engine::Value(m_appVersion));
    // Diamond gives 0 without a record, so this runs at the end of the load.
    analytics.SetUserData(UserDataType::diamond, engine::Value(Diamond()));
    analytics.SetUserData(UserDataType::player_level, engine::Value(GetLevel()));
    analytics.SetUserData(UserDataType::channel, engine::Value("GooglePlay"));
}

void PlayerMgr::SetTaDepartUserData() {
    ThirdPartTAEventTool& analytics = ThirdPartTAEventTool::GetInstance();
    HistoryMgr& history = HistoryMgr::GetInstance();
    analytics.SetUserData(UserDataType::unlockDepartCount,
                          engine::Value(DepartmentMgr::GetInstance().GetAllTpyesUnlockedDepartmentCount()));
    // Furniture and staff share one figure: 5 pieces bought and 3 staff hired report 8.
    analytics.SetUserData(UserDataType::unlockDepItemCount,
                          engine::Value(history.GetHistoryCount(HistoryType::BuyFurniture) +
                                        history.GetHistoryCount(HistoryType::EmployStaff)));
    analytics.SetUserData(UserDataType::upgradeDepItemCount,
                          engine::Value(history.GetHistoryCount(HistoryType::UpgradeFurniture) +
                                        history.GetHistoryCount(HistoryType::UpgradeStaff)));
}

// ---- the wall clock of the day and absence rules ---------------------------------------------

bool PlayerMgr::RestartClocks() {
    // Needs a record in m_playerData. Returns whether the latest wall time was cut, on which
    // InitOrLoadData keeps the stored text aside.
    PlayerData& data = *m_playerData;
    // A record from before the latest time was kept starts from its last save, unless the clock
    // has since been set back before it; one from before the game's time was kept starts that
    // from the latest wall time.
    if (data.latestWallTime <= 0)
        data.latestWallTime = std::min(data.lastOffLineTime, engine::DateTime::Now().Ticks());
    // Follows the step above, because it copies the wall time that step may just have filled in.
    if (data.gameTime <= 0) data.gameTime = data.latestWallTime;
    m_clock.Restart(data.lastOffLineTime);
    // Not read here: the first reading counts the absence the start reports.
    const bool cut = WallClockGuard::CutToLead(data.latestWallTime, engine::DateTime::Now().Ticks());
    if (cut)
        engine::log::Warning(
            "PlayerData: latestWallTime lay more than a day ahead of the device clock; cut to a day");
    // The start's absence counts from here, whoever reads the clocks first.
    m_countedUntil = data.latestWallTime;
    return cut;
}

// Brings the record's wall time and game time up to now and returns the record. The clock readers
// below and WriteRecord go through it, so they agree on one pair of times. Without an engine there
// is no running time to compare with the device clock, and none is passed.
PlayerData& PlayerMgr::ObserveClocks() {
    PlayerData& data = GetData();
    if (m_clock.Observe(
            data.latestWallTime, data.gameTime, engine::DateTime::Now().Ticks(),
            engine::Engine::HasCurrent() ? std::optional<double>(engine::Time::RealTime()) : std::nullopt)) {
        engine::log::Warning(
            "PlayerData: the device clock went back more than a day; the day rules wait a day");
        // The mark follows the wall time back. Left ahead of it, CountAbsence would give empty
        // spans until the clock had passed the old mark again.
        m_countedUntil = std::min(m_countedUntil, data.latestWallTime);
    }
    return data;
}

// The record's guarded wall time, not the device clock as it stands.
engine::DateTime PlayerMgr::WallClockNow() {
    return engine::DateTime(ObserveClocks().latestWallTime, engine::DateTimeKind::Local);
}

// The time that boosts count by, kept apart from the wall time of the day rules.
engine::DateTime PlayerMgr::GameClockNow() {
    return engine::DateTime(ObserveClocks().gameTime, engine::DateTimeKind::Local);
}

int64_t PlayerMgr::GameClockSeconds() {
    return CSUtils::GetSecondTimestamp(GameClockNow());
}

void PlayerMgr::NoteLeave() {
    // Taken from the same clock that CountAbsence measures with, so the two can be compared.
    m_leaveTime = ObserveClocks().latestWallTime;
}

// Gives the part of an absence not yet counted and marks it as counted, so no stretch is given
// twice. Counted until 100, left at 80 and now 150 gives 100 to 150; asking again at 150 gives the
// empty span 150 to 150.
WallClockGuard::Span PlayerMgr::CountAbsence(int64_t leftAt) {
    const int64_t now = ObserveClocks().latestWallTime;
    // A leave time ahead of the clock is taken as now, and one before the mark starts at the mark.
    const int64_t from = std::max(std::min(leftAt, now), m_countedUntil);
    // Keeps the end from lying before the start, so the length is never negative.
    const int64_t to = std::max(now, from);
    m_countedUntil = to;
    return {from, to};
}
