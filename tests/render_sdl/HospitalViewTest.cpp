// The hospital as the window shows it after the boot: what the camera's zoom range lets a player
// see, and pictures of a new game and of a hospital with every area open, written to the test
// binary's folder (scene-shots/) for people to look at.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "core/MainCameraCtrl.h"
#include "core/PlayerMgr.h"
#include "data/RegionConfig.h"
#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/sdl/SceneStyle.h"
#include "engine/render/sdl/SdlApp.h"
#include "engine/scene/Scene.h"
#include "hospital/DepartmentMgr.h"
#include "render_sdl/RenderFixture.h"

namespace {

using engine::GameObject;
using engine::Vector3;
using engine::sdl::SceneStyle;

std::filesystem::path ShotFolder() {
    const char* bin = std::getenv("HOSPITAL_TEST_BIN");
    const std::filesystem::path dir =
        (bin && *bin ? std::filesystem::path(bin) : std::filesystem::temp_directory_path()) / "scene-shots";
    std::filesystem::create_directories(dir);
    return dir;
}

class HospitalViewTest : public render_test::RenderTest {
  protected:
    HospitalViewTest() {
        if (!engine().scenes().LoadScene("Login")) return;
        for (int i = 0; i < 3000 && !Controller(); ++i)
            StepFrames(1);
        StepSeconds(4);  // the loading page fades out
    }

    static MainCameraCtrl* Controller() {
        engine::Camera* camera = engine::Camera::main();
        return camera ? camera->gameObject().GetComponent<MainCameraCtrl>() : nullptr;
    }
    // The first object of that name in the hospital scene, active or not.
    GameObject* Find(const std::string& name) {
        for (GameObject* root : engine().scenes().activeScene().roots())
            if (GameObject* found = FindBelow(*root, name)) return found;
        return nullptr;
    }
    static GameObject* FindBelow(GameObject& go, const std::string& name) {
        if (go.name() == name) return &go;
        for (engine::Transform* child : go.transform().children())
            if (GameObject* found = FindBelow(child->gameObject(), name)) return found;
        return nullptr;
    }

    // The area's ground: its centre and size on the floor.
    struct Rect {
        float x0, z0, x1, z1;
    };
    Rect GroundOf(const GameObject& area) {
        const auto& ground = area.transform().Find("Ground")->gameObject();
        const Vector3 size = ground.GetComponent<engine::MeshFilter>()->sharedMesh().size;
        const Vector3 c = ground.transform().position();
        return {c.x - size.x / 2, c.z - size.z / 2, c.x + size.x / 2, c.z + size.z / 2};
    }

    // The camera looks at the point at that size, and is then kept inside its bounds as a drag keeps it.
    void LookAt(float x, float z, float size) {
        engine::Camera& camera = *engine::Camera::main();
        camera.orthographicSize = size;
        const Vector3 p = camera.transform().position();
        camera.transform().SetPosition({x, p.y, z});
        for (int i = 0; i < 50 && Controller()->CameraCheck(); ++i) {
        }
    }

    // The floor rectangle in screen pixels.
    Rect OnScreen(const Rect& r) {
        const engine::Camera& camera = *engine::Camera::main();
        const Vector3 a = camera.WorldToScreenPoint({r.x0, 0, r.z0});
        const Vector3 b = camera.WorldToScreenPoint({r.x1, 0, r.z1});
        return {std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y)};
    }

    // Every area's open objects on and its lock plots off, as opening them all would leave the scene.
    void OpenEveryArea() {
        const auto& table = Config::RegionConfig::getInstace();
        for (const std::string& key : table.GetKeys()) {
            const auto row = table.getCell(key);
            for (const std::string* name : {&row->lockName(), &row->buildName(), &row->canUnLockName()})
                if (GameObject* go = name->empty() ? nullptr : Find(*name)) go->SetActive(false);
            if (GameObject* open = Find(row->name())) open->SetActive(true);
            if (row->hospital() == PlayerMgr::GetInstance().CurrentHospitalID()) {
                auto& areas = PlayerMgr::GetInstance().CurrentHospitalData().RegionDataDic;
                if (!areas) areas.emplace();
                (*areas)[row->region()].IsUnLock = true;
            }
        }
        DepartmentMgr::GetInstance().DepartmentBoxUpDate();  // the rooms' click boxes follow their areas
    }

    std::vector<GameObject*> OpenAreas() {
        std::vector<GameObject*> areas;
        const auto& table = Config::RegionConfig::getInstace();
        for (const std::string& key : table.GetKeys())
            if (GameObject* area = Find(table.getCell(key)->name()); area && area->activeInHierarchy())
                areas.push_back(area);
        return areas;
    }
};

TEST_F(HospitalViewTest, TheZoomRangeShowsEveryOpenAreaWholeAndARoomAcrossTheScreen) {
    ASSERT_NE(Controller(), nullptr) << "the hospital scene's camera";
    MainCameraCtrl& ctrl = *Controller();
    EXPECT_LT(ctrl.CamSizeMin, ctrl.CamDefaultSize);
    EXPECT_LT(ctrl.CamDefaultSize, ctrl.CamSizeMax);
    const float width = static_cast<float>(engine::Screen::width());
    const float height = static_cast<float>(engine::Screen::height());

    OpenEveryArea();
    const std::vector<GameObject*> areas = OpenAreas();
    ASSERT_EQ(areas.size(), 4u);
    for (GameObject* area : areas) {
        const Rect ground = GroundOf(*area);
        LookAt((ground.x0 + ground.x1) / 2, (ground.z0 + ground.z1) / 2, ctrl.CamSizeMax);
        const Rect seen = OnScreen(ground);
        EXPECT_TRUE(seen.x0 >= -0.5f && seen.z0 >= -0.5f && seen.x1 <= width + 0.5f &&
                    seen.z1 <= height + 0.5f)
            << area->name() << " is not seen whole at the largest size: on screen from (" << seen.x0 << ", "
            << seen.z0 << ") to (" << seen.x1 << ", " << seen.z1 << ")";
    }

    // At the smallest size a room spans most of the screen's width, and all of it fits.
    const int32_t department = engine::LayerMask::NameToLayer("Department");
    int rooms = 0;
    std::vector<engine::BoxCollider*> boxes;
    for (GameObject* root : engine().scenes().activeScene().roots())
        for (engine::BoxCollider* box : root->GetComponentsInChildren<engine::BoxCollider>())
            boxes.push_back(box);
    for (const engine::BoxCollider* box : boxes) {
        if (box->gameObject().layer() != department) continue;
        ++rooms;
        const Vector3 c = box->transform().position();
        const Vector3 half = box->size() * 0.5f;
        LookAt(c.x, c.z, ctrl.CamSizeMin);
        const Rect seen = OnScreen({c.x - half.x, c.z - half.z, c.x + half.x, c.z + half.z});
        const float share = (seen.x1 - seen.x0) / width;
        EXPECT_GE(share, 0.75f) << box->gameObject().name() << " at the smallest size";
        EXPECT_TRUE(seen.x0 >= -0.5f && seen.x1 <= width + 0.5f) << box->gameObject().name() << " is cut";
    }
    EXPECT_EQ(rooms, 16);
}

// An area that is not open shows the plot of its state, with the state's icon, instead of its rooms.
TEST_F(HospitalViewTest, AnAreaIsDrawnByWhichOfItsObjectsShows) {
    ASSERT_NE(Controller(), nullptr);
    const auto row = Config::RegionConfig::getInstace().getCell("1002");
    GameObject* open = Find(row->name());
    ASSERT_NE(open, nullptr);
    const Rect ground = GroundOf(*open);
    const float cx = (ground.x0 + ground.x1) / 2, cz = (ground.z0 + ground.z1) / 2;
    LookAt(cx, cz, Controller()->CamSizeMax);
    // Between the rooms, on the ground, and away from the plot's icon.
    const engine::Vector2 aside = WorldToPicture({cx + 8, 0, cz});
    const engine::Vector2 middle = WorldToPicture({cx, 0, cz});
    const engine::Color groundColor = *SceneStyle::KindColor("area_ground");
    EXPECT_TRUE(HasColor(Frame(), aside, *SceneStyle::KindColor("plot_offered")))
        << "a new game offers area 2";
    // From here on one object of the area shows at a time, as the tests below switch them.
    for (const std::string* name : {&row->lockName(), &row->canUnLockName()})
        if (GameObject* plot = Find(*name)) plot->SetActive(false);
    open->SetActive(true);
    EXPECT_TRUE(HasColor(Frame(), aside, groundColor)) << "the open area";

    struct Case {
        const std::string* object;
        const char* mesh;
    };
    const Case cases[] = {{&row->lockName(), "plot_closed"},
                          {&row->buildName(), "plot_building"},
                          {&row->canUnLockName(), "plot_offered"}};
    for (const Case& c : cases) {
        GameObject* plot = Find(*c.object);
        ASSERT_NE(plot, nullptr) << *c.object;
        open->SetActive(false);
        plot->SetActive(true);
        const auto image = Frame();
        EXPECT_TRUE(HasColor(image, aside, *SceneStyle::KindColor(c.mesh))) << c.mesh;
        if (backend().fonts().hasEmoji()) {
            int icon = 0;
            for (int dy = -20; dy <= 20; ++dy)
                for (int dx = -20; dx <= 20; ++dx)
                    if (!Near(PixelAt(image, middle + engine::Vector2(dx, dy)),
                              *SceneStyle::KindColor(c.mesh), 0.1f))
                        ++icon;
            EXPECT_GT(icon, 200) << c.mesh << ": the state's icon in the middle";
        }
        plot->SetActive(false);
    }
    open->SetActive(true);
    EXPECT_TRUE(HasColor(Frame(), aside, groundColor)) << "open again";
}

TEST_F(HospitalViewTest, PicturesOfANewGameAndOfEveryAreaOpen) {
    ASSERT_NE(Controller(), nullptr);
    const std::filesystem::path dir = ShotFolder();
    ASSERT_TRUE(engine::sdl::RenderScreenshot(engine(), (dir / "new-game.png").string(), {.frames = 1}));
    OpenEveryArea();
    LookAt(0, 0, Controller()->CamSizeMax);
    ASSERT_TRUE(
        engine::sdl::RenderScreenshot(engine(), (dir / "every-area-open.png").string(), {.frames = 1}));
    LookAt(-33, -16, Controller()->CamSizeMin);
    ASSERT_TRUE(engine::sdl::RenderScreenshot(engine(), (dir / "a-room-close-up.png").string(),
                                              {.frames = 1, .debugPoints = true}));
    EXPECT_GT(backend().sceneDrawer()->counts().points, 0u) << "the interaction points of the debug view";
}

}  // namespace
