/*
 * Turns touches into panning, pinch zoom and taps on scene objects, and moves the camera by itself
 * to a target. Once per late frame LateSteps runs pinch, drag, release, glide and recover in that
 * order. The camera state decides who may move it: drags and pinches need Default, the look-at
 * states belong to LookAtTranfrom, and Recover leads back to Default. The touch steps share
 * startPos, inertia, inertiaTime and startScaleDelta, where zero stands for "nothing under way".
 */
#include "core/MainCameraCtrl.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "characters/RoleBase.h"
#include "characters/RoleType.h"
#include "core/CSUtils.h"
#include "core/GameEvent.h"
#include "core/GameMgr.h"
#include "core/MainCameraMgr.h"
#include "core/MiniMapMgr.h"
#include "core/SceneClickControl.h"
#include "core/SceneEvent.h"
#include "engine/assets/ComponentTypes.h"
#include "engine/camera/Screen.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Engine.h"
#include "engine/scene/Time.h"
#include "engine/time/Scheduler.h"
#include "patients/CureResultType.h"
#include "tutorial/GuideMgr.h"
#include "tutorial/GuideType.h"
#include "ui/UIManager.h"

namespace {

constexpr float kMoneyRayLength = 500;
constexpr float kClickRayLength = 999;
constexpr float kDepartmentRayLength = 500;
constexpr float kLookRayLength = 1000;
constexpr float kRangeRayLength = 1000;
// A corrected corner is tested again; one that cannot be brought inside is given up after this.
constexpr int kCornerRetries = 4;
// A release counts as a tap only when the finger ended still.
constexpr float kTapMaxInertia = 0.3f;
constexpr float kTapMaxInertiaTime = 0.3f;
constexpr float kGlideSpeed = 3.0f;  // the release glide lasts a third of a second
constexpr float kGlideStopLength = 0.01f;
// Each glide step covers a quarter of the remaining way but at least 0.2 units, so the approach
// slows down yet still ends.
constexpr float kLookAtMinStep = 0.2f;
constexpr float kLookAtStepShare = 0.25f;
constexpr float kLookAtArrived = 0.005f;
constexpr float kLookAtZoomBlend = 0.2f;
constexpr float kRecoverBlend = 0.5f;
constexpr float kRecoverSettled = 0.005f;
constexpr int32_t kRenderTextureDepth = 24;

// Doubles as the mark for "not set" in startPos and inertia.
const engine::Vector3 kZero{0, 0, 0};

bool IsGuide() {
    return GuideMgr::GetInstance().IsGuide();
}
bool IsCurrentGuideType(GuideType type) {
    return GuideMgr::GetInstance().IsCurrentGuideType(type);
}

bool IsLocking() {
    return UIManager::GetInstance().IsLocking();
}
// The camera's own hold on the interface, apart from the tutorials' and the pages'.
void LockUI(bool locking) {
    UIManager::GetInstance().LockUI(locking, UILockOwner::Camera);
}
// The kind of the character (RoleBase) on the object or its parent; none for other objects.
std::optional<RoleType> CharacterKind(const engine::GameObject& obj) {
    const RoleBase* role = obj.GetComponent<RoleBase>();
    if (!role)
        if (const engine::Transform* parent = obj.transform().parent())
            role = parent->gameObject().GetComponent<RoleBase>();
    if (!role) return std::nullopt;
    return role->RoleType();
}
void RegisterWithGameMgr(MainCameraCtrl& ctrl) {
    GameMgr::GetInstance().MainCameraCtrl(&ctrl);
}

bool IsTouchedUI() {
    return UIManager::GetInstance().IsTouchedUI();
}

engine::GameObject* HitObject(const std::optional<engine::RaycastHit>& hit) {
    return hit ? hit->gameObject() : nullptr;
}

// Drops the height, so that pans and glides shift the camera only along the ground.
engine::Vector3 Flat(const engine::Vector3& v) {
    return {v.x, 0, v.z};
}

// The event may carry its result as a plain integer, where 0 is success, or as a boxed enum.
// Comparing the table's address makes sure that the enum is CureResultType and not another one
// with the same value.
bool IsCureSuccess(const engine::Value& result) {
    if (result.IsInt()) return result.AsInt() == 0;
    if (!result.IsEnum()) return false;
    const engine::EnumBox& box = result.AsEnumBox();
    return box.table == &EnumNames(CureResultType{}) &&
           box.value == static_cast<int64_t>(CureResultType::Success);
}

// Accepts a component or a game object; an empty reference or any other value gives nullptr.
engine::Transform* TransformOf(const engine::Value& value) {
    if (!value.IsObject()) return nullptr;
    engine::Object* object = value.AsObject().Get();
    if (auto* component = dynamic_cast<engine::Component*>(object)) return &component->transform();
    if (auto* go = dynamic_cast<engine::GameObject*>(object)) return &go->transform();
    return nullptr;
}

}  // namespace

const engine::EnumTable<CameraState>& EnumNames(CameraState) {
    using enum CameraState;
    static const engine::EnumTable<CameraState> table{"CameraState",
                                                      {{Default, "Default"},
                                                       {LookAT, "LookAT"},
                                                       {ZoomInLookAT, "ZoomInLookAT"},
                                                       {ZoomOutLookAT, "ZoomOutLookAT"},
                                                       {Recover, "Recover"}}};
    return table;
}

void MainCameraCtrl::RegisterComponentType() {
    engine::ComponentTypes::Register<MainCameraCtrl>("MainCameraCtrl", [](engine::Fields<MainCameraCtrl>& f) {
        f.Add("CameraRange", &MainCameraCtrl::CameraRange)
            .Add("CameraRange2", &MainCameraCtrl::CameraRange2)
            .Add("CamSizeMax", &MainCameraCtrl::CamSizeMax)
            .Add("CamDefaultSize", &MainCameraCtrl::CamDefaultSize)
            .Add("CamSizeMin", &MainCameraCtrl::CamSizeMin);
    });
}

void MainCameraCtrl::Awake() {
    mainCamera = gameObject().GetComponent<engine::Camera>();
    const int32_t w = engine::Screen::width();
    const int32_t h = engine::Screen::height();
    const auto fw = static_cast<float>(w);
    const auto fh = static_cast<float>(h);
    // The four corners in pixels, which CameraCheck sends through the camera as rays.
    screenPos = {engine::Vector3(0, 0, 0), engine::Vector3(fw, 0, 0), engine::Vector3(0, fh, 0),
                 engine::Vector3(fw, fh, 0)};
    // The screen point under which a glide brings its target: for 1920 x 1080 it is (960, 720).
    m_upCenter = {static_cast<float>(w / 2), static_cast<float>(2 * h / 3)};

    // Removes two layers from the tap mask and leaves its other bits as they were.
    canClickLayer &= ~engine::LayerMask::GetMask({"DoorBox", "Ghost"});
    DepartmentLayer = engine::LayerMask::GetMask({"Department"});
    MoneyLayer = engine::LayerMask::GetMask({"Money"});
    if (mainCamera) mainCamera->cullingMask &= ~engine::LayerMask::GetMask({"UI"});
    CameraLookLayerMask = engine::LayerMask::GetMask({"CameraLook"});

    RegisterWithGameMgr(*this);
    MainCameraMgr::GetInstance().MainCamera(mainCamera.Get());
    QEventSystem::RegisterEvent(GameEvent::CurePatient, this, &MainCameraCtrl::OnCurePatient);
}

// One late stream runs the six touch steps in their order, each guarded as a stream of its own
// would be; a step finds the camera gone if the one before destroyed it.
void MainCameraCtrl::Start() {
    // The stream is owned by the game object, and the lambda holds only a Ref to the camera
    // controller.
    const engine::TimerOptions options{engine::TimeBase::Game, engine::Ref<engine::GameObject>(gameObject())};
    engine::Scheduler::Get().EveryLateFrame([self = engine::Ref<MainCameraCtrl>(this)] { LateSteps(self); },
                                            options);
}

void MainCameraCtrl::LateSteps(const engine::Ref<MainCameraCtrl>& self) {
    engine::Engine& engine = engine::Engine::Current();
    engine::Input& in = engine::Input::Get();
    auto step = [&](auto body) {
        engine.Guard("late frame", [&] {
            if (MainCameraCtrl* c = self.Get()) body(*c);
        });
    };
    // A pinch needs exactly two touches and is refused during a guide or while the camera moves by
    // itself.
    step([&](MainCameraCtrl& c) {  // pinch
        if (in.touchCount() == 2 && !IsGuide() && c.CameraDefault())
            c.StartScaleCamera(in.GetTouch(0), in.GetTouch(1));
    });
    // A non-zero startScaleDelta means a pinch was under way, so this runs once after it and not
    // on each later frame.
    step([&](MainCameraCtrl& c) {  // pinch end
        if (in.touchCount() != 2 && c.startScaleDelta != 0 && c.CameraDefault()) c.StopScaleCamera();
    });
    step([&](MainCameraCtrl& c) {  // drag
        if (!in.GetMouseButton(0) || in.touchCount() != 1 || IsTouchedUI() || !c.mainCamera) return;
        c.MoveCamera(c.mainCamera->ScreenToWorldPoint(engine::Vector3(in.mousePosition(), 0)));
    });
    // Runs on each frame without a pressed button, not just on the first. StopMoveCamera relies on
    // that to play the glide after a release frame by frame.
    step([&](MainCameraCtrl& c) {  // release
        if (!in.GetMouseButton(0)) c.StopMoveCamera();
    });
    step([](MainCameraCtrl& c) {  // glide
        if (c.CameraLookAt()) c.LookAtTranfrom();
    });
    step([](MainCameraCtrl& c) {  // recover
        if (c.CameraRecover()) c.RecoverCamera();
    });
}

bool MainCameraCtrl::CameraLookAt() const {
    return cameraState == CameraState::LookAT || cameraState == CameraState::ZoomInLookAT ||
           cameraState == CameraState::ZoomOutLookAT;
}

// A null target is ignored as a whole: the state stays, nothing is locked and the callback is not
// kept.
void MainCameraCtrl::CameraLookAtTransform(engine::Transform* lookTransform, bool isZoomIn,
                                           std::function<void()> MoveFinsh, bool autoResetLookTrans) {
    // The current target again: its callback replaces the old one and runs at the next glide
    // step if the camera is there already, so nothing waits on a refused glide.
    if (!lookTransform) return;
    lookAtTransform = lookTransform;
    lookAtTransformPos = lookTransform->position();
    CameraLookAtMoveFinish = std::move(MoveFinsh);
    m_autoResetLookTrans = autoResetLookTrans;
    // LookAtTranfrom gives this lock back after running the callback, or when it finds the target
    // gone.
    LockUI(true);
    if (isZoomIn) {
        cameraState = CameraState::ZoomInLookAT;
    } else {
        cameraState = CameraState::LookAT;
        cameraLookAtMovePos = kZero;
    }
}

// Zooms in on the way and lets go of the target on arrival.
void MainCameraCtrl::CameraZoomLookAt(engine::Transform* transform, std::function<void()> moveFinsh) {
    CameraLookAtTransform(transform, true, std::move(moveFinsh), true);
}

// Arriving at a target does not change the state, so drags and pinches stay refused until this
// call. RecoverCamera then restores the default size and the Default state.
void MainCameraCtrl::CameraRecoverState() {
    cameraState = CameraState::Recover;
}

void MainCameraCtrl::OpenCamera(bool open) {
    if (mainCamera) mainCamera->SetEnabled(open);
}

// Created on first use at half the screen's width and height, so 1920 x 1080 gives 960 x 540, and
// then kept for later calls.
const engine::RenderTexture& MainCameraCtrl::GetRenderTexture() {
    if (!renderTexture)
        renderTexture = engine::RenderTexture{engine::Screen::width() / 2, engine::Screen::height() / 2,
                                              kRenderTextureDepth};
    return *renderTexture;
}

void MainCameraCtrl::CameraOpenRenderTexture() {
    if (mainCamera) mainCamera->SetTargetTexture(GetRenderTexture());
}

// Only detaches the texture from the camera; the texture itself stays for the next opening.
void MainCameraCtrl::CameraCloseRenderTexture() {
    if (mainCamera) mainCamera->SetTargetTexture(std::nullopt);
}

// Expects the patient first and the result second. When the patient being looked at is cured, the
// target is dropped, and a running glide then ends at its next step with its callback.
void MainCameraCtrl::OnCurePatient(int32_t, const QEventSystem::Args& args) {
    if (args.size() < 2 || !IsCureSuccess(args[1])) return;
    engine::Transform* patient = TransformOf(args[0]);
    if (patient && lookAtTransform == patient) {
        lookAtTransform = nullptr;
        lookAtTransformPos = kZero;
    }
}

// ---- touches ---------------------------------------------------------------------------------

void MainCameraCtrl::StartScaleCamera(const engine::Touch& touch1, const engine::Touch& touch2) {
    if (!mainCamera) return;
    const engine::Vector3 a = mainCamera->ScreenToWorldPoint(engine::Vector3(touch1.position, 0));
    const engine::Vector3 b = mainCamera->ScreenToWorldPoint(engine::Vector3(touch2.position, 0));
    const float distance = glm::distance(a, b);
    // The first call of a pinch only records the distance between the fingers.
    if (startScaleDelta == 0) {
        startScaleDelta = distance;
    } else {
        // Spreading the fingers makes the view smaller, that is, zooms in. The distance is in
        // world units and shrinks with the size, so the starting distance is kept as the goal: at
        // size 10 with start 4 and distance 5 the size becomes 9, the same fingers then measure
        // 4.5, and it settles at 8, where they measure 4 again.
        SetSize(std::min(CamSizeMax, std::max(CamSizeMin, Size() - (distance - startScaleDelta))));
        CameraCheck();
        QEventSystem::SendEvent(SceneEvent::ScaleScene);
    }
    // Forgets any drag, so a finger that stays down after the pinch starts a new one from its own
    // position.
    inertia = kZero;
    inertiaTime = 0;
    startPos = kZero;
}

void MainCameraCtrl::StopScaleCamera() {
    inertiaTime = 0;
    startScaleDelta = 0;
    inertia = kZero;
    startPos = kZero;
}

void MainCameraCtrl::MoveCamera(const engine::Vector3& pos) {
    // The press is reported once per touch, even when a guide or a glide keeps the camera from
    // being dragged.
    if (!m_isTouchDown) {
        m_isTouchDown = true;
        TouchDownCheck();
    }
    if (IsGuide() || cameraState != CameraState::Default) {
        inertiaTime = 0;
        inertia = kZero;
        return;
    }
    inertiaTime = 0;
    if (startPos == kZero) {
        startPos = Flat(pos);
    } else if (engine::Input::Get().GetTouch(0).phase == engine::TouchPhase::Moved) {
        // The camera moves against the finger. With the start at x = 5 and the finger now over x =
        // 4, it moves by +1, which puts x = 5 back under the finger; that is why startPos is not
        // updated during the drag.
        inertia = startPos - Flat(pos);
        MoveBy(inertia);
        CameraCheck();
        QEventSystem::SendEvent(SceneEvent::MoveScene);
    }
    MiniMapMgr::GetInstance().ShowMiniMap(true);
    UpdateMiniMapPos();
}

void MainCameraCtrl::StopMoveCamera() {
    if (m_isTouchDown) {
        // Only a release with little last movement counts as a tap. Clearing the inertia here also
        // keeps a tap from starting a glide.
        if (inertiaTime < kTapMaxInertiaTime && glm::length(inertia) < kTapMaxInertia) {
            ClickUpCheck();
            inertia = kZero;
            inertiaTime = 0;
            startPos = kZero;
        }
        m_isTouchDown = false;
    }
    MiniMapMgr::GetInstance().ShowMiniMap(false);
    if (IsGuide() || cameraState != CameraState::Default || inertia == kZero) return;

    startPos = kZero;
    // At 60 frames per second this adds 0.05 a frame. The inertia keeps its value and only the
    // blend fades, so an inertia of 2 moves the camera by 1.9, then 1.8, and so on down to the end
    // at 1.
    inertiaTime += engine::Time::DeltaTime() * kGlideSpeed;
    if (inertiaTime >= 1 || glm::length(inertia) < kGlideStopLength) {
        inertia = kZero;
        inertiaTime = 0;
        return;
    }
    MoveBy(Flat(engine::math::Lerp(inertia, kZero, inertiaTime)));
    // Being pushed back at the border ends the glide, which would otherwise press against it on
    // the following frames.
    if (CameraCheck()) {
        inertia = kZero;
        inertiaTime = 0;
    }
    UpdateMiniMapPos();
    QEventSystem::SendEvent(SceneEvent::MoveScene);
}

void MainCameraCtrl::TouchDownCheck() {
    if (IsLocking()) return;
    const engine::Camera* camera = CSUtils::MainCamera();
    if (!camera) return;
    const engine::Vector2 pointer = engine::Input::Get().mousePosition();
    // Cast without a length or a layer mask, unlike the casts of ClickUpCheck. A press on nothing
    // is still reported, with a null object.
    const auto hit = engine::Physics::Raycast(camera->ScreenPointToRay(pointer));
    SceneClickControl::GetInstance().CheckClickDown(HitObject(hit), pointer);
}

// A tap prefers a coin, then a spy, ghost, grim reaper or any object that is no character, then a
// department's box, then an ordinary character.
void MainCameraCtrl::ClickUpCheck() {
    if (IsLocking()) return;
    const engine::Camera* camera = CSUtils::MainCamera();
    if (!camera) return;
    const engine::Vector2 pointer = engine::Input::Get().mousePosition();
    // The ray uses a point held within the screen's width and height, while CheckClickUp below
    // gets the pointer as it was.
    const engine::Vector2 clamped =
        glm::min(pointer, engine::Vector2(static_cast<float>(engine::Screen::width()),
                                          static_cast<float>(engine::Screen::height())));
    const engine::Ray ray = camera->ScreenPointToRay(clamped);

    engine::GameObject* obj = HitObject(engine::Physics::Raycast(ray, kMoneyRayLength, MoneyLayer));
    if (!obj) {
        obj = HitObject(engine::Physics::Raycast(ray, kClickRayLength, canClickLayer));
        if (obj) {
            const std::optional<RoleType> kind = CharacterKind(*obj);
            // An ordinary character is set aside here so that a department's box can win over it.
            // During the UnlockDepartLounge guide characters keep the tap.
            if (kind && *kind != RoleType::Ghost && *kind != RoleType::Death &&
                !IsCurrentGuideType(GuideType::UnlockDepartLounge) && *kind != RoleType::Spy)
                obj = nullptr;
        }
    }
    if (!obj) obj = HitObject(engine::Physics::Raycast(ray, kDepartmentRayLength, DepartmentLayer));
    // Repeats the earlier cast to bring back the character set aside above when no department was
    // hit.
    if (!obj) obj = HitObject(engine::Physics::Raycast(ray, kClickRayLength, canClickLayer));
    SceneClickControl::GetInstance().CheckClickUp(obj, pointer);
}

// ---- bounds, glide and recover ---------------------------------------------------------------

bool MainCameraCtrl::CameraCheck() {
    if (!mainCamera || !CameraRange || !CameraRange2) return false;
    bool moved = false;
    for (const engine::Vector3& corner : screenPos) {
        for (int attempt = 0; attempt < kCornerRetries; ++attempt) {
            const engine::Ray ray = mainCamera->ScreenPointToRay(corner);
            // A corner whose ray meets the inner range is fine. Otherwise the outer range shows
            // where the corner looks, and a corner that misses both is left alone.
            if (CameraRange->Raycast(ray, kRangeRayLength)) break;
            const auto outer = CameraRange2->Raycast(ray, kRangeRayLength);
            if (!outer) break;
            // The way from the point looked at back to the inner bounds: if they end at x = 50 and
            // the corner sees x = 53, the camera moves by -3. The next attempt casts the ray again
            // from the new position.
            const engine::Vector3 delta = CameraRange->bounds().ClosestPoint(outer->point) - outer->point;
            if (delta == kZero) break;
            MoveBy(delta);
            moved = true;
        }
    }
    return moved;
}

void MainCameraCtrl::UpdateMiniMapPos() {
    if (!mainCamera) return;
    const engine::Vector2 centre(static_cast<float>(engine::Screen::width() / 2),
                                 static_cast<float>(engine::Screen::height() / 2));
    const auto hit =
        engine::Physics::Raycast(mainCamera->ScreenPointToRay(centre), kLookRayLength, CameraLookLayerMask);
    // When the centre of the screen sees nothing on the CameraLook layer, the mini map keeps its
    // last position.
    if (hit) MiniMapMgr::GetInstance().UpdateCameraPos(hit->point);
}

// One step of the glide, run each frame in a look-at state. It measures where the upper screen
// point looks, moves part of the way towards the target, and finishes once a step hardly moves the
// camera.
void MainCameraCtrl::LookAtTranfrom() {
    engine::Transform* target = lookAtTransform.Get();
    if (!target) {
        // Taken out first: the callback may start the next glide with a callback of its own.
        if (auto finish = std::exchange(CameraLookAtMoveFinish, nullptr)) finish();
        LockUI(false);
        return;
    }
    // Takes a fifth of the remaining size difference per step; the arrival test below does not
    // wait for the zoom.
    if (cameraState == CameraState::ZoomInLookAT)
        SetSize(engine::math::Lerp(Size(), CamSizeMin, kLookAtZoomBlend));
    else if (cameraState == CameraState::ZoomOutLookAT)
        SetSize(engine::math::Lerp(Size(), CamDefaultSize, kLookAtZoomBlend));

    if (!mainCamera) return;
    const auto hit = engine::Physics::Raycast(mainCamera->ScreenPointToRay(m_upCenter), kLookRayLength,
                                              CameraLookLayerMask);
    if (!hit) return;
    const engine::Vector3 offset = Flat(hit->point - target->position());
    cameraLookAtMovePos = offset;
    const engine::Vector3 from = transform().position();
    // MoveTowards does not overshoot. An offset of 4 gives a step of 1; an offset of 0.5 gives
    // steps of 0.2, 0.2 and 0.1, and the step after that has no way left and counts as arrival.
    const engine::Vector3 to = engine::math::MoveTowards(
        from, from - offset, std::max(kLookAtMinStep, kLookAtStepShare * glm::length(offset)));
    transform().SetPosition(to);
    if (glm::distance(from, to) > kLookAtArrived) return;

    if (auto finish = std::exchange(CameraLookAtMoveFinish, nullptr)) {
        // The interface is unlocked only after the callback has run.
        finish();
        LockUI(false);
    }
    // A glide the callback started keeps its own target.
    if (m_autoResetLookTrans && lookAtTransform == target) {
        lookAtTransform = nullptr;
        lookAtTransformPos = kZero;
    }
}

void MainCameraCtrl::RecoverCamera() {
    const float before = Size();
    SetSize(engine::math::Lerp(before, CamDefaultSize, kRecoverBlend));
    // Tests the gap from before this step, which halves on each call: from 4 it falls to about
    // 0.004 after ten calls, and the eleventh returns to Default.
    if (std::abs(before - CamDefaultSize) <= kRecoverSettled) cameraState = CameraState::Default;
    lookAtTransform = nullptr;
    lookAtTransformPos = kZero;
}

void MainCameraCtrl::MoveBy(const engine::Vector3& delta) {
    transform().SetPosition(transform().position() + delta);
}

// Without a camera the default size is reported, so RecoverCamera finishes at once instead of
// waiting for a size that cannot change.
float MainCameraCtrl::Size() const {
    return mainCamera ? mainCamera->orthographicSize : CamDefaultSize;
}

void MainCameraCtrl::SetSize(float size) {
    if (mainCamera) mainCamera->orthographicSize = size;
}
