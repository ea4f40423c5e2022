// The rewarded video the ads SDK shows is drawn over the whole screen, above the pages, while it
// plays; the game is seen again once it closes.

#include <gtest/gtest.h>

#include "engine/platform/Platform.h"
#include "engine/render/sdl/AdOverlay.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "render_sdl/RenderFixture.h"

namespace {

using engine::Color;
using engine::Vector2;
using engine::sdl::AdOverlay;

// Checks by pixel colour that a playing rewarded video hides the game's pages and that they come
// back when it ends. The fixture fills the screen with one plain colour, so a sampled point tells
// whether page or overlay was drawn there. A scripted ads backend supplies the video, which has to
// be initialised, requested and shown in that order, with a frame stepped after each.
constexpr Color kPage{0.20f, 0.70f, 0.40f, 1};
constexpr const char* kUnit = "rewarded-unit";

class AdOverlayTest : public render_test::RenderTest {
  protected:
    AdOverlayTest() {
        // A page over the whole screen, on a canvas sorted high.
        auto& canvasObject = engine::GameObject::Create("Canvas", nullptr, true);
        // A high sorting order makes the check strict: the overlay has to win over a canvas that
        // is itself near the top.
        canvasObject.AddComponent<engine::Canvas>().sortingOrder = 5000;
        auto& pageObject = engine::GameObject::Create("Page", &canvasObject.transform(), true);
        pageObject.rectTransform()->sizeDelta = {1080, 1920};
        pageObject.AddComponent<engine::Image>().color = kPage;
    }
    static engine::AdsBackend& Ads() { return engine::Platform::Get().ads(); }
    // Seconds of play, drawn only at the end.
    void Play(double seconds) {
        // Skips drawing while time passes, to save work. It must be switched on again before the
        // next Frame(), which reads the drawn picture.
        backend().SetDrawing(false);
        StepSeconds(seconds);
        backend().SetDrawing(true);
    }
};

TEST_F(AdOverlayTest, AShownVideoCoversThePagesWithItsPictureProgressAndCloseButtonUntilItCloses) {
    ASSERT_TRUE(attached());
    engine::RewardedScript script;
    // Four seconds fit the two waits below: 2 of 4 leaves the bar half full, and 2 + 3 = 5 runs
    // past the end.
    script.videoSeconds = 4;
    Ads().SetRewardedScript(script);
    Ads().Initialize({kUnit, false, {}});
    StepFrames(1);
    Ads().RequestRewardedVideo(kUnit);
    StepFrames(1);
    // The same point is sampled before, during and after the video. It lies clear of the picture,
    // progress bar and close button, so it shows plain ground.
    const Vector2 blank = ScreenToPicture({540, 200});
    EXPECT_TRUE(HasColor(Frame(), blank, kPage)) << "the page, before the video";

    Ads().ShowRewardedVideo(kUnit);
    StepFrames(1);
    ASSERT_TRUE(Ads().Showing());
    Play(2);
    const engine::sdl::RgbaImage image = Frame();
    const Vector2 close = AdOverlay::CloseButtonCenter(backend().viewport());
    struct Case {
        const char* what;
        Vector2 screen;
        Color expected;
    };
    // The bar is sampled near both ends, at x = 97.2 and x = 972, well away from the middle, so
    // the extra frame played does not matter. The button is sampled at 0.7 of its radius below or
    // above the centre, which misses the cross drawn through the centre.
    const Case cases[] = {
        {"the overlay's ground, over the page", {540, 200}, AdOverlay::kBackground},
        {"the picture", {130, 864}, AdOverlay::kPicture},
        {"half the progress bar played", {0.09f * 1080, 627}, AdOverlay::kProgress},
        {"the half still to play", {0.9f * 1080, 627}, AdOverlay::kPicture},
        {"the close button", close + Vector2(0, AdOverlay::kCloseRadius * 0.7f), AdOverlay::kCloseButton},
        {"its cross", close, AdOverlay::kCloseCross},
    };
    // All points are read from one captured frame, so they describe the same moment of the video.
    for (const Case& c : cases)
        EXPECT_TRUE(HasColor(image, ScreenToPicture(c.screen), c.expected)) << c.what;

    Play(3);
    EXPECT_FALSE(Ads().Showing()) << "rewarded and closed";
    EXPECT_TRUE(HasColor(Frame(), blank, kPage)) << "the page again";
}

}  // namespace
