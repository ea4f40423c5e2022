#pragma once
// Plays the running tutorial as a player would: waits until a step is on screen (the line typed
// out, the interface free), then taps what the step highlights at its screen point: the dialogue
// for a talk step, the scene object through the mask's hole, the page's widget. A step that does
// not come within its frame budget counts as a stall.

#include <string>
#include <utility>

#include "core/GameMgr.h"
#include "core/MainCameraCtrl.h"
#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/Text.h"
#include "localisation/LanguageMgr.h"
#include "tutorial/GuideMgr.h"
#include "tutorial/UIPlotDialogue.h"
#include "ui/TypeWriter.h"
#include "ui/UIManager.h"

namespace testing_support {

class OpeningPlayer {
  public:
    // A step shows within this many frames of the previous one's tap, unless said otherwise.
    static constexpr int kStepBudgetFrames = 20 * 60;
    // The first cure comes a while after the cleaning lesson.
    static constexpr int kFirstCureBudgetFrames = 180 * 60;

    // Frames until step `step` of `type` is on screen and can be played (its target too, unless
    // only its dialogue is wanted); -1 past the budget.
    int WaitShown(GuideType type, int step, int budgetFrames = kStepBudgetFrames, bool dialogueOnly = false) {
        for (int frame = 0; frame <= budgetFrames; ++frame) {
            if (Playable(type, step, dialogueOnly)) return frame;
            engine::Engine::Current().StepFrames(1);
        }
        return -1;
    }

    // Taps what the current step highlights; false when it has nothing to tap.
    bool PlayStep() {
        GuideMgr& guide = GuideMgr::GetInstance();
        const GuideStepData* data = guide.GetCurrentGuideStepData();
        if (!data) return false;
        if (data->objType == GuideObjType::None) return TapDialogue();
        engine::Transform* target = guide.GetCurrentGuideTarget();
        if (!target) return false;
        lastTap = PointOf(*target);
        Tap(lastTap);
        return true;
    }

    // The four opening tutorials, each step played on its target; empty, or where it stalled.
    std::string PlayOpening() {
        const std::pair<GuideType, int> opening[] = {{GuideType::WelcomeNew, 2},
                                                     {GuideType::CleanTrash, 6},
                                                     {GuideType::CuredFirstPatient, 2},
                                                     {GuideType::RecruitNurse, 8}};
        for (const auto& [type, steps] : opening)
            for (int step = 0; step < steps; ++step) {
                const int budget = type == GuideType::CuredFirstPatient && step == 0 ? kFirstCureBudgetFrames
                                                                                     : kStepBudgetFrames;
                if (WaitShown(type, step, budget) < 0 || !PlayStep())
                    return std::string(engine::ToString(type)) + " step " + std::to_string(step);
            }
        return {};
    }

    // A tap on the dialogue's bubble.
    bool TapDialogue() {
        UIPlotDialogue* page = UIManager::GetInstance().GetPage<UIPlotDialogue>();
        engine::Image* bubble = page ? page->m_contentBg.Get() : nullptr;
        if (!bubble) return false;
        lastTap = PointOf(bubble->transform());
        Tap(lastTap);
        return true;
    }

    static void Tap(engine::Vector2 at) {
        engine::Input& input = engine::Input::Get();
        input.PointerDown(at);
        engine::Engine::Current().StepFrames(1);
        input.PointerUp(at);
        engine::Engine::Current().StepFrames(1);
    }

    // The screen point of a widget's middle, or of a scene object's tap box (its own position
    // without one).
    static engine::Vector2 PointOf(engine::Transform& target) {
        if (engine::RectTransform* rect = target.gameObject().rectTransform()) {
            engine::Vector3 corners[4];
            engine::RectLayout::GetWorldCorners(*rect, corners);
            return {(corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2};
        }
        engine::Vector3 at = target.position();
        if (const auto* box = target.gameObject().GetComponentInChildren<engine::Collider>())
            at = box->bounds().center;
        const engine::Vector3 screen = engine::Camera::main()->WorldToScreenPoint(at);
        return {screen.x, screen.y};
    }

    engine::Vector2 lastTap{0, 0};

  private:
    static bool Playable(GuideType type, int step, bool dialogueOnly) {
        GuideMgr& guide = GuideMgr::GetInstance();
        if (!guide.IsCurrentGuideType(type) || guide.GetCurrentGuideStep() != step ||
            guide.IsWaitingNextGuide())
            return false;
        const GuideStepData* data = guide.GetCurrentGuideStepData();
        UIPlotDialogue* page = UIManager::GetInstance().GetPage<UIPlotDialogue>();
        if (!data || !page || !page->IsActive() || !LineShown(*page, *data)) return false;
        if (UIManager::GetInstance().IsLocking()) return false;
        if (data->objType == GuideObjType::None || dialogueOnly) return true;
        engine::Transform* target = guide.GetCurrentGuideTarget();
        if (!target || !target->gameObject().activeInHierarchy()) return false;
        if (data->objType == GuideObjType::UIWidget) {
            // The page's opening animation swallows clicks.
            const UIBase* targetPage = UIManager::GetInstance().GetPage(data->uiName);
            return targetPage && targetPage->IsActive() && !targetPage->IsPlayViewAni();
        }
        // A scene target is tapped once the camera stands still over it.
        const MainCameraCtrl* camera = GameMgr::GetInstance().MainCameraCtrl();
        return !camera || !camera->CameraLookAt() || camera->LookAtTransform() == nullptr ||
               camera->cameraLookAtMovePos == engine::Vector3(0, 0, 0) || Settled(*camera);
    }
    // The step's own line is typed out whole in the bubble.
    static bool LineShown(const UIPlotDialogue& page, const GuideStepData& data) {
        const TypeWriter* writer = page.m_typeWriter.Get();
        const auto* label = writer ? writer->gameObject().GetComponent<engine::Text>() : nullptr;
        if (!label || writer->isActive() || page.m_waitingClick || label->text.empty()) return false;
        const std::string line = LanguageMgr::GetInstance().GetLanguageText(data.talking);
        return line.find('{') != std::string::npos || label->text == line;
    }
    static bool Settled(const MainCameraCtrl& camera) {
        const engine::Vector3 d = camera.cameraLookAtMovePos;
        return d.x * d.x + d.z * d.z < 0.01f;
    }
};

}  // namespace testing_support
