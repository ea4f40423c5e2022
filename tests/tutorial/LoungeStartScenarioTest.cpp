// After the opening, with tutorials on, the lounge tutorial (not in the game yet) neither pulls the
// camera to the clinic's doctor after every cure nor keeps sending doctors to rest once the lounge
// is open: they are at their desks most of the time.

#include <gtest/gtest.h>

#include <cstdint>

#include "characters/RoleAI.h"
#include "characters/RoleEventBehaviour.h"
#include "characters/RoleMgr.h"
#include "core/GameMgr.h"
#include "core/MainCameraCtrl.h"
#include "core/startup/StartupFixture.h"
#include "hospital/DepartmentMgr.h"
#include "progression/HistoryMgr.h"
#include "staff/Doctor.h"
#include "staff/NurseAI.h"
#include "staff/Staff_RestState.h"
#include "support/OpeningPlayer.h"
#include "tutorial/GuideMgr.h"

namespace {

class LoungeStartScenarioTest : public StartupTest {
  protected:
    LoungeStartScenarioTest() { tutorials().Set(true); }
    static const Doctor* ClinicDoctor() {
        return RoleMgr::GetInstance().GetDepartmentTypeDoctor(DepartmentType::CosPlay);
    }
};

TEST_F(LoungeStartScenarioTest, TheLoungeStartNeitherRepeatsNorKeepsTheDoctorsFromTheirDesks) {
    ASSERT_TRUE(engine().scenes().LoadScene("Login"));
    StepSeconds(8);
    ASSERT_EQ(testing_support::OpeningPlayer().PlayOpening(), "");
    ASSERT_FALSE(GuideMgr::GetInstance().IsGuide()) << "the opening is done";

    // Ten minutes with the lounge closed: from the fifth cure on, every cure would glide to the doctor.
    int32_t framesOnDoctor = 0;
    for (int frame = 0; frame < 10 * 60 * 60; ++frame) {
        StepFrames(1);
        const MainCameraCtrl* camera = GameMgr::GetInstance().MainCameraCtrl();
        const Doctor* doctor = ClinicDoctor();
        framesOnDoctor += camera && doctor && camera->LookAtTransform() == &doctor->transform();
    }
    ASSERT_GT(HistoryMgr::GetInstance().GetTotalCurePatientsCount(), 5);
    EXPECT_EQ(framesOnDoctor, 0) << "no glide for a tutorial that cannot start";

    DepartmentMgr& departments = DepartmentMgr::GetInstance();
    departments.StartUnlockDepartment(DepartmentType::Lounge);
    departments.FinishUnlockDepartment(DepartmentType::Lounge);
    int32_t samples = 0, resting = 0;
    for (int second = 0; second < 20 * 60; ++second) {
        StepSeconds(1);
        const NurseAI* brain = ClinicDoctor() ? ClinicDoctor()->NurseAi() : nullptr;
        if (!brain) continue;
        ++samples;
        resting += brain->IsCurrentState<Staff_RestState>();
    }
    ASSERT_GT(samples, 0);
    EXPECT_LT(static_cast<double>(resting) / samples, 0.25) << "rested " << resting << " s of " << samples;
    EXPECT_FALSE(GuideMgr::GetInstance().IsGuide());
}

}  // namespace
