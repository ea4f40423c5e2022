// Analytics: the wrapper's start-up, the common properties of every event, and the events and user
// properties the game sends.

#include <gtest/gtest.h>

#include <string>

#include "core/PlayerMgr.h"
#include "engine/platform/SdkProperties.h"
#include "localisation/LanguageId.h"
#include "services/ServicesFixture.h"
#include "services/ThirdPartTA.h"
#include "services/ThirdPartTAEventTool.h"

namespace {

using Json = nlohmann::ordered_json;

class ThirdPartTAEventToolTest : public ServicesTest {
  protected:
    ThirdPartTAEventToolTest() {
        analytics().SetDeviceId("device-7");
        PlayerData& data = PlayerMgr::GetInstance().GetData();
        data.curLanguage = static_cast<int32_t>(LanguageId::English);
        data.gold = 1234;
        data.GameRunTime = 77;
    }
    static ThirdPartTAEventTool& tool() { return ThirdPartTAEventTool::GetInstance(); }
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
    StepSeconds(2);
    tool().StartLoading();
    const Json loading = Event("start_loading");
    EXPECT_EQ(loading["language"], "English");
    EXPECT_EQ(loading["PlayerMoney"], "1234");
    EXPECT_TRUE(loading["RunTime"].is_string());
    EXPECT_EQ(loading.size(), 3u);

    engine::SdkProperties own{{"language", engine::Value("Klingon")}, {"PlayerMoney", engine::Value(5)}};
    tool().Track(TAEventType::signIn, own);
    const Json signIn = Event("signIn");
    EXPECT_EQ(signIn["language"], "Klingon");
    EXPECT_EQ(signIn["PlayerMoney"], 5);
    EXPECT_TRUE(signIn.contains("RunTime"));
}

TEST_F(ThirdPartTAEventToolTest, EventsCarryTheirPropertiesInTheirTypes) {
    tool().LevelUpEvent(7);
    tool().UpgradeFurnitureEvent(static_cast<DepartmentType>(1), 3, 4);
    tool().RecruitStaffEvent(static_cast<DepartmentType>(1), "1001");
    tool().StartVideoEvent(VideoEventType::freewheel_video);
    tool().EndVideoEvent(VideoEventType::Unkonwn);
    const std::string department = engine::ToString(static_cast<DepartmentType>(1));

    EXPECT_EQ(Event("levelup")["level"], 7) << "an int";
    const Json upgrade = Event("upgrade_furniture");
    EXPECT_EQ(upgrade["department"], department);
    EXPECT_EQ(upgrade["furnitureType"], "3");
    EXPECT_EQ(upgrade["level"], "4") << "a text";
    EXPECT_EQ(Event("recruit_staff")["staffId"], "1001");
    EXPECT_EQ(Event("start_video")["video_name"], "freewheel_video");
    EXPECT_EQ(Event("end_video")["video_name"], "Unkonwn");
}

TEST_F(ThirdPartTAEventToolTest, RegisterAndUserDataSetUserProperties) {
    tool().RegisterEvent();
    const Json users = engine::ToJson(analytics().UserProperties());
    ASSERT_TRUE(users.contains("register"));
    const std::string when = users["register"];
    EXPECT_EQ(when.size(), 19u) << when;  // yyyy-MM-dd HH:mm:ss
    EXPECT_EQ(Event("register")["register"], when);

    tool().SetUserData(UserDataType::unlockDepartCount, engine::Value(3));
    const Json after = engine::ToJson(analytics().UserProperties());
    EXPECT_EQ(after["unlockDepartCount"], 3);
    EXPECT_EQ(after["gameRunTime"], 77);
}

}  // namespace
