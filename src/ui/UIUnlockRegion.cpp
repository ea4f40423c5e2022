/*
 * Offers a region of the hospital and starts its build after payment. Refresh reads the region id
 * and its table row, and UpdateUnlockResource then decides between the OK button and the lock
 * button by the number of unlocked departments. OnBtnOk charges the price, hands the id to the
 * region manager and closes the page.
 */
#include "ui/UIUnlockRegion.h"

#include <string>

#include "core/AtlasType.h"
#include "core/CSUtils.h"
#include "core/PlayerMgr.h"
#include "core/ResourceMgr.h"
#include "hospital/DepartmentDataMgr.h"
#include "hospital/DepartmentMgr.h"
#include "hospital/RegionDataMgr.h"
#include "hospital/RegionMgr.h"
#include "services/CrashlyticsMgr.h"
#include "ui/PageWidgets.h"
#include "ui/PromptText.h"
#include "ui/TextExtension.h"

UIUnlockRegion::UIUnlockRegion() : UIBase(kClassName) {
    m_pageType = PageType::PopUp;
}

void UIUnlockRegion::RegisterComponents() {
    UIBase::RegisterComponents();
    btn_ok = RegistBtnAndClick("bgImage/buttons/btn_ok", [this](const std::string& n) { OnBtnOk(n); });
    // Has no click handler: it takes the place of the OK button and shows how many departments are
    // missing.
    btn_lock = RegistBtnAndClick("bgImage/buttons/btn_lock", nullptr, false);
    btn_cancel =
        RegistBtnAndClick("bgImage/buttons/btn_cancel", [this](const std::string& n) { OnBtnClose(n); });
    btn_close = RegistBtnAndClick(kCloseButtonPath, [this](const std::string& n) { OnBtnClose(n); });
    img_icon = RegistCompent<engine::Image>("bgImage/img_base/img_icon");
    m_timeText = RegistCompent<engine::Text>("bgImage/time/txt_time");
    m_txtMoney = RegistCompent<engine::Text>("bgImage/buttons/btn_ok/money_num");
    m_txtWarning = RegistCompent<engine::Text>("bgImage/txt_warning");
    m_txt_desc02 = RegistCompent<engine::Text>("bgImage/txt_desc02");
    m_locktext = RegistCompent<engine::Text>("bgImage/buttons/btn_lock/txt_locktext");
}

void UIUnlockRegion::Refresh() {
    UIBase::Refresh();
    try {
        // Page data that isn't an integer gives region 0.
        m_regionID = m_pageData.IsInt() ? m_pageData.AsInt() : 0;
        m_regionCell = RegionDataMgr::GetInstance().GetRegionCell(m_regionID);
        // The row is tested before its price is read, so a missing row shows no warning.
        PageWidgets::Show(m_txtWarning,
                          m_regionCell && PlayerMgr::GetInstance().Gold() < m_regionCell->money());
        UpdateUnlockResource();
    } catch (const std::exception& e) {
        CrashlyticsMgr::GetInstance().LogException(e, "regionID = " + std::to_string(m_regionID));
        throw;
    }
}

void UIUnlockRegion::UpdateUnlockResource() {
    // An unknown region can't be bought: the lock replaces the OK button.
    if (!m_regionCell) {
        PageWidgets::Show(btn_ok, false);
        PageWidgets::Show(btn_lock, true);
        PageWidgets::SetText(m_txtMoney.Get(), kUnknownPrice);
        PageWidgets::Show(m_txtWarning, false);
        return;
    }
    const Config::RegionCell& row = *m_regionCell;
    const int32_t open = DepartmentMgr::GetInstance().GetAllTpyesUnlockedDepartmentCount();
    // Reaching the number exactly is enough. With 5 needed and 3 open, the lock shows and its text
    // gets 5 - 3 = 2.
    const bool enough = open >= row.unLockDepartmentNum();
    PageWidgets::Show(btn_ok, enough);
    PageWidgets::Show(btn_lock, !enough);
    // Each text sits under one of the two buttons, so just the one that is visible is written.
    if (enough)
        TextExtension::SetMoney(m_txtMoney.Get(), row.money());
    else
        TextExtension::SetText(m_locktext.Get(), kMissingDepartmentsKey,
                               std::to_string(row.unLockDepartmentNum() - open));
    TextExtension::SetText(m_timeText.Get(), CSUtils::ChangeMinuteToMinutes(row.time()));
    // Starts empty on each call, so names from the previous region don't remain. Two departments
    // give "A B " with a space after each name.
    std::string names;
    const DepartmentDataMgr& departments = DepartmentDataMgr::GetInstance();
    for (DepartmentType type : RegionDataMgr::GetInstance().GetRegionDepartmentTypes(m_regionID))
        names += departments.GetDepartmentName(type) + " ";
    PageWidgets::SetText(m_txt_desc02.Get(), names);
    PageWidgets::SetSprite(img_icon.Get(), AtlasType::furniture, row.icon());
}

void UIUnlockRegion::OnBtnOk(const std::string&) {
    // A tap that lands while the paid page shrinks away must not pay again.
    if (!m_regionCell || !IsActive()) return;
    // The price and the build it starts reach the store together, at once.
    const auto purchase = PlayerMgr::GetInstance().BeginPurchase();
    // A failed payment returns before the build starts and leaves the page open.
    if (!PlayerMgr::GetInstance().ConsumeGoldAndDiamond(m_regionCell->money(), m_regionCell->diamond())) {
        PromptText::CreatePromptText(kNotPaidTip);
        return;
    }
    // Comes after the payment, so a build that begins here has been paid for.
    RegionMgr::GetInstance().StartUnLockRegion(m_regionID);
    CloseMe();
}

void UIUnlockRegion::OnBtnClose(const std::string&) {
    CloseMe();
}
