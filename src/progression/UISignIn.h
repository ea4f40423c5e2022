#pragma once
// The daily sign-in page: the seven days of the cycle as cells, the claimed ones stamped; the
// sign-in button grants the day's item once per calendar day, and half a second later the
// doubling page offers it once more for a video (not during a tutorial). Opened from the side
// panel and by a sign-in mission's go action; the page lives for the process once made.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "data/DaysLoginConfig.h"
#include "engine/base/Ref.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Subscription.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "progression/SignInItem.h"
#include "ui/UIBase.h"

class UISignIn final : public UIBase {
  public:
    static constexpr std::string_view kClassName = "UISignIn";
    static constexpr int32_t kDays = 7;
    static constexpr double kDoubleOfferDelay = 0.5;
    static constexpr std::string_view kItemPathFormat = "bgImage/node_items/Item{0}";

    using DayRow = std::shared_ptr<const Config::DaysLoginCell>;

    UISignIn();

    // The player signed in on today's date, by the guarded clock. A record from before the date
    // was kept compares the day of the month until its next sign-in.
    static bool IsSameDay();
    // The cycle day the next sign-in claims: a stored day outside 1..7 claims day 1.
    static int32_t ClaimDay();

    void Refresh() override;
    void RegisterComponents() override;
    void OnLocalize() override;
    void OnUIViewOpened() override;

    void RefreshUI();
    void CheckState();
    void CheckShowDoubleReward();
    // Grants the item (with its toast and, for diamonds, the analytics event) and plays the
    // reward sound; the doubling page grants through here too.
    static void GetSignInRewardResult(int32_t itemId);
    void UpdateSignInData();

    void OnBtnSignIn(const std::string& name);
    void OnBtnClose(const std::string& name);
    void OnBtnDouble(const std::string& name);

    engine::Ref<engine::Button> m_btnClose;
    engine::Ref<engine::Button> m_btnSignIn;
    engine::Ref<engine::Button> m_btnDouble;
    engine::Ref<engine::Text> m_signInText;
    engine::Ref<engine::GameObject> m_redDot;
    bool m_canSignIn = false;
    std::vector<engine::Ref<SignInItem>> m_signItems;
    DayRow m_curDayData;

  private:
    void OfferDoubleReward(DayRow day);
    engine::Subscription m_doubleOffer;
};
