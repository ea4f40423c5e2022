/*
 * Turns mission experience into a bar position and the look of the boxes along it, and claims
 * finished missions. MissionGetRewardFinish makes the bar claim the mission and fly an icon; on
 * landing, MissionExpChangedUpdateMissionExp leads to InitWithMissionType, which animates a rise
 * or redraws at once. When the animation ends it calls InitWithMissionType again, and that pass
 * refreshes the boxes. Each box asks MissionsMgr for its state by id instead of keeping it.
 * RegisterComponents has to run first, because it fills the box and station lists.
 */
#include "progression/MissionExpReward.h"

#include <algorithm>
#include <cmath>

#include "core/CSUtils.h"
#include "core/GameEvent.h"
#include "core/GameTool.h"
#include "core/SoundMgr.h"
#include "data/MissionRewardConfig.h"
#include "engine/camera/Screen.h"
#include "engine/time/Tweens.h"
#include "engine/ui/RectLayout.h"
#include "progression/MissionsMgr.h"
#include "progression/UIGetMissionExpReward.h"
#include "progression/UIMission.h"
#include "services/CrashlyticsMgr.h"
#include "ui/PageWidgets.h"
#include "ui/UIAnimationTool.h"
#include "ui/UIManager.h"

namespace {

// Gives null both when the path is missing and when the object lacks the component, so callers
// test the result before using it.
template <class T>
T* Child(engine::Transform& root, std::string_view path) {
    engine::Transform* child = root.Find(path);
    return child ? child->gameObject().GetComponent<T>() : nullptr;
}

// A null transform gives the origin, and one without a RectTransform gives its local position, so
// a missing node still yields a point.
engine::Vector3 Anchored(const engine::Transform* t) {
    const auto* rect = t ? t->gameObject().rectTransform() : nullptr;
    if (!rect) return t ? t->localPosition() : engine::Vector3{0, 0, 0};
    const engine::Vector2 p = rect->anchoredPosition;
    return {p.x, p.y, 0};
}

// Missing or non-string arguments become an empty id instead of failing.
std::string TextArg(const QEventSystem::Args& args) {
    return !args.empty() && args[0].IsString() ? args[0].AsString() : std::string();
}

}  // namespace

// The position in this list decides which box widget shows which key, see InitWithMissionType.
std::vector<std::string> MissionRewardBoxKeys(MissionType type) {
    std::vector<std::string> keys;
    const auto& table = Config::MissionRewardConfig::getInstace();
    for (const std::string& key : table.GetKeys()) {
        const auto row = table.getCell(key);
        if (row && row->reward_type() == static_cast<int32_t>(type)) keys.push_back(key);
    }
    return keys;
}

// ---- box widget --------------------------------------------------------------------------------

void MissionExpRewardItem::Awake() {
    engine::Transform& root = transform();
    m_btnBox = Child<engine::Button>(root, "popbase/box");
    m_boxIcon = Child<engine::Image>(root, "popbase/box");
    m_imgAccepted = Child<engine::Image>(root, "popbase/popgot");
    m_popbase = root.Find("popbase");
    m_txtCount = Child<engine::Text>(root, "expmount/itemmount");
    m_imgBoxBg = Child<engine::Image>(root, "popbase");
    if (engine::Button* box = m_btnBox.Get()) {
        // The listener holds a Ref and tests it on each click instead of capturing a raw this.
        engine::Ref<MissionExpRewardItem> self(this);
        box->onClick.AddListener([self] {
            if (MissionExpRewardItem* item = self.Get()) item->OnBtnBox();
        });
    }
    // Has to be read before ShowEffectNode(false) below, which writes this scale back to the icon.
    if (engine::Image* icon = m_boxIcon.Get()) m_boxOrigilScale = icon->transform().localScale();
    InitEffectNode();
    ShowEffectNode(false);
}

void MissionExpRewardItem::InitEffectNode() {
    if (engine::Transform* node = transform().Find("popbase/node_effect")) m_effectNode = &node->gameObject();
    m_imgLight = Child<engine::Image>(transform(), "popbase/node_effect/img_light1");
}

// The id is stored first because UpdateAccepteState and the drawing calls under it read m_id. An
// id without a config row leaves the count text empty.
void MissionExpRewardItem::InitWithTypeId(MissionType type, const std::string& id) {
    m_type = type;
    m_id = id;
    MissionsMgr& missions = MissionsMgr::GetInstance();
    PageWidgets::SetSprite(m_boxIcon.Get(), AtlasType::main, missions.LoadRewardBoxSprite(id));
    const auto row = missions.GetExpRewardBoxConfigData(id);
    PageWidgets::SetText(m_txtCount.Get(), row ? std::to_string(row->active_exp()) : std::string());
    UpdateAccepteState();
}

void MissionExpRewardItem::UpdateAccepteState() {
    MissionsMgr& missions = MissionsMgr::GetInstance();
    const bool claimed = missions.IsExpRewardBoxAccepted(m_id);
    // A claimed box is never claimable, so the check mark and the claim effect exclude each other.
    const bool claimable = !claimed && missions.IsExpRewardBoxAcceptable(m_id);
    PageWidgets::Show(m_imgAccepted, claimed);
    ShowEffectNode(claimable);
    if (engine::Transform* group = m_popbase.Get()) {
        // The icon is a child of this group, so the 1.1 here multiplies with the 1.1 that
        // ShowEffectNode puts on the icon itself.
        const float s = claimable ? m_accepteScale : 1.0f;
        group->SetLocalScale({s, s, s});
    }
}

void MissionExpRewardItem::ShowEffectNode(bool show) {
    if (engine::GameObject* node = m_effectNode.Get()) node->SetActive(show);
    // Stays true even when the effect is hidden: the background image sits on popbase, the parent
    // of the whole box, so switching it off would hide the box too. The light needs no separate
    // switch, being a child of node_effect.
    ShowRotateLight(true);
    engine::Image* icon = m_boxIcon.Get();
    if (!icon) return;
    if (show) {
        Game::GameTool::PLayMissionExpRewardItemAni(icon->transform());
    } else {
        // The animation is stopped before the scale is restored, so that it can't overwrite the
        // resting size.
        Game::GameTool::StopAllAni(icon->gameObject());
        icon->transform().SetLocalScale(m_boxOrigilScale);
    }
    icon->transform().SetLocalScale(show ? m_boxOrigilScale * m_accepteScale : m_boxOrigilScale);
}

void MissionExpRewardItem::ShowRotateLight(bool active) {
    if (engine::Image* light = m_imgLight.Get()) {
        light->gameObject().SetActive(active);
        // The active check keeps repeated refreshes from stacking turns on one light. A full 360
        // degrees at linear speed, restarted without end, has no visible seam; one turn takes 5
        // seconds.
        if (active && !m_rotateTweener.IsActive())
            m_rotateTweener = engine::tweens::LocalRotate(light->transform(), {0, 0, -360}, kLightTurnSeconds,
                                                          engine::RotateMode::FastBeyond360)
                                  .SetEase(engine::Ease::Linear)
                                  .SetLoops(-1, engine::LoopType::Restart)
                                  .SetLink(engine::Ref<engine::Object>(&light->gameObject()));
    }
    if (engine::Image* bg = m_imgBoxBg.Get()) bg->gameObject().SetActive(active);
    // During Awake no id is set yet, so the background sprite and the tint wait for
    // InitWithTypeId.
    if (m_id.empty()) return;
    MissionsMgr& missions = MissionsMgr::GetInstance();
    PageWidgets::SetSprite(m_imgBoxBg.Get(), AtlasType::main, missions.LoadRewardBoxBgSprite(m_id));
    if (engine::Image* icon = m_boxIcon.Get())
        icon->color = missions.IsExpRewardBoxAccepted(m_id) ? CSUtils::ColorFromHex(std::string(kClaimedTint))
                                                            : engine::Color{1, 1, 1, 1};
}

void MissionExpRewardItem::OnBtnBox() {
    MissionsMgr& missions = MissionsMgr::GetInstance();
    // A claimed box ignores the tap completely, without even the button sound.
    if (missions.IsExpRewardBoxAccepted(m_id)) return;
    UIMission* page = UIManager::GetInstance().GetPage<UIMission>();
    // A box that is still out of reach previews its rewards in the page's bubble. A claimable one
    // opens the reward page with its id, and an open bubble is put away.
    if (!missions.IsExpRewardBoxAcceptable(m_id)) {
        if (page) page->ShowBubble(m_id);
    } else {
        UIManager::GetInstance().ShowPage<UIGetMissionExpReward>(engine::Value(m_id));
        if (page) page->HideBubble();
    }
    if (SoundMgr* sound = SoundMgr::Inst()) sound->PlaySound("button", false);
}

// ---- bar ---------------------------------------------------------------------------------------

void MissionExpReward::Awake() {
    RegisterComponents();
    RegisterEvents();
}

void MissionExpReward::OnDestroy() {
    UnRegisterEvents();
}

void MissionExpReward::RegisterComponents() {
    engine::Transform& root = transform();
    m_exp = Child<engine::Text>(root, "icon_exp/txt_exp");
    m_sliceBar = Child<engine::Slider>(root, "slider_exp");
    m_sliderBase = root.Find("slider_base");
    if (engine::Transform* bubble = root.Find("bubble")) {
        // A BubbleTips already on the node is reused; a second one would split the bubble's state
        // between two components.
        m_bubbleTips = bubble->gameObject().GetComponent<BubbleTips>();
        if (!m_bubbleTips) m_bubbleTips = &bubble->gameObject().AddComponent<BubbleTips>();
    }
    m_rewardItems.clear();
    for (int32_t i = 0; i < kStationCount - 1; ++i) {
        engine::Transform* item = root.Find("item" + std::to_string(i));
        // A missing node still takes a slot as null, so slot i keeps matching key i and station i
        // + 1.
        m_rewardItems.emplace_back(item ? &item->gameObject().AddComponent<MissionExpRewardItem>() : nullptr);
    }
    m_sliderPointList.clear();
    // The bar's base is station 0 and the five boxes follow, giving six points to pair with the
    // six entries of m_sliderValueList.
    m_sliderPointList.push_back(Anchored(m_sliderBase.Get()));
    for (int32_t i = 0; i < kStationCount - 1; ++i) {
        MissionExpRewardItem* item = m_rewardItems[static_cast<size_t>(i)].Get();
        engine::Vector3 p = Anchored(item ? &item->transform() : nullptr);
        // The last station is moved right by half the box's width, so a full bar reaches beyond
        // the box's anchored point: x 400 with a width of 80 becomes 440.
        if (i == kStationCount - 2 && item)
            if (const auto* rect = item->gameObject().rectTransform())
                p.x += engine::RectLayout::GetRect(*rect).width / 2;
        m_sliderPointList.push_back(p);
    }
}

void MissionExpReward::RegisterEvents() {
    // The flag makes repeated calls harmless; without it a handler could be registered twice.
    if (m_registered) return;
    QEventSystem::RegisterEvent(GameEvent::MissionGetRewardFinish, this,
                                &MissionExpReward::OnMissionGetRewardFinish);
    QEventSystem::RegisterEvent(GameEvent::MissionExpRewardBoxAccepted, this,
                                &MissionExpReward::OnMissionExpRewardBoxAccepted);
    QEventSystem::RegisterEvent(GameEvent::MissionExpChangedUpdateMissionExp, this,
                                &MissionExpReward::OnMissionExpChanged);
    m_registered = true;
}

void MissionExpReward::UnRegisterEvents() {
    // The events and handlers mirror those in RegisterEvents. A pair added there has to be added
    // here as well, as the event system is handed a plain this.
    if (!m_registered) return;
    QEventSystem::UnRegisterEvent(GameEvent::MissionGetRewardFinish, this,
                                  &MissionExpReward::OnMissionGetRewardFinish);
    QEventSystem::UnRegisterEvent(GameEvent::MissionExpRewardBoxAccepted, this,
                                  &MissionExpReward::OnMissionExpRewardBoxAccepted);
    QEventSystem::UnRegisterEvent(GameEvent::MissionExpChangedUpdateMissionExp, this,
                                  &MissionExpReward::OnMissionExpChanged);
    m_registered = false;
}

// The distance to the first station at or above the total, scaled by the total's share of that
// station's value. Box widgets sharing one x leave no span: the answer is then the evenly spaced one.
float MissionExpReward::CalculateSliderValue(int32_t curNum) const {
    const int32_t last = m_sliderValueList.back();
    if (curNum <= 0) return 0;
    if (curNum >= last) return 1;
    const float even = static_cast<float>(curNum) / static_cast<float>(last);
    // Points and values are read with the same index below, so lists of different length can't be
    // combined.
    if (m_sliderPointList.size() != m_sliderValueList.size()) return even;
    // With points at x 0, 200, 500, 600, 800 and 1000, a total of 450 stops at i = 2 (value 600)
    // and gives 500 * 0.75 / 1000 = 0.375. A total of exactly 600 gives 0.5, right at that
    // station.
    size_t i = 1;
    while (i + 1 < m_sliderValueList.size() && m_sliderValueList[i] < curNum)
        ++i;
    const float x0 = m_sliderPointList.front().x;
    const float span = m_sliderPointList.back().x - x0;
    // Written as a negated comparison so that a NaN span also takes the even value.
    if (!(std::fabs(span) > 1e-4f)) return even;
    const float value = (m_sliderPointList[i].x - x0) *
                        (static_cast<float>(curNum) / static_cast<float>(m_sliderValueList[i])) / span;
    return std::isfinite(value) ? std::clamp(value, 0.0f, 1.0f) : even;
}

void MissionExpReward::InitWithMissionType(MissionType type) {
    m_type = type;
    MissionsMgr& missions = MissionsMgr::GetInstance();
    const int32_t exp = missions.GetUserMissionExp(type);
    const float value = CalculateSliderValue(exp);
    engine::Slider* bar = m_sliceBar.Get();
    // Only a rise within the list already shown is animated. Another list, an equal value or a
    // drop is drawn at once. The early return leaves the boxes as they are until the animation's
    // end calls this method again.
    if (type == lastMissionType && bar && value > bar->value()) {
        AniUpdate(type);
        return;
    }
    // A running fill would otherwise go on writing its own value and text over the ones set below.
    if (m_sliderTween.IsActive()) m_sliderTween.Kill();
    const std::vector<std::string> keys = MissionRewardBoxKeys(type);
    // Boxes beyond the number of keys get an empty id.
    for (size_t i = 0; i < m_rewardItems.size(); ++i)
        if (MissionExpRewardItem* item = m_rewardItems[i].Get())
            item->InitWithTypeId(type, i < keys.size() ? keys[i] : std::string());
    // The text shows the real total, even above the last station, where the bar itself stays at 1.
    PageWidgets::SetText(m_exp.Get(), std::to_string(exp));
    if (bar) bar->SetValue(value);
    lastMissionType = type;
}

void MissionExpReward::AniUpdate(MissionType type) {
    engine::Slider* bar = m_sliceBar.Get();
    if (!bar) return;
    if (m_sliderTween.IsActive()) m_sliderTween.Kill();
    // Starting from the bar's present value lets a second claim during a fill carry on without a
    // jump.
    const float from = bar->value();
    const float to = CalculateSliderValue(MissionsMgr::GetInstance().GetUserMissionExp(type));
    const auto total = static_cast<float>(MissionsMgr::GetInstance().GetTotalRewardExpNum(type));
    engine::Ref<MissionExpReward> self(this);
    // The time grows with the distance: from 0.2 to 0.4 takes 0.2 * 3 = 0.6 seconds. The number is
    // derived from the bar, so 0.25 with a total of 1500 reads 375 until the final redraw sets the
    // exact experience.
    m_sliderTween = engine::tweens::Value(
                        from, to, (to - from) * kSecondsPerBar,
                        [self, total](const float& v) {
                            MissionExpReward* bar = self.Get();
                            if (!bar) return;
                            if (bar->m_sliceBar) bar->m_sliceBar->SetValue(v);
                            PageWidgets::SetText(bar->m_exp.Get(),
                                                 std::to_string(static_cast<int64_t>(std::floor(v * total))));
                        })
                        .SetLink(engine::Ref<engine::Object>(&gameObject()))
                        .OnComplete([self, type] {
                            MissionExpReward* bar = self.Get();
                            if (!bar) return;
                            // The handle is cleared first, so that InitWithMissionType finds no
                            // active tween and does not kill the one whose callback is running.
                            bar->m_sliderTween = {};
                            CrashlyticsMgr::Reported([&] { bar->InitWithMissionType(type); });
                        });
}

// ---- preview bubble ----------------------------------------------------------------------------

void MissionExpReward::ShowBubble(const std::string& boxId) {
    BubbleTips* bubble = m_bubbleTips.Get();
    if (!bubble) return;
    bubble->InitWithRewardBoxId(boxId);
    // For an unknown box this hides the bubble, and the check below then returns before the
    // opening animation.
    UpdateBubblePos(boxId);
    if (!GetRewardBoxItem(boxId)) return;
    // Needs the new x position, so it has to follow UpdateBubblePos.
    AutoAdjustBubbleOutOfWindow();
    UIAnimationTool::GetInstance().TopAni(&bubble->transform(), {1, 1, 1});
}

void MissionExpReward::HideBubble() {
    if (BubbleTips* bubble = m_bubbleTips.Get()) bubble->gameObject().SetActive(false);
}

// The bubble and the boxes are children of the bar with the same anchors: the same anchored x
// is the same world x.
void MissionExpReward::UpdateBubblePos(const std::string& boxId) {
    BubbleTips* bubble = m_bubbleTips.Get();
    if (!bubble) return;
    MissionExpRewardItem* item = GetRewardBoxItem(boxId);
    engine::RectTransform* rect = bubble->gameObject().rectTransform();
    if (!item || !rect) {
        HideBubble();
        return;
    }
    // Only x follows the box; the bubble keeps its own height.
    const engine::Vector2 p = rect->anchoredPosition;
    rect->anchoredPosition = engine::Vector2{Anchored(&item->transform()).x, p.y};
}

void MissionExpReward::AutoAdjustBubbleOutOfWindow() {
    BubbleTips* bubble = m_bubbleTips.Get();
    if (!bubble) return;
    const engine::RectTransform* rect = bubble->gameObject().rectTransform();
    if (!rect) return;
    const float w = engine::RectLayout::GetRect(*rect).width;
    const float p = engine::Vector2(rect->pivot).x;
    const float a = engine::Vector2(rect->anchoredPosition).x;
    const int32_t half = engine::Screen::width() / 2;
    // Compares the bubble's right edge with half the screen width. With a = 300, a pivot of 0.5
    // and a width of 500 the edge is 300 + 250 = 550, beyond the 540 of a 1080 wide screen, so the
    // bubble is flipped.
    bubble->SetFlippedX(a + (1 - p) * w > static_cast<float>(half));
}

std::string MissionExpReward::GetCurrentBuubleBoxId() const {
    const BubbleTips* bubble = m_bubbleTips.Get();
    return bubble ? bubble->GetRewardBoxId() : std::string();
}

// Returns the first box with this id, skipping empty slots, or null when no box has it.
MissionExpRewardItem* MissionExpReward::GetRewardBoxItem(const std::string& boxId) const {
    for (const auto& ref : m_rewardItems)
        if (MissionExpRewardItem* item = ref.Get(); item && item->GetRewardId() == boxId) return item;
    return nullptr;
}

// ---- events ------------------------------------------------------------------------------------

void MissionExpReward::OnMissionGetRewardFinish(int32_t, const QEventSystem::Args& args) {
    const std::string id = TextArg(args);
    MissionsMgr& missions = MissionsMgr::GetInstance();
    // The index is set before the claim and put back to -1 if the claim is refused; in that case
    // no icon flies and the bar stays still.
    missions.SetAcceptIndex(m_type, missions.GetUserMissionItemIndexWithID(m_type, id));
    if (!missions.AcceptSubMissionRewards(id, true)) {
        missions.SetAcceptIndex(m_type, -1);
        return;
    }
    const auto row = missions.GetMissionConfigData(id);
    const int32_t taskType = row ? row->task_type() : 0;
    const UIMission* page = UIManager::GetInstance().GetPage<UIMission>();
    // Without an open mission page the icon starts from the bar itself.
    const engine::Vector3 from = page ? page->GetScrollPagePos() : transform().position();
    engine::Transform* target = m_exp ? m_exp->transform().parent() : &transform();
    // The landing callback captures only the number and goes through an event, so it never touches
    // this bar directly.
    UIAnimationTool::GetInstance().ImageFlyAni(
        from, target, ResourceMgr::GetInstance().LoadSprite(AtlasType::main, "h_mission_icon"), [taskType] {
            QEventSystem::SendEvent(GameEvent::MissionExpChangedUpdateMissionExp, {engine::Value(taskType)});
        });
}

void MissionExpReward::OnMissionExpChanged(int32_t, const QEventSystem::Args& args) {
    if (args.empty() || !args[0].IsInt()) return;
    // The experience of another list is ignored; it is read afresh when that list is shown.
    if (static_cast<MissionType>(args[0].AsInt()) == m_type) InitWithMissionType(m_type);
}

void MissionExpReward::OnMissionExpRewardBoxAccepted(int32_t, const QEventSystem::Args& args) {
    if (MissionExpRewardItem* item = GetRewardBoxItem(TextArg(args))) item->UpdateAccepteState();
}
