#include "engine/render/sdl/SdlBackend.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/camera/Screen.h"
#include "engine/render/sdl/SceneStyle.h"
#include "engine/render/sdl/SdlTextMetrics.h"
#include "engine/ui/UISystem.h"

namespace engine::sdl {

namespace {

double MillisecondsSince(uint64_t counter) {
    return static_cast<double>(SDL_GetPerformanceCounter() - counter) * 1000.0 /
           static_cast<double>(SDL_GetPerformanceFrequency());
}

}  // namespace

SdlBackend::SdlBackend()
    : fonts_(std::make_shared<FontLibrary>()), glyphs_(std::make_shared<const SpriteGlyphs>()) {}

SdlBackend::~SdlBackend() {
    Detach();
}

SdlBackend& SdlBackend::Get() {
    return Engine::Current().Service<SdlBackend>();
}

bool SdlBackend::AttachOffscreen(int32_t width, int32_t height) {
    return Attach(RenderTarget::Offscreen(width, height));
}

bool SdlBackend::AttachWindow(const RenderTarget::WindowSettings& settings) {
    return Attach(RenderTarget::Window(settings));
}

bool SdlBackend::Attach(std::unique_ptr<RenderTarget> target) {
    Detach();
    if (!target) return false;
    target_ = std::move(target);
    if (!glyphsRead_) {
        glyphsRead_ = true;
        const Assets* assets = Engine::Current().FindService<Assets>();
        const std::string root = assets ? assets->root() : Assets::DefaultRoot();
        glyphs_ = std::make_shared<const SpriteGlyphs>(
            SpriteGlyphs::Load(root + "/" + std::string(SpriteGlyphs::kAssetPath)));
    }
    painter_ = std::make_unique<Painter>(target_->renderer());
    texts_ = std::make_unique<TextCache>(target_->renderer(), *fonts_);
    textDrawer_ = std::make_unique<TextDrawer>(*painter_, *texts_, *fonts_);
    scene_ = std::make_unique<SceneDrawer>(*painter_, *textDrawer_, *texts_, *fonts_, *glyphs_);
    ui_ = std::make_unique<UIDrawer>(*painter_, *textDrawer_, *texts_, *glyphs_);
    drawing_ = true;
    Screen::SetResolution(Screen::kDefaultWidth, Screen::kDefaultHeight);
    if (fonts_->available()) UISystem::Get().SetTextMetrics(std::make_shared<SdlTextMetrics>(fonts_));
    UpdateViewport();
    return true;
}

void SdlBackend::Detach() {
    ui_.reset();
    scene_.reset();
    textDrawer_.reset();
    texts_.reset();
    painter_.reset();
    target_.reset();
}

void SdlBackend::UpdateViewport() {
    if (!target_) return;
    int32_t w = 1, h = 1;
    target_->OutputSize(w, h);
    viewport_ = Viewport::Fit(w, h, Screen::width(), Screen::height());
    input_.SetViewport(viewport_, target_->PixelRatio());
}

void SdlBackend::OnPlatformEvents() {
    if (!target_) return;
    if (target_->window()) {
        UpdateViewport();
        SDL_Event e;
        while (SDL_PollEvent(&e))
            if (!adOverlay_.Handle(e, viewport_, target_->PixelRatio(), input_.pressed())) input_.Handle(e);
    }
    input_.EndOfEvents();
}

void SdlBackend::OnRender() {
    if (!target_ || !drawing_) return;
    if (lastRender_) frameMs_ += (MillisecondsSince(lastRender_) - frameMs_) * 0.1;
    lastRender_ = SDL_GetPerformanceCounter();
    Draw();
    target_->Present();
}

void SdlBackend::Draw() {
    if (!target_) return;
    const uint64_t start = SDL_GetPerformanceCounter();
    UpdateViewport();
    painter_->SetClip(std::nullopt);
    painter_->Clear(SceneStyle::kLetterbox);
    painter_->FillRect(viewport_.left, viewport_.top, viewport_.width(), viewport_.height(),
                       SceneStyle::kBackground);
    const SDL_Rect screen{
        static_cast<int>(std::lround(viewport_.left)), static_cast<int>(std::lround(viewport_.top)),
        static_cast<int>(std::lround(viewport_.width())), static_cast<int>(std::lround(viewport_.height()))};
    painter_->SetClip(screen);
    Engine& engine = Engine::Current();
    scene_->Draw(engine.scenes(), viewport_);
    if (UISystem* ui = engine.FindService<UISystem>()) ui_->Draw(ui->drawList(), viewport_);
    if (const auto video = AdOverlay::Current()) adOverlay_.Draw(*painter_, *textDrawer_, viewport_, *video);
    painter_->SetClip(std::nullopt);
#ifndef NDEBUG
    DrawFrameTime();
#endif
    texts_->EndFrame();
    drawMs_ += (MillisecondsSince(start) - drawMs_) * 0.1;
}

void SdlBackend::DrawFrameTime() {
    // Refreshed twice a second, so that the read-out is readable and rasterised rarely.
    const int64_t frame = Engine::Current().time().frameCount;
    if (readout_[0] == 0 || frame - readoutFrame_ >= 30) {
        std::snprintf(readout_, sizeof readout_, "%.1f ms (draw %.1f ms)", frameMs_, drawMs_);
        readoutFrame_ = frame;
    }
    const float size = std::max(10.0f, 28 * viewport_.scale);
    const Vector2 at(viewport_.left + 4, viewport_.top + 4);
    painter_->FillRect(at.x, at.y, size * 9, size * 1.3f, Color{0, 0, 0, 0.6f});
    textDrawer_->Label(readout_, at + Vector2(size * 4.5f, size * 0.65f), size * 0.8f,
                       SceneStyle::kDebugText);
}

RgbaImage SdlBackend::ReadPixels() const {
    return target_ ? target_->ReadPixels() : RgbaImage{};
}

}  // namespace engine::sdl
