/*
 * Shows an animated hand or arrow beside a tutorial target and takes it away again. Showing a
 * finger takes an object from the pool or creates one, binds it under the target's name, turns it,
 * then places it and starts an endless fade and slide. Each loop ends by checking that the target
 * is still there. Stopping kills the animation and returns the object to the pool. Fingers and
 * targets are keyed by object name, so two targets with equal names share one entry, and the
 * animations are keyed by the finger's handle slot.
 */
#include "tutorial/GuideFingerMgr.h"

#include <algorithm>

#include "core/CSUtils.h"
#include "core/ResourceMgr.h"
#include "engine/base/Log.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/time/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectLayout.h"
#include "ui/PageType.h"
#include "ui/PageWidgets.h"
#include "ui/UIEvent.h"
#include "ui/UIManager.h"

namespace {

// Pages whose opening leaves the fingers alone.
constexpr std::string_view kDialoguePage = "UIPlotDialogue";
constexpr std::string_view kMoneyEffectPage = "UIMoneyEffect";

// Returns a reference, so a null target needs a lasting empty string to refer to. Callers take an
// empty name to mean there is nothing to point at.
const std::string& NameOf(const engine::Transform* target) {
    static const std::string none;
    return target ? target->gameObject().name() : none;
}

engine::Vector2 SizeOf(const engine::RectTransform* rt) {
    if (!rt) return {0, 0};
    const engine::Rect rect = engine::RectLayout::GetRect(*rt);
    return {rect.width, rect.height};
}

}  // namespace

void GuideFingerMgr::Init() {
    QEventSystem::RegisterEvent(UIEvent::OpenPage, this, &GuideFingerMgr::OnOpenPage);
}

// The event registration and the callbacks in the sequences hold a raw pointer to this object, so
// both must end before it does.
GuideFingerMgr::~GuideFingerMgr() {
    QEventSystem::UnRegisterEvent(UIEvent::OpenPage, this, &GuideFingerMgr::OnOpenPage);
    for (auto& [id, sequence] : m_sequenceDict)
        sequence.Kill();
}

void GuideFingerMgr::ShowFinger(engine::Transform* target, Direction dir, bool isUIObj, bool isArrowImg) {
    const std::string& name = NameOf(target);
    // The empty name also covers a null target, which makes the dereference below valid. A target
    // whose finger is already showing keeps it, even if the direction asked for differs.
    if (name.empty() || IsFingerActive(target)) return;
    // Binding comes first, because the next two calls find the finger through the entry it makes.
    BindFinger(*target, isArrowImg);
    SetFingerDir(name, dir);
    PlaceAndPlay(name, *target, dir, isUIObj);
}

void GuideFingerMgr::StopFinger(engine::Transform* target) {
    StopFingerByName(NameOf(target), true);
}

void GuideFingerMgr::StopAllFingers() {
    std::vector<std::string> names;
    for (const auto& [name, finger] : m_fingerDict)
        names.push_back(name);
    // Passing false leaves the entries in place during the loop; both maps are cleared together
    // afterwards.
    for (const std::string& name : names)
        StopFingerByName(name, false);
    m_fingerDict.clear();
    targets_.clear();
}

bool GuideFingerMgr::IsFingerActive(engine::Transform* target) const {
    return GetFingerObjByTransform(target) != nullptr;
}

engine::GameObject* GuideFingerMgr::GetFingerObjByTransform(engine::Transform* target) const {
    const std::string& name = NameOf(target);
    if (name.empty()) return nullptr;
    const auto it = m_fingerDict.find(name);
    return it == m_fingerDict.end() ? nullptr : it->second.Get();
}

void GuideFingerMgr::OnOpenPage(int32_t, const QEventSystem::Args& args) {
    // The first argument is the page's name. An event without arguments gives an empty name, which
    // matches neither exception and so stops the fingers.
    const std::string page = args.empty() ? std::string() : args[0].AsString();
    if (page != kDialoguePage && page != kMoneyEffectPage) StopAllFingers();
}

// Works out the finger's path, which runs in the pointing direction from outside the target to
// partly over it. For Up with the target at y 0, a target height of 90 and a finger height of 60,
// the start is -(75 + kClearance) and the end is -45, since the clearance cancels out. With
// centred pivots the finger's top edge then stops at -15, inside the target. A direction other
// than the four ignores `at` and returns the Slide as constructed.
GuideFingerMgr::Slide GuideFingerMgr::SlideOf(Direction dir, engine::Vector2 at, engine::Vector2 fingerSize,
                                              engine::Vector2 targetSize) {
    const float wF = fingerSize.x, hF = fingerSize.y, wT = targetSize.x, hT = targetSize.y;
    Slide slide;
    switch (dir) {
        case Direction::Up:
            slide.start = at - engine::Vector2(0, (hT + hF) / 2 + kClearance);
            slide.end = slide.start + engine::Vector2(0, hT / 3 + kClearance);
            break;
        case Direction::Down:
            slide.start = at + engine::Vector2(0, (hT + hF) / 2 + kClearance);
            slide.end = slide.start - engine::Vector2(0, hT / 3 + kClearance);
            break;
        case Direction::Left:
            slide.start = at + engine::Vector2((wT + wF) / 2 + kClearance, 0);
            slide.end = slide.start - engine::Vector2(wT / 3 + kClearance, 0);
            break;
        case Direction::Right:
            slide.start = at - engine::Vector2((wT + wF) / 2 + kClearance, 0);
            slide.end = slide.start + engine::Vector2(wT / 3 + kClearance, 0);
            break;
        default:
            break;
    }
    return slide;
}

// Up needs no turn, so the pictures are taken to point up; positive angles turn anticlockwise.
float GuideFingerMgr::AngleOf(Direction dir) {
    switch (dir) {
        case Direction::Down:
            return 180;
        case Direction::Left:
            return 90;
        case Direction::Right:
            return -90;
        default:
            return 0;
    }
}

// The mirroring is across the pointing axis, so it does not change where the finger points. For
// Down, the half turn alone would also swap left and right; a negative x scale swaps them back.
engine::Vector3 GuideFingerMgr::ScaleOf(Direction dir) {
    const bool mirrored = dir == Direction::Down || dir == Direction::Left;
    return {mirrored ? -1.0f : 1.0f, 1, 1};
}

engine::GameObject& GuideFingerMgr::TakeFinger() {
    // A scene change takes pooled fingers with the interface root: those are dropped here.
    while (!m_fingerPool.empty()) {
        const engine::Ref<engine::GameObject> finger = m_fingerPool.back();
        m_fingerPool.pop_back();
        if (finger) return *finger;
    }
    engine::GameObject& finger =
        engine::GameObject::Create(std::string(kFingerName) + std::to_string(m_index++), nullptr, true);
    // The finger is drawn over the target, so its image must not catch the touches itself.
    finger.AddComponent<engine::Image>().raycastTarget = false;
    return finger;
}

void GuideFingerMgr::BindFinger(engine::Transform& target, bool isArrowImg) {
    engine::GameObject& finger = TakeFinger();
    auto* image = finger.GetComponent<engine::Image>();
    PageWidgets::SetSprite(image, AtlasType::main, std::string(isArrowImg ? kArrowSprite : kHandSprite));
    // Sized after the sprite is set, because a pooled finger may last have shown the other
    // picture.
    if (image) image->SetNativeSize();

    engine::Transform& t = finger.transform();
    t.SetParent(UIManager::GetInstance().GetBandCanvas(PageType::Guide), false);
    t.SetLocalPosition({0, 0, 0});
    // A pooled finger still has the mirrored scale of its last direction; SetFingerDir sets the
    // new one later.
    t.SetLocalScale({1, 1, 1});
    finger.SetActive(true);
    // The canvas stays on the finger in the pool, so this setup runs once per object. Its own
    // sorting order places the finger independently of its parent canvas.
    if (!engine::Canvas::On(finger)) {
        auto& canvas = finger.AddComponent<engine::Canvas>();
        canvas.overrideSorting = true;
        canvas.sortingOrder = kSortingOrder;
        finger.SetLayer(engine::LayerMask::NameToLayer("UI"));
    }
    m_fingerDict[target.gameObject().name()] = &finger;
    targets_[target.gameObject().name()] = &target;
}

void GuideFingerMgr::SetFingerDir(const std::string& name, Direction dir) {
    const auto it = m_fingerDict.find(name);
    if (it == m_fingerDict.end() || !it->second) {
        engine::log::Error("播放手指引导失败: {}", name);
        return;
    }
    engine::Transform& t = it->second->transform();
    t.SetLocalEulerAngles({0, 0, AngleOf(dir)});
    t.SetLocalScale(ScaleOf(dir));
}

void GuideFingerMgr::PlaceAndPlay(const std::string& name, engine::Transform& target, Direction dir,
                                  bool isUIObj) {
    const auto it = m_fingerDict.find(name);
    if (it == m_fingerDict.end() || !it->second) return;
    engine::GameObject& finger = *it->second;
    engine::RectTransform* rt = finger.rectTransform();
    if (!rt) return;

    engine::Vector2 targetSize{0, 0};
    if (isUIObj) {
        if (auto* targetRect = target.gameObject().rectTransform()) {
            // The target's layout is brought up to date before it is measured; a stale rectangle
            // would misplace the whole slide.
            engine::RectLayout::Sync(*targetRect);
            targetSize = SizeOf(targetRect);
        }
        rt->SetPosition(target.position());
    } else {
        const engine::Vector2 at = CSUtils::Convert3DWorldPosToUIPos(target.position());
        rt->SetLocalPosition({at.x, at.y, 0});
        // A scene object has no interface size, so one with a box collider gets a fixed square.
        // Otherwise the size stays 0 and the finger slides by just kClearance.
        if (target.gameObject().GetComponent<engine::BoxCollider>())
            targetSize = {kSceneTargetSize, kSceneTargetSize};
    }
    // Makes anchoredPosition reflect the position set above, as the slide is computed from it.
    engine::RectLayout::Sync(*rt);
    const Slide slide = SlideOf(dir, rt->anchoredPosition, SizeOf(rt), targetSize);

    rt->anchoredPosition = slide.start;
    const engine::Vector3 local = rt->localPosition();
    // The position copied from an interface target may carry depth; the finger is put back on its
    // parent's plane.
    rt->SetLocalPosition({local.x, local.y, 0});
    auto* image = finger.GetComponent<engine::Image>();
    // Starts transparent, so the first fade-in matches those of the later loops.
    if (image) image->color.a = 0;

    // The tweens hold a checked reference, so one that outlives the image reads 0 and writes
    // nothing.
    const engine::Ref<engine::Image> imageRef(image);
    const auto fade = [imageRef](float to, float duration) {
        return engine::tweens::To<float>([imageRef] { return imageRef ? imageRef->color.a : 0.0f; },
                                         [imageRef](const float& a) {
                                             if (imageRef) imageRef->color.a = a;
                                         },
                                         to, duration)
            .SetEase(engine::Ease::InSine);
    };
    engine::Sequence sequence = engine::tweens::NewSequence();
    sequence.Append(fade(1, kFadeIn))
        .Append(engine::tweens::AnchorPos(*rt, slide.end, kSlide).SetEase(engine::Ease::OutSine))
        .Append(fade(0, kFadeOut))
        .AppendInterval(kPause)
        .AppendCallback([this, name] { CheckTarget(name); });
    sequence.SetLoops(-1);
    sequence.SetLink(engine::Ref<engine::Object>(&finger));
    sequence.Play();
    m_sequenceDict[InstanceId(finger)] = sequence;
}

void GuideFingerMgr::StopFingerByName(const std::string& name, bool remove) {
    if (name.empty() || m_fingerDict.empty()) return;
    const auto it = m_fingerDict.find(name);
    if (it == m_fingerDict.end()) return;
    // Copied out of the map because the erase below would invalidate the iterator, while the
    // finger is still needed for the pool.
    const engine::Ref<engine::GameObject> finger = it->second;
    if (finger) {
        const auto seq = m_sequenceDict.find(InstanceId(*finger));
        if (seq != m_sequenceDict.end()) {
            seq->second.Kill();
            m_sequenceDict.erase(seq);
        }
        finger->transform().SetParent(nullptr, false);
        finger->SetActive(false);
    }
    if (remove) {
        m_fingerDict.erase(it);
        targets_.erase(name);
    }
    // A finger listed twice in the pool could be handed to two targets at once.
    if (finger && std::find(m_fingerPool.begin(), m_fingerPool.end(), finger) == m_fingerPool.end())
        m_fingerPool.push_back(finger);
}

// A target that is destroyed or inactive, itself or through a parent, counts as gone.
void GuideFingerMgr::CheckTarget(const std::string& name) {
    const auto it = targets_.find(name);
    const engine::Transform* target = it == targets_.end() ? nullptr : it->second.Get();
    if (!target || !target->gameObject().activeInHierarchy()) StopFingerByName(name, true);
}

int32_t GuideFingerMgr::InstanceId(const engine::GameObject& finger) {
    return static_cast<int32_t>(finger.Handle().slot);
}
