/*
 * Shows one mission as a list row and starts its claim. updateItem binds the row to a mission id,
 * and the text, progress and buttons are then looked up in MissionsMgr by that id. Accepting only
 * slides the row out and sends MissionGetRewardFinish; the claim itself is made by the handler of
 * that event in MissionExpReward. MissionStateChanged with the row's id redraws its status. The
 * row stops listening when the mission page closes and listens again at the next updateItem.
 */
#include "progression/MissionItemCell.h"

#include <algorithm>
#include <exception>
#include <string_view>

#include "core/AtlasType.h"
#include "core/CSUtils.h"
#include "core/GameEvent.h"
#include "core/MoneyData.h"
#include "engine/base/Log.h"
#include "engine/time/Tweens.h"
#include "progression/MissionsMgr.h"
#include "progression/MissionsSubType.h"
#include "progression/UIMission.h"
#include "services/CrashlyticsMgr.h"
#include "ui/ButtonCtrl.h"
#include "ui/PageWidgets.h"
#include "ui/TextExtension.h"
#include "ui/UIEvent.h"

namespace {

constexpr std::string_view kRunningBlue = "0669AB";
constexpr std::string_view kWhite = "FFFFFF";
constexpr std::string_view kClaimedGrey = "95a5a6";

engine::Color Hex(std::string_view hex) {
    return CSUtils::ColorFromHex(std::string(hex));
}

// Goes through a decimal string, so one helper serves whichever integer type the caller has.
template <class N>
std::string Money(N amount) {
    return MoneyData(std::to_string(amount)).GetUnitFormat();
}

void Paint(engine::Text* text, std::string_view hex) {
    if (text) text->color = Hex(hex);
}

}  // namespace

// Covers a row destroyed without BeforeDestory; after an earlier call the flag makes this one do
// nothing.
MissionItemCell::~MissionItemCell() {
    UnRegisterEvents();
}

void MissionItemCell::Init(engine::GameObject& object) {
    ItemCell::Init(object);
    m_btnGoto = ButtonCtrl::RegistBtnAndClick(transform(), "btn_goto",
                                              [this](const std::string& n) { OnBtnGoTo(n); });
    m_btnAccept = ButtonCtrl::RegistBtnAndClick(transform(), "btn_accept",
                                                [this](const std::string& n) { OnBtnAccept(n); });
    m_redDot = GetCompent<engine::Image>("img_dot");
    m_rewordIcon = GetCompent<engine::Image>("iconbg/icon");
    m_acceptedMask = GetCompent<engine::Image>("iconbg/mask");
    m_rewardNumMask = GetCompent<engine::Image>("mask1");
    m_rewordNum = GetCompent<engine::Text>("count");
    m_desc = GetCompent<engine::Text>("txt_desc");
    m_progress = GetCompent<engine::Text>("txt_progress");
    m_txtAccepted = GetCompent<engine::Text>("txt_accepted");
    RegisterEvents();
}

void MissionItemCell::updateItem(int32_t index) {
    ItemCell::updateItem(index);
    // OnClosePage may have dropped the handlers while the row lives on, so each binding makes sure
    // they are back.
    RegisterEvents();
    // The id comes first, because both calls below look the mission up by m_id.
    InitMissionId(index);
    InitBasicMissionInfo();
    InitMissionStatus();
}

void MissionItemCell::BeforeDestory() {
    UnRegisterEvents();
}

// Only the description, icon and reward count are rebuilt; progress and buttons stay as they are.
void MissionItemCell::OnLocalize() {
    InitBasicMissionInfo();
}

void MissionItemCell::InitMissionId(int32_t index) {
    const auto* item = MissionsMgr::GetInstance().GetUserMissionItemWithIndex(m_type, index);
    if (item) m_id = item->id;
}

void MissionItemCell::InitBasicMissionInfo() {
    MissionsMgr& missions = MissionsMgr::GetInstance();
    const auto row = missions.GetMissionConfigData(m_id);
    const auto* item = missions.GetUserMissionItem(m_id);
    // Both the config row and the player's record are needed: the text comes from the first, the
    // target number in it from the second.
    if (!row || !item) {
        engine::log::Error("无效的任务id: {}", m_id);
        return;
    }
    PageWidgets::SetSprite(m_rewordIcon.Get(), AtlasType::trophy, missions.LoadMissionItemSprite(m_id));
    TextExtension::SetText(m_desc.Get(), row->task_desc(), Money(item->condition));
    PageWidgets::SetText(m_rewordNum.Get(), "x" + std::to_string(row->task_exp()));
}

void MissionItemCell::InitMissionStatus() {
    // A standard exception is logged together with the mission id and goes no further, so one bad
    // row doesn't stop its caller.
    try {
        MissionsMgr& missions = MissionsMgr::GetInstance();
        const auto row = missions.GetMissionConfigData(m_id);
        const auto* item = missions.GetUserMissionItem(m_id);
        if (!row || !item) {
            // No claim or go-to for a mission the list no longer holds.
            PageWidgets::Show(m_btnGoto, false);
            PageWidgets::Show(m_btnAccept, false);
            PageWidgets::Show(m_redDot, false);
            return;
        }
        std::string progress;
        // This kind shows its state as 0 or 1 of 1 instead of its counters. The others cap the
        // progress at the target: a count of 12 with a target of 10 shows 10 of 10.
        if (row->task_subtype() == static_cast<int32_t>(MissionsSubType::CompleteAll))
            progress = item->state == MissionState::UnFinished ? "(0/1)" : "(1/1)";
        else
            progress =
                "(" + Money(std::min(item->count, item->condition)) + "/" + Money(item->condition) + ")";
        PageWidgets::SetText(m_progress.Get(), progress);
        UpdateButtonState();
    } catch (const std::exception& e) {
        CrashlyticsMgr::GetInstance().LogException(e, "m_id = " + m_id);
    }
}

void MissionItemCell::UpdateButtonState() {
    MissionsMgr& missions = MissionsMgr::GetInstance();
    const auto* item = missions.GetUserMissionItem(m_id);
    if (!item) {
        PageWidgets::Show(m_btnGoto, false);
        PageWidgets::Show(m_btnAccept, false);
        PageWidgets::Show(m_redDot, false);
        return;
    }
    const MissionState state = item->state;
    const bool claimed = state == MissionState::Accepted;
    // At most one of the two buttons shows: go-to while unfinished, accept once claimable, and
    // neither after the claim.
    PageWidgets::Show(m_btnGoto, state == MissionState::UnFinished);
    PageWidgets::Show(m_btnAccept, state == MissionState::Acceptable);
    PageWidgets::Show(m_txtAccepted, claimed);
    PageWidgets::Show(m_acceptedMask, claimed);
    Paint(m_desc.Get(), claimed ? kClaimedGrey : kRunningBlue);
    Paint(m_progress.Get(), claimed ? kClaimedGrey : kWhite);
    UpdateRewardCountTxtColor(claimed);
    // The dot also needs room on the experience bar. At 1500 of 1500 a claimable mission keeps its
    // accept button but has no dot.
    PageWidgets::Show(m_redDot,
                      state == MissionState::Acceptable &&
                          missions.GetUserMissionExp(m_type) < missions.GetTotalRewardExpNum(m_type));
}

// The kit's texts have no outline: the claimed look is the grey and the mask.
void MissionItemCell::UpdateRewardCountTxtColor(bool isAccepted) {
    Paint(m_rewordNum.Get(), isAccepted ? kClaimedGrey : "ffffff");
    PageWidgets::Show(m_rewardNumMask, isAccepted);
}

void MissionItemCell::RegisterEvents() {
    // Init and updateItem both call this, so the flag prevents a double registration.
    if (m_regEventOK) return;
    QEventSystem::RegisterEvent(UIEvent::ClosePage, this, &MissionItemCell::OnClosePage);
    QEventSystem::RegisterEvent(GameEvent::MissionStateChanged, this,
                                &MissionItemCell::OnMissionStateChanged);
    m_regEventOK = true;
}

void MissionItemCell::UnRegisterEvents() {
    if (!m_regEventOK) return;
    QEventSystem::UnRegisterEvent(UIEvent::ClosePage, this, &MissionItemCell::OnClosePage);
    QEventSystem::UnRegisterEvent(GameEvent::MissionStateChanged, this,
                                  &MissionItemCell::OnMissionStateChanged);
    m_regEventOK = false;
}

void MissionItemCell::OnBtnGoTo(const std::string&) {
    MissionsMgr::GetInstance().GotoSubMission(m_id);
}

// The row slides out to the left; the claim starts when it is out.
void MissionItemCell::OnBtnAccept(const std::string&) {
    // A second tap during the slide would start from a shifted position and could send the claim
    // twice.
    if (m_claimSlide.IsActive()) return;
    const auto* item = MissionsMgr::GetInstance().GetUserMissionItem(m_id);
    // Brings the buttons in line with the current state even when the tap is then turned down.
    UpdateButtonState();
    if (!item || item->state != MissionState::Acceptable) return;
    engine::RectTransform* rect = rectTransform();
    if (!rect) return;
    const engine::Vector2 from = rect->anchoredPosition;
    // The id is copied because the row may be bound to another mission before the slide ends. The
    // callback uses only this copy and not the row.
    const std::string id = m_id;
    m_claimSlide = engine::tweens::AnchorPos(*rect, {from.x - kClaimSlide, from.y}, kClaimSlideSeconds)
                       .SetEase(engine::Ease::InSine)
                       .SetLink(engine::Ref<engine::Object>(gameObject()))
                       .OnComplete([id] {
                           QEventSystem::SendEvent(GameEvent::MissionGetRewardFinish, {engine::Value(id)});
                       });
}

void MissionItemCell::OnMissionStateChanged(int32_t, const QEventSystem::Args& param) {
    // Every listening row gets this event, and the id check leaves the redraw to the one
    // concerned.
    if (!param.empty() && param[0].IsString() && param[0].AsString() == m_id) InitMissionStatus();
}

void MissionItemCell::OnClosePage(int32_t, const QEventSystem::Args& param) {
    // Other pages closing over the list must not silence the row, so the page name is compared.
    if (!param.empty() && param[0].IsString() && param[0].AsString() == UIMission::kClassName)
        UnRegisterEvents();
}
