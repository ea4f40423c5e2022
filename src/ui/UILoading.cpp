/*
 * Fills a bar frame by frame and, once it is full, asks the scene manager for the game scene,
 * whose callback closes the page. Registration finds the bar and the three title pictures, writes
 * the game's name into each title, and leaves one of them shown according to the language. Refresh
 * rewinds both the bar and the finish flag, so each refresh starts a new fill. The frame monitor
 * is stopped in Refresh and started again in Hide.
 */
#include "ui/UILoading.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "core/CSUtils.h"
#include "core/FPSMonitor.h"
#include "core/PlayerMgr.h"
#include "core/SceneManager.h"
#include "engine/scene/Time.h"
#include "engine/ui/Text.h"
#include "localisation/LanguageMgr.h"
#include "localisation/LocalizationMgr.h"
#include "services/ThirdPartTAEventTool.h"

namespace {

constexpr const char* kTitleKey = "kq_appname";
// The bar counts as full within this distance of 1, so float rounding in the slider cannot hold
// the load back.
constexpr float kFullTolerance = 0.001f;

// There is no title art: each title picture carries the game's name, in its own script.
void ShowTitle(engine::Image* logo, LanguageId lang) {
    if (!logo) return;
    engine::Text* text = logo->gameObject().GetComponentInChildren<engine::Text>(true);
    if (!text) return;
    text->text = LanguageMgr::GetInstance().GetLanguageText(kTitleKey, lang);
    text->font = LocalizationMgr::GetFont(lang);
}

void SetShown(engine::Image* logo, bool shown) {
    if (logo) logo->gameObject().SetActive(shown);
}

}  // namespace

UILoading::UILoading() : UIBase(kClassName) {
    m_pageType = PageType::Normal;
    m_bgShadeInOut = false;
    m_bgScaleInOut = false;
    // The page stands for the boot itself: only the loaded hospital closes it.
    m_autoTouchClose = false;
}

void UILoading::Awake() {
    UIBase::Awake();
    ThirdPartTAEventTool& analytics = ThirdPartTAEventTool::GetInstance();
    if (PlayerMgr::GetInstance().IsNewPlayer()) analytics.RegisterEvent();
    analytics.StartLoading();
}

void UILoading::RegisterComponents() {
    logo_ch = RegistCompent<engine::Image>("img_logo_cn_jian");
    logo_tw = RegistCompent<engine::Image>("img_logo_cn_fan");
    logo_en = RegistCompent<engine::Image>("img_logo_en");
    m_progressor = RegistCompent<engine::Slider>("LoadingBar");
    ShowTitle(logo_ch.Get(), LanguageId::ChineseSimplified);
    ShowTitle(logo_tw.Get(), LanguageId::ChineseTraditional);
    ShowTitle(logo_en.Get(), LanguageId::English);
    // The template shows every title; the refresh that picks one comes a frame after the show.
    UpdateLogoTitle();
}

void UILoading::Refresh() {
    SetOrder();
    m_loadingFinish = false;
    if (engine::Slider* bar = m_progressor.Get()) bar->SetValue(0);
    UpdateLogoTitle();
    FPSMonitor::GetInstance().Stop();
}

void UILoading::UpdateLogoTitle() {
    // All three go dark first, so only the chosen one is left shown, whichever was on before.
    SetShown(logo_ch.Get(), false);
    SetShown(logo_tw.Get(), false);
    SetShown(logo_en.Get(), false);
    if (!CSUtils::IsCurrentChineseLanguage()) {
        SetShown(logo_en.Get(), true);
        return;
    }
    const bool traditional = LanguageMgr::GetInstance().GetSystemLanguage() == LanguageId::ChineseTraditional;
    SetShown(traditional ? logo_tw.Get() : logo_ch.Get(), true);
}

void UILoading::Update() {
    engine::Slider* bar = m_progressor.Get();
    if (m_loadingFinish || !bar) return;
    const float value = bar->value();
    // At 0.5 a second, a frame of 0.1 s adds 0.05; the minimum keeps a long frame from passing 1.
    bar->SetValue(value >= 1.0f ? 1.0f : std::min(1.0f, value + engine::Time::DeltaTime() * kFillPerSecond));
    if (std::abs(bar->value() - 1.0f) >= kFullTolerance) return;
    // Set before the request, so later frames return at the top and the scene is not asked for
    // again until a Refresh.
    m_loadingFinish = true;
    Game::SceneManager::LoadScene(
        std::string(kGameSceneName), Game::LoadSceneType::LoadingBar, [this] { CloseMe(); }, nullptr);
}

void UILoading::Hide() {
    UIBase::Hide();
    FPSMonitor::GetInstance().Start();
}
