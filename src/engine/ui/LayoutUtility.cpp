/*
 * Works out an object's layout sizes by letting its components vote. GetSizes walks the components
 * once and gives minimum, preferred and flexible a separate Vote each, so different elements may
 * decide different sizes. IgnoresLayout is a separate scan that takes no votes.
 */
#include "engine/ui/LayoutUtility.h"

#include <algorithm>
#include <climits>

#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutElement.h"
#include "engine/ui/LayoutInterfaces.h"

namespace engine {

namespace {

// One property's vote: the highest priority with a say wins, ties take the largest value.
struct Vote {
    float value;
    int32_t priority = INT32_MIN;
    // Offers of 50 at priority 0, 30 at priority 1 and 40 at priority 1 leave 40. A negative value
    // returns before the priority is raised, so it cannot shut out lower priorities.
    void Offer(float v, int32_t p) {
        if (v < 0 || p < priority) return;
        if (p > priority || v > value) value = v;
        priority = p;
    }
};

}  // namespace

LayoutUtility::Sizes LayoutUtility::GetSizes(const RectTransform& rect, int axis) {
    Vote min{0}, preferred{0}, flexible{0};
    const GameObject& go = rect.gameObject();
    if (go.activeInHierarchy()) {
        const auto& components = go.components();
        for (size_t i = 1; i < components.size(); ++i) {  // [0] is the transform
            const UIBehaviour* c = UIBehaviour::Of(components[i].get());
            const ILayoutElement* e = c ? c->AsLayoutElement() : nullptr;
            if (!e || !c->Alive() || !c->enabled()) continue;
            const int32_t p = e->layoutPriority();
            min.Offer(axis == 0 ? e->minWidth() : e->minHeight(), p);
            preferred.Offer(axis == 0 ? e->preferredWidth() : e->preferredHeight(), p);
            flexible.Offer(axis == 0 ? e->flexibleWidth() : e->flexibleHeight(), p);
        }
    }
    // An inactive object skips the votes and gets three zeros. A minimum of 80 with a preferred
    // size of 50 gives 80 for both.
    return {min.value, std::max(min.value, preferred.value), flexible.value};
}

// Runs the full vote for all three sizes; call GetSizes once when more than one is needed.
float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) {
    return GetSizes(rect, axis).min;
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
    return GetSizes(rect, axis).preferred;
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
    return GetSizes(rect, axis).flexible;
}

bool LayoutUtility::IgnoresLayout(const RectTransform& rect) {
    const auto& components = rect.gameObject().components();
    for (size_t i = 1; i < components.size(); ++i)
        if (const UIBehaviour* ui = UIBehaviour::Of(components[i].get());
            ui && (ui->parts() & UIBehaviour::kLayoutElement)) {
            // The kLayoutElement part tested above is what makes this cast valid.
            const auto* e = static_cast<const LayoutElement*>(ui);
            if (e->Alive() && e->enabled() && e->ignoreLayout) return true;
        }
    return false;
}

}  // namespace engine
