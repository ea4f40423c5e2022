/*
 * Collects the active layout controllers into a flat list and runs the input and size steps over
 * it. Run does the work for the three public calls: two hand it the full or subtree list, the
 * third narrows the list to controllers touched by a change. No list is kept between calls, so
 * each rebuild measures depths anew.
 */
#include "engine/ui/LayoutRebuilder.h"

#include <algorithm>
#include <vector>

#include "engine/ui/LayoutGroup.h"
#include "engine/ui/LayoutInterfaces.h"
#include "engine/ui/UISystem.h"

namespace engine {

namespace {

struct Entry {
    int depth;
    bool group;  // fitters of an object set its size before its group places the children
    UIBehaviour* controller;
};

int DepthOf(const Transform& t) {
    int depth = 0;
    for (const Transform* p = t.parent(); p; p = p->parent())
        ++depth;
    return depth;
}

void Run(std::vector<Entry>& entries) {
    if (entries.empty()) return;
    // One order serves both directions: read forwards it puts parents before children, read
    // backwards children before parents. With depths 1 and 2, inputs run 2, 1 and sizes 1, 2.
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return a.depth != b.depth ? a.depth < b.depth : (!a.group && b.group);
    });
    // The cast relies on ActiveControllers setting `group` from the kLayoutGroup part. Fitters
    // give null here, so the input loops skip them.
    auto group = [](const Entry& e) { return e.group ? static_cast<LayoutGroup*>(e.controller) : nullptr; };
    auto controller = [](const Entry& e) { return e.controller->AsLayoutController(); };

    for (auto it = entries.rbegin(); it != entries.rend(); ++it)
        if (LayoutGroup* g = group(*it)) g->CalculateLayoutInputHorizontal();
    for (const Entry& e : entries)
        if (ILayoutController* c = controller(e)) c->SetLayoutHorizontal();
    for (auto it = entries.rbegin(); it != entries.rend(); ++it)
        if (LayoutGroup* g = group(*it)) g->CalculateLayoutInputVertical();
    for (const Entry& e : entries)
        if (ILayoutController* c = controller(e)) c->SetLayoutVertical();
}

// A null `within` sets no subtree limit.
std::vector<Entry> ActiveControllers(const Transform* within) {
    std::vector<Entry> entries;
    for (UIBehaviour* c : UISystem::Get().layoutControllers()) {
        if (!c->isActiveAndEnabled()) continue;
        if (within && &c->transform() != within && !c->transform().IsChildOf(*within)) continue;
        entries.push_back({DepthOf(c->transform()), (c->parts() & UIBehaviour::kLayoutGroup) != 0, c});
    }
    return entries;
}

// Something at, below or above it (up to `root`) changed.
bool MarkedAround(const Transform& t, const Transform& root) {
    if (t.changed() || t.changedBelow()) return true;
    for (const Transform* p = t.parent(); p; p = p->parent()) {
        // Only the ancestor's own mark counts; testing changedBelow here would also pick up
        // changes in unrelated sibling branches.
        if (p->changed()) return true;
        if (p == &root) break;
    }
    return false;
}

}  // namespace

void LayoutRebuilder::RebuildChanged(const Transform& root) {
    std::vector<Entry> entries = ActiveControllers(&root);
    if (entries.empty()) return;
    // Ancestors must come first, because the `below` test sees only entries already chosen.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.depth < b.depth; });
    std::vector<Entry> chosen;
    for (const Entry& e : entries) {
        const Transform& t = e.controller->transform();
        const bool below = std::any_of(chosen.begin(), chosen.end(), [&](const Entry& c) {
            return t.IsChildOf(c.controller->transform());
        });
        if (below || MarkedAround(t, root)) chosen.push_back(e);
    }
    Run(chosen);
}

void LayoutRebuilder::RebuildAll() {
    std::vector<Entry> entries = ActiveControllers(nullptr);
    Run(entries);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
    std::vector<Entry> entries = ActiveControllers(&root);
    Run(entries);
}

}  // namespace engine
