// The news log in the running hospital: a new game's opening is in it, a failed or deadly cure
// names the department's doctor, and an hour of the whole hospital fills it with what happened.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <iostream>
#include <map>
#include <optional>
#include <string>

#include "characters/RoleBase.h"
#include "characters/RoleData.h"
#include "characters/RoleMgr.h"
#include "characters/RoleType.h"
#include "core/GameEvent.h"
#include "core/QEventSystem.h"
#include "core/startup/StartupFixture.h"
#include "data/RoleConfigDataMgr.h"
#include "engine/base/DateTime.h"
#include "hospital/DepartmentDataMgr.h"
#include "patients/CureResultType.h"
#include "patients/Patient.h"
#include "services/LogEventMgr.h"
#include "staff/Doctor.h"
#include "support/GuideTestAccess.h"
#include "support/HospitalWorld.h"
#include "tutorial/GuideMgr.h"
#include "tutorial/GuideType.h"

namespace {

// Every entry added while it lives, by kind (the log itself keeps only the newest).
class NewsCounter {
  public:
    NewsCounter() { QEventSystem::RegisterEvent(GameEvent::NewLogEvent, this, &NewsCounter::OnNewLogEvent); }
    ~NewsCounter() {
        QEventSystem::UnRegisterEvent(GameEvent::NewLogEvent, this, &NewsCounter::OnNewLogEvent);
    }
    NewsCounter(const NewsCounter&) = delete;
    NewsCounter& operator=(const NewsCounter&) = delete;

    void OnNewLogEvent(int32_t, const QEventSystem::Args&) {
        const std::optional<LogEvtData> latest = LogEventMgr::GetInstance().GetLatestEventData();
        ASSERT_TRUE(latest) << "an entry was announced but the log is empty";
        ++counts[latest->type];
        const std::string text = LogEventMgr::GetInstance().GetLegEventDesc(latest);
        if (text.empty() || text.find('{') != std::string::npos) ++badTexts[latest->type];
    }
    int32_t Count(LogEventType type) const {
        const auto found = counts.find(type);
        return found == counts.end() ? 0 : found->second;
    }
    int32_t Total() const {
        int32_t n = 0;
        for (const auto& [type, count] : counts)
            n += count;
        return n;
    }
    std::string Summary() const {
        std::string out;
        for (const auto& [type, n] : counts)
            out += (out.empty() ? "" : ", ") + std::string(engine::ToString(type)) + " " + std::to_string(n);
        return out.empty() ? "none" : out;
    }

    std::map<LogEventType, int32_t> counts;
    std::map<LogEventType, int32_t> badTexts;
};

class NewsLogScenarioTest : public StartupTest {
  protected:
    void Boot() {
        ASSERT_TRUE(engine().scenes().LoadScene("Login"));
        StepSeconds(8);
        ASSERT_EQ(engine().scenes().activeScene().name(), "test03");
    }
    void PlaySecond() {
        clock().Advance(engine::TimeSpan(0, 0, 1));
        StepSeconds(1);
    }
    static LogEventMgr& log() { return LogEventMgr::GetInstance(); }

    // A patient of the clinic in the hospital now; none when none has arrived.
    static Patient* PatientOf(DepartmentType clinic) {
        const auto* patients =
            RoleMgr::GetInstance().GetAllRoleTypeRole(DepartmentType::Unkown, RoleType::Patient);
        if (!patients) return nullptr;
        for (const auto& [id, role] : *patients) {
            auto* patient = dynamic_cast<Patient*>(role.Get());
            const RoleData* data = patient ? patient->GetRoleData() : nullptr;
            if (data && data->BelongDepartmentType() == clinic) return patient;
        }
        return nullptr;
    }
    static int32_t DroppedLitter(int32_t add = 0) {
        static int32_t n = 0;
        return n += add;
    }
    static void OnDropTrash(int32_t, const QEventSystem::Args&) { DroppedLitter(1); }
};

// A new game opens with its tutorial, during which the news button stays as it is: the log is
// made by the scene's start all the same, and hears what happens from the first minute.
TEST_F(NewsLogScenarioTest, ANewGamesOpeningDuringItsTutorialIsInTheNews) {
    GuideMgrTestAccess::Run(GuideType::WelcomeNew);
    Boot();
    ASSERT_TRUE(LogEventMgr::HasInstance()) << "the news log is made at the scene's start";
    NewsCounter seen;
    const int32_t before = DroppedLitter();
    QEventSystem::RegisterEvent(GameEvent::DropTrash, &NewsLogScenarioTest::OnDropTrash);
    for (int second = 0; second < 600 && DroppedLitter() == before; ++second)
        PlaySecond();
    QEventSystem::UnRegisterEvent(GameEvent::DropTrash, &NewsLogScenarioTest::OnDropTrash);
    ASSERT_GT(DroppedLitter(), before) << "no litter in the first ten minutes";
    EXPECT_EQ(seen.Count(LogEventType::DropTrash), DroppedLitter() - before) << "litter dropped is news";
    EXPECT_TRUE(GuideMgr::GetInstance().IsGuide()) << "the tutorial still runs";
}

TEST_F(NewsLogScenarioTest, AFailedOrDeadlyCureNamesTheDepartmentsDoctor) {
    Boot();
    constexpr DepartmentType kClinic = DepartmentType::CosPlay;
    const Doctor* doctor = RoleMgr::GetInstance().GetDepartmentTypeDoctor(kClinic);
    ASSERT_NE(doctor, nullptr) << "a new game's clinic has its doctor";
    const int32_t doctorId = doctor->GetRoleData()->ConfigID();
    const std::string doctorName = RoleConfigDataMgr::GetInstance().GetStaffRoleName(doctorId);
    ASSERT_FALSE(doctorName.empty());
    Patient* patient = nullptr;
    for (int second = 0; second < 180 && !(patient = PatientOf(kClinic)); ++second)
        PlaySecond();
    ASSERT_NE(patient, nullptr) << "no patient of the clinic came in three minutes";
    const std::string department = DepartmentDataMgr::GetInstance().GetDepartmentName(kClinic);

    const struct {
        CureResultType result;
        LogEventType entry;
    } cases[] = {{CureResultType::Failed, LogEventType::CureFailed},
                 {CureResultType::Death, LogEventType::MedicalIncident}};
    for (const auto& c : cases) {
        QEventSystem::SendEvent(GameEvent::CurePatient, {engine::Value(patient), engine::Value(c.result)});
        const std::optional<LogEvtData> entry = log().GetLatestEventData();
        ASSERT_TRUE(entry);
        EXPECT_EQ(entry->type, c.entry);
        ASSERT_EQ(entry->param.size(), 2u);
        EXPECT_EQ(entry->param[0].AsEnum<DepartmentType>(), kClinic);
        EXPECT_EQ(entry->param[1].AsInt(), doctorId) << "the doctor's staff id is kept at the cure";
        const std::string text = log().GetLegEventDesc(entry);
        EXPECT_NE(text.find(department), std::string::npos) << text;
        EXPECT_NE(text.find(doctorName), std::string::npos) << "the text names the doctor: " << text;
    }
}

// The whole hospital, everything built and hired, played for an hour: the player taps patients in;
// the rest is the game's own.
TEST_F(NewsLogScenarioTest, AnHourOfTheWholeHospitalIsInTheNews) {
    Boot();
    NewsCounter seen;
    testing_support::HospitalWorld::BuildWholeHospital();
    RoleMgr& roles = RoleMgr::GetInstance();
    for (int32_t second = 0; second < 60 * 60; ++second) {
        if (second % 4 == 0 && roles.IsCanCreatePatient()) roles.ClickCreatePatient();
        PlaySecond();
    }
    std::cout << "news of the hour: " << seen.Summary() << "\n";

    // Award cars are too few in an hour to count on one; every other kind comes dozens of times.
    for (LogEventType kind :
         {LogEventType::CleanTrash, LogEventType::FixEquipment, LogEventType::CatchGhost,
          LogEventType::UnlockDepart, LogEventType::UpgradeDepart, LogEventType::HidePatient,
          LogEventType::MedicalIncident, LogEventType::CureFailed, LogEventType::DropTrash})
        EXPECT_GT(seen.Count(kind), 0) << engine::ToString(kind) << " in an hour: " << seen.Summary();
    EXPECT_TRUE(seen.badTexts.empty()) << "entries without a whole text";
    EXPECT_EQ(log().GetLogEventCount(), 20);
}

}  // namespace
