#include "engine/ui/UISystem.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/base/Log.h"
#include "engine/camera/Screen.h"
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
    int32_t group = -1;
    std::optional<Rect> clip;
    Camera* eventCamera = nullptr;
    glm::mat4 world{1.0f};
    Rect rect;
};

UISystem& UISystem::Get() {
    return Engine::Current().Service<UISystem>();
}

void UISystem::Rebuild() {
    EnsureLayout();
    TakeColours();
}

void UISystem::EnsureLayout() {
    if (!inPass_ && NeedsPass()) Pass();
}

const std::vector<UISystem::DrawEntry>& UISystem::drawList() {
    Rebuild();
    return drawList_;
}

const std::vector<UISystem::DrawEntry>& UISystem::hitList() {
    EnsureLayout();
    return drawList_;
}

bool UISystem::NeedsPass() const {
    if (canvasesChanged_ || Screen::width() != screenWidth_ || Screen::height() != screenHeight_) return true;
    for (const Canvas* c : canvases_) {
        const Transform& t = c->transform();
        if (t.changed() || t.changedBelow()) return true;
    }
    // Canvases placed from outside their own tree (by a camera, or in the world under a moving
    // parent) are laid out every time.
    for (const Root& root : roots_)
        if (root.canvas->renderMode != RenderMode::ScreenSpaceOverlay) return true;
    return false;
}

std::vector<Canvas*> UISystem::ActiveRoots() const {
    std::vector<Canvas*> roots;
    for (Canvas* c : canvases_)
        if (c->isActiveAndEnabled() && c->isRootCanvas()) roots.push_back(c);
    std::stable_sort(roots.begin(), roots.end(),
                     [](const Canvas* a, const Canvas* b) { return a->sortingOrder < b->sortingOrder; });
    return roots;
}

void UISystem::Pass() {
    inPass_ = true;
    ++rebuilds_;
    const bool screenChanged = Screen::width() != screenWidth_ || Screen::height() != screenHeight_;
    screenWidth_ = Screen::width();
    screenHeight_ = Screen::height();
    canvasesChanged_ = false;

    std::vector<Root> previous = std::move(roots_);
    roots_.clear();
    for (Canvas* canvas : ActiveRoots()) {
        RectTransform* rt = canvas->rectTransform();
        if (!rt) continue;
        auto kept =
            std::find_if(previous.begin(), previous.end(), [&](const Root& r) { return r.canvas == canvas; });
        const bool changed = rt->changed() || rt->changedBelow() || screenChanged || kept == previous.end() ||
                             canvas->renderMode != RenderMode::ScreenSpaceOverlay;
        if (!changed) {
            roots_.push_back(std::move(*kept));
            continue;
        }
        LayoutRebuilder::RebuildChanged(*rt);
        Root root;
        root.canvas = canvas;
        Context ctx;
        ctx.sortingOrder = canvas->sortingOrder;
        ctx.eventCamera = canvas->eventCamera();
        Visit(*rt, ctx, true, root);
        roots_.push_back(std::move(root));
    }
    // Marks under canvases that were not laid out (below a disabled canvas) would keep asking.
    for (Canvas* c : canvases_)
        ClearMarks(c->transform());
    for (Root& root : roots_)
        ClearMarks(root.canvas->transform());
    MergeDrawList();
    if (rebuilds_ % 600 == 0) SweepSyncStates();
    inPass_ = false;
}

void UISystem::ClearMarks(Transform& t) {
    if (!t.changed() && !t.changedBelow()) return;
    t.ClearChangeMarks();
    for (Transform* child : t.children())
        ClearMarks(*child);
}

void UISystem::MergeDrawList() {
    for (const DrawEntry& e : drawList_)
        if (Graphic* g = e.graphic.Get()) g->depth_ = -1;
    drawList_.clear();
    groups_.clear();
    for (const Root& root : roots_) {
        const auto offset = static_cast<int32_t>(groups_.size());
        for (const Group& g : root.groups)
            groups_.push_back({g.group, g.parent < 0 ? -1 : g.parent + offset});
        for (const DrawEntry& e : root.entries) {
            drawList_.push_back(e);
            if (e.group >= 0) drawList_.back().group = e.group + offset;
        }
    }
    std::stable_sort(drawList_.begin(), drawList_.end(),
                     [](const DrawEntry& a, const DrawEntry& b) { return a.sortingOrder < b.sortingOrder; });
    for (size_t i = 0; i < drawList_.size(); ++i)
        if (Graphic* g = drawList_[i].graphic.Get()) g->depth_ = static_cast<int32_t>(i);
}

void UISystem::TakeColours() {
    const std::vector<Selectable*> selectables = selectables_;
    for (Selectable* s : selectables)
        if (s->isActiveAndEnabled()) s->ApplyTransition();
    std::vector<float> alphas(groups_.size(), 1.0f);
    for (size_t i = 0; i < groups_.size(); ++i) {
        const float outer = groups_[i].parent >= 0 ? alphas[static_cast<size_t>(groups_[i].parent)] : 1.0f;
        const CanvasGroup* g = groups_[i].group.Get();
        alphas[i] = !g || !g->enabled() ? outer : g->ignoreParentGroups ? g->alpha : outer * g->alpha;
    }
    for (DrawEntry& e : drawList_) {
        const Graphic* graphic = e.graphic.Get();
        if (!graphic) continue;
        const float alpha = e.group >= 0 ? alphas[static_cast<size_t>(e.group)] : 1.0f;
        const Color tint = graphic->tint();
        e.color = {graphic->color.r * tint.r, graphic->color.g * tint.g, graphic->color.b * tint.b,
                   graphic->color.a * tint.a * alpha};
    }
}

void UISystem::Visit(RectTransform& rt, const Context& parent, bool isRoot, Root& out) {
    GameObject& go = rt.gameObject();
    if (!go.activeSelf()) return;

    Canvas* canvas = nullptr;
    CanvasGroup* group = nullptr;
    Graphic* graphic = nullptr;
    const Mask* mask = nullptr;
    bool clips = false;
    const auto& components = go.components();
    for (size_t i = 1; i < components.size(); ++i) {  // [0] is the transform
        UIBehaviour* ui = UIBehaviour::Of(components[i].get());
        if (!ui || !ui->Alive()) continue;
        const uint32_t parts = ui->parts();
        if (parts & UIBehaviour::kCanvas) canvas = static_cast<Canvas*>(ui);
        if (parts & UIBehaviour::kCanvasGroup) group = static_cast<CanvasGroup*>(ui);
        if ((parts & UIBehaviour::kGraphic) && !graphic) graphic = static_cast<Graphic*>(ui);
        if ((parts & UIBehaviour::kClip) && ui->enabled()) {
            clips = true;
            if (parts & UIBehaviour::kMask) mask = static_cast<const Mask*>(ui);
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
        ctx.rect = RectLayout::SyncUnder(rt, parent.rect, *this);
        ctx.world = parent.world * LocalMatrix(rt);
    }
    if (group && group->enabled()) {
        out.groups.push_back({group, ctx.group});
        ctx.group = static_cast<int32_t>(out.groups.size()) - 1;
    }

    if (graphic && graphic->enabled()) {
        DrawEntry e;
        Corners(ctx.world, ctx.rect, e.corners);
        e.screenBounds = Bounds(e.corners);
        const bool culled = ctx.clip && !e.screenBounds.Overlaps(*ctx.clip);
        if (!culled) {
            e.graphic = graphic;
            e.sortingOrder = ctx.sortingOrder;
            e.rect = ctx.rect;
            e.worldToLocal = glm::inverse(ctx.world);
            e.clip = ctx.clip;
            e.eventCamera = ctx.eventCamera;
            e.overlay = ctx.eventCamera == nullptr;
            e.group = ctx.group;
            e.visible = !(mask && !mask->showMaskGraphic);
            out.entries.push_back(std::move(e));
        }
    }
    if (clips) {
        Vector3 corners[4];
        Corners(ctx.world, ctx.rect, corners);
        const Rect own = Bounds(corners);
        ctx.clip = ctx.clip ? ctx.clip->Intersect(own) : own;
    }
    for (Transform* child : rt.children())
        if (child->isRect()) Visit(static_cast<RectTransform&>(*child), ctx, false, out);
}

bool UISystem::HitsPlane(const DrawEntry& entry, Vector2 screenPoint) {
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
    canvasesChanged_ = true;
}
void UISystem::RemoveCanvas(Canvas& canvas) {
    RemoveFrom(canvases_, canvas);
    std::erase_if(roots_, [&](const Root& r) { return r.canvas == &canvas; });
    canvasesChanged_ = true;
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
