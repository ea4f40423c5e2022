/*
 * Answers how a canvas sits in its tree: which canvas is its root, and what scale, sorting order
 * and cameras it uses. The walks up the parents go through CanvasAbove and Canvas::On and keep no
 * result, so they follow a change of parent at once. Enabling registers the canvas with the
 * UISystem and disabling or destroying takes it out, with registered_ keeping the two in step.
 */
#include "engine/ui/Canvas.h"

#include "engine/camera/Screen.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UISystem.h"

namespace engine {

const EnumTable<RenderMode>& EnumNames(RenderMode) {
    static const EnumTable<RenderMode> table("RenderMode",
                                             {{RenderMode::ScreenSpaceOverlay, "ScreenSpaceOverlay"},
                                              {RenderMode::ScreenSpaceCamera, "ScreenSpaceCamera"},
                                              {RenderMode::WorldSpace, "WorldSpace"}});
    return table;
}

namespace {

// The nearest canvas above the object (not on it), enabled or not.
Canvas* CanvasAbove(const Component& c) {
    // Starting at the parent matters: a canvas that found itself would keep rootCanvas looping
    // forever.
    for (const Transform* t = c.transform().parent(); t; t = t->parent())
        if (Canvas* found = Canvas::On(t->gameObject())) return found;
    return nullptr;
}

}  // namespace

bool Canvas::isRootCanvas() const {
    return CanvasAbove(*this) == nullptr;
}

Canvas& Canvas::rootCanvas() {
    Canvas* root = this;
    while (Canvas* above = CanvasAbove(*root))
        root = above;
    return *root;
}

const Canvas& Canvas::rootCanvas() const {
    return const_cast<Canvas*>(this)->rootCanvas();
}

// The kCanvas part, which Canvas passes to its base, is what makes the static_cast valid.
Canvas* Canvas::On(const GameObject& go) {
    const auto& components = go.components();
    for (size_t i = 1; i < components.size(); ++i)  // [0] is the transform
        if (auto* ui = UIBehaviour::Of(components[i].get()); ui && (ui->parts() & kCanvas) && ui->Alive())
            return static_cast<Canvas*>(ui);
    return nullptr;
}

float Canvas::scaleFactor() const {
    return rootCanvas().rootScaleFactor();
}

// Reads this canvas's own mode and scaler without walking up, so on a nested canvas it would miss
// the root's.
float Canvas::rootScaleFactor() const {
    const Canvas& root = *this;
    if (root.renderMode == RenderMode::WorldSpace) return 1;
    // Found by its part rather than by a cast: the root's scale is asked several times a frame.
    const CanvasScaler* scaler = nullptr;
    for (const auto& c : root.gameObject().components()) {
        const UIBehaviour* ui = UIBehaviour::Of(c.get());
        if (ui && ui->Alive() && (ui->parts() & kCanvasScaler)) {
            scaler = static_cast<const CanvasScaler*>(ui);
            break;
        }
    }
    if (!scaler || !scaler->enabled()) return 1;
    const float s =
        scaler->ScaleFactorFor({static_cast<float>(Screen::width()), static_cast<float>(Screen::height())});
    // A zero or negative factor becomes 1, so callers can divide by the result.
    return s > 0 ? s : 1;
}

// Climbs to the nearest canvas that overrides, or to the root. Under a root of order 5, a canvas
// overriding with 20 gives 20 to a plain canvas inside it.
int32_t Canvas::renderSortingOrder() const {
    if (overrideSorting) return sortingOrder;
    Canvas* above = CanvasAbove(*this);
    return above ? above->renderSortingOrder() : sortingOrder;
}

Camera* Canvas::eventCamera() const {
    const Canvas& root = rootCanvas();
    switch (root.renderMode) {
        case RenderMode::ScreenSpaceOverlay:
            return nullptr;
        case RenderMode::ScreenSpaceCamera:
            return root.worldCamera.Get();
        case RenderMode::WorldSpace:
            return root.worldCamera ? root.worldCamera.Get() : Camera::main();
    }
    return nullptr;
}

// A nested canvas gets null whatever its own mode.
Camera* Canvas::placingCamera() const {
    if (renderMode != RenderMode::ScreenSpaceCamera || !isRootCanvas()) return nullptr;
    return worldCamera.Get();
}

void Canvas::OnEnable() {
    if (registered_) return;
    EventSystem::Get();  // a canvas takes pointer events
    UISystem::Get().AddCanvas(*this);
    registered_ = true;
}

void Canvas::OnDisable() {
    if (!registered_) return;
    // Cleared before leaving the list, so the second call that OnDestroy makes does nothing.
    registered_ = false;
    if (Engine::HasCurrent())
        if (UISystem* ui = Engine::Current().FindService<UISystem>()) ui->RemoveCanvas(*this);
}

void Canvas::OnDestroy() {
    OnDisable();
}

}  // namespace engine
