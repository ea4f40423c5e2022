// The hospital pages find every picture they show: a sprite missing from its atlas, or one asked
// for by an empty name, is a blank square on the player's screen.

#include <gtest/gtest.h>

#include <string>

#include "engine/base/Log.h"
#include "ui/HospitalPagesFixture.h"
#include "ui/UIFurnitureLevelUp.h"
#include "ui/UIManager.h"
#include "ui/UIOverview.h"
#include "ui/UIUnlockDepartment.h"
#include "ui/UIUnlockRegion.h"

namespace {

// The sprites the log says were not found, apart by "; ".
std::string MissingSprites() {
    std::string missing;
    for (const engine::log::Line& line : engine::log::Captured())
        if (line.text.find("not found in the atlas") != std::string::npos)
            missing += (missing.empty() ? "" : "; ") + line.text;
    return missing;
}

}  // namespace

class PagePicturesTest : public HospitalPagesTest {};

TEST_F(PagePicturesTest, TheOverviewUnlockAndUpgradePagesFindEveryPicture) {
    const auto expectAllFound = [](const std::string& page) {
        EXPECT_EQ(MissingSprites(), "") << page;
        engine::log::ClearCaptured();
    };
    expectAllFound("the start");
    OpenPage<UIOverview>();
    UIManager::GetInstance().ClosePage<UIOverview>();
    expectAllFound("overview");
    for (int32_t area = 2; area <= 4; ++area) {
        OpenPage<UIUnlockRegion>(engine::Value(area));
        UIManager::GetInstance().ClosePage<UIUnlockRegion>();
        expectAllFound("area " + std::to_string(area));
    }
    for (DepartmentType type : departments().GetAllDepartmentTypes()) {
        OpenPage<UIUnlockDepartment>(engine::Value(type));
        UIManager::GetInstance().ClosePage<UIUnlockDepartment>();
        expectAllFound("unlock page of " + std::string(engine::ToString(type)));
        OpenPage<UIFurnitureLevelUp>(engine::Value(type));
        UIManager::GetInstance().ClosePage<UIFurnitureLevelUp>();
        expectAllFound("upgrade page of " + std::string(engine::ToString(type)));
    }
}
