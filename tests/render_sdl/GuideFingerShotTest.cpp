// The tutorial's pointing fingers drawn over the main screen: hands and arrows pointing at two of
// its buttons and at four squares, one per direction, show where they stand and are gone once
// stopped. The picture
// goes to HOSPITAL_PAGE_SHOTS_DIR (else the test binary's folder) as "GuideFinger.png".

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/render/sdl/PngWriter.h"
#include "engine/ui/Image.h"
#include "render_sdl/PageShotDir.h"
#include "render_sdl/RenderFixture.h"
#include "tutorial/GuideFingerMgr.h"
#include "ui/PageType.h"
#include "ui/UIMainMenu.h"
#include "ui/UIManager.h"

namespace {

using engine::Vector2;
using engine::sdl::RgbaImage;

class GuideFingerShot : public render_test::RenderTest {
  protected:
    // Pixels of a box around the point that differ between the two pictures.
    static int Changed(const RgbaImage& a, const RgbaImage& b, Vector2 at, int half) {
        int changed = 0;
        for (int y = static_cast<int>(at.y) - half; y <= static_cast<int>(at.y) + half; ++y)
            for (int x = static_cast<int>(at.x) - half; x <= static_cast<int>(at.x) + half; ++x) {
                if (x < 0 || y < 0 || x >= a.width || y >= a.height) continue;
                if (!Near(PixelAt(a, {static_cast<float>(x), static_cast<float>(y)}),
                          PixelAt(b, {static_cast<float>(x), static_cast<float>(y)}), 12.0f / 255))
                    ++changed;
            }
        return changed;
    }
    Vector2 PictureOf(engine::GameObject* finger) {
        const engine::Vector3 p = finger->transform().position();
        return ScreenToPicture({p.x, p.y});
    }
};

TEST_F(GuideFingerShot, FingersShowOverTheMainScreenAndGoWhenStopped) {
    ASSERT_TRUE(attached());
    UIManager& ui = UIManager::GetInstance();
    ui.ShowPage<UIMainMenu>();
    StepSeconds(1.5);
    engine::Transform* box = ui.GetWidget("UIMainMenu", "btn_rewardbox");
    engine::Transform* clock = ui.GetWidget("UIMainMenu", "btn_timeturesure");
    ASSERT_NE(box, nullptr);
    ASSERT_NE(clock, nullptr);
    // Four plain squares in the middle of the screen, one per direction.
    struct Target {
        Direction dir;
        Vector2 at;
        engine::Transform* t = nullptr;
    };
    Target squares[] = {{Direction::Up, {-200, 200}},
                        {Direction::Down, {200, -100}},
                        {Direction::Left, {-250, -500}},
                        {Direction::Right, {250, 250}}};
    for (Target& s : squares) {
        auto& go = engine::GameObject::Create("square" + std::string(engine::ToString(s.dir)),
                                              ui.GetBandCanvas(PageType::Normal), true);
        go.AddComponent<engine::Image>().color = engine::Color{0.9f, 0.9f, 0.9f, 1};
        go.rectTransform()->sizeDelta = Vector2(120, 120);
        go.rectTransform()->anchoredPosition = s.at;
        s.t = &go.transform();
    }
    const RgbaImage before = Frame();

    GuideFingerMgr& fingers = GuideFingerMgr::GetInstance();
    fingers.ShowFinger(box, Direction::Down, true, false);
    fingers.ShowFinger(clock, Direction::Up, true, true);
    for (const Target& s : squares)
        fingers.ShowFinger(s.t, s.dir, true, s.dir == Direction::Right);
    StepSeconds(1.0);  // faded in, at the end of the slide
    const RgbaImage shown = Frame();
    const std::filesystem::path dir = render_test::PageShotDir();
    std::filesystem::create_directories(dir);
    ASSERT_TRUE(engine::sdl::PngWriter::Write((dir / "GuideFinger.png").string(), shown));

    std::vector<Vector2> drawnAt;
    for (engine::Transform* target : {box, clock, squares[0].t, squares[1].t, squares[2].t, squares[3].t}) {
        engine::GameObject* finger = fingers.GetFingerObjByTransform(target);
        ASSERT_NE(finger, nullptr) << target->gameObject().name();
        drawnAt.push_back(PictureOf(finger));
        EXPECT_GT(Changed(before, shown, drawnAt.back(), 12), 60)
            << target->gameObject().name() << ": the finger is drawn where it stands";
    }

    fingers.StopAllFingers();
    const RgbaImage stopped = Frame();
    for (const Vector2& at : drawnAt)
        EXPECT_LT(Changed(before, stopped, at, 12), 10) << "a stopped finger is not drawn";
}

}  // namespace
