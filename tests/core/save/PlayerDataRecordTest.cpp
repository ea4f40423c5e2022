/*
 * Puts damaged and oversized JSON texts through PlayerDataRecord::Load and checks the data, text
 * and error that come back. The first test loads a text, then loads the text that load returned,
 * which shows that reading, checking and writing settle after one round. The second builds a
 * record that is short as input but too long once written, and expects an error instead of data.
 */
#include "core/PlayerDataRecord.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/CoreFixture.h"
#include "core/PlayerDataJson.h"

namespace {

class PlayerDataRecordTest : public CoreTest {};

// A text loaded (read and checked) writes a text that loads with nothing to report and writes
// identically, however odd the first one was.
TEST_F(PlayerDataRecordTest, ALoadedRecordWritesATextThatLoadsUnchanged) {
    const std::vector<std::string> odd = {
        R"({"gold":1e2,"diamond":5.0,"honor":-0.0})",
        R"({"gold":1,"gold":-7,"playerLv":100000})",
        R"({"setting":{"musicVol":1e300,"soundVol":-1e-50}})",
        R"({"randMission":{"param":18446744073709551615}})",
        R"({"randMission":{"param":1e308,"type":99,"state":-4}})",
        R"({"playerName":"\u0000\ud83d\ude00 \u00e9\t\u007f","playerId":null})",
        R"({"playerLv":"x","trophy":{"a":{},"b":{"count":-1}},"guideDict":{"5":true,"Nope":false}})",
        R"({"HospitalAllData":{"1":{},"x":{},"-2":{"Star":9,"DepartmentDataDic":{"Poor":{}}}}})",
        R"({"IllustrateData":{"IllustrateHashSet":[1,1,-3,2.5]},"TimeTuresureData":{}})",
        R"({"mission":{"dailyMission":[{"id":"nope"},{},{"id":"101","state":77}]},"CurrentHospitalID":999})",
        R"({"lastOffLineTime":-1,"EventRevenuesInfo":{"AutoClickTime":9223372036854775807}})",
        R"({"achieve":{"allAchieve":{"CostDiamond":5,"Slot":-1},"departCure":{"Frog":2147483648}}})",
    };
    const auto limits = PlayerDataValidator::Limits::FromTables();
    for (const std::string& text : odd) {
        SCOPED_TRACE(text);
        const auto first = PlayerDataRecord::Load(text, limits);
        // An assertion, since the next line dereferences the data; a failure here ends the test
        // and leaves the later texts untried.
        ASSERT_TRUE(first.data) << first.error;
        EXPECT_EQ(first.text, PlayerDataJson::Write(*first.data));
        const auto second = PlayerDataRecord::Load(first.text, limits);
        ASSERT_TRUE(second.data) << second.error;
        EXPECT_FALSE(second.Changed()) << "warnings " << second.warnings << ", fixes " << second.fixes;
        EXPECT_EQ(second.text, first.text);
    }
}

TEST_F(PlayerDataRecordTest, ARecordTooLargeToSaveIsNoRecord) {
    // Every entry within the caps, but each one written out in full makes the text too long.
    std::string text = R"({"HospitalAllData":{)";
    // Counting keys from 1 keeps them distinct, so exactly kMaxEntries hospitals are stored:
    // "1":{} first, then ,"2":{} and so on. Doubled braces are how fmt prints a literal brace.
    for (size_t i = 1; i <= PlayerDataJson::kMaxEntries; ++i)
        text += fmt::format(R"({}"{}":{{}})", i > 1 ? "," : "", i);
    text += "}}";
    // Keeps the input itself below the byte cap, so that its own length cannot be the cause of the
    // refusal below.
    ASSERT_LT(text.size(), PlayerDataJson::kMaxTextBytes);
    const auto loaded = PlayerDataRecord::Load(text, PlayerDataValidator::Limits::FromTables());
    EXPECT_FALSE(loaded.data);
    EXPECT_NE(loaded.error.find("over the size a save may hold"), std::string::npos);
    ExpectError("not written");
}

}  // namespace
