#pragma once
// An engine with the window backend drawing into a 540 x 960 offscreen surface (half the game's
// screen, so two screen pixels make one picture pixel), and helpers to find and read pixels.

#include <fmt/format.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/camera/Camera.h"
#include "engine/render/sdl/SdlBackend.h"
#include "engine/scene/GameObject.h"
#include "support/EngineFixture.h"

namespace render_test {

class RenderTest : public testing_support::EngineTest {
  protected:
    static constexpr int kWidth = 540;
    static constexpr int kHeight = 960;

    RenderTest() {
        engine().Service<engine::Assets>();
        attached_ = backend().AttachOffscreen(kWidth, kHeight);
    }

    engine::sdl::SdlBackend& backend() { return engine().Service<engine::sdl::SdlBackend>(); }
    bool attached() const { return attached_; }

    engine::GameObject& Load(const std::string& path) {
        auto& assets = engine().Service<engine::Assets>();
        auto t = assets.Load(path);
        if (!t) throw std::runtime_error("missing fixture " + path);
        EXPECT_EQ(t->errors(), 0) << path;
        return assets.Instantiate(*t);
    }

    // One frame, drawn, and its picture.
    engine::sdl::RgbaImage Frame() {
        StepFrames(1);
        return backend().ReadPixels();
    }

    // A screen point (pixels from the bottom-left) in the picture.
    engine::Vector2 ScreenToPicture(engine::Vector2 screen) { return backend().viewport().ToWindow(screen); }
    engine::Vector2 WorldToPicture(engine::Vector3 world) {
        const engine::Vector3 s = engine::Camera::main()->WorldToScreenPoint(world);
        return ScreenToPicture({s.x, s.y});
    }

    static engine::Color PixelAt(const engine::sdl::RgbaImage& image, engine::Vector2 p) {
        const uint8_t* px = image.At(static_cast<int>(p.x), static_cast<int>(p.y));
        return {px[0] / 255.0f, px[1] / 255.0f, px[2] / 255.0f, px[3] / 255.0f};
    }
    static bool Near(engine::Color a, engine::Color b, float tolerance = 3.0f / 255.0f) {
        return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance &&
               std::abs(a.b - b.b) <= tolerance;
    }
    static std::string Describe(engine::Color c) {
        // fmt, not string concatenation: GCC 12 warns falsely (-Wrestrict) on the inlined `"(" + ...`.
        return fmt::format("({}, {}, {})", std::lround(c.r * 255), std::lround(c.g * 255),
                           std::lround(c.b * 255));
    }
    // Opaque colour drawn over another with alpha.
    static engine::Color Over(engine::Color under, engine::Color over, float alpha) {
        return {under.r + (over.r - under.r) * alpha, under.g + (over.g - under.g) * alpha,
                under.b + (over.b - under.b) * alpha, 1};
    }

    // Whether the picture has the colour at the point (within a few steps of 255).
    static ::testing::AssertionResult HasColor(const engine::sdl::RgbaImage& image, engine::Vector2 p,
                                               engine::Color expected) {
        const engine::Color actual = PixelAt(image, p);
        if (Near(actual, expected)) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "at (" << p.x << ", " << p.y << ") expected "
                                             << Describe(expected) << " but found " << Describe(actual);
    }

  private:
    bool attached_ = false;
};

}  // namespace render_test
