/*
 * Measures a tutorial target, turns its four corners into canvas coordinates and writes the hole's
 * centre and size to a material of its own. With the animation on, the hole first covers the
 * canvas, and a per-frame stream then eases the current sizes towards the target sizes until they
 * meet. Rect uses a pair of half sizes, while the other shapes use a single radius. Disabling the
 * mask drops the stream but keeps the sizes, so enabling it can resume from them.
 */
#include "tutorial/GuideMask.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/CSUtils.h"
#include "engine/assets/ComponentTypes.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/CharacterController.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MaterialLibrary.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Time.h"
#include "engine/time/Scheduler.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UIMaterial.h"
#include "tutorial/GuidanceEventPenetrate.h"
#include "tutorial/GuideMgr.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"

namespace {

// Critically damped smoothing towards the target.
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float deltaTime) {
    // Keeps the division below away from zero.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * deltaTime;
    // Approximates e^-x by a fraction that stays between 0 and 1 for any x from 0 up, so a long
    // frame cannot make the motion blow up. With smoothTime 0.08 and a frame of 0.02, omega is 25,
    // x is 0.5 and exp is about 0.606. A value of 100 heading for 0 from rest then moves to about
    // 90.9.
    const float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (velocity + omega * change) * deltaTime;
    velocity = (velocity - omega * temp) * exp;
    float output = target + (change + temp) * exp;
    // True when the step reached or passed the target from either side; the value is pinned there
    // and the speed dropped, so it cannot swing back.
    if ((target - current > 0.0f) == (output > target)) {
        output = target;
        velocity = 0;
    }
    return output;
}

// Closer than this the hole has arrived: a hundredth of a canvas unit, far below a pixel.
constexpr float kSettled = 0.01f;

// The tolerance grows with the size of `a` above 1, as float spacing does, and is fixed below
// that.
bool Changed(float a, float b) {
    return std::abs(a - b) > std::numeric_limits<float>::epsilon() * std::max(1.0f, std::abs(a));
}

// The four corners of the box's lower face, in the world of the interface.
std::array<engine::Vector3, 4> BoxCorners(const engine::BoxCollider& box) {
    // The first four entries are read unchecked, so the helper must return at least four.
    const std::vector<engine::Vector3> mapped = CSUtils::GetBoxColliderVertex2DCameraPositions(box);
    return {mapped[0], mapped[1], mapped[2], mapped[3]};
}

std::array<engine::Vector3, 4> SphereCorners(const engine::SphereCollider& sphere) {
    const std::vector<engine::Vector3> mapped = CSUtils::GetSphereColliderVertex2DCameraPositions(sphere);
    return {mapped[0], mapped[1], mapped[2], mapped[3]};
}

}  // namespace

void GuideMask::RegisterComponentType() {
    engine::ComponentTypes::Register<GuideMask>("GuideMask", [](engine::Fields<GuideMask>& f) {
        f.Add("m_maskType", &GuideMask::m_maskType);
        f.Add("m_showMaskAction", &GuideMask::m_showMaskAction);
    });
}

void GuideMask::Awake() {
    FindParts();
}

// Hidden, the hole keeps its size and nothing runs; shown again, it goes on shrinking.
void GuideMask::OnEnable() {
    if (m_showMaskAction && m_target) StartShrinking();
}

void GuideMask::OnDisable() {
    StopShrinking();
}

// Looks up just what is still unset, so it can be called again when the interface root was not
// there at Awake.
void GuideMask::FindParts() {
    if (!_eventPenetrate) _eventPenetrate = gameObject().GetComponent<GuidanceEventPenetrate>();
    if (!m_canvas)
        if (UIRoot* root = UIManager::GetInstance().GetUiRoot())
            m_canvas = root->gameObject().GetComponent<engine::Canvas>();
}

void GuideMask::SetMaterial(GuideMaskType type) {
    std::string_view path;
    if (type == GuideMaskType::Rect) path = RectMaterialPath;
    if (type == GuideMaskType::Circle) path = CircleMaterialPath;
    // A type without a path, such as None, leaves the present material in place.
    if (path.empty()) return;
    const std::shared_ptr<engine::Material> loaded = engine::MaterialLibrary::Get().Load(path);
    if (!loaded) return;
    // A fresh material with the same shader keeps this mask's values off the loaded one. It starts
    // without the hole's centre and size, so UpdateTarget writes them after this call.
    _material = std::make_shared<engine::UIMaterial>(loaded->name(), loaded->shader());
    if (auto* image = gameObject().GetComponent<engine::Image>()) image->material = _material;
}

void GuideMask::UpdateTarget(engine::Transform* trans, GuideMaskType type, bool maskAction) {
    if (!trans) return;
    FindParts();
    m_target = trans;
    m_maskType = type;
    m_showMaskAction = maskAction;
    SetMaterial(type);

    const GuideStepData* step = GuideMgr::GetInstance().GetCurrentGuideStepData();
    if (!TakeCorners(*trans, step ? step->objType : GuideObjType::None)) return;

    const engine::Vector2 c0 = ToCanvas(_corners[0]), c1 = ToCanvas(_corners[1]);
    const engine::Vector2 c2 = ToCanvas(_corners[2]), c3 = ToCanvas(_corners[3]);
    const std::array<engine::Vector2, 4> canvas = CanvasCorners();
    if (m_maskType == GuideMaskType::Rect) {
        // Half sizes, measured from corner 0 along the edges to corners 3 and 1. Corners (0,0),
        // (0,60) and (200,0) for 0, 1 and 3 give 100 and 30, with the centre at (100,30).
        _targetOffsetX = glm::distance(c0, c3) / 2;
        _targetOffsetY = glm::distance(c0, c1) / 2;
        const engine::Vector2 center =
            ToCanvas(engine::Vector3(_corners[0].x + (_corners[3].x - _corners[0].x) / 2,
                                     _corners[0].y + (_corners[1].y - _corners[0].y) / 2, 0));
        if (_material) _material->SetVector("_Center", engine::Vector4(center, 0, 0));
        for (size_t i = 0; i < canvas.size(); ++i) {
            // Corners 0 and 2 feed X, 1 and 3 feed Y. Each pair is a diagonal, so both opposite
            // edges are covered. On a 1920 by 1080 canvas with the hole in the middle, both start
            // at about 1101, beyond the 960 and 540 needed. The max keeps a hole that is already
            // larger.
            float& current = i % 2 == 0 ? _currentOffsetX : _currentOffsetY;
            current = std::max(current, glm::distance(center, canvas[i]));
        }
        // Animated, the hole opens at the size of the canvas rather than flashing the target's first.
        WriteFloat("_SliderX", m_showMaskAction ? _currentOffsetX : _targetOffsetX);
        WriteFloat("_SliderY", m_showMaskAction ? _currentOffsetY : _targetOffsetY);
    } else {
        // Half the diagonal, so the circle encloses the whole target: corners (0,0) and (80,60)
        // give 50.
        m_Radius = glm::distance(c0, c2) / 2;
        const engine::Vector2 center = ToCanvas(
            engine::Vector3((_corners[0].x + _corners[2].x) / 2, (_corners[0].y + _corners[2].y) / 2, 0));
        if (_material) _material->SetVector("_Center", engine::Vector4(center, 0, 0));
        if (m_showMaskAction) {
            for (const engine::Vector2& corner : canvas)
                _currentRadius = std::max(_currentRadius, glm::distance(center, corner));
            WriteFloat("_Slider", _currentRadius);
        } else {
            WriteFloat("_Slider", m_Radius);
        }
    }
    if (m_showMaskAction)
        StartShrinking();
    else
        StopShrinking();
}

// Fills _corners by a method chosen for the object type, and returns false when the part to be
// measured is missing. Corners 0 and 2 must be opposite, with 1 and 3 next to 0, because
// UpdateTarget takes its sizes from those pairs.
bool GuideMask::TakeCorners(engine::Transform& trans, GuideObjType objType) {
    engine::GameObject& go = trans.gameObject();
    GuidanceEventPenetrate* filter = _eventPenetrate.Get();
    switch (objType) {
        case GuideObjType::None:
        case GuideObjType::UIWidget: {
            // A widget's picture; a widget without one is measured by its own rectangle.
            engine::Image* image = go.GetComponent<engine::Image>();
            engine::RectTransform* rect = image ? image->gameObject().rectTransform() : go.rectTransform();
            if (!rect) return false;
            engine::Vector3 corners[4];
            engine::RectLayout::GetWorldCorners(*rect, corners);
            std::copy(std::begin(corners), std::end(corners), _corners.begin());
            if (filter) filter->m_target = static_cast<engine::Transform*>(rect);
            return true;
        }
        case GuideObjType::Department:
        case GuideObjType::Trash: {
            const auto* box = go.GetComponent<engine::BoxCollider>();
            if (!box) return false;
            _corners = BoxCorners(*box);
            break;
        }
        case GuideObjType::Patient:
        case GuideObjType::Stretcher: {
            const auto* controller = go.GetComponent<engine::CharacterController>();
            if (!controller) return false;
            // The side of a flat square at half the controller's height. A radius of 0.5 gives 1.5
            // for a patient and 4 for a stretcher.
            const float s = controller->radius() * (objType == GuideObjType::Patient ? 3.0f : 8.0f);
            auto& box = go.AddComponent<engine::BoxCollider>();
            box.center({0, controller->height() / 2, 0});
            box.size({s, 0, s});
            _corners = BoxCorners(box);
            // The box exists just to be measured, so the corners are taken before it is destroyed.
            engine::Destroy(&box);
            break;
        }
        case GuideObjType::Ghost: {
            const auto* sphere = go.GetComponent<engine::SphereCollider>();
            if (!sphere) return false;
            _corners = SphereCorners(*sphere);
            break;
        }
        case GuideObjType::HospitalArea: {
            const auto* own = go.GetComponent<engine::SphereCollider>();
            // A new sphere collider's radius when it has none.
            const float radius = own ? own->radius() : 0.5f;
            // A second, temporary sphere is measured, so the object's own collider keeps its size.
            // A radius of 0.5 becomes 5, centred 2.5 below the object.
            auto& sphere = go.AddComponent<engine::SphereCollider>();
            sphere.center({0, -2.5f, 0});
            sphere.radius(radius * 10);
            _corners = SphereCorners(sphere);
            engine::Destroy(&sphere);
            break;
        }
    }
    // Reached only once the corners are measured; the filter then tests touches against the object
    // itself.
    if (filter) filter->m_target = &trans;
    return true;
}

// Passes the point's x and y on as screen coordinates and drops z. Without a canvas, or when the
// conversion fails, x and y come back unchanged.
engine::Vector2 GuideMask::ToCanvas(const engine::Vector3& point) const {
    const engine::Canvas* canvas = m_canvas.Get();
    engine::RectTransform* rect = canvas ? canvas->gameObject().rectTransform() : nullptr;
    if (!rect) return {point.x, point.y};
    const auto local = engine::RectTransformUtility::ScreenPointToLocalPointInRectangle(
        *rect, {point.x, point.y}, canvas->eventCamera());
    return local ? *local : engine::Vector2(point.x, point.y);
}

std::array<engine::Vector2, 4> GuideMask::CanvasCorners() const {
    std::array<engine::Vector2, 4> out{};
    const engine::Canvas* canvas = m_canvas.Get();
    engine::RectTransform* rect = canvas ? canvas->gameObject().rectTransform() : nullptr;
    // Without a canvas rectangle all four corners are zero.
    if (!rect) return out;
    engine::Vector3 corners[4];
    engine::RectLayout::GetWorldCorners(*rect, corners);
    for (size_t i = 0; i < out.size(); ++i)
        out[i] = ToCanvas(corners[i]);
    return out;
}

void GuideMask::WriteFloat(const char* property, float value) {
    if (_material) _material->SetFloat(property, value);
}

// The current sizes must go to 0 too, since UpdateTarget takes the larger of them and the canvas
// distance. The target and the animation flag stay, so enabling the mask again can restart the
// stream, which then settles on its first frame.
void GuideMask::ResetMask() {
    _currentRadius = m_Radius = 0;
    _currentOffsetX = _currentOffsetY = _targetOffsetX = _targetOffsetY = 0;
    _shrinkVelocity = _shrinkVelocityX = _shrinkVelocityY = 0;
    StopShrinking();
    if (!_material) return;
    if (m_maskType == GuideMaskType::Rect) {
        WriteFloat("_SliderX", 0);
        WriteFloat("_SliderY", 0);
    } else {
        WriteFloat("_Slider", 0);
    }
}

void GuideMask::StepShrink() {
    if (!m_showMaskAction || !m_target) {
        StopShrinking();
        return;
    }
    const float dt = engine::Time::DeltaTime();
    auto step = [&](float& current, float target, float& velocity, const char* property) {
        const float next = SmoothDamp(current, target, velocity, _shrinkTime, dt);
        // Easing only creeps towards its target, so a value within kSettled is snapped onto it.
        // That makes the exact comparison below come true and lets the stream end.
        const float settled = std::abs(next - target) < kSettled ? target : next;
        if (Changed(settled, current)) WriteFloat(property, settled);
        current = settled;
        return settled == target;
    };
    bool arrived = false;
    if (m_maskType == GuideMaskType::Rect) {
        const bool x = step(_currentOffsetX, _targetOffsetX, _shrinkVelocityX, "_SliderX");
        const bool y = step(_currentOffsetY, _targetOffsetY, _shrinkVelocityY, "_SliderY");
        // Both axes were stepped above, before this test; calling them inside the && would hold Y
        // still until X arrived.
        arrived = x && y;
    } else {
        arrived = step(_currentRadius, m_Radius, _shrinkVelocity, "_Slider");
    }
    if (arrived) StopShrinking();
}

void GuideMask::StartShrinking() {
    // At most one stream runs: a new target during the shrinking is picked up by the stream
    // already going.
    if (!shrinking_.IsDisposed()) return;
    const engine::Ref<GuideMask> self(this);
    shrinking_ = engine::Scheduler::Get().EveryFrame(
        [self] {
            // The stream holds a checked reference, so a call after the mask is destroyed does
            // nothing.
            if (self) self->StepShrink();
        },
        {.owner = engine::Ref<engine::GameObject>(&gameObject()), .onlyWhileActive = true});
}

// Leaves sizes and speeds as they are, which is what lets OnEnable carry on from the same point.
void GuideMask::StopShrinking() {
    shrinking_.Dispose();
}
