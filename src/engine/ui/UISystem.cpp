#include "engine/ui/UISystem.h"

#include <algorithm>
#include <functional>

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

// The rect transform of a record's key; only for a key of a live one.
const Transform& TransformOf(uint64_t key) {
    const detail::HandleId h{static_cast<uint32_t>(key >> 32), static_cast<uint32_t>(key)};
    return *static_cast<const Transform*>(detail::ResolveHandle(h));
}

// The parent's world pose times the object's local pose. Most interface objects are only moved,
// and for them the product is the parent's with a new translation, summed in the order the full
// product sums it (same result, a quarter of the work).
[[gnu::always_inline]] inline void PoseUnder(glm::mat4& world, const glm::mat4& parent, const Vector3& p,
                                             const Quaternion& q, const Vector3& s) {
    if (q == math::Identity() && s == Vector3(1, 1, 1)) {
        // Column by column: a whole-matrix copy is a string move, slow for 64 bytes.
        const glm::vec4 t = parent[0] * p.x + parent[1] * p.y + parent[2] * p.z + parent[3];
        world[0] = parent[0];
        world[1] = parent[1];
        world[2] = parent[2];
        world[3] = t;
        return;
    }
    glm::mat4 local = glm::mat4_cast(q);
    local[0] *= s.x;
    local[1] *= s.y;
    local[2] *= s.z;
    local[3] = glm::vec4(p, 1.0f);
    world = parent * local;
}

[[gnu::always_inline]] inline glm::mat4 WorldUnder(const glm::mat4& parent, const Vector3& p,
                                                   const Quaternion& q, const Vector3& s) {
    glm::mat4 world;
    PoseUnder(world, parent, p, q, s);
    return world;
}

[[gnu::always_inline]] inline void CopyPose(glm::mat4& to, const glm::mat4& from) {
    to[0] = from[0];
    to[1] = from[1];
    to[2] = from[2];
    to[3] = from[3];
}

// world * (x, y, 0, 1) for the four corners (bottom-left, top-left, top-right, bottom-right), and
// their bounds. The product sums (m0 x + m1 y) + (m2 0 + m3 1); the last term is m3 itself (a zero
// added to it changes nothing but the sign of a zero), so each coordinate of the four corners is
// one product of each column with the rectangle's edges and two sums, made for the four at once.
// The bounds take the corners in order, as a loop over them would.
[[gnu::always_inline]] inline Rect CornersAndBounds(const glm::mat4& world, const Rect& r, Vector3 out[4]) {
    const glm::vec4 xs(r.xMin(), r.xMin(), r.xMax(), r.xMax());
    const glm::vec4 ys(r.yMin(), r.yMax(), r.yMax(), r.yMin());
    const glm::vec4 x = (xs * world[0].x + ys * world[1].x) + world[3].x;
    const glm::vec4 y = (xs * world[0].y + ys * world[1].y) + world[3].y;
    const glm::vec4 z = (xs * world[0].z + ys * world[1].z) + world[3].z;
    for (int k = 0; k < 4; ++k)
        out[k] = Vector3(x[k], y[k], z[k]);
    const auto low = [](const glm::vec4& v) { return std::min(std::min(std::min(v[0], v[1]), v[2]), v[3]); };
    const auto high = [](const glm::vec4& v) { return std::max(std::max(std::max(v[0], v[1]), v[2]), v[3]); };
    return Rect::MinMax(low(x), low(y), high(x), high(y));
}

// Whether the reference is to this live object: a live object's handle is its own, so the handles
// tell without resolving the reference.
template <class T>
[[gnu::always_inline]] inline bool RefersTo(const Ref<T>& ref, const T& live) {
    return ref.Id() == live.Handle();
}

template <class T>
void AddOnce(std::vector<T*>& list, T& item) {
    if (std::find(list.begin(), list.end(), &item) == list.end()) list.push_back(&item);
}

template <class T>
void RemoveFrom(std::vector<T*>& list, T& item) {
    std::erase(list, &item);
}

// The interface parts of one object the pass reads: its canvas, group, first graphic and clip.
struct BranchParts {
    Canvas* canvas = nullptr;
    CanvasGroup* group = nullptr;
    Graphic* graphic = nullptr;
    const Mask* mask = nullptr;
    bool clips = false;
};

BranchParts PartsOf(const GameObject& go) {
    BranchParts found;
    const auto& components = go.components();
    for (size_t i = 1; i < components.size(); ++i) {  // [0] is the transform
        UIBehaviour* ui = UIBehaviour::Of(components[i].get());
        if (!ui || !ui->Alive()) continue;
        const uint32_t parts = ui->parts();
        if (parts & UIBehaviour::kCanvas) found.canvas = static_cast<Canvas*>(ui);
        if (parts & UIBehaviour::kCanvasGroup) found.group = static_cast<CanvasGroup*>(ui);
        if ((parts & UIBehaviour::kGraphic) && !found.graphic) found.graphic = static_cast<Graphic*>(ui);
        if ((parts & UIBehaviour::kClip) && ui->enabled()) {
            found.clips = true;
            if (parts & UIBehaviour::kMask) found.mask = static_cast<const Mask*>(ui);
        }
    }
    return found;
}

// A branch laid out on its own, numbered from zero, renumbered for where it goes in its root; its
// references to the group enclosing it become that group's.
template <typename Branch, typename Outside>
void MoveBranchTo(Branch& sub, size_t nodeAt, uint32_t entryAt, uint32_t groupAt, const Outside& outside) {
    for (auto& n : sub.nodes) {
        n.end += static_cast<uint32_t>(nodeAt);
        n.entryBegin += entryAt;
        n.entryEnd += entryAt;
        n.groupBegin += groupAt;
        n.groupEnd += groupAt;
        n.handedDown.group = outside(n.handedDown.group);
    }
    for (auto& e : sub.entries)
        e.group = outside(e.group);
    for (auto& g : sub.groups)
        g.parent = outside(g.parent);
}

}  // namespace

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

void UISystem::ActiveRoots(std::vector<Canvas*>& roots) const {
    roots.clear();
    for (Canvas* c : canvases_)
        if (c->isActiveAndEnabled() && c->isRootCanvas()) roots.push_back(c);
    // A stable insertion sort: there are a few roots, and the library's stable sort takes a
    // buffer from the heap on every call.
    for (size_t i = 1; i < roots.size(); ++i)
        for (size_t j = i; j > 0 && roots[j]->sortingOrder < roots[j - 1]->sortingOrder; --j)
            std::swap(roots[j], roots[j - 1]);
}

void UISystem::Pass() {
    inPass_ = true;
    ++rebuilds_;
    const int32_t width = Screen::width(), height = Screen::height();
    const bool screenChanged = width != screenWidth_ || height != screenHeight_;
    screenWidth_ = width;
    screenHeight_ = height;
    canvasesChanged_ = false;

    ReclaimEntries();
    // The last pass's roots are moved out and the vectors kept, so a steady frame allocates nothing.
    std::swap(lastRoots_, roots_);
    roots_.clear();
    ActiveRoots(activeRoots_);
    // Whether the draw list may differ from the last in its members or their order.
    bool restructured = activeRoots_ != lastActiveRoots_;
    for (Canvas* canvas : activeRoots_) {
        RectTransform* rt = canvas->rectTransform();
        if (!rt) continue;
        auto kept = std::find_if(lastRoots_.begin(), lastRoots_.end(),
                                 [&](const Root& r) { return r.canvas == canvas; });
        const bool found = kept != lastRoots_.end();
        const bool changed = rt->changed() || rt->changedBelow() || screenChanged || !found ||
                             canvas->renderMode != RenderMode::ScreenSpaceOverlay;
        if (!changed) {
            roots_.push_back(std::move(*kept));
            kept->canvas = nullptr;
            continue;
        }
        LayoutRebuilder::RebuildChanged(*rt);
        rewalked_ = false;
        if (found && !screenChanged && PatchRoot(*canvas, *rt, *kept)) {
            restructured = restructured || rewalked_;
            roots_.push_back(std::move(*kept));
            kept->canvas = nullptr;
            continue;
        }
        restructured = true;
        Root& root = roots_.emplace_back();
        root.canvas = canvas;
        root.entries = std::move(spareEntries_);
        root.groups = std::move(spareGroups_);
        root.entries.clear();
        root.groups.clear();
        std::vector<DrawEntry> lastEntries;
        std::vector<Group> lastGroups;
        if (found) {
            root.nodes = std::move(kept->nodes);
            lastEntries = std::move(kept->entries);
            lastGroups = std::move(kept->groups);
            kept->canvas = nullptr;
        }
        Walk walk{root, lastEntries, lastGroups};
        Context ctx;
        ctx.sortingOrder = canvas->sortingOrder;
        ctx.eventCamera = canvas->eventCamera();
        Visit(*rt, ctx, true, walk);
        root.nodes.resize(walk.at);
        spareEntries_ = std::move(lastEntries);
        spareGroups_ = std::move(lastGroups);
    }
    lastRoots_.clear();
    // Marks under canvases that were not laid out (below a disabled canvas) would keep asking.
    for (Canvas* c : canvases_)
        ClearMarks(c->transform());
    for (Root& root : roots_)
        ClearMarks(root.canvas->transform());
    lastActiveRoots_ = activeRoots_;
    MergeDrawList(restructured);
    inPass_ = false;
}

void UISystem::ClearMarks(Transform& t) {
    if (!t.changed() && !t.changedBelow()) return;
    t.ClearChangeMarks();
    for (Transform* child : t.children())
        ClearMarks(*child);
}

void UISystem::ReclaimEntries() {
    if (!lentTo_) return;
    for (Root& root : roots_)
        if (root.canvas == lentTo_) root.entries.swap(drawList_);
    lentTo_ = nullptr;
}

void UISystem::MergeDrawList(bool renumber) {
    ++drawLists_;
    drawList_.clear();
    inverted_.clear();
    const auto bySorting = [](const DrawEntry& a, const DrawEntry& b) {
        return a.sortingOrder < b.sortingOrder;
    };
    // One root canvas in draw order: its entries are the draw list, lent until the next pass
    // rather than copied. Kept in its order and members, it stays in draw order and its groups
    // and numbers stand.
    if (roots_.size() == 1 && !renumber && lastLent_) {
        drawList_.swap(roots_[0].entries);
        lentTo_ = roots_[0].canvas;
        return;
    }
    if (roots_.size() == 1) {
        Root& only = roots_[0];
        // To be numbered anyway, it is numbered as it is checked for draw order (one walk over
        // it); out of order, it is numbered again once sorted below.
        const bool inOrder = renumber ? NumberInOrder(only.entries)
                                      : std::is_sorted(only.entries.begin(), only.entries.end(), bySorting) &&
                                            NumberInOrder(only.entries);
        if (inOrder) {
            groups_ = only.groups;
            drawList_.swap(only.entries);
            lentTo_ = only.canvas;
            lastLent_ = true;
            return;
        }
    }
    lastLent_ = false;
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
    if (!std::is_sorted(drawList_.begin(), drawList_.end(), bySorting))
        std::stable_sort(drawList_.begin(), drawList_.end(), bySorting);
    if (renumber) NumberGraphics();
}

void UISystem::NumberGraphics() {
    NumberInOrder(drawList_);  // sorted, it is in order
}

bool UISystem::NumberInOrder(const std::vector<DrawEntry>& entries) {
    // Counted once done: numbers left by an out-of-order list are the next numbering's, which
    // numbers every one of them again.
    const int64_t numbering = numbered_ + 1;
    for (size_t i = 0; i < entries.size(); ++i) {
        if (i > 0 && entries[i].sortingOrder < entries[i - 1].sortingOrder) return false;
        if (Graphic* g = entries[i].graphic.Get()) {
            g->depth_ = static_cast<int32_t>(i);
            g->drawnIn_ = numbering;
        }
    }
    numbered_ = numbering;
    return true;
}

void UISystem::TakeColours() {
    // A transition may enable or disable selectables: the list is walked as it was.
    std::vector<Selectable*>& selectables = selectablesWalked_;
    selectables.assign(selectables_.begin(), selectables_.end());
    for (Selectable* s : selectables)
        if (s->isActiveAndEnabled()) s->ApplyTransition();
    std::vector<float>& alphas = groupAlphas_;
    alphas.assign(groups_.size(), 1.0f);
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

bool UISystem::SameHandedDown(const Context& a, const Context& b) {
    // The translation first: what differs most often is where a parent moved to.
    return a.world[3] == b.world[3] && a.sortingOrder == b.sortingOrder && a.eventCamera == b.eventCamera &&
           a.rect == b.rect && a.clip == b.clip && a.world == b.world;
}

// The branch at `index` is unmarked and handed down what it was last time: its entries and groups
// are the last ones, renumbered for where they now fall. The innermost group above it may be
// another one (an ancestor's group was switched), so references to it are renumbered too.
void UISystem::KeepBranch(size_t index, const Context& parent, Walk& walk) {
    Root& out = walk.out;
    const Node& node = out.nodes[index];
    const int32_t outerBefore = node.handedDown.group;
    const auto groupShift = static_cast<int32_t>(out.groups.size()) - static_cast<int32_t>(node.groupBegin);
    const auto entryShift = static_cast<int32_t>(out.entries.size()) - static_cast<int32_t>(node.entryBegin);
    const auto renumber = [&](int32_t g) { return g == outerBefore ? parent.group : g + groupShift; };
    const Ref<Camera> camera(parent.eventCamera);
    for (uint32_t i = node.groupBegin; i < node.groupEnd; ++i) {
        const Group& g = walk.lastGroups[i];
        out.groups.push_back({g.group, renumber(g.parent)});
    }
    for (uint32_t i = node.entryBegin; i < node.entryEnd; ++i) {
        DrawEntry& e = out.entries.emplace_back(walk.lastEntries[i]);
        e.group = renumber(e.group);
        e.eventCamera = camera;
    }
    const uint32_t end = node.end;
    // Where nothing before it came or went, its records already say where its entries and groups are.
    const bool inPlace = entryShift == 0 && groupShift == 0 && outerBefore == parent.group;
    for (size_t i = index; i < end && !inPlace; ++i) {
        Node& n = out.nodes[i];
        n.entryBegin = static_cast<uint32_t>(static_cast<int32_t>(n.entryBegin) + entryShift);
        n.entryEnd = static_cast<uint32_t>(static_cast<int32_t>(n.entryEnd) + entryShift);
        n.groupBegin = static_cast<uint32_t>(static_cast<int32_t>(n.groupBegin) + groupShift);
        n.groupEnd = static_cast<uint32_t>(static_cast<int32_t>(n.groupEnd) + groupShift);
        n.handedDown.group = renumber(n.handedDown.group);
    }
    walk.at = end;
}

bool UISystem::MovedOnly(const Context& a, const Context& b) {
    return a.sortingOrder == b.sortingOrder && a.eventCamera == b.eventCamera && a.rect == b.rect &&
           !a.clip && !b.clip;
}

// The branch at `index` was just kept for a parent that only moved: its objects and their entries
// take their new world poses from their local poses (unchanged since they were laid out).
void UISystem::RePose(size_t index, const glm::mat4& parentWorld, Root& out) {
    Node& node = out.nodes[index];
    CopyPose(node.handedDown.world, parentWorld);
    if (!node.laidOut) return;
    // Unmarked, its object is alive and stands in the local pose it was laid out with.
    const Transform& t = TransformOf(node.key);
    // Its pose is made where its entry keeps it, and handed down from there.
    glm::mat4 own;
    glm::mat4& world = node.ownEntry ? out.entries[node.entryBegin].localToWorld : own;
    PoseUnder(world, parentWorld, t.localPosition(), t.localRotation(), t.localScale());
    if (node.ownEntry) {
        DrawEntry& e = out.entries[node.entryBegin];
        e.screenBounds = CornersAndBounds(world, e.rect, e.corners);
    }
    for (size_t child = index + 1; child < node.end; child = out.nodes[child].end)
        RePose(child, world, out);
}

// The records from `index` on are the last pass's for what is still to be visited, each branch
// whole. An object that came or went between them moves the rest along: its own record is found
// further on (the records of objects that went before it are dropped), or a blank one is put in,
// and the records after it keep their branches and the reuse they allow.
bool UISystem::Resync(std::vector<Node>& nodes, size_t index, uint64_t key) {
    size_t found = index;
    while (found < nodes.size() && nodes[found].key != key)
        found = std::max<size_t>(nodes[found].end, found + 1);
    const auto shift = [&](size_t from, int64_t by) {
        for (size_t i = from; i < nodes.size(); ++i)
            nodes[i].end = static_cast<uint32_t>(static_cast<int64_t>(nodes[i].end) + by);
    };
    if (found < nodes.size()) {
        nodes.erase(nodes.begin() + static_cast<std::ptrdiff_t>(index),
                    nodes.begin() + static_cast<std::ptrdiff_t>(found));
        shift(index, -static_cast<int64_t>(found - index));
        return true;
    }
    nodes.emplace(nodes.begin() + static_cast<std::ptrdiff_t>(std::min(index, nodes.size())));
    shift(index + 1, 1);
    return false;
}

void UISystem::Visit(RectTransform& rt, const Context& parent, bool isRoot, Walk& walk) {
    Root& out = walk.out;
    const size_t index = walk.at++;
    const uint64_t key = KeyOf(rt);
    // The record of the last pass at this place, when it is this object's.
    const bool matched =
        (index < out.nodes.size() && out.nodes[index].key == key) || Resync(out.nodes, index, key);
    const bool unmarked = matched && !isRoot && !rt.changed();
    if (unmarked && !rt.changedBelow() && out.nodes[index].laidOut) {
        const Node& last = out.nodes[index];
        if (SameHandedDown(last.handedDown, parent)) {
            walk.at = index;
            KeepBranch(index, parent, walk);
            return;
        }
        // Under a parent that only moved, and with no clipping in or above it (a clip would
        // follow the pose, and so would what it culls), the branch only takes new poses.
        if (!last.clipsBranch && MovedOnly(last.handedDown, parent)) {
            walk.at = index;
            KeepBranch(index, parent, walk);
            RePose(index, parent.world, out);
            return;
        }
    }
    // An unmarked object under a parent of the same rectangle keeps its own.
    const bool keepsRect =
        unmarked && out.nodes[index].laidOut && out.nodes[index].handedDown.rect == parent.rect;
    const Rect lastRect = out.nodes[index].rect;
    // What the last pass made of its children, for keeping them when only this object moved.
    const bool lastLaidOut = matched && out.nodes[index].laidOut;
    const size_t lastEnd = out.nodes[index].end;
    const int32_t lastChildCount = out.nodes[index].childCount;
    {
        Node& node = out.nodes[index];
        node.key = key;
        node.laidOut = false;
        node.handedDown = parent;
        node.entryBegin = node.entryEnd = static_cast<uint32_t>(out.entries.size());
        node.groupBegin = node.groupEnd = static_cast<uint32_t>(out.groups.size());
        node.end = static_cast<uint32_t>(index + 1);
        node.ownEntry = false;
        node.ownGroup = false;
        node.clips = false;
        node.clipsBranch = false;
    }

    GameObject& go = rt.gameObject();
    if (!go.activeSelf()) {
        ClearMarks(rt);
        return;
    }

    const auto [canvas, group, graphic, mask, clips] = PartsOf(go);

    Context ctx = parent;
    if (canvas && !isRoot) {
        if (!canvas->enabled()) {
            ClearMarks(rt);
            return;
        }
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
        out.world = ctx.world;
    } else {
        ctx.rect = keepsRect ? lastRect : RectLayout::SyncUnder(rt, parent.rect);
        ctx.world = WorldUnder(parent.world, rt.localPosition(), rt.localRotation(), rt.localScale());
    }
    out.nodes[index].laidOut = true;
    out.nodes[index].rect = ctx.rect;
    if (group && group->enabled()) {
        out.groups.push_back({group, ctx.group});
        ctx.group = static_cast<int32_t>(out.groups.size()) - 1;
        out.nodes[index].ownGroup = true;
    }

    if (graphic && graphic->enabled()) {
        DrawEntry& e = out.entries.emplace_back();
        e.screenBounds = CornersAndBounds(ctx.world, ctx.rect, e.corners);
        const bool culled = ctx.clip && !e.screenBounds.Overlaps(*ctx.clip);
        if (culled) {
            out.entries.pop_back();
        } else {
            e.graphic = graphic;
            e.sortingOrder = ctx.sortingOrder;
            e.rect = ctx.rect;
            e.localToWorld = ctx.world;
            e.clip = ctx.clip;
            e.eventCamera = ctx.eventCamera;
            e.overlay = ctx.eventCamera == nullptr;
            e.group = ctx.group;
            e.visible = !(mask && !mask->showMaskGraphic);
            out.nodes[index].ownEntry = true;
        }
    }
    if (clips) {
        Vector3 corners[4];
        const Rect own = CornersAndBounds(ctx.world, ctx.rect, corners);
        ctx.clip = ctx.clip ? ctx.clip->Intersect(own) : own;
    }
    bool clipsBranch = clips;
    // Nothing below it changed and the same children are there: when they are only handed a new
    // pose, their records are kept and moved, without visiting them.
    if (!isRoot && lastLaidOut && !clips && !ctx.clip && !rt.changedBelow() &&
        lastChildCount == rt.childCount() && ChildrenOnlyMove(index, lastEnd, ctx, out)) {
        walk.at = index + 1;
        while (walk.at < lastEnd) {
            const size_t child = walk.at;
            KeepBranch(child, ctx, walk);
            RePose(child, ctx.world, out);
        }
    } else {
        VisitChildren(rt, ctx, walk, clipsBranch);
    }
    // Cleared once its branch is done: laying out the children may have marked it again.
    rt.ClearChangeMarks();
    Node& node = out.nodes[index];
    node.clips = clips;
    node.clipsBranch = clipsBranch;
    node.childCount = rt.childCount();
    node.end = static_cast<uint32_t>(walk.at);
    node.entryEnd = static_cast<uint32_t>(out.entries.size());
    node.groupEnd = static_cast<uint32_t>(out.groups.size());
}

bool UISystem::PatchRoot(Canvas& canvas, RectTransform& rt, Root& root) {
    if (root.nodes.empty() || root.nodes[0].key != KeyOf(rt) || !root.nodes[0].laidOut || rt.changed())
        return false;
    if (root.nodes[0].handedDown.sortingOrder != canvas.sortingOrder ||
        root.nodes[0].handedDown.eventCamera != canvas.eventCamera())
        return false;
    Rect rect;
    if (!RectLayout::DriveRootCanvas(rt, rect)) {
        RectLayout::Sync(rt);
        rect = RectLayout::GetRect(rt);
    }
    // Driving the root may have moved or sized it: then everything below takes the full pass.
    if (rt.changed() || rect != root.nodes[0].rect || rt.localToWorldMatrix() != root.world) return false;
    bool clipsBranch = root.nodes[0].clips;
    if (!PatchChildren(rt, 0, nullptr, root, clipsBranch)) return false;
    root.nodes[0].clipsBranch = clipsBranch;
    rt.ClearChangeMarks();
    return true;
}

// A child's branch laid out again where it stands moves the records after it: the node's own
// record is read afresh after each child.
bool UISystem::PatchChildren(RectTransform& rt, size_t index, const Context* ctx, Root& root,
                             bool& clipsBranch) {
    // Children came or went: each child's records are found (or made) at its place as it is met.
    const bool cameOrWent = root.nodes[index].childCount != rt.childCount();
    size_t child = index + 1;
    for (Transform* t : rt.children()) {
        if (!t->isRect()) {
            ClearMarks(*t);
            continue;
        }
        if (cameOrWent && !Reconcile(static_cast<RectTransform&>(*t), index, child, ctx, root)) return false;
        if (child >= root.nodes[index].end) return false;
        // Nothing of it changed and it is handed what it was: its records stand. (Its key need not
        // be checked: children that changed order are marked and checked at their new places.)
        const bool standing = !ctx && !t->changed() && !t->changedBelow();
        if (!standing && !PatchNode(static_cast<RectTransform&>(*t), child, ctx, root)) return false;
        clipsBranch = clipsBranch || root.nodes[child].clipsBranch;
        child = root.nodes[child].end;
    }
    if (cameOrWent && child < root.nodes[index].end) {  // the records of children that went last
        rewalked_ = true;
        const Node& p = root.nodes[index];
        const Node& first = root.nodes[child];
        branch_.nodes.clear();
        branch_.entries.clear();
        branch_.groups.clear();
        Splice(root, {index, true},
               {child, p.end - child, first.entryBegin, p.entryEnd - first.entryBegin, first.groupBegin,
                p.groupEnd - first.groupBegin},
               branch_);
    }
    if (child != root.nodes[index].end) return false;
    root.nodes[index].childCount = rt.childCount();
    return true;
}

bool UISystem::PatchNode(RectTransform& rt, size_t index, const Context* parent, Root& root) {
    if (root.nodes[index].key != KeyOf(rt)) return false;
    if (PatchInPlace(rt, index, parent, root)) return true;
    // Something in its branch came, went or changed kind: the branch is laid out again where it
    // stands, from what it was handed (its record says what that was while its parent stands).
    const Context handedDown = parent ? *parent : root.nodes[index].handedDown;
    Rewalk(rt, index, handedDown, root);
    return true;
}

bool UISystem::PatchInPlace(RectTransform& rt, size_t index, const Context* parent, Root& root) {
    Node& node = root.nodes[index];
    const bool changed = rt.changed();
    const bool marked = changed || rt.changedBelow();
    if (!parent || SameHandedDown(node.handedDown, *parent)) {
        if (!marked) return true;
        if (!changed) {
            // Only something below it changed: it hands down what it did, as far as it lays out.
            if (!node.laidOut) {
                ClearMarks(rt);
                return true;
            }
            bool clipsBranch = node.clips;
            if (!PatchChildren(rt, index, nullptr, root, clipsBranch)) return false;
            root.nodes[index].clipsBranch = clipsBranch;
            rt.ClearChangeMarks();
            return true;
        }
        if (!rt.changedBelow() && MoveInPlace(rt, index, root)) return true;
        if (parent) return Relay(rt, index, *parent, false, root);
        const Context handedDown = node.handedDown;  // the records may move under Relay
        return Relay(rt, index, handedDown, false, root);
    }
    if (!marked) {
        if (!node.laidOut) {
            node.handedDown = *parent;
            return true;
        }
        if (!node.clipsBranch && MovedOnly(node.handedDown, *parent)) {
            RePose(index, parent->world, root);
            return true;
        }
    }
    return Relay(rt, index, *parent, !changed && node.laidOut && node.handedDown.rect == parent->rect, root);
}

// What Relay makes of a marked object whose parent stands, below which nothing changed, that only
// moved or turned (none of its parts came, went or changed kind, its rectangle is the same or it
// has no children to hand a new one, and nothing in or above it clips): its record and entry take
// the new pose, and its children (unmarked) only the pose they are handed. False, having only
// brought its positions into agreement (as Relay does first): Relay takes it.
bool UISystem::MoveInPlace(RectTransform& rt, size_t index, Root& root) {
    Node& node = root.nodes[index];
    if (!node.laidOut || node.clipsBranch || node.handedDown.clip || node.childCount != rt.childCount())
        return false;
    GameObject& go = rt.gameObject();
    if (!go.activeSelf()) return false;
    const auto [canvas, group, graphic, mask, clips] = PartsOf(go);
    if (canvas || clips) return false;
    const bool ownGroup = group && group->enabled();
    if (ownGroup != node.ownGroup || (ownGroup && !RefersTo(root.groups[node.groupBegin].group, *group)))
        return false;
    const bool ownEntry = graphic && graphic->enabled();
    if (ownEntry != node.ownEntry || (ownEntry && !RefersTo(root.entries[node.entryBegin].graphic, *graphic)))
        return false;
    const Rect rect = RectLayout::SyncUnder(rt, node.handedDown.rect);
    for (size_t child = index + 1; child < node.end; child = root.nodes[child].end) {
        const Node& n = root.nodes[child];
        if (n.clipsBranch || n.handedDown.clip || n.handedDown.rect != rect ||
            n.handedDown.sortingOrder != node.handedDown.sortingOrder ||
            n.handedDown.eventCamera != node.handedDown.eventCamera)
            return false;
    }
    node.rect = rect;
    glm::mat4 own;
    glm::mat4& world = ownEntry ? root.entries[node.entryBegin].localToWorld : own;
    PoseUnder(world, node.handedDown.world, rt.localPosition(), rt.localRotation(), rt.localScale());
    if (ownEntry) {
        DrawEntry& e = root.entries[node.entryBegin];
        e.screenBounds = CornersAndBounds(world, rect, e.corners);
        e.rect = rect;
    }
    for (size_t child = index + 1; child < node.end; child = root.nodes[child].end)
        RePose(child, world, root);
    rt.ClearChangeMarks();
    return true;
}

// The node laid out again in place, as Visit lays it out, while it adds and drops nothing.
bool UISystem::Relay(RectTransform& rt, size_t index, const Context& parent, bool keepsRect, Root& root) {
    Node& node = root.nodes[index];
    GameObject& go = rt.gameObject();
    if (!go.activeSelf()) {
        if (node.laidOut) return false;
        node.handedDown = parent;
        ClearMarks(rt);
        return true;
    }
    if (!node.laidOut) return false;  // it appears
    const auto [canvas, group, graphic, mask, clips] = PartsOf(go);
    // A nested canvas may sort on its own or stop laying out: left to the full pass.
    if (canvas || parent.sortingOrder != node.handedDown.sortingOrder) return false;
    const bool ownGroup = group && group->enabled();
    if (ownGroup != node.ownGroup || (ownGroup && !RefersTo(root.groups[node.groupBegin].group, *group)))
        return false;

    Context ctx = parent;
    ctx.rect = keepsRect ? node.rect : RectLayout::SyncUnder(rt, parent.rect);
    ctx.world = WorldUnder(parent.world, rt.localPosition(), rt.localRotation(), rt.localScale());
    if (ownGroup) ctx.group = static_cast<int32_t>(node.groupBegin);

    bool ownEntry = false;
    Vector3 corners[4];
    Rect bounds;
    if (graphic && graphic->enabled()) {
        bounds = CornersAndBounds(ctx.world, ctx.rect, corners);
        ownEntry = !(ctx.clip && !bounds.Overlaps(*ctx.clip));
    }
    if (ownEntry != node.ownEntry || (ownEntry && !RefersTo(root.entries[node.entryBegin].graphic, *graphic)))
        return false;
    if (ownEntry) {
        DrawEntry& e = root.entries[node.entryBegin];
        std::copy(corners, corners + 4, e.corners);
        e.screenBounds = bounds;
        e.rect = ctx.rect;
        e.localToWorld = ctx.world;
        e.clip = ctx.clip;
        e.eventCamera = ctx.eventCamera;
        e.overlay = ctx.eventCamera == nullptr;
        e.visible = !(mask && !mask->showMaskGraphic);
    }
    if (clips) {
        Vector3 own[4];
        const Rect ownBounds = CornersAndBounds(ctx.world, ctx.rect, own);
        ctx.clip = ctx.clip ? ctx.clip->Intersect(ownBounds) : ownBounds;
    }
    node.rect = ctx.rect;
    bool clipsBranch = clips;
    // Every child record holds what this object handed down last; when it hands down the same
    // again (it only lost or gained a child, or changed in a way its children do not see), its
    // unmarked children stand as they are.
    const bool handsTheSame = index + 1 < node.end && SameHandedDown(root.nodes[index + 1].handedDown, ctx);
    if (!PatchChildren(rt, index, handsTheSame ? nullptr : &ctx, root, clipsBranch)) return false;
    // Its record says what it was handed only once its branch agrees with that.
    Node& done = root.nodes[index];
    done.handedDown = parent;
    done.clips = clips;
    done.clipsBranch = clipsBranch;
    rt.ClearChangeMarks();
    return true;
}

// The branch's records, entries and groups are taken out, numbered from zero, laid out as a pass
// lays out a root canvas (keeping what it can), and put back in their place; the records after
// them move along. Inside the branch, references to the group enclosing it read kOuterGroup.
void UISystem::Rewalk(RectTransform& rt, size_t index, const Context& parent, Root& root) {
    rewalked_ = true;
    const Node& node = root.nodes[index];
    const size_t nodeEnd = node.end;
    const uint32_t entryBegin = node.entryBegin, entryEnd = node.entryEnd;
    const uint32_t groupBegin = node.groupBegin, groupEnd = node.groupEnd;
    const int32_t outerBefore = node.handedDown.group;
    const auto inside = [&](int32_t g) {
        return g == outerBefore ? kOuterGroup : g - static_cast<int32_t>(groupBegin);
    };
    const auto outside = [&](int32_t g) {
        return g == kOuterGroup ? parent.group : g + static_cast<int32_t>(groupBegin);
    };
    const auto at = [](auto& v, size_t i) { return v.begin() + static_cast<std::ptrdiff_t>(i); };

    Root& sub = branch_;
    sub.canvas = root.canvas;
    sub.nodes.assign(at(root.nodes, index), at(root.nodes, nodeEnd));
    for (Node& n : sub.nodes) {
        n.end -= static_cast<uint32_t>(index);
        n.entryBegin -= entryBegin;
        n.entryEnd -= entryBegin;
        n.groupBegin -= groupBegin;
        n.groupEnd -= groupBegin;
        n.handedDown.group = inside(n.handedDown.group);
    }
    branchEntries_.assign(at(root.entries, entryBegin), at(root.entries, entryEnd));
    for (DrawEntry& e : branchEntries_)
        e.group = inside(e.group);
    branchGroups_.assign(at(root.groups, groupBegin), at(root.groups, groupEnd));
    for (Group& g : branchGroups_)
        g.parent = inside(g.parent);
    sub.entries.clear();
    sub.groups.clear();

    Walk walk{sub, branchEntries_, branchGroups_};
    Context ctx = parent;
    ctx.group = kOuterGroup;
    Visit(rt, ctx, false, walk);
    sub.nodes.resize(walk.at);

    MoveBranchTo(sub, index, entryBegin, groupBegin, outside);

    Splice(root, {index, false},
           {index, nodeEnd - index, entryBegin, entryEnd - entryBegin, groupBegin, groupEnd - groupBegin},
           sub);
}

void UISystem::Splice(Root& root, Holder holder, Span span, Root& with) {
    const auto at = [](auto& v, size_t i) { return v.begin() + static_cast<std::ptrdiff_t>(i); };
    const auto nodeShift = static_cast<int32_t>(with.nodes.size()) - static_cast<int32_t>(span.nodes);
    const auto entryShift = static_cast<int32_t>(with.entries.size()) - static_cast<int32_t>(span.entries);
    const auto groupShift = static_cast<int32_t>(with.groups.size()) - static_cast<int32_t>(span.groups);
    const auto shifted = [](uint32_t v, int32_t by) {
        return static_cast<uint32_t>(static_cast<int32_t>(v) + by);
    };
    const auto splice = [&](auto& v, size_t begin, size_t count, auto& by) {
        const size_t common = std::min(count, by.size());
        std::move(by.begin(), by.begin() + static_cast<std::ptrdiff_t>(common), at(v, begin));
        if (common < count)
            v.erase(at(v, begin + common), at(v, begin + count));
        else
            v.insert(at(v, begin + count),
                     std::make_move_iterator(by.begin() + static_cast<std::ptrdiff_t>(common)),
                     std::make_move_iterator(by.end()));
    };
    splice(root.nodes, span.at, span.nodes, with.nodes);
    splice(root.entries, span.entryAt, span.entries, with.entries);
    splice(root.groups, span.groupAt, span.groups, with.groups);

    // Groups after the span moved by the groups it gained or lost.
    const auto groupEnd = static_cast<int32_t>(span.groupAt + span.groups);
    const auto regroup = [&](int32_t g) { return g >= groupEnd ? g + groupShift : g; };
    if (nodeShift != 0 || entryShift != 0 || groupShift != 0) {
        // The branches holding the span: those around the holder, and the holder itself when asked.
        for (size_t i = 0; i <= holder.index && i < root.nodes.size(); ++i) {
            Node& n = root.nodes[i];
            const bool holds = i == holder.index ? holder.itself : n.end > holder.index;
            if (!holds) continue;
            n.end = shifted(n.end, nodeShift);
            n.entryEnd = shifted(n.entryEnd, entryShift);
            n.groupEnd = shifted(n.groupEnd, groupShift);
        }
        // The records after the span move along; their groups only when the span's groups did
        // (a title that comes or goes seldom has one).
        const size_t after = span.at + with.nodes.size();
        if (groupShift == 0) {
            for (size_t i = after; i < root.nodes.size(); ++i) {
                Node& n = root.nodes[i];
                n.end = shifted(n.end, nodeShift);
                n.entryBegin = shifted(n.entryBegin, entryShift);
                n.entryEnd = shifted(n.entryEnd, entryShift);
            }
        } else {
            for (size_t i = after; i < root.nodes.size(); ++i) {
                Node& n = root.nodes[i];
                n.end = shifted(n.end, nodeShift);
                n.entryBegin = shifted(n.entryBegin, entryShift);
                n.entryEnd = shifted(n.entryEnd, entryShift);
                n.groupBegin = shifted(n.groupBegin, groupShift);
                n.groupEnd = shifted(n.groupEnd, groupShift);
                n.handedDown.group = regroup(n.handedDown.group);
            }
        }
    }
    if (groupShift != 0) {
        for (size_t i = span.entryAt + with.entries.size(); i < root.entries.size(); ++i)
            root.entries[i].group = regroup(root.entries[i].group);
        for (size_t i = span.groupAt + with.groups.size(); i < root.groups.size(); ++i)
            root.groups[i].parent = regroup(root.groups[i].parent);
    }
}

// Brings the records at `child` (among the children of the node at `parent`) to the child's own:
// records of objects that went are dropped, and a child that came is laid out into new ones. False:
// what to hand a new child is not known (no context, no sibling record): the parent is laid out
// again.
bool UISystem::Reconcile(RectTransform& rt, size_t parent, size_t child, const Context* ctx, Root& root) {
    const uint64_t key = KeyOf(rt);
    const size_t end = root.nodes[parent].end;
    size_t found = child;
    while (found < end && root.nodes[found].key != key)
        found = root.nodes[found].end;
    Root& sub = branch_;
    sub.nodes.clear();
    sub.entries.clear();
    sub.groups.clear();
    if (found < end) {
        if (found == child) return true;
        rewalked_ = true;
        const Node& first = root.nodes[child];
        const Node& last = root.nodes[found];
        Splice(root, {parent, true},
               {child, found - child, first.entryBegin, last.entryBegin - first.entryBegin, first.groupBegin,
                last.groupBegin - first.groupBegin},
               sub);
        return true;
    }
    // A child that came: laid out as the full pass lays out an object it has no record of.
    const Context* handed = ctx                                   ? ctx
                            : child + 1 < end || parent + 1 < end ? &root.nodes[parent + 1].handedDown
                                                                  : nullptr;
    if (!handed) return false;
    rewalked_ = true;
    const Node& p = root.nodes[parent];
    const uint32_t entryAt = child < end ? root.nodes[child].entryBegin : p.entryEnd;
    const uint32_t groupAt = child < end ? root.nodes[child].groupBegin : p.groupEnd;
    Context c = *handed;
    const int32_t outer = c.group;
    c.group = kOuterGroup;
    branchEntries_.clear();
    branchGroups_.clear();
    Walk walk{sub, branchEntries_, branchGroups_};
    Visit(rt, c, false, walk);
    sub.nodes.resize(walk.at);
    const auto outside = [&](int32_t g) {
        return g == kOuterGroup ? outer : g + static_cast<int32_t>(groupAt);
    };
    MoveBranchTo(sub, child, entryAt, groupAt, outside);
    Splice(root, {parent, true}, {child, 0, entryAt, 0, groupAt, 0}, sub);
    return true;
}

bool UISystem::ChildrenOnlyMove(size_t index, size_t end, const Context& ctx, const Root& out) {
    for (size_t child = index + 1; child < end; child = out.nodes[child].end) {
        const Node& n = out.nodes[child];
        if (n.clipsBranch || !MovedOnly(n.handedDown, ctx)) return false;
    }
    return true;
}

void UISystem::VisitChildren(RectTransform& rt, const Context& ctx, Walk& walk, bool& clipsBranch) {
    Root& out = walk.out;
    for (Transform* child : rt.children()) {
        if (child->isRect()) {
            const size_t at = walk.at;
            Visit(static_cast<RectTransform&>(*child), ctx, false, walk);
            clipsBranch = clipsBranch || out.nodes[at].clipsBranch;
        } else {
            ClearMarks(*child);
        }
    }
}

bool UISystem::HitsPlane(const DrawEntry& entry, Vector2 screenPoint) {
    const Ray ray = RectTransformUtility::ScreenPointToRay(entry.eventCamera.Get(), screenPoint);
    const glm::mat4 worldToLocal = WorldToLocal(entry);
    const glm::vec4 o = worldToLocal * glm::vec4(ray.origin, 1.0f);
    const glm::vec4 d = worldToLocal * glm::vec4(ray.direction, 0.0f);
    if (std::abs(d.z) < 1e-9f) return false;
    const float t = -o.z / d.z;
    if (t < 0) return false;
    return entry.rect.Contains({o.x + d.x * t, o.y + d.y * t});
}

glm::mat4 UISystem::WorldToLocal(const DrawEntry& entry) {
    const std::less<const DrawEntry*> before;
    const DrawEntry* first = drawList_.data();
    const bool listed = !before(&entry, first) && before(&entry, first + drawList_.size());
    if (!listed) return glm::inverse(entry.localToWorld);
    const auto i = static_cast<size_t>(&entry - first);
    if (inverted_.size() != drawList_.size()) {
        inverted_.assign(drawList_.size(), 0);
        inverses_.resize(drawList_.size());
    }
    if (!inverted_[i]) {
        inverses_[i] = glm::inverse(entry.localToWorld);
        inverted_[i] = 1;
    }
    return inverses_[i];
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
    if (lentTo_ == &canvas) lentTo_ = nullptr;  // the draw list keeps what it was lent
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

}  // namespace engine
