#pragma once
// The hospital camera: turns touches into panning with a short release glide, pinch zoom and
// taps (through SceneClickControl); keeps the view inside the hospital's bounds boxes; glides to a
// target for tutorials and pages and zooms back afterwards; renders into a texture for the frozen
// scene page. It also shows the mini-map while the player drags.
//
// All touch handling runs in one late stream subscribed at start and bound to the camera object.

#include <array>
#include <cstdint>
#include <functional>
#include <optional>

#include "core/QEventSystem.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/camera/Camera.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

enum class CameraState : int32_t {
    Default = 0,
    LookAT = 1,
    ZoomInLookAT = 2,
    ZoomOutLookAT = 3,
    Recover = 4,
};
const engine::EnumTable<CameraState>& EnumNames(CameraState);

class MainCameraCtrl : public engine::Component {
  public:
    // Set up in the scene: the inner bounds every screen corner must see, and a larger box around it
    // from which a corner that strayed is brought back.
    engine::Ref<engine::BoxCollider> CameraRange;
    engine::Ref<engine::BoxCollider> CameraRange2;
    engine::Ref<engine::Camera> mainCamera;
    float inertiaTime = 0;      // 0..1 through the release glide
    float startScaleDelta = 0;  // world distance of the fingers when the pinch began; 0: no pinch
    float CamSizeMax = 17;
    float CamDefaultSize = 13;
    float CamSizeMin = 10;
    std::array<engine::Vector3, 4> screenPos{};
    engine::Vector3 inertia{0, 0, 0};   // the last drag step; after release, the glide velocity
    engine::Vector3 startPos{0, 0, 0};  // the drag's anchor on the ground; zero: none
    bool m_isTouchDown = false;
    int32_t canClickLayer = engine::LayerMask::Everything;
    int32_t DepartmentLayer = 0;
    int32_t MoneyLayer = 0;
    engine::Ref<engine::Transform> lookAtTransform;
    engine::Vector3 lookAtTransformPos{0, 0, 0};
    int32_t CameraLookLayerMask = 0;
    CameraState cameraState = CameraState::Default;
    std::function<void()> CameraLookAtMoveFinish;
    engine::Vector3 cameraLookAtMovePos{0, 0, 0};
    engine::Vector2 m_upCenter{0, 0};
    std::optional<engine::RenderTexture> renderTexture;
    bool m_autoResetLookTrans = true;

    // Template type "MainCameraCtrl".
    static void RegisterComponentType();

    void Awake() override;
    void Start() override;

    // Glides to the target (again for the current one: the new callback runs on arrival); ignored
    // for none. Locks the interface until the glide arrives (or finds its target gone).
    void CameraLookAtTransform(engine::Transform* lookTransform, bool isZoomIn = false,
                               std::function<void()> MoveFinsh = {}, bool autoResetLookTrans = true);
    void CameraZoomLookAt(engine::Transform* transform, std::function<void()> moveFinsh = {});
    void CameraRecoverState();
    void SetCameraState(CameraState state) { cameraState = state; }
    bool CameraDefault() const { return cameraState == CameraState::Default; }
    bool CameraLookAt() const;
    bool CameraRecover() const { return cameraState == CameraState::Recover; }
    engine::Transform* LookAtTransform() const { return lookAtTransform.Get(); }
    int touchCount() const { return engine::Input::Get().touchCount(); }

    void OpenCamera(bool open);
    const engine::RenderTexture& GetRenderTexture();
    void CameraOpenRenderTexture();
    void CameraCloseRenderTexture();

    void OnCurePatient(int32_t key, const QEventSystem::Args& args);

    // Brings every screen corner back over CameraRange; true when the camera was moved.
    bool CameraCheck();

  private:
    static void LateSteps(const engine::Ref<MainCameraCtrl>& self);
    void StartScaleCamera(const engine::Touch& touch1, const engine::Touch& touch2);
    void StopScaleCamera();
    void MoveCamera(const engine::Vector3& pos);
    void StopMoveCamera();
    void LookAtTranfrom();
    void RecoverCamera();
    void TouchDownCheck();
    void ClickUpCheck();
    void UpdateMiniMapPos();
    void MoveBy(const engine::Vector3& delta);
    float Size() const;
    void SetSize(float size);
};
