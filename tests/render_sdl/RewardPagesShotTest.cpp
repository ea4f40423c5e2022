// The timed treasure on the main screen (counting and ready) and the offline, reward list and
// level-up pages, drawn in every game language; the pictures go where the page pictures go.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/GameEvent.h"
#include "core/PlayerMgr.h"
#include "core/QEventSystem.h"
#include "engine/render/sdl/SdlApp.h"
#include "localisation/LanguageId.h"
#include "progression/TimeTuresure.h"
#include "progression/UIGetRewards.h"
#include "progression/UILevelUpRewards.h"
#include "progression/UIOffline.h"
#include "render_sdl/PageShotDir.h"
#include "support/EngineFixture.h"
#include "support/HospitalWorld.h"
#include "ui/UIMainMenu.h"
#include "ui/UIManager.h"

namespace {

class RewardPagesShot : public testing_support::EngineTest {
  protected:
    // A failed ASSERT leaves only this helper: the failure is recorded, but the caller goes on
    // with its next picture.
    void Shoot(const std::string& name, LanguageId lang) {
        const std::string file = render_test::PageShotFile(name, lang);
        ASSERT_TRUE(engine::sdl::RenderScreenshot(engine(), file, {.frames = 1}));
    }
    // Opens page T with its data, draws it under its class name and closes it again. The second of
    // game time after ClosePage lets the page go before the next picture is taken. If the page is
    // not active, the helper returns before closing it.
    template <class T>
    void ShootPage(engine::Value data, LanguageId lang) {
        UIManager& ui = UIManager::GetInstance();
        ui.ShowPage<T>(std::move(data));
        StepSeconds(1);
        ASSERT_TRUE(ui.IsActive<T>()) << T::kClassName;
        Shoot(std::string(T::kClassName), lang);
        ui.ClosePage<T>();
        StepSeconds(1);
    }
};

TEST_F(RewardPagesShot, TheChestAndTheRewardPagesInEveryLanguage) {
    PlayerMgr& player = PlayerMgr::GetInstance();
    player.InitOrLoadData();
    testing_support::HospitalWorld::OpenClinics({DepartmentType::CosPlay});  // an average pay
    UIManager& ui = UIManager::GetInstance();
    ui.ShowPage<UIMainMenu>();
    StepSeconds(2);
    UIMainMenu* menu = ui.GetPage<UIMainMenu>();
    ASSERT_TRUE(menu && menu->m_timeturesure);
    TimeTuresure* chest = menu->m_timeturesure->GetComponent<TimeTuresure>();
    ASSERT_NE(chest, nullptr);
    for (LanguageId lang : {LanguageId::English, LanguageId::Japanese, LanguageId::Korean,
                            LanguageId::ChineseSimplified, LanguageId::ChineseTraditional}) {
        // Names the language in every failure below, since the checks inside the helpers do not
        // all mention it.
        SCOPED_TRACE(engine::ToString(lang));
        // The stored language changes before the event goes out, so a listener that reads it while
        // handling the event finds the new one.
        player.GetData().curLanguage = static_cast<int32_t>(lang);
        QEventSystem::SendEvent(GameEvent::SwitchLanguage, {engine::Value("")});
        // The pass before left the chest ready, so the countdown, the glow and the label are all
        // set back by hand. Only half a second is stepped from 42, far too little to reach zero
        // before the picture.
        chest->second = 42;
        chest->SetShowEffect(false);
        chest->SetTimeText();
        StepSeconds(0.5);
        EXPECT_FALSE(chest->effectGameObject->activeInHierarchy()) << "no glow while counting";
        Shoot("TimeTuresure_counting", lang);
        // One second is left and one and a half are stepped, so the countdown runs out inside the
        // wait and the picture shows the ready chest.
        chest->second = 1;
        StepSeconds(1.5);
        Shoot("TimeTuresure_ready", lang);
        ShootPage<UIOffline>(engine::Value(123456), lang);
        // This page takes a record of two values, where the offline and level-up pages take a
        // single number.
        ShootPage<UIGetRewards>(
            engine::Value::Record(std::vector<engine::Value>{engine::Value(202), engine::Value(107)}), lang);
        ShootPage<UILevelUpRewards>(engine::Value(2), lang);
        StepSeconds(3);  // the claim's toasts go
    }
}

}  // namespace
