/*
 * Shows an illustrated book as side-by-side pages for patients, staff and departments, each with a
 * tab button and a red dot. Awake prepares the lists: the department list is cloned from the
 * patient list, both are fitted to the pager and then filled by count. Refresh updates the cells
 * and picks the patient tab the first time; SetIllustrateType moves the pager and sets
 * m_illustrateType, which the title follows. Red-dot events for the book rebuild both lists. The
 * patient order lives in RoleConfigDataMgr and is sorted again before each of these steps.
 */
#include "progression/UIIllustrate.h"

#include "core/GameEvent.h"
#include "data/RoleConfigDataMgr.h"
#include "engine/assets/Assets.h"
#include "engine/scene/Engine.h"
#include "engine/ui/RectLayout.h"
#include "hospital/DepartmentDataMgr.h"
#include "progression/IllustrateMgr.h"
#include "progression/IllustratePatientCell.h"
#include "progression/RedDotType.h"
#include "ui/PageWidgets.h"
#include "ui/TextExtension.h"
#include "ui/UIEvent.h"

UIIllustrate::UIIllustrate() : UIBase(kClassName) {
    m_pageType = PageType::Normal;
    m_bgScaleInOut = false;
    m_customReadyEvent = true;
}

UIIllustrate::~UIIllustrate() {
    QEventSystem::UnRegisterEvent(GameEvent::UpdateRedDotState, this, &UIIllustrate::OnUpdateRedDotState);
}

void UIIllustrate::Awake() {
    UIBase::Awake();
    // Needs m_PatientList and m_scrollPage, so RegisterComponents must have run by now.
    InitIllustrateItemList();
}

void UIIllustrate::RegisterComponents() {
    UIBase::RegisterComponents();
    m_btnClose = RegistBtnAndClick(kCloseButtonPath, [this](const std::string&) { CloseMe(); });
    m_PatientList = RegistCompent<VerticalScrollMove>(kPatientListPath);
    m_PatientBtn = RegistBtnAndClick(
        "bgImage/title/btn_Patient",
        [this](const std::string&) { SetIllustrateType(::IllustrateType::Patient); }, false);
    m_StaffBtn = RegistBtnAndClick(
        "bgImage/title/btn_Staff", [this](const std::string&) { SetIllustrateType(::IllustrateType::Staff); },
        false);
    m_DepartmentBtn = RegistBtnAndClick(
        "bgImage/title/btn_Department",
        [this](const std::string&) { SetIllustrateType(::IllustrateType::Department); }, false);
    m_dotPatient = RegistCompent<engine::Image>("bgImage/title/btn_Patient/img_dot");
    m_dotStaff = RegistCompent<engine::Image>("bgImage/title/btn_Staff/img_dot");
    m_dotDepart = RegistCompent<engine::Image>("bgImage/title/btn_Department/img_dot");
    m_scrollPage = RegistCompent<ScrollPage>("scroll_page");
    if (ScrollPage* pager = m_scrollPage.Get()) pager->SetEnabled(true);
    m_TitleText = RegistCompent<engine::Text>("bgImage/title/txt_title");
    TextExtension::SetText(m_TitleText.Get(), "h_patient");
}

// Registered for the life of the page: the lists follow new entries while the page is hidden too.
void UIIllustrate::RegisterEvents() {
    UIBase::RegisterEvents();
    QEventSystem::RegisterEvent(GameEvent::UpdateRedDotState, this, &UIIllustrate::OnUpdateRedDotState);
}

void UIIllustrate::InitIllustrateItemList() {
    VerticalScrollMove* patients = m_PatientList.Get();
    // Skipped once a department list exists, so the patient list is cloned a single time.
    if (!m_DepartmentList && patients) {
        // The copy goes last under the pages' parent: the department page, after the staff page.
        engine::GameObject& copy = engine::Engine::Current().Service<engine::Assets>().Instantiate(
            patients->gameObject(), patients->transform().parent());
        copy.SetName("depart_scroll");
        m_DepartmentList = copy.GetComponent<VerticalScrollMove>();
        const engine::RectTransform* from = patients->gameObject().rectTransform();
        engine::RectTransform* to = copy.rectTransform();
        engine::Transform* parent = patients->transform().parent();
        if (from && to && parent) {
            // childCount already includes the copy: with three pages 600 wide, last is 2 and the
            // copy lands 1200 to the right of the patient page. This counts on equal page widths
            // and on the patient page being first.
            const float width = engine::RectLayout::GetRect(*from).width;
            const auto last = static_cast<float>(parent->childCount() - 1);
            to->anchoredPosition =
                engine::Vector2{from->anchoredPosition.x + width * last, from->anchoredPosition.y};
        }
    }
    // Comes after the cloning so that the new list gets its height too.
    UpdateStaffListHeight();
    // Sorting comes before the cells are made, so they start out in the current order.
    RoleConfigDataMgr::GetInstance().ResortAbnormalPatientList();
    FillLists();
}

void UIIllustrate::FillLists() {
    if (VerticalScrollMove* patients = m_PatientList.Get())
        patients->InitListData<IllustratePatientCell>(
            RoleConfigDataMgr::GetInstance().GetAbnormalPatientConfigCount());
    if (VerticalScrollMove* departments = m_DepartmentList.Get())
        departments->InitListData<IllustrateDepartmentCell>(
            static_cast<int32_t>(DepartmentDataMgr::GetInstance().GetAllDepartmentTypes().size()));
}

// Gives the patient and department lists the height of the scroll page, measured from its rect.
// Without a scroll page the heights stay as they are.
void UIIllustrate::UpdateStaffListHeight() {
    const engine::RectTransform* area = m_scrollPage ? m_scrollPage->gameObject().rectTransform() : nullptr;
    if (!area) return;
    const float height = engine::RectLayout::GetRect(*area).height;
    for (const auto& list : {m_PatientList, m_DepartmentList}) {
        engine::RectTransform* rect = list ? list->gameObject().rectTransform() : nullptr;
        if (rect && engine::RectLayout::GetRect(*rect).height != height)
            engine::RectLayout::SetSizeWithCurrentAnchors(*rect, engine::RectAxis::Vertical, height);
    }
}

void UIIllustrate::Refresh() {
    UIBase::Refresh();
    RoleConfigDataMgr::GetInstance().ResortAbnormalPatientList();
    if (VerticalScrollMove* patients = m_PatientList.Get()) patients->UpdateAllShow();
    if (VerticalScrollMove* departments = m_DepartmentList.Get()) departments->UpdateAllShow();
    // Null means no tab was chosen yet, so only the first showing jumps to patients; later ones
    // keep the last tab.
    if (m_illustrateType == ::IllustrateType::Null) SetIllustrateType(::IllustrateType::Patient);
    UpdateTabRedDot();
    UpdateTitleText();
}

void UIIllustrate::OnUIViewOpened() {
    UIBase::OnUIViewOpened();
}

void UIIllustrate::SetIllustrateType(::IllustrateType type) {
    // Pages run patient 0, staff 1, department 2; Null would also fall to page 0.
    int32_t page = 0;
    if (type == ::IllustrateType::Department)
        page = 2;
    else if (type == ::IllustrateType::Staff)
        page = 1;
    if (ScrollPage* pager = m_scrollPage.Get()) {
        // The department page is added at run time, so the pager updates its page positions before
        // it is asked to move.
        pager->UpdatePagesPercent();
        pager->ChangePage(page, true);
    }
    // The button of the selected tab is switched off and the other two on, so a tap on the open
    // tab does nothing.
    if (engine::Button* b = m_PatientBtn.Get()) b->interactable = type != ::IllustrateType::Patient;
    if (engine::Button* b = m_StaffBtn.Get()) b->interactable = type != ::IllustrateType::Staff;
    if (engine::Button* b = m_DepartmentBtn.Get()) b->interactable = type != ::IllustrateType::Department;
    m_illustrateType = type;
    UpdateTitleText();
}

void UIIllustrate::UpdateTabRedDot() {
    const IllustrateMgr& book = IllustrateMgr::GetInstance();
    PageWidgets::Show(m_dotPatient, book.ContainsIllustrateTypeRedDot(::IllustrateType::Patient));
    PageWidgets::Show(m_dotStaff, book.ContainsIllustrateTypeRedDot(::IllustrateType::Staff));
    PageWidgets::Show(m_dotDepart, book.ContainsIllustrateTypeRedDot(::IllustrateType::Department));
}

void UIIllustrate::UpdateTitleText() {
    switch (m_illustrateType) {
        case ::IllustrateType::Patient:
            TextExtension::SetText(m_TitleText.Get(), "h_patient");
            break;
        case ::IllustrateType::Staff:
            TextExtension::SetText(m_TitleText.Get(), "h_staff");
            break;
        case ::IllustrateType::Department:
            TextExtension::SetText(m_TitleText.Get(), "h_department");
            break;
        // Nothing is chosen yet: the title keeps the text given in RegisterComponents.
        case ::IllustrateType::Null:
            break;
    }
}

// An entry has just entered the book: both lists are made again in the new order. Before the page
// was first shown its lists are made when it is.
void UIIllustrate::OnUpdateRedDotState(int32_t, const QEventSystem::Args& param) {
    // The size test must stand before param[0], which does not exist when the event has no
    // arguments.
    if (m_initFinish && param.size() == 2 && param[0].IsEnum() &&
        param[0].AsEnum<RedDotType>() == RedDotType::Illustrate) {
        RoleConfigDataMgr::GetInstance().ResortAbnormalPatientList();
        // Both lists are emptied first, so FillLists starts from nothing.
        if (VerticalScrollMove* patients = m_PatientList.Get()) patients->RemoveAllItems();
        if (VerticalScrollMove* departments = m_DepartmentList.Get()) departments->RemoveAllItems();
        FillLists();
    }
    // Outside the condition: a red-dot event of any kind refreshes the three tab dots.
    UpdateTabRedDot();
}
