// Car wheels: they spin while the car drives and stand still once it parks, the car's controller
// is set up, and a tapped car honks, with or without an animator on its model.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "core/PlayerMgr.h"
#include "core/ResourceMgr.h"
#include "core/SoundMgr.h"
#include "core/startup/StartupFixture.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSystem.h"
#include "engine/base/Math.h"
#include "engine/platform/Platform.h"
#include "engine/scene/GameObject.h"
#include "incidents/CarWheelCtrl.h"

namespace {

// Gives each test loaded player data and a root object for sounds, and offers two kinds of car: a
// real model and a bare one. The angle helpers form a chain: Turned reads a wheel, ExpectTurned
// compares it with the expected angle, and Wrapped removes whole turns from the difference.
class CarWheelTest : public StartupTest {
  protected:
    void SetUp() override {
        StartupTest::SetUp();
        PlayerMgr::GetInstance().InitOrLoadData();
        engine::GameObject& root = engine::GameObject::Create("GameRoot");
        engine::DontDestroyOnLoad(root);
        root_ = &root;
        // The lookup reads root_ each time it is called, so it follows the reference and not a
        // pointer fixed here.
        SoundMgr::SetRootObjectLookup([this] { return root_.Get(); });
    }

    // A patient's car model with its wheels.
    CarWheelCtrl& Car() {
        engine::GameObject* car =
            ResourceMgr::GetInstance().LoadPrefabFromRes<engine::GameObject>("Prefab/Car/car_low_03");
        EXPECT_NE(car, nullptr);
        CarWheelCtrl* wheels = car->GetComponent<CarWheelCtrl>();
        return wheels ? *wheels : car->AddComponent<CarWheelCtrl>();
    }
    // Four named wheels and nothing else: no animator.
    static CarWheelCtrl& BareCar() {
        engine::GameObject& car = engine::GameObject::Create("bare car");
        // The wheels are grandchildren of the car, so a search of its direct children would miss
        // them. The component is added last, when all four exist.
        engine::GameObject& axle = engine::GameObject::Create("axle", &car.transform());
        for (const char* name : {"Wheel_FR", "Wheel_FL", "Wheel_BR", "Wheel_BL"})
            engine::GameObject::Create(name, &axle.transform());
        return car.AddComponent<CarWheelCtrl>();
    }

    // How far the wheel has turned about its own X axis, in degrees (-180 .. 180].
    static float Turned(const engine::Ref<engine::Transform>& wheel) {
        const engine::Quaternion q = wheel->localRotation();
        EXPECT_NEAR(std::abs(q.y) + std::abs(q.z), 0, 1e-4f) << "turns about X only";
        // A turn by a about X has x = sin(a/2) and w = cos(a/2), hence the doubled arctangent. A
        // quaternion and its negative are the same rotation but give 250 and -110 here, which is
        // why callers compare through Wrapped.
        return glm::degrees(2.0f * std::atan2(q.x, q.w));
    }
    // Brings an angle into (-180, 180]. fmod keeps the sign, so both ends need a correction: 250
    // becomes -110, -250 becomes 110 and -180 becomes 180.
    static float Wrapped(float degrees) {
        float d = std::fmod(degrees, 360.0f);
        if (d > 180) d -= 360;
        if (d <= -180) d += 360;
        return d;
    }
    // Right wheels turn by plus degrees and left ones by minus, so the left side adds where the
    // right subtracts. A right wheel read as -110 matches 250, since the difference of -360 wraps
    // to 0.
    void ExpectTurned(CarWheelCtrl& car, float degrees, const char* when) {
        EXPECT_NEAR(Wrapped(Turned(car.wheel_FR) - degrees), 0, 0.05f) << when;
        EXPECT_NEAR(Wrapped(Turned(car.wheel_BR) - degrees), 0, 0.05f) << when;
        EXPECT_NEAR(Wrapped(Turned(car.wheel_FL) + degrees), 0, 0.05f) << when;
        EXPECT_NEAR(Wrapped(Turned(car.wheel_BL) + degrees), 0, 0.05f) << when;
    }

    std::vector<std::string> Played() { return engine::AudioSystem::Get().nullOutput()->Played(); }
    size_t Shakes() { return engine::Platform::Get().vibration().Records().size(); }

    engine::Ref<engine::GameObject> root_;
};

TEST_F(CarWheelTest, TheWheelsSpinWhileTheCarDrivesAndStandStillOnceItParks) {
    for (CarWheelCtrl* car : {&Car(), &BareCar()}) {
        SCOPED_TRACE(car->gameObject().name());
        for (const auto* wheel : {&car->wheel_FR, &car->wheel_FL, &car->wheel_BR, &car->wheel_BL})
            ASSERT_TRUE(*wheel) << "every wheel found below the car";
        EXPECT_EQ(car->wheel_FL->gameObject().name(), "Wheel_FL");
        car->Run();
        // Getting on again while driving keeps one spin.
        car->Run();
        // 30 frames are half a second, and 500 degrees a second makes 250. Two spins at once would
        // reach 500, an error of 250 that still shows as -110 after wrapping.
        StepFrames(30);
        ExpectTurned(*car, 250, "half a second at 500 degrees a second");
        car->Stop();
        EXPECT_FALSE(car->IsRunning());
        StepFrames(30);
        ExpectTurned(*car, 250, "parked");
    }
}

TEST_F(CarWheelTest, StoppingSetsTheControllerUpAndPutsTheCarAtRest) {
    CarWheelCtrl& car = Car();
    ASSERT_NE(car.Animator(), nullptr);
    // Starts from 1 so that the 0 below must come from Stop.
    car.Animator()->SetInteger("Action", 1);
    // No spin running: only the controller and the animation.
    car.Stop();
    EXPECT_EQ(car.Animator()->GetInteger("Action"), 0);
    const engine::CharacterController* body = car.gameObject().GetComponent<engine::CharacterController>();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body, car.CharacterController());
    EXPECT_FLOAT_EQ(body->slopeLimit, 45);
    EXPECT_FLOAT_EQ(body->stepOffset, 0.1f);
    EXPECT_FLOAT_EQ(body->skinWidth, 0.08f);
    EXPECT_FLOAT_EQ(body->minMoveDistance, 0.001f);
    EXPECT_EQ(body->center(), engine::Vector3(0, 0.3f, 0));
    EXPECT_FLOAT_EQ(body->radius(), 1.5f);
    EXPECT_FLOAT_EQ(body->height(), 1);
}

TEST_F(CarWheelTest, AHiddenCarsWheelsStopAndStayStillWhenItShowsAgain) {
    CarWheelCtrl& car = Car();
    car.Run();
    // Six frames are 0.1 seconds, or 50 degrees; had the spin resumed on showing, the 30 frames
    // below would bring it to 300.
    StepFrames(6);
    car.gameObject().SetActive(false);
    EXPECT_FALSE(car.IsRunning()) << "disabling stops the spin";
    car.gameObject().SetActive(true);
    StepFrames(30);
    ExpectTurned(car, 50, "six frames of spin, none after");
}

TEST_F(CarWheelTest, ATappedCarHonksAndItsAnimationComesBackToRest) {
    struct Case {
        const char* name;
        CarWheelCtrl* car;
    };
    for (const Case c : {Case{"with an animator", &Car()}, Case{"without one", &BareCar()}}) {
        SCOPED_TRACE(c.name);
        // Both logs keep growing across the two cases, so each case is measured against its own
        // start.
        const size_t sounds = Played().size(), shakes = Shakes();
        c.car->Click();
        ASSERT_EQ(Played().size(), sounds + 1);
        EXPECT_EQ(Played().back(), "car");
        EXPECT_EQ(Shakes(), shakes + 1) << "a light vibration";
        engine::Animator* animator = c.car->Animator();
        if (!animator) continue;
        EXPECT_EQ(animator->GetInteger("Action"), 1) << "the honk";
        StepSeconds(1.2);
        EXPECT_EQ(animator->GetInteger("Action"), 0) << "at rest once the honk has played";
    }
}

}  // namespace
