#include "ui/UIUnlockDepartment.h"

#include <exception>

#include "core/CSUtils.h"
#include "core/PlayerMgr.h"
#include "engine/base/Format.h"
#include "hospital/DepartmentDataMgr.h"
#include "hospital/DepartmentMgr.h"
#include "hospital/PowerUpMgr.h"
#include "services/CrashlyticsMgr.h"
#include "ui/PageWidgets.h"
#include "ui/PromptText.h"
#include "ui/TextExtension.h"
#include "ui/TipInfo.h"
#include "ui/UI3DModelMgr.h"
#include "ui/UIManager.h"
#include "ui/UISkillTips.h"

UIUnlockDepartment::UIUnlockDepartment()
    : UIBase(kClassName), DepartmentPreview(static_cast<UIBase&>(*this)) {
    m_pageType = PageType::Normal;
    m_powerUpList.resize(2);
}

void UIUnlockDepartment::RegisterComponents() {
    UIBase::RegisterComponents();
    btn_close = RegistBtnAndClick(kCloseButtonPath, [this](const std::string& n) { OnBtnClose(n); });
    btn_cancel =
        RegistBtnAndClick("bgImage/buttons/btn_cancel", [this](const std::string& n) { OnBtnClose(n); });
    btn_ok = RegistBtnAndClick("bgImage/buttons/btn_ok", [this](const std::string& n) { OnBtnOk(n); });
    btn_power0 = RegistBtnAndClick(
        "bgImage/node_power/power01", [this](const std::string& n) { OnBtnPower01(n); }, false, false, false);
    btn_power1 = RegistBtnAndClick(
        "bgImage/node_power/power02", [this](const std::string& n) { OnBtnPower02(n); }, false, false, false);
    btn_previewImg =
        RegistBtnAndClick("bgImage/img_preview", [this](const std::string& n) { OnPreviewImg(n); });
    m_icon = RegistCompent<engine::Image>("bgImage/img_preview/img_icon");
    m_model = RegistCompent<engine::RawImage>("bgImage/img_preview/img_model");
    m_txtTitle = RegistCompent<engine::Text>("bgImage/txt_title");
    m_txtContent = RegistCompent<engine::Text>("bgImage/txt_content");
    m_txtUnlockDesc = RegistCompent<engine::Text>("bgImage/txt_desc");
    m_txtWarning = RegistCompent<engine::Text>("bgImage/txt_warning");
    m_txtMoney = RegistCompent<engine::Text>("bgImage/buttons/btn_ok/money_num");
    m_txtTime = RegistCompent<engine::Text>("bgImage/time/Text");
    m_node_power = FindChild("bgImage/node_power");
}

void UIUnlockDepartment::Refresh() {
    UIBase::Refresh();
    try {
        m_departmentType = m_pageData.IsEnum() ? m_pageData.AsEnum<DepartmentType>() : DepartmentType::Unkown;
        m_departmentCell = DepartmentDataMgr::GetInstance().GetDepartmentCell(m_departmentType);
        UpdateUnlockResource();
        ShowDepartmentDetails();
        ShowDepartmentPowerUp();
    } catch (const std::exception& e) {
        CrashlyticsMgr::GetInstance().LogException(
            e, "m_departmentType = " + std::string(engine::ToString(m_departmentType)));
        throw;
    }
}

void UIUnlockDepartment::Hide() {
    UIBase::Hide();
    m_powerUpList.assign(2, PowerUpData{});
    UI3DModelMgr::GetInstance().Hide();
    Recycle();
}

void UIUnlockDepartment::UpdateUnlockResource() {
    if (m_departmentType == DepartmentType::GuardRoom || !m_departmentCell) {
        PageWidgets::SetText(m_txtMoney.Get(), kUnknownPrice);
        PageWidgets::Show(m_txtWarning, false);
        return;
    }
    const int32_t price = m_departmentCell->money();
    TextExtension::SetMoney(m_txtMoney.Get(), price);
    PageWidgets::Show(m_txtWarning, PlayerMgr::GetInstance().Gold() < price);
}

void UIUnlockDepartment::ShowDepartmentDetails() {
    const bool preview = ShowPreview(m_departmentType);
    PageWidgets::Show(m_icon, !preview);
    PageWidgets::Show(m_model, preview);
    const std::string name = DepartmentDataMgr::GetInstance().GetDepartmentName(m_departmentType);
    TextExtension::SetText(m_txtTitle.Get(), kTitleKey, name);
    TextExtension::SetText(m_txtContent.Get(), kQuestionKey, name);
    if (!m_departmentCell) return;
    TextExtension::SetText(m_txtUnlockDesc.Get(), m_departmentCell->desc02());
    const auto minutes = static_cast<int32_t>(m_departmentCell->time());
    TextExtension::SetText(m_txtTime.Get(), CSUtils::ChangeSecondsToHourMinutes(minutes * 60));
}

void UIUnlockDepartment::ShowDepartmentPowerUp() {
    m_powerUpList.assign(2, PowerUpData{});
    engine::Transform* node = m_node_power.Get();
    engine::Transform* slot1 = node ? node->Find("power01") : nullptr;
    engine::Transform* slot2 = node ? node->Find("power02") : nullptr;
    const float pay = DepartmentDataMgr::GetInstance().GetDepartmentPayMoney(m_departmentType);
    if (slot1)
        if (engine::Transform* num = slot1->Find("num"))
            PageWidgets::SetText(num->gameObject().GetComponent<engine::Text>(), engine::FormatNumber(pay));
    m_powerUpList[0] = {PowerUpType::AddDepartmentPay, pay};
    const int32_t kind = m_departmentCell ? m_departmentCell->powertype() : -1;
    if (slot2) slot2->gameObject().SetActive(kind != -1);
    if (kind == -1) return;
    const auto type = static_cast<PowerUpType>(kind);
    if (slot2) {
        if (engine::Transform* icon = slot2->Find("icon"))
            PageWidgets::SetSprite(icon->gameObject().GetComponent<engine::Image>(), AtlasType::main,
                                   PowerUpMgr::GetPowerUpIcon(type));
        if (engine::Transform* num = slot2->Find("num"))
            PageWidgets::SetText(num->gameObject().GetComponent<engine::Text>(), kSpeedStepText);
    }
    m_powerUpList[1] = {type, m_departmentCell->powermount()};
}

void UIUnlockDepartment::ShowPowerUpTips(int32_t index) {
    if (index < 0 || static_cast<size_t>(index) >= m_powerUpList.size()) return;
    ShowPowerUpItemTips((index == 0 ? btn_power0 : btn_power1).Get(),
                        m_powerUpList[static_cast<size_t>(index)]);
}

void UIUnlockDepartment::ShowPowerUpItemTips(engine::Button* btn, const PowerUpData& powerData) {
    TipInfo tip;
    tip.TipData = PowerUpMgr::GetPowerUpDesc(powerData.PowerUpType);
    if (btn) tip.Pos = btn->transform().position();
    UIManager::GetInstance().ShowPage<UISkillTips>(engine::Value::Record(tip));
}

void UIUnlockDepartment::OnBtnPower01(const std::string&) {
    ShowPowerUpTips(0);
}

void UIUnlockDepartment::OnBtnPower02(const std::string&) {
    ShowPowerUpTips(1);
}

void UIUnlockDepartment::OnBtnOk(const std::string&) {
    // A tap that lands while the paid page shrinks away must not pay again.
    if (!IsActive()) return;
    if (m_departmentType == DepartmentType::GuardRoom) {
        PromptText::CreatePromptText(kGuardRoomTip);
        return;
    }
    // The price and the build it starts reach the store together, at once.
    const auto purchase = PlayerMgr::GetInstance().BeginPurchase();
    if (!m_departmentCell || !PlayerMgr::GetInstance().ConsumeGoldAndDiamond(m_departmentCell->money(),
                                                                             m_departmentCell->diamond())) {
        PromptText::CreatePromptText(kNotPaidTip);
        return;
    }
    DepartmentMgr::GetInstance().StartUnlockDepartment(m_departmentType);
    CloseMe();
}

void UIUnlockDepartment::OnBtnClose(const std::string&) {
    CloseMe();
}

void UIUnlockDepartment::OnPreviewImg(const std::string&) {}
