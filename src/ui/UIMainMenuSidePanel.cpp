// The main screen's side panel (sliding in from the left) and the fly-in of its widgets.

#include <exception>

#include "core/CSUtils.h"
#include "core/GameTool.h"
#include "engine/base/Log.h"
#include "engine/camera/Screen.h"
#include "engine/time/Ease.h"
#include "engine/time/Tweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/RectTransformUtility.h"
#include "services/CrashlyticsMgr.h"
#include "tutorial/GuideFingerMgr.h"
#include "tutorial/GuideMgr.h"
#include "ui/UIMainMenu.h"
#include "ui/UIManager.h"

namespace {
// Takes a possibly null component and switches its whole game object on or off, so widgets missing
// from the page are skipped without a check at each call.
void SetActive(engine::Component* component, bool active) {
    if (component) component->gameObject().SetActive(active);
}
}  // namespace

// ---- side panel ----------------------------------------------------------------------------

bool UIMainMenu::IsSidePanelActive() const {
    // Reads the panel object, not m_isExpand. The two differ during a close: m_isExpand is already
    // false while the panel object stays active until the slide completes.
    return m_sidePanel && m_sidePanel->gameObject().activeSelf();
}

// Mirrors the arrow with an x scale of -1. The scale is set outright, not toggled, so repeating a
// call with the same value changes nothing.
void UIMainMenu::SideArrowFlipX(bool flip) {
    if (m_sideArrow)
        m_sideArrow->gameObject().transform().SetLocalScale(flip ? engine::Vector3{-1, 1, 1}
                                                                 : engine::Vector3{1, 1, 1});
}

void UIMainMenu::ShowOrHideSidePanel() {
    // This check must precede the flip of m_isExpand: a press during a slide would otherwise
    // change the state while CloseSidePanel or OpenSidePanel ignored the request.
    if (m_isOnExpandAction) return;
    // Keeps the arrow at the state being left. The slide's completion turns it, so the arrow
    // changes only once the panel has arrived.
    SideArrowFlipX(m_isExpand);
    const bool wasOpen = m_isExpand;
    m_isExpand = !m_isExpand;
    if (wasOpen) {
        CloseSidePanel();
    } else {
        GuideFingerMgr::GetInstance().StopAllFingers();
        OpenSidePanel();
    }
}

namespace {
// Animates x alone, holding y fixed and z at 0. The setter checks its reference on each step, so a
// missing panel is simply not moved.
engine::Tween SlideX(engine::RectTransform* panel, float from, float to, float y) {
    engine::Ref<engine::RectTransform> target(panel);
    return engine::tweens::Value(from, to, UIMainMenu::kSlideSeconds, [target, y](const float& x) {
        if (target) target->SetLocalPosition({x, y, 0});
    });
}
}  // namespace

// Leaves m_isExpand to ShowOrHideSidePanel. Mask and panel are activated before the slide so that
// the movement can be seen.
void UIMainMenu::OpenSidePanel() {
    if (m_isOnExpandAction) return;
    m_OpenOrCloseSideTween.Kill();
    SetActive(m_maskImg.Get(), true);
    SetActive(m_sidePanel.Get(), true);
    // The stored origin is the closed position, and open lies one panel width to its right. With
    // an origin x of -400 and a width of 300, the panel slides from -400 to -100.
    const float closedX = m_sidePanelOriginPos.x;
    m_OpenOrCloseSideTween =
        SlideX(m_sidePanelTrans.Get(), closedX, closedX + m_sidePanelWidth, m_sidePanelOriginPos.y);
    m_OpenOrCloseSideTween.SetLink(gameObject).OnComplete([this] {
        CrashlyticsMgr::Reported([this] {
            m_isOnExpandAction = false;
            SideArrowFlipX(true);
        });
    });
    // Blocks further opens, closes and toggles until the completion clears it.
    m_isOnExpandAction = true;
    // The mask restarts fully transparent on every open, then darkens to kMaskAlpha (about 0.78)
    // over the same 0.3 s as the slide.
    if (m_maskImg) {
        m_maskImg->color = engine::Color{0, 0, 0, 0};
        Game::GameTool::PlayColorAnimale(*m_maskImg, kMaskAlpha, kSlideSeconds, nullptr)
            .SetEase(engine::Ease::Linear);
    }
}

// Runs the opening slide backwards, from origin plus width to origin, while the mask fades out.
void UIMainMenu::CloseSidePanel() {
    if (m_isOnExpandAction) return;
    m_OpenOrCloseSideTween.Kill();
    if (m_maskImg)
        Game::GameTool::PlayColorAnimale(*m_maskImg, 0.0f, kSlideSeconds, nullptr)
            .SetEase(engine::Ease::Linear);
    const float closedX = m_sidePanelOriginPos.x;
    m_OpenOrCloseSideTween =
        SlideX(m_sidePanelTrans.Get(), closedX + m_sidePanelWidth, closedX, m_sidePanelOriginPos.y);
    m_OpenOrCloseSideTween.SetLink(gameObject).OnComplete([this] {
        CrashlyticsMgr::Reported([this] {
            // Panel and mask are deactivated here and not when the close begins, otherwise both
            // would vanish before the slide and fade had played.
            SetActive(m_sidePanel.Get(), false);
            m_isOnExpandAction = false;
            SideArrowFlipX(false);
            SetActive(m_maskImg.Get(), false);
        });
    });
    m_isOnExpandAction = true;
}

// While the furniture level-up page is shown the groups below it make way.
void UIMainMenu::SetSidePanelVisible(bool visible) {
    // During a guide the call does nothing in either direction, so the groups stay as the tutorial
    // has set them.
    if (GuideMgr::GetInstance().IsGuide()) return;
    for (const engine::Ref<engine::GameObject>& group : {m_leftNode, m_rightNode, m_bottomNode, m_logNode})
        if (group) group->SetActive(visible);
    // Showing the groups must not reveal m_randMission before its own guide is finished, so it is
    // switched off again afterwards.
    if (visible && !GuideMgr::GetInstance().IsGuideFinished(GuideType::RandMission) && m_randMission)
        m_randMission->SetActive(false);
}

// ---- enter effect --------------------------------------------------------------------------

void UIMainMenu::SetDefaultHideSidePanel() {
    SetActive(m_maskImg.Get(), false);
    SetActive(m_sidePanel.Get(), false);
    SetComponentsPreEnterPos();
}

// Must run before the widgets are moved off screen, because the positions recorded here are where
// the fly-in ends. The lists are appended to without being cleared, so a second call would enter
// every widget twice.
void UIMainMenu::SaveComponentsOriginPos() {
    auto widget = [](const engine::Ref<engine::Button>& button) -> engine::Transform* {
        return button ? &button->gameObject().transform() : nullptr;
    };
    auto objectTransform = [](const engine::Ref<engine::GameObject>& object) -> engine::Transform* {
        return object ? &object->transform() : nullptr;
    };
    engine::Transform* top = objectTransform(m_topNode);
    engine::Transform* expand = widget(m_btnExpand);
    engine::Transform* randMission = objectTransform(m_randMission);
    engine::Transform* right = objectTransform(m_rightNode);
    engine::Transform* surgery = widget(m_btnSurgery);
    engine::Transform* illus = widget(m_btnIllus);
    engine::Transform* trophy = widget(m_btnTrophy);
    engine::Transform* mission = widget(m_btnMission);
    engine::Transform* project = widget(m_btnProject);
    engine::Transform* speedUp = widget(m_btnSpeedUp);

    auto add = [](TransformList& list, engine::Transform* t) {
        if (t) list.push_back(engine::Ref<engine::Transform>(t));
    };
    add(m_UpWidgets, top);
    // The list a widget joins decides the screen edge it leaves by and returns from.
    for (engine::Transform* t : {surgery, illus, trophy, mission, speedUp})
        add(m_DownWidgets, t);
    for (engine::Transform* t : {expand, project, randMission})
        add(m_LeftWidgets, t);
    add(m_RightWidgets, right);

    for (engine::Transform* t :
         {top, expand, randMission, right, surgery, illus, trophy, mission, project, speedUp}) {
        if (!t) continue;
        if (auto* rect = dynamic_cast<engine::RectTransform*>(t)) engine::RectLayout::Sync(*rect);
        // Positions are keyed by object name, so these widgets need distinct names, unchanged
        // until the fly-in looks them up.
        m_dictOriginPos.Set(t->gameObject().name(), t->localPosition());
    }
}

void UIMainMenu::SetComponentsPreEnterPos() {
    for (auto& [direction, list] : m_dictWidgets)
        for (const engine::Ref<engine::Transform>& widget : *list)
            if (widget) MoveWidgetOutOfScreen(*widget, direction);
}

// Puts the widget just beyond its screen edge: its rectangle's far side on the edge.
void UIMainMenu::MoveWidgetOutOfScreen(engine::Transform& widget, Direction direction) {
    // Only a RectTransform has the rectangle needed below; any other transform stays where it is.
    auto* rect = dynamic_cast<engine::RectTransform*>(&widget);
    if (!rect) return;
    // A move still running on this widget would overwrite the position set at the end.
    engine::tweens::KillTweens(widget);
    engine::RectLayout::Sync(*rect);
    const engine::Rect r = engine::RectLayout::GetRect(*rect);
    const engine::Vector2 c = r.center();
    const float w = r.width, h = r.height;
    const engine::Vector2 s = engine::RectTransformUtility::WorldToScreenPoint(
        UIManager::GetInstance().GetCamera(), widget.position());
    const auto screenW = static_cast<float>(engine::Screen::width());
    const auto screenH = static_cast<float>(engine::Screen::height());
    engine::Vector3 offset{0, 0, 0};
    // The rectangle's centre c is added to the widget's screen point s, then half the size gives
    // the edge facing the screen. For Left with c.x 0, s.x 80 and width 100, the right edge is at
    // 130, so the offset is -130. For Up on a 1920 high screen with c.y 0, s.y 1800 and height
    // 100, the bottom edge is at 1750 and the offset is 170.
    switch (direction) {
        case Direction::Up:
            offset = {0, screenH - (c.y + s.y - h / 2), 0};
            break;
        case Direction::Down:
            offset = {0, -(c.y + s.y + h / 2), 0};
            break;
        case Direction::Left:
            offset = {-(c.x + s.x + w / 2), 0, 0};
            break;
        case Direction::Right:
            offset = {screenW - (c.x + s.x - w / 2), 0, 0};
            break;
        case Direction::None:
            break;
    }
    widget.SetLocalPosition(widget.localPosition() + offset);
}

// Drawn anew on each call, so in Random mode the widgets start at staggered times; Synchronize
// starts them together.
float UIMainMenu::GetWidgetEnterActionDelayTime() const {
    return m_enterType == EnterActionType::Random ? CSUtils::RandomFloat(0.2f, 0.8f) : 0.0f;
}

// Each widget gets its own sequence of delay and 0.3 s move, so in Random mode one arrives 0.5 to
// 1.1 s after the start. The completion runs per widget.
void UIMainMenu::ShowComponentsEnterEffect() {
    for (auto& [direction, list] : m_dictWidgets) {
        for (const engine::Ref<engine::Transform>& widget : *list) {
            if (!widget) continue;
            const engine::Vector3* origin = m_dictOriginPos.Find(widget->gameObject().name());
            // A widget with no recorded position flies to local zero.
            const engine::Vector3 target = origin ? *origin : engine::Vector3{0, 0, 0};
            engine::tweens::NewSequence()
                .AppendInterval(GetWidgetEnterActionDelayTime())
                .Append(engine::tweens::LocalMove(*widget, target, 0.3f).SetEase(engine::Ease::OutSine))
                .SetLink(gameObject)
                .OnComplete([] { engine::log::Info("All widgets finish enter action."); });
        }
    }
}
