/*
 * Checks when the player record is written, how a stored value that is damaged or out of range is
 * loaded, and where the value it replaces is kept. A typical case puts a value under kStoreKey,
 * loads it with InitOrLoadData and counts flushes with Writes. DestroyInstance before a load
 * stands for a new run of the game. A save asked for within 5 s of the last write waits as one
 * pending save, while SaveDataNow writes at once. Copies of replaced values lie under
 * kBadRecordPrefix and go out in the same flush as the next record.
 */
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cmath>
#include <limits>
#include <memory>

#include <fmt/format.h>

#include "characters/RoleMgr.h"
#include "core/PlayerDataJson.h"
#include "core/player/PlayerFixture.h"
#include "data/PatientConfig.h"
#include "engine/base/Log.h"
#include "engine/platform/MemoryStore.h"
#include "engine/platform/Platform.h"
#include "engine/platform/StorePaths.h"
#include "engine/platform/TempFolder.h"
#include "engine/scene/Time.h"
#include "hospital/DepartmentDataMgr.h"
#include "progression/TrophyMgr.h"

namespace {

using engine::log::Level;

// The same stored value; a NULL (read as a NaN) is the same each time.
bool Same(const std::optional<engine::StoreValue>& stored, const engine::StoreValue& value) {
    // A NaN is unequal even to itself, so the plain comparison below can never match a stored
    // NULL, and it needs this test of its own. A missing value matches nothing.
    const auto isNull = [](const engine::StoreValue& v) {
        const float* real = std::get_if<float>(&v);
        return real && std::isnan(*real);
    };
    return stored && (*stored == value || (isNull(*stored) && isNull(value)));
}

class PlayerSaveTest : public PlayerTest {
  protected:
    // What the root object does when the application pauses or loses focus.
    void ApplicationPause() {
        QEventSystem::SendEvent(GameEvent::ApplicationPause);
        player().FlushPendingSave();
        // The 15 s limit holds back only a new save. A save that was already waiting has been
        // written by the line before, however early in the run it is.
        if (engine::Time::GameTime() > 15.0) player().SaveData();
    }
    // Dereferences the parsed result without a check, so call it only once a readable record has
    // been stored.
    PlayerData StoredRecord() { return *PlayerDataJson::Read(Stored()).data; }
};

TEST_F(PlayerSaveTest, NewRecordAndPlayTime) {
    // Before a load the play time reads -1, which tells "no record yet" from a record that has
    // just begun at 0.
    EXPECT_EQ(player().GameRunTime(), -1);
    EXPECT_EQ(player().Gold(), 0);
    player().InitOrLoadData();
    EXPECT_EQ(player().Gold(), 2000);
    EXPECT_EQ(player().HowRecordStarted().how, PlayerMgr::RecordStart::New);
    StepSeconds(3.05);
    EXPECT_EQ(player().GameRunTime(), 3);
    // A second load keeps one counter.
    player().InitOrLoadData();
    // Nothing was saved, so the second load begins a new record at 0. If the counter of the first
    // load kept ticking beside the new one, two seconds would count as 4.
    StepSeconds(2.05);
    EXPECT_EQ(player().GameRunTime(), 2);
}

TEST_F(PlayerSaveTest, FocusLossSavesAfter15sAndDefersWithin5s) {
    player().InitOrLoadData();
    StepSeconds(10);
    ApplicationPause();
    EXPECT_EQ(Writes(), 0) << "nothing is saved in the first 15 s";

    // The run is now 20 s old, past the 15 s limit, and no earlier write makes this save wait.
    StepSeconds(10);
    ApplicationPause();
    EXPECT_EQ(Writes(), 1);

    // At 22 s, only 2 s after the write at 20 s, the save has to wait until 25 s. The later step
    // of 3.1 s ends at 25.1 s, just past that.
    StepSeconds(2);
    player().AddGold(300);
    ApplicationPause();
    EXPECT_EQ(Writes(), 1) << "2 s after a write the save waits";
    EXPECT_TRUE(player().IsSavePending());
    StepSeconds(3.1);
    EXPECT_EQ(Writes(), 2) << "the waiting save is written once 5 s have passed";
    EXPECT_FALSE(player().IsSavePending());
    EXPECT_EQ(StoredRecord().gold, 2300);
}

TEST_F(PlayerSaveTest, ManySaveRequestsWithin5sWriteOnceLater) {
    // No write came before this one, so it goes out at once and starts the 5 s in which the next
    // two must wait.
    player().AddDiamond(5);
    EXPECT_EQ(Writes(), 1);
    player().AddDiamond(6);
    player().AddDiamond(7);
    EXPECT_EQ(Writes(), 1);
    EXPECT_EQ(StoredRecord().diamond, 5);
    StepSeconds(5.1);
    EXPECT_EQ(Writes(), 2);
    // 5 + 6 + 7 = 18: the waiting write stores the record as it is when written, not as it was at
    // the first request that was held back.
    EXPECT_EQ(StoredRecord().diamond, 18);
    // Twice the waiting time, so a second write left over from the other request would show up
    // here.
    StepSeconds(10);
    EXPECT_EQ(Writes(), 2) << "one pending write, however many requests";
}

TEST_F(PlayerSaveTest, QuitAndPauseWriteWhatIsPending) {
    player().AddDiamond(5);
    StepSeconds(1);
    // Gold asks for no save of its own; it is the diamond on the next line that leaves one
    // pending.
    player().AddGold(40);
    player().AddDiamond(1);  // pending
    StepSeconds(1);
    // Only 2 s have passed since the first write, so this also shows that flushing a pending save
    // does not wait for the 5 s to end.
    ApplicationPause();  // in the first 15 s, but a pending save is written
    EXPECT_EQ(Writes(), 2);
    EXPECT_EQ(StoredRecord().diamond, 6);

    // Nothing is pending now, so SaveDataNow has to write without a request and inside the 5 s.
    // The case never loads explicitly, yet 2000 + 40 + 60 = 2100: the first change had already
    // begun a new record.
    player().AddGold(60);
    player().SaveDataNow();  // quit within 5 s of the last write
    EXPECT_EQ(Writes(), 3);
    EXPECT_EQ(StoredRecord().gold, 2100);
}

TEST_F(PlayerSaveTest, SaveStampsOfflineTimeAndLogsNoRecord) {
    player().InitOrLoadData();
    // Moves the clock between load and save, so a stamp taken at load would be an hour off.
    clock().Advance(engine::TimeSpan(1, 0, 0));
    player().SaveData();
    EXPECT_EQ(StoredRecord().lastOffLineTime, engine::DateTime::Now().Ticks());
    for (const auto& line : engine::log::Captured())
        EXPECT_EQ(line.text.find("\"playerId\""), std::string::npos) << "the record's text is never logged";
    EXPECT_TRUE(engine::log::Contains(Level::Info, "PlayerData saved: "));
}

TEST_F(PlayerSaveTest, StoredRecordIsReadBackAndChecked) {
    // Only two members are stored. The others take their defaults, such as happy at 5000, and
    // filling them in does not count as a correction, so no copy is kept.
    store().SetString(PlayerMgr::kStoreKey, R"({"gold":777,"playerLv":4})");
    // Set before the load, which puts the version into the record.
    player().SetAppVersion("2.3.4");
    player().InitOrLoadData();
    EXPECT_EQ(player().Gold(), 777);
    EXPECT_EQ(player().GetLevel(), 4);
    EXPECT_EQ(player().GetData().GameVersion, "2.3.4");
    EXPECT_EQ(player().GetData().happy, 5000);
    EXPECT_EQ(player().HowRecordStarted().how, PlayerMgr::RecordStart::Continued);
    EXPECT_EQ(player().HowRecordStarted().keptUnder, "") << "a record as it should be is not kept aside";
}

// Every value under the record's key that is no record: the player starts over, and the value is
// kept, as it was, until the first save replaces it in the same write.
TEST_F(PlayerSaveTest, AStoredValueThatIsNoRecordIsKeptAsideAndGoesWithTheFirstSave) {
    struct Case {
        const char* what;
        engine::StoreValue value;
        const char* error;  // a part of the error line
    };
    // Deep enough that a parser recursing once per level could run out of stack. It sits inside an
    // object as a member, so the depth is what gets it refused and not its outer type.
    const std::string deep = std::string(90'000, '[') + std::string(90'000, ']');
    const std::string deepMember = R"({"gold":1,"x":)" + deep + "}";
    // Every entry within the caps, but each one written out in full makes the text too long.
    std::string tooLarge = R"({"HospitalAllData":{)";
    for (size_t i = 1; i <= PlayerDataJson::kMaxEntries; ++i)
        tooLarge += fmt::format(R"({}"{}":{{}})", i > 1 ? "," : "", i);
    tooLarge += "}}";
    // One row for each way to be no record. The wrapped row and the one with names in another case
    // are valid JSON objects, so they show that members are looked for only at the top level and
    // by exact name. The bytes have a zero in the middle, so a copy that treated them as a C
    // string would be cut short.
    const Case cases[] = {
        {"cut short", std::string(R"({"gold": 12, "playerLv": )"), "not valid JSON"},
        {"empty", std::string(), "not valid JSON"},
        {"a list", std::string("[1, 2]"), "a JSON array"},
        {"nested 90,000 deep", deepMember, "nested deeper than 64"},
        {"wrapped in another object", std::string(R"({"PlayerData":{"gold":5,"playerLv":3}})"),
         "without any member of the record"},
        {"names in another case", std::string(R"({"Gold":5,"PlayerLv":3})"), "without any member"},
        {"an integer", int32_t{7}, "is an integer, not text"},
        {"a real", 0.5f, "is a real, not text"},
        {"NULL (read as a NaN)", std::numeric_limits<float>::quiet_NaN(), "is NULL, not text"},
        {"a 64-bit integer", int64_t{1} << 40, "is a 64-bit integer"},
        {"bytes", engine::StoreBlob{{0x7b, 0x00, 0xff}}, "is bytes"},
        {"too large once written back", tooLarge, "over the size a save may hold"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The manager goes first, so the load below starts like a new run. Clearing the store
        // drops the copies of earlier rows; otherwise the count of one would only hold for the
        // first row.
        PlayerMgr::DestroyInstance();
        store().DeleteAll();
        store().SetValue(PlayerMgr::kStoreKey, c.value);
        // Taken after the row's own setup, so the flushes compared below are those of the load and
        // the save.
        const int writes = Writes();
        player().InitOrLoadData();
        EXPECT_EQ(player().Gold(), 2000) << "a new record";
        ExpectError(c.error);

        const auto kept = store().KeysWithPrefix(PlayerMgr::kBadRecordPrefix);
        ASSERT_EQ(kept.size(), 1u);
        EXPECT_TRUE(Same(store().GetValue(kept[0]), c.value)) << "the copy holds the value as it was";
        EXPECT_EQ(player().HowRecordStarted().how, PlayerMgr::RecordStart::Replaced);
        EXPECT_EQ(player().HowRecordStarted().keptUnder, kept[0]);
        // The copy can already be read from the store while the old value still stands and no
        // flush has happened. A game that stops here loses nothing.
        EXPECT_TRUE(Same(store().GetValue(PlayerMgr::kStoreKey), c.value)) << "nothing is replaced at load";
        EXPECT_EQ(Writes(), writes) << "the copy waits for the write that replaces the record";

        // One flush carries both the new record and the copy, so the old value cannot be
        // overwritten on disk without its copy being there too.
        player().SaveDataNow();
        EXPECT_EQ(Writes(), writes + 1);
        EXPECT_EQ(StoredRecord().gold, 2000);
        EXPECT_TRUE(Same(store().GetValue(kept[0]), c.value)) << "the save leaves the copy alone";
        // Both float rows come through here. The NaN is the hard one: a search for an identical
        // copy by plain comparison would never find it, and each start would add another.
        if (std::holds_alternative<float>(c.value)) {
            PlayerMgr::DestroyInstance();
            store().SetValue(PlayerMgr::kStoreKey, c.value);
            player().InitOrLoadData();
            EXPECT_EQ(store().KeysWithPrefix(PlayerMgr::kBadRecordPrefix).size(), 1u) << "kept once";
        }
    }
    ExpectError("unreadable");
    ExpectError("not written");
}

TEST_F(PlayerSaveTest, ACopyIsKeptOnceAndOnlyTheNewestFew) {
    // Loads a text as a new run would find it. The old manager has to go first, since it still
    // holds the record it made from the previous text.
    const auto loadGarbage = [&](const std::string& text) {
        PlayerMgr::DestroyInstance();
        store().SetString(PlayerMgr::kStoreKey, text);
        player().InitOrLoadData();
    };
    loadGarbage("not a record");
    // Moves the time on, so the second copy would get another time stamp: it must be recognised by
    // its content.
    clock().Advance(engine::TimeSpan(0, 0, 1));
    loadGarbage("not a record");  // the game crashed before its first save and starts again
    ASSERT_EQ(store().KeysWithPrefix(PlayerMgr::kBadRecordPrefix).size(), 1u)
        << "an identical copy is kept once";

    // With the first text this makes seven different copies. The five that stay are "damaged 2" to
    // "damaged 6".
    for (int i = 1; i <= 6; ++i) {
        clock().Advance(engine::TimeSpan(0, 0, 1));
        loadGarbage("damaged " + std::to_string(i));
    }
    const auto kept = store().KeysWithPrefix(PlayerMgr::kBadRecordPrefix);
    ASSERT_EQ(kept.size(), PlayerMgr::kMaxKeptRecords);
    // Relies on the keys coming back in the order the copies were made, oldest first.
    EXPECT_EQ(store().GetString(kept.front()), "damaged 2") << "the oldest copies go first";
    EXPECT_EQ(store().GetString(kept.back()), "damaged 6");
    ExpectError("unreadable");
}

// The order of the copies is the order they were made in, whatever the clock says.
TEST_F(PlayerSaveTest, ACopyMadeAfterTheClockWentBackIsKept) {
    // Fills the archive to its limit with copies one minute apart, so that the next one forces a
    // copy out.
    for (int i = 1; i <= static_cast<int>(PlayerMgr::kMaxKeptRecords); ++i) {
        PlayerMgr::DestroyInstance();
        store().SetString(PlayerMgr::kStoreKey, "damaged " + std::to_string(i));
        player().InitOrLoadData();
        clock().Advance(engine::TimeSpan(0, 1, 0));
    }
    // Three days back puts the clock before every copy made so far. A key built from the bare
    // clock time would sort first, and the newest copy would be dropped as the oldest.
    clock().Advance(-engine::TimeSpan(3, 0, 0, 0));
    PlayerMgr::DestroyInstance();
    store().SetString(PlayerMgr::kStoreKey, "damaged after the clock went back");
    player().InitOrLoadData();
    player().SaveDataNow();
    ExpectError("unreadable");

    // Compares the kept texts and not the keys, so the case does not depend on how a key is
    // formed.
    std::vector<std::string> kept;
    for (const std::string& key : store().KeysWithPrefix(PlayerMgr::kBadRecordPrefix))
        kept.push_back(store().GetString(key));
    ASSERT_EQ(kept.size(), PlayerMgr::kMaxKeptRecords);
    EXPECT_NE(std::find(kept.begin(), kept.end(), "damaged after the clock went back"), kept.end())
        << "the newest copy was trimmed as the oldest";
    EXPECT_EQ(std::find(kept.begin(), kept.end(), "damaged 1"), kept.end()) << "the oldest copy stayed";
}

// The same number as another kind is another value: it gets a copy of its own.
TEST_F(PlayerSaveTest, EqualNumbersOfOtherKindsAreEachKept) {
    // The same number as an integer, a real and a 64-bit integer. The clock is not moved between
    // the loads, so three copies made at the same instant must still get separate keys.
    const engine::StoreValue values[] = {int32_t{5}, 5.0f, int64_t{5}};
    for (const engine::StoreValue& value : values) {
        PlayerMgr::DestroyInstance();
        store().SetValue(PlayerMgr::kStoreKey, value);
        player().InitOrLoadData();
    }
    ExpectError("not text");
    const auto kept = store().KeysWithPrefix(PlayerMgr::kBadRecordPrefix);
    ASSERT_EQ(kept.size(), std::size(values));
    // The comparison looks at the kind before the number, so an integer 5 does not match the copy
    // of the real 5.
    for (const engine::StoreValue& value : values)
        EXPECT_TRUE(std::any_of(kept.begin(), kept.end(),
                                [&](const std::string& key) { return store().GetValue(key) == value; }))
            << "value of kind " << value.index() << " has no copy";
}

TEST_F(PlayerSaveTest, ARecordTheChecksChangedIsKeptAsStoredBeforeItIsOverwritten) {
    const std::string text =
        R"({"playerLv":500,"gold":-5,"mission":{"dailyMission":[{"id":"nope"},{"id":"101"}]}})";
    store().SetString(PlayerMgr::kStoreKey, text);
    player().InitOrLoadData();
    // Values out of range go to the nearest valid one here: level 500 becomes 100 and gold -5
    // becomes 0. Of the two missions the unknown id is dropped and "101" stays.
    EXPECT_EQ(player().GetLevel(), 100) << "a level beyond the table is its highest, not the first";
    EXPECT_EQ(player().Gold(), 0) << "a negative amount is none, not the starting amount";
    EXPECT_EQ(player().GetMissionData().dailyMission.size(), 1u);
    const auto kept = store().KeysWithPrefix(PlayerMgr::kBadRecordPrefix);
    ASSERT_EQ(kept.size(), 1u) << "the mission left out is still in the copy";
    // The copy is the stored text character for character, not the corrected record written out
    // again, or the dropped mission would be lost.
    EXPECT_EQ(store().GetString(kept[0]), text);
    EXPECT_TRUE(engine::log::Contains(Level::Warning, "were put right"));
    EXPECT_EQ(player().HowRecordStarted().how, PlayerMgr::RecordStart::Continued);
    EXPECT_EQ(player().HowRecordStarted().keptUnder, kept[0]);

    // The record as saved needs no change: loading it keeps nothing more.
    player().SaveDataNow();
    PlayerMgr::DestroyInstance();
    player().InitOrLoadData();
    EXPECT_EQ(store().KeysWithPrefix(PlayerMgr::kBadRecordPrefix).size(), 1u);
}

// Copies made by older builds lay outside the archive range: they move under it at load, in the
// flush that writes the record, and count toward the limit from then on.
TEST_F(PlayerSaveTest, CopiesOfOlderBuildsMoveUnderTheArchiveAndCountTowardTheLimit) {
    // The old key is today's key without the leading archive prefix. Moving a copy only puts that
    // prefix in front, and the rest of the key stays as it was.
    const std::string oldPrefix(PlayerMgr::kBadRecordPrefix.substr(engine::kArchiveKeyPrefix.size()));
    const std::string first = "638000000000000000-00000000000000aa";
    const std::string second = "638000000010000000-00000000000000bb";
    store().SetString(oldPrefix + first, "old copy one");
    store().SetValue(oldPrefix + second, int32_t{7});
    // These keys begin with a higher number than the two old ones, so they sort after them. 2
    // moved + 3 here = 5, which is exactly the limit.
    for (int i = 1; i <= 3; ++i)  // newer copies already in the archive
        store().SetString(std::string(PlayerMgr::kBadRecordPrefix) + "6390000000" + std::to_string(i) +
                              "0000000-00000000000000c" + std::to_string(i),
                          "archived " + std::to_string(i));
    const int writes = Writes();
    player().InitOrLoadData();

    // The move can be seen in the store right after the load, though no flush has happened yet.
    EXPECT_TRUE(store().KeysWithPrefix(oldPrefix).empty()) << "an old copy is still read at start";
    EXPECT_EQ(store().GetString(std::string(PlayerMgr::kBadRecordPrefix) + first), "old copy one");
    EXPECT_EQ(store().GetValue(std::string(PlayerMgr::kBadRecordPrefix) + second),
              engine::StoreValue(int32_t{7}))
        << "the value moves as it was, type and all";
    EXPECT_EQ(Writes(), writes) << "the move waits for the next write";
    player().SaveDataNow();
    EXPECT_EQ(Writes(), writes + 1) << "the move goes with the record, in one flush";

    // Five copies now: one more bad record pushes out the oldest of the moved ones.
    PlayerMgr::DestroyInstance();
    // A sixth copy pushes out the first in key order, "old copy one", so the integer 7 becomes the
    // oldest left.
    store().SetString(PlayerMgr::kStoreKey, "not a record");
    player().InitOrLoadData();
    ExpectError("unreadable");
    const auto kept = store().KeysWithPrefix(PlayerMgr::kBadRecordPrefix);
    ASSERT_EQ(kept.size(), PlayerMgr::kMaxKeptRecords);
    EXPECT_EQ(store().GetValue(kept.front()), engine::StoreValue(int32_t{7})) << "the oldest copy went first";
    EXPECT_EQ(store().GetString(kept.back()), "not a record");
}

// A store that cannot write says so once; the saves of a long run do not repeat an error line.
TEST_F(PlayerSaveTest, ABrokenStoreIsOneErrorLineHoweverOftenTheGameSaves) {
    TempFolder folder;
    engine::PlatformSettings settings;
    settings.dataFolder = folder.Path();
    // Switches to a store in a file on disk before the manager loads, because the lock taken below
    // needs a database file that a second connection can open.
    engine::Platform::Get().Configure(std::move(settings));
    player().InitOrLoadData();
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open((folder.Path() / engine::StorePaths::kFileName).c_str(), &other), SQLITE_OK);
    // IMMEDIATE takes SQLite's write lock right away, where a plain BEGIN would wait for the first
    // write. Until the rollback, each flush of the game's own connection fails.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);

    ExpectError("flush failed");
    // Each round changes the record and tries to write it, so four flushes fail and the gold ends
    // at 2000 + 4 = 2004.
    for (int i = 0; i < 4; ++i) {
        player().AddGold(1);
        player().SaveDataNow();
    }
    int errors = 0;
    for (const engine::log::Line& line : engine::log::Captured())
        errors += line.level == Level::Error;
    EXPECT_EQ(errors, 1);

    // Gives the write lock back, so the next flush can succeed.
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    // No gold is added before this save, so the 2004 found below consists of the changes made
    // while the store was locked.
    player().SaveDataNow();
    EXPECT_TRUE(engine::log::Contains(Level::Info, "PlayerData saved: "));
    EXPECT_EQ(
        PlayerDataJson::Read(engine::Platform::Get().store().GetString(PlayerMgr::kStoreKey)).data->gold,
        2004)
        << "the saves held back are written by the first flush that works";
}

// A record grown past what a save may hold keeps the stored one, and says so once, not every 5 s.
TEST_F(PlayerSaveTest, ARecordTooLargeToSaveIsOneErrorLinePerRun) {
    // Puts a good record into the store first; the case needs one to show that the failed saves
    // leave it in place.
    player().InitOrLoadData();
    player().SaveDataNow();
    const std::string before = Stored();
    auto& hospitals = player().GetData().HospitalAllData.emplace();
    // Each default hospital is written out with all its members, so this many of them pass
    // 16777216 bytes, which is 16 x 1024 x 1024.
    for (int32_t id = 1; id <= static_cast<int32_t>(PlayerDataJson::kMaxEntries); ++id)
        hospitals.Add(id, HospitalData{});
    ExpectError("over the 16777216 bytes a save may hold");
    for (int i = 0; i < 3; ++i)
        player().SaveDataNow();
    int errors = 0;
    for (const engine::log::Line& line : engine::log::Captured())
        errors += line.level == Level::Error;
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(Stored(), before) << "the stored record was replaced";
}

TEST_F(PlayerSaveTest, CountersThatOnlyGrowStopAtTheirLimit) {
    constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
    player().InitOrLoadData();
    // The first of the three ticks reaches the maximum and the other two must leave it there.
    // Adding past it would be undefined behaviour in C++.
    player().GetData().GameRunTime = kMax - 1;
    StepSeconds(3.05);
    EXPECT_EQ(player().GameRunTime(), kMax) << "play time stops instead of turning negative";
    // The key joins the two numbers passed to AddTrophyCount, 100 and -1. Adding 10 when only 2
    // are left before the maximum has to stop at it, not wrap.
    player().GetTrophyItem("100_-1").count = kMax - 2;
    TrophyMgr::GetInstance().AddTrophyCount(100, -1, 10);
    EXPECT_EQ(player().GetTrophyItem("100_-1").count, kMax);
}

TEST_F(PlayerSaveTest, TheRecordGoesToTheStoreThePlatformHoldsNow) {
    player().InitOrLoadData();
    player().SaveDataNow();
    ASSERT_FALSE(Stored().empty());

    // Start-up configures the platform after the manager may exist: a store kept from before
    // would miss the player's saves.
    auto replacement = std::make_unique<engine::MemoryStore>();
    // Taken before the move below, which leaves the pointer empty. The store itself lives on, now
    // owned by the platform.
    engine::MemoryStore& now = *replacement;
    engine::Platform::Get().UseStore(std::move(replacement));
    // The manager is not loaded again. The 2005 in the new store is the record it held in memory,
    // 2000 + 5.
    player().AddGold(5);
    player().SaveDataNow();
    EXPECT_EQ(PlayerDataJson::Read(now.GetString(PlayerMgr::kStoreKey)).data->gold, 2005);
}

TEST_F(PlayerSaveTest, InvalidStoredValuesFallBackWithoutACrash) {
    store().SetString(PlayerMgr::kStoreKey,
                      R"({"playerLv":-3,"happy":99999,"guide":77,"CurrentHospitalID":42,)"
                      R"("HospitalAllData":{"1":{"Star":9}},"EventRevenuesInfo":{"AutoClickTime":-5}})");
    player().InitOrLoadData();
    // Most of these fall back to a default and not to the nearest limit: happy 99999 becomes 5000,
    // not 10000, and 9 stars become 0, not 3. The level is the one to watch: -3 becomes 1, the
    // lowest, just as one above the table becomes the highest.
    EXPECT_EQ(player().GetLevel(), 1);
    EXPECT_EQ(player().GetData().happy, 5000);
    EXPECT_EQ(player().GetData().guide, GuideType::None);
    EXPECT_EQ(player().CurrentHospitalID(), 1);
    EXPECT_EQ(player().GetCurrnetStar(), 0);
    EXPECT_EQ(player().GetAutoClickLeftTime(), 0);
    EXPECT_TRUE(engine::log::Contains(Level::Warning, "CurrentHospitalID = 42"));
}

// Each trophy starts from the counter of the same happening; trophies without rows and empty
// counters keep no record; the hidden kinds come from the saved book, a kind found in both sexes once.
TEST_F(PlayerSaveTest, MissingTrophyMapIsSeededFromHistory) {
    // The table has one hidden configuration per clinic; the other sex of the first one is added.
    const auto hidden = Config::PatientConfig::getInstace().getCell("100034");
    ASSERT_TRUE(hidden && hidden->hide() == 1);
    // 3 - sexType turns 1 into 2 and 2 into 1, so the new row is the same kind of patient in the
    // other sex.
    Config::PatientConfig::getInstace().AllData.Set(
        "100900", std::make_shared<const Config::PatientCell>(
                      hidden->type(), 0, "Npc_27", "", "", 3 - hidden->sexType(), "", 1.8f, 1, 0.03f, 0.2f));
    const std::vector<int32_t> pair{100034, 100900};
    ASSERT_EQ(RoleMgr::GetInstance().GetOppositeSexTypeHidePatient(100034), 100900);
    const int32_t otherHidden = 100035;
    // The book lists three ids, but the first two are one kind in both sexes, so the trophy for
    // hidden kinds must start at 2, not 3. The null trophy map is what sets off the seeding, and
    // the counter of 0 must leave no trophy behind.
    store().SetString(
        PlayerMgr::kStoreKey,
        R"({"trophy":null,"achieve":{"allAchieve":{"CurePatient":12,"Slot":3,"UpgradeFurniture":4,)"
        R"("BuyFurniture":9,"EmployNurse":2,"EmployStaff":6,"PromotePatient":5,"WatchAd":7,"SignIn":0},)"
        R"("departCure":{"Poor":7,"Lounge":3}},)"
        R"("IllustrateData":{"IllustrateHashSet":[)" +
            std::to_string(pair[0]) + "," + std::to_string(pair[1]) + "," + std::to_string(otherHidden) +
            R"(]},)"
            R"("HospitalAllData":{"1":{"DepartmentDataDic":{"Poor":{"UnLock":true}}}}})");
    DepartmentDataMgr::GetInstance().InitDepartmentData();  // the departments of the hospital
    auto& trophies = player().GetTrophyData();
    // Answers -1 for a trophy without a record, so that case stays distinct from a record that
    // holds 0.
    const auto count = [&](const char* key) {
        const TrophyData* record = trophies.Find(key);
        return record ? record->count : -1;
    };
    // "100_-1" takes the total of cured patients, 12, while "100_1" takes the 7 of a single
    // department. The part after the underscore picks the department, and -1 stands for all of
    // them.
    EXPECT_EQ(count("100_-1"), 12);
    EXPECT_EQ(count("100_1"), 7);
    EXPECT_EQ(count("112_-1"), 3);
    EXPECT_EQ(count("118_-1"), 4) << "upgrades seed the upgrade trophy";
    EXPECT_EQ(count("117_-1"), 9) << "purchases seed the purchase trophy";
    EXPECT_EQ(count("106_-1"), 2);
    EXPECT_EQ(count("115_-1"), 7);
    EXPECT_EQ(count("113_-1"), 2) << "two hidden kinds in the book";
    for (const char* none : {"107_-1", "102_-1", "122_-1", "100_52", "101_-1", "104_-1", "100_2"})
        EXPECT_EQ(count(none), -1) << none << ": no rows or nothing to count";
    // Covers the whole map, so a record of 0 under a key not named above fails as well.
    for (const auto& [key, record] : trophies)
        EXPECT_GT(record.count, 0) << key;
}

TEST_F(PlayerSaveTest, HospitalRecordIsCreatedOnFirstAccess) {
    player().InitOrLoadData();
    // Asking whether a hospital has data must not create it, which is why the map is checked for
    // being absent right after the question.
    EXPECT_FALSE(player().IsHaveHospitalData(1));
    EXPECT_FALSE(player().GetData().HospitalAllData.has_value());
    // The accessor creates the record of the current hospital, 1, and no other, as the check for
    // hospital 2 shows.
    player().HospitalAllData().Star = 2;
    EXPECT_TRUE(player().IsHaveHospitalData(1));
    EXPECT_FALSE(player().IsHaveHospitalData(2));
    EXPECT_EQ(player().GetCurrnetStar(), 2);
    // Nothing set this record before: it comes into being with level 1 and the present time as its
    // start. The exact match holds because the test clock stands still between the two lines.
    EXPECT_EQ(player().TimeTuresure().Level, 1);
    EXPECT_EQ(player().TimeTuresure().LastStartTime, engine::DateTime::Now().Ticks());
}

}  // namespace
