// Analytics: the wrapper's start-up, the common properties of every event, and the events and user
// properties the game sends.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/PlayerMgr.h"
#include "engine/base/Format.h"
#include "engine/base/Math.h"
#include "engine/platform/SdkProperties.h"
#include "engine/scene/Time.h"
#include "localisation/LanguageId.h"
#include "services/ServicesFixture.h"
#include "services/ThirdPartTA.h"
#include "services/ThirdPartTAEventTool.h"

namespace {

using Json = nlohmann::ordered_json;

// Calls the analytics tool as the game does and compares what reaches the recording SDK: the
// event's name, its keys in order, the type of each value and its text. The tool is a singleton
// that starts the analytics on first use, so the fixture sets the device id and the player's data
// before a test touches it. Those player values come back in the expectations, both as common
// properties and as event or user properties. Steps in game time give the run time and the guide
// durations something to measure.
class ThirdPartTAEventToolTest : public ServicesTest {
  protected:
    // The device id must be known before the first call of tool(), which logs in with it. The
    // tests count on these numbers: gold 1234 is sent as the text "1234", 4 sign-in days as
    // signin_days, and 77 as gameRunTime.
    ThirdPartTAEventToolTest() {
        analytics().SetDeviceId("device-7");
        PlayerData& data = PlayerMgr::GetInstance().GetData();
        data.curLanguage = static_cast<int32_t>(LanguageId::English);
        data.gold = 1234;
        data.GameRunTime = 77;
        data.signInDays = 4;
    }
    static ThirdPartTAEventTool& tool() { return ThirdPartTAEventTool::GetInstance(); }
    // The properties of the latest event of that name, or a null Json if none was sent.
    static Json Event(const std::string& name) {
        const engine::AnalyticsRecord* record = analytics().LastEvent(name);
        return record ? engine::ToJson(record->properties) : Json();
    }
};

TEST_F(ThirdPartTAEventToolTest, FirstUseIdentifiesThePlayerAndSwitchesTrackingOn) {
    tool();
    EXPECT_EQ(analytics().AccountId(), "device-7");
    EXPECT_EQ(ThirdPartTA::Instance().GetDeviceId(), "device-7");
    EXPECT_TRUE(analytics().TrackingEnabled());
    ASSERT_FALSE(analytics().Records().empty());
    EXPECT_EQ(analytics().Records()[0].call, engine::AnalyticsCall::Login);
}

TEST_F(ThirdPartTAEventToolTest, EveryEventCarriesTheCommonPropertiesUnlessTheCallerSetThem) {
    // Moves game time off its start, so that the run time compared below is not simply zero.
    StepSeconds(2);
    tool().StartLoading();
    const Json loading = Event("start_loading");
    EXPECT_EQ(loading["language"], "English");
    EXPECT_EQ(loading["PlayerMoney"], "1234");
    EXPECT_EQ(loading["RunTime"], engine::FormatNumber(static_cast<float>(engine::Time::GameTime())));
    EXPECT_EQ(loading.size(), 3u);

    // The caller's own values win and keep their type: PlayerMoney stays the number 5, where the
    // tool itself would send text. The one common key not given, RunTime, is still filled in.
    engine::SdkProperties own{{"language", engine::Value("Klingon")}, {"PlayerMoney", engine::Value(5)}};
    tool().Track(TAEventType::signIn, own);
    const Json signIn = Event("signIn");
    EXPECT_EQ(signIn["language"], "Klingon");
    EXPECT_EQ(signIn["PlayerMoney"], 5);
    EXPECT_TRUE(signIn.contains("RunTime"));
}

// KindName uses these values as indexes into its list of names, so both must keep the same order.
enum class Kind { Text, Int, Float, Double, Bool };

// One expected property. Holding the value as text lets a single table describe numbers, booleans
// and strings, with the kind checked separately.
struct Property {
    std::string key;
    Kind kind;
    std::string value;  // as the value's own text
};

// Text is the fallback, so a value of a type not tested for here would also be reported as text.
Kind KindOf(const engine::Value& v) {
    if (v.IsInt()) return Kind::Int;
    if (v.IsFloat()) return Kind::Float;
    if (v.IsDouble()) return Kind::Double;
    if (v.IsBool()) return Kind::Bool;
    return Kind::Text;
}

const char* KindName(Kind kind) {
    static const char* const names[] = {"text", "int", "float", "double", "bool"};
    return names[static_cast<int>(kind)];
}

// Floating-point values go through the number formatter, so that 0.99f reads "0.99"; the others
// use their own text, which for a boolean is "True" or "False".
std::string TextOf(const engine::Value& v) {
    if (v.IsFloat()) return engine::FormatNumber(v.AsFloat());
    if (v.IsDouble()) return engine::FormatNumber(v.AsDouble());
    return v.ToString();
}

TEST_F(ThirdPartTAEventToolTest, EveryEventCarriesItsPropertiesInOrderAndInTheirTypes) {
    using enum Kind;
    const auto poor = DepartmentType::Poor;
    struct Case {
        std::function<void()> send;
        std::string event;
        std::vector<Property> properties;  // its own, before the common ones
    };
    // The kinds differ on purpose of the comparison: a diamond amount of 50 is expected as the
    // text "50", while sign-in days and a trophy's level stay integers. The finished guide is not
    // the one started just before it, so no start is known for it and its duration is 0. Keys and
    // names are compared letter by letter as spelt here.
    const Case cases[] = {
        {[] { tool().StartLoading(); }, "start_loading", {}},
        {[] { tool().GetDiamondEvent(DiamondEventType::get_SignInReward, 50); },
         "get_diamond",
         {{"get_diamond_name", Text, "get_SignInReward"}, {"get_diamond_mount", Text, "50"}}},
        {[] { tool().DiamondEvent(DiamondEventType::buy_Wheel, 5); },
         "diamond",
         {{"diamond_name", Text, "buy_Wheel"}, {"diamond_mount", Text, "5"}}},
        {[] { tool().SignInEvent(); }, "signIn", {{"signin_days", Int, "4"}}},
        {[] { tool().OfflineRewardEvent(); }, "offlineReward", {}},
        {[] { tool().OnlineRewardEvent(); }, "onlineReward", {}},
        {[] { tool().UnlockDepartEvent("Poor"); }, "unlock_depart", {{"department", Text, "Poor"}}},
        {[] { tool().UpgradeDepartEvent("Poor", "12"); },
         "upgrade_depart",
         {{"department", Text, "Poor"}, {"furnitrue_id", Text, "12"}}},
        {[&] { tool().UnlockFurnitureEvent(poor, 3); },
         "unlock_furniture",
         {{"department", Text, "Poor"}, {"furnitureType", Text, "3"}}},
        {[&] { tool().UpgradeFurnitureEvent(poor, 3, 4); },
         "upgrade_furniture",
         {{"department", Text, "Poor"}, {"furnitureType", Text, "3"}, {"level", Text, "4"}}},
        {[&] { tool().RecruitStaffEvent(poor, "1001"); },
         "recruit_staff",
         {{"staffId", Text, "1001"}, {"department", Text, "Poor"}}},
        {[&] { tool().UpgradeStaffEvent(poor, "1001", 2); },
         "upgrade_staff",
         {{"staffId", Text, "1001"}, {"department", Text, "Poor"}, {"level", Text, "2"}}},
        {[] { tool().PayInitEvent("o-1", 0.99f, true, "gems_1"); },
         "order_init",
         {{"order_id", Text, "o-1"},
          {"pay_amount", Float, "0.99"},
          {"is_first_pay", Bool, "True"},
          {"item_id", Text, "gems_1"}}},
        {[] { tool().PayFinishEvent("o-1", 0.99f, false, "gems_1"); },
         "order_finish",
         {{"order_id", Text, "o-1"},
          {"pay_amount", Float, "0.99"},
          {"is_first_pay", Bool, "False"},
          {"item_id", Text, "gems_1"}}},
        {[] { tool().GuideStartEvent("CleanTrash_03"); },
         "start_guide",
         {{"guideid", Text, "CleanTrash_03"}}},
        {[] { tool().GuideFinishEvent("WelcomeNew_01"); },
         "finish_guide",
         {{"guideid", Text, "WelcomeNew_01"}, {"guide_duration", Double, "0"}}},
        {[] { tool().StartVideoEvent(VideoEventType::freewheel_video); },
         "start_video",
         {{"video_name", Text, "freewheel_video"}}},
        {[] { tool().EndVideoEvent(VideoEventType::Unkonwn); },
         "end_video",
         {{"video_name", Text, "Unkonwn"}}},
        {[] { tool().BounceVideo(VideoEventType::AddMoney_video); },
         "bounce_video",
         {{"bounce_video_name", Text, "AddMoney_video"}}},
        {[] { tool().MissionEvent(TAEventType::mission_today, MissionEventType::taskID, "2001"); },
         "mission_today",
         {{"taskID", Text, "2001"}}},
        {[] { tool().MissionEvent(TAEventType::mission_week, MissionEventType::taskID, "3001"); },
         "mission_week",
         {{"taskID", Text, "3001"}}},
        {[] { tool().MissionEvent(TAEventType::mission_tresure_today, MissionEventType::boxID, "1"); },
         "mission_tresure_today",
         {{"boxID", Text, "1"}}},
        {[] { tool().MissionEvent(TAEventType::mission_tresure_week, MissionEventType::boxID, "2"); },
         "mission_tresure_week",
         {{"boxID", Text, "2"}}},
        {[] { tool().RandMissionRewardEvent(RandMissionType::CleanTrash, 300, 5); },
         "randMission_reward",
         {{"missionType", Text, "CleanTrash"}, {"money", Text, "300"}, {"diamond", Text, "5"}}},
        {[] { tool().TrophyEvent(TAEventType::trophy_unlock, "CurePatient", 3); },
         "trophy_unlock",
         {{"trophy", Text, "CurePatient"}, {"level", Int, "3"}}},
        {[] { tool().TrophyEvent(TAEventType::trophy_reward, "CurePatient", 2); },
         "trophy_reward",
         {{"trophy", Text, "CurePatient"}, {"level", Int, "2"}}},
        {[] { tool().LevelUpEvent(7); }, "levelup", {{"level", Int, "7"}}},
    };
    for (const Case& c : cases) {
        const size_t before = analytics().EventCount(c.event);
        c.send();
        // Stops the test if the event did not arrive, as the next line reads through the pointer
        // to it. Counting from before the call also catches an event sent twice.
        ASSERT_EQ(analytics().EventCount(c.event), before + 1) << c.event << " is sent once";
        const engine::SdkProperties& sent = analytics().LastEvent(c.event)->properties;
        std::vector<std::string> keys;
        for (const auto& [key, value] : sent)
            keys.push_back(key);
        std::vector<std::string> expected;
        for (const Property& p : c.properties)
            expected.push_back(p.key);
        // The common properties follow the event's own, so unlock_depart must give department,
        // language, PlayerMoney, RunTime.
        for (const char* common : {"language", "PlayerMoney", "RunTime"})
            expected.push_back(common);
        EXPECT_EQ(keys, expected) << c.event;
        for (const Property& p : c.properties) {
            const engine::Value* value = sent.Find(p.key);
            // A missing key has already failed the comparison of the keys; going on would read
            // through a null pointer.
            if (!value) continue;
            // Names make a failure readable, and the std::string makes this a comparison of text
            // and not of two pointers.
            EXPECT_EQ(KindName(KindOf(*value)), std::string(KindName(p.kind))) << c.event << "." << p.key;
            EXPECT_EQ(TextOf(*value), p.value) << c.event << "." << p.key;
        }
    }
}

// Starts are kept by guide id. Starting CleanTrash_04 in between must not disturb the time of
// CleanTrash_03, and finishing a guide does not remove its start, so a second finish measures from
// the same moment.
TEST_F(ThirdPartTAEventToolTest, GuideDurationIsGameSecondsSinceTheIdsStartToTwoDecimalsHalvesToEven) {
    auto duration = [] {
        return analytics().LastEvent("finish_guide")->properties.Find("guide_duration")->AsDouble();
    };
    tool().GuideFinishEvent("CleanTrash_03");
    EXPECT_EQ(duration(), 0.0) << "no start recorded";

    tool().GuideStartEvent("CleanTrash_03");
    StepSeconds(1.5);
    tool().GuideStartEvent("CleanTrash_04");
    tool().GuideFinishEvent("CleanTrash_03");
    // Repeats the tool's arithmetic, a subtraction in float widened to double before rounding, so
    // that the two can be compared exactly. The check after it holds the result to the 1.5 s
    // really stepped.
    EXPECT_EQ(duration(),
              engine::math::RoundBankers(static_cast<double>(static_cast<float>(engine::Time::GameTime()) -
                                                             *tool().GuideStartTime.Find("CleanTrash_03")),
                                         2));
    EXPECT_NEAR(duration(), 1.5, 0.02);
    tool().GuideFinishEvent("CleanTrash_03");
    EXPECT_NEAR(duration(), 1.5, 0.02) << "the start stays recorded";

    tool().GuideStartEvent("CleanTrash_03");  // a new start replaces the old one
    tool().GuideFinishEvent("CleanTrash_03");
    EXPECT_EQ(duration(), 0.0);

    // Exact halves of a hundredth go to the even digit.
    const float now = static_cast<float>(engine::Time::GameTime());
    // Both times are exact in binary, so they are true halves: 12.5 hundredths go down to 12 and
    // 37.5 go up to 38. Rounding halves upwards would give 0.13 for the first.
    for (const auto& [elapsed, rounded] : {std::pair{0.125f, 0.12}, std::pair{0.375f, 0.38}}) {
        tool().GuideStartTime.Set("CleanTrash_10", now - elapsed);
        // Checks the ground the case stands on: if the float subtraction lost a bit, the time
        // would no longer be a half.
        ASSERT_EQ(now - (now - elapsed), elapsed) << "the elapsed time is exact";
        tool().GuideFinishEvent("CleanTrash_10");
        EXPECT_EQ(duration(), rounded) << elapsed;
    }
}

// The user property is a running total: 100 set, 50 gained and 5 used leave 145. Gains and uses
// are both sent as additions, a use with a negative amount.
TEST_F(ThirdPartTAEventToolTest, DiamondsGainedAndUsedAndPaymentsAddToTheUserProperties) {
    tool().SetUserData(UserDataType::diamond, engine::Value(100));
    // Finds the latest addition by walking back from the end; the index is tested before it is
    // lowered, so the loop ends at 0 without wrapping round. The result is a copy, so a pointer
    // from Find is good only within the expression that called this.
    auto lastAdd = [] {
        const auto& records = analytics().Records();
        for (size_t i = records.size(); i-- > 0;)
            if (records[i].call == engine::AnalyticsCall::UserAdd) return records[i].properties;
        return engine::SdkProperties();
    };
    tool().GetDiamondEvent(DiamondEventType::get_SlotGetReward, 50);
    ASSERT_TRUE(lastAdd().Find("diamond") && lastAdd().Find("diamond")->IsFloat());
    EXPECT_EQ(lastAdd().Find("diamond")->AsFloat(), 50.0f);
    tool().DiamondEvent(DiamondEventType::buy_Wheel, 5);
    EXPECT_EQ(lastAdd().Find("diamond")->AsFloat(), -5.0f);
    EXPECT_EQ(analytics().UserProperties().Find("diamond")->AsDouble(), 145.0);

    tool().PayInitEvent("o-1", 4.99f, true, "gems_1");
    EXPECT_EQ(analytics().UserProperties().Find("pay"), nullptr) << "an order begun pays nothing";
    tool().PayFinishEvent("o-1", 4.99f, true, "gems_1");
    EXPECT_EQ(lastAdd().Find("pay")->AsFloat(), 4.99f);
    EXPECT_EQ(tool().GetDeviceId(), "device-7");
}

TEST_F(ThirdPartTAEventToolTest, RegisterAndUserDataSetUserProperties) {
    tool().RegisterEvent();
    const Json users = engine::ToJson(analytics().UserProperties());
    ASSERT_TRUE(users.contains("register"));
    const std::string when = users["register"];
    EXPECT_EQ(when.size(), 19u) << when;  // yyyy-MM-dd HH:mm:ss
    // The event and the user property must carry the same moment.
    EXPECT_EQ(Event("register")["register"], when);

    // Setting one user value sends the player's run time along with it, here the fixture's 77.
    tool().SetUserData(UserDataType::unlockDepartCount, engine::Value(3));
    const Json after = engine::ToJson(analytics().UserProperties());
    EXPECT_EQ(after["unlockDepartCount"], 3);
    EXPECT_EQ(after["gameRunTime"], 77);
}

}  // namespace
