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
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) {
        return a.depth != b.depth ? a.depth < b.depth : (!a.group && b.group);
    });
    auto group = [](const Entry& e) { return e.group ? static_cast<LayoutGroup*>(e.controller) : nullptr; };
    auto controller = [](const Entry& e) { return dynamic_cast<ILayoutController*>(e.controller); };

    for (auto it = entries.rbegin(); it != entries.rend(); ++it)
        if (LayoutGroup* g = group(*it)) g->CalculateLayoutInputHorizontal();
    for (const Entry& e : entries)
        if (ILayoutController* c = controller(e)) c->SetLayoutHorizontal();
    for (auto it = entries.rbegin(); it != entries.rend(); ++it)
        if (LayoutGroup* g = group(*it)) g->CalculateLayoutInputVertical();
    for (const Entry& e : entries)
        if (ILayoutController* c = controller(e)) c->SetLayoutVertical();
}

std::vector<Entry> ActiveControllers(const Transform* within) {
    std::vector<Entry> entries;
    for (UIBehaviour* c : UISystem::Get().layoutControllers()) {
        if (!c->isActiveAndEnabled()) continue;
        if (within && &c->transform() != within && !c->transform().IsChildOf(*within)) continue;
        entries.push_back({DepthOf(c->transform()), (c->parts() & UIBehaviour::kLayoutGroup) != 0, c});
    }
    return entries;
}

}  // namespace

void LayoutRebuilder::RebuildAll() {
    std::vector<Entry> entries = ActiveControllers(nullptr);
    Run(entries);
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
    std::vector<Entry> entries = ActiveControllers(&root);
    Run(entries);
}

}  // namespace engine
