// The settings page: the switches write the save record and slide their knobs to the flag's side,
// music follows its switch at once, the volume goes to both volumes, and the language list opens
// the confirmation and returns to the current language when it is cancelled.

#include <gtest/gtest.h>

#include <string>

#include <fmt/format.h>

#include "core/PlayerMgr.h"
#include "core/SoundMgr.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "localisation/LanguageMgr.h"
#include "ui/UIChangeLanConfirm.h"
#include "ui/UIFixture.h"
#include "ui/UISettings.h"

namespace {

using engine::GameObject;

class SettingsTest : public UITest {
  protected:
    // The player data is loaded first, since settings() points into it. English is set as the
    // known starting language, and SoundMgr gets a root object that survives scene changes.
    SettingsTest() {
        PlayerMgr::GetInstance().InitOrLoadData();
        LanguageMgr::GetInstance().SetSystemLanguage(LanguageId::English);
        GameObject& root = GameObject::Create("GameRoot");
        engine::DontDestroyOnLoad(root);
        root_ = &root;
        // The lookup reads root_ when it is called, so it gives whatever the Ref holds at that
        // moment.
        SoundMgr::SetRootObjectLookup([this] { return root_.Get(); });
    }

    // A reference to the live record, so a test can both prepare flags and see what the page has
    // written.
    static Setting& settings() { return PlayerMgr::GetInstance().GetData().setting; }
    UISettings* Open() { return OpenPage<UISettings>(); }
    // Presses the button directly, without a pointer or a hit test. The path starts at the page's
    // own transform. A failed assert leaves only this helper, not the test that called it.
    void Click(UISettings& page, const std::string& path) {
        engine::Transform* button = page.transform->Find(path);
        ASSERT_NE(button, nullptr) << path;
        button->gameObject().GetComponent<engine::Button>()->Press();
    }
    // Where a knob rests and what it shows, as "+25 h_settings_on".
    static std::string Knob(const engine::Ref<engine::Image>& knob) {
        // The cast drops the fraction, so a knob at 24.6 reads "+24" and does not pass for one
        // that has arrived at 25.
        const float x = knob->transform().localPosition().x;
        return fmt::format("{:+d} {}", static_cast<int>(x), knob->spriteName);
    }
    bool MusicPlaying() { return SoundMgr::Inst()->musicAudioSource->isPlaying(); }

    engine::Ref<GameObject> root_;
};

// Ties a switch to its flag and its knob through member pointers, so one loop can test the
// switches on whichever page and record are current.
struct SwitchCase {
    const char* box;
    bool Setting::*flag;
    engine::Ref<engine::Image> UISettings::*knob;
};
const SwitchCase kSwitches[] = {{"PlaySoundBox", &Setting::isPlaySound, &UISettings::m_SoundImage},
                                {"PlayMusicBox", &Setting::isPlayMusic, &UISettings::m_MusicImage},
                                {"ShakeBox", &Setting::isShake, &UISettings::m_ShakeImage},
                                {"MapBox", &Setting::isMiniMap, &UISettings::m_MimiMapImage}};

TEST_F(SettingsTest, TheKnobsTheSliderAndTheListStartFromTheRecord) {
    // Changed before the page opens, because the page places its knobs from the record while
    // opening. Sound and music stay on, so both sides are covered.
    settings().isShake = false;
    settings().isMiniMap = false;
    UISettings* page = Open();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(Knob(page->m_SoundImage), "+25 h_settings_on");
    EXPECT_EQ(Knob(page->m_MusicImage), "+25 h_settings_on");
    EXPECT_EQ(Knob(page->m_ShakeImage), "-25 h_settings_off");
    EXPECT_EQ(Knob(page->m_MimiMapImage), "-25 h_settings_off");
    EXPECT_EQ(page->m_volSlider->value(), 1.0f);
    // The value is the position in the language list: 2 is English, and the tests below use 3 for
    // Japanese and 4 for Korean.
    EXPECT_EQ(page->m_dpLangs->value(), 2) << "English";
}

TEST_F(SettingsTest, EverySwitchFlipsItsFlagAndItsKnobEndsOnTheFlagsSide) {
    UISettings* page = Open();
    for (const SwitchCase& c : kSwitches) {
        SCOPED_TRACE(c.box);
        const engine::Ref<engine::Image>& knob = page->*c.knob;
        // Remembered before the first click, to show that the slide leaves the height alone.
        const float y = knob->transform().localPosition().y;
        Click(*page, std::string("bgImage/") + c.box + "/CtrlBg");
        // Time for the slide to end, as the knob is compared at its resting place.
        StepSeconds(0.5);
        EXPECT_FALSE(settings().*c.flag);
        EXPECT_EQ(Knob(knob), "-25 h_settings_off");
        EXPECT_EQ(knob->transform().localPosition().y, y) << "only x moves";
        Click(*page, std::string("bgImage/") + c.box + "/CtrlBg");
        StepSeconds(0.5);
        EXPECT_TRUE(settings().*c.flag);
        EXPECT_EQ(Knob(knob), "+25 h_settings_on");
    }
}

TEST_F(SettingsTest, MusicStopsAndStartsAtOnceBeforeTheKnobArrives) {
    UISettings* page = Open();
    SoundMgr::Inst()->PlayBgMusic();
    ASSERT_TRUE(MusicPlaying());
    Click(*page, "bgImage/PlayMusicBox/CtrlBg");
    // Checked without stepping time: the click itself stops the music, not the end of the knob's
    // slide.
    EXPECT_FALSE(MusicPlaying());
    EXPECT_FALSE(settings().isPlayMusic);
    StepSeconds(SoundMgr::kTrackPause + 0.5);  // the rotation's pause after a stopped track
    Click(*page, "bgImage/PlayMusicBox/CtrlBg");
    EXPECT_TRUE(MusicPlaying());
    // No time has passed since the click, so the knob has not yet reached the on side although the
    // music already plays.
    EXPECT_LT(page->m_MusicImage->transform().localPosition().x, UISettings::kKnobOnX)
        << "the knob is still moving";
}

TEST_F(SettingsTest, TwoQuickTapsLeaveTheFlagAndTheKnobAsTheyWere) {
    UISettings* page = Open();
    Click(*page, "bgImage/PlaySoundBox/CtrlBg");
    // Much shorter than the half second other tests allow for a slide, so the second tap follows
    // closely on the first. Two flips restore the flag, and the knob must end on that side too.
    StepSeconds(0.12);
    Click(*page, "bgImage/PlaySoundBox/CtrlBg");
    EXPECT_TRUE(settings().isPlaySound);
    StepSeconds(0.5);
    EXPECT_EQ(Knob(page->m_SoundImage), "+25 h_settings_on");
}

TEST_F(SettingsTest, TheVolumeGoesToBothVolumesClamped) {
    UISettings* page = Open();
    // Values outside 0 to 1 are cut to the nearer end before they are stored: 1.5 becomes 1 and
    // -0.3 becomes 0.
    for (const auto& [given, stored] :
         {std::pair{0.4f, 0.4f}, std::pair{1.5f, 1.0f}, std::pair{-0.3f, 0.0f}}) {
        SCOPED_TRACE(given);
        page->OnSliderValueChange(given);
        EXPECT_EQ(settings().musicVol, stored);
        EXPECT_EQ(settings().soundVol, stored);
    }
    // The cases above call the handler directly; this one goes through the slider to show that the
    // two are connected.
    page->m_volSlider->SetValue(0.7f);
    EXPECT_EQ(settings().musicVol, 0.7f) << "the slider drives it";
    EXPECT_EQ(settings().soundVol, 0.7f);
}

TEST_F(SettingsTest, TheCurrentLanguageOpensNoConfirmation) {
    UISettings* page = Open();
    // Entry 2 is English, the language already set, so the confirmation page is not even created.
    page->OnDropdownValueChanged(2);
    StepSeconds(1);
    EXPECT_EQ(ui().GetPage<UIChangeLanConfirm>(), nullptr);
}

TEST_F(SettingsTest, CancellingTheConfirmationPutsTheListBackOnTheCurrentLanguage) {
    UISettings* page = Open();
    page->m_dpLangs->SetValue(3);  // Japanese
    StepSeconds(1);
    UIChangeLanConfirm* confirm = ui().GetPage<UIChangeLanConfirm>();
    ASSERT_NE(confirm, nullptr);
    ASSERT_TRUE(ui().IsActive<UIChangeLanConfirm>());
    // The chosen language travels to the confirmation as its page data.
    EXPECT_EQ(confirm->m_pageData.AsEnum<LanguageId>(), LanguageId::Japanese);

    confirm->OnBtnCancel({});
    // Checked before time passes: cancelling resets the list at once and does not wait for the
    // page to close.
    EXPECT_EQ(page->m_dpLangs->value(), 2) << "back on English";
    StepSeconds(1);

    page->m_dpLangs->SetValue(4);  // Korean, confirmed this time
    StepSeconds(1);
    // The pointer from the first opening is used again, so the test relies on the manager showing
    // the same page object the second time.
    confirm->OnBtnConfirm({});
    StepSeconds(1);
    EXPECT_EQ(LanguageMgr::GetInstance().GetSystemLanguage(), LanguageId::Korean);
    EXPECT_EQ(page->m_dpLangs->value(), 4);
}

TEST_F(SettingsTest, TheCloseButtonClosesThePage) {
    UISettings* page = Open();
    Click(*page, "bgImage/btn_close");
    StepSeconds(1);
    EXPECT_FALSE(ui().IsActive<UISettings>());
}

}  // namespace
