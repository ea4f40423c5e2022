/*
 * Fills one card from an IllustrateInfo record, as a flat picture or as a model on the shared
 * preview rig. An empty ModelConfigID means the picture, and both Refresh and Hide go by that
 * test, so illustrateInfo must still hold the shown record when the page hides.
 */
#include "progression/UIIllustrateDetails.h"

#include <string>

#include "core/AtlasType.h"
#include "progression/IllustrateMgr.h"
#include "ui/PageWidgets.h"
#include "ui/TextExtension.h"
#include "ui/UI3DModelMgr.h"

void UIIllustrateDetails::Awake() {
    UIBase::Awake();
}

void UIIllustrateDetails::RegisterComponents() {
    UIBase::RegisterComponents();
    m_btnClose = RegistBtnAndClick(kCloseButtonPath, [this](const std::string&) { CloseMe(); });
    m_title = RegistCompent<engine::Text>("bgImage/txt_title");
    m_info = RegistCompent<engine::Text>("bgImage/base/txt_info");
    m_icon = RegistCompent<engine::Image>("bgImage/img_icon");
    m_model = RegistCompent<engine::RawImage>("bgImage/img_bg/img_model");
    m_skills = FindChild("bgImage/node_skills");
    m_gender = RegistCompent<engine::Image>("bgImage/txt_gender/img_gender");
    m_rarepatient = RegistCompent<engine::Image>("bgImage/img_rarepatient");
    PageWidgets::Show(m_rarepatient, false);
    // Object names count from 1 and indices from 0: i = 0 binds "icon1" with its "power" and
    // "powericon" children, and a click on it passes 0.
    for (size_t i = 0; i < m_icons.size(); ++i) {
        const std::string path = "bgImage/node_skills/icon" + std::to_string(i + 1);
        const auto index = static_cast<int32_t>(i);
        RegistBtnAndClick(
            path, [this, index](const std::string&) { ClickSkillIcon(index); }, false);
        m_icons[i] = RegistCompent<engine::Image>(path);
        m_powers[i] = RegistCompent<engine::Image>(path + "/power");
        m_powericons[i] = RegistCompent<engine::Image>(path + "/powericon");
    }
}

void UIIllustrateDetails::Refresh() {
    UIBase::Refresh();
    // Without page data the last entry shows again.
    if (m_pageData.IsRecord()) illustrateInfo = m_pageData.AsRecord<IllustrateInfo>();
    TextExtension::SetText(m_title.Get(), illustrateInfo.TitleText);
    TextExtension::SetText(m_info.Get(), illustrateInfo.InfoText);
    // This one flag picks the source and then the visibility, so exactly one of picture and model
    // view is switched on.
    const bool model = !illustrateInfo.ModelConfigID.empty();
    if (!model) {
        PageWidgets::SetSprite(m_icon.Get(), AtlasType::furniture, illustrateInfo.IconPath);
    } else if (const auto id = IllustrateMgr::ParseId(illustrateInfo.ModelConfigID, "collection card")) {
        UI3DModelMgr::GetInstance().Show3DModel(*id);
    }
    PageWidgets::Show(m_icon, !model);
    PageWidgets::Show(m_model, model);
    if (engine::Transform* skills = m_skills.Get())
        skills->gameObject().SetActive(illustrateInfo.RoleType != RoleType::Patient);
    // Any value other than Man gets the woman symbol.
    PageWidgets::SetSprite(m_gender.Get(), AtlasType::main,
                           illustrateInfo.RoleSex == RoleSex::Man ? kManSymbol : kWomanSymbol);
    // Staff records with an ID from 1 up hide the three icons, even though the skills node around
    // them was just switched on for a non-patient.
    if (illustrateInfo.StaffConfigID >= 1)
        for (const auto& icon : m_icons)
            PageWidgets::Show(icon, false);
}

void UIIllustrateDetails::Hide() {
    UIBase::Hide();
    // The rig is shared, so it is released only if this card's record asked for a model.
    if (!illustrateInfo.ModelConfigID.empty()) UI3DModelMgr::GetInstance().Hide();
}
