#pragma once
// The collection book page: three tabs (patients, staff, departments) over a paged view of two
// recycling lists, the staff page between them coming with the template. The page follows every
// new entry, shown or hidden, and keeps its tab between showings.

#include <string_view>

#include "core/QEventSystem.h"
#include "engine/base/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "progression/IllustrateType.h"
#include "ui/ScrollPage.h"
#include "ui/UIBase.h"
#include "ui/VerticalScrollMove.h"

class UIIllustrate final : public UIBase {
  public:
    static constexpr std::string_view kClassName = "UIIllustrate";
    static constexpr std::string_view kPatientListPath = "scroll_page/Viewport/Content/achieve_scroll";

    UIIllustrate();
    ~UIIllustrate() override;

    void Awake() override;
    void RegisterComponents() override;
    void RegisterEvents() override;
    void Refresh() override;
    void OnUIViewOpened() override;

    void InitIllustrateItemList();
    void UpdateStaffListHeight();
    void SetIllustrateType(::IllustrateType type);
    void UpdateTabRedDot();
    void UpdateTitleText();
    void OnUpdateRedDotState(int32_t key, const QEventSystem::Args& param);
    // The selected tab.
    ::IllustrateType IllustrateType() const { return m_illustrateType; }

    engine::Ref<VerticalScrollMove> m_PatientList;
    engine::Ref<VerticalScrollMove> m_DepartmentList;
    engine::Ref<ScrollPage> m_scrollPage;
    engine::Ref<engine::Button> m_PatientBtn;
    engine::Ref<engine::Button> m_StaffBtn;
    engine::Ref<engine::Button> m_DepartmentBtn;
    engine::Ref<engine::Image> m_dotPatient;
    engine::Ref<engine::Image> m_dotStaff;
    engine::Ref<engine::Image> m_dotDepart;
    engine::Ref<engine::Button> m_btnClose;
    engine::Ref<engine::Text> m_TitleText;
    ::IllustrateType m_illustrateType = ::IllustrateType::Null;

  private:
    void FillLists();
};
