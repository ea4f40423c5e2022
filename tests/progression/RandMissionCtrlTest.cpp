// The random-mission widget on the main screen: what it shows while the mission runs and once it
// is complete, the chest's claim, the progress bar, the go button and a language switch.

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/GameEvent.h"
#include "core/MoneyData.h"
#include "core/PlayerMgr.h"
#include "engine/base/DateTime.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "hospital/DepartmentMgr.h"
#include "localisation/LanguageId.h"
#include "progression/RandMissionCtrl.h"
#include "progression/RandMissionMgr.h"
#include "support/HospitalWorld.h"
#include "tutorial/GuideMgr.h"
#include "ui/PageOpener.h"
#include "ui/SpeakerMsg.h"
#include "ui/TweenSlider.h"
#include "ui/UIFixture.h"
#include "ui/UIMainMenu.h"

namespace {

using engine::Value;

// The tests share the player's random-mission record with the widget. A test that needs a certain
// mission writes type, state and target there before calling Open, since the widget draws from the
// record when the page appears. Afterwards it is driven as in play, by game events and button
// presses, and each step is followed by some simulated time so that animations can settle before a
// value is read.
class RandMissionCtrlTest : public UITest {
  protected:
    // The fixture's constructor runs before SetUp, so both component types are known before any
    // test opens the main menu.
    RandMissionCtrlTest() {
        SpeakerMsg::RegisterComponentType();
        TweenSlider::RegisterComponentType();
    }
    void SetUp() override {
        PlayerMgr::GetInstance().InitOrLoadData();
        // The tutorial is marked as finished and the last offline time is set to now, so the menu
        // opens for a player with no guide step pending and no time away. English is fixed because
        // the mission texts are compared word for word.
        data().guide = GuideType::Finish;
        data().lastOffLineTime = engine::DateTime::Now().Ticks();
        data().curLanguage = static_cast<int32_t>(LanguageId::English);
        testing_support::HospitalWorld::OpenClinics({DepartmentType::CosPlay});
    }
    static PlayerData& data() { return PlayerMgr::GetInstance().GetData(); }
    static RandMissionData& record() { return data().randMission; }

    RandMissionCtrl& Open() {
        ui().ShowPage(std::string("UIMainMenu"));
        UIMainMenu* menu = ui().GetPage<UIMainMenu>();
        // The page finishes its set-up over several frames. The limit of 30 turns a page that
        // never gets there into a failed expectation instead of an endless loop.
        for (int i = 0; i < 30 && !menu->m_initFinish; ++i)
            StepFrames(1);
        EXPECT_TRUE(menu->m_initFinish);
        StepSeconds(2);  // the widgets fly in
        RandMissionCtrl* ctrl = menu->m_randMission->GetComponent<RandMissionCtrl>();
        // A missing widget throws because ASSERT macros return without a value and cannot be used
        // in a function that returns a reference.
        if (!ctrl) throw std::logic_error("no random-mission widget");
        return *ctrl;
    }
    // A widget that is null counts as not shown, and so does an active one under an inactive
    // parent.
    static bool Shown(const auto& widget) { return widget && widget->gameObject().activeInHierarchy(); }
    // The button pressed, then time for its press animation and the bar's glide.
    void Press(engine::Button* button) {
        // Pressing a hidden button from code would skip what a player can see, so it must be
        // visible first. A failure here leaves only Press; the calling test goes on.
        ASSERT_TRUE(button && button->gameObject().activeInHierarchy());
        button->Press();
        StepSeconds(0.5);
    }
    static std::string Money(int32_t n) { return MoneyData(n).GetUnitFormat(); }
};

TEST_F(RandMissionCtrlTest, ShowsTheRunningMissionThenTheChestWhichPaysAndShowsTheNext) {
    RandMissionCtrl& ctrl = Open();
    for (const char* path :
         {"btn_curmission", "btn_rewardbox", "btn_rewardbox/img_rewardBox",
          "btn_rewardbox/img_light_bg/img_light1", "mission_info/icon", "mission_info/name",
          "mission_info/slider_promo", "mission_info/slider_promo/txt_progress"})
        EXPECT_NE(ctrl.gameObject().transform().Find(path), nullptr) << path;
    // These members are dereferenced below, so a missing one has to end the test here rather than
    // crash it.
    ASSERT_TRUE(ctrl.m_btnMission && ctrl.m_btnAccept && ctrl.m_imgLight && ctrl.m_curSlider &&
                ctrl.m_txtName && ctrl.m_txtProgress && ctrl.m_icon && ctrl.img_rewardBox);

    EXPECT_TRUE(Shown(ctrl.m_btnMission));
    EXPECT_FALSE(Shown(ctrl.m_btnAccept));
    EXPECT_FALSE(Shown(ctrl.m_imgLight));
    EXPECT_EQ(ctrl.m_txtName->text, "Evict 1 parking violations");
    EXPECT_EQ(ctrl.m_txtProgress->text, "0/1");
    EXPECT_EQ(ctrl.m_curSlider->value(), 0.0f);
    EXPECT_EQ(ctrl.m_icon->spriteName, "c_lvup_42");

    // The first mission asks for a single parking violation, so one event completes it and the
    // widget swaps the go button for the chest.
    QEventSystem::SendEvent(GameEvent::GetClickCarAward, {Value()});
    StepSeconds(0.5);
    EXPECT_FALSE(Shown(ctrl.m_btnMission));
    EXPECT_TRUE(Shown(ctrl.m_btnAccept));
    EXPECT_TRUE(Shown(ctrl.m_imgLight));
    EXPECT_EQ(ctrl.m_txtProgress->text, "1/1");
    EXPECT_FLOAT_EQ(ctrl.m_curSlider->value(), 1.0f);
    StepSeconds(2.5);
    const float turned = ctrl.m_imgLight->transform().localEulerAngles().z;
    StepSeconds(0.5);
    EXPECT_NE(ctrl.m_imgLight->transform().localEulerAngles().z, turned) << "the light turns";

    // Gold and average pay are read before the press, since the reward is checked against both: 8
    // average cures, which at a pay of 50 would be 400 gold. The same press also stores the next
    // mission in the record.
    const int32_t gold = PlayerMgr::GetInstance().Gold();
    const int32_t pay = DepartmentMgr::GetInstance().GetAllUnlockDepartsAverageCurePayMoney();
    Press(ctrl.m_btnAccept.Get());
    EXPECT_EQ(PlayerMgr::GetInstance().Gold(), gold + 8 * pay);
    EXPECT_EQ(record().type, RandMissionType::UpgradeDepart);
    EXPECT_TRUE(Shown(ctrl.m_btnMission));
    EXPECT_FALSE(Shown(ctrl.m_btnAccept));
    EXPECT_FALSE(Shown(ctrl.m_imgLight));
    EXPECT_EQ(ctrl.img_rewardBox->transform().localScale().x, 1.0f) << "the chest's pulse is reset";
    EXPECT_EQ(ctrl.m_txtName->text, "Upgrade Anime-addiction Clinic");
    EXPECT_EQ(ctrl.m_txtProgress->text, "0/2");
    EXPECT_EQ(ctrl.m_curSlider->value(), 0.0f) << "0 is set at once";

    // A second completion shows the same light again, turning.
    QEventSystem::SendEvent(GameEvent::StaffUpdate, {Value(DepartmentType::CosPlay), Value(10001)});
    StepSeconds(0.5);
    // One of the two upgrades asked for, so the bar stands at half; the second event below fills
    // it and brings the chest back.
    EXPECT_FLOAT_EQ(ctrl.m_curSlider->value(), 0.5f);
    QEventSystem::SendEvent(GameEvent::StaffUpdate, {Value(DepartmentType::CosPlay), Value(10001)});
    StepSeconds(0.5);
    EXPECT_TRUE(Shown(ctrl.m_imgLight));
    const float before = ctrl.m_imgLight->transform().localEulerAngles().z;
    StepSeconds(0.5);
    EXPECT_NE(ctrl.m_imgLight->transform().localEulerAngles().z, before);
}

TEST_F(RandMissionCtrlTest, ATargetNotPricedYetShowsAnEmptyBarAndTheTextFollowsTheLanguage) {
    record().type = RandMissionType::CureGoldMoney;
    record().state = MissionState::UnFinished;
    record().condition = 0;
    // With no clinic open the average pay is 0, so the gold target stays 0. Progress would then be
    // 0 divided by 0, which in floating point is NaN and not an empty bar.
    testing_support::HospitalWorld::OpenClinics({});
    RandMissionCtrl& ctrl = Open();
    EXPECT_EQ(ctrl.m_curSlider->value(), 0.0f);
    EXPECT_FALSE(std::isnan(ctrl.m_curSlider->value()));
    EXPECT_EQ(ctrl.m_txtProgress->text, "0/0");

    record().type = RandMissionType::CurePatient;
    record().condition = 15;
    data().curLanguage = static_cast<int32_t>(LanguageId::Japanese);
    // Writing the record and the language redraws nothing; this event makes the widget read both
    // again. That is why the new values are set before it is sent.
    QEventSystem::SendEvent(GameEvent::SwitchLanguage, {Value("")});
    const std::string japanese = ctrl.m_txtName->text;
    data().curLanguage = static_cast<int32_t>(LanguageId::English);
    QEventSystem::SendEvent(GameEvent::SwitchLanguage, {Value("")});
    EXPECT_EQ(ctrl.m_txtName->text, "Cure 15 patients");
    EXPECT_NE(japanese, ctrl.m_txtName->text);
    // The wording differs between languages, but the target number has to be filled into the
    // translated text as well.
    EXPECT_NE(japanese.find("15"), std::string::npos) << japanese;
}

TEST_F(RandMissionCtrlTest, TheGoButtonOfAWheelMissionAsksForTheWheel) {
    // The mission is written before Open and left unfinished, so that the go button, and not the
    // chest, is the one on show.
    record().type = RandMissionType::Slot;
    record().state = MissionState::UnFinished;
    record().condition = 1;
    RandMissionCtrl& ctrl = Open();
    EXPECT_EQ(ctrl.m_txtName->text, "Slot 1 times");
    Press(ctrl.m_btnMission.Get());
    const std::vector<std::string> toasts = ShownToasts();
    const bool comingSoon = !toasts.empty();
    EXPECT_TRUE(ui().IsActive("UISlot") || comingSoon) << "the wheel opens, or says it is not built yet";
}

}  // namespace
