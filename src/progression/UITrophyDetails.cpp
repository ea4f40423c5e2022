/*
 * Draws one trophy's details from the index passed as page data. Refresh stores the index and
 * calls Redraw, which asks TrophyMgr for the texts, level and progress each time. A language
 * change calls Redraw alone and so reuses the stored index.
 */
#include "progression/UITrophyDetails.h"

#include <algorithm>

#include "core/MoneyData.h"
#include "progression/TrophyItemCell.h"
#include "progression/TrophyMgr.h"
#include "ui/PageWidgets.h"
#include "ui/TextExtension.h"

UITrophyDetails::UITrophyDetails() : UIBase(kClassName) {
    m_pageType = PageType::Normal;
}

void UITrophyDetails::RegisterComponents() {
    UIBase::RegisterComponents();
    m_btnClose = RegistBtnAndClick(kCloseButtonPath, [this](const std::string&) { CloseMe(); });
    m_slider = RegistCompent<engine::Slider>("bgImage/progress");
    m_scrollBar = RegistCompent<engine::Image>("bgImage/progress/Fill Area/Fill");
    m_percent = RegistCompent<engine::Text>("bgImage/progress/num_rate");
    m_iconBg = RegistCompent<engine::Image>("bgImage/icon_bg");
    m_icon = RegistCompent<engine::Image>("bgImage/icon_bg/img_icon");
    m_levelBg = RegistCompent<engine::Image>("bgImage/level_icon");
    m_level = RegistCompent<engine::Text>("bgImage/level_icon/num_level");
    m_name = RegistCompent<engine::Text>("bgImage/txt_title");
    m_desc = RegistCompent<engine::Text>("bgImage/txt_info");
    m_desc2 = RegistCompent<engine::Text>("bgImage/txt_desc");
}

void UITrophyDetails::Refresh() {
    UIBase::Refresh();
    // Without integer data the index becomes -1, so the trophy of a former showing is not kept.
    m_index = m_pageData.IsInt() ? m_pageData.AsInt() : -1;
    Redraw();
}

void UITrophyDetails::Redraw() {
    TrophyMgr& trophies = TrophyMgr::GetInstance();
    const int32_t index = m_index;
    const int32_t target = trophies.GetTrophyCondition(index);
    // DrawBasic's result guards the dereference of the trophy record below. When it is false, both
    // description lines are blanked so that no text of an earlier trophy stays.
    if (TrophyWidgets::DrawBasic(index, m_name.Get(), m_icon.Get())) {
        const TrophyItem& item = *trophies.GetTrophyDictItem(index);
        TextExtension::SetText(m_desc.Get(), item.desc, TrophyWidgets::Money(target));
        TextExtension::SetText(m_desc2.Get(), item.desc2);
    } else {
        PageWidgets::SetText(m_desc.Get(), "");
        PageWidgets::SetText(m_desc2.Get(), "");
    }
    TrophyWidgets::DrawRarity(index, m_name.Get(), m_iconBg.Get(), m_levelBg.Get(), m_scrollBar.Get(), false);

    // Level 0 is shown as 1.
    PageWidgets::SetText(m_level.Get(), std::to_string(std::max(trophies.GetTrophyLevel(index, false), 1)));
    PageWidgets::Show(m_level, !trophies.IsTrophyMaxLevel(index));
    // No target (no trophy): an empty bar and no figures.
    if (target <= 0) {
        PageWidgets::SetText(m_percent.Get(), "");
        TrophyWidgets::DrawBar(m_slider.Get(), 0);
        return;
    }
    // The count is capped at the target: with a target of 50, a count of 20 gives 20 / 50 and a
    // bar value of 0.4, while 70 becomes 50 and gives MAX and a bar value of 1.
    const int32_t count = std::min(trophies.GetTrophyCount(index), target);
    PageWidgets::SetText(
        m_percent.Get(),
        count < target ? TrophyWidgets::Money(count) + " / " + TrophyWidgets::Money(target) : "MAX");
    TrophyWidgets::DrawBar(m_slider.Get(), static_cast<float>(static_cast<double>(count) / target));
}
