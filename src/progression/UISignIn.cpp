/*
 * Lets the player claim one row of a day-by-day reward table per calendar date. CheckState decides
 * from the saved sign-in data whether a claim is open, and the buttons, the dot and the day cells
 * follow its result. A claim goes through CheckShowDoubleReward, which saves the sign-in, grants
 * the item, sends the events and schedules the follow-up offer, in that order. The saved day
 * counter may run past the last row and is brought back only when the next claim opens.
 */
#include "progression/UISignIn.h"

#include <cstdint>

#include "core/GameEvent.h"
#include "core/ItemMgr.h"
#include "core/ItemType.h"
#include "core/PlayerMgr.h"
#include "core/QEventSystem.h"
#include "core/SoundMgr.h"
#include "engine/base/DateTime.h"
#include "engine/base/Format.h"
#include "engine/time/Scheduler.h"
#include "localisation/TextLocalization.h"
#include "progression/RedDotType.h"
#include "services/ADMgr.h"
#include "services/ThirdPartFB.h"
#include "services/ThirdPartTAEventTool.h"
#include "tutorial/GuideMgr.h"
#include "ui/TextExtension.h"
#include "ui/UIEvent.h"
#include "ui/UIManager.h"

namespace {

constexpr std::string_view kDoublePage = "UISignInGetReward";

}  // namespace

UISignIn::UISignIn() : UIBase(kClassName) {
    m_pageType = PageType::Normal;
    m_bgScaleInOut = false;
    m_customReadyEvent = true;
}

// Compares whole dates, not elapsed time. A sign-in on the 10th at 23:00 blocks the rest of the
// 10th and opens again at midnight. With the clock set back to the 9th, the 10th is still not
// earlier than today, so the claim stays closed.
bool UISignIn::IsSameDay() {
    PlayerMgr& player = PlayerMgr::GetInstance();
    const engine::DateTime today = player.WallClockNow();
    const PlayerData& data = player.GetData();
    // The guarded date: a clock set back a day must not open a second sign-in, and a sign-in
    // stamped later than today (the clock was set back since) still counts as today's.
    if (data.lastSignInTime > 0)
        return engine::DateTime(data.lastSignInTime, engine::DateTimeKind::Local).Date() >= today.Date();
    // Without a full time stamp only the day of the month is known; 0 means no sign-in is
    // recorded.
    return data.signInTimeDay != 0 && data.signInTimeDay == today.Day();
}

// Maps a counter outside 1 to kDays back to 1 without saving it; CheckState does the saving.
int32_t UISignIn::ClaimDay() {
    const int32_t day = PlayerMgr::GetInstance().GetData().signInDays;
    return day >= 1 && day <= kDays ? day : 1;
}

// ---- lifecycle ---------------------------------------------------------------------------------

void UISignIn::RegisterComponents() {
    UIBase::RegisterComponents();
    m_btnClose = RegistBtnAndClick(kCloseButtonPath, [this](const std::string& n) { OnBtnClose(n); });
    m_btnSignIn = RegistBtnAndClick("bgImage/bottom_btns/signInButton",
                                    [this](const std::string& n) { OnBtnSignIn(n); });
    m_btnDouble = RegistBtnAndClick("bgImage/bottom_btns/doubleButton",
                                    [this](const std::string& n) { OnBtnDouble(n); });
    m_signInText = RegistCompent<engine::Text>("bgImage/bottom_btns/signInButton/Text");
    // The caption follows the page's state, not a fixed key.
    if (engine::Text* caption = m_signInText.Get())
        if (auto* localization = caption->gameObject().GetComponent<TextLocalization>())
            engine::Destroy(localization);
    if (engine::Transform* dot = FindChild("bgImage/bottom_btns/signInButton/dot")) {
        AddToWidgetsDict(dot);
        m_redDot = engine::Ref<engine::GameObject>(&dot->gameObject());
    }
    const auto& table = Config::DaysLoginConfig::getInstace();
    for (int32_t day = 1; day <= kDays; ++day) {
        engine::Transform* cell = FindChild(engine::Format(kItemPathFormat, day));
        // A missing cell is skipped, so an item's position in m_signItems need not be its day
        // minus one.
        if (!cell) continue;
        AddToWidgetsDict(cell);
        SignInItem& item = cell->gameObject().AddComponent<SignInItem>();
        item.Init(table.getCell(day));
        m_signItems.emplace_back(&item);
    }
}

void UISignIn::Refresh() {
    UIBase::Refresh();
    RefreshUI();
}

void UISignIn::OnLocalize() {
    for (const auto& item : m_signItems)
        if (SignInItem* cell = item.Get()) cell->UpdateLocalize();
    // Sets the button caption again, since its text depends on the claim state and no
    // TextLocalization keeps it up to date.
    CheckState();
}

void UISignIn::OnUIViewOpened() {
    UIBase::OnUIViewOpened();
}

// ---- state -------------------------------------------------------------------------------------

void UISignIn::RefreshUI() {
    // Has to run before the cells are refreshed, because they are handed the m_canSignIn it works
    // out.
    CheckState();
    for (const auto& item : m_signItems)
        if (SignInItem* cell = item.Get()) cell->RefreshSignIn(m_canSignIn);
}

// When today is already claimed, the stored day and m_curDayData are left untouched; only the
// caption, buttons and dot change.
void UISignIn::CheckState() {
    m_canSignIn = !IsSameDay();
    if (m_canSignIn) {
        PlayerData& data = PlayerMgr::GetInstance().GetData();
        // A stored day past the week (or none of it) starts the week again: no sign-in without a row.
        data.signInDays = ClaimDay();
        m_curDayData = Config::DaysLoginConfig::getInstace().getCell(data.signInDays);
        if (!m_curDayData) m_canSignIn = false;
    }
    TextExtension::SetText(m_signInText.Get(), m_canSignIn ? "kq_get" : "signIned");
    if (engine::Button* button = m_btnSignIn.Get()) button->interactable = m_canSignIn;
    if (engine::Button* button = m_btnDouble.Get()) button->interactable = m_canSignIn;
    if (engine::GameObject* dot = m_redDot.Get()) dot->SetActive(m_canSignIn);
}

// ---- the sign-in ------------------------------------------------------------------------------

void UISignIn::CheckShowDoubleReward() {
    // The buttons are off once signed in; this keeps a second call from claiming twice.
    CheckState();
    if (!m_canSignIn || !m_curDayData) return;
    // A copy for the delayed offer: m_curDayData may point to another day's row by the time the
    // delay ends.
    const DayRow day = m_curDayData;
    // Saved before the item is granted, so any further call from here on finds today already
    // claimed and returns.
    UpdateSignInData();
    GetSignInRewardResult(day->itemId());
    QEventSystem::SendEvent(GameEvent::DailySignIn);
    QEventSystem::SendEvent(GameEvent::UpdateRedDotState, {engine::Value(RedDotType::SignIn)});
    QEventSystem::SendEvent(GameEvent::UpdateRedDotState, {engine::Value(RedDotType::SidePanel)});
    m_doubleOffer = engine::Scheduler::Get().After(kDoubleOfferDelay, [this, day] { OfferDoubleReward(day); },
                                                   {.owner = gameObject});
    ThirdPartTAEventTool::GetInstance().SignInEvent();
    ThirdPartFB::SignInEvent();
}

void UISignIn::OfferDoubleReward(DayRow day) {
    // Checked when the delay ends, not at the sign-in, so a guide started in between still
    // suppresses the offer.
    if (GuideMgr::GetInstance().IsGuide() || !ADMgr::GetInstance().IsCanPlayVideo()) return;
    UIManager::GetInstance().ShowPage(std::string(kDoublePage), engine::Value(day->day()));
}

void UISignIn::GetSignInRewardResult(int32_t itemId) {
    ItemMgr& items = ItemMgr::GetInstance();
    // The first condition is also the grant itself, so it has to stay first and run for every item
    // type. The diamond check after it only decides whether the diamond event is reported.
    if (items.GetItemToUserData(itemId) &&
        static_cast<ItemType>(items.GetItemType(itemId)) == ItemType::Diamond)
        if (const auto row = items.GetItemData(itemId))
            ThirdPartTAEventTool::GetInstance().GetDiamondEvent(DiamondEventType::get_SignInReward,
                                                                row->mount());
    if (SoundMgr* sound = SoundMgr::Inst()) sound->PlaySound(SoundName::ui_get_reward, false);
}

void UISignIn::UpdateSignInData() {
    PlayerMgr& player = PlayerMgr::GetInstance();
    const engine::DateTime now = player.WallClockNow();
    PlayerData& data = player.GetData();
    // Claiming the last day stores kDays + 1. That value stays until a new date opens the next
    // claim, when ClaimDay turns it into 1.
    data.signInDays += 1;
    data.signInTimeDay = now.Day();
    data.lastSignInTime = now.Ticks();
    // Needs the new stamp in place: CheckState then finds today claimed and turns the buttons off.
    RefreshUI();
}

void UISignIn::OnBtnSignIn(const std::string&) {
    CheckShowDoubleReward();
}

void UISignIn::OnBtnClose(const std::string&) {
    CloseMe();
}

void UISignIn::OnBtnDouble(const std::string&) {
    CloseMe();
}
