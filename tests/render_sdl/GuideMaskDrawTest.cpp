// The tutorial's mask drawn in the window: the screen darkened but for a clear hole over the target,
// a rectangle or a circle. The pictures go to HOSPITAL_PAGE_SHOTS_DIR (else beside the page shots).

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/base/Math.h"
#include "engine/render/sdl/PngWriter.h"
#include "engine/ui/Image.h"
#include "render_sdl/PageShotDir.h"
#include "render_sdl/RenderFixture.h"
#include "support/GuideTestAccess.h"
#include "tutorial/GuidanceEventPenetrate.h"
#include "tutorial/GuideMask.h"
#include "tutorial/GuideMgr.h"
#include "ui/UIManager.h"
#include "ui/UIRoot.h"

namespace {

using engine::Color;
using engine::Vector2;

// A plain yellow page under the mask (black at 70 %), the target a 300 x 200 widget at canvas
// (200, -300), i.e. screen (740, 660).
class GuideMaskDrawTest : public render_test::RenderTest {
  protected:
    // Opaque, and shared by page and target, so a clear pixel reads the same on the target and
    // beside it. The circle needs this, since it reaches past the target's sides.
    static constexpr Color kPage{0.9f, 0.8f, 0.2f, 1};
    static constexpr Color kMask{0, 0, 0, 0.7f};

    // Page, target and mask become siblings in this order, the mask last because it has to darken
    // the other two.
    GuideMaskDrawTest() {
        UIManager::GetInstance();
        engine::Transform* band = UIManager::GetInstance().GetUiRoot()->transform().Find("Guide");
        auto& page = Stretched("page", band);
        page.AddComponent<engine::Image>().color = kPage;
        target = &engine::GameObject::Create("btn_target", band, true);
        target->AddComponent<engine::Image>().color = kPage;
        // The offset counts from the middle of the 1080 x 1920 screen: 540 + 200 = 740 and 960 -
        // 300 = 660. With the size below, the target covers x 590 to 890 and y 560 to 760.
        target->rectTransform()->anchoredPosition = Vector2(200, -300);
        target->rectTransform()->sizeDelta = Vector2(300, 200);
        auto& maskObj = Stretched("img_black_mask", band);
        maskObj.AddComponent<engine::Image>().color = kMask;
        maskObj.AddComponent<GuidanceEventPenetrate>();
        mask = &maskObj.AddComponent<GuideMask>();
        GuideMgrTestAccess::Run(GuideType::WelcomeNew, 0,
                                GuideStepData{.uiName = "", .objType = GuideObjType::UIWidget});
        StepFrames(1);
    }

    // Anchors on the parent's opposite corners with no extra size make the object exactly as large
    // as its parent.
    static engine::GameObject& Stretched(const char* name, engine::Transform* parent) {
        auto& go = engine::GameObject::Create(name, parent, true);
        go.rectTransform()->anchorMin = Vector2(0, 0);
        go.rectTransform()->anchorMax = Vector2(1, 1);
        go.rectTransform()->sizeDelta = Vector2(0, 0);
        return go;
    }

    // Returns the same frame that it writes, so the file shows what the checks looked at. EXPECT
    // is used because a fatal assertion cannot stand in a function that returns a value; after a
    // failed write the colours are still checked.
    engine::sdl::RgbaImage Shot(const std::string& name) {
        engine::sdl::RgbaImage image = Frame();
        const std::filesystem::path dir = render_test::PageShotDir();
        std::filesystem::create_directories(dir);
        EXPECT_TRUE(engine::sdl::PngWriter::Write((dir / (name + ".png")).string(), image));
        return image;
    }

    Vector2 At(Vector2 screen) { return ScreenToPicture(screen); }

    engine::GameObject* target = nullptr;
    GuideMask* mask = nullptr;
};

TEST_F(GuideMaskDrawTest, DarkensAllButTheHole) {
    if (!attached()) GTEST_SKIP() << "no offscreen renderer";
    // Black at 0.7 leaves 30 % of the page's colour, about (0.27, 0.24, 0.06).
    const Color dark = Over(kPage, Color{0, 0, 0, 1}, kMask.a);
    const Vector2 centre{740, 660};

    mask->UpdateTarget(&target->transform(), GuideMaskType::Rect, false);
    engine::sdl::RgbaImage rect = Shot("GuideMask_Rect");
    EXPECT_TRUE(HasColor(rect, At(centre), kPage)) << "the hole is clear";
    // The target reaches 150 to each side and 100 up and down, so this point lies 10 pixels inside
    // the corner's edges and the next two lie 10 pixels outside.
    EXPECT_TRUE(HasColor(rect, At(centre + Vector2(140, 90)), kPage)) << "to its corner";
    EXPECT_TRUE(HasColor(rect, At(centre + Vector2(160, 0)), dark)) << "beside it";
    EXPECT_TRUE(HasColor(rect, At(centre + Vector2(0, -110)), dark)) << "below it";
    EXPECT_TRUE(HasColor(rect, At({20, 1900}), dark)) << "the far corner";

    mask->UpdateTarget(&target->transform(), GuideMaskType::Circle, false);
    engine::sdl::RgbaImage circle = Shot("GuideMask_Circle");
    // Half the target's diagonal, about 180.3: the circle runs through the corners and so holds
    // the whole target. The points above test 172.3 as clear and 188.3 as dark.
    const float radius = std::hypot(150.0f, 100.0f);
    EXPECT_TRUE(HasColor(circle, At(centre), kPage));
    EXPECT_TRUE(HasColor(circle, At(centre + Vector2(0, radius - 8)), kPage)) << "inside the circle's top";
    EXPECT_TRUE(HasColor(circle, At(centre + Vector2(0, radius + 8)), dark)) << "above the circle";
    // About 127.5 on each axis. Six more on both axes gives a distance of about 188.8, outside the
    // rim; six less gives about 171.8, inside it.
    const float diagonal = radius / std::sqrt(2.0f);
    EXPECT_TRUE(HasColor(circle, At(centre + Vector2(diagonal + 6, diagonal + 6)), dark)) << "off its rim";
    EXPECT_TRUE(HasColor(circle, At(centre + Vector2(diagonal - 6, -diagonal + 6)), kPage))
        << "within its rim";
    // Evenly dark everywhere off the circle: no seam where the pieces of the darkening meet.
    const Vector2 c = At(centre);
    const float r = radius / 2;  // picture pixels
    int uneven = 0;
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x) {
            // The pixel's centre, half a pixel in from its corner, is what gets measured against
            // the circle.
            const Vector2 p{x + 0.5f, y + 0.5f};
            const float d = glm::distance(p, c);
            // With r about 90.1, pixels between 88.6 and 91.6 from the centre are left out, as the
            // rim may mix both colours there. All others must match, inside the hole as well as
            // outside.
            if (d > r + 1.5f && !Near(PixelAt(circle, p), dark)) ++uneven;
            if (d < r - 1.5f && !Near(PixelAt(circle, p), kPage)) ++uneven;
        }
    EXPECT_EQ(uneven, 0);

    // Closed while the runner waits: all dark.
    mask->ResetMask();
    // This point was clear under both shapes, so finding it dark shows that the hole is gone.
    EXPECT_TRUE(HasColor(Shot("GuideMask_Closed"), At(centre), dark));
}

}  // namespace
