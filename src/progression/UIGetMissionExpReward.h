#pragma once
// The reward page of a mission experience box: the box's rewards, one row each; OK grants them and
// marks the box claimed, the close button leaves the box as it was. Opened with the box id as data.

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/ItemCell.h"
#include "ui/UIBase.h"
#include "ui/VerticalScrollMove.h"

class UIGetMissionExpReward final : public UIBase {
  public:
    static constexpr std::string_view kClassName = "UIGetMissionExpReward";

    UIGetMissionExpReward();

    void Refresh() override;
    void RegisterComponents() override;
    void RegisterEvents() override {}

    void InitRewardsList();
    // Rows count from 1.
    void UpdateItemCallBack(ItemCell& cell, int32_t index);
    void OnBtnClose(const std::string& name);
    void OnBtnOK(const std::string& name);

    engine::Ref<engine::Button> m_btnClose;
    engine::Ref<engine::Text> m_title;
    std::string m_boxId;
    engine::Ref<VerticalScrollMove> m_itemList;
};
