// The news log's rules: the newest 20 entries, the entry each game event makes, and the texts
// built from the news-log table.

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "characters/RoleBase.h"
#include "characters/RoleData.h"
#include "characters/RoleSex.h"
#include "characters/RoleType.h"
#include "core/GameEvent.h"
#include "core/QEventSystem.h"
#include "data/FurnitureDataMgr.h"
#include "data/PatientConfig.h"
#include "data/RoleConfigDataMgr.h"
#include "data/StaffConfigDataMgr.h"
#include "engine/base/DateTime.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "localisation/LanguageMgr.h"
#include "patients/CureResultType.h"
#include "services/LogEventMgr.h"
#include "ui/HospitalPagesFixture.h"

namespace {

using engine::Value;
// Fills the news log either directly or by sending the game's events, then reads back the stored
// entries and the texts made from them. An entry holds a kind, a timestamp and a short list of
// values whose meaning depends on the kind; names are looked up only when the text is built. One
// clinic supplies the department, doctor, furniture and patients throughout, and the fixture
// listens for NewLogEvent to count announcements.
constexpr DepartmentType kLogClinic = DepartmentType::CosPlay;

// A character that is nothing but its configuration id and department, as the events carry it.
class PlainRoleData final : public RoleData {
  public:
    void Set(int32_t configId, DepartmentType department) {
        roleConfigID = configId;
        BelongDepartmentType(department);
    }
};
class PlainRole final : public RoleBase {
  public:
    // The data component is added and filled before the role refers to it, so the role can be sent
    // in an event as soon as this returns. The leading :: picks the global RoleData whatever
    // RoleBase declares under that name.
    static PlainRole& Make(int32_t configId, DepartmentType department = DepartmentType::Unkown) {
        engine::GameObject& obj = engine::GameObject::Create("role" + std::to_string(configId));
        auto& data = obj.AddComponent<PlainRoleData>();
        data.Set(configId, department);
        auto& role = obj.AddComponent<PlainRole>();
        role.roleData = engine::Ref<::RoleData>(&data);
        return role;
    }
};

// The first patient kind of the clinic that is (or is not) its rare hidden kind.
int32_t ClinicPatientKind(bool hidden) {
    const auto& table = Config::PatientConfig::getInstace();
    for (const std::string& key : table.GetKeys()) {
        const auto row = table.getCell(key);
        // Comparing the flag with the wanted answer lets one condition serve both searches: hide()
        // == 1 must be true for hidden, false otherwise.
        if (row->type() == static_cast<int32_t>(kLogClinic) && (row->hide() == 1) == hidden)
            return std::stoi(key);
    }
    return -1;
}

// Turns a value list into text such as "[1, 2]", or "[]" when empty, so two lists can be compared
// and a mismatch is readable in the failure message. Values that print alike count as equal.
std::string ParamText(const std::vector<Value>& values) {
    std::string out;
    for (const Value& v : values)
        out += (out.empty() ? "" : ", ") + v.ToString();
    return "[" + out + "]";
}

class LogEventMgrTest : public HospitalPagesTest {
  protected:
    void SetUp() override {
        HospitalPagesTest::SetUp();
        // Names and texts come from the language tables, so the language is fixed before a test
        // reads them.
        LanguageMgr::GetInstance().SetSystemLanguage(LanguageId::English);
        QEventSystem::RegisterEvent(GameEvent::NewLogEvent, this, &LogEventMgrTest::OnNewLogEvent);
    }
    void TearDown() override {
        // The registration holds a pointer to this fixture, so it has to end before the fixture is
        // destroyed; it is undone before the base class tears down, the reverse of SetUp.
        QEventSystem::UnRegisterEvent(GameEvent::NewLogEvent, this, &LogEventMgrTest::OnNewLogEvent);
        HospitalPagesTest::TearDown();
    }
    void OnNewLogEvent(int32_t, const QEventSystem::Args& args) {
        ++announced;
        EXPECT_TRUE(args.empty()) << "NewLogEvent carries no arguments";
    }
    static LogEventMgr& log() { return LogEventMgr::GetInstance(); }
    static int32_t StaffId(RoleType role) {
        // Cleaners are looked up under the ToolRoom, other roles under the clinic.
        const DepartmentType department = role == RoleType::Cleaners ? DepartmentType::ToolRoom : kLogClinic;
        return StaffConfigDataMgr::GetInstance().GetStaffID(department, role, 1, 1);
    }

    int32_t announced = 0;
};

TEST_F(LogEventMgrTest, TheTwentyFirstEntryRemovesTheOldest) {
    // The entries carry 0 to 20, so the value tells which one is being read, and the clock moves a
    // second after each so that their timestamps differ.
    for (int32_t i = 0; i < 21; ++i) {
        log().AddNewLogEvent(LogEventType::CleanTrash, {Value(i)});
        clock().Advance(engine::TimeSpan(0, 0, 1));
    }
    EXPECT_EQ(announced, 21) << "one NewLogEvent per entry";
    EXPECT_TRUE(log().NewLogFlag());
    ASSERT_EQ(log().GetLogEventCount(), 20);
    // With 0 dropped, 1 to 20 remain: index 0 holds 1 and index 19 holds 20, and reversed reading
    // swaps the two ends.
    EXPECT_EQ(log().GetLogEventDataByIndex(0, false)->param[0].AsInt(), 1) << "the first entry is gone";
    EXPECT_EQ(log().GetLogEventDataByIndex(19, false)->param[0].AsInt(), 20);
    EXPECT_EQ(log().GetLogEventDataByIndex(0, true)->param[0].AsInt(), 20)
        << "reversed, the newest comes first";
    EXPECT_EQ(log().GetLogEventDataByIndex(19, true)->param[0].AsInt(), 1);
    EXPECT_EQ(log().GetLatestEventData()->param[0].AsInt(), 20);
    // Valid indexes run from 0 to 19, so these are the nearest ones outside; they give no entry in
    // either direction.
    for (int32_t outside : {-1, 20})
        for (bool reverse : {false, true})
            EXPECT_FALSE(log().GetLogEventDataByIndex(outside, reverse)) << outside << " reverse " << reverse;
    // Each entry is stamped with the local time it was added.
    const engine::DateTime last = engine::DateTime::Now() - engine::TimeSpan(0, 0, 1);
    EXPECT_EQ(log().GetLatestEventData()->timestamp, last.Ticks());
}

TEST_F(LogEventMgrTest, EveryGameEventMakesItsEntry) {
    const int32_t handyman = StaffId(RoleType::Cleaners);
    const int32_t doctor = StaffId(RoleType::Doctor);
    const int32_t hidden = ClinicPatientKind(true);
    const int32_t ordinary = ClinicPatientKind(false);
    // A missing kind would come back as -1, and the patient cases would then no longer test the
    // rare and ordinary rows.
    ASSERT_GT(hidden, 0);
    ASSERT_GT(ordinary, 0);
    PlainRole& catcher = PlainRole::Make(handyman);
    PlainRole& patient = PlainRole::Make(ordinary, kLogClinic);
    engine::GameObject& thing = engine::GameObject::Create("litter or car");
    // Stands for nobody where an event would name the handyman, as when the player taps litter
    // away.
    const Value none;
    using T = LogEventType;
    // The expected values are what the log keeps, which is not always what the event carried: a
    // repair drops its third argument, and a caught ghost is reduced to the catcher's
    // configuration id. An upgrade ends in 0 when the second value is furniture and in 1 when it
    // is staff. No entry means the event must leave the log unchanged.
    const struct {
        const char* what;
        GameEvent event;
        std::vector<Value> args;
        std::optional<LogEventType> entry;
        std::vector<Value> param;
    } cases[] = {
        {"litter swept by a handyman",
         GameEvent::CleanTrash,
         {Value(handyman)},
         T::CleanTrash,
         {Value(handyman)}},
        {"litter tapped away", GameEvent::CleanTrash, {none}, std::nullopt, {}},
        {"a repair",
         GameEvent::FinishFixDepartmentDevice,
         {Value(kLogClinic), Value(handyman), Value(2)},
         T::FixEquipment,
         {Value(kLogClinic), Value(handyman)}},
        {"a ghost caught by a handyman",
         GameEvent::RemoveGhost,
         {Value(&catcher), Value(&thing)},
         T::CatchGhost,
         {Value(handyman)}},
        {"a ghost gone without a handyman", GameEvent::RemoveGhost, {none, Value(&thing)}, std::nullopt, {}},
        {"a department opened",
         GameEvent::UnlockDepartment,
         {Value(kLogClinic)},
         T::UnlockDepart,
         {Value(kLogClinic)}},
        {"furniture upgraded",
         GameEvent::DepartmentUpdate,
         {Value(kLogClinic), Value(2), Value(3)},
         T::UpgradeDepart,
         {Value(kLogClinic), Value(2), Value(0)}},
        {"staff hired",
         GameEvent::StaffUpdate,
         {Value(kLogClinic), Value(doctor)},
         T::UpgradeDepart,
         {Value(kLogClinic), Value(doctor), Value(1)}},
        {"a rare patient",
         GameEvent::CreatePatient,
         {Value(kLogClinic), Value(hidden)},
         T::HidePatient,
         {Value(kLogClinic), Value(hidden)}},
        {"an ordinary patient",
         GameEvent::CreatePatient,
         {Value(kLogClinic), Value(ordinary)},
         std::nullopt,
         {}},
        {"a cure",
         GameEvent::CurePatient,
         {Value(&patient), Value(CureResultType::Success)},
         std::nullopt,
         {}},
        // No doctor works the clinic here: the entry keeps -1, which names nobody.
        {"a failed cure",
         GameEvent::CurePatient,
         {Value(&patient), Value(CureResultType::Failed)},
         T::CureFailed,
         {Value(kLogClinic), Value(-1)}},
        {"a death",
         GameEvent::CurePatient,
         {Value(&patient), Value(CureResultType::Death)},
         T::MedicalIncident,
         {Value(kLogClinic), Value(-1)}},
        {"litter dropped", GameEvent::DropTrash, {Value(&thing)}, T::DropTrash, {}},
        {"an award car parked", GameEvent::AddClickAwardCar, {Value(&thing)}, T::IllegalParking, {}},
    };
    // All cases share one log. They add 11 entries, below the limit of 20, so the count still
    // grows by one each time; in a full log it would stand still.
    for (const auto& c : cases) {
        const int32_t before = log().GetLogEventCount();
        QEventSystem::SendEvent(c.event, c.args);
        if (!c.entry) {
            EXPECT_EQ(log().GetLogEventCount(), before) << c.what << ": no entry";
            continue;
        }
        // Stops the test when nothing was added, since the lines below would read an older entry
        // or an empty one.
        ASSERT_EQ(log().GetLogEventCount(), before + 1) << c.what;
        const std::optional<LogEvtData> entry = log().GetLatestEventData();
        EXPECT_EQ(entry->type, *c.entry) << c.what;
        EXPECT_EQ(ParamText(entry->param), ParamText(c.param)) << c.what;
    }
}

TEST_F(LogEventMgrTest, EachEntryReadsAsTheTextOfItsKind) {
    const int32_t handyman = StaffId(RoleType::Cleaners);
    const int32_t doctor = StaffId(RoleType::Doctor);
    const int32_t furniture = FurnitureDataMgr::GetInstance().FurnitureConfigAllTypes(kLogClinic).at(0);
    // The expected names come from the same tables the log uses, so a renamed staff member does
    // not break the test.
    const std::string handymanName = RoleConfigDataMgr::GetInstance().GetStaffRoleName(handyman);
    const std::string doctorName = RoleConfigDataMgr::GetInstance().GetStaffRoleName(doctor);
    const std::string furnitureName =
        FurnitureDataMgr::GetInstance().GetDepartmentFurnitureName(kLogClinic, furniture, 1);
    const std::string department = departments().GetDepartmentName(kLogClinic);
    // An unnamed row would make a text without its name look right, so each name is checked before
    // use.
    ASSERT_FALSE(handymanName.empty());
    ASSERT_FALSE(doctorName.empty());
    ASSERT_FALSE(furnitureName.empty());
    ASSERT_FALSE(department.empty());
    using T = LogEventType;
    // The names are listed in placeholder order, which can differ from the order of the stored
    // values: a repair stores the department first, but its text starts with the handyman and uses
    // the department twice. For an upgrade the last value chooses the lookup, 0 for furniture and
    // 1 for staff; with 2 the name stays empty.
    const struct {
        LogEventType type;
        std::vector<Value> param;
        const char* key;
        std::vector<std::string> names;
    } cases[] = {
        {T::CleanTrash, {Value(handyman)}, "h_info_desc01", {handymanName}},
        {T::CleanTrash, {Value(999999)}, "h_info_desc01", {""}},  // a staff id without a row names nobody
        {T::FixEquipment,
         {Value(kLogClinic), Value(handyman)},
         "h_info_desc02",
         {handymanName, department, department}},
        {T::CatchGhost, {Value(handyman)}, "h_info_desc03", {handymanName}},
        {T::UpgradeDepart,
         {Value(kLogClinic), Value(furniture), Value(0)},
         "h_info_desc05",
         {department, furnitureName}},
        {T::UpgradeDepart,
         {Value(kLogClinic), Value(doctor), Value(1)},
         "h_info_desc05",
         {department, doctorName}},
        {T::UpgradeDepart, {Value(kLogClinic), Value(doctor), Value(2)}, "h_info_desc05", {department, ""}},
        {T::HidePatient, {Value(kLogClinic), Value(100001)}, "h_info_desc06", {department}},
        {T::MedicalIncident, {Value(kLogClinic), Value(doctor)}, "h_info_desc07", {department, doctorName}},
        {T::CureFailed, {Value(kLogClinic), Value(doctor)}, "h_info_desc08", {department, doctorName}},
        {T::DropTrash, {}, "h_info_desc09", {}},
        {T::IllegalParking, {}, "h_info_desc10", {}},
    };
    for (const auto& c : cases) {
        std::vector<Value> names(c.names.begin(), c.names.end());
        const std::string expected = engine::Format(Lang(c.key), std::span<const Value>(names));
        // The timestamp can be 0 because it plays no part in the text.
        const LogEvtData entry{0, c.type, c.param};
        EXPECT_EQ(log().GetLegEventDesc(entry), expected)
            << engine::ToString(c.type) << " " << ParamText(c.param);
    }
    // {1} names one of the department's male patient kinds.
    std::set<std::string> opened;
    const auto& patients = Config::PatientConfig::getInstace();
    for (const std::string& key : patients.GetKeys())
        if (const auto row = patients.getCell(key); row->type() == static_cast<int32_t>(kLogClinic) &&
                                                    row->sexType() == static_cast<int32_t>(RoleSex::Man))
            opened.insert(engine::Format(Lang("h_info_desc04"), department, Lang(row->name())));
    const std::string text = log().GetLegEventDesc(LogEvtData{0, T::UnlockDepart, {Value(kLogClinic)}});
    EXPECT_TRUE(opened.contains(text)) << text;
    EXPECT_EQ(log().GetLegEventDesc(std::nullopt), "") << "no entry, no text";
}

// A text whose placeholders do not match what its entry fills is shown as it stands, with a warning.
TEST_F(LogEventMgrTest, AMalformedTextIsShownAsItStands) {
    log().GetTopInfoCellByType(LogEventType::CleanTrash);  // the rows are read
    // Placed in front of the regular rows, so the lookup for this kind meets it first. Its text
    // opens a placeholder at "{3" and does not close it.
    log().m_infoCellList.insert(
        log().m_infoCellList.begin(),
        std::make_shared<const Config::TopInfoCell>("bad", 1, "", "{0} swept {3", "c_room_clean"));
    // Drops earlier log lines, so a warning found below comes from this text.
    ClearLog();
    EXPECT_EQ(log().GetLegEventDesc(LogEvtData{0, LogEventType::CleanTrash, {Value(1)}}), "{0} swept {3");
    bool warned = false;
    // Looks for the bad text itself in the captured lines, so the wording around it may change
    // freely.
    for (const engine::log::Line& line : engine::log::Captured())
        warned |= line.text.find("{0} swept {3") != std::string::npos;
    EXPECT_TRUE(warned) << "the bad text is logged";
}

TEST_F(LogEventMgrTest, AfterTheClearDownTheTableIsReadAgain) {
    log().AddNewLogEvent(LogEventType::DropTrash, {});
    // Clearing drops both the entries and the rows read from the table, but not the event
    // registrations, which the next event shows.
    log().Clear();
    EXPECT_EQ(log().GetLogEventCount(), 0);
    EXPECT_FALSE(log().GetLatestEventData());
    EXPECT_TRUE(log().m_infoCellList.empty());
    QEventSystem::SendEvent(GameEvent::DropTrash, {Value()});
    ASSERT_EQ(log().GetLogEventCount(), 1) << "the game's events are still heard";
    EXPECT_EQ(log().GetLegEventDesc(log().GetLatestEventData()), Lang("h_info_desc09"));
    // Checked after a text has been built, by which time the rows are back: ten of them, for
    // h_info_desc01 to h_info_desc10.
    EXPECT_EQ(log().m_infoCellList.size(), 10u);
    const auto row = log().GetTopInfoCellByType(LogEventType::IllegalParking);
    ASSERT_TRUE(row);
    EXPECT_EQ(row->icon(), "c_lvup_42");
}

}  // namespace
