/*
 * Draws small fixture scenes and pages through the window backend and checks the picture by its
 * pixels, by the drawer's counters and by the text layout. The fixture classes load their template
 * in the constructor, after the RenderTest base has attached the offscreen surface. A test changes
 * the scene, calls Frame to step and read the picture, and converts world or canvas points to
 * picture pixels before comparing. Counters describe the last drawn frame, so they are read after
 * it. The final tests build their own engine and check RenderScreenshot's file, frame count and
 * answer to a quit signal.
 */
#include <gtest/gtest.h>
#include <signal.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <utility>
#include <vector>

#include "engine/base/Log.h"
#include "engine/input/Input.h"
#include "engine/platform/QuitSignals.h"
#include "engine/render/sdl/PngWriter.h"
#include "engine/render/sdl/SceneStyle.h"
#include "engine/render/sdl/SdlApp.h"
#include "engine/render/sdl/SdlTextMetrics.h"
#include "engine/render/sdl/TextLayout.h"
#include "engine/ui/Outline.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextWrap.h"
#include "engine/ui/UISystem.h"
#include "render_sdl/RenderFixture.h"

namespace {

using engine::Color;
using engine::Vector2;
using engine::Vector3;
using engine::sdl::RgbaImage;
using engine::sdl::SceneStyle;

// The colours the page fixture's sprites are expected to have. HasColor allows about 3 steps of
// 255 per channel, so a change to the fixture's atlas colours has to be repeated here.
constexpr Color kPanel{0.20f, 0.40f, 0.85f, 1};
constexpr Color kButton{0.90f, 0.30f, 0.20f, 1};
constexpr Color kBar{0.20f, 0.80f, 0.30f, 1};

class SceneRenderTest : public render_test::RenderTest {
  protected:
    SceneRenderTest() { Load("Test/Render/Scene"); }
};

TEST_F(SceneRenderTest, FloorRoomsFurnitureAndMarkersAreDrawnWhereTheCameraSeesThem) {
    ASSERT_TRUE(attached());
    const RgbaImage image = Frame();
    ASSERT_EQ(image.width, kWidth);

    const Color room = SceneStyle::NameColor("Clinic");
    struct Case {
        const char* what;
        Vector3 world;
        Color expected;
    };
    // Whatever must not be drawn is checked by finding the colour beneath it, the bare floor. The
    // room's fill is see-through, so its expected colour is mixed by Over: a channel of 0.8 under
    // 0.4 at an alpha of 0.5 gives 0.8 - 0.4 * 0.5 = 0.6.
    const Case cases[] = {
        {"bare floor", {3.5f, 0, 0}, SceneStyle::kWalkable},
        {"outside the floor", {-5.4f, 0, 0}, SceneStyle::kBackground},
        {"inside the room", {-3.5f, 0, 3}, Over(SceneStyle::kWalkable, room, SceneStyle::kRoomFillAlpha)},
        {"the bed, below its icon", {2.5f, 0, 3}, SceneStyle::Scale(SceneStyle::NameColor("Bed"), 0.85f)},
        {"the character, by its kind", {0, 0, -3.25f}, SceneStyle::NameColor("Npc_Test")},
        {"a character whose renderer is off", {2.5f, 0, -3}, SceneStyle::kWalkable},
        {"an inactive object", {-2.5f, 0, -3}, SceneStyle::kWalkable},
        {"the coin", {0, 0, -6}, SceneStyle::kCoin},
        {"a 3D text whose renderer is off", {-2.5f, 0, 7.5f}, SceneStyle::kWalkable},
    };
    // EXPECT instead of ASSERT, so one run reports every point that is wrong.
    for (const Case& c : cases)
        EXPECT_TRUE(HasColor(image, WorldToPicture(c.world), c.expected)) << c.what;

    // The room's outline runs just inside its edge (x = -4.5), in a darker shade of its colour.
    const Vector2 edge = WorldToPicture({-4.5f, 0, 4}) + Vector2(1.5f, 0);
    // The sample lies one and a half pixels to the right of the edge, on the line itself and not
    // on its border with the floor.
    EXPECT_TRUE(HasColor(image, edge, SceneStyle::Scale(room, 0.7f))) << "room outline";

    // The counters back up the pixels: the character and the 3D text whose renderers are off are
    // not counted, which leaves one of each.
    const auto& counts = backend().sceneDrawer()->counts();
    EXPECT_EQ(counts.floors, 1u);
    EXPECT_EQ(counts.rooms, 1u);
    EXPECT_EQ(counts.boxes, 1u) << "the character's own body is not drawn as furniture";
    EXPECT_EQ(counts.characters, 1u);
    EXPECT_EQ(counts.markers, 2u) << "the coin and the ghost";
    EXPECT_EQ(counts.effects, 1u);
    EXPECT_EQ(counts.texts, 1u);

    // The 3D text is written in its own colour around its place.
    int red = 0;
    const Vector2 lock = WorldToPicture({2.5f, 0, 7.5f});
    for (int dy = -15; dy <= 15; ++dy)
        for (int dx = -50; dx <= 50; ++dx) {
            const Color c = PixelAt(image, lock + Vector2(dx, dy));
            // Blue is not tested, and edge pixels blended too far with the floor are missed, so
            // the limit is low: 40 of the 3131 pixels in the box.
            if (c.r > 0.8f && c.g < 0.3f) ++red;
        }
    EXPECT_GT(red, 40);
}

TEST_F(SceneRenderTest, TheRoomNameIsWrittenInsideTheRoom) {
    const RgbaImage image = Frame();
    const Color fill =
        Over(SceneStyle::kWalkable, SceneStyle::NameColor("Clinic"), SceneStyle::kRoomFillAlpha);
    const Vector2 center = WorldToPicture({-2.5f, 0, 4});
    int inked = 0;
    // The box of 61 by 17 pixels would be all fill without a label. The tolerance of 0.1, about 25
    // steps of 255, keeps small differences in the fill from counting as ink.
    for (int dy = -8; dy <= 8; ++dy)
        for (int dx = -30; dx <= 30; ++dx)
            if (!Near(PixelAt(image, center + Vector2(dx, dy)), fill, 0.1f)) ++inked;
    EXPECT_GT(inked, 30) << "the label's pixels around the room's centre";
}

// The hospital's plan: surfaces lie under the walls, rooms are named by their label and marked while
// they show their locked model, furniture is named by its label (a name for people, never the
// object's own) where it holds it and no room's name or other label lies there.
class PlanRenderTest : public render_test::RenderTest {
  protected:
    PlanRenderTest() { Load("Test/Render/Plan"); }
    // Pixels within the box (window pixels around a world point) that differ from `fill`.
    int Inked(const RgbaImage& image, Vector3 world, Vector2 half, Color fill) {
        // Both ends of the box are included, so a half size of {45, 8} covers 91 by 17 pixels.
        // Fractions of the half size are cut off.
        const Vector2 c = WorldToPicture(world);
        int inked = 0;
        for (int dy = static_cast<int>(-half.y); dy <= static_cast<int>(half.y); ++dy)
            for (int dx = static_cast<int>(-half.x); dx <= static_cast<int>(half.x); ++dx)
                if (!Near(PixelAt(image, c + Vector2(dx, dy)), fill, 0.1f)) ++inked;
        return inked;
    }
};

TEST_F(PlanRenderTest, SurfacesLieUnderWallsAndRoomsAndFurnitureAreNamed) {
    const RgbaImage image = Frame();
    // KindColor's result is dereferenced unchecked, so this kind must keep a colour of its own in
    // the style.
    const Color ground = *SceneStyle::KindColor("area_ground");
    EXPECT_TRUE(HasColor(image, WorldToPicture({-3, 0, -6}), ground)) << "the ground, in its kind's colour";
    EXPECT_TRUE(HasColor(image, WorldToPicture({-3, 0, -4}), SceneStyle::kNotWalkable)) << "the wall over it";

    const auto& counts = backend().sceneDrawer()->counts();
    EXPECT_EQ(counts.labels, 1u)
        << "the cabinet is named; not the stool (too small), the crate without a "
           "label, the desk under the room's name, nor the crate whose name is too long";
    EXPECT_EQ(counts.texts, 0u) << "rooms' and furniture's labels are their names, not 3D texts of their own";
    // The labels are written across the rooms' middles; the locked room's is longer by its mark.
    const Color open = Over(SceneStyle::kWalkable, SceneStyle::NameColor("Open"), SceneStyle::kRoomFillAlpha);
    // The fill follows the name of the room's object, "Open" or "Shut", while the text written
    // over it is the label. Each room therefore needs its own fill colour to tell ink from
    // background.
    const Color shut = Over(SceneStyle::kWalkable, SceneStyle::NameColor("Shut"), SceneStyle::kRoomFillAlpha);
    // Both boxes have the same size, so the two counts can be compared directly.
    const int ward = Inked(image, {-2.5f, 0, 4}, {45, 8}, open);
    const int locked = Inked(image, {2.5f, 0, 4}, {45, 8}, shut);
    EXPECT_GT(ward, 20);
    EXPECT_GT(locked, ward) << "\"Shut (locked)\" has more ink than \"Ward\"";
}

// Points are hidden until the debug view names the component that marks them; then each is a
// diamond in the colour of its kind.
TEST_F(PlanRenderTest, TheDebugViewShowsPointsByKind) {
    // A tiny floor piece stands in for a point component here: the view is told its type and field.
    EXPECT_EQ(backend().sceneDrawer()->counts().points, 0u);
    Frame();
    EXPECT_EQ(backend().sceneDrawer()->counts().points, 0u) << "hidden by default";
    // The two strings name the component type that marks a point and the field that holds its
    // kind. The setting shows in the counts only after another frame has been drawn.
    backend().sceneDrawer()->SetPointView(engine::sdl::SceneDrawer::PointView{"NavMeshFloor", "area"});
    const RgbaImage image = Frame();
    EXPECT_EQ(backend().sceneDrawer()->counts().points, 3u) << "the floor, the wall and the marker";
    // The kind read from the marker's field is "spot", and the diamond takes its colour from that
    // word.
    EXPECT_TRUE(HasColor(image, WorldToPicture({-4, 0, 0}), SceneStyle::NameColor("spot")));
}

// Holds one page whose title, bar, button and scroll view the tests read at fixed canvas points.
// Moving a widget in the fixture means changing those numbers too.
class PageRenderTest : public render_test::RenderTest {
  protected:
    PageRenderTest() { page = &Load("Test/Render/Page"); }

    // A point of a widget given in the page's canvas pixels (which are screen pixels here).
    Vector2 At(float x, float y) { return ScreenToPicture({x, y}); }
    int InkedPixels(const RgbaImage& image, float x0, float y0, float x1, float y1) {
        int inked = 0;
        // Canvas y grows upwards and picture y downwards, so the top left corner is (x0, y1) and
        // the bottom right one (x1, y0). With the two y values swapped the loops would not run and
        // the count would be 0. The picture is half the size of the screen: a box of 600 by 100
        // covers about 300 by 50 pixels.
        const Vector2 a = At(x0, y1), b = At(x1, y0);
        for (int y = static_cast<int>(a.y); y < static_cast<int>(b.y); ++y)
            for (int x = static_cast<int>(a.x); x < static_cast<int>(b.x); ++x)
                if (!Near(PixelAt(image, Vector2(x, y)), SceneStyle::kBackground, 0.05f)) ++inked;
        return inked;
    }

    engine::GameObject* page = nullptr;
};

TEST_F(PageRenderTest, WidgetsShowTheirSpriteColoursFillAmountsAndClipping) {
    const RgbaImage image = Frame();
    struct Case {
        const char* what;
        Vector2 canvas;
        Color expected;
    };
    // The three radial samples lie 75 to the side of and 75 above or below the point (800, 1550).
    // A quarter turn clockwise from the top covers only the upper right, so (875, 1625) is filled
    // while the upper left and the lower right show the background.
    const Case cases[] = {
        {"the panel, in its atlas colour", {350, 1550}, kPanel},
        {"the filled half of the bar", {150, 1040}, kBar},
        {"the empty half of the bar", {450, 1040}, SceneStyle::kBackground},
        {"the button's face", {750, 1060}, kButton},
        {"the scroll view's content inside its viewport", {300, 500}, kBar},
        {"the content below the viewport is clipped", {300, 300}, SceneStyle::kBackground},
        {"a sprite the atlas lacks, by its name", {700, 500}, SceneStyle::NameColor("no_such_sprite")},
        {"a quarter of a radial fill from the top, clockwise", {875, 1625}, kPanel},
        {"the radial fill left of the top", {725, 1625}, SceneStyle::kBackground},
        {"the radial fill below the right", {875, 1475}, SceneStyle::kBackground},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(HasColor(image, At(c.canvas.x, c.canvas.y), c.expected)) << c.what;
    // The same row as the face, but just inside the button's left side. The pressed test looks 5
    // canvas pixels further in, which is two and a half picture pixels.
    EXPECT_TRUE(HasColor(image, At(601, 1060), SceneStyle::Scale(kButton, 0.55f))) << "the button's edge";
}

TEST_F(PageRenderTest, TextIsDrawnInsideItsRectangle) {
    const RgbaImage image = Frame();
    EXPECT_GT(InkedPixels(image, 100, 1200, 700, 1300), 400) << "the title's glyphs";
    // The range stops 5 canvas pixels short of the title's lower border, so a soft edge on the
    // border itself does not count.
    EXPECT_EQ(InkedPixels(image, 100, 1120, 700, 1195), 0) << "nothing below the title's rectangle";
    // The Chinese half of the title is red (a rich-text run), the Latin half white.
    int red = 0, white = 0;
    const Vector2 a = At(100, 1300), b = At(700, 1200);
    for (int y = static_cast<int>(a.y); y < static_cast<int>(b.y); ++y)
        for (int x = static_cast<int>(a.x); x < static_cast<int>(b.x); ++x) {
            const Color c = PixelAt(image, Vector2(x, y));
            // The limits are strict on purpose: pixels at the glyph edges are blended with what
            // lies behind them and should count neither as red nor as white.
            if (c.r > 0.9f && c.g < 0.25f && c.b < 0.25f) ++red;
            if (c.r > 0.9f && c.g > 0.9f && c.b > 0.9f) ++white;
        }
    EXPECT_GT(red, 50);
    EXPECT_GT(white, 50);
}

TEST_F(PageRenderTest, APressedButtonIsDarkerWithAThickerEdge) {
    Frame();
    // The press is given in screen pixels, not picture pixels, and falls between two frames: the
    // first has laid out the page, the second handles the press and draws the tint.
    engine::Input::Get().PointerDown({750, 1060});
    const RgbaImage image = Frame();
    EXPECT_TRUE(HasColor(image, At(750, 1060), SceneStyle::Multiply(kButton, {0.5f, 0.5f, 0.5f, 1})))
        << "pressed tint";
    // The tint is applied first and the edge is darkened from the result: the red channel goes
    // from 0.9 to 0.45 and then to 0.135, against 0.9 * 0.55 = 0.495 for the edge of a button at
    // rest.
    const Color pressedEdge = SceneStyle::Scale(SceneStyle::Multiply(kButton, {0.5f, 0.5f, 0.5f, 1}), 0.3f);
    EXPECT_TRUE(HasColor(image, At(606, 1060), pressedEdge)) << "the pressed edge is thicker";
}

TEST_F(PageRenderTest, UnchangedTextsAreRasterisedOnce) {
    Frame();
    // The counter is a running total, so later checks compare with this value. It must be above
    // zero, or a cache that never did anything would pass.
    const int64_t first = backend().textCache()->rasterized();
    ASSERT_GT(first, 0);
    StepFrames(10);
    EXPECT_EQ(backend().textCache()->rasterized(), first) << "nothing changed, nothing rasterised";

    auto* title = page->transform().Find("title")->gameObject().GetComponent<engine::Text>();
    // Plain text on one line makes a single piece. Three frames are stepped to show that the new
    // piece, too, is rasterised on the first and reused after that.
    title->text = "Goodbye";
    StepFrames(3);
    EXPECT_EQ(backend().textCache()->rasterized(), first + 1) << "one new piece for the changed text";
}

TEST_F(PageRenderTest, LayoutMeasuresTextsWithTheFontsTheyAreDrawnWith) {
    const engine::TextMetrics& metrics = engine::UISystem::Get().textMetrics();
    // Layout must use the backend's own metrics. With others, the line counts checked below could
    // agree by chance or differ from what is drawn.
    ASSERT_NE(dynamic_cast<const engine::sdl::SdlTextMetrics*>(&metrics), nullptr);
    const engine::TextStyle style{"", 40};
    EXPECT_LT(metrics.LineWidth("iiii", style), metrics.LineWidth("WWWW", style)) << "proportional glyphs";
    // Two characters at size 40 should take about 2 * 40 = 80, with a tenth to spare for the
    // font's own spacing.
    EXPECT_NEAR(metrics.LineWidth("医院", style), 80, 8) << "CJK glyphs are a font size wide";

    // A wrapped text is drawn in as many lines as layout counted for it.
    auto* title = page->transform().Find("title")->gameObject().GetComponent<engine::Text>();
    title->text = "the quick brown fox jumps over the lazy dog 病人在医院里等待医生的治疗";
    title->fontSize = 40;
    StepFrames(1);
    // These settings repeat the title's own values, its size of 40 and its width of 600; the
    // comparison means nothing if they drift apart.
    engine::sdl::TextLayout::Settings settings;
    settings.fontSize = 40;
    settings.wrap = true;
    settings.width = 600;
    const auto block = engine::sdl::TextLayout::Layout(title->runs(), settings, backend().fonts());
    const float lineHeight = metrics.LineHeight(style);
    EXPECT_GE(block.lines.size(), 3u);
    // The preferred height is the number of lines times the line height and nothing else, so three
    // lines give exactly three line heights.
    EXPECT_FLOAT_EQ(title->preferredHeight(), static_cast<float>(block.lines.size()) * lineHeight);
    for (const auto& line : block.lines)
        EXPECT_LE(line.width, 600.0f);
}

TEST_F(PageRenderTest, DrawnLinesBreakByTheRuleLayoutCountsWith) {
    auto* title = page->transform().Find("title")->gameObject().GetComponent<engine::Text>();
    title->fontSize = 40;
    engine::sdl::TextLayout::Settings settings;
    settings.fontSize = 40;
    settings.wrap = true;
    settings.width = 600;
    // One text in each manner of breaking: Korean and English break at spaces, Japanese has none
    // and may break between characters.
    for (const char* text : {"병원에 오신 것을 환영합니다 환자들이 진료를 기다리고 있어요",
                             "患者さんから大絶賛！診療スピードアップをゲット！病院全体の診療が速くなる。",
                             "the quick brown fox jumps over the lazy dog, twice."}) {
        title->text = text;
        const auto block = engine::sdl::TextLayout::Layout(title->runs(), settings, backend().fonts());
        // Two separate paths have to agree here: the lines the drawer would make and the lines the
        // text reports when measured at size 40, wrapped to 600.
        EXPECT_EQ(block.lines.size(), title->Measure(40, true, 600).lines) << text;
        for (size_t i = 0; i < block.lines.size(); ++i) {
            // A line can be split into several pieces, so they are joined first. The characters
            // take several bytes each in UTF-8, so the first and the last are read as code points
            // and not as bytes.
            std::string line;
            for (const auto& piece : block.lines[i].pieces)
                line += piece.text;
            const std::vector<uint32_t> cps = engine::TextMetrics::Decode(line);
            ASSERT_FALSE(cps.empty()) << text;
            EXPECT_FALSE(engine::text_wrap::IsClosingPunctuation(cps.front())) << line;
            // The last line ends where the text ends and is left out. Any other line that does not
            // end in a character allowing a break after it must have been cut at a space, and that
            // space stays at the end of the line.
            if (i + 1 < block.lines.size() && !engine::text_wrap::BreaksBetweenCharacters(cps.back())) {
                EXPECT_EQ(cps.back(), ' ') << "only Chinese and Japanese break inside words: " << line;
            }
        }
    }
}

TEST_F(PageRenderTest, ATextTooLongForItsBoxIsDrawnSmallerNotCut) {
    auto* title = page->transform().Find("title")->gameObject().GetComponent<engine::Text>();
    title->fontSize = 40;
    // Forty Chinese characters, the last three red: three lines at 40 in a box two lines high.
    title->text =
        "病人在医院里等待医生的治疗病人在医院里等待医生的治疗病人在医院里等待医生的治疗病"
        "<color=#ff0000>人在医</color>";
    const RgbaImage image = Frame();
    // At size 40 a width of 600 holds 600 / 40 = 15 Chinese characters, so forty of them need
    // three lines and the size has to go down.
    const int32_t shown = title->shownFontSize();
    EXPECT_LT(shown, 40);
    // The box is 1300 - 1200 = 100 high; the extra half is room for rounding.
    EXPECT_LE(title->Measure(shown, true, 600).height, 100.5f) << "every line inside the box";
    // Only the last three characters are red, so red pixels prove that the end of the text was not
    // cut off.
    int red = 0;
    const Vector2 a = At(100, 1300), b = At(700, 1200);
    for (int y = static_cast<int>(a.y); y < static_cast<int>(b.y); ++y)
        for (int x = static_cast<int>(a.x); x < static_cast<int>(b.x); ++x) {
            const Color c = PixelAt(image, Vector2(x, y));
            if (c.r > 0.9f && c.g < 0.25f && c.b < 0.25f) ++red;
        }
    EXPECT_GT(red, 30) << "the end of the text is drawn";
    EXPECT_EQ(InkedPixels(image, 100, 1120, 700, 1195), 0) << "nothing below the box";

    // No frame is stepped after the switch, so shownFontSize has to answer from the current
    // setting and not from the size fitted for the last picture.
    title->resizeTextForBestFit = false;
    EXPECT_EQ(title->shownFontSize(), 40);
}

TEST_F(PageRenderTest, AnOutlinedTextIsDrawnOverItsOutlineInTheOutlineColour) {
    engine::GameObject& titleObject = page->transform().Find("title")->gameObject();
    auto& outline = titleObject.AddComponent<engine::Outline>();
    // A distance of 4 on the screen is 2 pixels in the picture.
    outline.effectDistance = {4, -4};
    // Green pixels in the title's box, and the text's own white ones.
    const auto count = [&](const RgbaImage& image) {
        std::pair<int, int> greenAndWhite{0, 0};
        // The box is 10 wider than the title's on every side, so the ring, which reaches 4 beyond
        // the glyphs, is counted whole. Green occurs in neither the text nor the background, so
        // each green pixel belongs to the outline.
        const Vector2 a = At(90, 1310), b = At(710, 1190);
        for (int y = static_cast<int>(a.y); y < static_cast<int>(b.y); ++y)
            for (int x = static_cast<int>(a.x); x < static_cast<int>(b.x); ++x) {
                const Color c = PixelAt(image, Vector2(x, y));
                if (c.g > 0.9f && c.r < 0.25f && c.b < 0.25f) ++greenAndWhite.first;
                if (c.r > 0.9f && c.g > 0.9f && c.b > 0.9f) ++greenAndWhite.second;
            }
        return greenAndWhite;
    };
    struct Case {
        const char* what;
        bool enabled;
        float alpha;
        bool outlined;
    };
    const Case cases[] = {
        {"an enabled outline", true, 1, true},
        {"a disabled outline draws nothing", false, 1, false},
        {"a clear outline draws nothing", true, 0, false},
    };
    // Taken before any case sets the colour, as the measure for all of them. A case must show more
    // than eight tenths of it: with 1000 white pixels here, 801 are enough and 800 are not.
    const int white = count(Frame()).second;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Colour and switch are both set in every case, so the order of the cases does not matter.
        // The clear outline stays enabled, which tests the alpha on its own.
        outline.effectColor = {0, 1, 0, c.alpha};
        outline.SetEnabled(c.enabled);
        const RgbaImage image = Frame();
        const auto [green, shownWhite] = count(image);
        if (c.outlined) {
            EXPECT_GT(green, 300) << "a ring round every glyph";
            // The picture is kept only when the variable names a folder, and the result of writing
            // it does not decide the test.
            if (const char* dir = std::getenv("HOSPITAL_PAGE_SHOTS_DIR"); dir && *dir)
                engine::sdl::PngWriter::Write((std::filesystem::path(dir) / "outlined_text.png").string(),
                                              image);
        } else {
            EXPECT_EQ(green, 0);
        }
        // The outline lies under the text: it hides only the antialiased edges the glyphs had.
        EXPECT_GT(shownWhite, white * 8 / 10);
    }
}

TEST_F(PageRenderTest, AFontTheBackendLacksIsReportedOnceAndTheTextStillDrawn) {
    auto* title = page->transform().Find("title")->gameObject().GetComponent<engine::Text>();
    title->font = "FZCuYuan";
    const RgbaImage image = Frame();
    // More frames with the same font: a warning given on every draw would show up as several lines
    // in the log.
    StepFrames(5);
    int reports = 0;
    // The search goes by the wording of the message, so rewording the warning means changing this
    // text as well.
    for (const auto& line : engine::log::Captured())
        if (line.text.find("no font 'FZCuYuan'") != std::string::npos) ++reports;
    EXPECT_EQ(reports, 1);
    EXPECT_GT(InkedPixels(image, 100, 1200, 700, 1300), 400);
}

TEST(RenderScreenshot, WritesAPngOfTheLastFrameWithoutADisplay) {
    engine::Engine engine;
    engine.scenes().CreateEmptyScene("Shot");
    const auto path = std::filesystem::temp_directory_path() / "hospital-render-sdl-shot.png";
    // An old picture from an earlier run would otherwise let the test pass without a new one being
    // written.
    std::filesystem::remove(path);
    // The options are given by position: three frames, then a width of 270 and a height of 480.
    // The frame count below proves that exactly three were stepped.
    ASSERT_TRUE(engine::sdl::RenderScreenshot(engine, path.string(), {3, 270, 480}));
    EXPECT_EQ(engine.time().frameCount, 3);

    std::ifstream file(path, std::ios::binary);
    // A PNG starts with 8 signature bytes, then the length and the name of the header chunk in 4
    // bytes each. The width follows at byte 16 and the height at byte 20, so 24 bytes hold all
    // that is checked.
    std::vector<unsigned char> head(24);
    file.read(reinterpret_cast<char*>(head.data()), 24);
    // Reading fewer than 24 bytes puts the stream in a failed state, so this catches a missing
    // file and a short one alike.
    ASSERT_TRUE(file);
    EXPECT_EQ(head[1], 'P');
    EXPECT_EQ(head[2], 'N');
    EXPECT_EQ(head[3], 'G');
    const auto be32 = [&](size_t at) {
        // PNG stores numbers with the highest byte first: 270 is the bytes 0, 0, 1, 14, and 1 *
        // 256 + 14 = 270.
        return (head[at] << 24) | (head[at + 1] << 16) | (head[at + 2] << 8) | head[at + 3];
    };
    EXPECT_EQ(be32(16), 270);
    EXPECT_EQ(be32(20), 480);
    std::filesystem::remove(path);

    // A file that cannot be written is reported by the return value.
    EXPECT_FALSE(engine::sdl::RenderScreenshot(engine, "/no/such/folder/shot.png", {1, 27, 48}));
}

// Sends the process a SIGTERM in its second frame.
struct ShotInterrupter : engine::Component {
    int frame = 0;
    void Update() override {
        // The test for exactly 2 sends the signal once, even if further frames were to run.
        if (++frame == 2) raise(SIGTERM);
    }
};

// A quit signal ends the frames at once, and the picture of a frame it never reached is not written.
TEST(RenderScreenshot, AQuitSignalStopsTheFramesAndWritesNothing) {
    engine::Engine engine;
    engine.scenes().CreateEmptyScene("Shot");
    engine::GameObject::Create("Interrupter").AddComponent<ShotInterrupter>();
    const auto path = std::filesystem::temp_directory_path() / "hospital-render-sdl-stopped.png";
    std::filesystem::remove(path);
    // The handler must be in place before the first frame, because the default action of SIGTERM
    // would end the whole test program.
    engine::QuitSignals::Install();
    const bool written = engine::sdl::RenderScreenshot(engine, path.string(), {100, 27, 48});
    // The signal is read before Reset clears it, and Reset comes before the checks so that a quit
    // left pending cannot stop the frames of later tests.
    const int received = engine::QuitSignals::Received();
    engine::QuitSignals::Reset();
    EXPECT_EQ(received, SIGTERM);
    EXPECT_FALSE(written);
    // The frame that raised the signal is still counted; the other 98 of the 100 asked for never
    // start.
    EXPECT_EQ(engine.time().frameCount, 2);
    EXPECT_FALSE(std::filesystem::exists(path));
}

}  // namespace
