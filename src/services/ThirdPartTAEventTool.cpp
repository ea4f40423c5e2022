#include "services/ThirdPartTAEventTool.h"

#include "core/PlayerMgr.h"
#include "engine/base/DateTime.h"
#include "engine/base/Format.h"
#include "engine/scene/Time.h"
#include "localisation/LanguageMgr.h"
#include "services/ThirdPartTA.h"

namespace {

constexpr const char* kDateTimeFormat = "yyyy-MM-dd HH:mm:ss";

std::string Key(CommonEventType type) {
    return engine::ToString(type);
}

void AddMissing(engine::SdkProperties& properties, const std::string& key, engine::Value value) {
    if (!properties.ContainsKey(key)) properties.Add(key, std::move(value));
}

}  // namespace

void ThirdPartTAEventTool::Init() {
    ThirdPartTA::Instance().Init();
}

void ThirdPartTAEventTool::Track(TAEventType key, engine::SdkProperties& properties) {
    AddMissing(properties, Key(CommonEventType::language),
               engine::ToString(LanguageMgr::GetInstance().GetSystemLanguage()));
    AddMissing(properties, Key(CommonEventType::PlayerMoney),
               std::to_string(PlayerMgr::GetInstance().Gold()));
    AddMissing(properties, Key(CommonEventType::RunTime),
               engine::Format("{0}", static_cast<float>(engine::Time::GameTime())));
    ThirdPartTA::Instance().Track(engine::ToString(key), properties);
}

void ThirdPartTAEventTool::RegisterEvent() {
    const std::string now = engine::DateTime::Now().ToString(kDateTimeFormat);
    ThirdPartTA::Instance().UserSet({{engine::ToString(UserDataType::register_), engine::Value(now)}});
    engine::SdkProperties properties{{"register", engine::Value(now)}};
    Track(TAEventType::register_, properties);
}

void ThirdPartTAEventTool::StartLoading() {
    engine::SdkProperties properties;
    Track(TAEventType::start_loading, properties);
}

void ThirdPartTAEventTool::LevelUpEvent(int32_t level) {
    engine::SdkProperties properties{{"level", engine::Value(level)}};
    Track(TAEventType::levelup, properties);
}

void ThirdPartTAEventTool::UnlockDepartEvent(const std::string& depart) {
    engine::SdkProperties properties{{"department", engine::Value(depart)}};
    Track(TAEventType::unlock_depart, properties);
}

void ThirdPartTAEventTool::UnlockFurnitureEvent(DepartmentType departType, int32_t furnitureType) {
    engine::SdkProperties properties{{"department", engine::Value(engine::ToString(departType))},
                                     {"furnitureType", engine::Value(std::to_string(furnitureType))}};
    Track(TAEventType::unlock_furniture, properties);
}

void ThirdPartTAEventTool::UpgradeFurnitureEvent(DepartmentType departType, int32_t furnitureType,
                                                 int32_t level) {
    engine::SdkProperties properties{{"department", engine::Value(engine::ToString(departType))},
                                     {"furnitureType", engine::Value(std::to_string(furnitureType))},
                                     {"level", engine::Value(std::to_string(level))}};
    Track(TAEventType::upgrade_furniture, properties);
}

void ThirdPartTAEventTool::RecruitStaffEvent(DepartmentType departType, const std::string& staffId) {
    engine::SdkProperties properties{{"staffId", engine::Value(staffId)},
                                     {"department", engine::Value(engine::ToString(departType))}};
    Track(TAEventType::recruit_staff, properties);
}

void ThirdPartTAEventTool::UpgradeStaffEvent(DepartmentType departType, const std::string& staffId,
                                             int32_t level) {
    engine::SdkProperties properties{{"staffId", engine::Value(staffId)},
                                     {"department", engine::Value(engine::ToString(departType))},
                                     {"level", engine::Value(std::to_string(level))}};
    Track(TAEventType::upgrade_staff, properties);
}

void ThirdPartTAEventTool::StartVideoEvent(VideoEventType videoEventType) {
    engine::SdkProperties properties{
        {engine::ToString(VideoEventType::video_name), engine::Value(engine::ToString(videoEventType))}};
    Track(TAEventType::start_video, properties);
}

void ThirdPartTAEventTool::EndVideoEvent(VideoEventType videoEventType) {
    engine::SdkProperties properties{
        {engine::ToString(VideoEventType::video_name), engine::Value(engine::ToString(videoEventType))}};
    Track(TAEventType::end_video, properties);
}

void ThirdPartTAEventTool::SetUserData(UserDataType userDataType, const engine::Value& value) {
    // Built entry by entry: GCC 12 warns falsely about a braced list of values here.
    engine::SdkProperties properties;
    properties.Set(engine::ToString(userDataType), value);
    properties.Set(engine::ToString(UserDataType::gameRunTime),
                   engine::Value(PlayerMgr::GetInstance().GameRunTime()));
    ThirdPartTA::Instance().UserSet(properties);
}
