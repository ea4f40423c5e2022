#pragma once
// Base of the colliders: a shape on an object (centre in the object's own frame), a trigger flag,
// and the trigger enter / exit notifications of that collider.
//
// A collider takes part in ray casts and trigger tests while it is enabled and its object active.
// Trigger events pair a trigger volume with a character controller (the moving bodies of the
// game); two static colliders never touch. Each change is raised once, to both sides: to the
// subscribers of each collider and to OnTriggerEnter / OnTriggerExit of the components on each
// collider's object. A collider that is disabled, deactivated or destroyed while inside a trigger
// raises exit at once, while it still exists.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/base/Math.h"
#include "engine/physics/Bounds.h"
#include "engine/physics/ColliderShape.h"
#include "engine/physics/Ray.h"
#include "engine/scene/Component.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Subscription.h"

namespace engine {

struct RaycastHit;
class Physics;

class Collider : public Component {
  public:
    using TriggerHandler = std::function<void(Collider& other)>;

    // Colliders are picked out of an object's components by this tag, without a cast: a moved
    // character's components are looked over every frame it walks.
    static constexpr uint32_t kFamilyTag = 0x434C;  // "CL"
    static Collider* From(Component* c) {
        return c && c->familyTag() == kFamilyTag ? static_cast<Collider*>(c) : nullptr;
    }

    // Settings are read by the trigger tests only after a change, which the setters report.
    bool isTrigger() const { return isTrigger_; }
    void isTrigger(bool value) {
        isTrigger_ = value;
        SettingsMoved();
    }
    const Vector3& center() const { return center_; }
    void center(const Vector3& value) {
        center_ = value;
        SettingsMoved();
    }

    // The shape in world space, from the object's current pose.
    ColliderShape WorldShape() const;
    virtual ColliderShape ShapeFrom(const glm::mat4& localToWorld) const = 0;
    // The world-aligned box around the collider.
    Bounds bounds() const { return WorldShape().bounds; }
    // The shape as the last trigger test saw it (the world shape then; nothing before it).
    const ColliderShape& testedShape() const { return KeptShape(); }
    // This collider alone; none when the ray misses it or starts inside it.
    std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance) const;
    // True for the moving bodies that enter triggers (fixed by the kind of collider).
    bool IsBody() const { return body_; }
    // The shape's own settings (sizes), beside the centre: a change of them re-tests the collider.
    virtual std::array<float, 3> ShapeSettings() const = 0;
    // Whether the shape is the same however its object is turned about its own up axis (while its
    // x and z scales are equal).
    virtual bool RoundAboutUp() const { return false; }

    // Notifications of this collider: `other` is the collider on the far side. With an owner, the
    // handler is dropped once the owner is destroyed.
    Subscription SubscribeTriggerEnter(TriggerHandler handler, Ref<GameObject> owner = {});
    Subscription SubscribeTriggerExit(TriggerHandler handler, Ref<GameObject> owner = {});

    Collider() : Component(kFamilyTag) {}
    ~Collider() override;
    void OnEnable() override;
    void OnDisable() override;

  protected:
    // A moving body's collider (a character's capsule).
    struct BodyKind {};
    explicit Collider(BodyKind) : Component(kFamilyTag), body_(true) {}
    // A setting changed: the next trigger test looks at the collider again.
    void SettingsMoved();

  private:
    friend class Physics;
    friend class TriggerGrid;
    friend class BodyGrid;
    struct Observer;
    // The cells of the trigger grid the collider is filed under (see TriggerGrid).
    struct GridRange {
        int32_t x0, z0, x1, z1;
        bool large;
    };

    // Takes part in trigger tests: a body or a trigger volume.
    bool Participates() const { return IsBody() || isTrigger_; }
    // Brings the kept world shape up to date; true when the collider moved or changed since the
    // last look (or was never looked at), so that its trigger pairs must be tested again.
    bool RefreshShape();
    // The whole look: the settings (when a setter ran), the parent's frame, the own turn and scale.
    bool RemakeShape();
    // Notes the transform's origin as the kept shape's: the shape about the origin carried there.
    void CarryTo(const Transform& t);
    // The kept shape, carried to the kept origin when it was not yet (a body that stayed within
    // its leeway is carried only when something reads its shape).
    const ColliderShape& KeptShape() const {
        if (!shapeCarried_) {
            shape_.CarryFrom(shapeBase_, shapeOrigin_);
            shapeCarried_ = true;
        }
        return shape_;
    }
    struct OwnFrame;
    // Whether only the local rotation changed from the kept frame, by a turn that leaves the shape.
    bool TurnedAboutUpOnly(const OwnFrame& now) const;

    void Notify(std::vector<std::shared_ptr<Observer>>& observers, Collider& other);
    static Subscription Subscribe(std::vector<std::shared_ptr<Observer>>& list, TriggerHandler handler,
                                  Ref<GameObject> owner);

    // The frame a kept shape was made in (the parent's world matrix, the local rotation and
    // scale): while these stay, a moved collider's shape is the kept one carried to the new origin.
    struct ParentFrame {
        detail::HandleId parent;  // which parent, for a life of it
        Vector3 offset{0, 0, 0};
        bool root = true;
        bool identity = true;  // linear is the identity, bit for bit
        glm::mat3 linear{1.0f};
        void Read(const Transform& t);
        Vector3 Origin(const Transform& t) const;
        glm::mat3 Linear(const Transform& t) const;
    };
    struct OwnFrame {
        Quaternion rotation = math::Identity();
        Vector3 scale{1, 1, 1};
    };
    struct Corners {
        Vector3 lo{0, 0, 0}, hi{0, 0, 0};
    };

    // What a moved collider's pose report and a walking character's test read, together, on the
    // two cache lines after the component's own (the parent frame's matrix, read only under a
    // turned or scaled parent, comes last).
    bool body_ = false;
    bool queued_ = false;
    bool moved_ = false;
    bool shapeKnown_ = false;
    bool settingsMoved_ = true;  // a setter ran since the settings were kept
    bool shapeParticipated_ = false;
    bool shapeFinite_ = false;
    mutable bool shapeCarried_ = true;  // shape_ is shapeBase_ carried to shapeOrigin_
    bool shapeBaseFinite_ = false;
    bool leewayByOrigin_ = false;
    // A body's leeway (none when not above 0; see Physics::TestBody).
    float leeway_ = -1;
    Collider* nextOnTransform_ = nullptr;  // the next one on the transform it stands on
    uint64_t shapeAt_ = 0;                 // the pose clock when the kept shape was made
    // Its transform, beside the rest (the component's own pointer lies a cache line before).
    const Transform* ownTransform_ = nullptr;
    Vector3 shapeOrigin_{0, 0, 0};
    // The kept origin at the leeway's test, while the shape about the origin is the one tested:
    // the core then moved by as much as the origin (up to rounding, which the leeway allows for).
    Vector3 leewayOrigin_{0, 0, 0};
    OwnFrame baseOwn_;
    ParentFrame baseParent_;
    Vector3 shapeBaseCentre_{0, 0, 0};  // the centre of shapeBase_'s box

    bool isTrigger_ = false;
    Vector3 center_{0, 0, 0};
    std::vector<std::shared_ptr<Observer>> enterObservers_;
    std::vector<std::shared_ptr<Observer>> exitObservers_;
    Physics* registry_ = nullptr;  // while taking part
    detail::HandleId standsOn_;    // its transform, while taking part
    size_t registryIndex_ = SIZE_MAX;
    size_t bodyIndex_ = SIZE_MAX;                                        // among the physics' bodies
    uint32_t keptPairs_ = 0;                                             // the physics' kept pairs it is in
    std::shared_ptr<const int> alive_ = std::make_shared<const int>(0);  // expires with the collider

    // What the trigger tests last saw (kept by Physics between frames): read through KeptShape.
    mutable ColliderShape shape_;
    // The kept shape about its transform's origin.
    ColliderShape shapeBase_;
    Vector3 shapeCenter_{0, 0, 0};
    std::array<float, 3> shapeSettings_{};
    // The core and radius a body's leeway was found with, and where a volume would have to come to
    // take it away.
    Vector3 leewayA_{0, 0, 0}, leewayB_{0, 0, 0};
    float leewayRadius_ = 0;
    Corners leewayBox_;
    // A sphere volume's drift (none when not above 0; see Physics::LookOverRound): how far its
    // centre may move from driftFrom_, its radius staying, before it is looked over again.
    float drift_ = -1;
    float driftRadius_ = 0;
    Vector3 driftFrom_{0, 0, 0};
    // Kept by the grid it is filed in (TriggerGrid for a volume, BodyGrid for a body).
    bool gridFiled_ = false;
    GridRange gridRange_{0, 0, 0, 0, false};
    uint32_t bodyList_ = 0;  // a body's list in the grid of bodies
    size_t gridSlot_ = 0;    // its entry's place in the grid's list it is filed in
};

}  // namespace engine
