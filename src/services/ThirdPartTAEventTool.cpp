/*
 * Turns game happenings into analytics events and user properties. An event method builds a
 * property set whose keys are enum names, then hands it to Track, which fills in the common
 * properties and sends it through ThirdPartTA. Diamond changes and finished payments also adjust a
 * running user property through UserDataAdd, which bypasses Track and so carries no common
 * properties. The one piece of state is the table of guide start times, written when a guide
 * starts and read when it finishes.
 */
#include "services/ThirdPartTAEventTool.h"

#include "core/PlayerMgr.h"
#include "engine/base/DateTime.h"
#include "engine/base/Format.h"
#include "engine/base/Math.h"
#include "engine/scene/Time.h"
#include "localisation/LanguageMgr.h"
#include "services/ThirdPartTA.h"

namespace {

constexpr const char* kDateTimeFormat = "yyyy-MM-dd HH:mm:ss";

template <engine::NamedEnum E>
std::string Key(E key) {
    // The enum's name is what gets sent, both as event name and as property key, so renaming an
    // enum member changes the reported data.
    return engine::ToString(key);
}

void AddMissing(engine::SdkProperties& properties, std::string key, engine::Value value) {
    // A value the caller has set under the same key wins. The key is moved after the lookup has
    // used it, so the two steps cannot be swapped.
    if (!properties.ContainsKey(key)) properties.Add(std::move(key), std::move(value));
}

float GameSeconds() {
    return static_cast<float>(engine::Time::GameTime());
}

}  // namespace

void ThirdPartTAEventTool::Init() {
    ThirdPartTA::Instance().Init();
}

// The set is taken by non-const reference because the common properties are written into it. That
// is why events without properties of their own still declare an empty local: a temporary would
// not bind.
void ThirdPartTAEventTool::Track(TAEventType key, engine::SdkProperties& properties) {
    AddMissing(properties, Key(CommonEventType::language),
               Key(LanguageMgr::GetInstance().GetSystemLanguage()));
    AddMissing(properties, Key(CommonEventType::PlayerMoney),
               std::to_string(PlayerMgr::GetInstance().Gold()));
    AddMissing(properties, Key(CommonEventType::RunTime), engine::FormatNumber(GameSeconds()));
    ThirdPartTA::Instance().Track(Key(key), properties);
}

void ThirdPartTAEventTool::RegisterEvent() {
    // The time is read once, so the user property and the event carry the same text even when the
    // second changes between the two calls.
    const std::string now = engine::DateTime::Now().ToString(kDateTimeFormat);
    ThirdPartTA::Instance().UserSet({{Key(UserDataType::register_), engine::Value(now)}});
    engine::SdkProperties properties{{Key(UserDataType::register_), engine::Value(now)}};
    Track(TAEventType::register_, properties);
}

void ThirdPartTAEventTool::StartLoading() {
    engine::SdkProperties properties;
    Track(TAEventType::start_loading, properties);
}

void ThirdPartTAEventTool::GetDiamondEvent(DiamondEventType get_diamond_name, int32_t get_diamond_mount) {
    engine::SdkProperties properties{
        {Key(DiamondEventType::get_diamond_name), engine::Value(Key(get_diamond_name))},
        {Key(DiamondEventType::get_diamond_mount), engine::Value(std::to_string(get_diamond_mount))}};
    Track(TAEventType::get_diamond, properties);
    // The event carries the amount as text, but the running user property needs a number: a gain
    // of 50 is sent as "50" and added as 50.
    UserDataAdd(UserDataType::diamond, static_cast<float>(get_diamond_mount));
}

void ThirdPartTAEventTool::DiamondEvent(DiamondEventType diamondEventType, int32_t diamond_mount) {
    engine::SdkProperties properties{
        {Key(DiamondEventType::diamond_name), engine::Value(Key(diamondEventType))},
        {Key(DiamondEventType::diamond_mount), engine::Value(std::to_string(diamond_mount))}};
    Track(TAEventType::diamond, properties);
    // Callers pass the amount spent as a positive number and the sign is turned here: spending 30
    // reports "30" and adds -30 to the same user property that GetDiamondEvent raises.
    UserDataAdd(UserDataType::diamond, -static_cast<float>(diamond_mount));
}

void ThirdPartTAEventTool::SignInEvent() {
    engine::SdkProperties properties{
        {Key(SignInEventType::signin_days), engine::Value(PlayerMgr::GetInstance().GetData().signInDays)}};
    Track(TAEventType::signIn, properties);
}

void ThirdPartTAEventTool::OfflineRewardEvent() {
    engine::SdkProperties properties;
    Track(TAEventType::offlineReward, properties);
}

void ThirdPartTAEventTool::OnlineRewardEvent() {
    engine::SdkProperties properties;
    Track(TAEventType::onlineReward, properties);
}

void ThirdPartTAEventTool::UnlockDepartEvent(const std::string& depart) {
    // The department arrives as ready text and is sent unchanged, whereas the furniture and staff
    // events take a DepartmentType and send its name. Both forms go out as a department property,
    // so the text should match the enum's name if the events are to be compared.
    engine::SdkProperties properties{{Key(UnlockDepartEventType::department), engine::Value(depart)}};
    Track(TAEventType::unlock_depart, properties);
}

void ThirdPartTAEventTool::UpgradeDepartEvent(const std::string& depart, const std::string& furniture) {
    engine::SdkProperties properties{{Key(UpgradeDepartEventType::department), engine::Value(depart)},
                                     {Key(UpgradeDepartEventType::furnitrue_id), engine::Value(furniture)}};
    Track(TAEventType::upgrade_depart, properties);
}

void ThirdPartTAEventTool::UnlockFurnitureEvent(DepartmentType departType, int32_t furnitureType) {
    engine::SdkProperties properties{
        {Key(DepartmentEventDataType::department), engine::Value(Key(departType))},
        {Key(DepartmentEventDataType::furnitureType), engine::Value(std::to_string(furnitureType))}};
    Track(TAEventType::unlock_furniture, properties);
}

void ThirdPartTAEventTool::UpgradeFurnitureEvent(DepartmentType departType, int32_t furnitureType,
                                                 int32_t level) {
    engine::SdkProperties properties{
        {Key(DepartmentEventDataType::department), engine::Value(Key(departType))},
        {Key(DepartmentEventDataType::furnitureType), engine::Value(std::to_string(furnitureType))},
        {Key(DepartmentEventDataType::level), engine::Value(std::to_string(level))}};
    Track(TAEventType::upgrade_furniture, properties);
}

void ThirdPartTAEventTool::RecruitStaffEvent(DepartmentType departType, const std::string& staffId) {
    engine::SdkProperties properties{{Key(RecruitEventType::staffId), engine::Value(staffId)},
                                     {Key(RecruitEventType::department), engine::Value(Key(departType))}};
    Track(TAEventType::recruit_staff, properties);
}

void ThirdPartTAEventTool::UpgradeStaffEvent(DepartmentType departType, const std::string& staffId,
                                             int32_t level) {
    engine::SdkProperties properties{{Key(RecruitEventType::staffId), engine::Value(staffId)},
                                     {Key(RecruitEventType::department), engine::Value(Key(departType))},
                                     {Key(RecruitEventType::level), engine::Value(std::to_string(level))}};
    Track(TAEventType::upgrade_staff, properties);
}

namespace {

// Shared by the two payment events so that an order's start and finish carry the same four
// properties and can be matched by order_id. The amount stays a number and the first-payment mark
// a boolean, unlike the counts sent as text elsewhere.
engine::SdkProperties PayProperties(const std::string& order_id, float pay_amount, bool is_first_pay,
                                    const std::string& item_id) {
    engine::SdkProperties properties;
    properties.Add(Key(PayEventType::order_id), engine::Value(order_id));
    properties.Add(Key(PayEventType::pay_amount), engine::Value(pay_amount));
    properties.Add(Key(PayEventType::is_first_pay), engine::Value(is_first_pay));
    properties.Add(Key(PayEventType::item_id), engine::Value(item_id));
    return properties;
}

}  // namespace

void ThirdPartTAEventTool::PayInitEvent(const std::string& order_id, float pay_amount, bool is_first_pay,
                                        const std::string& item_id) {
    engine::SdkProperties properties = PayProperties(order_id, pay_amount, is_first_pay, item_id);
    // Starting an order leaves the user's paid sum alone; the amount is added in PayFinishEvent,
    // so an abandoned order does not count.
    Track(TAEventType::order_init, properties);
}

void ThirdPartTAEventTool::PayFinishEvent(const std::string& order_id, float pay_amount, bool is_first_pay,
                                          const std::string& item_id) {
    engine::SdkProperties properties = PayProperties(order_id, pay_amount, is_first_pay, item_id);
    Track(TAEventType::order_finish, properties);
    // Nothing here remembers order ids, so this must be called once per completed order: two calls
    // with 4.99 add 9.98 to the paid sum.
    UserDataAdd(UserDataType::pay, pay_amount);
}

void ThirdPartTAEventTool::GuideStartEvent(const std::string& guideID) {
    engine::SdkProperties properties{{Key(GuideEventType::guideid), engine::Value(guideID)}};
    // GuideFinishEvent looks the start up by the same id, so both calls must pass identical text.
    GuideStartTime.Set(guideID, GameSeconds());
    Track(TAEventType::start_guide, properties);
}

void ThirdPartTAEventTool::GuideFinishEvent(const std::string& guideID) {
    // The start stays recorded: a step finished again is timed from the same start.
    const float* start = GuideStartTime.Find(guideID);
    const double duration =
        start ? engine::math::RoundBankers(static_cast<double>(GameSeconds() - *start), 2) : 0.0;
    engine::SdkProperties properties;
    properties.Add(Key(GuideEventType::guideid), engine::Value(guideID));
    properties.Add(Key(GuideEventType::guide_duration), engine::Value(duration));
    Track(TAEventType::finish_guide, properties);
}

void ThirdPartTAEventTool::StartVideoEvent(VideoEventType videoEventType) {
    // As with diamonds, one enum holds both the property name and the possible values; the
    // argument should be one of the video members, not video_name itself.
    engine::SdkProperties properties{{Key(VideoEventType::video_name), engine::Value(Key(videoEventType))}};
    Track(TAEventType::start_video, properties);
}

void ThirdPartTAEventTool::EndVideoEvent(VideoEventType videoEventType) {
    engine::SdkProperties properties{{Key(VideoEventType::video_name), engine::Value(Key(videoEventType))}};
    Track(TAEventType::end_video, properties);
}

void ThirdPartTAEventTool::BounceVideo(VideoEventType videoEventType) {
    engine::SdkProperties properties{
        {Key(VideoEventType::bounce_video_name), engine::Value(Key(videoEventType))}};
    Track(TAEventType::bounce_video, properties);
}

void ThirdPartTAEventTool::MissionEvent(TAEventType taEventType, MissionEventType missionEvent,
                                        const std::string& id) {
    // The caller chooses both the event and the key the id is stored under, and the pairing is not
    // checked here, so the two arguments must belong together.
    engine::SdkProperties properties{{Key(missionEvent), engine::Value(id)}};
    Track(taEventType, properties);
}

void ThirdPartTAEventTool::RandMissionRewardEvent(RandMissionType missionType, int32_t money,
                                                  int32_t Diamond) {
    engine::SdkProperties properties{
        {Key(RandMissionEventType::missionType), engine::Value(Key(missionType))},
        {Key(UserDataType::money), engine::Value(std::to_string(money))},
        {Key(UserDataType::diamond), engine::Value(std::to_string(Diamond))}};
    Track(TAEventType::randMission_reward, properties);
}

void ThirdPartTAEventTool::TrophyEvent(TAEventType taEventType, const std::string& trophy, int32_t level) {
    engine::SdkProperties properties;
    properties.Add(Key(TrophyEventType::trophy), engine::Value(trophy));
    // The level is sent as a number here and in LevelUpEvent, while furniture and staff levels are
    // sent as text.
    properties.Add(Key(TrophyEventType::level), engine::Value(level));
    Track(taEventType, properties);
}

void ThirdPartTAEventTool::LevelUpEvent(int32_t level) {
    engine::SdkProperties properties{{Key(LevelUpEventType::level), engine::Value(level)}};
    Track(TAEventType::levelup, properties);
}

void ThirdPartTAEventTool::SetUserData(UserDataType userDataType, const engine::Value& value) {
    // Built entry by entry: GCC 12 warns falsely about a braced list of values here.
    engine::SdkProperties properties;
    properties.Set(Key(userDataType), value);
    // Written second, so if the caller passes gameRunTime as the type, the player's own run time
    // replaces the given value.
    properties.Set(Key(UserDataType::gameRunTime), engine::Value(PlayerMgr::GetInstance().GameRunTime()));
    ThirdPartTA::Instance().UserSet(properties);
}

void ThirdPartTAEventTool::UserDataAdd(UserDataType userDataType, float data) {
    engine::SdkProperties properties;
    properties.Set(Key(userDataType), engine::Value(data));
    // Sends a difference, not a total: the argument is what to add, and a negative one lowers the
    // property. SetUserData is the call that sends a value outright.
    ThirdPartTA::Instance().UserAdd(properties);
}

std::string ThirdPartTAEventTool::GetDeviceId() const {
    return ThirdPartTA::Instance().GetDeviceId();
}
