#pragma once
// The settings page: sound, music, vibration and mini-map switches, the volume and the language
// list. Every choice goes into the save record's Setting at once; the regular saves persist it.
// A language change is confirmed on UIChangeLanConfirm.

#include <cstdint>
#include <string>
#include <string_view>

#include "core/QEventSystem.h"
#include "engine/base/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "localisation/LanguageId.h"
#include "ui/UIBase.h"

class UISettings final : public UIBase {
  public:
    static constexpr std::string_view kClassName = "UISettings";
    // A knob's local x on each side of its switch.
    static constexpr float kKnobOnX = 25.0f;
    static constexpr float kKnobOffX = -25.0f;
    static constexpr float kKnobMoveSeconds = 0.2f;
    static constexpr const char* kSpriteOn = "h_settings_on";
    static constexpr const char* kSpriteOff = "h_settings_off";

    UISettings();
    ~UISettings() override;

    void Awake() override;
    void Refresh() override;
    void RegisterComponents() override;
    void RegisterEvents() override;
    void OnLocalize() override;

    void InitButtonState();
    void InitDropdownState();
    void OnChangeSound(const std::string& buttonName);
    void OnChangeMusic(const std::string& buttonName);
    void OnChangeShake(const std::string& buttonName);
    void OnChangeMiniMap(const std::string& buttonName);
    void OnSliderValueChange(float value);
    void OnDropdownValueChanged(int32_t entry);
    void ChangeLangToLang(LanguageId lang);
    void OnCancelSwitchLang(int32_t key, const QEventSystem::Args& args);
    void OnBtnClose(const std::string& buttonName);

    engine::Ref<engine::Image> m_SoundImage;
    engine::Ref<engine::Image> m_MusicImage;
    engine::Ref<engine::Image> m_ShakeImage;
    engine::Ref<engine::Image> m_MimiMapImage;
    engine::Ref<engine::Slider> m_volSlider;
    engine::Ref<engine::Button> m_SoundBtn;
    engine::Ref<engine::Button> m_MusicBtn;
    engine::Ref<engine::Button> m_ShakeBtn;
    engine::Ref<engine::Button> m_MiniMapBtn;
    engine::Ref<engine::Button> m_btnClose;
    engine::Ref<engine::Dropdown> m_dpLangs;

  private:
    // Inverts the flag and slides the knob to the flag's new side; returns the new flag.
    static bool FlipSwitch(bool& flag, engine::Image* knob);
};
