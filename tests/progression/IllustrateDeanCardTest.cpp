// The dean's office card: its preview dean is a model on the card only, so the hospital's own
// dean goes on scolding staff after the card closes.

#include <gtest/gtest.h>

#include <stdexcept>

#include "hospital/DepartmentMgr.h"
#include "progression/IllustrateInfo.h"
#include "progression/UIIllustrateDepartmentDetails.h"
#include "staff/Dean.h"
#include "staff/StaffFixture.h"
#include "staff/StaffScoldedMgr.h"
#include "ui/UIManager.h"

namespace {

class IllustrateDeanCardTest : public StaffTest {};

TEST_F(IllustrateDeanCardTest, TheHospitalsDeanStillScoldsAfterTheCardCloses) {
    Points();
    auto* dean = dynamic_cast<Dean*>(RoleMgr::GetInstance().CreatStaff(
        DepartmentType::DeanOffice, Row(DepartmentType::DeanOffice, RoleType::Dean, 1)));
    ASSERT_NE(dean, nullptr);
    StepFrames(2);
    StaffScoldedMgr& scolding = StaffScoldedMgr::GetInstance();
    ASSERT_TRUE(scolding.IsStaffCanScolded()) << "the dean at his desk takes staff to scold";

    // The office's desk stands in the scene; the card shows a copy of it with its two people.
    DepartmentDataMgr::GetInstance().InitDepartmentData();
    DepartmentMgr::GetInstance().AllDepartmentInit();
    DepartmentDataMgr::GetInstance().SetDepartmentDeviceInfo(DepartmentType::DeanOffice, 1,
                                                             engine::GameObject::Create("desk"));
    IllustrateInfo info;
    info.TitleText = "h_name_room13";
    info.ModelConfigID = "1016";
    UIManager::GetInstance().ShowPage<UIIllustrateDepartmentDetails>(engine::Value::Record(info));
    StepSeconds(1);
    auto* card = UIManager::GetInstance().GetPage<UIIllustrateDepartmentDetails>();
    ASSERT_NE(card, nullptr);
    ASSERT_EQ(card->departmentType, DepartmentType::DeanOffice);
    ASSERT_FALSE(card->m_roleBase.empty());
    const Dean* preview = dynamic_cast<const Dean*>(card->m_roleBase[0].Get());
    ASSERT_NE(preview, nullptr) << "the card's first character is a dean";
    EXPECT_NE(preview, dean);
    EXPECT_TRUE(scolding.IsStaffCanScolded()) << "the card took the hospital dean's place";

    card->CloseMe();
    StepSeconds(1);
    EXPECT_TRUE(scolding.IsStaffCanScolded()) << "the hospital's dean scolds on after the card closed";
}

}  // namespace
