/*
 * Tests how configuration tables get from bytes into the record managers, at three levels: a
 * manager reading one table, ConfigManager reading one file with three tables, and
 * AssetbundleLoadMgr or GameLoadCtrl reading bundles by name. Small builders produce the table
 * bytes, WithLength puts a length in front, and the fixture writes the result to a temporary
 * folder. The managers, the data folder and the captured log are shared by the whole process, so
 * the fixture resets them around each test.
 */
#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "data/AssetBundleInfoCfgMgr.h"
#include "data/AssetbundleLoadMgr.h"
#include "data/ConfigManager.h"
#include "data/GameLoadCtrl.h"
#include "data/NurseCfgMgr.h"
#include "data/PublicityCfgMgr.h"
#include "data/codec/CodecTestBytes.h"
#include "engine/base/Log.h"

using codec_test::Hex;
using engine::log::Level;

namespace {

using Bytes = std::vector<uint8_t>;

// Writes an int32 byte count followed by the raw bytes. The fixed-size PackWrite overload adds no
// count of its own, which is why the count is written first.
void LongString(DynamicPacket& p, const std::string& s) {
    p.PackWrite(static_cast<int32_t>(s.size()));
    p.PackWrite(std::span<const uint8_t>(reinterpret_cast<const uint8_t*>(s.data()), s.size()),
                static_cast<int32_t>(s.size()));
}

// Layout is an int32 row count, then id and name for each row. Rows are written in the order given
// and repeated ids are kept, which the tests use to check replacement and load order.
Bytes IndexTable(const std::vector<std::pair<int32_t, std::string>>& rows) {
    DynamicPacket p;
    p.PackWrite(static_cast<int32_t>(rows.size()));
    for (const auto& [id, name] : rows) {
        p.PackWrite(id);
        LongString(p, name);
    }
    return p.ToArray();
}

Bytes NurseTable(const std::vector<int32_t>& levels) {
    DynamicPacket p;
    p.PackWrite(static_cast<int32_t>(levels.size()));
    for (const int32_t level : levels)
        p.PackWrite(level);
    return p.ToArray();
}

Bytes PublicityTable(const std::vector<std::pair<int32_t, float>>& rows) {
    DynamicPacket p;
    p.PackWrite(static_cast<int32_t>(rows.size()));
    for (const auto& [level, roleNum] : rows) {
        p.PackWrite(level);
        p.PackWrite(roleNum);
    }
    return p.ToArray();
}

// The length-prefixed payload of a bundle or of the configuration file.
Bytes WithLength(const Bytes& payload, int32_t length) {
    // The length is a separate argument so that a test can promise more bytes than it delivers;
    // the overload below passes the true size.
    DynamicPacket p;
    p.PackWrite(length);
    p.PackWrite(std::span<const uint8_t>(payload), static_cast<int32_t>(payload.size()));
    return p.ToArray();
}
Bytes WithLength(const Bytes& payload) {
    return WithLength(payload, static_cast<int32_t>(payload.size()));
}

Bytes Concat(std::initializer_list<Bytes> parts) {
    Bytes out;
    for (const Bytes& part : parts)
        out.insert(out.end(), part.begin(), part.end());
    return out;
}

// Returns the keys in the order the manager holds them, so tests can check position as well as
// presence.
std::vector<int32_t> IndexIds() {
    return AssetBundleInfoCfgMgr::Instance().Dict().Keys();
}

// Gives each test its own folder and empty managers, and puts the previous data folder back
// afterwards.
class ConfigBundleTest : public ::testing::Test {
  protected:
    // The folder name joins the process id and the test name, so tests running at the same time in
    // separate processes do not overwrite each other's files.
    ConfigBundleTest()
        : dir_(std::filesystem::temp_directory_path() /
               ("codec-bundles-" + std::to_string(getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
        std::filesystem::create_directories(dir_);
        ClearManagers();
        engine::log::ClearCaptured();
        // The old folder has to be read before it is replaced on the next line, since the
        // destructor restores it from here.
        folder_ = AssetbundleLoadMgr::GetInstance().DataFolder();
        AssetbundleLoadMgr::GetInstance().DataFolder(dir_.string());
    }
    ~ConfigBundleTest() override {
        AssetbundleLoadMgr::GetInstance().DataFolder(folder_);
        ClearManagers();
        std::filesystem::remove_all(dir_);
    }
    static void ClearManagers() {
        AssetBundleInfoCfgMgr::Instance().Clear();
        NurseCfgMgr::Instance().Clear();
        PublicityCfgMgr::Instance().Clear();
    }
    std::string Write(const std::string& file, const Bytes& bytes) {
        const auto path = dir_ / file;
        // The stream is a temporary, so it is flushed and closed at the end of this statement and
        // the file is complete before a loader opens it. Binary mode keeps the bytes unchanged.
        std::ofstream(path, std::ios::binary)
            .write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
        return path.string();
    }
    // Loads a bundle and returns what its callback said.
    static bool Load(const std::string& name) {
        // The locals are captured by reference, so the callback has to run before LoadGameConfig
        // returns. Counting the calls checks that it runs exactly once, on failure as well as on
        // success.
        int calls = 0;
        bool result = false;
        AssetbundleLoadMgr::GetInstance().LoadGameConfig(name, [&](bool ok) {
            ++calls;
            result = ok;
        });
        EXPECT_EQ(calls, 1) << name;
        return result;
    }

    std::filesystem::path dir_;
    std::string folder_;
};

// ---- record managers ----

TEST_F(ConfigBundleTest, ATableAddsItsRecordsByKey) {
    auto& index = AssetBundleInfoCfgMgr::Instance();
    // Id 3 appears twice: the later row replaces the value, giving "second", but the key stays in
    // front of 4.
    DynamicPacket first(IndexTable({{3, "first"}, {4, "Nurse"}, {3, "second"}}));
    index.Deserialize(first);
    EXPECT_EQ(IndexIds(), (std::vector<int32_t>{3, 4})) << "a repeated id keeps its first place";
    EXPECT_EQ(index.GetDataByid(3)->name(), "second");
    EXPECT_FALSE(index.GetDataByid(7).has_value());

    DynamicPacket more(IndexTable({{1, "Publicity"}}));
    index.Deserialize(more);
    EXPECT_EQ(index.GetCount(), 3) << "a second table adds to the first";

    // A count of zero and a count of -1 both add nothing and raise no error. In the second case
    // the bytes after the count are not taken as a row.
    for (const char* bytes : {"00 00 00 00", "FF FF FF FF 01 00 00 00 00 00 00 00"}) {
        DynamicPacket none(Hex(bytes));
        index.Deserialize(none);
        EXPECT_EQ(index.GetCount(), 3) << bytes;
    }

    DynamicPacket nurses(NurseTable({2, 7}));
    NurseCfgMgr::Instance().Deserialize(nurses);
    EXPECT_EQ(NurseCfgMgr::Instance().GetDataBylevel(7)->level(), 7);
    DynamicPacket publicity(PublicityTable({{1, 1.5f}}));
    PublicityCfgMgr::Instance().Deserialize(publicity);
    EXPECT_EQ(PublicityCfgMgr::Instance().GetDataBylevel(1)->roleNum(), 1.5f);
}

// Despite the name, the result is not the largest key: levels 9, 2, 5 give 5 because it was added
// last. An empty manager gives -1.
TEST_F(ConfigBundleTest, GetMaxIDIsTheKeyAddedLast) {
    const std::pair<std::vector<int32_t>, int32_t> cases[] = {{{5, 2, 9}, 9}, {{9, 2, 5}, 5}, {{}, -1}};
    for (const auto& [ids, expected] : cases) {
        NurseCfgMgr::Instance().Clear();
        DynamicPacket p(NurseTable(ids));
        NurseCfgMgr::Instance().Deserialize(p);
        EXPECT_EQ(NurseCfgMgr::Instance().GetMaxID(), expected) << ids.size() << " levels";
    }
}

TEST_F(ConfigBundleTest, AShortTableKeepsTheRecordsBeforeTheCut) {
    Bytes bytes = IndexTable({{1, "Nurse"}, {2, "Publicity"}});
    // Removes three of the nine bytes of "Publicity". The second row still announces nine, so
    // reading it throws, while row 1 was stored before that and stays.
    bytes.resize(bytes.size() - 3);
    DynamicPacket p(bytes);
    EXPECT_THROW(AssetBundleInfoCfgMgr::Instance().Deserialize(p), DynamicPacketError);
    EXPECT_EQ(IndexIds(), std::vector<int32_t>{1});
}

// ---- the single configuration file ----

TEST_F(ConfigBundleTest, LoadConfigReadsTheThreeTablesInOrder) {
    // The tables carry no names, so their order in the file is what assigns them: index, then
    // nurse, then publicity.
    const Bytes payload =
        Concat({IndexTable({{0, "Nurse"}}), NurseTable({1, 2, 3}), PublicityTable({{4, 0.25f}, {5, 2.0f}})});
    EXPECT_TRUE(ConfigManager::LoadConfig(Write("all.bytes", WithLength(payload))));
    EXPECT_EQ(AssetBundleInfoCfgMgr::Instance().GetCount(), 1);
    EXPECT_EQ(NurseCfgMgr::Instance().GetCount(), 3);
    EXPECT_EQ(PublicityCfgMgr::Instance().GetDataBylevel(4)->roleNum(), 0.25f);
}

TEST_F(ConfigBundleTest, LoadConfigRejectsDamagedFiles) {
    const Bytes index = IndexTable({{0, "Nurse"}});
    const Bytes nurses = NurseTable({1, 2, 3});
    struct Case {
        const char* name;
        Bytes file;  // empty: no file at all
        int32_t indexRows, nurseRows;
    };
    // The row counts show how far loading got before it failed. In the last case the index is
    // complete and the third nurse level has two of its four bytes, so one index row and two nurse
    // rows remain. A failed load is thus not rolled back.
    const Case cases[] = {
        {"missing file", {}, 0, 0},
        {"shorter than its length field", Hex("10 00 00"), 0, 0},
        {"negative length", Concat({Hex("FF FF FF FF"), index}), 0, 0},
        // the length promises all three tables, the file ends inside the nurse table
        {"cut short", WithLength(Concat({index, Bytes(nurses.begin(), nurses.end() - 2)}), 1000), 1, 2},
    };
    for (const Case& c : cases) {
        // Managers and log are emptied for each case; otherwise rows or errors from the previous
        // case could satisfy the checks.
        ClearManagers();
        engine::log::ClearCaptured();
        const std::string path = c.file.empty() ? (dir_ / "none.bytes").string() : Write("bad.bytes", c.file);
        EXPECT_FALSE(ConfigManager::LoadConfig(path)) << c.name;
        EXPECT_TRUE(engine::log::Contains(Level::Error, "LoadConfig")) << c.name;
        EXPECT_EQ(AssetBundleInfoCfgMgr::Instance().GetCount(), c.indexRows) << c.name;
        EXPECT_EQ(NurseCfgMgr::Instance().GetCount(), c.nurseRows) << c.name;
        EXPECT_EQ(PublicityCfgMgr::Instance().GetCount(), 0) << c.name;
    }
}

// ---- bundles by name ----

TEST_F(ConfigBundleTest, OnlyRegisteredBundleNamesLoad) {
    // A file that a path escape would reach, to show it is never read.
    Write("nurse.bytes", WithLength(NurseTable({1})));
    // The data folder becomes "sub", so "../Nurse" would lead to the file holding level 1, while
    // the proper file holds level 2. The level found at the end tells which one was read.
    std::filesystem::create_directories(dir_ / "sub");
    Write("sub/nurse.bytes", WithLength(NurseTable({2})));
    AssetbundleLoadMgr::GetInstance().DataFolder((dir_ / "sub").string());

    // The match is exact: lower case "nurse" and "Nurse " with a trailing space are refused,
    // although the file on disk is named nurse.bytes.
    for (const char* name :
         {"", "../Nurse", "sub/../Nurse", "..", "/Nurse", "a\\Nurse", "Doctor", "nurse", "Nurse "}) {
        engine::log::ClearCaptured();
        EXPECT_FALSE(Load(name)) << '"' << name << '"';
        EXPECT_TRUE(engine::log::Contains(Level::Error, "is not a configuration bundle"))
            << '"' << name << '"';
    }
    EXPECT_EQ(NurseCfgMgr::Instance().GetCount(), 0);

    DynamicPacket packet(NurseTable({1}));
    // Deserialize checks the name by itself too, so an unregistered name fails even when it is
    // handed a valid packet.
    EXPECT_FALSE(AssetbundleLoadMgr::Deserialize(packet, "Doctor"));
    EXPECT_TRUE(engine::log::Contains(Level::Error, "DoctorCfgMgr"));

    EXPECT_TRUE(Load("Nurse"));
    EXPECT_EQ(NurseCfgMgr::Instance().Dict().Keys(), std::vector<int32_t>{2});
    EXPECT_TRUE(engine::log::Contains(Level::Info, "LoadGameConfig  加载  Nurse"));
    EXPECT_TRUE(engine::log::Contains(Level::Info, "ReadDataFinish-------Nurse------"));
    EXPECT_TRUE(AssetbundleLoadMgr::GetInstance().GetDataLoadFinish());
}

TEST_F(ConfigBundleTest, ABadBundleReportsFailure) {
    EXPECT_FALSE(Load("Publicity")) << "no file";
    // The file name is the bundle name in lower case with the .bytes ending, and the error gives
    // the full path.
    EXPECT_TRUE(engine::log::Contains(Level::Error, "加载失败  " + (dir_ / "publicity.bytes").string()));

    // The payload is 12 bytes, a count plus one row of 8, but the length says 100. The load fails
    // before the table is read, so no row is stored.
    Write("publicity.bytes", WithLength(PublicityTable({{1, 1.0f}}), 100));
    EXPECT_FALSE(Load("Publicity")) << "payload shorter than its length";
    EXPECT_EQ(PublicityCfgMgr::Instance().GetCount(), 0);

    // Here the length is right and the table itself is one byte short. The first row is complete
    // and remains after the failure, unlike in the case above.
    Bytes cut = PublicityTable({{1, 1.0f}, {2, 2.0f}});
    cut.pop_back();
    Write("publicity.bytes", WithLength(cut));
    EXPECT_FALSE(Load("Publicity")) << "table shorter than its count";
    EXPECT_EQ(PublicityCfgMgr::Instance().GetCount(), 1);
}

// The index lists its rows out of order, with one name that is not registered and one listed
// twice. Loading must go by id, 0, 1, 2, 5, and carry on past the bad name.
TEST_F(ConfigBundleTest, GameLoadCtrlLoadsTheIndexedBundlesByAscendingId) {
    Write("assetbundleinfo.bytes",
          WithLength(IndexTable({{2, "Nurse"}, {0, "Publicity"}, {1, "../assetbundleinfo"}, {5, "Nurse"}})));
    Write("nurse.bytes", WithLength(NurseTable({3, 4})));
    Write("publicity.bytes", WithLength(PublicityTable({{1, 0.5f}})));

    GameLoadCtrl ctrl;
    ctrl.Start();
    EXPECT_TRUE(ctrl.Finsh());
    // Nurse is loaded twice, but its rows are keyed by level, so levels 3 and 4 are replaced and
    // the count stays at 2.
    EXPECT_EQ(NurseCfgMgr::Instance().GetCount(), 2);
    EXPECT_EQ(PublicityCfgMgr::Instance().GetCount(), 1);
    EXPECT_TRUE(engine::log::Contains(Level::Error, "\"../assetbundleinfo\" is not a configuration bundle"));

    // Rebuilds the load order from the log by taking the text after the last space of each load
    // line. The refused name is absent because it never reaches that log line.
    std::vector<std::string> loads;
    for (const auto& line : engine::log::Captured())
        if (line.text.starts_with("LoadGameConfig  加载  "))
            loads.push_back(line.text.substr(line.text.rfind(' ') + 1));
    EXPECT_EQ(loads, (std::vector<std::string>{"AssetBundleInfo", "Publicity", "Nurse", "Nurse"}));
}

// There is no index file, so the loader has no names to work through. It must still report that it
// is finished, and the nurse file that does exist stays unread.
TEST_F(ConfigBundleTest, GameLoadCtrlFinishesWhenTheIndexFails) {
    Write("nurse.bytes", WithLength(NurseTable({3})));
    GameLoadCtrl ctrl;
    ctrl.Start();
    EXPECT_TRUE(ctrl.Finsh());
    EXPECT_EQ(NurseCfgMgr::Instance().GetCount(), 0);
}

}  // namespace
