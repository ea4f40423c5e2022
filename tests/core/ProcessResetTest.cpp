// One reset of the registry brings back everything the game may change for the whole process:
// the switches, the hand-set country, the managers' settings and the game-data tables.

#include <gtest/gtest.h>

#include "core/CoreFixture.h"
#include "core/GameDefine.h"
#include "core/MathTool.h"
#include "core/SingletonRegistry.h"
#include "core/StorageTool.h"
#include "data/AssetbundleLoadMgr.h"
#include "data/NurseCfgMgr.h"
#include "data/tables/Function_toolConfig.h"
#include "ui/ButtonCtrl.h"

namespace {

using ProcessResetTest = CoreTest;

TEST_F(ProcessResetTest, OneResetBringsEverySwitchSettingAndTableBack) {
    GameDefine::Current().EnableGuideStep = false;
    GameDefine::Current().SlotCost = 99;
    Tools::StorageTool::Current().g_Country = "中国大陆";
    Tools::MathTool::Current().ScreenSize = {1080, 1920};
    AssetbundleLoadMgr::GetInstance().DataFolder("/elsewhere");
    ButtonCtrl::GetInstance().clickSpacing = 9;
    NurseCfg nurse;
    nurse.level(3);
    NurseCfgMgr::Instance().Dict().Set(3, nurse);
    auto& tools = Config::Function_toolConfig::getInstace();
    const size_t rows = tools.AllData.Count();
    ASSERT_GT(rows, 0u);
    tools.Clear();  // as the furniture index does

    Strake::Common::SingletonRegistry::DestroyAll();

    EXPECT_TRUE(GameDefine::Current().EnableGuideStep) << "the tutorial is on again";
    EXPECT_EQ(GameDefine::Current().SlotCost, 5);
    EXPECT_TRUE(Tools::StorageTool::Current().g_Country.empty());
    EXPECT_EQ(Tools::MathTool::Current().ScreenSize, engine::Vector2(0, 0));
    EXPECT_NE(AssetbundleLoadMgr::GetInstance().DataFolder(), "/elsewhere");
    EXPECT_FLOAT_EQ(ButtonCtrl::GetInstance().clickSpacing, 0.1f);
    EXPECT_EQ(NurseCfgMgr::Instance().GetCount(), 0) << "bundle records are read again";
    EXPECT_EQ(Config::Function_toolConfig::getInstace().AllData.Count(), rows)
        << "an emptied table is whole again";
}

}  // namespace
