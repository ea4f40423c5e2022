#pragma once
// The offer of a hospital area: its icon, its departments, the build time and either the price
// with a confirm button or, while too few departments are open, a locked button saying how many
// more are needed. Confirming pays and starts the build. Page data: the area number.

#include <string>
#include <string_view>

#include "data/RegionConfig.h"
#include "engine/base/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/UIBase.h"

class UIUnlockRegion final : public UIBase {
  public:
    static constexpr std::string_view kClassName = "UIUnlockRegion";
    static constexpr const char* kNotPaidTip = "h_unlockdep_04";
    static constexpr const char* kMissingDepartmentsKey = "h_unlock_region_04";
    static constexpr const char* kUnknownPrice = "?????";

    UIUnlockRegion();

    void Refresh() override;
    void RegisterComponents() override;
    void UpdateUnlockResource();
    void OnBtnOk(const std::string& buttonName);
    void OnBtnClose(const std::string& buttonName);

    engine::Ref<engine::Button> btn_ok;
    engine::Ref<engine::Button> btn_lock;
    engine::Ref<engine::Button> btn_cancel;
    engine::Ref<engine::Button> btn_close;
    engine::Ref<engine::Image> img_icon;
    engine::Ref<engine::Text> m_timeText;
    engine::Ref<engine::Text> m_txtMoney;
    engine::Ref<engine::Text> m_txtWarning;
    engine::Ref<engine::Text> m_txt_desc02;
    engine::Ref<engine::Text> m_locktext;
    int32_t m_regionID = 0;
    Config::RegionConfig::CellPtr m_regionCell;
};
