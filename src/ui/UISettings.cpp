/*
 * Connects the switches, the volume slider and the language list to the player's settings, the
 * sound manager and the language manager. RegisterComponents finds the widgets and adds the
 * listeners, then the Init methods put the widgets in the stored state. A switch tap goes through
 * FlipSwitch, which changes the flag first and animates the knob afterwards. A language choice
 * only opens the confirm page; if that is cancelled, an event brings the list back to the current
 * language.
 */
#include "ui/UISettings.h"

#include <array>
#include <exception>
#include <optional>

#include "core/AtlasType.h"
#include "core/GameEvent.h"
#include "core/PlayerMgr.h"
#include "core/ResourceMgr.h"
#include "core/SoundMgr.h"
#include "engine/time/Tweens.h"
#include "engine/ui/RectLayout.h"
#include "localisation/LanguageMgr.h"
#include "services/CrashlyticsMgr.h"
#include "ui/UIChangeLanConfirm.h"
#include "ui/UIManager.h"

namespace {

// The language of each entry of the list, in order.
constexpr std::array<LanguageId, 5> kLanguageEntries{LanguageId::ChineseSimplified,
                                                     LanguageId::ChineseTraditional, LanguageId::English,
                                                     LanguageId::Japanese, LanguageId::Korean};

// Returns a reference into the player's data, so FlipSwitch writes the stored flag directly. A
// copy would lose the change.
Setting& Settings() {
    return PlayerMgr::GetInstance().GetData().setting;
}

float KnobX(bool on) {
    return on ? UISettings::kKnobOnX : UISettings::kKnobOffX;
}

void SetKnobSprite(engine::Image& knob, bool on) {
    const std::string name = on ? UISettings::kSpriteOn : UISettings::kSpriteOff;
    const engine::Sprite* sprite = ResourceMgr::GetInstance().LoadSprite(AtlasType::main, name);
    knob.atlas = std::string(ResourceMgr::UIAtlasPath) + engine::ToString(AtlasType::main);
    knob.spriteName = name;
    // If the sprite cannot be loaded the image's sprite is cleared, while atlas and spriteName
    // still name the wanted one.
    knob.sprite = sprite ? std::optional<engine::Sprite>(*sprite) : std::nullopt;
}

// A knob's position as laid out so far: its local and anchored positions brought to agreement, so
// that the local position set here is the one that stays.
engine::Vector3 KnobPosition(engine::Image& knob) {
    if (engine::RectTransform* rt = knob.gameObject().rectTransform()) engine::RectLayout::Sync(*rt);
    return knob.transform().localPosition();
}

// Sets a knob without animation, for the opening state. Only x depends on the flag; y and z are
// kept from the layout.
void PlaceKnob(engine::Image* knob, bool on) {
    if (!knob) return;
    engine::Transform& t = knob->transform();
    const engine::Vector3 p = KnobPosition(*knob);
    t.SetLocalPosition({KnobX(on), p.y, p.z});
    SetKnobSprite(*knob, on);
}

// The reverse of the list above: Korean gives 4. A language that is not in the list gives no
// entry, and the dropdown then keeps its selection.
std::optional<int32_t> EntryOf(LanguageId lang) {
    for (size_t i = 0; i < kLanguageEntries.size(); ++i)
        if (kLanguageEntries[i] == lang) return static_cast<int32_t>(i);
    return std::nullopt;
}

}  // namespace

UISettings::UISettings() : UIBase(kClassName) {
    m_pageType = PageType::Normal;
}

// Takes back the registration made in RegisterEvents, which holds this page's pointer.
UISettings::~UISettings() {
    QEventSystem::UnRegisterEvent(GameEvent::CancelSwitchLang, this, &UISettings::OnCancelSwitchLang);
}

void UISettings::Awake() {
    UIBase::Awake();
    // Both Init steps use refs filled by RegisterComponents and skip those that are null.
    InitButtonState();
    InitDropdownState();
}

void UISettings::Refresh() {
    UIBase::Refresh();
}

void UISettings::OnLocalize() {
    UIBase::OnLocalize();
}

void UISettings::RegisterComponents() {
    UIBase::RegisterComponents();
    m_SoundImage = RegistCompent<engine::Image>("bgImage/PlaySoundBox/CtrlBg/Checkmark");
    m_MusicImage = RegistCompent<engine::Image>("bgImage/PlayMusicBox/CtrlBg/Checkmark");
    m_ShakeImage = RegistCompent<engine::Image>("bgImage/ShakeBox/CtrlBg/Checkmark");
    m_MimiMapImage = RegistCompent<engine::Image>("bgImage/MapBox/CtrlBg/Checkmark");
    m_volSlider = RegistCompent<engine::Slider>("bgImage/VolumeBox/CtrlBg/vol_slider");
    if (engine::Slider* slider = m_volSlider.Get()) {
        slider->onValueChanged.AddListener([this](float value) { OnSliderValueChange(value); });
        // The slider starts from the sound manager's volume, not from a value kept by the page.
        if (SoundMgr* sound = SoundMgr::Inst()) slider->SetValue(sound->GetVolume());
    }
    m_SoundBtn = RegistBtnAndClick(
        "bgImage/PlaySoundBox/CtrlBg", [this](const std::string& n) { OnChangeSound(n); }, false);
    m_MusicBtn = RegistBtnAndClick(
        "bgImage/PlayMusicBox/CtrlBg", [this](const std::string& n) { OnChangeMusic(n); }, false);
    m_ShakeBtn = RegistBtnAndClick(
        "bgImage/ShakeBox/CtrlBg", [this](const std::string& n) { OnChangeShake(n); }, false);
    m_MiniMapBtn =
        RegistBtnAndClick("bgImage/MapBox/CtrlBg", [this](const std::string& n) { OnChangeMiniMap(n); });
    m_btnClose = RegistBtnAndClick("bgImage/btn_close", [this](const std::string& n) { OnBtnClose(n); });
    // The dropdown's options must stand in the order of kLanguageEntries, since only the entry's
    // index reaches the handler.
    m_dpLangs = RegistCompent<engine::Dropdown>("bgImage/dp_langs");
    if (engine::Dropdown* list = m_dpLangs.Get())
        list->onValueChanged.AddListener([this](int32_t entry) { OnDropdownValueChanged(entry); });
}

void UISettings::RegisterEvents() {
    UIBase::RegisterEvents();
    QEventSystem::RegisterEvent(GameEvent::CancelSwitchLang, this, &UISettings::OnCancelSwitchLang);
}

void UISettings::InitButtonState() {
    const Setting& setting = Settings();
    PlaceKnob(m_SoundImage.Get(), setting.isPlaySound);
    PlaceKnob(m_MusicImage.Get(), setting.isPlayMusic);
    PlaceKnob(m_ShakeImage.Get(), setting.isShake);
    PlaceKnob(m_MimiMapImage.Get(), setting.isMiniMap);
}

void UISettings::InitDropdownState() {
    engine::Dropdown* list = m_dpLangs.Get();
    if (!list) return;
    if (const std::optional<int32_t> entry = EntryOf(LanguageMgr::GetInstance().GetSystemLanguage()))
        list->SetValue(*entry);
}

// Each tap runs its own tween from the fixed start of its direction, so the last tap's tween ends
// last and the knob always comes to rest on the side of the flag.
bool UISettings::FlipSwitch(bool& flag, engine::Image* knob) {
    // The old state is kept because flag refers to the stored setting and changes on the next
    // line. Switching on slides x from -25 to 25 in 0.2 seconds, passing 0 halfway.
    const bool wasOn = flag;
    flag = !flag;
    // The setting is changed even when there is no knob to move.
    if (!knob) return flag;
    // The callbacks run later, so they hold a ref and test it each time instead of keeping the
    // bare pointer.
    const engine::Ref<engine::Image> target(knob);
    // Only y and z are used from here; the tween's x comes from the constants, even if the knob is
    // still moving.
    const engine::Vector3 start = KnobPosition(*knob);
    engine::tweens::Value(KnobX(wasOn), KnobX(!wasOn), kKnobMoveSeconds,
                          [target, y = start.y, z = start.z](float x) {
                              if (engine::Image* image = target.Get())
                                  image->transform().SetLocalPosition({x, y, z});
                          })
        .SetEase(engine::Ease::Linear)
        .SetLink(&knob->gameObject())
        .OnComplete([target, on = !wasOn] {
            // The sprite changes when the slide is over, by the direction captured at the tap and
            // not by the flag, which a later tap may have inverted.
            CrashlyticsMgr::Reported([&] {
                if (engine::Image* image = target.Get()) SetKnobSprite(*image, on);
            });
        });
    return flag;
}

// Only the flag changes here; unlike music, nothing is started or stopped.
void UISettings::OnChangeSound(const std::string&) {
    FlipSwitch(Settings().isPlaySound, m_SoundImage.Get());
}

void UISettings::OnChangeMusic(const std::string&) {
    // The flag is flipped before the sound manager is looked up, so the choice is kept even if
    // there is none. The returned new state decides between play and stop.
    const bool on = FlipSwitch(Settings().isPlayMusic, m_MusicImage.Get());
    SoundMgr* sound = SoundMgr::Inst();
    if (!sound) return;
    if (on)
        sound->PlayBgMusic();
    else
        sound->StopMusic();
}

void UISettings::OnChangeShake(const std::string&) {
    FlipSwitch(Settings().isShake, m_ShakeImage.Get());
}

void UISettings::OnChangeMiniMap(const std::string&) {
    FlipSwitch(Settings().isMiniMap, m_MimiMapImage.Get());
}

void UISettings::OnSliderValueChange(float value) {
    if (SoundMgr* sound = SoundMgr::Inst()) sound->SetVolume(value);
}

void UISettings::OnDropdownValueChanged(int32_t entry) {
    // The sign is tested before the cast, as -1 would turn into a huge index. Entry 3 gives
    // Japanese; an entry outside 0 to 4 gives LanguageId::Unknown.
    const bool known = entry >= 0 && static_cast<size_t>(entry) < kLanguageEntries.size();
    ChangeLangToLang(known ? kLanguageEntries[static_cast<size_t>(entry)] : LanguageId::Unknown);
}

void UISettings::ChangeLangToLang(LanguageId lang) {
    // Choosing the current language does nothing. This also keeps InitDropdownState from opening
    // the confirm page when it selects the current language in the list.
    if (lang == LanguageMgr::GetInstance().GetSystemLanguage()) return;
    // The chosen language travels to the confirm page as its argument; nothing is switched here.
    UIManager::GetInstance().ShowPage<UIChangeLanConfirm>(engine::Value(lang), nullptr, true);
}

// The list already shows the refused choice by now, so it is set again from the language manager.
void UISettings::OnCancelSwitchLang(int32_t, const QEventSystem::Args&) {
    InitDropdownState();
}

void UISettings::OnBtnClose(const std::string&) {
    CloseMe(nullptr);
}
