#pragma once
// A canvas: the root of a tree of UI objects that draws as one layer, or, nested, a part of such a
// tree that sorts on its own (overrideSorting).
//
// UI geometry: a screen-space root canvas is sized to the screen divided by its scale factor and
// placed so that world units are screen pixels (origin bottom-left) for an overlay canvas; a
// camera canvas with a camera stands planeDistance in front of it, filling its view (without a
// camera it behaves as an overlay). World-space canvases keep their own transform and size.
// A disabled canvas hides its objects: they are not drawn and not hit. The first canvas enabled
// starts the event system.

#include <cstdint>

#include "engine/base/EnumNames.h"
#include "engine/base/Ref.h"
#include "engine/camera/Camera.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/LayoutInput.h"
#include "engine/ui/UIBehaviour.h"

namespace engine {

enum class RenderMode { ScreenSpaceOverlay, ScreenSpaceCamera, WorldSpace };
const EnumTable<RenderMode>& EnumNames(RenderMode);

class Canvas final : public UIBehaviour {
  public:
    Canvas() : UIBehaviour(kCanvas) {}

    LayoutInput<RenderMode> renderMode{*this, RenderMode::ScreenSpaceOverlay};
    // Writing either orders the draw list again.
    LayoutInput<int32_t> sortingOrder{*this, 0};
    // A nested canvas draws with its own sortingOrder instead of its parent canvas's.
    LayoutInput<bool> overrideSorting{*this, false};
    Ref<Camera> worldCamera;
    float planeDistance = 100;

    // No canvas on any object above it.
    bool isRootCanvas() const;
    Canvas& rootCanvas();
    const Canvas& rootCanvas() const;
    // Screen pixels per canvas unit: the root's canvas scaler, or 1 without one.
    float scaleFactor() const;
    // The same, for a canvas known to be a root.
    float rootScaleFactor() const;
    // The canvas on this object, if any (without looking at its transform).
    static Canvas* On(const GameObject& go);
    // The order it draws with: its own as a root or when overriding, else the enclosing canvas's.
    int32_t renderSortingOrder() const;
    // The camera its events are seen with: none for overlay canvases (and camera canvases
    // without a camera); a world-space canvas without a camera uses the main camera.
    Camera* eventCamera() const;
    // The camera that places a camera canvas, when it has one and is a screen-space camera root.
    Camera* placingCamera() const;

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    bool registered_ = false;
};

}  // namespace engine
