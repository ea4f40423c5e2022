// Award cars: the gold of a claim, the car that parks, is claimed once and leaves, freeing its
// place as it backs out, and the tutorials' taps.
#include <gtest/gtest.h>

#include "characters/RoleAI.h"
#include "core/GameDefine.h"
#include "engine/audio/AudioSystem.h"
#include "engine/nav/NavMeshAgent.h"
#include "hospital/DepartmentMgr.h"
#include "incidents/AwardCarFixture.h"
#include "incidents/CarRide.h"
#include "incidents/CarWheelCtrl.h"
#include "support/GuideTestAccess.h"
#include "ui/SpeakerMgr.h"

namespace {

TEST(AwardCarGold, AClaimPaysOneAndAHalfAverageCurePaymentsRoundedDown) {
    const std::pair<int32_t, int32_t> cases[] = {{101, 151}, {0, 0}, {1, 1}, {3, 4}, {1000, 1500}};
    for (const auto& [average, gold] : cases)
        EXPECT_EQ(AwardCarAI::ClaimGold(average), gold) << "average pay " << average;
}

// The button claims the car; a tap on its body in the second before it backs out pays nothing
// more. The place stays taken until the car backs out of it, and the car leaves the grounds.
TEST_F(AwardCarTest, ACarIsClaimedOnceAndLeavesFreeingItsPlaceAsItBacksOut) {
    AwardCar& car = ParkedCar();
    RoleEventBehaviour* parking = ParkingOf(car);
    ASSERT_NE(parking, nullptr);
    EXPECT_EQ(parking->GetSceneEventType(), SceneEventType::carParking);
    EXPECT_FALSE(IsFree(parking));
    ASSERT_EQ(EventsOf(GameEvent::AddClickAwardCar).size(), 1u);
    EXPECT_EQ(EventsOf(GameEvent::AddClickAwardCar)[0].args[0].AsRef<RoleBase>().Get(), &car);
    ASSERT_NE(ButtonOf(car), nullptr) << "no tap button over the parked car";

    const int32_t gold = PlayerMgr::GetInstance().Gold();
    const int32_t pay =
        AwardCarAI::ClaimGold(DepartmentMgr::GetInstance().GetAllUnlockDepartsAverageCurePayMoney());
    ButtonOf(car)->Press();
    car.ClickRole();
    StepSeconds(0.5);
    car.ClickRole();
    EXPECT_EQ(PlayerMgr::GetInstance().Gold(), gold + pay);
    EXPECT_EQ(EventsOf(GameEvent::GetClickCarAward).size(), 1u);
    EXPECT_EQ(ButtonOf(car), nullptr) << "the button stayed after the claim";
    const auto played = engine::AudioSystem::Get().nullOutput()->Played();
    EXPECT_EQ(std::count(played.begin(), played.end(), "car"), 1);
    const auto toasts = ShownToasts();
    EXPECT_EQ(std::count_if(toasts.begin(), toasts.end(),
                            [](const std::string& t) { return t.find("dollars") != std::string::npos; }),
              1);
    EXPECT_FALSE(IsFree(parking)) << "the place was freed before the car backed out";

    ASSERT_TRUE(StepUntil([&] { return Is<Car_ExitParkingState>(car); }, 1));
    StepFrames(1);
    EXPECT_TRUE(IsFree(parking));
    const engine::Ref<AwardCar> leaving(&car);
    ASSERT_TRUE(StepUntil([&] { return RoleMgr::GetInstance().GetAwardCarCount() == 0; }, 90))
        << "the car never left the grounds";
    EXPECT_TRUE(leaving == nullptr || !leaving->gameObject().activeSelf());
    EXPECT_EQ(PlayerMgr::GetInstance().Gold(), gold + pay);
}

// During a tutorial a tap on the car's body only honks; its button still claims it.
TEST_F(AwardCarTest, DuringATutorialOnlyTheButtonClaims) {
    AwardCar& car = ParkedCar();
    GuideMgrTestAccess::Run(GuideType::ClickAwardCar);
    car.ClickRole();
    StepFrames(1);
    EXPECT_TRUE(EventsOf(GameEvent::GetClickCarAward).empty());
    EXPECT_TRUE(Is<Car_WaitClickState>(car));
    ASSERT_NE(ButtonOf(car), nullptr);
    ButtonOf(car)->Press();
    EXPECT_EQ(EventsOf(GameEvent::GetClickCarAward).size(), 1u);
}

}  // namespace

namespace {

// A scene reset takes a waiting car away unclaimed: its place (listed once) and its button go
// with it.
TEST_F(AwardCarTest, ACarTakenAwayUnclaimedGivesItsPlaceBack) {
    AwardCar& car = ParkedCar();
    RoleEventBehaviour* parking = ParkingOf(car);
    ASSERT_FALSE(IsFree(parking));
    RoleMgr::GetInstance().Clear();
    StepFrames(1);
    const auto& free = GameSceneEventTarget::GetInstance()->CanUseParking;
    EXPECT_EQ(
        std::count_if(free.begin(), free.end(), [parking](const auto& p) { return p.Get() == parking; }), 1);
    EXPECT_EQ(ButtonOf(car), nullptr);
    EXPECT_EQ(RoleMgr::GetInstance().GetAwardCarCount(), 0);
}

// The car models are pooled for patients' cars too: the model an award car drove carries nothing
// of it when a patient drives it next, so a tap on it or a door it passes finds no character.
TEST_F(AwardCarTest, AModelAnAwardCarDroveIsAPlainCarForThePatientWhoDrivesItNext) {
    AwardCar& car = ParkedCar();
    engine::GameObject* model = &car.gameObject();
    car.Recycle();
    StepFrames(1);
    // Drivers take each kind of car in turn until the model comes back out of its pool.
    engine::Ref<engine::GameObject> ridden;
    for (int32_t kind = 1; kind <= GameDefine::CarResCount && ridden.Get() != model; ++kind) {
        engine::GameObject& driver = engine::GameObject::Create("driver" + std::to_string(kind));
        engine::Ref<CarWheelCtrl> wheels;
        ridden = nullptr;
        CarRide::GetOnCar(driver, ridden, wheels,
                          std::string("Prefab/Car/car_low_") + (kind < 10 ? "0" : "") + std::to_string(kind),
                          0.5f);
    }
    ASSERT_EQ(ridden.Get(), model);
    EXPECT_EQ(model->GetComponent<RoleBase>(), nullptr) << "a tap reaches the award car of its last life";
    EXPECT_EQ(model->GetComponent<RoleAI>(), nullptr);
    EXPECT_EQ(model->GetComponent<RoleData>(), nullptr);
    EXPECT_EQ(model->GetComponent<engine::NavMeshAgent>(), nullptr) << "an agent would steer the rider's car";
    EXPECT_NE(model->GetComponent<CarWheelCtrl>(), nullptr);
    StepSeconds(1);
    EXPECT_TRUE(model->activeInHierarchy());
    EXPECT_EQ(model->transform().localPosition(), engine::Vector3(0, 0, 0)) << "it rides with its driver";
}

}  // namespace

namespace {

bool AnnouncesIllegalParking() {
    SpeakerMgr& speaker = SpeakerMgr::GetInstance();
    speaker.CheckIllegalParking();
    const auto& queue = speaker.MsgQueue();
    return (speaker.IsRunningMsg() && speaker.CurMsgType() == SpeakerMsgType::IllegalParking) ||
           std::any_of(queue.begin(), queue.end(),
                       [](const SpeakerMsgData& m) { return m.type == SpeakerMsgType::IllegalParking; });
}

// The announcer complains once more than two unclaimed cars stand about.
TEST_F(AwardCarTest, TheAnnouncerComplainsAboutAThirdCar) {
    ParkedCar();
    ParkedCar();
    EXPECT_FALSE(AnnouncesIllegalParking()) << "two cars";
    ParkedCar();
    EXPECT_TRUE(AnnouncesIllegalParking()) << "three cars";
}

}  // namespace

namespace {

// A tap on the car's body on the frame after it came to rest, before it began to wait: the claim
// stands, no button comes up over a car already claimed, and the car still counts as one that
// waited, beside its claim.
TEST_F(AwardCarTest, ACarClaimedAsItComesToRestShowsNoButtonAndCountsAsWaiting) {
    RoleMgr::GetInstance().TryCreateAwardCar(true);
    AwardCar* car = RoleMgr::GetInstance().GetFirstAWardCar();
    ASSERT_NE(car, nullptr);
    ASSERT_TRUE(StepUntil([&] { return Is<Car_WaitClickState>(*car); }, 60));
    ASSERT_EQ(ButtonOf(*car), nullptr) << "the car was waiting already";
    car->ClickRole();
    StepFrames(2);
    EXPECT_EQ(EventsOf(GameEvent::GetClickCarAward).size(), 1u);
    EXPECT_EQ(ButtonOf(*car), nullptr) << "a button came up over a claimed car";
    ASSERT_EQ(EventsOf(GameEvent::AddClickAwardCar).size(), 1u) << "a claimed car was not counted as waiting";
    EXPECT_EQ(EventsOf(GameEvent::AddClickAwardCar)[0].args[0].AsRef<RoleBase>().Get(), car);
    EXPECT_TRUE(StepUntil([&] { return Is<Car_ExitParkingState>(*car); }, 1.1));
}

}  // namespace
