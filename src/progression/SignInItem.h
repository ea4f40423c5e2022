#pragma once
// One day of the sign-in page ("bgImage/node_items/Item1" ... "Item7"): the day, the item's icon
// and amount, coloured (the day text's outlines too) by whether it is claimed, claimable now or
// still to come.

#include <cstdint>
#include <memory>
#include <string_view>

#include "data/DaysLoginConfig.h"
#include "engine/base/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

class SignInItem final : public engine::Component {
  public:
    enum Flag : int32_t { Claimed = 0, Claimable = 1, Waiting = 2 };

    // By flag: the outline colour of the day text, and the cell's background (days 1 to 6).
    static constexpr std::string_view kDayOutlineColors[] = {"b1b8cd", "789e0d", "7b8ca8"};
    static constexpr std::string_view kBackgrounds[] = {"h_loginbase04", "h_loginbase02", "h_loginbase03"};
    static constexpr std::string_view kClaimedAmountColor = "7f8c8d";
    static constexpr std::string_view kAmountColor = "3A3A3A";

    void Init(std::shared_ptr<const Config::DaysLoginCell> daysloginDesc);
    void RefreshSignIn(bool canSignIn);
    void UpdateRewardsInfo();
    void UpdateLocalize();

    engine::Ref<engine::Text> m_dayTxt;
    engine::Ref<engine::Text> m_numTxt;
    engine::Ref<engine::Image> m_rewardImg;
    engine::Ref<engine::Image> m_iconImg;
    engine::Ref<engine::GameObject> m_signedInImgObj;
    std::shared_ptr<const Config::DaysLoginCell> m_rewardData;
    int32_t m_day = 0;
    int32_t m_signInFlag = Waiting;
};
