/*
 * Holds a tutorial's steps as a list with an index and shows them one at a time. Derived handlers
 * fill the list through the Register methods when Init calls InitGuideSteps. StartGuide shows step
 * 0, and StartNextGuideStep moves the index on until it passes the end, where it sends the
 * EndGuide event. StartGuideStep finds the target, sets the finger and dialogue, then calls the
 * hook and announces the step. The index must already point at the step being shown, because the
 * hook, the event and the look at the previous step all use it.
 */
#include "tutorial/BaseGuideHandler.h"

#include <exception>

#include <nlohmann/json.hpp>

#include "core/GameEvent.h"
#include "core/QEventSystem.h"
#include "engine/base/Log.h"
#include "services/CrashlyticsMgr.h"
#include "tutorial/GuideFingerMgr.h"
#include "tutorial/GuideMgr.h"
#include "tutorial/UIPlotDialogue.h"
#include "ui/UIManager.h"

namespace {

// The step as the crash report carries it.
std::string StepJson(const GuideStepData& data) {
    // The ordered type keeps the keys in the sequence written here, where plain json would sort
    // them.
    const nlohmann::ordered_json json{
        {"uiName", data.uiName},
        {"widget", data.widget},
        {"objType", engine::ToString(data.objType)},
        {"fingerDir", engine::ToString(data.fingerDir)},
        {"IsArrowFinger", data.IsArrowFinger},
        {"maskType", engine::ToString(data.maskType)},
        {"completeType", engine::ToString(data.completeType)},
        {"talking", data.talking},
        {"roleName", data.roleName},
        {"roleAction", data.roleAction},
        {"leftTalkRole", data.leftTalkRole},
        {"bgLayer", data.bgLayer},
        {"isDynamic", data.isDynamic},
        {"isUpRole", data.isUpRole},
        {"autoNext", data.autoNext},
    };
    return json.dump();
}

// Scene steps have an empty uiName, so for them the widget name alone decides: "Trash1" and
// "Trash2" count as different targets.
bool SameTarget(const GuideStepData& a, const GuideStepData& b) {
    return a.uiName == b.uiName && a.widget == b.widget;
}

}  // namespace

void BaseGuideHandler::Init() {
    if (m_inited) return;
    InitGuideSteps();
    // Set only after the steps are built: if InitGuideSteps throws, a later Init tries again, and
    // the clear in the base keeps the list from doubling.
    m_inited = true;
    m_guideFinished = false;
}

engine::Transform* BaseGuideHandler::GetUIGuideWidget(const GuideStepData& data) {
    return data.isDynamic ? GetDynamicUIWidget(data) : GetNormalUIWidget(data.uiName, data.widget);
}

const GuideStepData* BaseGuideHandler::GetCurrentGuideStepData() const {
    // The index equals the list's size once StartNextGuideStep has passed the last step, so the
    // upper bound is a normal case. The sign is tested first because the cast would turn a
    // negative into a huge number.
    if (m_curGuideStep < 0 || static_cast<size_t>(m_curGuideStep) >= m_guideSteps.size()) return nullptr;
    return &m_guideSteps[static_cast<size_t>(m_curGuideStep)];
}

const GuideStepData* BaseGuideHandler::GetNextGuideStepData() const {
    const int32_t next = m_curGuideStep + 1;
    if (next < 0 || static_cast<size_t>(next) >= m_guideSteps.size()) return nullptr;
    return &m_guideSteps[static_cast<size_t>(next)];
}

const GuideStepData* BaseGuideHandler::GetPreGuideStepData() const {
    // Step 0 gives -1 here and so null, which makes StartGuideStep treat its target as new.
    const int32_t pre = m_curGuideStep - 1;
    if (pre < 0 || static_cast<size_t>(pre) >= m_guideSteps.size()) return nullptr;
    return &m_guideSteps[static_cast<size_t>(pre)];
}

void BaseGuideHandler::StartGuideStep(const GuideStepData& data) {
    try {
        GuideMgr& guide = GuideMgr::GetInstance();
        engine::Transform* target = guide.GetGuideWidget(data);
        // A missing target is only logged; the step still goes on to its dialogue.
        if (!target)
            engine::log::Warning("未找到新手引导目标节点: {}->{}", engine::ToString(m_type),
                                 guide.GetCurrentGuideStep());

        GuideFingerMgr& fingers = GuideFingerMgr::GetInstance();
        if (data.fingerDir == Direction::None) {
            fingers.StopAllFingers();
        } else if (const GuideStepData* pre = GetPreGuideStepData(); !pre || !SameTarget(*pre, data)) {
            // The same target as the step before keeps its finger and its loop.
            fingers.StopAllFingers();
            fingers.ShowFinger(target, data.fingerDir, !GuideMgr::IsSceneObj(data.objType),
                               data.IsArrowFinger);
        }

        // Settled as soon as the page shows, before the page manager decides about its dim layer.
        const bool dim = data.maskType == GuideMaskType::None && data.bgLayer;
        // dim is captured by value, so the callback does not need data to outlive this call.
        UIManager::GetInstance().ShowPage<UIPlotDialogue>(engine::Value(""), [dim](UIBase* page) {
            if (!page) return;
            if (dim) {
                page->EnableBgShadeInOut(true);
                return;
            }
            page->HideBgLayer();
            page->EnableBgShadeInOut(false);
        });
    } catch (const std::exception& e) {
        CrashlyticsMgr::GetInstance().LogException(e, StepJson(data));
        // After the report the exception travels on, so neither the hook nor the StartGuideStep
        // event runs for a step that failed to show.
        throw;
    }
    // The hook runs before the event, so a handler has done its own set-up by the time listeners
    // hear of the step.
    OnStartGuideStep(m_curGuideStep);
    QEventSystem::SendEvent(GameEvent::StartGuideStep,
                            {engine::Value(m_type), engine::Value(m_curGuideStep)});
}

void BaseGuideHandler::StartNextGuideStep() {
    // With two steps, leaving step 1 makes the index 2: nothing is shown and the event goes out.
    // EndGuide is not called from here, so until it resets the index GetCurrentGuideStepData
    // returns null.
    ++m_curGuideStep;
    if (static_cast<size_t>(m_curGuideStep) < m_guideSteps.size()) {
        StartGuideStep(m_guideSteps[static_cast<size_t>(m_curGuideStep)]);
        return;
    }
    QEventSystem::SendEvent(GameEvent::EndGuide, {engine::Value(m_type)});
}

void BaseGuideHandler::InitGuideSteps() {
    // Overrides call this before registering, so a rebuild starts from an empty list and step
    // numbers begin at 0.
    m_guideSteps.clear();
}

void BaseGuideHandler::OnStartGuideStep(int32_t) {}

void BaseGuideHandler::OnFinishGuideStep(int32_t) {
    // An override that skips the base must close the page and stop the fingers itself.
    UIManager::GetInstance().ClosePage<UIPlotDialogue>();
    GuideFingerMgr::GetInstance().StopAllFingers();
}

engine::Transform* BaseGuideHandler::GetSceneGuideObject(const GuideStepData&) {
    return nullptr;
}

engine::Transform* BaseGuideHandler::GetNormalUIWidget(const std::string& uiName, const std::string& widget) {
    return UIManager::GetInstance().GetWidget(uiName, widget);
}

engine::Transform* BaseGuideHandler::GetDynamicUIWidget(const GuideStepData& data) {
    UIBase* page = UIManager::GetInstance().GetPage(data.uiName);
    // The page is asked by guide type and current step number; the step's widget name plays no
    // part in this lookup.
    return page ? page->GetGuideWidget(m_type, m_curGuideStep) : nullptr;
}

void BaseGuideHandler::StartGuide() {
    // With no steps nothing is shown and the index keeps its value.
    if (m_guideSteps.empty()) return;
    m_curGuideStep = 0;
    StartGuideStep(m_guideSteps.front());
}

void BaseGuideHandler::EndGuide() {
    // After the end the index points at the first step again, so m_guideFinished, not the index,
    // tells that the guide is over.
    m_curGuideStep = 0;
    m_guideFinished = true;
}

void BaseGuideHandler::RegisterTalkGuideStep(const std::string& talk, const std::string& roleAction,
                                             bool isUpRole, bool bgLayer, bool autoNext) {
    // A talk step has no finger and no mask, and completes on TouchAny. With the mask at None,
    // bgLayer alone decides whether the page is shaded.
    m_guideSteps.push_back(GuideStepData{
        .objType = GuideObjType::None,
        .fingerDir = Direction::None,
        .IsArrowFinger = false,
        .maskType = GuideMaskType::None,
        .completeType = GuideCompleteType::TouchAny,
        .talking = talk,
        .roleName = kRoleName,
        .roleAction = roleAction,
        .leftTalkRole = true,
        .bgLayer = bgLayer,
        .isDynamic = false,
        .isUpRole = isUpRole,
        .autoNext = autoNext,
    });
}

void BaseGuideHandler::RegisterUIGuideStep(const std::string& uiname, const std::string& widget,
                                           bool isUpRole, GuideMaskType maskType, Direction fingerDir,
                                           const std::string& talking, const std::string& roleAction,
                                           bool leftTalkRole, bool autoNext, GuideCompleteType completeType,
                                           bool isArrowFinger) {
    // bgLayer is fixed at true, but the shade appears only if maskType is None.
    m_guideSteps.push_back(GuideStepData{
        .uiName = uiname,
        .widget = widget,
        .objType = GuideObjType::UIWidget,
        .fingerDir = fingerDir,
        .IsArrowFinger = isArrowFinger,
        .maskType = maskType,
        .completeType = completeType,
        .talking = talking,
        .roleName = kRoleName,
        .roleAction = roleAction,
        .leftTalkRole = leftTalkRole,
        .bgLayer = true,
        .isDynamic = false,
        .isUpRole = isUpRole,
        .autoNext = autoNext,
    });
}

void BaseGuideHandler::RegisterDynamicUIGuideStep(const std::string& uiname, const std::string& widget,
                                                  bool isUpRole, GuideMaskType maskType, Direction fingerDir,
                                                  const std::string& talking, const std::string& roleAction,
                                                  bool leftTalkRole, bool autoNext) {
    // isDynamic sends the lookup to the page itself through GetUIGuideWidget. The completion type
    // is fixed to TouchButton, unlike the plain UI step, where the caller picks it.
    m_guideSteps.push_back(GuideStepData{
        .uiName = uiname,
        .widget = widget,
        .objType = GuideObjType::UIWidget,
        .fingerDir = fingerDir,
        .IsArrowFinger = false,
        .maskType = maskType,
        .completeType = GuideCompleteType::TouchButton,
        .talking = talking,
        .roleName = kRoleName,
        .roleAction = roleAction,
        .leftTalkRole = leftTalkRole,
        .bgLayer = true,
        .isDynamic = true,
        .isUpRole = isUpRole,
        .autoNext = autoNext,
    });
}

void BaseGuideHandler::RegisterSceneGuideStep(GuideObjType objType, const std::string& objName, bool isUpRole,
                                              GuideMaskType maskType, Direction fingerDir,
                                              const std::string& talking, const std::string& roleAction,
                                              bool autoNext, GuideCompleteType completeType,
                                              bool isArrowFinger) {
    // The object's name is stored as widget with an empty uiName. Consecutive steps that share a
    // name therefore count as one target and keep their finger.
    m_guideSteps.push_back(GuideStepData{
        .uiName = "",
        .widget = objName,
        .objType = objType,
        .fingerDir = fingerDir,
        .IsArrowFinger = isArrowFinger,
        .maskType = maskType,
        .completeType = completeType,
        .talking = talking,
        .roleName = kRoleName,
        .roleAction = roleAction,
        .leftTalkRole = true,
        .bgLayer = true,
        .isDynamic = false,
        .isUpRole = isUpRole,
        .autoNext = autoNext,
    });
}
