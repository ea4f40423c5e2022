#pragma once
// The title page open over an orthographic scene camera (192 interface units per world unit, the
// origin at the middle of the screen), and stand-in characters: plain objects carrying a
// character component, moved by hand.

#include <functional>
#include <string>
#include <vector>

#include "characters/RoleBase.h"
#include "characters/RoleTitleMgr.h"
#include "core/QEventSystem.h"
#include "engine/camera/Camera.h"
#include "engine/camera/Screen.h"
#include "engine/scene/GameObject.h"
#include "ui/UIFixture.h"

class RoleTitleTestBase : public UITest {
  protected:
    static constexpr float kUnit = 192.0f;  // interface units per world unit

    RoleTitleTestBase() {
        engine::Screen::SetResolution(1080, 1920);
        auto& camera = engine::GameObject::Create("Main Camera");
        camera.SetTag("MainCamera");
        camera.transform().SetLocalPosition({0, 0, -10});
        camera_ = &camera.AddComponent<engine::Camera>();
        titles();
    }

    RoleTitleMgr& titles() { return RoleTitleMgr::GetInstance(); }
    engine::GameObject& CameraObject() { return camera_->gameObject(); }

    template <class T = RoleBase>
    T& Role(const std::string& name, engine::Vector3 at = {0, 0, 0}) {
        auto& obj = engine::GameObject::Create(name);
        obj.transform().SetPosition(at);
        return obj.AddComponent<T>();
    }
    engine::Transform& Thing(const std::string& name, engine::Vector3 at = {0, 0, 0}) {
        auto& obj = engine::GameObject::Create(name);
        obj.transform().SetPosition(at);
        return obj.transform();
    }

    static bool Shown(const engine::Transform* title) {
        return title && title->gameObject().activeInHierarchy();
    }
    // Where a title over the world point stands on the interface.
    static engine::Vector2 Over(engine::Vector3 world) { return {world.x * kUnit, world.y * kUnit}; }
    static void ExpectOver(const engine::Transform* title, engine::Vector3 world, const char* what,
                           float tolerance = 0.01f) {
        ASSERT_NE(title, nullptr) << what;
        const engine::Vector2 at = Over(world);
        EXPECT_NEAR(title->localPosition().x, at.x, tolerance) << what;
        EXPECT_NEAR(title->localPosition().y, at.y, tolerance) << what;
    }

  private:
    engine::Camera* camera_ = nullptr;
};

// Records the keys sent on the bus, with their first argument when it is a number.
class BusRecorder {
  public:
    template <class... E>
    explicit BusRecorder(E... keys) {
        (QEventSystem::RegisterEvent(keys, this, &BusRecorder::OnEvent), ...);
        unregister_ = [this, keys...] {
            (QEventSystem::UnRegisterEvent(keys, this, &BusRecorder::OnEvent), ...);
        };
    }
    ~BusRecorder() { unregister_(); }
    BusRecorder(const BusRecorder&) = delete;
    BusRecorder& operator=(const BusRecorder&) = delete;

    void OnEvent(int32_t key, const QEventSystem::Args& args) {
        keys.push_back(key);
        this->args.push_back(args);
    }
    int Count(int32_t key) const {
        int n = 0;
        for (int32_t k : keys)
            n += k == key;
        return n;
    }
    std::vector<int32_t> keys;
    std::vector<QEventSystem::Args> args;

  private:
    std::function<void()> unregister_;
};
