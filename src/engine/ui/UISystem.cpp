#include "engine/ui/UISystem.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/base/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectLayout.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/Selectable.h"

namespace engine {

namespace {

uint64_t KeyOf(const Object& o) {
    const detail::HandleId h = o.Handle();
    return (static_cast<uint64_t>(h.slot) << 32) | h.generation;
}

glm::mat4 LocalMatrix(const Transform& t) {
    return glm::translate(glm::mat4(1.0f), t.localPosition()) * glm::mat4_cast(t.localRotation()) *
           glm::scale(glm::mat4(1.0f), t.localScale());
}

Rect Bounds(const Vector3 corners[4]) {
    float x0 = corners[0].x, y0 = corners[0].y, x1 = x0, y1 = y0;
    for (int i = 1; i < 4; ++i) {
        x0 = std::min(x0, corners[i].x);
        y0 = std::min(y0, corners[i].y);
        x1 = std::max(x1, corners[i].x);
        y1 = std::max(y1, corners[i].y);
    }
    return Rect::MinMax(x0, y0, x1, y1);
}

void Corners(const glm::mat4& world, const Rect& r, Vector3 out[4]) {
    const Vector2 pts[4] = {
        {r.xMin(), r.yMin()}, {r.xMin(), r.yMax()}, {r.xMax(), r.yMax()}, {r.xMax(), r.yMin()}};
    for (int i = 0; i < 4; ++i)
        out[i] = Vector3(world * glm::vec4(pts[i].x, pts[i].y, 0.0f, 1.0f));
}

template <class T>
void AddOnce(std::vector<T*>& list, T& item) {
    if (std::find(list.begin(), list.end(), &item) == list.end()) list.push_back(&item);
}

template <class T>
void RemoveFrom(std::vector<T*>& list, T& item) {
    std::erase(list, &item);
}

}  // namespace

struct UISystem::Context {
    int32_t sortingOrder = 0;
    float alpha = 1;
    std::optional<Rect> clip;
    Camera* eventCamera = nullptr;
    glm::mat4 world{1.0f};
    Rect rect;
};

UISystem& UISystem::Get() {
    return Engine::Current().Service<UISystem>();
}

void UISystem::Rebuild() {
    ++rebuilds_;
    for (const DrawEntry& e : drawList_)
        if (Graphic* g = e.graphic.Get()) g->depth_ = -1;
    drawList_.clear();
    if (canvases_.empty()) return;

    const std::vector<Selectable*> selectables = selectables_;
    for (Selectable* s : selectables)
        if (s->isActiveAndEnabled()) s->ApplyTransition();

    LayoutRebuilder::RebuildAll();

    std::vector<Canvas*> roots;
    for (Canvas* c : canvases_)
        if (c->isActiveAndEnabled() && c->isRootCanvas()) roots.push_back(c);
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    for (Canvas* root : roots) {
        RectTransform* rt = root->rectTransform();
        if (!rt) continue;
        Context ctx;
        ctx.sortingOrder = root->sortingOrder;
        ctx.eventCamera = root->eventCamera();
        Visit(*rt, ctx, true);
    }
    std::stable_sort(drawList_.begin(), drawList_.end(),
                     [](const DrawEntry& a, const DrawEntry& b) { return a.sortingOrder < b.sortingOrder; });
    for (size_t i = 0; i < drawList_.size(); ++i)
        drawList_[i].graphic->depth_ = static_cast<int32_t>(i);

    if (rebuilds_ % 600 == 0) SweepSyncStates();
}

void UISystem::Visit(RectTransform& rt, const Context& parent, bool isRoot) {
    GameObject& go = rt.gameObject();
    if (!go.activeSelf()) return;

    Canvas* canvas = nullptr;
    CanvasGroup* group = nullptr;
    Graphic* graphic = nullptr;
    const Mask* mask = nullptr;
    bool clips = false;
    const auto& components = go.components();
    for (size_t i = 1; i < components.size(); ++i) {  // [0] is the transform
        auto* ui = dynamic_cast<UIBehaviour*>(components[i].get());
        if (!ui || !ui->Alive()) continue;
        const uint32_t parts = ui->parts();
        if (parts & UIBehaviour::kCanvas) canvas = static_cast<Canvas*>(ui);
        if (parts & UIBehaviour::kCanvasGroup) group = static_cast<CanvasGroup*>(ui);
        if ((parts & UIBehaviour::kGraphic) && !graphic) graphic = static_cast<Graphic*>(ui);
        if ((parts & UIBehaviour::kClip) && ui->enabled()) {
            clips = true;
            if (auto* m = dynamic_cast<const Mask*>(ui)) mask = m;
        }
    }

    Context ctx = parent;
    if (canvas && !isRoot) {
        if (!canvas->enabled()) return;
        if (canvas->overrideSorting) {
            ctx.sortingOrder = canvas->sortingOrder;
            ctx.clip.reset();  // clipping does not reach into a canvas that sorts on its own
        }
    }
    if (isRoot) {
        if (!RectLayout::DriveRootCanvas(rt, ctx.rect)) {
            RectLayout::Sync(rt);
            ctx.rect = RectLayout::GetRect(rt);
        }
        ctx.world = rt.localToWorldMatrix();
    } else {
        ctx.rect = RectLayout::SyncUnder(rt, parent.rect);
        ctx.world = parent.world * LocalMatrix(rt);
    }
    if (group && group->enabled())
        ctx.alpha = group->ignoreParentGroups ? group->alpha : ctx.alpha * group->alpha;

    if (graphic && graphic->enabled()) {
        DrawEntry e;
        Corners(ctx.world, ctx.rect, e.corners);
        const bool culled = ctx.clip && !Bounds(e.corners).Overlaps(*ctx.clip);
        if (!culled) {
            e.graphic = graphic;
            e.sortingOrder = ctx.sortingOrder;
            e.rect = ctx.rect;
            e.worldToLocal = glm::inverse(ctx.world);
            e.clip = ctx.clip;
            e.eventCamera = ctx.eventCamera;
            const Color tint = graphic->tint();
            e.color = {graphic->color.r * tint.r, graphic->color.g * tint.g, graphic->color.b * tint.b,
                       graphic->color.a * tint.a * ctx.alpha};
            e.visible = !(mask && !mask->showMaskGraphic);
            drawList_.push_back(std::move(e));
        }
    }
    if (clips) {
        Vector3 corners[4];
        Corners(ctx.world, ctx.rect, corners);
        const Rect own = Bounds(corners);
        ctx.clip = ctx.clip ? ctx.clip->Intersect(own) : own;
    }
    for (Transform* child : rt.children())
        if (RectTransform* crt = child->gameObject().rectTransform()) Visit(*crt, ctx, false);
}

bool UISystem::HitsRect(const DrawEntry& entry, Vector2 screenPoint) {
    const Ray ray = RectTransformUtility::ScreenPointToRay(entry.eventCamera.Get(), screenPoint);
    const glm::vec4 o = entry.worldToLocal * glm::vec4(ray.origin, 1.0f);
    const glm::vec4 d = entry.worldToLocal * glm::vec4(ray.direction, 0.0f);
    if (std::abs(d.z) < 1e-9f) return false;
    const float t = -o.z / d.z;
    if (t < 0) return false;
    return entry.rect.Contains({o.x + d.x * t, o.y + d.y * t});
}

void UISystem::SetTextMetrics(std::shared_ptr<TextMetrics> metrics) {
    textMetrics_ = metrics ? std::move(metrics) : std::make_shared<TextMetrics>();
}

void UISystem::WarnOnce(const std::string& key, const std::string& message) {
    if (warned_.insert(key).second) log::Warning("{}", message);
}

void UISystem::AddCanvas(Canvas& canvas) {
    AddOnce(canvases_, canvas);
}
void UISystem::RemoveCanvas(Canvas& canvas) {
    RemoveFrom(canvases_, canvas);
}
void UISystem::AddSelectable(Selectable& selectable) {
    AddOnce(selectables_, selectable);
}
void UISystem::RemoveSelectable(Selectable& selectable) {
    RemoveFrom(selectables_, selectable);
}
void UISystem::AddLayoutController(UIBehaviour& controller) {
    AddOnce(layoutControllers_, controller);
}
void UISystem::RemoveLayoutController(UIBehaviour& controller) {
    RemoveFrom(layoutControllers_, controller);
}

UISystem::RectSync* UISystem::FindSync(const RectTransform& rt) {
    auto it = syncs_.find(KeyOf(rt));
    return it == syncs_.end() ? nullptr : &it->second;
}

UISystem::RectSync& UISystem::SyncOf(const RectTransform& rt) {
    return syncs_[KeyOf(rt)];
}

void UISystem::SweepSyncStates() {
    std::erase_if(syncs_, [](const auto& entry) {
        const detail::HandleId h{static_cast<uint32_t>(entry.first >> 32),
                                 static_cast<uint32_t>(entry.first)};
        return detail::ResolveHandle(h) == nullptr;
    });
}

}  // namespace engine
