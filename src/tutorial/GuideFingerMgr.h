#pragma once
// The tutorial's pointing fingers: an animated hand (or arrow) per target, a page's widget or a
// scene object, that fades in beyond the target's edge, slides towards it, fades out and pauses,
// over and over. Fingers are keyed by their target's name and live on the interface root's Guide
// band; stopped ones wait in a pool for reuse. A shown finger costs one looping tween; a stopped
// one costs nothing.

#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/QEventSystem.h"
#include "core/Singleton.h"
#include "engine/base/Math.h"
#include "engine/base/Ref.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Sequence.h"
#include "tutorial/Direction.h"

class GuideFingerMgr : public Strake::Common::Singleton<GuideFingerMgr> {
  public:
    static constexpr std::string_view kFingerName = "guide_finger";
    static constexpr std::string_view kHandSprite = "img_guide_finger";
    static constexpr std::string_view kArrowSprite = "h_guide_arrow";
    static constexpr int32_t kSortingOrder = 6999;
    // Clearance between the target's edge and the finger's start, and the slide's base length.
    static constexpr float kClearance = 100.0f;
    // What a scene object with a box collider counts as on the interface.
    static constexpr float kSceneTargetSize = 300.0f;
    static constexpr float kFadeIn = 0.3f, kSlide = 0.7f, kFadeOut = 0.3f, kPause = 0.5f;

    void Init() override;
    ~GuideFingerMgr() override;

    // Points a finger at the target. Nothing for a null target, an empty name, or a name that
    // already has a finger (that one keeps its direction and loop).
    void ShowFinger(engine::Transform* target, Direction dir, bool isUIObj, bool isArrowImg);
    void StopFinger(engine::Transform* target);
    void StopAllFingers();
    bool IsFingerActive(engine::Transform* target) const;
    engine::GameObject* GetFingerObjByTransform(engine::Transform* target) const;

    void OnOpenPage(int32_t key, const QEventSystem::Args& args);

    // Where a finger starts and ends its slide, from its anchored position on the target, its own
    // size and the target's size.
    struct Slide {
        engine::Vector2 start{0, 0};
        engine::Vector2 end{0, 0};
    };
    static Slide SlideOf(Direction dir, engine::Vector2 at, engine::Vector2 fingerSize,
                         engine::Vector2 targetSize);
    // The turn about the screen axis (degrees) and the local scale of a finger pointing in `dir`.
    static float AngleOf(Direction dir);
    static engine::Vector3 ScaleOf(Direction dir);

    // Stopped fingers waiting for reuse (tests).
    size_t PooledCount() const { return m_fingerPool.size(); }

  private:
    engine::GameObject& TakeFinger();
    void BindFinger(engine::Transform& target, bool isArrowImg);
    void SetFingerDir(const std::string& name, Direction dir);
    void PlaceAndPlay(const std::string& name, engine::Transform& target, Direction dir, bool isUIObj);
    void StopFingerByName(const std::string& name, bool remove);
    // A loop's turn: the finger stops once its target is destroyed or hidden.
    void CheckTarget(const std::string& name);
    static int32_t InstanceId(const engine::GameObject& finger);

    std::vector<engine::Ref<engine::GameObject>> m_fingerPool;
    std::map<std::string, engine::Ref<engine::GameObject>> m_fingerDict;
    std::map<int32_t, engine::Sequence> m_sequenceDict;
    int32_t m_index = 0;
    // The target each shown finger points at, by name.
    std::map<std::string, engine::Ref<engine::Transform>> targets_;
};
