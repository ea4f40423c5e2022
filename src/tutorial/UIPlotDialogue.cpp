/*
 * Plays the assistant's lines from one of two sources, picked at each Refresh by whether a guide
 * runs: the guide's current step or a chain of table rows. Both end in StartTyper, which replaces
 * the line on show, keeps its key, argument and showtime for OnLocalize, and has the typewriter
 * report to OnTyperFinish. From there a guide line waits for a tap, while a table line starts the
 * timer that leads to NextDialog. m_waitingClick and m_dialogFinish carry the state between typer,
 * timer and OnTouchUp, so a change to one path has to be checked against the others.
 */
#include "tutorial/UIPlotDialogue.h"

#include <utility>

#include "characters/SpineTalkRole.h"
#include "core/GameEvent.h"
#include "core/QEventSystem.h"
#include "data/PlotDialogConfig.h"
#include "engine/base/Format.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Scheduler.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "hospital/DepartmentDataMgr.h"
#include "hospital/DepartmentMgr.h"
#include "hospital/RegionDataMgr.h"
#include "localisation/LanguageMgr.h"
#include "localisation/LocalizationMgr.h"
#include "patients/Patient.h"
#include "tutorial/GuideMask.h"
#include "tutorial/GuideMgr.h"
#include "tutorial/GuideStepData.h"
#include "ui/TextExtension.h"
#include "ui/TypeWriter.h"
#include "ui/UIFurnitureLevelUp.h"
#include "ui/UIManager.h"

namespace {

// The role type that puts the talking head on the left; a table row with another type shows it on
// the right.
constexpr const char* kPlotNurse = "nurse";
// A guide step's line is typed with this display time; it has no effect while a guide runs.
constexpr float kPlotGuideShowTime = 1.0f;
// The hospital area whose expansion the area tutorial counts down to.
constexpr int32_t kPlotExpandRegion = 2;

// Reads the position in the same space PlaceDialogNode writes: the anchored one for a rect, where
// z is dropped, otherwise the local one. The two must stay a pair, or a stored position would be
// put back in the wrong place.
engine::Vector3 DialogPosition(const engine::Transform& node) {
    if (node.isRect()) {
        const engine::Vector2 p = static_cast<const engine::RectTransform&>(node).anchoredPosition;
        return {p.x, p.y, 0};
    }
    return node.localPosition();
}

void PlaceDialogNode(engine::Transform* node, const engine::Vector3& p) {
    if (!node) return;
    if (node->isRect()) {
        static_cast<engine::RectTransform*>(node)->anchoredPosition = engine::Vector2{p.x, p.y};
        return;
    }
    node->SetLocalPosition(p);
}

bool DialogGuideRuns() {
    return GuideMgr::GetInstance().IsGuide();
}

}  // namespace

UIPlotDialogue::UIPlotDialogue() : UIBase(kClassName) {
    m_pageType = PageType::Guide;
    m_bgScaleInOut = false;
    // OnTouchUp decides what a tap does, so the page must not close by itself on a touch.
    m_autoTouchClose = false;
}

void UIPlotDialogue::RegisterComponents() {
    m_baseNode = engine::Ref<engine::Transform>(FindChild("base"));
    if (engine::Transform* role = FindChild("base/role")) {
        m_roleNode = engine::Ref<engine::Transform>(role);
        m_leftRolePos = DialogPosition(*role);
        // The right place is the left one mirrored about the parent's origin: a head at x = -200
        // goes to x = 200.
        m_rightRolePos = {-m_leftRolePos.x, m_leftRolePos.y, m_leftRolePos.z};
    }
    m_spineRole = engine::Ref<SpineTalkRole>(RegistCompent<SpineTalkRole>("base/role/spine_role"));
    m_imgArrow = engine::Ref<engine::Image>(RegistCompent<engine::Image>("base/img_arrow"));
    m_contentBg = engine::Ref<engine::Image>(RegistCompent<engine::Image>("base/img_dlg_bg"));
    m_typeWriter = engine::Ref<TypeWriter>(RegistCompent<TypeWriter>("base/img_dlg_bg/txt_content"));
    m_roleName = engine::Ref<engine::Text>(RegistCompent<engine::Text>("base/role/name_bg/txt_name"));
    m_guideMaskNode = engine::Ref<engine::Transform>(FindChild("img_black_mask"));
    // The image on the page's own object, which SetMaskLayer uses to let the whole page take taps.
    if (gameObject) m_bgImage = engine::Ref<engine::Image>(gameObject->GetComponent<engine::Image>());
}

void UIPlotDialogue::OnOpened() {
    m_loopArrowMove = true;
    UIBase::OnOpened();
}

void UIPlotDialogue::Refresh() {
    UIBase::Refresh();
    m_dialogFinish = false;
    m_waitingClick = false;
    m_curDialogId = -1;
    if (m_baseNode) m_baseNode->gameObject().SetActive(true);
    // Zero stands for "not read yet": the resting place is taken from the layout before a step can
    // move the base, and a non-zero one is kept from then on.
    if (m_baseNode && m_downBasePos == engine::Vector3{0, 0, 0}) m_downBasePos = DialogPosition(*m_baseNode);
    QEventSystem::SendEvent(GameEvent::BeginPlotDialog, {m_pageData});
    if (DialogGuideRuns()) {
        ShowGuideStep();
        return;
    }
    // Without page data there is no line to start, and the page stays open; data that is not an id
    // of an existing row closes it below.
    if (m_pageData.IsNone() || (m_pageData.IsString() && m_pageData.AsString().empty())) return;
    const auto cell =
        m_pageData.IsInt() ? Config::PlotDialogConfig::getInstace().getCell(m_pageData.AsInt()) : nullptr;
    if (!cell) {
        CloseDialog();
        return;
    }
    ShowDialog(*cell);
}

void UIPlotDialogue::ShowGuideStep() {
    GuideMgr& guide = GuideMgr::GetInstance();
    const GuideStepData* step = guide.GetCurrentGuideStepData();
    // Targets are found by the runner's handlers: a step whose target is not found shows no mask,
    // and the whole page takes the tap that completes it.
    engine::Transform* target = step ? guide.GetGuideWidget(*step) : nullptr;
    // Runs before the early return so that a missing step also switches off a mask left by the
    // step before.
    SetMaskLayer(target != nullptr);
    if (!step) return;
    StartTyper(step->talking, kPlotGuideShowTime, GuideTextArg(*step));
    m_roleNameKey = step->roleName;
    TextExtension::SetText(m_roleName.Get(), m_roleNameKey);
    // The nurse lesson keeps the head on the right whatever its steps ask for.
    const bool left = !guide.IsCurrentGuideType(GuideType::RecruitNurse) && step->leftTalkRole;
    SetRole(left, step->roleAction);
    // The same target as the step before keeps the hole where it is, without its opening shrink.
    const GuideStepData* pre = guide.GetPreGuideStepData();
    const bool animate = !pre || pre->uiName != step->uiName || pre->widget != step->widget;
    GuideMask* mask = m_guideMaskNode ? m_guideMaskNode->gameObject().GetComponent<GuideMask>() : nullptr;
    if (mask && target) mask->UpdateTarget(target, step->maskType, animate);
    PlaceDialogNode(m_baseNode.Get(), step->isUpRole ? m_upBasePos : m_downBasePos);
}

// Picks the argument by guide type and step index, so inserting or moving a step in one of these
// guides means changing the index here too. An empty result makes LineText return the text
// unformatted.
std::optional<std::string> UIPlotDialogue::GuideTextArg(const GuideStepData&) {
    GuideMgr& guide = GuideMgr::GetInstance();
    const int32_t index = guide.GetCurrentGuideStep();
    const auto furniturePage = [] { return UIManager::GetInstance().GetPage<UIFurnitureLevelUp>(); };
    switch (guide.GetCurrentGuideType()) {
        case GuideType::HidePatient: {
            engine::Transform* item = guide.GetCurrentGuideItem();
            const Patient* patient = item ? item->gameObject().GetComponent<Patient>() : nullptr;
            const PatientData* data = patient ? patient->PatientData() : nullptr;
            if (!data) return std::nullopt;
            return DepartmentDataMgr::GetInstance().GetDepartmentName(data->PatientDepartmentType());
        }
        case GuideType::UpgradeDepart:
            if (index != 5 && index != 6) return std::nullopt;
            if (const UIFurnitureLevelUp* page = furniturePage()) return page->GetCurrnetItemName();
            return std::nullopt;
        case GuideType::UpgradeReception:
        case GuideType::RecruitNurse:
            // The two guides share the item name but not the steps: 1 and 2 for the reception, 4
            // for the nurse.
            if (guide.IsCurrentGuideType(GuideType::UpgradeReception) ? index != 1 && index != 2 : index != 4)
                return std::nullopt;
            if (const UIFurnitureLevelUp* page = furniturePage()) return page->GetGuideItemCellName();
            return std::nullopt;
        case GuideType::FixEquipment:
            if (index != 2) return std::nullopt;
            return LanguageMgr::GetInstance().GetLanguageText("h_name_room07");
        case GuideType::UnlockHospitalArea: {
            if (index != 3) return std::nullopt;
            const auto region = RegionDataMgr::GetInstance().GetRegionCell(kPlotExpandRegion);
            if (!region) return std::nullopt;
            // What is still to be unlocked: with 5 departments required and 3 unlocked the line
            // gets "2".
            return std::to_string(region->unLockDepartmentNum() -
                                  DepartmentMgr::GetInstance().GetAllTpyesUnlockedDepartmentCount());
        }
        default:
            return std::nullopt;
    }
}

void UIPlotDialogue::ShowDialog(const Config::PlotDialogCell& cell) {
    SetMaskLayer(false);
    SetRole(cell.roleType() == kPlotNurse, {});
    StartTyper(cell.content(), cell.showtime(), std::nullopt);
    // Holds the row to play next, not the one on show; -1 makes NextDialog close the page.
    m_curDialogId = cell.nextDialog();
}

void UIPlotDialogue::StartTyper(const std::string& key, float showtime, std::optional<std::string> arg) {
    // The old line's typing and its timer both have to end first, or the timer could move the
    // chain on while the new line is being typed.
    if (TypeWriter* writer = m_typeWriter.Get()) writer->StopTyper();
    CancelTimer();
    // OnLocalize passes m_contentKey itself as the key, so the member must not be cleared before
    // this assignment.
    m_contentKey = key;
    m_contentShowtime = showtime;
    m_contentArg = std::move(arg);
    TypeWriter* writer = m_typeWriter.Get();
    if (!writer) return;
    const LanguageId lang = LanguageMgr::GetInstance().GetSystemLanguage();
    // A line of 60 letters takes 3 s at 20 letters per second and 1.5 s at 40.
    writer->charsPerSecond = lang == LanguageId::English ? kTypeSpeedEnglish : kTypeSpeed;
    if (auto* label = writer->gameObject().GetComponent<engine::Text>())
        label->font = LocalizationMgr::GetFont(lang);
    // Set before typing starts, so that a finish reported during the call below is not
    // overwritten.
    m_waitingClick = true;
    writer->StartTyper(LineText(), [this, showtime] { OnTyperFinish(showtime); });
}

std::string UIPlotDialogue::LineText() const {
    const std::string text = LanguageMgr::GetInstance().GetLanguageText(m_contentKey);
    if (!m_contentArg) return text;
    try {
        return engine::Format(text, *m_contentArg);
    } catch (const engine::FormatError&) {
        // A translation with a broken placeholder is shown as it is instead of stopping the
        // dialogue.
        return text;
    }
}

void UIPlotDialogue::OnTyperFinish(float showtime) {
    if (DialogGuideRuns()) {
        // With the flag down, the next tap is sent to the runner instead of cutting the typing
        // short.
        m_waitingClick = false;
        return;
    }
    // m_waitingClick stays up during the showtime, so a tap on a finished table line still moves
    // on at once. The callback uses the page through this, hence the owner.
    m_timer = engine::Scheduler::Get().After(showtime,
                                             [this] {
                                                 m_waitingClick = false;
                                                 // Emptied before NextDialog, because the next
                                                 // StartTyper cancels m_timer and would otherwise
                                                 // dispose the subscription whose callback is still
                                                 // running.
                                                 m_timer = {};
                                                 NextDialog(false);
                                             },
                                             {.owner = gameObject});
}

void UIPlotDialogue::NextDialog(bool fromClick) {
    // A timer left from a table line may fire after a guide has started; it must not replace the
    // guide's line.
    if (DialogGuideRuns() && !fromClick) return;
    const auto cell =
        m_curDialogId == -1 ? nullptr : Config::PlotDialogConfig::getInstace().getCell(m_curDialogId);
    if (!cell) {
        CloseDialog();
        return;
    }
    ShowDialog(*cell);
}

void UIPlotDialogue::CloseDialog() {
    m_curDialogId = -1;
    CloseMe();
}

void UIPlotDialogue::SetRole(bool left, const std::string& action) {
    PlaceDialogNode(m_roleNode.Get(), left ? m_leftRolePos : m_rightRolePos);
    if (SpineTalkRole* head = m_spineRole.Get()) head->PlayGuideAnimation(action);
    // The bubble is flipped to point at the head. The text is a child of the bubble and takes the
    // same scale, so on the right -1 times -1 gives 1 and the letters stay readable.
    const engine::Vector3 scale{left ? 1.0f : -1.0f, 1, 1};
    if (engine::Image* bubble = m_contentBg.Get()) bubble->transform().SetLocalScale(scale);
    if (TypeWriter* writer = m_typeWriter.Get()) writer->transform().SetLocalScale(scale);
}

void UIPlotDialogue::SetMaskLayer(bool hasTarget) {
    const bool mask = DialogGuideRuns() && hasTarget;
    // Page background and mask take turns: if the background still caught touches while the mask
    // is up, it could take those meant for the target.
    if (engine::Image* bg = m_bgImage.Get()) bg->raycastTarget = !mask;
    if (m_guideMaskNode) m_guideMaskNode->gameObject().SetActive(mask);
}

void UIPlotDialogue::CancelTimer() {
    m_timer.Dispose();
    m_timer = {};
}

void UIPlotDialogue::OnTouchUp(engine::GameObject*) {
    if (DialogGuideRuns()) {
        // The first tap on a guide line only ends the typing; the step moves on with the next tap,
        // through the event below.
        if (m_waitingClick) {
            if (TypeWriter* writer = m_typeWriter.Get()) writer->StopTyper();
            CancelTimer();
            m_dialogFinish = true;
            m_waitingClick = false;
        } else {
            QEventSystem::SendEvent(GameEvent::GuideClickPlotDialog, {});
        }
        return;
    }
    // Checked before m_waitingClick, so once a tap has skipped a line the next one closes the
    // page, even if the line then on show is still being typed.
    if (m_dialogFinish) {
        CloseMe();
        QEventSystem::SendEvent(GameEvent::EndPlotDialog, {m_pageData});
        return;
    }
    if (!m_waitingClick) return;
    if (TypeWriter* writer = m_typeWriter.Get()) writer->StopTyper();
    CancelTimer();
    NextDialog(true);
    // Set after NextDialog, whose StartTyper raises m_waitingClick for the new line. That line's
    // own timer keeps running, so the chain also goes on without a further tap.
    m_dialogFinish = true;
    m_waitingClick = false;
}

void UIPlotDialogue::OnLocalize() {
    // A closed page needs no update, as Refresh looks its texts up in the current language.
    if (!isOpen) return;
    TypeWriter* writer = m_typeWriter.Get();
    if (writer && !m_contentKey.empty()) {
        auto* label = writer->gameObject().GetComponent<engine::Text>();
        const LanguageId lang = LanguageMgr::GetInstance().GetSystemLanguage();
        if (label) label->font = LocalizationMgr::GetFont(lang);
        // A line still typing starts again in the new language; a finished one is written whole.
        if (writer->isActive()) {
            const bool finished = m_dialogFinish;
            StartTyper(m_contentKey, m_contentShowtime, m_contentArg);
            m_dialogFinish = finished;
        } else if (label) {
            label->text = LineText();
        }
    }
    if (!m_roleNameKey.empty()) TextExtension::SetText(m_roleName.Get(), m_roleNameKey);
}

void UIPlotDialogue::ResetGuideMask() {
    if (!m_guideMaskNode) return;
    if (GuideMask* mask = m_guideMaskNode->gameObject().GetComponent<GuideMask>()) mask->ResetMask();
}

void UIPlotDialogue::HideGuideMask() {
    if (m_guideMaskNode) m_guideMaskNode->gameObject().SetActive(false);
}

void UIPlotDialogue::Hide() {
    m_loopArrowMove = false;
    m_bgShadeInOut = true;
    // Refresh reads the resting place again while it is zero, so a base left at the raised 580
    // would be taken for it.
    PlaceDialogNode(m_baseNode.Get(), m_downBasePos);
    m_roleNameKey.clear();
    if (engine::Text* name = m_roleName.Get()) name->text = "";
    if (m_baseNode) m_baseNode->gameObject().SetActive(false);
    UIBase::Hide();
}
