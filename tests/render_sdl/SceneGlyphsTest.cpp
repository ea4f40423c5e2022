// The plan's icons: every kind the template catalogues make has a line in the sprite glyph table,
// and rooms, area plots and furniture are drawn with the icon of their kind or state.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/assets/ComponentTypes.h"
#include "engine/camera/Camera.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/sdl/SceneDrawer.h"
#include "engine/render/sdl/SceneStyle.h"
#include "engine/render/sdl/SdlApp.h"
#include "engine/render/sdl/SpriteGlyphs.h"
#include "hospital/DepartmentType.h"
#include "render_sdl/RenderFixture.h"

namespace {

using engine::GameObject;
using engine::Json;
using engine::Vector2;
using engine::Vector3;
using engine::sdl::RoomState;
using engine::sdl::SceneDrawer;
using engine::sdl::SceneStyle;

// Loads the glyph table from the assets root. The engine lives in the base class, which is built
// before the members, so its Assets service can already be used in the initialiser of the table.
class SceneGlyphTable : public testing_support::EngineTest {
  protected:
    SceneGlyphTable()
        : table(engine::sdl::SpriteGlyphs::Load(engine().Service<engine::Assets>().root() + "/" +
                                                std::string(engine::sdl::SpriteGlyphs::kAssetPath))) {}
    engine::sdl::SpriteGlyphs table;
};

// Walks the raw JSON of each catalogue for its entries, makes one object per entry and looks up
// the glyph for the mesh it ends up with. The lookup goes by mesh name, not by entry name, because
// the drawer sees only the mesh.
TEST_F(SceneGlyphTable, EveryKindTheCataloguesMakeHasAnIcon) {
    auto& assets = engine().Service<engine::Assets>();
    for (const char* folder : {"Prefab/Scene", "Prefab/Prop", "Prefab/Role", "Prefab/Car"}) {
        const auto file = assets.LoadJson(std::string(folder) + "/catalog");
        const auto catalog = assets.Catalog(folder);
        ASSERT_TRUE(file && catalog) << folder;
        for (const Json& entry : (*file)["entries"]) {
            // One model of the entry: its first listed name, or its pattern made a name.
            std::string name = entry.contains("names") ? entry["names"][0].get<std::string>()
                                                       : entry["match"].get<std::string>();
            // A pattern such as "Bed_*" becomes "Bed_x", a name the pattern matches, so Load can
            // make a model from it. Names listed in full pass through unchanged unless they hold a
            // star.
            for (char& c : name)
                if (c == '*') c = 'x';
            const auto made = assets.Load(std::string(folder) + "/" + name);
            ASSERT_TRUE(made) << folder << " " << name;
            // What the object is drawn as: the mesh of its first mesh filter.
            GameObject& object = assets.Instantiate(*made);
            const auto filters = object.GetComponentsInChildren<engine::MeshFilter>();
            // The name is copied into a string of its own, because the object and its filters are
            // destroyed on the next line. An object without a mesh filter gives an empty name,
            // which is then looked up like the others.
            const std::string mesh = filters.empty() ? std::string() : filters.front()->sharedMesh().name;
            engine::DestroyImmediate(&object);
            EXPECT_NE(SceneStyle::GlyphFor(table, mesh), nullptr)
                << folder << " " << name << ": no line \"" << SceneStyle::GlyphName(mesh) << "\"";
        }
    }
}

TEST_F(SceneGlyphTable, EveryDepartmentAndRoomStateHasAnIcon) {
    // The argument Ward only picks the enum; the loop walks its entries. All and Unkown are not
    // departments a room can have, so they need no icon.
    for (const auto& [value, name] : EnumNames(DepartmentType::Ward).Entries()) {
        if (value == DepartmentType::All || value == DepartmentType::Unkown) continue;
        EXPECT_NE(SceneStyle::GlyphFor(table, "room." + std::string(name)), nullptr) << name;
    }
    // Open is left out because an open room carries the icon of its department, checked above.
    for (RoomState state : {RoomState::Locked, RoomState::CanUnLock, RoomState::Building})
        EXPECT_NE(SceneStyle::GlyphFor(table, "state." + std::string(SceneStyle::StateName(state))), nullptr)
            << SceneStyle::StateName(state);
    EXPECT_EQ(SceneStyle::GlyphFor(table, "h_icon_role"), nullptr) << "scene kinds never reach UI sprites";
}

class RoomRenderTest : public render_test::RenderTest {
  protected:
    // The ward is found through root, so root must stay declared before ward: members are
    // initialised in the order of their declaration, not in the order of this list.
    RoomRenderTest()
        : root(&Load("Test/Render/Rooms")), ward(&root->transform().Find("Ward")->gameObject()) {}
    // The path starts below the ward, so "Ward" here means its child of the same name, the open
    // model. The result of Find is used unchecked: a path must exist in the fixture.
    GameObject& Child(const char* path) { return ward->transform().Find(path)->gameObject(); }
    GameObject* root;
    GameObject* ward;
};

// What the room's models show gives its state, as the lock sign and the build switch them.
TEST_F(RoomRenderTest, ARoomsStateIsReadFromWhatItsModelsShow) {
    struct Case {
        const char* what;
        bool open, locked, sign, effect;
        RoomState expected;
    };
    // The open model decides first, whatever else shows. Without it, the locked model gives
    // CanUnLock when the effect shows, Locked when only the sign shows and Building when neither
    // does. With no model showing, the room counts as open.
    const Case cases[] = {
        {"the open model shows", true, false, false, false, RoomState::Open},
        {"both models show (nothing switched them yet)", true, true, true, false, RoomState::Open},
        {"the locked model with its sign", false, true, true, false, RoomState::Locked},
        {"the can-unlock effect over the sign", false, true, true, true, RoomState::CanUnLock},
        {"the locked model with its sign hidden", false, true, false, false, RoomState::Building},
        {"no model at all shows", false, false, false, false, RoomState::Open},
    };
    // The effect carries the "(Clone)" ending that an instantiated template gets, and hangs below
    // the sign. It can therefore only be visible while the sign is, which is why no case has the
    // effect without the sign.
    GameObject& effect = GameObject::Create(std::string(SceneStyle::kCanUnLockEffect) + "(Clone)",
                                            &Child("Ward_lock/Lock").transform());
    // Every case sets all four switches, so none depends on what the one before left behind.
    for (const Case& c : cases) {
        Child("Ward").SetActive(c.open);
        Child("Ward_lock").SetActive(c.locked);
        Child("Ward_lock/Lock").SetActive(c.sign);
        effect.SetActive(c.effect);
        EXPECT_EQ(SceneDrawer::StateOf(*ward), c.expected) << c.what;
    }
    EXPECT_EQ(SceneDrawer::KindOf(*ward), "Ward");
}

TEST_F(RoomRenderTest, RoomsPlotsAndFurnitureCarryTheirIcons) {
    ASSERT_TRUE(attached());
    // Icons are emoji glyphs, so a machine without such a font skips the test instead of failing
    // it.
    if (!backend().fonts().hasEmoji()) GTEST_SKIP() << "no emoji font";
    // Picture rows grow downwards, so taking 20 from y moves the sample above the ward's middle,
    // where the name stands.
    const Vector2 icon = WorldToPicture({0, 0, 4}) - Vector2(0, 20);
    const auto ink = [&](const engine::sdl::RgbaImage& image) {
        int colourful = 0;
        for (int dy = -15; dy <= 15; ++dy)
            for (int dx = -15; dx <= 15; ++dx) {
                const engine::Color c = PixelAt(image, icon + Vector2(dx, dy));
                // Counts a pixel when its strongest and weakest channels differ by more than a
                // quarter. White, grey and black have a difference of 0, so the lettering of a
                // label does not pass for an icon, while (0.9, 0.8, 0.2) differs by 0.7 and
                // counts.
                if (std::max({c.r, c.g, c.b}) - std::min({c.r, c.g, c.b}) > 0.25f) ++colourful;
            }
        return colourful;
    };
    const auto open = Frame();
    EXPECT_EQ(backend().sceneDrawer()->counts().glyphs, 4u)
        << "the ward's bed, the closed plot, the bed and the nurse; not the character of no known kind";
    EXPECT_EQ(backend().sceneDrawer()->counts().characters, 2u);
    // The nurse's disc holds her icon; the other character's is plain.
    const auto inDisc = [&](const engine::sdl::RgbaImage& image, Vector3 at, const char* kind) {
        // Counts the pixels that are not the colour of the kind in a patch of 13 by 6, 78 in all.
        // A plain disc must give 0; an icon must cover more than 20 of them.
        int other = 0;
        const Vector2 c = WorldToPicture(at);
        // Below the middle: the tick where the character faces runs up from it.
        for (int dy = 3; dy <= 8; ++dy)
            for (int dx = -6; dx <= 6; ++dx)
                if (!Near(PixelAt(image, c + Vector2(dx, dy)), SceneStyle::NameColor(kind), 0.1f)) ++other;
        return other;
    };
    EXPECT_GT(inDisc(open, {3, 0, -1}, "Npc_HuShi"), 20);
    EXPECT_EQ(inDisc(open, {-3, 0, -1}, "Npc_Plain"), 0);
    const int wardIcon = ink(open);
    EXPECT_GT(wardIcon, 20) << "the ward's icon above its name";

    // Locked: the state's icon replaces the department's, and the name says it.
    Child("Ward").SetActive(false);
    const auto locked = Frame();
    // The count stays at four because one icon takes the place of another. Only the pixels can
    // tell the two apart, so the frames are compared point by point over the 31 by 31 patch.
    EXPECT_EQ(backend().sceneDrawer()->counts().glyphs, 4u);
    int changed = 0;
    for (int dy = -15; dy <= 15; ++dy)
        for (int dx = -15; dx <= 15; ++dx)
            if (!Near(PixelAt(open, icon + Vector2(dx, dy)), PixelAt(locked, icon + Vector2(dx, dy)), 0.1f))
                ++changed;
    EXPECT_GT(changed, 40) << "the lock drawn instead of the bed";

    // Without a table line a kind keeps its plain shape.
    Child("Ward").SetActive(true);
    auto* plot = root->transform().Find("Plot")->gameObject().GetComponent<engine::MeshFilter>();
    // The mesh is a copy, so the new name takes effect only once it is set back on the filter. The
    // plot then finds no table line and the count drops from four to three, as the other three
    // icons are untouched.
    engine::Mesh mesh = plot->sharedMesh();
    mesh.name = "plot_unknown";
    plot->sharedMesh(mesh);
    Frame();
    EXPECT_EQ(backend().sceneDrawer()->counts().glyphs, 3u);
}

}  // namespace

namespace {

// The screenshot shows the game's interaction points only when asked for.
TEST(RenderScreenshot, ShowsTheInteractionPointsOnlyWhenAsked) {
    // This test has no fixture, so it builds what a picture needs itself: the assets, a scene, and
    // a tagged orthographic camera looking straight down from a height of 50.
    engine::Engine engine;
    engine.Service<engine::Assets>();
    engine.scenes().CreateEmptyScene("Shot");
    engine::GameObject& camera = engine::GameObject::Create("Main Camera");
    camera.SetTag("MainCamera");
    camera.transform().SetPosition({0, 50, 0});
    camera.transform().SetEulerAngles({90, 0, 0});
    camera.AddComponent<engine::Camera>().orthographic = true;
    engine::GameObject& point = engine::GameObject::Create("Bed1");
    // The component type is looked up by the name the drawer itself uses, so the test follows that
    // constant. A name that is not registered gives null, hence the check before Create.
    const engine::ComponentType* type =
        engine::ComponentTypes::Find(SceneStyle::kInteractionPoints.componentType);
    ASSERT_NE(type, nullptr);
    point.AddComponent(type->Create());
    const auto path = std::filesystem::temp_directory_path() / "hospital-render-sdl-points.png";
    auto& backend = engine.Service<engine::sdl::SdlBackend>();
    // Hidden comes first and shown second on the same engine, so the count must go from 0 to 1
    // through the option alone. The counts are still readable after RenderScreenshot returns and
    // describe the frame it drew.
    for (const bool shown : {false, true}) {
        engine::sdl::ScreenshotOptions shot{1, 108, 192};
        shot.debugPoints = shown;
        ASSERT_TRUE(engine::sdl::RenderScreenshot(engine, path.string(), shot));
        EXPECT_EQ(backend.sceneDrawer()->counts().points, shown ? 1u : 0u) << (shown ? "asked" : "not asked");
    }
    std::filesystem::remove(path);
}

}  // namespace
