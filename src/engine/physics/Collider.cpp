#include "engine/physics/Collider.h"

#include <algorithm>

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
    if (registry_) registry_->Queue(*this);
}

ColliderShape Collider::WorldShape() const {
    // The affine 3x3 + offset product of the chain: far cheaper than 4x4 products per level, and
    // ray casts and trigger tests build one per collider.
    const Transform* t = &transform();
    auto local = [](const Transform& x) {
        glm::mat3 m = glm::mat3_cast(x.localRotation());
        m[0] *= x.localScale().x;
        m[1] *= x.localScale().y;
        m[2] *= x.localScale().z;
        return m;
    };
    glm::mat3 m = local(*t);
    Vector3 offset = t->localPosition();
    for (const Transform* p = t->parent(); p; p = p->parent()) {
        const glm::mat3 pm = local(*p);
        m = pm * m;
        offset = pm * offset + p->localPosition();
    }
    glm::mat4 world(m);
    world[3] = glm::vec4(offset, 1.0f);
    return ShapeFrom(world);
}

bool Collider::RefreshShape() {
    const bool participates = Participates();
    // A collider that takes no part and took none has nothing a trigger test could see.
    if (!participates && !shapeParticipated_ && shapeKnown_) return false;
    const bool same = shapeKnown_ && participates == shapeParticipated_ && center_ == shapeCenter_ &&
                      ShapeSettings() == shapeSettings_ && transform().PoseUnchangedSince(shapeAt_);
    if (same) return false;

    shapeAt_ = Transform::PoseClock();
    shapeCenter_ = center_;
    shapeSettings_ = ShapeSettings();
    shapeParticipated_ = participates;
    shapeKnown_ = true;
    shape_ = WorldShape();
    shapeFinite_ = shape_.finite();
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
