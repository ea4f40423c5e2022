/*
 * Runs at most one tutorial guide at a time, driven by events. StartGuide prepares a handler and
 * announces the guide; a scene tap, button click or dialogue tap that fits the running step
 * reaches CompleteCurrentStep, which sends EndGuideStep, and OnEndGuideStep either starts the next
 * step or notes what it waits for. The state is shared by all hooks: m_curGuide is the running
 * guide, m_waitingNextGuide marks the gap between a completed step and the next, and m_watchTarget
 * names the awaited page or object. Init has to run first, because it subscribes the hooks and
 * fills the handler table that every query reads.
 */
#include "tutorial/GuideMgr.h"

#include <functional>
#include <optional>
#include <utility>

#include "characters/RoleMgr.h"
#include "core/GameDefine.h"
#include "core/GameEvent.h"
#include "core/GameMgr.h"
#include "core/MainCameraCtrl.h"
#include "core/PlayerMgr.h"
#include "core/SceneEvent.h"
#include "engine/base/Format.h"
#include "engine/base/Log.h"
#include "engine/physics/LayerMask.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "hospital/DepartmentDataMgr.h"
#include "hospital/DepartmentMgr.h"
#include "patients/Patient.h"
#include "patients/PatientData.h"
#include "services/ThirdPartTAEventTool.h"
#include "staff/Cleaner.h"
#include "tutorial/GuideFingerMgr.h"
#include "tutorial/GuideHandlerFactory.h"
#include "tutorial/UIPlotDialogue.h"
#include "ui/UIEvent.h"
#include "ui/UIManager.h"

namespace {

// Pages that give way to a starting guide.
constexpr const char* kPagesClosedAtStart[] = {"UIOffline", "UILevelUpRewards", "UIGetBuff", "UIGetRewards"};
// The cures after the department-upgrade guide before the reception's guide follows.
constexpr int32_t kCuresBeforeUpgradeReception = 5;
// Steps count from 0, so 6 is the seventh step, whose analytics id ends in _07.
constexpr int32_t kCasualtyStretcherStep = 6;
constexpr int32_t kGhostJumpStep = 1;

// Senders may pass the guide as an enum or as a plain integer: 13 reads as CatchGhost. With no
// usable first argument the result is empty and the caller decides: OnStartGuide and OnEndGuide
// then assume the running guide, while the step hooks send no analytics.
std::optional<GuideType> GuideArg(const QEventSystem::Args& args) {
    if (args.empty()) return std::nullopt;
    if (args[0].IsEnum()) return args[0].AsEnum<GuideType>();
    if (args[0].IsInt()) return static_cast<GuideType>(args[0].AsInt());
    return std::nullopt;
}

std::optional<int32_t> StepArg(const QEventSystem::Args& args) {
    if (args.size() < 2 || !args[1].IsInt()) return std::nullopt;
    return args[1].AsInt();
}

// Null covers three cases alike: too few arguments, an argument that is not an object, and an
// object of another class, which the dynamic_cast rejects. Callers therefore need one null test
// only.
template <class T>
T* ObjectArg(const QEventSystem::Args& args, size_t index) {
    if (args.size() <= index || !args[index].IsObject()) return nullptr;
    return dynamic_cast<T*>(args[index].AsObject().Get());
}

// Walks up the parents from t, so the cost is the depth of the hierarchy; a null t answers false.
bool IsAncestorOrSelf(const engine::Transform& ancestor, const engine::Transform* t) {
    for (; t; t = t->parent())
        if (t == &ancestor) return true;
    return false;
}

// The clicked button is the target, holds it, or lies inside it (a list cell's own button).
bool ButtonMatchesTarget(const QEventSystem::Args& args, const engine::Transform& target) {
    // When the event carries the button object, identity alone decides and the name is not
    // consulted.
    if (const auto* button = ObjectArg<engine::GameObject>(args, 1)) {
        const engine::Transform& clicked = button->transform();
        return IsAncestorOrSelf(clicked, &target) || IsAncestorOrSelf(target, &clicked);
    }
    // With only a name to go by, the target and its ancestors are compared with it. For a target
    // "icon" inside "btn_buy", a click named "btn_buy" matches through the parent, but a click on
    // a child of the target does not, since the walk only goes up.
    if (args.empty() || !args[0].IsString()) return false;
    const std::string& name = args[0].AsString();
    for (const engine::Transform* t = &target; t; t = t->parent())
        if (t->gameObject().name() == name) return true;
    return false;
}

}  // namespace

// The handler table is emptied before RegisterHandlers fills it again, because emplace keeps an
// entry that is already there. Each subscription made here has its counterpart in the destructor;
// add or remove them in pairs.
void GuideMgr::Init() {
    m_curGuide = GuideType::None;
    m_guideHandlerDict.clear();
    QEventSystem::RegisterEvent(GameEvent::StartGuide, this, &GuideMgr::OnStartGuide);
    QEventSystem::RegisterEvent(GameEvent::EndGuide, this, &GuideMgr::OnEndGuide);
    QEventSystem::RegisterEvent(GameEvent::StartGuideStep, this, &GuideMgr::OnStartGuideStep);
    QEventSystem::RegisterEvent(GameEvent::EndGuideStep, this, &GuideMgr::OnEndGuideStep);
    QEventSystem::RegisterEvent(GameEvent::GuidePatientGetDownWait, this,
                                &GuideMgr::OnGuidePatientGetDownWait);
    QEventSystem::RegisterEvent(GameEvent::GuideStretcherStartWait, this,
                                &GuideMgr::OnGuideStretcherStartWait);
    QEventSystem::RegisterEvent(GameEvent::CurePatient, this, &GuideMgr::OnCurePatient);
    QEventSystem::RegisterEvent(GameEvent::RoleRestFinish, this, &GuideMgr::OnRoleRestFinish);
    QEventSystem::RegisterEvent(SceneEvent::ClickDown, this, &GuideMgr::OnSceneClickDown);
    QEventSystem::RegisterEvent(SceneEvent::ClickUp, this, &GuideMgr::OnSceneClickUp);
    QEventSystem::RegisterEvent(UIEvent::UIViewOpened, this, &GuideMgr::OnUIViewOpened);
    QEventSystem::RegisterEvent(UIEvent::ClickBtn, this, &GuideMgr::OnClickBtn);
    QEventSystem::RegisterEvent(GameEvent::RemoveGhost, this, &GuideMgr::OnRemoveGhost);
    QEventSystem::RegisterEvent(GameEvent::GuideClickPlotDialog, this, &GuideMgr::OnGuideClickPlotDialog);
    RegisterHandlers();
}

// The subscriptions are bound to this object, so each must be withdrawn with the same event and
// method before the object goes away.
GuideMgr::~GuideMgr() {
    QEventSystem::UnRegisterEvent(GameEvent::StartGuide, this, &GuideMgr::OnStartGuide);
    QEventSystem::UnRegisterEvent(GameEvent::EndGuide, this, &GuideMgr::OnEndGuide);
    QEventSystem::UnRegisterEvent(GameEvent::StartGuideStep, this, &GuideMgr::OnStartGuideStep);
    QEventSystem::UnRegisterEvent(GameEvent::EndGuideStep, this, &GuideMgr::OnEndGuideStep);
    QEventSystem::UnRegisterEvent(GameEvent::GuidePatientGetDownWait, this,
                                  &GuideMgr::OnGuidePatientGetDownWait);
    QEventSystem::UnRegisterEvent(GameEvent::GuideStretcherStartWait, this,
                                  &GuideMgr::OnGuideStretcherStartWait);
    QEventSystem::UnRegisterEvent(GameEvent::CurePatient, this, &GuideMgr::OnCurePatient);
    QEventSystem::UnRegisterEvent(GameEvent::RoleRestFinish, this, &GuideMgr::OnRoleRestFinish);
    QEventSystem::UnRegisterEvent(SceneEvent::ClickDown, this, &GuideMgr::OnSceneClickDown);
    QEventSystem::UnRegisterEvent(SceneEvent::ClickUp, this, &GuideMgr::OnSceneClickUp);
    QEventSystem::UnRegisterEvent(UIEvent::UIViewOpened, this, &GuideMgr::OnUIViewOpened);
    QEventSystem::UnRegisterEvent(UIEvent::ClickBtn, this, &GuideMgr::OnClickBtn);
    QEventSystem::UnRegisterEvent(GameEvent::RemoveGhost, this, &GuideMgr::OnRemoveGhost);
    QEventSystem::UnRegisterEvent(GameEvent::GuideClickPlotDialog, this, &GuideMgr::OnGuideClickPlotDialog);
}

void GuideMgr::RegisterHandlers() {
    // GuideType{} only selects the EnumNames overload; its value is not used. The name table
    // decides which types are offered to the factory, and a type for which the factory returns
    // null stays out of the dictionary, so GetGuideHandler answers null for it.
    for (const auto& [type, name] : EnumNames(GuideType{}).Entries())
        if (std::unique_ptr<BaseGuideHandler> handler = GuideHandlerFactory::CreateHandler(type))
            m_guideHandlerDict.emplace(type, std::move(handler));
}

// ---- queries -------------------------------------------------------------------------------------

bool GuideMgr::IsGuide() const {
    return m_curGuide != GuideType::None && m_curGuide != GuideType::Finish;
}

// Only the presence of the key counts, not the stored value: an entry set to false would still
// mean finished.
bool GuideMgr::IsGuideFinished(GuideType guideType) const {
    return !GameDefine::Current().EnableGuideStep || !GetGuideHandler(guideType) ||
           PlayerMgr::GetInstance().GetData().guideDict.ContainsKey(guideType);
}

// The getters below do not ask IsGuide. They depend solely on whether m_curGuide has a handler, so
// hooks that act on a step test IsGuide themselves.
BaseGuideHandler* GuideMgr::GetCurrentGuideHandler() const {
    return GetGuideHandler(m_curGuide);
}

int32_t GuideMgr::GetCurrentGuideStep() const {
    const BaseGuideHandler* handler = GetCurrentGuideHandler();
    return handler ? handler->GetCurrentGuideStep() : -1;
}

const GuideStepData* GuideMgr::GetCurrentGuideStepData() const {
    const BaseGuideHandler* handler = GetCurrentGuideHandler();
    return handler ? handler->GetCurrentGuideStepData() : nullptr;
}

const GuideStepData* GuideMgr::GetPreGuideStepData() const {
    const BaseGuideHandler* handler = GetCurrentGuideHandler();
    return handler ? handler->GetPreGuideStepData() : nullptr;
}

const GuideStepData* GuideMgr::GetNextGuideStepData() const {
    const BaseGuideHandler* handler = GetCurrentGuideHandler();
    return handler ? handler->GetNextGuideStepData() : nullptr;
}

GuideCompleteType GuideMgr::GetCurrentGuideStepCompleteType() const {
    const GuideStepData* step = GetCurrentGuideStepData();
    return step ? step->completeType : GuideCompleteType::TouchButton;
}

// The lookup goes to the running guide's handler even when the data belongs to its next or
// previous step. A talk step has type None, which is not a scene type, so it takes the page widget
// branch.
engine::Transform* GuideMgr::GetGuideWidget(const GuideStepData& data) const {
    BaseGuideHandler* handler = GetCurrentGuideHandler();
    if (!handler) return nullptr;
    return IsSceneObj(data.objType) ? handler->GetSceneGuideObject(data) : handler->GetUIGuideWidget(data);
}

engine::Transform* GuideMgr::GetCurrentGuideTarget() const {
    const GuideStepData* step = GetCurrentGuideStepData();
    return step ? GetGuideWidget(*step) : nullptr;
}

BaseGuideHandler* GuideMgr::GetGuideHandler(GuideType type) const {
    const auto it = m_guideHandlerDict.find(type);
    return it == m_guideHandlerDict.end() ? nullptr : it->second.get();
}

bool GuideMgr::IsSceneObj(GuideObjType type) {
    return type != GuideObjType::None && type != GuideObjType::UIWidget;
}

// Ghost and Stretcher are scene objects but have no layer here and get -1. Test for -1 before
// using the result as a mask, because as bits it selects every layer.
int32_t GuideMgr::GetLayerMask(GuideObjType type) {
    switch (type) {
        case GuideObjType::Department:
        case GuideObjType::HospitalArea:
            return engine::LayerMask::GetMask({"Department"});
        case GuideObjType::Trash:
            return engine::LayerMask::GetMask({"Money"});
        case GuideObjType::Patient:
            return engine::LayerMask::GetMask({"Role"});
        default:
            return -1;
    }
}

// Step 0 of WelcomeNew gives "WelcomeNew_01" and step 11 gives "WelcomeNew_12".
std::string GuideMgr::GuideEventId(GuideType type, int32_t step) {
    return engine::Format("{0}_{1:D2}", engine::ToString(type), step + 1);
}

// ---- commands ------------------------------------------------------------------------------------

void GuideMgr::StartGuide(GuideType guide) {
    const std::string name = engine::ToString(guide);
    // Refusal comes before any page is closed, so a refused call leaves the screen as it was. A
    // guide already running also refuses; the request is logged and not queued.
    if (!GameDefine::Current().EnableGuideStep || IsGuideFinished(guide) || IsGuide()) {
        engine::log::Info("GuideMgr::StartGuide {}: not started ({})", name, RefusalReason(guide));
        return;
    }
    UIManager& ui = UIManager::GetInstance();
    for (const char* page : kPagesClosedAtStart)
        ui.ClosePage(page, nullptr);
    BaseGuideHandler* handler = InitGuide(guide);
    // Asked a second time because closing pages and the handler's Init run other code, which may
    // have started a guide in the meantime; going on would overwrite that guide.
    if (!handler || IsGuide()) return;
    // With no step it would run for ever, holding every pop-up and the arrivals back.
    if (handler->Steps().empty()) {
        engine::log::Error("GuideMgr::StartGuide {}: the guide has no steps", name);
        return;
    }
    engine::log::Info("GuideMgr::StartGuide {}: started", name);
    // Set before the event is sent: OnStartGuide ignores the event while no guide runs, so in the
    // other order the pages would stay open and the arrivals would not pause. The waiting state of
    // an earlier guide is cleared here too, or it would block the first step's input.
    m_curGuide = guide;
    m_waitingNextGuide = false;
    m_watchTarget.clear();
    QEventSystem::SendEvent(GameEvent::StartGuide, {engine::Value(guide)});
    handler->StartGuide();
}

// Tests in the same order of weight as the refusal: the switch first, then the running guide. Once
// those are ruled out, IsGuideFinished can only have been true for a missing handler or a recorded
// guide.
std::string GuideMgr::RefusalReason(GuideType guide) const {
    if (!GameDefine::Current().EnableGuideStep) return "tutorials off";
    if (IsGuide()) return engine::ToString(m_curGuide) + " runs";
    return GetGuideHandler(guide) ? "finished" : "no handler";
}

void GuideMgr::ContinueGuide() {
    if (IsGuide()) StartNextGuideStep();
}

void GuideMgr::StartNextGuideStep() {
    if (BaseGuideHandler* handler = GetCurrentGuideHandler()) handler->StartNextGuideStep();
}

void GuideMgr::SetCurrentGuideItem(engine::Transform* guideItem) {
    m_guideItem = guideItem;
}

// A running guide is not stopped, and it enters the record again when it ends.
void GuideMgr::ResetGuideFlag() {
    PlayerMgr::GetInstance().GetData().guideDict.Clear();
}

BaseGuideHandler* GuideMgr::InitGuide(GuideType guide) {
    BaseGuideHandler* handler = GetGuideHandler(guide);
    if (handler) handler->Init();
    return handler;
}

// ---- the runner's own events ---------------------------------------------------------------------

void GuideMgr::OnStartGuide(int32_t, const QEventSystem::Args& args) {
    // Only a guide that really started holds the pages and the arrivals back.
    if (!IsGuide()) return;
    const GuideType type = GuideArg(args).value_or(m_curGuide);
    UIManager::GetInstance().GuideCloseOtherPages();
    // New patients keep arriving during the first cleaning and the first cure only.
    if (type != GuideType::CleanTrash && type != GuideType::CuredFirstPatient)
        QEventSystem::SendEvent(GameEvent::PauseCreatePatient);
}

void GuideMgr::OnEndGuide(int32_t, const QEventSystem::Args& args) {
    if (!IsGuide()) return;
    // An event without a guide ends whichever one runs. One that names another guide is dropped,
    // so a late EndGuide cannot cut off its successor.
    if (const std::optional<GuideType> type = GuideArg(args); type && *type != m_curGuide) {
        engine::log::Warning("GuideMgr: EndGuide {} while {} runs: ignored", engine::ToString(*type),
                             engine::ToString(m_curGuide));
        return;
    }
    GuideFingerMgr::GetInstance().StopAllFingers();
    UIManager::GetInstance().ClosePage<UIPlotDialogue>();
    BaseGuideHandler* handler = GetCurrentGuideHandler();
    // Copied because m_curGuide is reset below, before the handler's last call.
    const GuideType ended = m_curGuide;
    // Opens the count in OnCurePatient that leads to the UpgradeReception guide.
    if (ended == GuideType::UpgradeDepart) {
        m_finishUpgradeDepartGuide = true;
        m_cureCountAfterUpgradeDepartGuide = 0;
    }
    PlayerMgr& player = PlayerMgr::GetInstance();
    player.GetData().guideDict.Set(ended, true);
    // Written now or, within the spacing of writes, as soon as it allows: never dropped.
    player.SaveData();
    // WelcomeNew leads into CleanTrash, which resumes the arrivals when it ends.
    if (ended != GuideType::WelcomeNew && ended != GuideType::CuredFirstPatient)
        QEventSystem::SendEvent(GameEvent::StartCreatePatient);
    // Reset only after the guide is in the record, so no moment exists in which it is neither
    // running nor finished.
    m_curGuide = GuideType::None;
    m_waitingNextGuide = false;
    m_watchTarget.clear();
    // The runner is idle by now: the handler may start the next guide.
    if (handler) handler->EndGuide();
}

void GuideMgr::OnStartGuideStep(int32_t, const QEventSystem::Args& args) {
    m_waitingNextGuide = false;
    // A step shown by a handler's own wait is no longer awaited by its page.
    m_watchTarget.clear();
    // Analytics need both the guide and the step; an event lacking either still clears the waiting
    // state above.
    const std::optional<GuideType> type = GuideArg(args);
    const std::optional<int32_t> step = StepArg(args);
    if (type && step) ThirdPartTAEventTool::GetInstance().GuideStartEvent(GuideEventId(*type, *step));
}

void GuideMgr::OnEndGuideStep(int32_t, const QEventSystem::Args& args) {
    if (!IsGuide()) return;
    const std::optional<GuideType> type = GuideArg(args);
    const std::optional<int32_t> step = StepArg(args);
    if (type && step) ThirdPartTAEventTool::GetInstance().GuideFinishEvent(GuideEventId(*type, *step));
    BaseGuideHandler* handler = GetCurrentGuideHandler();
    if (!handler) return;
    // The handler's hook runs before the step data is read, so autoNext and the next step reflect
    // whatever the hook left as current.
    handler->OnFinishGuideStep(step.value_or(handler->GetCurrentGuideStep()));
    const GuideStepData* done = handler->GetCurrentGuideStepData();
    // An autoNext step skips the watch entirely: nothing has to open or arrive before its
    // successor starts.
    if (done && done->autoNext) {
        StartNextGuideStep();
        return;
    }
    const GuideStepData* next = handler->GetNextGuideStepData();
    if (!next) return;
    // For a page step OnUIViewOpened compares this name with each page that opens. A scene
    // object's name is not matched there; it is offered through WatchTarget, and a game event or
    // the handler has to start that step.
    m_watchTarget = IsSceneObj(next->objType) ? next->widget : next->uiName;
    if (UIPlotDialogue* page = UIManager::GetInstance().GetPage<UIPlotDialogue>()) page->ResetGuideMask();
}

// ---- inputs --------------------------------------------------------------------------------------

bool GuideMgr::AcceptsInput() const {
    return IsGuide() && !m_waitingNextGuide && GetCurrentGuideStepData();
}

void GuideMgr::CompleteCurrentStep() {
    const GuideStepData* step = GetCurrentGuideStepData();
    if (!step) return;
    // Set before the event goes out. If a listener starts the next step during the send,
    // OnStartGuideStep clears the flag, and setting it afterwards would leave the new step deaf to
    // input.
    m_waitingNextGuide = !step->autoNext;
    if (UIPlotDialogue* page = UIManager::GetInstance().GetPage<UIPlotDialogue>()) page->HideGuideMask();
    QEventSystem::SendEvent(GameEvent::EndGuideStep,
                            {engine::Value(m_curGuide), engine::Value(GetCurrentGuideStep())});
}

void GuideMgr::LogMissingTarget() const {
    engine::log::Warning("未找到新手引导目标节点: {}->{}", engine::ToString(m_curGuide),
                         GetCurrentGuideStep());
}

// The press does nothing; a tap on the scene is judged on release, in OnSceneClickUp.
void GuideMgr::OnSceneClickDown(int32_t, const QEventSystem::Args&) {}

void GuideMgr::OnSceneClickUp(int32_t, const QEventSystem::Args& args) {
    if (!AcceptsInput()) return;
    const GuideStepData& step = *GetCurrentGuideStepData();
    // Even a TouchAny step needs the tap to land on its target here; a tap on the dialogue
    // completes it without that.
    if (step.completeType != GuideCompleteType::ClickTarget &&
        step.completeType != GuideCompleteType::TouchAny)
        return;
    const engine::Transform* target = GetGuideWidget(step);
    const auto* tapped = ObjectArg<engine::GameObject>(args, 0);
    // Compares the very object, so a tap on a child or parent of the target does not count, unlike
    // for buttons. A missing target is ignored here and resolved by a tap on the dialogue.
    if (!target || !tapped || &target->gameObject() != tapped) return;
    CompleteCurrentStep();
}

void GuideMgr::OnClickBtn(int32_t, const QEventSystem::Args& args) {
    if (!AcceptsInput()) return;
    const GuideStepData& step = *GetCurrentGuideStepData();
    if (step.completeType != GuideCompleteType::TouchButton &&
        step.completeType != GuideCompleteType::TouchAny)
        return;
    const engine::Transform* target = GetGuideWidget(step);
    // A button step whose target cannot be found is completed by any button click, otherwise the
    // player would be stuck on it.
    if (!target) {
        LogMissingTarget();
    } else if (!ButtonMatchesTarget(args, *target)) {
        // Only the step's own button completes it, whatever else the mask lets through.
        return;
    }
    CompleteCurrentStep();
}

void GuideMgr::OnGuideClickPlotDialog(int32_t, const QEventSystem::Args&) {
    // A tap after the step was completed waits for the next step like any other input.
    if (!IsGuide() || m_waitingNextGuide) return;
    const GuideStepData* step = GetCurrentGuideStepData();
    if (!step) return;
    // Copied now, because completing the step may already make another one current.
    const bool autoNext = step->autoNext;
    if (step->completeType == GuideCompleteType::TouchAny) {
        CompleteCurrentStep();
    } else if (!GetGuideWidget(*step)) {
        // The target was never built or is gone: the dialogue is the only thing left to tap.
        LogMissingTarget();
        CompleteCurrentStep();
    }
    // After an autoNext step the successor has been started already, and a ghost jump would skip
    // it.
    if (!autoNext) CheckGhostJump();
}

void GuideMgr::OnUIViewOpened(int32_t, const QEventSystem::Args& args) {
    if (!IsGuide() || !m_waitingNextGuide || m_watchTarget.empty()) return;
    if (args.empty() || !args[0].IsString() || args[0].AsString() != m_watchTarget) return;
    const GuideStepData* next = GetNextGuideStepData();
    // A scene step can be awaited under a name that equals a page's; opening that page must not
    // start it.
    if (!next || IsSceneObj(next->objType)) return;
    m_watchTarget.clear();
    StartNextGuideStep();
}

// ---- game-event hooks ----------------------------------------------------------------------------

void GuideMgr::LookAt(engine::Transform* target, bool zoomIn, bool autoReset, std::function<void()> then) {
    if (!target) {
        engine::log::Warning("GuideMgr: the camera has no target to glide to");
        return;
    }
    MainCameraCtrl* camera = GameMgr::GetInstance().MainCameraCtrl();
    // Without a camera there is no glide to wait for, so the follow-up runs inside this call and
    // the guide still moves on.
    if (!camera) {
        then();
        return;
    }
    // The camera takes autoReset last, after the callback, unlike the parameter order of LookAt.
    camera->CameraLookAtTransform(target, zoomIn, std::move(then), autoReset);
}

void GuideMgr::OnGuidePatientGetDownWait(int32_t, const QEventSystem::Args& args) {
    auto* patient = ObjectArg<Patient>(args, 0);
    if (!patient || RoleMgr::GetInstance().IsHidePatient(patient)) return;
    const PatientData* data = patient->PatientData();
    // Only a visible patient of the CosPlay department can release the waiting step; others leave
    // the guide as it is.
    if (!data || data->PatientDepartmentType() != DepartmentType::CosPlay) return;
    // Only a guide waiting to show its patient step moves on; any other guide keeps its step.
    const GuideStepData* next = GetNextGuideStepData();
    if (!IsGuide() || !m_waitingNextGuide || !next || next->objType != GuideObjType::Patient) return;
    LookAt(&patient->transform(), true, false, [] { GuideMgr::GetInstance().StartNextGuideStep(); });
}

void GuideMgr::OnGuideStretcherStartWait(int32_t, const QEventSystem::Args&) {
    // The event counts only at this step of this guide, so a stretcher that moves at another time
    // advances nothing.
    if (IsCurrentGuideType(GuideType::UnlockDepartCasualty) &&
        GetCurrentGuideStep() == kCasualtyStretcherStep)
        StartNextGuideStep();
}

// Removing the ghost ends the guide at whatever step it stands. It goes through the event so that
// OnEndGuide does the recording, saving and resuming of arrivals.
void GuideMgr::OnRemoveGhost(int32_t, const QEventSystem::Args&) {
    if (IsCurrentGuideType(GuideType::CatchGhost))
        QEventSystem::SendEvent(GameEvent::EndGuide, {engine::Value(GuideType::CatchGhost)});
}

// At step 1 of CatchGhost, the camera first glides to the cleaner who is catching the ghost and
// the next step starts on arrival. With no such cleaner nothing happens.
void GuideMgr::CheckGhostJump() {
    if (!IsCurrentGuideType(GuideType::CatchGhost) || GetCurrentGuideStep() != kGhostJumpStep) return;
    Cleaner* cleaner = RoleMgr::GetInstance().GetCatchingGhostCleaner();
    if (!cleaner) return;
    LookAt(&cleaner->transform(), false, false, [] {
        GuideMgr& guide = GuideMgr::GetInstance();
        // The guide may have ended during the glide, for instance through OnRemoveGhost, so it is
        // asked again on arrival.
        if (guide.IsGuide()) guide.StartNextGuideStep();
    });
}

void GuideMgr::OnCurePatient(int32_t, const QEventSystem::Args&) {
    if (!m_finishUpgradeDepartGuide || !GameDefine::Current().EnableGuideStep) return;
    ++m_cureCountAfterUpgradeDepartGuide;
    // Cures 1 to 4 return here and the fifth goes on. If a guide runs at the fifth, the count
    // keeps rising and the first cure after that guide ends starts the follow-up.
    if (m_cureCountAfterUpgradeDepartGuide < kCuresBeforeUpgradeReception || IsGuide()) return;
    // Cleared before the glide, so cures that happen while the camera moves do not start a second
    // one.
    m_finishUpgradeDepartGuide = false;
    m_cureCountAfterUpgradeDepartGuide = 0;
    LookAt(DepartmentMgr::GetInstance().GetDepartmentTransform(DepartmentType::Reception), false, true,
           [] { GuideMgr::GetInstance().StartGuide(GuideType::UpgradeReception); });
}

void GuideMgr::OnRoleRestFinish(int32_t, const QEventSystem::Args&) {
    // IsGuideFinished is also true with tutorials off or without a handler, so the camera does not
    // move for a guide that could not start.
    if (IsGuide() || !DepartmentDataMgr::GetInstance().GetDepartmentUnlock(DepartmentType::Lounge) ||
        IsGuideFinished(GuideType::DepartBuyBigSofa))
        return;
    LookAt(DepartmentMgr::GetInstance().GetDepartmentTransform(DepartmentType::Lounge), false, true,
           [] { GuideMgr::GetInstance().StartGuide(GuideType::DepartBuyBigSofa); });
}
