/*
 * Shows a page whose scroll list is sized from the hospital table in Awake and whose close button
 * closes the page.
 */
#include "ui/UIMaps.h"

#include "data/HospitalDataConfig.h"
#include "ui/MapItem.h"

UIMaps::UIMaps() : UIBase(kClassName) {
    m_bgScaleInOut = false;
    m_customReadyEvent = true;
}

void UIMaps::RegisterEvents() {
    UIBase::RegisterEvents();
    m_btnClose = RegistBtnAndClick(kCloseButtonPath, [this](const std::string& name) { OnBtnClose(name); });
    m_mapList = RegistCompent<VerticalScrollMove>("img_items_bg/map_scroll");
}

void UIMaps::Awake() {
    UIBase::Awake();
    InitMapList();
}

void UIMaps::InitMapList() {
    VerticalScrollMove* list = m_mapList.Get();
    if (!list) return;
    const auto hospitals = static_cast<int32_t>(Config::HospitalDataConfig::getInstace().GetKeys().size());
    // The count is one above the number of table keys: 12 hospitals give a list of 13.
    list->InitListData<MapItem>(hospitals + 1);
}

void UIMaps::OnBtnClose(const std::string& /*buttonName*/) {
    CloseMe();
}
