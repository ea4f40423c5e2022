#include "engine/physics/Collider.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/physics/Physics.h"
#include "engine/scene/Engine.h"

namespace engine {

struct Collider::Observer final : detail::Disposable {
    TriggerHandler handler;
    Ref<GameObject> owner;
    bool owned = false;
};

Collider::~Collider() {
    if (registry_) registry_->Remove(*this, false);
}

void Collider::OnEnable() {
    Engine::Current().Service<Physics>().Add(*this);
}

void Collider::OnDisable() {
    if (registry_) registry_->Remove(*this);
}

void Collider::SettingsMoved() {
    settingsMoved_ = true;
    if (registry_) registry_->Queue(*this);
}

namespace {
// The turn and scale of a transform's own pose.
glm::mat3 OwnTurnAndScale(const Transform& x) {
    glm::mat3 m = glm::mat3_cast(x.localRotation());
    m[0] *= x.localScale().x;
    m[1] *= x.localScale().y;
    m[2] *= x.localScale().z;
    return m;
}

bool FiniteCentre(const Vector3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}
}  // namespace

// The parent's world matrix (kept by the parent while the chain above stays), split into turn and
// scale and offset; none at a root.
void Collider::ParentFrame::Read(const Transform& t) {
    if (const Transform* p = t.parent()) {
        const glm::mat4& w = p->localToWorldMatrix();
        linear = glm::mat3(w);
        offset = Vector3(w[3]);
        parent = p->Handle();
        root = false;
        static const glm::mat3 kIdentity(1.0f);
        identity = std::memcmp(&linear, &kIdentity, sizeof linear) == 0;
    } else {
        *this = ParentFrame{};
    }
}

Vector3 Collider::ParentFrame::Origin(const Transform& t) const {
    return root ? t.localPosition() : linear * t.localPosition() + offset;
}

glm::mat3 Collider::ParentFrame::Linear(const Transform& t) const {
    return root ? OwnTurnAndScale(t) : linear * OwnTurnAndScale(t);
}

ColliderShape Collider::WorldShape() const {
    // Made about the origin and carried to it, exactly as the trigger tests keep it.
    const Transform& t = transform();
    ParentFrame frame;
    frame.Read(t);
    ColliderShape shape = ShapeFrom(glm::mat4(frame.Linear(t)));
    shape.CarryFrom(shape, frame.Origin(t));
    return shape;
}

bool Collider::TurnedAboutUpOnly(const OwnFrame& now) const {
    // A character turning as it walks: turned about the vertical before and now, with the scale
    // and parent (its turn about the vertical, and a scale alike along x and z) leaving a turn
    // about the up axis a turn about the up axis. Its shape then only differs by rounding.
    const auto upright = [](const Quaternion& q) { return q.x == 0 && q.z == 0; };
    const glm::mat3& p = baseParent_.linear;
    return std::memcmp(&now.scale, &baseOwn_.scale, sizeof now.scale) == 0 && now.scale.x == now.scale.z &&
           upright(now.rotation) && upright(baseOwn_.rotation) && p[0][1] == 0 && p[2][1] == 0 &&
           p[0][2] == 0 && p[2][0] == 0 && p[0][0] == p[2][2] && RoundAboutUp();
}

// Inline: the walking character's path ends here.
[[gnu::always_inline]] inline void Collider::CarryTo(const Transform& t) {
    // The origin as ParentFrame::Origin makes it, written out: every moved collider comes here.
    // Through a parent frame that is the identity (the characters' root) the product is the point
    // plus zeros: the same value, and not finite exactly when the point is not.
    const Vector3& p = t.localPosition();
    const Vector3 origin = baseParent_.root       ? p
                           : baseParent_.identity ? p + baseParent_.offset
                                                  : baseParent_.linear * p + baseParent_.offset;
    shapeOrigin_ = origin;
    shapeCarried_ = false;
    // Carrying changes only the centres: the sizes and radius are the base's.
    shapeFinite_ = shapeBaseFinite_ && FiniteCentre(shapeBaseCentre_ + origin);
    shapeAt_ = Transform::PoseClock();
}

bool Collider::RefreshShape() {
    // A walking character: no setter ran since the last look, its parent's frame and its own turn
    // and scale stayed (or it only turned about the vertical), so only its origin moved. This is
    // the path the full one below takes for it, without looking at the settings again.
    if (shapeKnown_ && !settingsMoved_) [[likely]] {
        if (!shapeParticipated_) return false;
        const Transform& t = transform();
        if (t.PoseUnchangedSince(shapeAt_)) return false;
        const Transform* p = t.parent();
        const bool parentStayed =
            p ? !baseParent_.root && p->Handle() == baseParent_.parent && p->PoseUnchangedSince(shapeAt_)
              : baseParent_.root;
        if (parentStayed) {
            const OwnFrame own{t.localRotation(), t.localScale()};
            const bool same = std::memcmp(&own, &baseOwn_, sizeof own) == 0;
            if (same || TurnedAboutUpOnly(own)) {
                if (!same) baseOwn_ = own;
                CarryTo(t);
                return true;
            }
        }
    }
    return RemakeShape();
}

bool Collider::RemakeShape() {
    const bool participates = Participates();
    // A collider that takes no part and took none has nothing a trigger test could see.
    if (!participates && !shapeParticipated_ && shapeKnown_) return false;
    // The settings are compared only after a setter ran: until then they are the kept ones.
    bool sameSettings = shapeKnown_ && participates == shapeParticipated_;
    if (sameSettings && settingsMoved_) {
        const std::array<float, 3> settings = ShapeSettings();
        sameSettings = center_ == shapeCenter_ && settings == shapeSettings_;
    }
    const Transform& t = transform();
    if (sameSettings) {
        settingsMoved_ = false;
        if (t.PoseUnchangedSince(shapeAt_)) return false;
    }

    // Walking characters mostly only move: the shape about the origin stays, and is carried to the
    // new origin just as a shape made anew would be. Frames are compared bit for bit (a -0 for a 0
    // only makes the shape anew).
    bool remake = !sameSettings;
    const Transform* p = t.parent();
    const bool parentStayed = sameSettings && (p ? !baseParent_.root && p->Handle() == baseParent_.parent &&
                                                       p->PoseUnchangedSince(shapeAt_)
                                                 : baseParent_.root);
    if (!parentStayed) {
        ParentFrame now;
        now.Read(t);
        remake = remake || now.root != baseParent_.root ||
                 std::memcmp(&now.linear, &baseParent_.linear, sizeof now.linear) != 0;
        baseParent_ = now;
    }
    const OwnFrame own{t.localRotation(), t.localScale()};
    static_assert(sizeof(OwnFrame) == 7 * sizeof(float));
    if (!remake && std::memcmp(&own, &baseOwn_, sizeof own) != 0 && TurnedAboutUpOnly(own)) baseOwn_ = own;
    if (remake || std::memcmp(&own, &baseOwn_, sizeof own) != 0) {
        baseOwn_ = own;
        shapeBase_ = ShapeFrom(glm::mat4(baseParent_.Linear(t)));
        shapeBaseFinite_ = shapeBase_.finite();
        shapeBaseCentre_ = shapeBase_.bounds.center;
        shape_ = shapeBase_;
        leewayByOrigin_ = false;
    }
    CarryTo(t);
    if (!sameSettings) {
        shapeCenter_ = center_;
        shapeSettings_ = ShapeSettings();
        settingsMoved_ = false;
    }
    shapeParticipated_ = participates;
    shapeKnown_ = true;
    return true;
}

std::optional<RaycastHit> Collider::Raycast(const Ray& ray, float maxDistance) const {
    if (!Engine::Current().Service<Physics>().CheckRay(ray, maxDistance)) return std::nullopt;
    const ColliderShape shape = WorldShape();
    if (!shape.finite()) return std::nullopt;
    const auto hit = IntersectRay(shape, ray.origin, ray.direction, maxDistance);
    if (!hit) return std::nullopt;
    return RaycastHit{Ref<Collider>(const_cast<Collider*>(this)), ray.GetPoint(hit->distance), hit->normal,
                      hit->distance};
}

Subscription Collider::SubscribeTriggerEnter(TriggerHandler handler, Ref<GameObject> owner) {
    return Subscribe(enterObservers_, std::move(handler), owner);
}

Subscription Collider::SubscribeTriggerExit(TriggerHandler handler, Ref<GameObject> owner) {
    return Subscribe(exitObservers_, std::move(handler), owner);
}

Subscription Collider::Subscribe(std::vector<std::shared_ptr<Observer>>& list, TriggerHandler handler,
                                 Ref<GameObject> owner) {
    std::erase_if(list, [](const auto& o) { return o->disposed(); });
    auto observer = std::make_shared<Observer>();
    observer->handler = std::move(handler);
    observer->owned = owner.Get() != nullptr;
    observer->owner = owner;
    list.push_back(observer);
    return Subscription(observer);
}

void Collider::Notify(std::vector<std::shared_ptr<Observer>>& observers, Collider& other) {
    const std::weak_ptr<const int> self = alive_, otherAlive = other.alive_;
    const auto snapshot = observers;  // handlers may subscribe or dispose while we call
    Engine& engine = Engine::Current();
    for (const auto& observer : snapshot) {
        if (observer->disposed()) continue;
        if (observer->owned && !observer->owner) {
            observer->Dispose();
            continue;
        }
        if (otherAlive.expired()) break;
        engine.Guard("trigger handler", [&] { observer->handler(other); });
    }
    if (!self.expired()) std::erase_if(observers, [](const auto& o) { return o->disposed(); });
}

}  // namespace engine
