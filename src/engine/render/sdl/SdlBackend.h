#pragma once
// The window backend as an engine service: once attached to a window or an offscreen surface it
// installs its fonts' text metrics into the UI kit, maps the window's events onto the game's input
// and application events (platform-events phase, before the input service), and, after the
// frame's updates (render phase), draws the scene, then every canvas, then the rewarded video the
// ads SDK is showing (which takes the mouse while it is up), then in a debug build a frame-time
// read-out in the top-left corner. The game's portrait screen (Screen) is letterboxed
// into the output.

#include <cstdint>
#include <memory>

#include "engine/render/sdl/AdOverlay.h"
#include "engine/render/sdl/FontLibrary.h"
#include "engine/render/sdl/InputMapper.h"
#include "engine/render/sdl/Painter.h"
#include "engine/render/sdl/RenderTarget.h"
#include "engine/render/sdl/SceneDrawer.h"
#include "engine/render/sdl/SpriteGlyphs.h"
#include "engine/render/sdl/TextCache.h"
#include "engine/render/sdl/TextDrawer.h"
#include "engine/render/sdl/UIDrawer.h"
#include "engine/render/sdl/Viewport.h"
#include "engine/scene/Engine.h"

namespace engine::sdl {

class SdlBackend final : public EngineService {
  public:
    SdlBackend();
    ~SdlBackend() override;

    // The running engine's backend, created on first use (detached).
    static SdlBackend& Get();

    ServiceOrder Order() const override { return ServiceOrder::WindowBackend; }
    void OnPlatformEvents() override;
    void OnRender() override;

    // False (logged) when SDL cannot make the target; the backend stays detached.
    bool AttachOffscreen(int32_t width, int32_t height);
    bool AttachWindow(const RenderTarget::WindowSettings& settings);
    void Detach();
    bool attached() const { return target_ != nullptr; }
    RenderTarget* target() const { return target_.get(); }

    // Whether the render phase draws (on when attached).
    void SetDrawing(bool drawing) { drawing_ = drawing; }
    // Draws the current state of the scene and the canvases now, without presenting it.
    void Draw();
    RgbaImage ReadPixels() const;

    InputMapper& input() { return input_; }
    const Viewport& viewport() const { return viewport_; }
    const FontLibrary& fonts() const { return *fonts_; }
    // What sprites are drawn as: the asset folder's table, read at the first attach.
    const SpriteGlyphs& glyphs() const { return *glyphs_; }
    const TextCache* textCache() const { return texts_.get(); }
    const SceneDrawer* sceneDrawer() const { return scene_.get(); }
    SceneDrawer* sceneDrawer() { return scene_.get(); }
    const UIDrawer* uiDrawer() const { return ui_.get(); }

  private:
    bool Attach(std::unique_ptr<RenderTarget> target);
    void UpdateViewport();
    void DrawFrameTime();

    std::shared_ptr<FontLibrary> fonts_;
    std::shared_ptr<const SpriteGlyphs> glyphs_;
    bool glyphsRead_ = false;  // once: its bad lines are reported once
    std::unique_ptr<RenderTarget> target_;
    std::unique_ptr<Painter> painter_;
    std::unique_ptr<TextCache> texts_;
    std::unique_ptr<TextDrawer> textDrawer_;
    std::unique_ptr<SceneDrawer> scene_;
    std::unique_ptr<UIDrawer> ui_;
    InputMapper input_;
    AdOverlay adOverlay_;
    Viewport viewport_;
    bool drawing_ = true;
    uint64_t lastRender_ = 0;
    double frameMs_ = 0;
    double drawMs_ = 0;
    int64_t readoutFrame_ = 0;
    char readout_[48] = {};
};

}  // namespace engine::sdl
