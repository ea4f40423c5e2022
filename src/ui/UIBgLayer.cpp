/*
 * Fades a black image in and out behind a page, within that page's band. Init has to bind the
 * object first; Show and Close then each stop any running fade before starting their own, so that
 * two fades do not fight over the image. Close hides the view only once its fade has ended.
 */
#include "ui/UIBgLayer.h"

#include <utility>

#include "core/GameTool.h"
#include "engine/time/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "ui/UIBase.h"
#include "ui/UIManager.h"

void UIBgLayer::Init(engine::GameObject& object, const UIBase& page) {
    gameObject = &object;
    transform = object.rectTransform();
    engine::UIView* view = object.GetComponent<engine::UIView>();
    if (!view) view = &object.AddComponent<engine::UIView>();
    m_uiView = view;
    m_pageType = page.m_pageType;
    view->viewCategory = std::string(engine::ToString(m_pageType));
    view->viewName = "BgLayer";
    SetParent(page);
}

// Placed as a page of the same band is.
void UIBgLayer::SetParent(const UIBase& page) {
    if (transform) UIManager::GetInstance().PlaceInBand(*transform, page.m_pageType);
}

std::string UIBgLayer::GetAssetPath() {
    return std::string(PagePath::UiPage) + "UIBgLayer";
}

void UIBgLayer::Show(std::function<void()> callback) {
    if (m_uiView) m_uiView->Show();
    engine::Image* image = gameObject ? gameObject->GetComponent<engine::Image>() : nullptr;
    if (!image) return;
    // A fade still running from a close would hide the layer under the page shown again.
    engine::tweens::KillTweens(*image);
    // Every show starts from fully transparent black and fades up to m_colorAniScale.
    image->color = {0, 0, 0, 0};
    Game::GameTool::PlayColorAnimale(*image, m_colorAniScale, 0.3f, std::move(callback))
        .SetEase(engine::Ease::Linear);
}

void UIBgLayer::Close(std::function<void()> callback) {
    engine::Image* image = gameObject ? gameObject->GetComponent<engine::Image>() : nullptr;
    if (!image) return;
    engine::tweens::KillTweens(*image);
    // The colour is not reset here, so a layer closed halfway through its fade-in does not jump to
    // full darkness first.
    Game::GameTool::PlayColorAnimale(*image, 0.0f, 0.3f, [this, callback = std::move(callback)] {
        if (m_uiView) m_uiView->Hide(true);
        if (callback) callback();
    }).SetEase(engine::Ease::Linear);
}

void UIBgLayer::SetOrder(int32_t order) {
    if (!m_uiView) return;
    engine::Canvas& canvas = m_uiView->canvas();
    // The canvas has to override sorting for its own order to count.
    canvas.overrideSorting = true;
    canvas.sortingOrder = order;
}
