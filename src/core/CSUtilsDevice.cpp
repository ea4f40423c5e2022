// CSUtils: device, language-area and screen-geometry questions.

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <vector>

#include "core/CSUtils.h"
#include "core/CountryCodes.h"
#include "core/MainCameraMgr.h"
#include "engine/base/Log.h"
#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/platform/Platform.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransformUtility.h"
#include "localisation/LanguageMgr.h"
#include "services/CrashlyticsMgr.h"
#include "ui/UICameraRenderTexture.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"

namespace {

using engine::SystemLanguage;

// Without a running engine the answer is a desktop platform, so the Android and iOS tests both
// come out false and Platform is not asked.
engine::DevicePlatform RunningPlatform() {
    if (!engine::Engine::HasCurrent()) return engine::DevicePlatform::LinuxDesktop;
    return engine::Platform::Get().device().RunningPlatform();
}

// An area code is accepted when the enum E has a member of that name, so supporting another code
// means adding a member to the enum.
template <class E>
bool IsMemberName(std::string_view area) {
    return engine::ParseEnum<E>(area).has_value();
}

}  // namespace

// ---- device ------------------------------------------------------------------------------------

bool CSUtils::IsTabletDevice() {
    // The ratio is height over width, which suits portrait screens: 1536 x 2048 gives 1.33 and
    // counts as a tablet, 1080 x 1920 gives 1.78 and does not. Without the casts the second would
    // be cut to 1 and pass.
    return static_cast<float>(engine::Screen::height()) / static_cast<float>(engine::Screen::width()) <= 1.5f;
}

bool CSUtils::IsAndroidDevice() {
    return RunningPlatform() == engine::DevicePlatform::Android;
}

bool CSUtils::IsIosDevice() {
    return RunningPlatform() == engine::DevicePlatform::IPhone;
}

std::string CSUtils::GetDeviceTypeName() {
    // There are just two answers: a platform other than Android, desktop included, reports "iOS".
    return IsAndroidDevice() ? "android" : "iOS";
}

bool CSUtils::GetApkInfo(const std::string& appName) const {
    try {
        // A lookup that throws is logged and answered with false, so false can mean "could not
        // tell" as well as "not installed".
        return engine::Platform::Get().device().IsInstalled(appName);
    } catch (const std::exception& e) {
        engine::log::Error("{}", e.what());
        return false;
    }
}

// ---- languages and country codes -----------------------------------------------------------------

bool CSUtils::IsChineseLanguage(SystemLanguage lang) {
    // The plain Chinese value counts too, not only the two script-specific ones.
    return lang == SystemLanguage::Chinese || lang == SystemLanguage::ChineseSimplified ||
           lang == SystemLanguage::ChineseTraditional;
}

bool CSUtils::IsCurrentChineseLanguage() {
    return IsChineseLanguage(LanguageMgr::GetInstance().GetSystemLanguage());
}

bool CSUtils::IsCurrentSupportedLanguage() {
    // Read once so that both tests judge the same language.
    const SystemLanguage lang = LanguageMgr::GetInstance().GetSystemLanguage();
    return IsChineseLanguage(lang) || IsSupportedOtherLanguage(lang);
}

bool CSUtils::IsSupportedOtherLanguage(SystemLanguage lang) {
    return lang == SystemLanguage::English || lang == SystemLanguage::Japanese ||
           lang == SystemLanguage::Korean;
}

bool CSUtils::IsSupportedLanguage(SystemLanguage lang) {
    return IsChineseLanguage(lang) || IsSupportedOtherLanguage(lang);
}

bool CSUtils::IsSupportedArea(std::string_view area) {
    return IsMemberName<SupportedContryCode>(area);
}

bool CSUtils::IsChineseSimplifiedArea(std::string_view area) {
    return IsMemberName<ChineseSimplifiedCountryCode>(area);
}

bool CSUtils::IsChineseTraditionalArea(std::string_view area) {
    return IsMemberName<ChineseTraditionalCountryCode>(area);
}

bool CSUtils::IsChineseArea(std::string_view area) {
    // GetLanguageByArea asks this first and only then which of the two scripts applies.
    return IsChineseSimplifiedArea(area) || IsChineseTraditionalArea(area);
}

SystemLanguage CSUtils::GetLanguageByArea(std::string_view area) {
    // The order matters for MAC and MO: traditional-Chinese codes, but not supported, so English.
    if (!IsSupportedArea(area)) return SystemLanguage::English;
    // The simplified list is asked first, so a code present in both lists would give simplified
    // Chinese.
    if (IsChineseArea(area))
        return IsChineseSimplifiedArea(area) ? SystemLanguage::ChineseSimplified
                                             : SystemLanguage::ChineseTraditional;
    // Two-letter and three-letter codes are both accepted, but the comparison is exact, so "jp" in
    // lower case ends as English.
    if (area == "JP" || area == "JPN") return SystemLanguage::Japanese;
    if (area == "KR" || area == "KOR") return SystemLanguage::Korean;
    // Supported areas without a language of their own end here. English is also the answer for
    // unsupported areas, so a caller that must tell them apart needs IsSupportedArea.
    return SystemLanguage::English;
}

std::string CSUtils::GetLanguageShortName(SystemLanguage lang) {
    switch (lang) {
        case SystemLanguage::Chinese:
        // Plain Chinese shares the traditional short name; only the explicit simplified value
        // gives "chs".
        case SystemLanguage::ChineseTraditional:
            return "cht";
        case SystemLanguage::English:
            return "en";
        // "jp" and "kr" are not the ISO 639 codes, which are "ja" and "ko", so these names do not
        // suit an interface that expects those.
        case SystemLanguage::Japanese:
            return "jp";
        case SystemLanguage::Korean:
            return "kr";
        case SystemLanguage::ChineseSimplified:
            return "chs";
        default:
            return "others";
    }
}

std::string CSUtils::AndroidGetCountry() {
    // Lets the function answer without a running engine, from the locale fallback instead of the
    // device.
    if (!engine::Engine::HasCurrent()) return engine::DeviceLocale::FromEnvironment().country;
    return engine::Platform::Get().device().Country();
}

// ---- screen and geometry -------------------------------------------------------------------------

engine::Camera* CSUtils::MainCamera() {
    if (!engine::Engine::HasCurrent()) return nullptr;
    if (engine::Camera* camera = engine::Camera::main()) return camera;
    // The camera returned may be switched off, so callers that need a picture test it with CanSee,
    // as Convert3DWorldPosToUIPos does.
    return MainCameraMgr::GetInstance().MainCamera();
}

engine::Vector2 CSUtils::Convert3DWorldPosToScreenPos(const engine::Vector3& worldPos) {
    const engine::Camera* camera = MainCamera();
    // (0, 0) is also a real screen position, so a caller cannot tell a missing camera from a point
    // in that corner.
    if (!camera) return {0, 0};
    const engine::Vector3 screen = camera->WorldToScreenPoint(worldPos);
    return {screen.x, screen.y};
}

namespace {

// Accepts null, so the result of MainCamera can be passed in directly.
bool CanSee(const engine::Camera* camera) {
    return camera && camera->isActiveAndEnabled();
}

// The interface canvas's camera; none for a canvas drawn straight onto the screen.
const engine::Camera* InterfaceCamera() {
    const engine::Canvas* canvas = UIManager::GetInstance().GetCanvas();
    // Null also stands for a missing canvas; callers treat both cases alike.
    return canvas ? canvas->worldCamera.Get() : nullptr;
}

// A world point of the scene as the scene camera shows it, in the interface camera's world at the
// same depth (screen units when the interface has no camera).
engine::Vector3 SceneToInterfaceWorld(const engine::Camera& sceneCamera, const engine::Vector3& worldPos) {
    // The z of this screen point carries the depth, and ScreenToWorldPoint needs it to place the
    // result; reducing the point to two dimensions would lose it.
    const engine::Vector3 screen = sceneCamera.WorldToScreenPoint(worldPos);
    const engine::Camera* uiCamera = InterfaceCamera();
    return uiCamera ? uiCamera->ScreenToWorldPoint(screen) : screen;
}

std::vector<engine::Vector3> SceneToInterfaceWorld(const std::vector<engine::Vector3>& points) {
    // Uses the engine's main camera without the MainCameraMgr fallback of MainCamera. When there
    // is none, the points come back unmapped, still in scene coordinates.
    const engine::Camera* camera = engine::Engine::HasCurrent() ? engine::Camera::main() : nullptr;
    if (!camera) return points;
    std::vector<engine::Vector3> mapped;
    mapped.reserve(points.size());
    for (const engine::Vector3& p : points)
        mapped.push_back(SceneToInterfaceWorld(*camera, p));
    return mapped;
}

}  // namespace

engine::Vector2 CSUtils::Convert3DWorldPosToUIPos(const engine::Vector3& worldPos) {
    UIManager& ui = UIManager::GetInstance();
    const engine::Camera* uiCamera = InterfaceCamera();
    // Closing the backdrop page can switch the scene camera on again, so this must come before the
    // camera is used.
    if (!CanSee(MainCamera())) ui.ClosePage<UICameraRenderTexture>();
    // Looked up again because the close above may have changed which camera is available and
    // whether it can see.
    const engine::Camera* camera = MainCamera();
    UIRoot* root = ui.GetUiRoot();
    // Each condition guards a later dereference. If one fails, or the conversion itself yields
    // nothing, control drops to the report below.
    if (CanSee(camera) && root && root->gameObject().rectTransform()) {
        const engine::Vector3 screen = camera->WorldToScreenPoint(worldPos);
        if (const auto local = engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
                *root->gameObject().rectTransform(), {screen.x, screen.y}, uiCamera))
            return *local;
    }
    // Reached for a missing interface root or a failed conversion as well, so the message does not
    // prove that the camera was null.
    CrashlyticsMgr::GetInstance().LogException(std::runtime_error("camera == null"));
    return {0, 0};
}

std::vector<engine::Vector3> CSUtils::GetBoxColliderVertex2DCameraPositions(
    const engine::BoxCollider& boxcollider) {
    return SceneToInterfaceWorld(GetBoxColliderVertexPositions(boxcollider));
}

std::vector<engine::Vector3> CSUtils::GetSphereColliderVertex2DCameraPositions(
    const engine::SphereCollider& sphereCollider) {
    // The four points share one height, h above the centre, and differ in the signs of x and z.
    // With radius 2 they sit at (±1, 1, ±1) from the centre in local space, before the transform
    // applies its scale and rotation.
    const float h = sphereCollider.radius() / 2;
    const engine::Transform& t = sphereCollider.transform();
    const engine::Vector3 c = sphereCollider.center();
    return SceneToInterfaceWorld(
        {t.TransformPoint(c + engine::Vector3(h, h, h)), t.TransformPoint(c + engine::Vector3(-h, h, h)),
         t.TransformPoint(c + engine::Vector3(-h, h, -h)), t.TransformPoint(c + engine::Vector3(h, h, -h))});
}

float CSUtils::GetBoxColliderDiagonalTo2DCamera(const engine::BoxCollider& boxcollider) {
    std::vector<engine::Vector2> corners;
    for (const engine::Vector3& p : GetBoxColliderVertexPositions(boxcollider))
        corners.push_back(Convert3DWorldPosToUIPos(p));
    // The corners run round the face, so 0 and 2, and 1 and 3, are opposite; a new order in
    // GetBoxColliderVertexPositions would measure edges instead. Perspective can make the
    // diagonals differ, hence the maximum. If no conversion succeeds, all corners are (0, 0) and
    // the length is 0.
    return std::max(glm::distance(corners[0], corners[2]), glm::distance(corners[1], corners[3]));
}

bool CSUtils::CameraCanLookPos(const engine::Vector3& worldPos) {
    // A camera known only to MainCameraMgr does not count here, unlike in
    // Convert3DWorldPosToScreenPos.
    const engine::Camera* camera = engine::Engine::HasCurrent() ? engine::Camera::main() : nullptr;
    if (!camera || !camera->isActiveAndEnabled()) return false;
    const engine::Vector3 screen = camera->WorldToScreenPoint(worldPos);
    return screen.x >= 0 && screen.x <= static_cast<float>(engine::Screen::width()) && screen.y >= 0 &&
           screen.y <= static_cast<float>(engine::Screen::height());
}

float CSUtils::NavMeshDistance(const engine::Vector3& a, const engine::Vector3& b) {
    // This is a straight line, not the length of a walkable path: (0, 5, 0) to (3, 9, 4) gives 5.
    return engine::math::Distance(engine::Vector3(a.x, 0, a.z), engine::Vector3(b.x, 0, b.z));
}

float CSUtils::GetDOLocalRotateTime(const engine::Quaternion& orientation,
                                    const engine::Quaternion& targetOrientation, float speed) {
    // A quaternion and its negative describe the same rotation, so the absolute value picks the
    // shorter turn. The cap at 1 keeps rounding errors from making acos return NaN.
    const float dot = std::min(std::fabs(glm::dot(orientation, targetOrientation)), 1.0f);
    // acos gives half the turn, hence the doubling: a quarter turn has a dot of about 0.707, so 45
    // * 2 = 90 degrees, which takes 0.5 s at speed 180. Nearly equal rotations count as no turn.
    const float angle = dot > 1.0f - 0.000001f ? 0.0f : std::acos(dot) * 2.0f * engine::math::kRad2Deg;
    // speed must be above 0, since a division by zero here gives infinity or NaN instead of a
    // time.
    return angle / speed;
}

engine::Vector3 CSUtils::GetRandomPos(const engine::Vector3& pos, float radius) {
    // The direction is drawn in whole degrees, with 0 along +z and 90 along +x. It is drawn before
    // the distance; swapping the two would change the results for a given generator state.
    const float yaw = static_cast<float>(RandomInt(0, 360)) * engine::math::kDeg2Rad;
    // The distance itself is uniform, so points gather towards the centre: about half fall within
    // half the radius, which is a quarter of the area.
    const float r = RandomFloat(0, radius);
    return pos + engine::Vector3(std::sin(yaw), 0, std::cos(yaw)) * r;
}

std::vector<engine::Vector3> CSUtils::GetBoxColliderVertexPositions(const engine::BoxCollider& boxcollider) {
    // The offsets are in the collider's local space, so the "bottom" face turns with the object.
    // Neighbouring results differ in one sign only, an order GetBoxColliderDiagonalTo2DCamera
    // depends on.
    const engine::Vector3 half = boxcollider.size() * 0.5f;
    const engine::Transform& t = boxcollider.transform();
    const engine::Vector3 c = boxcollider.center();
    return {t.TransformPoint(c + engine::Vector3(half.x, -half.y, half.z)),
            t.TransformPoint(c + engine::Vector3(-half.x, -half.y, half.z)),
            t.TransformPoint(c + engine::Vector3(-half.x, -half.y, -half.z)),
            t.TransformPoint(c + engine::Vector3(half.x, -half.y, -half.z))};
}

engine::GameObject& CSUtils::GameObjectCopyData(engine::GameObject& copy, const engine::GameObject& target) {
    engine::Transform& to = copy.transform();
    const engine::Transform& from = target.transform();
    // Only local values are copied and the parent is left alone, so the two objects coincide in
    // the world only if their parents' transforms match.
    to.SetLocalPosition(from.localPosition());
    to.SetLocalRotation(from.localRotation());
    to.SetLocalScale(from.localScale());
    copy.SetName(target.name());
    return copy;
}
