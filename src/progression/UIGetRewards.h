#pragma once
// The reward list page: one cell per item id of the page data (a list of ints; an id may repeat).
// OK or a tap outside grants the list once per showing and tells the listeners (the timed
// treasure, missions, trophies) that the treasure's reward was taken.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Ref.h"
#include "engine/scene/GameObject.h"
#include "ui/UIBase.h"

class UIGetRewards final : public UIBase {
  public:
    static constexpr std::string_view kClassName = "UIGetRewards";
    static constexpr std::string_view kItemTemplatePath = "bgImage/Content/item";

    UIGetRewards();

    void Refresh() override;
    void RegisterComponents() override;
    void OnTouchCloseMe() override;

    void InitRewardsList();
    // The cell of an index, copied from the template when missing.
    engine::GameObject* GetItem(int32_t index);
    void ALLHide();
    void OnBtnOK(const std::string& name);

    std::vector<int32_t> rewardIDs;
    std::vector<engine::Ref<engine::GameObject>> items;

  private:
    bool m_granted = true;
};
