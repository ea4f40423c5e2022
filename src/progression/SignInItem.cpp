/*
 * Draws one day's cell of the sign-in page. Init stores the day's table row and finds the widgets
 * by path; it must run before the refresh calls, which do nothing without a row. Each refresh
 * works out the cell's state again from the player's record and redraws everything, so no state
 * has to be passed in.
 */
#include "progression/SignInItem.h"

#include <fmt/format.h>

#include <string>
#include <type_traits>

#include "core/AtlasType.h"
#include "core/CSUtils.h"
#include "core/ItemMgr.h"
#include "core/MoneyData.h"
#include "core/PlayerMgr.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/ui/Outline.h"
#include "localisation/LanguageMgr.h"
#include "progression/UISignIn.h"
#include "ui/PageWidgets.h"

namespace {

// A missing child is logged and yields an empty handle, so the rest of the cell can still be
// drawn. A GameObject is not a component, hence the separate branch.
template <class T>
engine::Ref<T> Child(engine::Transform& root, std::string_view path) {
    engine::Transform* child = root.Find(path);
    if (!child) {
        engine::log::Warning("SignInItem: no {} under {}", path, root.gameObject().name());
        return {};
    }
    if constexpr (std::is_same_v<T, engine::GameObject>)
        return engine::Ref<T>(&child->gameObject());
    else
        return engine::Ref<T>(child->gameObject().GetComponent<T>());
}

}  // namespace

void SignInItem::Init(std::shared_ptr<const Config::DaysLoginCell> daysloginDesc) {
    m_rewardData = std::move(daysloginDesc);
    engine::Transform& root = transform();
    m_dayTxt = Child<engine::Text>(root, "rewardbg/dayTxt");
    m_numTxt = Child<engine::Text>(root, "rewardbg/num");
    m_rewardImg = Child<engine::Image>(root, "rewardbg");
    m_iconImg = Child<engine::Image>(root, "rewardbg/icon");
    m_signedInImgObj = Child<engine::GameObject>(root, "rewardbg/signedInFlag");
    UpdateRewardsInfo();
}

// The argument is ignored: the state comes from signInDays and IsSameDay, so both must be up to
// date before this call.
void SignInItem::RefreshSignIn(bool) {
    UpdateRewardsInfo();
}

// Texts are looked up at each redraw, so a full redraw picks up the new language.
void SignInItem::UpdateLocalize() {
    UpdateRewardsInfo();
}

void SignInItem::UpdateRewardsInfo() {
    if (!m_rewardData) return;
    m_day = m_rewardData->day();
    const int32_t next = PlayerMgr::GetInstance().GetData().signInDays;
    // With signInDays at 3, day 2 is Claimed, day 3 is Claimable until IsSameDay turns true and
    // Waiting after that, and day 4 is Waiting.
    if (m_day < next)
        m_signInFlag = Claimed;
    else if (m_day == next && !UISignIn::IsSameDay())
        m_signInFlag = Claimable;
    else
        m_signInFlag = Waiting;

    const ItemMgr& items = ItemMgr::GetInstance();
    const int32_t itemId = m_rewardData->itemId();
    if (engine::Text* day = m_dayTxt.Get()) {
        day->text = engine::Format(LanguageMgr::GetInstance().GetLanguageText("dayIndex"), m_day);
        // The state is used as an index here and into kBackgrounds, so the order of its values
        // must match both arrays.
        const engine::Color outline = CSUtils::ColorFromHex(std::string(kDayOutlineColors[m_signInFlag]));
        for (engine::Outline* effect : day->gameObject().GetComponents<engine::Outline>())
            effect->effectColor = outline;
    }
    if (engine::Text* amount = m_numTxt.Get()) {
        // A claimed day shows a localised word in place of its amount.
        amount->text = m_signInFlag == Claimed
                           ? LanguageMgr::GetInstance().GetLanguageText("kq_got")
                           : fmt::format("x{}", MoneyData(items.GetItemMount(itemId)).GetUnitFormat());
        amount->color =
            CSUtils::ColorFromHex(std::string(m_signInFlag == Claimed ? kClaimedAmountColor : kAmountColor));
    }
    PageWidgets::SetSprite(m_iconImg.Get(), AtlasType::item, items.GetItemSprite(itemId));
    // The seventh day keeps its own background whatever its state.
    if (m_day != UISignIn::kDays)
        PageWidgets::SetSprite(m_rewardImg.Get(), AtlasType::main, std::string(kBackgrounds[m_signInFlag]));
    PageWidgets::Show(m_signedInImgObj.Get(), m_signInFlag == Claimed);
}
