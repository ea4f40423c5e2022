// Sprites drawn from the sprite glyph table: reading the table, its coverage of the game's sprites,
// and what a mapped sprite looks like under the window backend (with and without the emoji font).

#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_ttf.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "core/ItemMgr.h"
#include "core/MiniMapIconType.h"
#include "data/HospitalDataConfig.h"
#include "data/ItemConfig.h"
#include "data/TopInfoConfig.h"
#include "engine/assets/Assets.h"
#include "engine/base/Log.h"
#include "engine/camera/Screen.h"
#include "engine/render/sdl/SceneStyle.h"
#include "engine/render/sdl/SpriteGlyphs.h"
#include "engine/render/sdl/UIDrawer.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextMetrics.h"
#include "engine/ui/UISystem.h"
#include "render_sdl/RenderFixture.h"

namespace {

using engine::Color;
using engine::Vector2;
using engine::sdl::RgbaImage;
using engine::sdl::SceneStyle;
using engine::sdl::SpriteGlyph;
using engine::sdl::SpriteGlyphs;

using GlyphTableTest = testing_support::EngineTest;

// Parses a small table held in the test, then checks in turn the entries kept, the name lookup,
// the colours and the one reported error.
TEST_F(GlyphTableTest, ReadsEmojiTextsAndBackgroundsAndTheFirstMatchingLineWins) {
    const SpriteGlyphs table = SpriteGlyphs::Parse(R"(# a comment, then a blank line

h_money_bar   -    #102030
h_money*      🪙   none
h_level       "LV" #000000cc  #ffd700
h_diamond     💎   #ffffff
h_icon_a*     🅰️   none
h_icon_b      "B"  none
h_icon_*      🔣   none
item00*       🎁   none
item007       🪙   none
)",
                                                   "glyphs.txt");
    EXPECT_EQ(table.entries().size(), 8u) << "item007 comes after item00*: left out, reported";

    struct Case {
        const char* name;
        SpriteGlyph::Kind kind;
        const char* glyph;
    };
    // Order in the table decides here: 'h_icon_abc' also fits 'h_icon_*' but meets 'h_icon_a*'
    // first, and 'h_icon_b' meets its exact line first. 'h_icon_' shows that the star may stand
    // for nothing.
    const Case cases[] = {
        {"h_money_bar", SpriteGlyph::Kind::None, ""},  // named before the prefix
        {"h_money01", SpriteGlyph::Kind::Emoji, "🪙"}, {"h_level", SpriteGlyph::Kind::Text, "LV"},
        {"h_diamond", SpriteGlyph::Kind::Emoji, "💎"},    {"h_icon_abc", SpriteGlyph::Kind::Emoji, "🅰️"},
        {"h_icon_b", SpriteGlyph::Kind::Text, "B"},      {"h_icon_c", SpriteGlyph::Kind::Emoji, "🔣"},
        {"h_icon_", SpriteGlyph::Kind::Emoji, "🔣"},      {"item007", SpriteGlyph::Kind::Emoji, "🎁"},
    };
    for (const Case& c : cases) {
        const SpriteGlyph* g = table.Find(c.name);
        ASSERT_NE(g, nullptr) << c.name;
        EXPECT_EQ(g->kind, c.kind) << c.name;
        EXPECT_EQ(g->glyph, c.glyph) << c.name;
    }
    // A pattern without a star must match the whole name, so 'h_diamond2' misses 'h_diamond'. The
    // others are shorter than the fixed part of a prefix: 'h_mone' stops one letter before
    // 'h_money', and 'h_icon' lacks the last underscore.
    for (const char* unmapped : {"", "h_diamond2", "h_mone", "h_icon", "item0"})
        EXPECT_EQ(table.Find(unmapped), nullptr) << "'" << unmapped << "'";

    // Eight hex digits carry alpha last, so #000000cc is black at 204/255, or 0.8; six digits mean
    // alpha 1. The word 'none' leaves the background without a value, which is different from a
    // transparent colour.
    const SpriteGlyph* level = table.Find("h_level");
    EXPECT_EQ(level->background, (Color{0, 0, 0, 0xcc / 255.0f}));
    EXPECT_EQ(level->textColor, (Color{1, 0xd7 / 255.0f, 0, 1}));
    EXPECT_FALSE(table.Find("h_money01")->background.has_value());
    EXPECT_EQ(table.Find("h_diamond")->background, (Color{1, 1, 1, 1}));
    EXPECT_EQ(table.Find("h_money_bar")->background, (Color{0x10 / 255.0f, 0x20 / 255.0f, 0x30 / 255.0f, 1}));
    // The report names both lines: the one left out and the earlier one that hides it.
    ExpectError("glyphs.txt:11: 'item00*' on line 10 already matches");
}

// Feeds one bad line per case, followed by a good line and its duplicate, and pairs the logged
// errors with the cases by order.
TEST_F(GlyphTableTest, BadLinesAreReportedOnceWithTheirLineAndLeftOut) {
    struct Case {
        const char* line;
        const char* error;
    };
    const Case cases[] = {
        {"h_a  🪙", "expected a name, a glyph and a background"},
        {"h_b  🪙  none  #ffffff  extra", "more than four fields"},
        {"h_*c  🪙  none", "'*' may only end a name"},
        {"h_d  X  none", "a text glyph is written in double quotes"},
        {"h_e  \"TOOLONG\"  none", "longer than 4 characters"},
        {"h_f  \"\"  none", "the glyph is empty"},
        {"h_g  🪙  blue", "the background 'blue' is not"},
        {"h_h  🪙  #12345", "the background '#12345' is not"},
        {"h_i  🪙  none  #ffffff", "only a text glyph has a text colour"},
        {"h_j  \"A\"  none  #gg0000", "the text colour '#gg0000' is not"},
        {"h_k  -  none", "neither a glyph nor a background"},
        {"h_l  \"open  none", "an unclosed quote"},
        {"h_m  \xff\xfe  none", "not valid UTF-8"},
        {"h_ok  🪙  none", nullptr},
        {"h_ok  💎  none", "'h_ok' on line 14 already matches"},
    };
    std::string text;
    for (const Case& c : cases)
        text.append(c.line).append("\n");
    // Earlier log lines are dropped so that the errors counted below come from this parse alone.
    engine::log::ClearCaptured();
    const SpriteGlyphs table = SpriteGlyphs::Parse(text, "bad.txt");
    EXPECT_EQ(table.entries().size(), 1u);
    // Of the two 'h_ok' lines the first one stays, so a later duplicate can't replace a glyph.
    EXPECT_EQ(table.Find("h_ok")->glyph, "🪙");

    std::vector<std::string> errors;
    for (const engine::log::Line& line : engine::log::Captured())
        if (line.level == engine::log::Level::Error) errors.push_back(line.text);
    // Counts the errors used up so far. It moves on only for cases that expect an error, so a
    // missing report shows as a wrong pairing or as running out, and an extra one leaves it short
    // of the total checked after the loop.
    size_t next = 0;
    for (size_t i = 0; i < std::size(cases); ++i) {
        if (!cases[i].error) continue;
        ASSERT_LT(next, errors.size()) << cases[i].line;
        const std::string& error = errors[next++];
        EXPECT_NE(error.find(fmt::format("bad.txt:{}: ", i + 1)), std::string::npos) << error;
        EXPECT_NE(error.find(cases[i].error), std::string::npos) << cases[i].line << " gave: " << error;
        ExpectError(error);
    }
    EXPECT_EQ(next, errors.size()) << "one report per bad line";
}

// ---- the game's table -----------------------------------------------------------------------------

std::filesystem::path AssetDir() {
    return engine::Assets::DefaultRoot();
}

// A file that can't be opened reads as empty, and parsing empty input throws, so a missing or
// broken file stops the test instead of passing as one without sprites.
nlohmann::json ReadAssetJson(const std::filesystem::path& file) {
    std::ifstream in(file);
    return nlohmann::json::parse(in);
}

// Every sprite an Image of the template names.
void CollectTemplateSprites(const nlohmann::json& node, std::set<std::string>& out) {
    // Either key may be absent, which simply ends that branch. Only components of type 'Image'
    // with a 'sprite' field add a name, and the set folds repeated names into one. The children
    // are then walked the same way, to any depth.
    if (auto components = node.find("components"); components != node.end())
        for (const auto& c : *components)
            if (c.value("type", "") == "Image")
                if (auto fields = c.find("fields"); fields != c.end() && fields->contains("sprite"))
                    out.insert((*fields)["sprite"].get<std::string>());
    if (auto children = node.find("children"); children != node.end())
        for (const auto& child : *children)
            CollectTemplateSprites(child, out);
}

// Loads the game's own table from the asset folder in the constructor, so each test starts with a
// freshly read one.
class GameGlyphTableTest : public testing_support::EngineTest {
  protected:
    GameGlyphTableTest()
        : table(SpriteGlyphs::Load((AssetDir() / std::string(SpriteGlyphs::kAssetPath)).string())) {}

    // The sprites of the list that the table leaves as colour blocks.
    std::vector<std::string> Unmapped(const std::set<std::string>& sprites) const {
        // The names come out in the set's sorted order, so a failure message lists them the same
        // way on each run.
        std::vector<std::string> missing;
        for (const std::string& s : sprites)
            if (!table.Find(s)) missing.push_back(s);
        return missing;
    }
    // An empty list gives an empty string, which is what the coverage test compares against; 'a'
    // and 'b' give 'a, b'.
    static std::string Join(const std::vector<std::string>& names) {
        std::string out;
        for (const std::string& n : names) {
            if (!out.empty()) out += ", ";
            out += n;
        }
        return out;
    }

    const SpriteGlyphs table;
};

// Collects sprite names from the page templates, atlases, configuration tables and mini map enums
// into labelled sources, then looks all of them up in the table. A new place that names sprites
// has to be added as a source to be covered.
TEST_F(GameGlyphTableTest, EverySpriteOfThePagesAtlasesAndItemsHasAGlyph) {
    // With an empty table each source would fail with a long list of names; stopping here gives
    // one clear failure.
    ASSERT_FALSE(table.empty());
    struct Source {
        std::string what;
        std::set<std::string> sprites;
    };
    std::vector<Source> sources;
    // Pages are searched through subfolders, while the atlas loop below reads its top folder only.
    for (const auto& file : std::filesystem::recursive_directory_iterator(AssetDir() / "UIPage")) {
        if (file.path().extension() != ".json") continue;
        // The label is more than message text: the check at the end of this test finds the money
        // group page by it.
        Source s{fmt::format("page {}", file.path().stem().string()), {}};
        CollectTemplateSprites(ReadAssetJson(file.path()), s.sprites);
        sources.push_back(std::move(s));
    }
    for (const auto& file : std::filesystem::directory_iterator(AssetDir() / "UIAtlas")) {
        if (file.path().extension() != ".json") continue;
        Source s{fmt::format("atlas {}", file.path().stem().string()), {}};
        const nlohmann::json atlas = ReadAssetJson(file.path());
        // Each atlas must have a 'sprites' array, since operator[] on a const document can't add a
        // missing key.
        for (const auto& sprite : atlas["sprites"])
            s.sprites.insert(sprite["name"].get<std::string>());
        sources.push_back(std::move(s));
    }
    Source items{"reward items", {}};
    const auto& itemTable = Config::ItemConfig::getInstace();
    for (const std::string& key : itemTable.GetKeys())
        items.sprites.insert(itemTable.getCell(key)->icon());
    sources.push_back(std::move(items));
    Source hospitals{"hospitals on the maps page", {}};
    const auto& hospitalTable = Config::HospitalDataConfig::getInstace();
    for (const std::string& key : hospitalTable.GetKeys())
        hospitals.sprites.insert(hospitalTable.getCell(key)->icon());
    sources.push_back(std::move(hospitals));

    Source news{"news log kinds", {}};
    const auto& newsTable = Config::TopInfoConfig::getInstace();
    for (const std::string& key : newsTable.GetKeys())
        news.sprites.insert(newsTable.getCell(key)->icon());
    sources.push_back(std::move(news));

    Source miniMap{"mini map icons", {}};
    // The enumerators' names serve as the sprite names, so renaming one changes which sprite the
    // table has to map.
    for (const auto& [type, name] : EnumNames(MiniMapIconType{}).Entries())
        miniMap.sprites.insert(std::string(name));
    for (const auto& [type, name] : EnumNames(MiniMapIconBgType{}).Entries())
        miniMap.sprites.insert(std::string(name));
    sources.push_back(std::move(miniMap));

    // Comparing the joined names with an empty string prints the missing sprites themselves, and
    // EXPECT lets the loop go on, so one run reports the gaps of all sources.
    for (const Source& s : sources)
        EXPECT_EQ(Join(Unmapped(s.sprites)), "") << s.what << " has sprites without a glyph";
    // Guards against a check that passes for lack of data: if the template walk collected nothing,
    // the loop above would find nothing missing either.
    const auto page = std::find_if(sources.begin(), sources.end(),
                                   [](const Source& s) { return s.what == "page UIMoneyGroup"; });
    ASSERT_NE(page, sources.end());
    EXPECT_TRUE(page->sprites.contains("h_money01") && page->sprites.contains("h_diamond"))
        << "the resource bar shows the currencies' own sprites";
}

// An item picture set from the item manager carries only its sprite; the sprite's own name is what
// the drawer looks up, so every reward shows its glyph rather than a blank.
TEST_F(GameGlyphTableTest, AnItemIconFromTheItemManagerReachesItsGlyph) {
    const auto& items = Config::ItemConfig::getInstace();
    for (const std::string& key : items.GetKeys()) {
        const engine::Sprite* sprite = ItemMgr::GetInstance().GetItemSprite(key);
        ASSERT_NE(sprite, nullptr) << "item " << key << " has no sprite";
        EXPECT_EQ(sprite->name, items.getCell(key)->icon());
        engine::Image image;
        image.sprite = *sprite;
        const SpriteGlyph* glyph = table.Find(image.sprite->name);
        ASSERT_NE(glyph, nullptr) << "item " << key << " (" << sprite->name << ") has no glyph";
        // Stricter than the coverage test: a text glyph or a bare background would count as mapped
        // there, but an item needs an emoji.
        EXPECT_EQ(glyph->kind, SpriteGlyph::Kind::Emoji) << sprite->name;
    }
}

TEST_F(GameGlyphTableTest, EveryEmojiOfTheTableIsInTheEmojiFont) {
    const engine::sdl::FontLibrary fonts;
    // Without an installed font there is nothing to compare with, so the test is skipped and
    // doesn't count as passed.
    if (!fonts.hasEmoji()) GTEST_SKIP() << "no emoji font installed";
    TTF_Font* font = fonts.EmojiFont();
    ASSERT_NE(font, nullptr);
    for (const SpriteGlyphs::Entry& e : table.entries()) {
        if (e.glyph.kind != SpriteGlyph::Kind::Emoji) continue;
        // An emoji may be several code points, and each is looked up by itself. U+FE0F is let
        // through because it is a variation selector, which asks for the emoji form of the
        // character before it and has no picture of its own.
        for (uint32_t cp : engine::TextMetrics::Decode(e.glyph.glyph))
            EXPECT_TRUE(cp == 0xFE0F || TTF_GlyphIsProvided32(font, cp))
                << e.pattern << " (line " << e.line << "): U+" << std::hex << cp << " is not in the font";
    }
}

// ---- drawing --------------------------------------------------------------------------------------

class GlyphRenderTest : public render_test::RenderTest {
  protected:
    // The canvas positions used in the tests below belong to this layout, so moving something in
    // it means changing them too.
    GlyphRenderTest() { Load("Test/Render/Glyphs"); }

    // What a square of the picture contains. Pixels counts all of them; saturated, white and
    // colours are taken from the inked ones only.
    struct Look {
        int pixels = 0;
        int inked = 0;      // not the screen's background
        int saturated = 0;  // clearly coloured, not grey
        int white = 0;
        std::set<uint32_t> colours;  // 4 bits a channel
    };
    // The pixels of a square of the canvas (centre and half size in canvas pixels).
    Look LookAt(const RgbaImage& image, Vector2 center, float half) {
        // Canvas y grows upwards and picture y downwards, so the corner at minus half, plus half
        // becomes the top left of the picture square and the other its bottom right. Swapped, the
        // loops would not run and all counts would stay 0.
        Look look;
        const Vector2 a = ScreenToPicture(center + Vector2(-half, half));
        const Vector2 b = ScreenToPicture(center + Vector2(half, -half));
        for (int y = static_cast<int>(a.y); y < static_cast<int>(b.y); ++y)
            for (int x = static_cast<int>(a.x); x < static_cast<int>(b.x); ++x) {
                const Color c = PixelAt(image, Vector2(x, y));
                ++look.pixels;
                // Anything within 0.05 of the background counts as blank and adds no colour, so a
                // look at an empty area has an empty colour set.
                if (Near(c, SceneStyle::kBackground, 0.05f)) continue;
                ++look.inked;
                const float hi = std::max({c.r, c.g, c.b}), lo = std::min({c.r, c.g, c.b});
                if (hi - lo > 0.3f) ++look.saturated;
                if (lo > 0.95f) ++look.white;
                // Packs a colour into 12 bits. The factor 15.99 keeps a full channel at 15; with
                // 16 it would spill into the next channel's bits. For example 0.2, 0.4, 0.85 gives
                // 3, 6, 13, or 0x36d. Small differences in shade mostly fall together.
                look.colours.insert((static_cast<uint32_t>(c.r * 15.99f) << 8) |
                                    (static_cast<uint32_t>(c.g * 15.99f) << 4) |
                                    static_cast<uint32_t>(c.b * 15.99f));
            }
        return look;
    }
    // Equal values with separate roles: this one is expected behind the map button's emoji, the
    // next one as the flat colour of an unmapped sprite.
    static constexpr Color kMapButton{0.2f, 0.4f, 0.85f, 1};
    static constexpr Color kPanel{0.20f, 0.40f, 0.85f, 1};
};

TEST_F(GlyphRenderTest, AMappedSpriteShowsItsEmojiNotAFlatBlock) {
    ASSERT_TRUE(attached());
    if (!backend().fonts().hasEmoji()) GTEST_SKIP() << "no emoji font installed";
    const RgbaImage image = Frame();

    struct Case {
        const char* what;
        Vector2 center;
        float half;
    };
    const Case cases[] = {
        {"the diamond", {250, 1500}, 150},
        {"the diamond turned by 45 degrees", {250, 1000}, 150},
        {"the map button's emoji", {750, 1500}, 110},
    };
    // The limits are shares of the square, so they don't depend on the picture's scale. A flat
    // coloured block would pass the first two checks, but it yields a single colour and fails the
    // third.
    for (const Case& c : cases) {
        const Look look = LookAt(image, c.center, c.half);
        EXPECT_GT(look.inked, look.pixels / 5) << c.what << ": the glyph covers its picture";
        EXPECT_GT(look.saturated, look.pixels / 20) << c.what << ": in colour";
        EXPECT_GT(look.colours.size(), 24u) << c.what << ": shaded, not one flat colour";
    }
    // Nothing of the diamond outside its rectangle; the map button's background shows around its
    // emoji in the image's colour.
    EXPECT_EQ(LookAt(image, {250, 1680}, 20).inked, 0) << "above the diamond";
    // Two opposite corners, 140 away from the button's centre at 750, 1500 on both axes, and so
    // outside the 110 square in which the emoji was examined.
    for (const Vector2 corner : {Vector2(610, 1640), Vector2(890, 1360)})
        EXPECT_TRUE(HasColor(image, ScreenToPicture(corner), kMapButton)) << "the map button's background";

    // A text glyph: white on nothing.
    const Look arrow = LookAt(image, {750, 1000}, 100);
    // Softened edges are tolerated: a pixel counts as saturated only when its channels differ by
    // more than 0.3, which a blend of white and grey doesn't reach.
    EXPECT_GT(arrow.white, arrow.pixels / 20) << "the arrow is drawn in white";
    EXPECT_EQ(arrow.saturated, 0) << "and in nothing else";

    // An unmapped sprite is still its atlas colour, flat.
    const Look plain = LookAt(image, {250, 500}, 140);
    // Background pixels are left out of the set, so one colour alone doesn't show which it is; the
    // check at the centre does.
    EXPECT_EQ(plain.colours.size(), 1u);
    EXPECT_TRUE(HasColor(image, ScreenToPicture({250, 500}), kPanel));
}

TEST_F(GlyphRenderTest, EmojiAreFittedToTheirBoxAndMadeOncePerSizeStep) {
    ASSERT_TRUE(attached());
    if (!backend().fonts().hasEmoji()) GTEST_SKIP() << "no emoji font installed";
    // A cache of the test's own on the backend's renderer, so the counters read below reflect only
    // the calls made here.
    engine::sdl::TextCache cache(backend().target()->renderer(), backend().fonts());
    struct Case {
        int w, h;
    };
    // The boxes cover square, wide, tall, large and the smallest possible. In 200x50 the roughly
    // square diamond should fill the height and come out about 50 wide.
    for (const Case c : {Case{64, 64}, Case{200, 50}, Case{30, 120}, Case{300, 300}, Case{1, 1}}) {
        const auto e = cache.Emoji("💎", c.w, c.h);
        ASSERT_NE(e.texture, nullptr) << c.w << "x" << c.h;
        EXPECT_LE(e.width, c.w);
        EXPECT_LE(e.height, c.h);
        EXPECT_TRUE(e.width == c.w || e.height == c.h) << c.w << "x" << c.h << ": fills the box one way";
        // The diamond is about as wide as high: the aspect is kept.
        EXPECT_NEAR(static_cast<float>(e.width) / static_cast<float>(e.height), 1.0f,
                    0.25f + 2.0f / static_cast<float>(std::min(c.w, c.h)))
            << c.w << "x" << c.h;
        // The texture's real size may differ from the size to draw at. For a 64 pixel emoji its
        // longer side must lie between 64 and 71: it is only ever shrunk, by about a tenth at
        // most, plus a pixel for rounding.
        int tw = 0, th = 0;
        SDL_QueryTexture(e.texture, nullptr, nullptr, &tw, &th);
        EXPECT_GE(std::max(tw, th), std::max(e.width, e.height)) << "made at the step above, never enlarged";
        EXPECT_LE(std::max(tw, th), std::max(e.width, e.height) * 1.1f + 1) << "and at most a step above";
    }
    // Taken after the loop, which already made the 64x64 picture; the two calls below must
    // therefore return the same texture and leave the count alone.
    const int64_t made = cache.rasterized();
    EXPECT_EQ(cache.Emoji("💎", 64, 64).texture, cache.Emoji("💎", 64, 64).texture);
    EXPECT_EQ(cache.rasterized(), made) << "a size drawn before is not made again";

    // A zoom through an octave, a pixel a frame, makes a picture per step, not per size.
    for (int size = 64; size <= 128; ++size) {
        cache.Emoji("💎", size, size);
        cache.EndFrame();
    }
    // The zoom draws 65 sizes. With steps of about a tenth, eight cover a doubling, since 1.1 to
    // the eighth is about 2.14, and a ninth picture is allowed for the end of the range.
    EXPECT_LE(cache.rasterized() - made, 9);

    // A character without a picture comes back as a null texture, not as a substitute.
    EXPECT_EQ(cache.Emoji("\xee\x80\x80", 64, 64).texture, nullptr) << "a code point the font lacks";
    // Read before the idle frames, so that the last check can tell whether dropping the sized
    // pictures also made the cache draw the emoji from the font again.
    const int64_t strikes = cache.strikesMade();
    // Runs kKeepFrames + 2 frames with nothing drawn, which is past the limit whichever side of it
    // the cache drops on.
    for (int i = 0; i <= engine::sdl::TextCache::kKeepFrames + 1; ++i)
        cache.EndFrame();
    EXPECT_EQ(cache.emojiCount(), 0u) << "unused sizes are dropped";
    EXPECT_NE(cache.Emoji("💎", 50, 50).texture, nullptr);
    EXPECT_EQ(cache.strikesMade(), strikes) << "the emoji as the font draws it is drawn once";
}

// Builds a second drawing chain by hand with a font library that has no emoji, draws the same page
// through it and checks both the picture and the log.
TEST_F(GlyphRenderTest, WithoutTheEmojiFontSpritesAreColourBlocksAndThatIsSaidOnce) {
    ASSERT_TRUE(attached());
    // Cleared before the font library is made, so the notice is caught whether it is logged on
    // loading or on drawing.
    engine::log::ClearCaptured();
    // A path that doesn't exist gives the same result on machines with and without an emoji font.
    const engine::sdl::FontLibrary fonts("/nonexistent/emoji.ttf");
    auto target = engine::sdl::RenderTarget::Offscreen(kWidth, kHeight);
    ASSERT_NE(target, nullptr);
    engine::sdl::Painter painter(target->renderer());
    engine::sdl::TextCache cache(target->renderer(), fonts);
    engine::sdl::TextDrawer text(painter, cache, fonts);
    // The glyph table is the backend's own, so the sprites are still mapped and only the font to
    // draw them with is absent.
    engine::sdl::UIDrawer drawer(painter, text, cache, backend().glyphs());
    const auto viewport =
        engine::sdl::Viewport::Fit(kWidth, kHeight, engine::Screen::width(), engine::Screen::height());
    StepFrames(1);
    // Three frames are needed to tell a notice given once from one repeated per frame; each starts
    // from a cleared background and ends the cache's frame.
    for (int frame = 0; frame < 3; ++frame) {
        painter.Clear(SceneStyle::kBackground);
        drawer.Draw(engine::UISystem::Get().drawList(), viewport);
        cache.EndFrame();
    }
    const RgbaImage image = target->ReadPixels();

    // Picks lines by the word 'emoji', so any further log line containing it during these steps
    // would break the count below.
    std::vector<std::string> aboutEmoji;
    for (const engine::log::Line& line : engine::log::Captured())
        if (line.text.find("emoji") != std::string::npos) aboutEmoji.push_back(line.text);
    ASSERT_EQ(aboutEmoji.size(), 1u) << "one line, not one per frame";
    EXPECT_NE(aboutEmoji[0].find("no emoji font"), std::string::npos) << aboutEmoji[0];
    // The expected colour is read from the atlas itself, so recolouring the sprite there doesn't
    // require a change here.
    const auto* diamond = engine().Service<engine::Assets>().LoadAtlas("UIAtlas/main")->Find("h_diamond");
    ASSERT_NE(diamond, nullptr);
    const Look look = LookAt(image, {250, 1500}, 140);
    EXPECT_EQ(look.colours.size(), 1u) << "a flat block";
    EXPECT_TRUE(HasColor(image, ScreenToPicture({250, 1500}), diamond->color)) << "in the atlas colour";
    EXPECT_GT(LookAt(image, {750, 1000}, 100).white, 0) << "text glyphs need no emoji font";
}

}  // namespace
