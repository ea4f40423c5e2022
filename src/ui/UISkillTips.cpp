/*
 * Shows a text bubble at a given position and lets it grow into view. Refresh takes the text and
 * position from the page data, shrinks the bubble to nothing and schedules Pop for the next frame.
 * Pop runs the edge test and then starts the scale animation.
 */
#include "ui/UISkillTips.h"

#include "engine/input/Input.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Scheduler.h"
#include "engine/ui/RectLayout.h"
#include "ui/TextExtension.h"
#include "ui/UIAnimationTool.h"
#include "ui/UIManager.h"

UISkillTips::UISkillTips() : UIBase(kClassName) {
    m_pageType = PageType::PopUp;
    m_bgShadeInOut = false;
    m_bgScaleInOut = false;
}

void UISkillTips::RegisterComponents() {
    m_BgRectTransform = RegistCompent<engine::RectTransform>("bgImage");
    m_tipImg = RegistCompent<engine::Image>("bgImage/img");
    m_tipText = RegistCompent<engine::Text>("bgImage/img/txt");
    if (m_tipImg) m_tipImg->gameObject().SetActive(false);
    // A press anywhere closes the tip.
    engine::Scheduler::Get().EveryFrame(
        [this] {
            // The job belongs to gameObject, not to one showing, so presses made while the page is
            // hidden are ignored.
            if (gameObject && gameObject->activeInHierarchy() && engine::Input::Get().GetMouseButton(0))
                CloseMe();
        },
        {.owner = gameObject});
}

void UISkillTips::Refresh() {
    UIBase::Refresh();
    // Page data of another type leaves the previous tip in place.
    if (m_pageData.IsRecord()) m_tipInfo = m_pageData.AsRecord<TipInfo>();
    TextExtension::SetText(m_tipText.Get(), m_tipInfo.TipData);
    engine::Image* img = m_tipImg.Get();
    if (!img) return;
    engine::Transform& bubble = img->transform();
    bubble.SetPosition(m_tipInfo.Pos);
    bubble.SetLocalPosition(bubble.localPosition() + m_tipInfo.Offset);
    // An older pop animation would go on writing the scale that is set to zero below.
    m_tween.Kill();
    img->gameObject().SetActive(true);
    bubble.SetLocalScale({0, 0, 0});
    engine::Scheduler::Get().NextFrame([this] { Pop(); }, {.owner = gameObject});
}

void UISkillTips::Pop() {
    OutBoundsCheck();
    if (engine::Image* img = m_tipImg.Get())
        m_tween = UIAnimationTool::GetInstance().TopAni(&img->transform(), {1, 1, 1});
}

void UISkillTips::OutBoundsCheck() {
    m_tipScale = {1, 1, 1};
    engine::Image* img = m_tipImg.Get();
    engine::RectTransform* rect = img ? img->gameObject().rectTransform() : nullptr;
    if (!rect) return;
    const engine::Vector3 p = rect->localPosition();
    const engine::Vector2 v = rect->pivot;
    const engine::Vector2 s = engine::RectLayout::GetRect(*rect).size();
    const engine::Vector2 u = UIManager::GetInstance().GetUISize();
    // (1 - pivot) * size is the part beyond the pivot. With x 400, pivot 0, width 200 and a UI
    // width of 1000, the edge is at 600, past 500, so x flips.
    if (p.x + (1 - v.x) * s.x > u.x / 2) m_tipScale.x = -1;
    if (p.y + (1 - v.y) * s.y > u.y / 2) m_tipScale.y = -1;
    rect->SetLocalScale(m_tipScale);
    // The text takes the same flip as its parent, and the two cancel out: -1 * -1 = 1 keeps it
    // readable.
    if (engine::Text* text = m_tipText.Get()) text->transform().SetLocalScale(m_tipScale);
}

void UISkillTips::Hide() {
    UIBase::Hide();
    if (m_tipImg) m_tipImg->gameObject().SetActive(false);
}
